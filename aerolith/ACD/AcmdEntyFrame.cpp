// The working drawing of part registration and its registration frame (see AcmdEntyFrame.h).
#include "AcmdEntyFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_SourceInfo.h"
#include "ACD_CBunruiTable.h"
#include "AIF_Sub1.h"
#include "acl_compregist.h"
#include "acl_regbox.h"
#include "bco_compbase.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "bsel_region.h"
#include "bwd_wnd.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "figcopy.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans_scale.h"
#include "zfg_grouptrans.h"
#include "win32/win32.h"
#include "zco_comp.h"
#include "zco_compattr.h"
#include "zco_comp3d.h"
#include "zco_compdisp.h"
#include "figplace.h"
#include "lmtrans_view.h"
#include "lmtrans3d_form.h"
#include "figcode.h"
#include "ACC_FormParm.h"
#include "ACD_BsdLib.h"
#include "bgb_iflayer.h"
#include "bgb_zumundo.h"
#include "bwd_zrat.h"
#include "zgb_zumregist.h"
#include "bgb_layertable.h"
#include "lstr_trim.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdEntyFrame");

namespace {

constexpr const char* kDefaultName = "部品登録作業専用枠";
constexpr uint32_t kPortKind = 1344;

void message(uint32_t key) {
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

// A text into a fixed field, cut so that no double-byte character is split and the field keeps
// its terminator.
template <size_t N>
void putField(char (&dst)[N], const char* text) {
  std::string cut = text ? text : "";
  lstrTrimLeft(cut.data(), int(N) - 1);
  std::memset(dst, 0, N);
  std::memcpy(dst, cut.c_str(), std::strlen(cut.c_str()));
}

template <size_t N>
CString getField(const char (&src)[N]) {
  return CString(std::string(src, strnlen(src, N)).c_str());
}

uint8_t* registFlag(int16_t zid) { return zgbZumRegistFlag(bgbZidToPtr(zid), BGB_sCSys.curEquip); }

// The library part's list: every library of the current equipment.
constexpr int kListAll = 12;

}  // namespace

int acmdIsRegBox(B_FigNode* figure) { return aclIsRegBox(figure); }

void acmdSubEntryPrepareZum(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return;
  zum->paperCode = 3;
  zum->changed = true;
  bgbMsgNotify(1010, zid, 0);
  bgbMsgNotify(1012, zid, 0);
  tagRAREA paper = bgbGetStdPaper(3);
  paper.x2 = paper.x1 + double(int64_t(paper.x2 - paper.x1)) * 100.0;
  paper.y2 = paper.y1 + double(int64_t(paper.y2 - paper.y1)) * 100.0;
  zum->SetPaperArea(paper, false);
  zum->SetZumenScale(1.0 / 100.0);
  std::string name = zum->fileTitle;
  if (!zum->filePath.empty() && name.rfind('.') != std::string::npos) name = name.substr(0, name.rfind('.'));
  if (name.empty()) name = zum->zumenName.empty() ? "図面" + std::to_string(zid) : zum->zumenName;
  zum->SetZumenName((name + "[部品登録]").c_str());
  BGB_CZumLayer(zum).SetActiveLayer(4, "機器簡略図形");
  if (uint8_t* flag = registFlag(zid)) *flag = 1;
  bwndFreeZrat(zid);
}

B_FigNode* acmdSubEntryDrawFrame(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !zum->firstSheet) return nullptr;
  const std::string file = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACL_REGBOX_FILE;
  ZCO_CCompDisp disp;
  if (!disp.SeqFileToNodeLink(ACL_REGBOX_CODE, file.c_str())) return nullptr;
  return disp.DrawProc(zum->firstSheet, tagRPT{0, 0}, 0.0);
}

int acmdSubEntryFrameToAux(B_FigNode* frame) {
  BGB_CZum* zum = bfigGetNodeZum(frame);
  if (!zum) return 0;
  BFG_LayerChoice layer;
  layer.number = bgbLayerAdd(zum, 0, "補助線");
  if (layer.number < 0) return 0;
  return bobjSend(frame, FIG_MSG_SET_LAYER, &layer) == 0 ? 1 : 0;
}

int16_t acmdSubEntryMakeWorkZum(ACD_CSubEntryBase* rec) {
  SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  const int16_t zid = BGB_sCSys.curZid;
  if (!bgbZidToPtr(zid)) return 0;
  acmdSubEntryPrepareZum(zid);
  B_FigNode* frame = acmdSubEntryDrawFrame(zid);
  if (!frame) {
    message(ACD_SUBENTRY_MSG_NO_FRAME_DRAWN);
    return 0;
  }
  if (!acmdSubEntryFrameWrite(frame, rec) || !acmdSubEntryFrameToAux(frame)) return 0;
  // The frame is where registration starts: it cannot be undone.
  BGB_CZumUndo(bgbZidToPtr(zid)).UndoReset(1);
  bgbZidToPtr(zid)->changed = false;
  return zid;
}

int acmdSubEntryFrameText(B_FigNode* frame, B_CFormString* text) {
  B_FigNode* t = acmdIsRegBox(frame) && text ? bfigNodeChild(frame, 2) : nullptr;
  if (!t || (bfigHandleID(t) & 0xFFFF) != FIG_KIND_TEXT || bfigIsAlive(t) != 1) return 0;
  tagACD_FormStringParm parm;
  if (!acdGetFigNodeArea(t, &parm.area) || parm.area.x2 < parm.area.x1 || parm.area.y2 < parm.area.y1) return 0;
  // The text is read with its layer in use (a hidden or locked layer gives no text), the
  // layer's state put back afterwards.
  B_CFormVctPt form;
  B_CStdAttr attr;
  bobjGetForm(t, &form);
  acdStdAttrAssign(&attr, form);
  BGB_CIfLayer layer(bfigGetNodeZum(t), attr.layer);
  const uint8_t state = layer.GetState();
  layer.SetState(BGB_LAYER_STATE_USED);
  const int answer = bobjSend(frame, ACL_REGBOX_MSG_TEXT_GET, &parm.str);
  layer.SetState(state);
  if (answer != 0) return 0;
  *text = parm.str;
  return 1;
}

int acmdSubEntryFrameWrite(B_FigNode* frame, ACD_CSubEntryBase* rec) {
  B_CFormString text;
  if (!acmdSubEntryFrameText(frame, &text)) return 0;
  const CString summary = acmdSubEntrySummary(rec);
  bobjSend(frame, ACL_REGBOX_MSG_TEXT_SET, const_cast<char*>(static_cast<const char*>(summary)));
  tagACD_SubEntryFrameRec r;
  std::memset(&r, 0, sizeof r);
  putField(r.userCode, rec->codeSuffix);
  r.sizes[0] = rec->sizeLarge, r.sizes[1] = rec->sizeMiddle, r.sizes[2] = rec->sizeSmall;
  putField(r.name, rec->partName);
  putField(r.callCode, rec->callCode);
  putField(r.libName, rec->stockName);
  putField(r.prefix, rec->codePrefix);
  r.kind = uint8_t(rec->method);
  putField(r.className[0], rec->largeName);
  putField(r.className[1], rec->middleName);
  putField(r.className[2], rec->smallName);
  putField(r.libCode, rec->stockCode);
  BFG_AttrInfo info;
  info.kind = ACD_SUBENTRY_FRAME_ATTR;
  info.length = sizeof r;
  bfigAltAttrAdd(frame, &info, &r);
  if (rec->areaRadius > 0) {
    const int32_t area[4] = {rec->areaRadius, rec->areaWord[0], rec->areaWord[1], rec->areaWord[2]};
    info.kind = ACD_SUBENTRY_AREA_ATTR;
    info.length = sizeof area;
    bfigAltAttrAdd(frame, &info, area);
  } else {
    bfigAltAttrDel(frame, ACD_SUBENTRY_AREA_ATTR);
  }
  bobjSend(frame, ZCO_MSG_SIYO_SET, &rec->siyo);
  char name[ZCO_NAME_BYTES] = {};
  std::snprintf(name, sizeof name, "%s", static_cast<const char*>(rec->partName));
  bobjSend(frame, ZCO_MSG_NAME_SET, name);
  info.kind = ACD_SUBENTRY_RESTRAIN_ATTR;
  info.length = sizeof rec->restrain;
  bfigAltAttrAdd(frame, &info, &rec->restrain);
  return 1;
}

int acmdSubEntryResolveLibrary(ACD_CSubEntryBase* rec) {
  if (rec->stockCode.IsEmpty()) return 0;
  bool found = false;
  CIF_SUBMANAccess list(kListAll);
  for (int r = list.GetFirst(kListAll, 0, 1); r == 0 && !found; r = list.GetNext(1)) {
    const CIF_SUBSETKANRIINFO* e = list.Current();
    if (!e || rec->stockCode != e->code) continue;
    found = true;
    rec->stockDb = e->path;
    CIF_SDB db;
    if (db.Open(e->path, 0, 0, nullptr)) {
      const CString name = db.GetSubsetMasterName();
      if (!name.IsEmpty()) rec->stockName = name;
    }
  }
  if (!found) {
    rec->stockName = "";
    rec->stockCode = "";
  }
  const std::string db = rec->stockDb.str();
  const std::string stem = db.size() >= 3 ? db.substr(0, db.size() - 3) : db;
  rec->compFile = (stem + "ncp").c_str();
  rec->attrFile = (stem + "KDB").c_str();
  return 1;
}

int acmdSubEntryFrameRead(B_FigNode* frame, ACD_CSubEntryBase* rec) {
  BFG_AttrInfo info;
  const void* p = acmdIsRegBox(frame) ? bfigAttr(frame, ACD_SUBENTRY_FRAME_ATTR, &info) : nullptr;
  if (!p || info.length != sizeof(tagACD_SubEntryFrameRec)) return 0;
  tagACD_SubEntryFrameRec r;
  std::memcpy(&r, p, sizeof r);
  rec->codePrefix = getField(r.prefix);
  rec->codeSuffix = getField(r.userCode);
  rec->partName = getField(r.name);
  rec->callCode = getField(r.callCode);
  rec->sizeLarge = r.sizes[0], rec->sizeMiddle = r.sizes[1], rec->sizeSmall = r.sizes[2];
  rec->stockName = getField(r.libName);
  rec->method = r.kind == ACD_SUBENTRY_THREE || r.kind == ACD_SUBENTRY_SCALE ? int32_t(r.kind) : int32_t(ACD_SUBENTRY_REAL);
  rec->largeName = getField(r.className[0]);
  rec->middleName = getField(r.className[1]);
  rec->smallName = getField(r.className[2]);
  // A level without a name is not used ("0"); otherwise its code stands in the prefix.
  const std::string prefix = rec->codePrefix.str();
  CString* codes[3] = {&rec->largeCode, &rec->middleCode, &rec->smallCode};
  const CString* names[3] = {&rec->largeName, &rec->middleName, &rec->smallName};
  for (int i = 0; i < 3; ++i)
    *codes[i] = names[i]->IsEmpty() || prefix.size() < size_t(3 + i) ? CString("0") : CString(prefix.substr(2 + i, 1).c_str());
  rec->stockCode = getField(r.libCode);
  acmdSubEntryResolveLibrary(rec);
  if (!rec->stockDb.IsEmpty()) {
    ACD_CBunruiTable table;
    int kind = 1;
    table.ReadKind(rec->stockDb, &kind);
    rec->stockKind = uint8_t(kind);
  }
  if (const void* a = bfigAttr(frame, ACD_SUBENTRY_AREA_ATTR, &info); a && info.length == 16) {
    int32_t area[4];
    std::memcpy(area, a, sizeof area);
    rec->areaRadius = area[0];
    for (int i = 0; i < 3; ++i) rec->areaWord[i] = area[i + 1];
  } else {
    rec->areaRadius = 0;
  }
  bobjSend(frame, ZCO_MSG_SIYO_GET, &rec->siyo);
  char name[ZCO_NAME_BYTES] = {};
  if (bobjSend(frame, ZCO_MSG_NAME_GET, name) == 0 && name[0] && std::strcmp(name, kDefaultName) != 0)
    rec->partName = name;
  if (const void* q = bfigAttr(frame, ACD_SUBENTRY_RESTRAIN_ATTR, &info); q && info.length == sizeof rec->restrain)
    std::memcpy(&rec->restrain, q, sizeof rec->restrain);
  return 1;
}

B_FigNode* acmdSubEntryFindFrame(int16_t zid, ACD_CSubEntryBase* rec) {
  B_FigNode* frame = aclGetRegBox(zid);
  return frame && acmdSubEntryFrameRead(frame, rec) ? frame : nullptr;
}

int acmdSubEntryIsRegZum(int16_t zid) {
  uint8_t* flag = registFlag(zid);
  if (!flag) return 0;
  if (*flag != 1) {
    *flag = 0;
    return 0;
  }
  ACD_CSubEntryBase scratch;
  if (acmdSubEntryFindFrame(zid, &scratch)) return 1;
  *flag = 0;
  return 0;
}

int acmdSubEntrySelectIn(int16_t zid, const B_CEntRegion& region) {
  tagBSEL_Region r;
  if (!region.GetArea(&r.area)) return 0;
  return bselExecSelect(zid, &r);
}

int acmdSubEntryDropFrameSel(int16_t zid, int view) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) return 0;
  std::vector<B_FigNode*> drop;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (f && (acmdIsRegBox(f) || (view > 0 && (bfigHandleID(f) & 0xFFFF) == kPortKind))) drop.push_back(f);
  if (bselGetSelFigEnd(h) != 0) return 0;
  for (B_FigNode* f : drop) bselExecSelect(zid, f, 0);
  return 1;
}

namespace {

// The figures in the frame's part area selected (frames left in); 0 when the area is empty or
// nothing lies in it.
int selectFrameArea(int16_t zid, B_FigNode* frame) {
  const B_CEntRegion area = aclGetCompArea(frame);
  if (area.GetNum() == 0) return -1;
  bselExecSelFreeAll(zid);
  return acmdSubEntrySelectIn(zid, area) ? 1 : 0;
}

}  // namespace

int acmdSubEntryCheckZum(int16_t zid) {
  if (!acmdSubEntryIsRegZum(zid)) {
    message(ACD_SUBENTRY_MSG_NOT_REG_ZUM);
    return 0;
  }
  ACL_CSelFigSave keep;
  aclSetSelCnd();
  ACD_CSubEntryBase scratch;
  B_FigNode* frame = acmdSubEntryFindFrame(zid, &scratch);
  const int got = frame ? selectFrameArea(zid, frame) : -1;
  int ok = 0;
  if (got == 1) {
    int others = 0;
    void* h = nullptr;
    if (bselGetSelFigInit(&h, zid, 0, nullptr) == 0) {
      for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
        if (f && !acmdIsRegBox(f)) ++others;
      bselGetSelFigEnd(h);
    }
    ok = others > 0 ? 1 : 0;
  }
  if (got == 0 || (got == 1 && !ok)) message(ACD_SUBENTRY_MSG_FRAME_EMPTY);
  bselExecSelFreeAll(zid);
  return ok;
}

int acmdSubEntryCheckFrameFigs(int16_t zid, B_FigNode* frame, ACD_CSubEntryBase* rec) {
  aclSetSelCnd();
  if (selectFrameArea(zid, frame) != 1) {
    bselExecSelFreeAll(zid);
    message(ACD_SUBENTRY_MSG_FRAME_EMPTY);
    return 0;
  }
  ACL_CCompRegist check;
  if (check.SelFigIns(0) != 0) {
    bselExecSelFreeAll(zid);
    message(ACD_SUBENTRY_MSG_FRAME_EMPTY);
    return 0;
  }
  bselExecSelFreeAll(zid);
  // A code the part file holds already is registered again: the writer replaces its views.
  const CString code = acmdSubEntryViewCode(*rec, 0);
  if (check.RegCodeCheck(rec->compFile, code, 1) == 0) return 1;
  ZCO_CComp file;
  const int defined = file.OpenFile(rec->compFile) && file.GetBase(code);
  file.CloseFile();
  return defined ? 1 : 0;
}

int acmdSubEntryViewRegion(B_FigNode* frame, int view, B_CEntRegion* region) {
  return aclGetSelArea(frame, view, region);
}

int acmdSubEntryViewBasePt(B_FigNode* frame, int view, tagRPT* point) {
  B_FigNode* f = acmdIsRegBox(frame) && view >= 0 && view < ACL_REGBOX_VIEWS
                     ? bfigNodeChild(frame, ACL_REGBOX_CHILD_BASE + view)
                     : nullptr;
  B_CFormVctPt form;
  if (!f || (bfigHandleID(f) & 0xFFFF) != 8 || !bobjGetForm(f, &form) || form.GetNum() < 1) return 0;
  *point = tagRPT{form.GetPt(0).x, form.GetPt(0).y};
  return 1;
}

int acmdSubEntryDeleteOld(ACD_CSubEntryBase* rec) {
  ZCO_CComp file;
  if (!file.OpenFile(rec->compFile)) return GetLastError() == ERROR_FILE_NOT_FOUND ? 1 : 0;
  for (int i = 0; i < ACL_REGBOX_VIEWS; ++i) {
    const CString code = acmdSubEntryViewCode(*rec, i);
    if (file.GetBase(code)) file.DelBase(code);
    cifCompImageDel(code, rec->stockDb, nullptr);
  }
  file.CloseFile();
  return 1;
}

double acmdCoordAngleSave() { return BGB_sCSys.coordAngle; }

void acmdCoordAngleRestore(double angle) { BGB_sCSys.coordAngle = angle; }

int acmdSubEntryTransformFig(B_FigNode* f) {
  const uint32_t kind = bfigHandleID(f) & 0xFFFF;
  uint32_t msg = FIG_MSG_TRANSFORM;
  if (kind == 0x120) msg = ZFG_MSG_UNIT_TRANSFORM;
  else if (kind == 0x500 || kind == 0x600 || kind == 0x480) msg = ZFG_MSG_PART_TRANSFORM;
  return bobjSend(f, msg, nullptr);
}

namespace {

bool holdsFrame(B_FigNode* f, int depth) {
  if (!f || depth > 32) return false;
  if (acmdIsRegBox(f)) return true;
  B_CAEAR<B_FigNode*> kids(8, 8);
  bfigGetChildren(f, &kids);
  for (uint32_t i = 0; i < kids.count; ++i)
    if (holdsFrame(kids.data[i], depth + 1)) return true;
  return false;
}

}  // namespace

int acmdSubEntrySelCount(int16_t zid, int* frameSelected, int wanted) {
  if (frameSelected) *frameSelected = 0;
  if (wanted <= 0) return 0;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) return -1;
  int n = 0;
  for (B_FigNode* f = nullptr; n < wanted && bselGetSelFigInf(h, 1, &f, nullptr) == 0;) {
    if (!f) continue;
    ++n;
    if (frameSelected && !*frameSelected && holdsFrame(f, 0)) *frameSelected = 1;
  }
  return bselGetSelFigEnd(h) == 0 ? n : -1;
}

int acmdSubEntryCollectSel(int16_t zid, std::vector<B_FigNode*>* out) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) return 0;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (f) out->push_back(f);
  return bselGetSelFigEnd(h) == 0 ? 1 : 0;
}

int acmdSubEntryScaleFrame(B_FigNode* frame, double fx, double fy) {
  if (fx == 0 && fy == 0) return 1;
  const B_CEntRegion area = aclGetCompArea(frame);
  tagRAREA box;
  if (!area.GetArea(&box)) return 0;
  const tagRPT base{box.x1, box.y1};
  B_CEntRegion oldRegion[ACL_REGBOX_VIEWS];
  tagRPT oldBase[ACL_REGBOX_VIEWS], newBase[ACL_REGBOX_VIEWS];
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    acmdSubEntryViewRegion(frame, v, &oldRegion[v]);
    oldBase[v] = {0, 0};
    acmdSubEntryViewBasePt(frame, v, &oldBase[v]);
  }
  {
    LFG_CMtrans scope;
    lmtransOpeXYScale(fx, fy, &base);
    if (acmdSubEntryTransformFig(frame) != 0) return 0;
  }
  const int16_t zid = bfigGetNodeZum(frame)->zid;
  std::vector<B_FigNode*> lists[ACL_REGBOX_VIEWS];
  {
    ACL_CSelFigSave keep;
    aclSetSelCnd();
    bselExecSelFreeAll(zid);
    for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
      newBase[v] = oldBase[v];
      acmdSubEntryViewBasePt(frame, v, &newBase[v]);
      if (oldRegion[v].GetNum() == 0) continue;
      acmdSubEntrySelectIn(zid, oldRegion[v]);
      acmdSubEntryDropFrameSel(zid, -1);
      acmdSubEntryCollectSel(zid, &lists[v]);
      bselExecSelFreeAll(zid);
    }
  }
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    const tagRPT move{newBase[v].x - oldBase[v].x, newBase[v].y - oldBase[v].y};
    if (lists[v].empty() || (move.x == 0 && move.y == 0)) continue;
    LFG_CMtrans scope;
    lmtransSetMove(&move, 0);
    for (B_FigNode* f : lists[v])
      if (acmdSubEntryTransformFig(f) != 0) break;
  }
  return 1;
}

namespace {

// A placed library part (a component with its 3-D placement): in a selection it goes into the
// frame as its six projections, not as a copy.
bool isPlacedPart(B_FigNode* f) {
  ZCO_3DDisposInfo info;
  return f && bfigIsAlive(f) == 1 && !acmdIsRegBox(f) && zcompGet3DDisposInfo(f, &info) == 1;
}

// A figure of the selection copied into view 0: moved by `move`, then turned by the view's angle
// about the view's base point.
B_FigNode* copyIntoView(B_FigNode* f, BGB_CSheet* sheet, const tagRPT& move, const tagACD_SubEntryView& view) {
  BOB_CCopyParm parm;
  parm.figures = &f;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(sheet, 0, &parm, 0);
  if (!copy) return nullptr;
  {
    LFG_CMtrans scope;
    lmtransSetMove(&move, 0);
    acmdSubEntryTransformFig(copy);
  }
  if (view.angle != 0) {
    LFG_CMtrans scope;
    lmtransSetTurn(view.angle, &view.base);
    acmdSubEntryTransformFig(copy);
  }
  return copy;
}

}  // namespace

namespace {

// The factors by which a view's area must grow to hold an extent: the union of both grown by
// 100 on each side, over the area's width and height; 1 where the extent fits.
void growFactors(const tagRAREA& view, const tagRAREA& ext, double* fx, double* fy) {
  if (ext.x1 >= view.x1 && ext.y1 >= view.y1 && ext.x2 <= view.x2 && ext.y2 <= view.y2) return;
  tagRAREA u = view;
  u.Union(ext);
  u.Inflate(100);
  const double w = view.x2 - view.x1, h = view.y2 - view.y1;
  if (w > 0) *fx = std::max(*fx, (u.x2 - u.x1) / w);
  if (h > 0) *fy = std::max(*fy, (u.y2 - u.y1) / h);
}

}  // namespace

int acmdSubEntryLoadLibPart(CString* code, CString* partFile, ACD_CSubEntryBase* rec) {
  AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 0);
  dlg.m_strCaption = "一括配置";
  if (dlg.DoModal() != IDOK) return 0;
  *code = dlg.GetPartCode();
  *partFile = dlg.GetCompFile();
  const std::string c = code->str();
  if (c.size() < 6) return 0;
  ACD_CSubEntryBase copy = *rec;
  copy.compFile = *partFile;
  copy.codePrefix = (c.substr(0, 1) + "?" + c.substr(2, 3)).c_str();
  copy.codeSuffix = c.substr(5).c_str();
  copy.largeCode = c.substr(2, 1).c_str();
  copy.middleCode = c.substr(3, 1) == "0" ? CString("") : CString(c.substr(3, 1).c_str());
  copy.smallCode = c.substr(4, 1) == "0" ? CString("") : CString(c.substr(4, 1).c_str());
  copy.partCode = code->str().c_str();
  copy.stockCode = dlg.GetKeyCode();
  acmdSubEntryResolveLibrary(&copy);
  acmdSubEntryReadClassNames(&copy);
  // The part's row of its library: its name and call code.
  std::string code0 = c;
  code0[1] = '0';
  {
    CIF_SDB db;
    if (copy.stockDb.IsEmpty() || !db.Open(copy.stockDb, 0, 0, nullptr) || db.GetFirst(code0.c_str(), 0, "", 0) != 0)
      return 0;
    copy.partName = db.m_Name;
    copy.callCode = db.m_CallCode;
  }
  rec->codePrefix = copy.codePrefix;
  rec->codeSuffix = copy.codeSuffix;
  if (!BGB_sCSys.systemType) {
    std::string user = rec->codeSuffix.str();
    if (!user.empty() && user[0] == '%') user.erase(0, 1);
    if (!user.empty() && user[0] == '$') user.erase(0, 1);
    rec->codeSuffix = user.c_str();
  }
  rec->largeCode = copy.largeCode, rec->middleCode = copy.middleCode, rec->smallCode = copy.smallCode;
  rec->largeName = copy.largeName, rec->middleName = copy.middleName, rec->smallName = copy.smallName;
  rec->partName = copy.partName;
  rec->callCode = copy.callCode;
  rec->partCode = rec->codePrefix + rec->codeSuffix;
  // A part of a user library is registered into that library; a part of another library into
  // the library the record has chosen.
  const std::string key = copy.stockCode.str();
  if (BGB_sCSys.systemType || (key.size() >= 3 && std::toupper(key[1]) == 'U' && std::toupper(key[2]) == 'S')) {
    rec->stockDb = copy.stockDb;
    rec->stockName = copy.stockName;
    rec->stockCode = copy.stockCode;
    rec->compFile = copy.compFile;
    rec->attrFile = copy.attrFile;
  }
  return 1;
}

int acmdSubEntryFrameSides(B_FigNode* frame, tagACD_SubEntryView views[ACL_REGBOX_VIEWS]) {
  static const double kAngles[ACL_REGBOX_VIEWS] = {0, 0, 180, 90, -90, 0};
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    tagACD_SubEntryView& view = views[v];
    view.base = {0, 0};
    view.hasBase = acmdSubEntryViewBasePt(frame, v, &view.base) != 0;
    view.angle = kAngles[v];
    view.region = B_CEntRegion();
    if (!acmdSubEntryViewRegion(frame, v, &view.region)) view.region = B_CEntRegion();
  }
  return 1;
}

int acmdSubEntryFitFactors(ZCO_CCompDisp& disp, const tagACD_SubEntryView views[ACL_REGBOX_VIEWS], double* fx,
                           double* fy) {
  *fx = *fy = 1;
  ZCO_CCompArea size(disp.GetPartNode(), &disp);
  if (!size.IsValid()) return 0;
  // The views must hold the part's projections: twice the part's size about its base point.
  const double w = std::max(std::fabs(size.x1), std::fabs(size.x2)) * 2, d = std::max(std::fabs(size.y1), std::fabs(size.y2)) * 2;
  const double h = size.Height() * 2;
  const double need[6][2] = {{w, d}, {w, h}, {w, h}, {h, d}, {h, d}, {w, d}};
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    tagRAREA a;
    if (!views[v].hasBase || !views[v].region.GetArea(&a)) continue;
    const tagRPT& base = views[v].base;
    const tagRAREA ext{base.x - need[v][0] / 2, base.y - need[v][1] / 2, base.x + need[v][0] / 2, base.y + need[v][1] / 2};
    growFactors(a, ext, fx, fy);
  }
  return 1;
}

namespace {

// How each view of a frame is seen: the turn that brings the part's face toward the viewer
// (about Y for view 3), the view vector the view code key is found with, and the part's axes
// (0 x, 1 y, 2 z) that run along the x and y of the view as its part file keeps it, and across it:
// the front and back views show x and z, the right side view y and z, the left side view z and y.
struct ViewSight {
  tagRPT3 turn;
  bool aboutY;
  double viewZ;
  int axes[3];
};
constexpr ViewSight kSights[ACL_REGBOX_VIEWS] = {
    {{0, 0, 1}, false, 100, {0, 1, 2}},  {{0, -1, 0}, false, 100, {0, 2, 1}}, {{0, 1, 0}, false, 100, {0, 2, 1}},
    {{1, 0, 0}, true, 100, {1, 2, 0}},   {{-1, 0, 0}, false, 100, {2, 1, 0}}, {{0, 0, -1}, false, -100, {0, 1, 2}},
};

double axisOf(const tagRPT3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// Where view v puts the part: the part's base point (less the offsets ox, oy) seen as the view
// sees the part, turned by the angle the view is drawn at, so that the base point lands where the
// view's drawing has it: (x, z) in the front view, (-x, z) in the back view, (-z, y) in the right
// side view (its height leftwards), (y, -z) in the left side view, (x, y) in plan and from below.
tagRPT viewOffset(int v, const tagRPT3& base, double ox, double oy, const tagACD_SubEntryView views[ACL_REGBOX_VIEWS]) {
  const ViewSight& sight = kSights[v];
  const tagRPT3 p{base.x - ox, base.y - oy, base.z};
  tagRPT3 seen;
  lmtrans3dPush();
  if (sight.aboutY) lmtrans3dSetTurnY(&sight.turn);
  else lmtrans3dSetTurnZ(&sight.turn);
  lmtrans3dPt(&p, &seen);
  lmtrans3dPop();
  tagRPT off{seen.x, seen.y};
  LFG_CMtrans scope;
  lmtransSetTurn(views[v].angle + (v == 3 ? -90.0 : 0.0), nullptr);
  lmtransPoly(&off, &off, 1);
  if (std::fabs(off.x) < 1e-9) off.x = 0;
  if (std::fabs(off.y) < 1e-9) off.y = 0;
  return off;
}

}  // namespace

int acmdSubEntryFitFactors(B_FigNode* part, const tagACD_SubEntryView views[ACL_REGBOX_VIEWS], double ox, double oy,
                           double* fx, double* fy) {
  *fx = *fy = 1;
  ZCO_3DDisposInfo info;
  if (!zcompGet3DDisposInfo(part, &info)) return 0;
  // Each view must hold twice the part's projection about the place its base point goes to.
  const double w = info.size.x, d = info.size.y, h = info.size.z;
  const double half[6][2] = {{w, d}, {w, h}, {w, h}, {h, d}, {h, d}, {w, d}};
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    tagRAREA a;
    if (!views[v].hasBase || !views[v].region.GetArea(&a)) continue;
    const tagRPT off = viewOffset(v, info.base, ox, oy, views);
    const tagRPT c{views[v].base.x + off.x, views[v].base.y + off.y};
    growFactors(a, tagRAREA{c.x - half[v][0], c.y - half[v][1], c.x + half[v][0], c.y + half[v][1]}, fx, fy);
  }
  return 1;
}

int acmdSubEntryPlaceViews(B_FigNode* part, double ox, double oy, int16_t zid,
                           const tagACD_SubEntryView views[ACL_REGBOX_VIEWS], ZCO_CCompDisp* disp, const char* partFile) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  char code[64] = {0};
  ZCO_3DDisposInfo info;
  if (!zum || !zum->firstSheet || !part || !partFile || bfigGetPartCode(part, code, sizeof code) <= 0 ||
      std::strlen(code) < 2 || !zcompGet3DDisposInfo(part, &info))
    return 0;
  BGB_CSheet* sheet = zum->firstSheet;
  // The part's 3-D outline about its own base point.
  B_CFormVctPt outline;
  for (const tagRPT3& p : info.outline) outline.Add(p);
  // The view 0 copy is the part as the display shows it (its sizes and level as the bar set them).
  B_FigNode* shown = accCompDispFigAt(disp, -1);
  int drawn = 0;
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    if (!views[v].hasBase) continue;
    const ViewSight& sight = kSights[v];
    B_CFormVctPt turned = outline;
    lmtrans3dPush();
    if (sight.aboutY) lmtrans3dSetTurnY(&sight.turn);
    else lmtrans3dSetTurnZ(&sight.turn);
    lmtrans3dPoly(&turned, &turned);
    lmtrans3dPop();
    if (v == 0 && !disp) {
      const tagRPT off = viewOffset(v, info.base, ox, oy, views);
      const tagRPT move{views[v].base.x + off.x - info.base.x, views[v].base.y + off.y - info.base.y};
      tagACD_SubEntryView at = views[v];
      at.base = tagRPT{views[v].base.x + off.x, views[v].base.y + off.y};
      if (copyIntoView(part, sheet, move, at)) ++drawn;
      continue;
    }
    const tagRPT3 viewVector{0, 0, sight.viewZ};
    char key = 0;
    double keyAngle = 0;
    const int keyed = zcompGetViewCodeKey(&turned, &viewVector, &key, &keyAngle);
    acdFormBufferFree(&turned);
    if (!keyed) continue;
    std::string viewCode = code;
    viewCode[1] = key;
    ZCO_CCompDisp view;
    if (!view.SeqFileToNodeLink(viewCode.c_str(), partFile)) continue;
    // The view takes the part's sizes along its own axes, and the plan view the part's level.
    B_FigNode* loaded = view.GetPartNode();
    tagRPT3 own;
    if (Calc3dSize(loaded, &own)) {
      ZCO_ScaleRec scale;
      double* f[3] = {&scale.fx, &scale.fy, &scale.fz};
      for (int i = 0; i < 3; ++i) {
        const double want = axisOf(info.size, sight.axes[i]), have = axisOf(own, i);
        *f[i] = want > 0 && have > 0 ? want / have : 1.0;
      }
      if (scale.fx != 1 || scale.fy != 1 || scale.fz != 1) bobjSend(loaded, ZCO_MSG_SCALE, &scale);
    }
    if (v == 0) {
      ZCO_LevelRec level;
      level.level = info.base.z;
      level.flag = 1;
      bobjSend(loaded, ZCO_MSG_LEVEL_SET, &level);
    }
    const tagRPT off = viewOffset(v, info.base, ox, oy, views);
    const tagRPT at{views[v].base.x + off.x, views[v].base.y + off.y};
    const double angle = views[v].angle + keyAngle + (v == 3 ? -90.0 : 0.0);
    B_FigNode* made = nullptr;
    if (v == 0 && shown && disp && shown == disp->GetPartNode()) {
      made = disp->DrawProc(sheet, at, angle);
    } else {
      BPG_CPlaceGroup::Instance()->SetMode(1);
      made = view.DrawProc(sheet, at, angle);
      BPG_CPlaceGroup::Instance()->Replace();
      BPG_CPlaceGroup::Instance()->SetMode(0);
    }
    if (made) ++drawn;
  }
  return drawn > 0 ? 1 : 0;
}

int acmdSubEntryPlaceFigs(int16_t src, B_FigNode* frame, double bx, double by) {
  tagACD_SubEntryView views[ACL_REGBOX_VIEWS];
  BGB_CZum* zum = bfigGetNodeZum(frame);
  if (!zum || !acmdSubEntryFrameSides(frame, views)) return 0;
  std::vector<B_FigNode*> figs;
  if (!acmdSubEntryCollectSel(src, &figs)) {
    bselExecSelFreeAll(src);
    return 0;
  }
  // The factors by which the frame grows: view 0 must hold each plain figure where it goes, and
  // each view the projection of each selected part.
  double fx = 1, fy = 1;
  tagRAREA view0;
  const bool hasView0 = views[0].hasBase && views[0].region.GetArea(&view0);
  for (B_FigNode* f : figs) {
    if (acmdIsRegBox(f)) continue;
    if (isPlacedPart(f)) {
      double px = 1, py = 1;
      acmdSubEntryFitFactors(f, views, bx, by, &px, &py);
      fx = std::max(fx, px), fy = std::max(fy, py);
      continue;
    }
    tagRAREA a;
    if (!hasView0 || !bfigGetNodeArea(f, &a)) continue;
    const double dx = views[0].base.x - bx, dy = views[0].base.y - by;
    growFactors(view0, tagRAREA{a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy}, &fx, &fy);
  }
  if ((fx != 1 || fy != 1) && !acmdSubEntryScaleFrame(frame, fx, fy)) {
    bselExecSelFreeAll(src);
    return 0;
  }
  acmdSubEntryFrameSides(frame, views);
  // The views of a selected part come from the part file of the library the frame registers into.
  ACD_CSubEntryBase rec;
  acmdSubEntryFrameRead(frame, &rec);
  const std::string partFile = rec.compFile.str();
  BGB_CSheet* sheet = bfigGetNodeSheet(frame);
  const tagRPT move{views[0].base.x - bx, views[0].base.y - by};
  for (B_FigNode* f : figs) {
    if (acmdIsRegBox(f) || bfigIsAlive(f) != 1) continue;
    if (isPlacedPart(f)) acmdSubEntryPlaceViews(f, bx, by, zum->zid, views, nullptr, partFile.c_str());
    else if (views[0].hasBase) copyIntoView(f, sheet, move, views[0]);
  }
  bselExecSelFreeAll(src);
  return 1;
}

int acmdSubEntryPlacePart(B_FigNode* frame, ACD_CSubEntryBase* rec, const char* code, const char* partFile,
                          ZCO_CCompDisp* shown) {
  ZCO_CCompDisp own;
  ZCO_CCompDisp& disp = shown && shown->GetPartNode() ? *shown : own;
  if (!disp.GetPartNode() && !disp.SeqFileToNodeLink(code, partFile)) return 0;
  tagACD_SubEntryView views[ACL_REGBOX_VIEWS];
  if (!acmdSubEntryFrameSides(frame, views)) return 0;
  double fx = 1, fy = 1;
  if (!acmdSubEntryFitFactors(disp, views, &fx, &fy)) return 0;
  if (fx != 1 || fy != 1) {
    if (!acmdSubEntryScaleFrame(frame, fx, fy)) return 0;
    acmdSubEntryFrameSides(frame, views);
  }
  // Each view of the part that its part file holds, at the view's base point, turned as the view
  // is seen.
  BGB_CZum* zum = bfigGetNodeZum(frame);
  if (!zum) return 0;
  acmdSubEntryPlaceViews(disp.GetPartNode(), 0, 0, zum->zid, views, &disp, partFile);
  // The registration kind and sizes of the part as its part file keeps them.
  BCO_CompBase base;
  ZCO_CComp file;
  const bool known = file.OpenFile(partFile) && file.GetBase(code, &base);
  file.CloseFile();
  rec->method = known && (base.method == ACD_SUBENTRY_SCALE || base.method == ACD_SUBENTRY_THREE) ? int32_t(base.method)
                                                                                                  : int32_t(ACD_SUBENTRY_REAL);
  if (known) rec->sizeLarge = base.sizes[0], rec->sizeMiddle = base.sizes[1], rec->sizeSmall = base.sizes[2];
  return acmdSubEntryFrameWrite(frame, rec);
}

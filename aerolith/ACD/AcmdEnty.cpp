// "subentry": registration of drawn figures as a library part, in a working drawing of its own
// that holds the registration frame. Step 501 asks for the part's data and makes the working
// drawing; the user draws the part's figures into the frame's six views; step 502 confirms the
// data and registers every view that holds figures into the library's part file, with the
// part's rows in the library database. Steps 503 and 506 mark figures as outline figures and take
// the mark off, 509 draws centre lines through a picked point, 510 shows the part-library tools.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ACC_MainDataGuard.h"
#include "ACD/ACMDSBST.h"
#include "ACD/Acmdsbs1.h"
#include "ACD_CRoundDlg.h"
#include "ACD_CompDraw.h"
#include "ACD_VcDb.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdEntyFrame.h"
#include "AcmdEntyOutline.h"
#include "AcmdRouteShared.h"
#include "acd_enty.h"
#include "acl_compregist.h"
#include "acl_regbox.h"
#include "acl_roundcheck.h"
#include "bcm_region.h"
#include "bclb_rubseg.h"
#include "bco_compbase.h"
#include "bsel.h"
#include "geomkit.h"
#include "lmtrans_scale.h"
#include "lmtrans_view.h"
#include "propkit.h"
#include "figstore.h"
#include "figwalkarea.h"
#include "forms.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"
#include "zco_comp.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"
#include "zco_figoutline.h"
#include "lstr_trim.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdEnty");

namespace {

constexpr uint32_t kBack = 0x20000, kConfirm = 0x400;

// The static records of one step: its inputs and their guidance numbers.
template <int N>
struct EntyStep {
  AcmdStepTables<N> tables;
  tagBCD_WIZD_Save w{};
  explicit EntyStep(const int16_t (&guidance)[N]) {
    tagACMD_StepInput rows[N];
    for (int i = 0; i < N; ++i) rows[i] = {.guidance = guidance[i], .pick = {}, .inputHead = {}};
    acmdBuildStepRecord(w, acmdSteps_subentry, sizeof(tagBCD_WIZD_Save), {}, rows, tables);
  }
};

int pickAlive(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  return it.node && bfigIsAlive(it.node) == 1 && bclbZidExistChk(it.zid) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

// Step 505: a figure of the sheet its drawing is worked on (the current sheet).
int pickOnCurrentSheet(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* f = rec->inputItems[rec->curInput].node;
  BGB_CZum* zum = f ? bfigGetNodeZum(f) : nullptr;
  return f && bfigIsAlive(f) == 1 && zum && bfigGetNodeSheet(f) == zum->firstSheet ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

// Step 503: a figure that can become an outline figure; step 506: an outline figure.
int pickCanOutline(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* f = rec->inputItems[rec->curInput].node;
  return f && bfigIsAlive(f) == 1 && ZCO_CFigOutLine::CanChgOutLine(f) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}
bool isOutline(B_FigNode* f) { return f && bfigIsAlive(f) == 1 && bobjSend(f, ZCO_MSG_IS_OUTLINE, nullptr) != 0; }
int pickIsOutline(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return isOutline(rec->inputItems[rec->curInput].node) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}
int selCondOutline(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetPickMode(2);
  return 0;
}

EntyStep<3> s_start({0, 67, 0x4228});
EntyStep<5> s_regist({0x422F, 0, 0, 69, 0x4228});
EntyStep<2> s_outSet({0x422D, 0x4230});
EntyStep<2> s_outReset({0x422D, 0x4230});
EntyStep<1> s_center({17});
EntyStep<1> s_tools({66});
EntyStep<1> s_outSel({76});
EntyStep<3> s_scale({0x422E, 33, 34});
EntyStep<3> s_place({0x4421, 45, 0x422F});
EntyStep<5> s_outMake({16943, 17506, 17515, 17516, 17517});

int acmdSubEntryScalePick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int scaleSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int placeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdSubEntryScaleXMove(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdSubEntryScaleYMove(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdSubEntryDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdSubEntrySegRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdOutlineCutPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdSubEntrySelPrompt(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

const bool s_inputs = [] {
  s_start.tables.sel[2] = {1, acmdSelCondComp, pickAlive, nullptr, nullptr, 0};
  s_regist.tables.sel[4] = {1, acmdSelCondComp, pickAlive, nullptr, nullptr, 0};
  s_scale.tables.sel[0] = {1, scaleSelCond, acmdSubEntryScalePick, nullptr, nullptr, 0};
  s_place.tables.sel[0] = {0x300, placeSelCond, pickOnCurrentSheet, acmdSubEntrySelPrompt, nullptr, 0};
  s_outSel.tables.sel[0] = {0x300, nullptr, nullptr, acmdSubEntrySelPrompt, nullptr, 0};
  s_scale.tables.input[1] = {{0, 1, 0, 0}, 0x101, acmdSubEntryScaleXMove, nullptr, 0, 0};
  s_scale.tables.input[2] = {{0, 1, 0, 0}, 0x101, acmdSubEntryScaleYMove, nullptr, 0, 0};
  s_place.tables.input[2] = {{0, 1, 0, 0}, 0x100, acmdSubEntryDrag, nullptr, 0, 0};
  s_outMake.tables.input[3] = {{0, 1, 0, 0}, 0x101, acmdOutlineCutPreview, nullptr, 0, 0};
  s_outMake.tables.input[4] = {{0, 1, 0, 0}, 0x101, acmdSubEntrySegRubber, nullptr, 0, 0};
  for (auto* st : {&s_outSet, &s_outReset})
    for (int i = 0; i < 2; ++i)
      st->tables.sel[i] = {1, selCondOutline, st == &s_outSet ? pickCanOutline : pickIsOutline, nullptr, nullptr, 0};
  return true;
}();

// The guidance of the first input of steps 505 and 507 by what is selected when it starts: the
// step's own guidance (a part from the library to place, or the outline figures to pick) when
// nothing is, 0x4422 (the selected figures are taken) when something is. -1 and the selection
// freed when it cannot be counted.
int acmdSubEntrySelPrompt(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->promptDefs) return 0;
  const int16_t zid = BGB_sCSys.curZid;
  const int n = acmdSubEntrySelCount(zid, nullptr, 1);
  if (n < 0) {
    bselExecSelFreeAll(zid);
    return -1;
  }
  const int16_t none = rec == &s_place.w ? 0x4421 : 76;
  rec->promptDefs[0].guidance = n > 0 ? int16_t(0x4422) : none;
  return 0;
}

// The standing record (edited by step 501, the last registered part after step 502) and the
// registration record of step 502.
std::unique_ptr<ACD_CSubEntryBase> s_standing, s_registRec;
B_FigNode* s_siyoFigure = nullptr;   // the figure whose design data the sheet shows next
int16_t s_centerZid = 0;
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    s_standing.reset();
    s_registRec.reset();
    s_siyoFigure = nullptr;
    s_centerZid = 0;
  });
  return true;
}();

ACD_CSubEntryBase& standing() {
  if (!s_standing) s_standing = std::make_unique<ACD_CSubEntryBase>();
  return *s_standing;
}
ACD_CSubEntryBase& registRecord() {
  if (!s_registRec) s_registRec = std::make_unique<ACD_CSubEntryBase>();
  return *s_registRec;
}

void message(uint32_t key, const char* const* inserts = nullptr) {
  if (bmsgSet(key, 4, inserts, 0)) bmsgDispMsgBox(0);
}
int ask(uint32_t key, const char* const* inserts) { return bmsgSet(key, 4, inserts, 0) ? bmsgDispMsgBox(0) : 0; }

void notifyEnd() { bgbMsgNotify(63, 0, 0); }

int16_t inputZid(const tagBCD_WIZD_Save* rec, int input) {
  const int16_t z = rec->inputItems[input].zid;
  return z ? z : BGB_sCSys.curZid;
}

// The design-data sheet: it starts from the figure's attributes when a figure is given, else
// from the given ones, which it replaces only on OK. 0 OK, 1 cancelled, 2 "属性取得" asked for.
int acmdSubEntrySiyoSheet(ZSA_CSiyoAttr* attrs, B_FigNode* figure) {
  ZSA_CSiyoAttr work = *attrs;
  if (figure && bfigIsAlive(figure) == 1) bobjSend(figure, ZCO_MSG_SIYO_GET, &work);
  int acquire = 0;
  const int r = acmdSubsetSpecAttrSheet(&work, &acquire, false);
  if (r == 0) return 1;
  *attrs = work;
  return acquire ? 2 : 0;
}

// The design-data sheet on the record's attributes (a picked figure's attributes first): OK or
// cancel go back to the dialog input, "属性取得" on to the pick input.
int32_t siyoInput(ACD_CSubEntryBase& rec) {
  const int r = acmdSubEntrySiyoSheet(&rec.siyo, s_siyoFigure);
  if (s_siyoFigure && bfigIsAlive(s_siyoFigure) == 1) bdspVivid(s_siyoFigure, 0x10000, 0);
  s_siyoFigure = nullptr;
  if (r == 2) return bcdMove(1);
  return bcdRedraw(ACMD_ANS_CANCELLED);
}

int32_t pickInput(tagBCD_WIZD_Save* rec, int input, bool setState) {
  if (BGB_sParmData.eventWord & kBack) return bcdRedraw(ACMD_ANS_CANCELLED);
  B_FigNode* f = rec->inputItems[input].node;
  if (!f || bfigIsAlive(f) != 1) {
    if (setState) acmdSubEntryStatus().state = ACD_SUBENTRY_CANCELLED;
    notifyEnd();
    return BCD_ASK_AGAIN;
  }
  s_siyoFigure = f;
  bdspVivid(f, 0x10001, 0);
  return bcdRedraw(ACMD_ANS_CANCELLED);
}

// ---- step 501 ------------------------------------------------------------------------------
int32_t startPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  ACD_CSubEntryBase& r = standing();
  const int in = rec->curInput;
  if (phase == BCD_PHASE_START) {
    r.viewNo = "?";
    r.siyo.RemoveAll();
    st.state = ACD_SUBENTRY_RUNNING;
    return 0x42000021;
  }
  if (phase == BCD_PHASE_INPUT && in <= 2) {
    if ((BGB_sParmData.eventWord & kBack) && in != 2) {
      if (in == 0) st.state = ACD_SUBENTRY_BACK;
      return ACMD_ANS_CANCELLED;
    }
    if (in == 0) {
      const int d = acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_START);
      if (d == 0) return bcdTake(3);
      if (d == 2) return bcdRedraw(BCD_TAKE_NEXT);
      st.state = ACD_SUBENTRY_CANCELLED;
      notifyEnd();
      return BCD_ASK_AGAIN;
    }
    if (in == 1) return siyoInput(r);
    return pickInput(rec, 2, false);
  }
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    st.workZumId = uint16_t(acmdSubEntryMakeWorkZum(&r));
    st.state = ACD_SUBENTRY_DONE;
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

// ---- step 502 ------------------------------------------------------------------------------
// The request of one view and the registration calls before it is stored.
int acmdSubEntryRegistView(const CString& code, ACD_CSubEntryBase& rec, const tagRPT& base, int view, ACL_CCompRegist& reg) {
  BCO_CompBase req;
  std::memset(&req, 0, sizeof req);
  std::snprintf(req.code, sizeof req.code, "%s", static_cast<const char*>(code));
  std::snprintf(req.name, sizeof req.name, "%s", static_cast<const char*>(rec.partName));
  // The name is cut to 40 bytes with no double-byte character split.
  lstrTrimLeft(req.name, 40);
  req.method = rec.method == ACD_SUBENTRY_SCALE || rec.method == ACD_SUBENTRY_THREE ? 4 : 1;
  if (rec.method == ACD_SUBENTRY_THREE) {
    req.sizes[0] = rec.sizeLarge, req.sizes[1] = rec.sizeMiddle, req.sizes[2] = rec.sizeSmall;
  }
  const double angle = acmdSubEntryViewAngle(view);
  if (!reg.SetStockBunrui(rec.stockKind) || !reg.SetCompName(rec.partName)) return 0;
  if (view == 0 && rec.areaRadius > 0) {
    const int32_t area[4] = {rec.areaRadius, rec.areaWord[0], rec.areaWord[1], rec.areaWord[2]};
    reg.SetEquipAttr(ACL_ATTR_AREA_CHECK, area);
  }
  reg.SetEquipAttr(ACL_ATTR_RESTRAIN, &rec.restrain);
  reg.SelFigIns(1);
  if (!reg.ExecReqProc(rec.compFile, &req, base, 0, angle)) ACMD_MARK(__LINE__);
  return 1;
}

bool opensForWriting(const CString& path) {
  CFile f;
  if (!f.Open(path, CFile::modeWrite)) return false;
  f.Close();
  return true;
}

// The registration of every view of the frame (phase 1300 of step 502).
void registAll(int16_t zid) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  ACD_CSubEntryBase& rec = registRecord();
  B_FigNode* frame = aclGetRegBox(zid);
  if (!frame || !acmdSubEntryFrameWrite(frame, &rec)) {
    message(ACD_SUBENTRY_MSG_FRAME_WRITE);
    st.state = ACD_SUBENTRY_CANCELLED;
    notifyEnd();
    return;
  }
  const int16_t keptZid = BGB_sCSys.curZid;
  struct ZidBack {
    int16_t z;
    ~ZidBack() { BGB_sCSys.curZid = z; }
  } zidBack{keptZid};
  BGB_sCSys.curZid = zid;
  if (!acmdSubEntryCheckFrameFigs(zid, frame, &rec)) {
    st.state = ACD_SUBENTRY_CANCELLED;
    notifyEnd();
    return;
  }
  // The library's files are written only below the common-data folder.
  if (!acmdSubsetUnderCommonData(rec.stockDb.str()) || !acmdSubsetUnderCommonData(rec.compFile.str()) ||
      !opensForWriting(rec.stockDb)) {
    message(ACD_SUBENTRY_MSG_FILE_OPEN);
    return;
  }
  CFileStatus status;
  if (CFile::GetStatus(rec.compFile, status)) {
    if (!opensForWriting(rec.compFile)) {
      message(ACD_SUBENTRY_MSG_FILE_OPEN);
      return;
    }
  } else if (!BCO_CComp::CreateFile(rec.compFile, rec.capacity, 0)) {
    message(ACD_SUBENTRY_MSG_FILE_OPEN);
    return;
  }
  ACL_CSelFigSave keepSel;
  aclSetSelCnd();
  ACL_CCompRegist reg;
  const double angle = acmdCoordAngleSave();
  struct AngleBack {
    double a;
    ~AngleBack() { acmdCoordAngleRestore(a); }
  } angleBack{angle};
  BGB_sCSys.coordAngle = 0;
  const int views = rec.method == ACD_SUBENTRY_THREE ? 1 : ACL_REGBOX_VIEWS;
  for (int i = 0; i < views; ++i) {
    B_CEntRegion region;
    if (!acmdSubEntryViewRegion(frame, i, &region)) continue;
    bselExecSelFreeAll(zid);
    acmdSubEntrySelectIn(zid, region);
    acmdSubEntryDropFrameSel(zid, i);
    if (reg.SelFigIns(1) != 1) {
      // Nothing to register in this view.
      bselExecSelFreeAll(zid);
      if (i == 0) {
        message(ACD_SUBENTRY_MSG_VIEW0_EMPTY);
        return;
      }
      continue;
    }
    if (i == 0 && !acmdSubEntryDeleteOld(&rec)) {
      bselExecSelFreeAll(zid);
      return;
    }
    tagRPT base{0, 0};
    acmdSubEntryViewBasePt(frame, i, &base);
    char digit[16];
    std::snprintf(digit, sizeof digit, "%d", i);
    rec.viewNo = digit;
    const CString code = acmdSubEntryViewCode(rec, i);
    if (reg.RegCodeCheck(rec.compFile, code, 0) != 0) {
      bselExecSelFreeAll(zid);
      continue;
    }
    rec.partCode = code;
    const int done = acmdSubEntryRegistView(code, rec, base, i, reg);
    if (i == 0 && done) {
      if (!acmdSubsetWriteLibraryEntry(&rec, &rec.siyo)) {
        bselExecSelFreeAll(zid);
        message(ACD_SUBENTRY_MSG_LIB_ROWS);
        return;
      }
    }
    bselExecSelFreeAll(zid);
    if (i == 0) {
      st.lastCodeValid = 1;
      std::snprintf(st.lastCode, sizeof st.lastCode, "%s", static_cast<const char*>(code));
      std::snprintf(st.lastPartFile, sizeof st.lastPartFile, "%s", static_cast<const char*>(rec.compFile));
    }
  }
  standing() = rec;
  st.state = ACD_SUBENTRY_DONE;
}

int32_t registPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  ACD_CSubEntryBase& r = registRecord();
  const int in = rec->curInput;
  if (phase == BCD_PHASE_START) {
    st.state = ACD_SUBENTRY_RUNNING;
    return 0x42000021;
  }
  if (phase == BCD_PHASE_INPUT && in <= 4) {
    if ((BGB_sParmData.eventWord & kBack) && in != 4) {
      if (in == 0) st.state = ACD_SUBENTRY_BACK;
      return ACMD_ANS_CANCELLED;
    }
    switch (in) {
      case 0: return acmdSubEntryCheckZum(inputZid(rec, 0)) ? bcdRedraw(BCD_TAKE_NEXT) : BCD_ASK_AGAIN;
      case 1: {
        if (!acmdSubEntryFindFrame(inputZid(rec, 0), &r)) {
          message(ACD_SUBENTRY_MSG_NO_FRAME);
          return ACMD_ANS_CANCELLED;
        }
        if (!acmdSubEntryRecordComplete(r)) return 0x48300001;
        const CString text = acmdSubEntrySummary(&r) + "\n" + "の部品として登録してよろしいですか？";
        const char* inserts[] = {text, nullptr};
        return ask(ACD_SUBENTRY_MSG_CONFIRM, inserts) == IDYES ? bcdTake(4) : 0x48300001;
      }
      case 2: {
        const int d = acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_REGIST);
        if (d == 0) return bcdTake(3);
        if (d == 2) return 0x48300001;
        if (st.workZumId != 0) {
          st.state = ACD_SUBENTRY_BACK;
          notifyEnd();
          return BCD_ASK_AGAIN;
        }
        return 0x82FFFFE;
      }
      case 3: return siyoInput(r);
      default: return pickInput(rec, 4, false);
    }
  }
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    registAll(inputZid(rec, 0));
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

// ---- steps 503 and 506 ---------------------------------------------------------------------
int32_t outlinePhase(tagBCD_WIZD_Save* rec, int16_t phase, int on) {
  const int in = rec->curInput;
  if (phase == BCD_PHASE_START) return ACMD_ANS_START;
  if (phase == BCD_PHASE_INPUT && in == 0) return BCD_TAKE_NEXT;
  if (phase == BCD_PHASE_INPUT && in == 1) return BGB_sParmData.eventWord & kConfirm ? bcdMove(1) : BCD_TAKE_STAY;
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    ACC_CMainDataGuard guard(1, 1);
    for (uint32_t i = 0; rec->pickList && i < rec->pickList->GetSize(); ++i) {
      const tagBCD_PickRec* p = rec->pickList->GetAt(i);
      if (!p || !p->node || !bclbZidExistChk(p->zid) || bfigIsAlive(p->node) != 1) continue;
      if (on ? ZCO_CFigOutLine::CanChgOutLine(p->node) != 0 : isOutline(p->node)) ZCO_CFigOutLine::ChgOutLine(p->node, on);
    }
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

// ---- step 507 ------------------------------------------------------------------------------
// The figures a selection takes while the step runs: outline figures only.
int outlineCheck(B_FigNode* node, void*) { return isOutline(node) ? 1 : 0; }

void outlineCheckOff() {
  BGB_sCSel.ClearSelCheckFunc();
  BGB_sCSel.LoadActSelCnd();
}

int32_t outlineSelPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START:
      BGB_sCSel.SaveActSelCnd();
      BGB_sCSel.SetSelCheckFunc(0, outlineCheck, 1);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0 && rec->inputGiven == 0) {
        // Nothing selected yet: every outline figure of the current drawing is.
        const int16_t zid = BGB_sCSys.curZid;
        if (bselGetSelCount(zid) == 0) {
          BFG_CWalkTop walk(bgbZidToPtr(zid));
          for (B_FigNode* f = walk.Current(); f; f = walk.Next())
            if (BGB_sCSel.Accepts(f, nullptr)) bselExecSelect(zid, f, 1);
        }
        return BCD_TAKE_NEXT;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC: outlineCheckOff(); return ACMD_ANS_EXEC;
    case BCD_PHASE_END: outlineCheckOff(); return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND: outlineCheckOff(); return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      BGB_sCSel.SaveActSelCnd();
      BGB_sCSel.SetSelCheckFunc(0, outlineCheck, 1);
      return ACMD_ANS_RESUME;
    default: return 0;
  }
}

// ---- step 504 ------------------------------------------------------------------------------
// The frame picked, its part area's corners and the two factors given so far.
struct ScaleRun {
  B_FigNode* frame = nullptr;
  tagRPT base{0, 0}, corner{0, 0};
  double fx = 1, fy = 1;
  // Per view: whether figures lie in it and the extent they take.
  bool hasFigs[ACL_REGBOX_VIEWS] = {};
  tagRAREA extent[ACL_REGBOX_VIEWS] = {};
};
ScaleRun s_scaleRun;

// The pick of step 504: a living frame of an existing drawing whose part area is not empty.
int acmdSubEntryScalePick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !it.node || !acmdIsRegBox(it.node)) return BCD_CB_REFUSE;
  tagRAREA box;
  if (!aclGetCompArea(it.node).GetArea(&box)) return BCD_CB_REFUSE;
  s_scaleRun.frame = it.node;
  s_scaleRun.base = {box.x1, box.y1};
  s_scaleRun.corner = {box.x2, box.y2};
  // The extent of the figures lying in each view (frames left out), shown with the preview.
  ACL_CSelFigSave keep;
  aclSetSelCnd();
  bselExecSelFreeAll(it.zid);
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    s_scaleRun.hasFigs[v] = false;
    B_CEntRegion region;
    if (!acmdSubEntryViewRegion(it.node, v, &region)) continue;
    std::vector<B_FigNode*> figs;
    if (acmdSubEntrySelectIn(it.zid, region)) {
      acmdSubEntryDropFrameSel(it.zid, v);
      acmdSubEntryCollectSel(it.zid, &figs);
    }
    tagRAREA ext{1e50, 1e50, -1e50, -1e50};
    for (B_FigNode* f : figs) {
      tagRAREA a;
      if (bfigGetNodeArea(f, &a) && a.x2 >= a.x1 && a.y2 >= a.y1) ext.Union(a);
    }
    s_scaleRun.extent[v] = ext;
    s_scaleRun.hasFigs[v] = !figs.empty() && ext.x2 >= ext.x1;
    bselExecSelFreeAll(it.zid);
  }
  return BCD_CB_ACCEPT;
}

int scaleSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  return 0;
}

// The factor of an input: Enter 1, a typed number (not below 0), or a picked point right of
// (above) the area's base point measured against the area's width (height).
bool scaleFactor(const tagBCD_InputItem& it, bool alongX, double* out) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kConfirm) {
    *out = 1;
    return true;
  }
  if (ev & 4) {
    if (!(BGB_sParmData.value >= 0)) return false;
    *out = BGB_sParmData.value;
    return true;
  }
  const double b = alongX ? s_scaleRun.base.x : s_scaleRun.base.y, e = alongX ? s_scaleRun.corner.x : s_scaleRun.corner.y;
  const double p = alongX ? it.point.x : it.point.y;
  if (p < b) return false;
  *out = e == b ? 1.0 : (p - b) / (e - b);
  return true;
}

// The preview of a stretch by (fx, fy) about the area's base point b (its far corner e): the six
// views' base points where they will go, the area stretched along the host's coordinate axes
// (turned by the coordinate angle), and the extent of each view's figures moved with the view's
// base point.
void acmdSubEntryScaleRubber(B_FigNode* frame, const tagRPT& b, const tagRPT& e, double fx, double fy) {
  BGB_CZum* zum = frame && bfigIsAlive(frame) == 1 ? bfigGetNodeZum(frame) : nullptr;
  if (!zum) return;
  const double angle = BGB_sCSys.GetCoordAngle();
  auto carry = [&](tagRPT* pts, int n) {
    LFG_CMtrans scope;
    lmtransSetTurn(-angle, &b);
    lmtransOpeXYScale(fx, fy, &b);
    lmtransOpeTurn(angle, &b);
    lmtransPoly(pts, pts, n);
  };
  B_CListForm list;
  B_CFormVctPt area;
  area.SetDefault(56);
  tagRPT corners[5] = {b, {e.x, b.y}, e, {b.x, e.y}, b};
  carry(corners, 5);
  for (const tagRPT& q : corners) area.Add(tagRPT3{q.x, q.y, 0});
  list.Entry(area);
  tagRPT moves[ACL_REGBOX_VIEWS] = {};
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    tagRPT q;
    if (!acmdSubEntryViewBasePt(frame, v, &q)) continue;
    tagRPT moved = q;
    carry(&moved, 1);
    B_CFormVctPt mark;
    mark.SetDefault(8);
    mark.Add(tagRPT3{moved.x, moved.y, 0});
    list.Entry(mark);
    if (!s_scaleRun.hasFigs[v]) continue;
    moves[v] = {moved.x - q.x, moved.y - q.y};
  }
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    if (!s_scaleRun.hasFigs[v]) continue;
    const tagRAREA& x = s_scaleRun.extent[v];
    const double dx = moves[v].x, dy = moves[v].y;
    B_CFormVctPt box;
    box.SetDefault(56);
    for (const tagRPT& c : {tagRPT{x.x1, x.y1}, tagRPT{x.x2, x.y1}, tagRPT{x.x2, x.y2}, tagRPT{x.x1, x.y2}, tagRPT{x.x1, x.y1}})
      box.Add(tagRPT3{c.x + dx, c.y + dy, 0});
    list.Entry(box);
  }
  brubberDraw(zum->zid, &list, 0, 0);
}

// The factor the cursor gives along x (y): its distance from the area's base point against the
// area's width (height); false left of (below) the base point.
bool cursorFactor(bool alongX, double* out) {
  B_FigNode* frame = s_scaleRun.frame;
  BGB_CZum* zum = frame && bfigIsAlive(frame) == 1 ? bfigGetNodeZum(frame) : nullptr;
  tagRPT p;
  if (!zum || !bclbGetMousePos(&p, zum->zid)) return false;
  const tagRPT& b = s_scaleRun.base;
  const tagRPT& e = s_scaleRun.corner;
  const double c = alongX ? p.x : p.y, from = alongX ? b.x : b.y, to = alongX ? e.x : e.y;
  if (c < from) return false;
  *out = to == from ? 1.0 : (c - from) / (to - from);
  return true;
}

// The cursor moving at the X input: the stretch by (factor, 1); at the Y input: by (the X
// factor given, factor).
int acmdSubEntryScaleXMove(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  double f = 1;
  if (cursorFactor(true, &f)) acmdSubEntryScaleRubber(s_scaleRun.frame, s_scaleRun.base, s_scaleRun.corner, f, 1.0);
  return 0;
}

int acmdSubEntryScaleYMove(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  double f = 1;
  if (cursorFactor(false, &f))
    acmdSubEntryScaleRubber(s_scaleRun.frame, s_scaleRun.base, s_scaleRun.corner, s_scaleRun.fx, f);
  return 0;
}

int32_t scalePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  const int in = rec->curInput;
  if (phase == BCD_PHASE_START) {
    s_scaleRun = ScaleRun{};
    return ACMD_ANS_START;
  }
  if (phase == BCD_PHASE_INPUT && in == 0) return BCD_TAKE_NEXT;
  if (phase == BCD_PHASE_INPUT && (in == 1 || in == 2)) {
    double f = 1;
    if (!scaleFactor(rec->inputItems[in], in == 1, &f)) return BCD_ASK_AGAIN;
    (in == 1 ? s_scaleRun.fx : s_scaleRun.fy) = f;
    if (in == 1) return BCD_TAKE_NEXT;
  }
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    if (s_scaleRun.frame && bfigIsAlive(s_scaleRun.frame) == 1 && (s_scaleRun.fx != 1 || s_scaleRun.fy != 1)) {
      ACC_CMainDataGuard guard(1, 1);
      acmdSubEntryScaleFrame(s_scaleRun.frame, s_scaleRun.fx, s_scaleRun.fy);
    }
    s_scaleRun = ScaleRun{};
    return ACMD_ANS_EXEC;
  }
  if (phase == BCD_PHASE_END) s_scaleRun = ScaleRun{};
  return acmdPhaseAnswer(phase);
}

// ---- step 505 ------------------------------------------------------------------------------
// The drawing the figures are selected in and the base point given there.
struct PlaceRun {
  int16_t src = 0;
  tagRPT base{0, 0};
  bool part = false;            // a library part is placed (nothing was selected)
  CString code, partFile;       // the library part chosen
  std::unique_ptr<ACD_CSubEntryBase> rec;   // the record the part is placed with
  std::unique_ptr<ZCO_CCompDisp> disp;      // the part loaded for display
  std::unique_ptr<ACD_CCompDraw> bar;       // its size/FL bar in the command bar
  ~PlaceRun() {
    if (bar && bar->HasWindow()) bar->DestroyWindow();
  }
  PlaceRun() = default;
  PlaceRun& operator=(PlaceRun&& o) noexcept {
    if (bar && bar->HasWindow() && bar != o.bar) bar->DestroyWindow();
    src = o.src, base = o.base, part = o.part, code = o.code, partFile = o.partFile;
    rec = std::move(o.rec), disp = std::move(o.disp), bar = std::move(o.bar);
    return *this;
  }
};
PlaceRun s_placeRun;

// The size/FL bar closed: its window destroyed when it has one, the bar deleted and its slot
// emptied (a part picked again gets a bar of its own).
void acmdSubEntryPanelClose() {
  if (s_placeRun.bar && s_placeRun.bar->HasWindow()) s_placeRun.bar->DestroyWindow();
  s_placeRun.bar.reset();
}

int placeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  return 0;
}

// While the placement point is asked for, the selected figures follow the cursor from their
// base point.
// The size/FL bar of step 505: the part's sizes and level shown (their exact values kept), the
// fields the part allows to change opened, and the fields taken back into the part.
void acmdSubEntryBarFill(B_FigNode* part, ACD_CCompDraw* bar, ZCO_CCompDisp* disp) {
  bar->m_part = part;
  bar->ReadPartSize(part, disp);
}
void acmdSubEntryBarEnable(B_FigNode* part, ACD_CCompDraw* bar, ZCO_CCompDisp*) { bar->EnableSizeEdits(part); }
int acmdSubEntryBarApply(B_FigNode* part, ACD_CCompDraw* bar, ZCO_CCompDisp* disp) {
  bar->ReadSizeEdits();
  return part ? bar->ApplyToComponent(part, disp) : 0;
}

int acmdSubEntryDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (s_placeRun.part) {
    // The library part follows the cursor by its base point.
    BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
    tagRPT at;
    if (!s_placeRun.disp || !zum || !bclbGetMousePos(&at, zum->zid)) return 0;
    ACC_CMainDataGuard guard(1, 1);
    if (!s_placeRun.disp->DragSetUp(zum->firstSheet, at, 0)) bgbMsgNotify(63, 0, 0);
    return 0;
  }
  std::vector<B_FigNode*> figs;
  if (!acmdSubEntryCollectSel(s_placeRun.src, &figs)) return 0;
  B_CListForm list;
  for (B_FigNode* f : figs) {
    B_CFormVctPt form;
    if (bobjGetForm(f, &form)) list.Entry(form);
  }
  bdragStartEntry(&list, nullptr, 0, 0, 0, 0);
  bdragSetBasePoint(&s_placeRun.base);
  return 0;
}

int32_t placePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  const int in = rec->curInput;
  if (phase == BCD_PHASE_START) {
    s_placeRun = PlaceRun{};
    return ACMD_ANS_START;
  }
  if (phase == BCD_PHASE_INPUT && in == 0) {
    // The figures selected go into the frame; without a selection a library part does.
    s_placeRun.src = BGB_sCSys.curZid;
    s_placeRun.part = acmdSubEntrySelCount(s_placeRun.src, nullptr, 1) <= 0;
    return s_placeRun.part ? bcdRedraw(BCD_TAKE_NEXT) : BCD_TAKE_NEXT;
  }
  if (phase == BCD_PHASE_INPUT && in == 1) acmdSubEntryPanelClose();
  if (phase == BCD_PHASE_INPUT && in == 1 && s_placeRun.part) {
    // The part is chosen from its library, with the record of the registration so far.
    s_placeRun.rec = std::make_unique<ACD_CSubEntryBase>(standing());
    if (!acmdSubEntryLoadLibPart(&s_placeRun.code, &s_placeRun.partFile, s_placeRun.rec.get()))
      return ACMD_ANS_CANCELLED;
    s_placeRun.disp = std::make_unique<ZCO_CCompDisp>();
    if (!s_placeRun.disp->SeqFileToNodeLink(s_placeRun.code, s_placeRun.partFile)) {
      message(ACD_SUBENTRY_MSG_NOT_LOADED);
      return BCD_ASK_AGAIN;
    }
    // Its sizes and level on the bar, which the user may change before placing it.
    B_FigNode* part = s_placeRun.disp->GetPartNode();
    s_placeRun.bar = std::make_unique<ACD_CCompDraw>();
    if (s_placeRun.bar->Create(ACD_COMPDRAW_TEMPLATE, bwndGetMainFrame())) {
      acmdSubEntryBarFill(part, s_placeRun.bar.get(), s_placeRun.disp.get());
      acmdSubEntryBarEnable(part, s_placeRun.bar.get(), s_placeRun.disp.get());
      s_placeRun.bar->ShowWindow(SW_SHOWNOACTIVATE);
      BGB_sCSys.cmdBarWord = 1;
    }
    return BCD_TAKE_NEXT;
  }
  if (phase == BCD_PHASE_INPUT && in == 1) {
    if (!(BGB_sParmData.eventWord & 1)) return BCD_ASK_AGAIN;
    s_placeRun.base = {rec->inputItems[1].point.x, rec->inputItems[1].point.y};
    return BCD_TAKE_NEXT;
  }
  if (phase == BCD_PHASE_INPUT && in == 2) {
    if (!(BGB_sParmData.eventWord & 1)) return BCD_ASK_AGAIN;
    // The bar's values go to the part before it is placed.
    if (s_placeRun.part && s_placeRun.bar && s_placeRun.bar->HasWindow() && s_placeRun.disp) {
      ACC_CMainDataGuard guard(1, 1);
      acmdSubEntryBarApply(s_placeRun.disp->GetPartNode(), s_placeRun.bar.get(), s_placeRun.disp.get());
    }
    if (!acmdSubEntryIsRegZum(inputZid(rec, 2))) {
      message(ACD_SUBENTRY_MSG_NOT_PLACE_ZUM);
      return BCD_ASK_AGAIN;
    }
  }
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    const int16_t zid = inputZid(rec, 2);
    ACD_CSubEntryBase scratch;
    B_FigNode* frame = acmdSubEntryIsRegZum(zid) ? acmdSubEntryFindFrame(zid, &scratch) : nullptr;
    if (!frame) {
      message(ACD_SUBENTRY_MSG_NOT_PLACE_ZUM);
    } else {
      ACC_CMainDataGuard guard(1, 1);
      const bool done = s_placeRun.part && s_placeRun.rec
                            ? acmdSubEntryPlacePart(frame, s_placeRun.rec.get(), s_placeRun.code, s_placeRun.partFile,
                                                    s_placeRun.disp.get()) != 0
                            : acmdSubEntryPlaceFigs(s_placeRun.src, frame, s_placeRun.base.x, s_placeRun.base.y) != 0;
      if (!done) ACMD_MARK(__LINE__);
    }
    s_placeRun = PlaceRun{};
    return ACMD_ANS_EXEC;
  }
  if (phase == BCD_PHASE_END) s_placeRun = PlaceRun{};
  // Another command between: the size/FL bar is hidden meanwhile and shown again after it.
  if ((phase == BCD_PHASE_SUSPEND || phase == BCD_PHASE_RESUME) && s_placeRun.bar && s_placeRun.bar->HasWindow())
    s_placeRun.bar->ShowWindow(phase == BCD_PHASE_SUSPEND ? SW_HIDE : SW_SHOWNOACTIVATE);
  return acmdPhaseAnswer(phase);
}

// ---- step 509 ------------------------------------------------------------------------------
// Enter at the point input: the centre of view 0's area is the point, in the drawing kept.
// The centre lines through a point of a registration drawing; 1 drawn, 0 after telling the
// user that none could be drawn there.
int acmdSubEntryCenterLine(const tagRPT& at, int16_t zid) {
  if (aclThisZmnRegOK(zid) && aclCenterLineDraw(at, zid, 0) != 0) return 1;
  const char* inserts[] = {"\n\n", "\n", "\n", nullptr};
  message(ACD_SUBENTRY_MSG_CENTER_LINE, inserts);
  return 0;
}

int32_t centerPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagBCD_InputItem& it = rec->inputItems[0];
  if (phase == BCD_PHASE_INPUT && rec->curInput == 0 && !(BGB_sParmData.eventWord & 1)) {
    if (BGB_sParmData.eventWord & kConfirm) s_centerZid = BGB_sCSys.curZid;
    B_FigNode* frame = aclThisZmnRegOK(s_centerZid) ? aclGetRegBox(s_centerZid) : nullptr;
    B_FigNode* region = frame ? bfigNodeChild(frame, ACL_REGBOX_CHILD_REGION) : nullptr;
    B_CFormVctPt form;
    if (!region || (bfigHandleID(region) & 0xFFFF) != 56 || !bobjGetForm(region, &form) || form.GetNum() < 4)
      return BCD_ASK_AGAIN;
    it.point = {(form.GetPt(0).x + form.GetPt(2).x) / 2, (form.GetPt(0).y + form.GetPt(2).y) / 2, 0};
    it.zid = s_centerZid;
    return BCD_TAKE_NEXT;
  }
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    ACC_CMainDataGuard guard(1, 1);
    acmdSubEntryCenterLine(tagRPT{it.point.x, it.point.y}, inputZid(rec, 0));
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

// ---- step 510 ------------------------------------------------------------------------------
int32_t toolsPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  if (phase == BCD_PHASE_INPUT && rec->curInput == 0 && rec->inputGiven == 0) return BCD_TAKE_NEXT;
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    ACD_CVctDebug dlg(nullptr);
    dlg.DoModal();
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

// ---- step 508 ------------------------------------------------------------------------------
// The outline figures of the six views: each view's candidate regions and the outlines chosen
// by clicks inside them (and drawn or cut by hand on the panel), made as outline figures when
// every view has been through.
struct OutlineEdit {
  ACD_OutlineList items;
  int kind = 0;    // 0 append, 1 section delete
  int index = 0;   // the polyline cut
};
struct OutlineRun {
  std::unique_ptr<ACD_CRoundDlg> panel;
  ACL_CRoundCandidates candidates[ACL_REGBOX_VIEWS];
  ACD_OutlineList outlines[ACL_REGBOX_VIEWS];
  int view = 0;
  int16_t zid = 0;
  // The editing sequence: the view's outline being changed, the append chain being drawn, the
  // polyline end it started from, the first point given and the operations for undo.
  ACD_OutlineList working, segments;
  int cursor = -1;
  bool atStart = true;
  tagRPT last{0, 0};
  std::vector<OutlineEdit> history;
  std::vector<B_FigNode*> lit;   // outline figures shown highlighted
  BDP_HTEMP shown = 0;           // the outlines shown as a temporary display
  // The chain's segments as the fixed part of the rubber band at the chain's points (made again
  // by the line callback at each point): the band shows them, the temporary display does not.
  std::unique_ptr<B_CListForm> chainForms;
};
OutlineRun s_outRun;
// The panel's settings, kept for the next run: overwrite confirmation, mode, closed figure.
int s_outOverwrite = 0, s_outMode = 0, s_outClosed = 1;
const bool s_outRunReset = [] {
  lsysRegisterExitProc([] {
    s_outRun = OutlineRun{};
    s_outOverwrite = 0, s_outMode = 0, s_outClosed = 1;
    s_scaleRun = ScaleRun{};
    s_placeRun = PlaceRun{};
  });
  return true;
}();

// Every candidate set and outline list of the views emptied, with the editing sequence.
void acmdOutlineReset() {
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    s_outRun.candidates[v].RemoveAll();
    s_outRun.outlines[v].clear();
  }
  s_outRun.working.clear();
  s_outRun.segments.clear();
  s_outRun.chainForms.reset();
  s_outRun.history.clear();
  s_outRun.cursor = -1;
}

void outlineErase() {
  if (s_outRun.shown != 0 && s_outRun.shown != 1) bdspTempDel(&s_outRun.shown);
  s_outRun.shown = 0;
}

// The panel's settings kept for the next run, the panel, the displays and the lists released.
void acmdOutlineTeardown() {
  outlineErase();
  for (B_FigNode* f : s_outRun.lit)
    if (bfigIsAlive(f) == 1) bdspVivid(f, 0x40000, 0);
  if (s_outRun.panel) {
    s_outOverwrite = s_outRun.panel->IsOverwriteConfirm();
    s_outMode = s_outRun.panel->Mode();
    s_outClosed = s_outRun.panel->IsClosedFigure();
    s_outRun.panel->DestroyWindow();
  }
  s_outRun = OutlineRun{};
}

B_FigNode* outlineFrame(int16_t zid) { return aclThisZmnRegOK(zid) ? aclGetRegBox(zid) : nullptr; }

double outlineAperture() {
  BGB_CZum* zum = bgbZidToPtr(s_outRun.zid);
  return zum ? zum->pickAperture : 10;
}

bool near(const tagRPT& a, const tagRPT& b, double r) { return std::hypot(a.x - b.x, a.y - b.y) <= r; }

// The nearest point of a polyline to a point, and its distance.
double nearestOn(const tagACD_OutlinePoly& p, const tagRPT& at, tagRPT* out) {
  double best = 1e300;
  const size_t n = p.pts.size(), segs = p.closed ? n : (n ? n - 1 : 0);
  for (size_t i = 0; i < segs; ++i) {
    const tagRPT a = p.pts[i], b = p.pts[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((at.x - a.x) * dx + (at.y - a.y) * dy) / l2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const tagRPT f{a.x + t * dx, a.y + t * dy};
    const double d = std::hypot(at.x - f.x, at.y - f.y);
    if (d < best) best = d, *out = f;
  }
  return best;
}

int acmdSubEntryLineRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

// The segments of the chain go into the working list.
void moveSegments() {
  for (tagACD_OutlinePoly& p : s_outRun.segments) s_outRun.working.push_back(p);
  s_outRun.segments.clear();
  acmdSubEntryLineRubber(nullptr, nullptr);
}

// The end of an editing sequence: the working list chained into the view's outline; when it does
// not close, the user chooses to go on editing (the answer `goOn`) or to drop the sequence's
// edits (`done` after them).
int32_t outlineEndSequence(int32_t done, int32_t goOn) {
  ACD_OutlineList& outline = s_outRun.outlines[s_outRun.view];
  if (acmdOutlineChain(&s_outRun.working, &outline)) {
    s_outRun.panel->ResetEditing(true);
    s_outRun.history.clear();
    BGB_sCSys.cmdBarWord = 1;
    return done;
  }
  const char* inserts[] = {"\n", "\n\n", "\n\n", "\n", nullptr};
  if (!bmsgSet(ACD_SUBENTRY_MSG_OUTLINE_OPEN, 4, inserts, 0) || bmsgDispMsgBox(0) == IDYES) {
    s_outRun.panel->ResetEditing(false);
    return goOn;
  }
  s_outRun.working = outline;
  s_outRun.history.clear();
  s_outRun.panel->ResetEditing(true);
  return done;
}

// Undo of the last operation of the sequence: the working list made again from the view's
// outline and the operations before it.
int32_t outlineUndo() {
  if (s_outRun.history.empty()) {
    s_outRun.cursor = -1;
    s_outRun.panel->ResetEditing(true);
    return ACMD_ANS_CANCELLED;
  }
  s_outRun.history.pop_back();
  s_outRun.working = s_outRun.outlines[s_outRun.view];
  for (const OutlineEdit& e : s_outRun.history) {
    if (e.kind == 0) {
      for (const tagACD_OutlinePoly& p : e.items) s_outRun.working.push_back(p);
    } else if (!e.items.empty() && e.items[0].pts.size() >= 2) {
      acmdOutlineCut(&s_outRun.working, e.items[0].pts[0], e.items[0].pts[1], e.index, nullptr);
    }
    acmdOutlineChain(&s_outRun.working, nullptr);
  }
  return BCD_ASK_AGAIN;
}

// A point snapped to an end vertex of the working polylines, then of the chain, within the
// pick aperture; the polyline whose end it is becomes the chain's cursor (`setCursor`).
tagRPT outlineSnap(const tagRPT& p, bool setCursor) {
  const double r = outlineAperture();
  for (size_t i = 0; i < s_outRun.working.size(); ++i) {
    const tagACD_OutlinePoly& w = s_outRun.working[i];
    if (w.pts.empty()) continue;
    if (near(w.pts.front(), p, r)) {
      if (setCursor && !w.closed) s_outRun.cursor = int(i), s_outRun.atStart = true;
      return w.pts.front();
    }
    if (near(w.pts.back(), p, r)) {
      if (setCursor && !w.closed) s_outRun.cursor = int(i), s_outRun.atStart = false;
      return w.pts.back();
    }
  }
  for (const tagACD_OutlinePoly& sgm : s_outRun.segments)
    for (const tagRPT& q : {sgm.pts.front(), sgm.pts.back()})
      if (near(q, p, r)) return q;
  return p;
}

void addPoly(B_CListForm* list, const tagACD_OutlinePoly& p) {
  B_CFormVctPt f;
  f.SetDefault(56);
  for (const tagRPT& q : p.pts) f.Add({q.x, q.y, 0});
  if (p.closed && !p.pts.empty()) f.Add({p.pts.front().x, p.pts.front().y, 0});
  list->Entry(f);
}

// An outline as the display shows it: the polyline, and when it bounds a region the region's
// hatch.
void addOutline(B_CListForm* list, const tagACD_OutlinePoly& p) {
  addPoly(list, p);
  BCM_CRegion region;
  if (!region.SetByBorder(p.pts, p.closed)) return;
  std::vector<tagRSEG> hatch;
  acmdOutlineHatch(region, &hatch);
  for (const tagRSEG& s : hatch) {
    B_CFormVctPt f;
    f.SetDefault(17);
    f.Add({s.s.x, s.s.y, 0});
    f.Add({s.e.x, s.e.y, 0});
    list->Entry(f);
  }
}

// The outlines as a temporary display in the current item's colour: the views before the current
// one with their outlines, the current one with the outline being worked on (while editing,
// every view). The chain being drawn is the rubber band's (acmdSubEntryLineRubber).
void outlineShow(bool editing) {
  outlineErase();
  B_CListForm list;
  const int last = editing ? ACL_REGBOX_VIEWS - 1 : s_outRun.view;
  for (int v = 0; v <= last && v < ACL_REGBOX_VIEWS; ++v)
    for (const tagACD_OutlinePoly& p : v == s_outRun.view ? s_outRun.working : s_outRun.outlines[v]) addOutline(&list, p);
  if (list.GetEntryNum() == 0) return;
  BDP_CTempInf info;
  info.SetLockColor(B_CIfColor::DataType(0x7F100011));
  s_outRun.shown = bdspTempFig(s_outRun.zid, &info, &list, 0);
}

// The line callback of the chain's points: the segments drawn so far, each an open polyline of
// two vertices, made again as the fixed part of the rubber band (none before the second point).
int acmdSubEntryLineRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  s_outRun.chainForms = std::make_unique<B_CListForm>();
  for (const tagACD_OutlinePoly& sgm : s_outRun.segments) {
    if (sgm.pts.size() < 2) continue;
    B_CFormVctPt line;
    line.SetDefault(56);
    line.Add({sgm.pts[0].x, sgm.pts[0].y, 0});
    line.Add({sgm.pts[1].x, sgm.pts[1].y, 0});
    s_outRun.chainForms->Entry(line);
  }
  return 0;
}

// The rubber band at the chain's points: the chain drawn so far, the segment from the last point
// to the cursor and, closing the figure, on from the cursor to where the chain will close.
int acmdSubEntrySegRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagRPT mouse;
  if (!s_outRun.panel || !bclbGetMousePos(&mouse, s_outRun.zid)) return 0;
  if (s_outRun.chainForms)
    for (const B_CListForm::Node* n = s_outRun.chainForms->GetFirstNode(); n; n = s_outRun.chainForms->GetNextNode(n)) {
      if (!n->form || n->form->GetNum() < 2) continue;
      const tagRPT a{n->form->GetPt(0).x, n->form->GetPt(0).y}, b{n->form->GetPt(1).x, n->form->GetPt(1).y};
      bclbAddRubSeg(&a, &b);
    }
  bclbAddRubSeg(&s_outRun.last, &mouse);
  if (s_outRun.panel->IsClosedFigure()) {
    tagRPT target = s_outRun.segments.empty() ? s_outRun.last : s_outRun.segments.front().pts.front();
    if (s_outRun.cursor >= 0 && size_t(s_outRun.cursor) < s_outRun.working.size()) {
      const tagACD_OutlinePoly& c = s_outRun.working[size_t(s_outRun.cursor)];
      target = s_outRun.atStart ? c.pts.back() : c.pts.front();
    }
    bclbAddRubSeg(&mouse, &target);
  }
  bclbRubExecute(s_outRun.zid);
  return 0;
}

// The preview of a cut at the second cut point: the pieces that the cut would take out.
int acmdOutlineCutPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagRPT mouse;
  if (!bclbGetMousePos(&mouse, s_outRun.zid)) return 0;
  for (size_t i = 0; i < s_outRun.working.size(); ++i) {
    tagRPT first, second;
    if (nearestOn(s_outRun.working[i], s_outRun.last, &first) > 1e-6) continue;
    nearestOn(s_outRun.working[i], mouse, &second);
    ACD_OutlineList copy = s_outRun.working, removed;
    if (near(first, second, 1e-6) || !acmdOutlineCut(&copy, first, second, int(i), &removed)) return 0;
    B_CListForm list;
    for (const tagACD_OutlinePoly& p : removed) addPoly(&list, p);
    brubberDraw(s_outRun.zid, &list, 0, 0);
    return 0;
  }
  return 0;
}

int32_t outlineEditInput(tagBCD_WIZD_Save* rec, int in) {
  ACD_CRoundDlg& panel = *s_outRun.panel;
  const bool enter = BGB_sParmData.eventWord & kConfirm;
  const tagRPT p{rec->inputItems[in].point.x, rec->inputItems[in].point.y};
  if (in == 2) {
    if (enter) {
      if (panel.m_touched && !panel.m_endRequested) {
        panel.m_touched = 0;
        return BCD_ASK_AGAIN;
      }
      s_outRun.cursor = -1;
      return outlineEndSequence(ACMD_ANS_CANCELLED, BCD_ASK_AGAIN);
    }
    if (panel.Mode() == 1) {
      // The first cut point: on a working polyline within the aperture.
      for (const tagACD_OutlinePoly& w : s_outRun.working) {
        tagRPT f;
        if (nearestOn(w, p, &f) <= outlineAperture()) {
          s_outRun.last = f;
          return BCD_TAKE_NEXT;
        }
      }
      return BCD_ASK_AGAIN;
    }
    s_outRun.cursor = -1;
    s_outRun.last = outlineSnap(p, true);
    return bcdTake(2);
  }
  if (in == 3) {
    if (enter) {
      BGB_sCSys.cmdBarWord = 1;
      if (panel.m_endRequested) return outlineEndSequence(0xC2FFFFE, BCD_ASK_AGAIN);
      return panel.Mode() == 1 ? BCD_ASK_AGAIN : bcdMove(1);
    }
    // The second cut point: on the polyline the first one lies on.
    for (size_t i = 0; i < s_outRun.working.size(); ++i) {
      tagRPT first, second;
      if (nearestOn(s_outRun.working[i], s_outRun.last, &first) > 1e-6) continue;
      nearestOn(s_outRun.working[i], p, &second);
      if (near(first, second, 1e-6) || !acmdOutlineCut(&s_outRun.working, first, second, int(i), nullptr)) break;
      s_outRun.history.push_back({{{{first, second}, false}}, 1, int(i)});
      acmdOutlineChain(&s_outRun.working, nullptr);
      return 0x82FFFFF;
    }
    return BCD_ASK_AGAIN;
  }
  // Input 4: the points of the append chain.
  if (!enter) {
    const tagRPT q = outlineSnap(p, false);
    if (near(q, s_outRun.last, 1e-6)) return BCD_ASK_AGAIN;
    s_outRun.segments.push_back({{s_outRun.last, q}, false});
    s_outRun.last = q;
    acmdSubEntryLineRubber(nullptr, rec);
    return BCD_TAKE_STAY;
  }
  // Closed as the option says: back to the far end of the polyline the chain started from, or
  // to the chain's first point.
  if (panel.IsClosedFigure() && (!s_outRun.segments.empty() || s_outRun.cursor >= 0)) {
    tagRPT target = s_outRun.segments.empty() ? s_outRun.last : s_outRun.segments.front().pts.front();
    if (s_outRun.cursor >= 0 && size_t(s_outRun.cursor) < s_outRun.working.size()) {
      const tagACD_OutlinePoly& c = s_outRun.working[size_t(s_outRun.cursor)];
      target = s_outRun.atStart ? c.pts.back() : c.pts.front();
    }
    if (!near(target, s_outRun.last, 1e-6)) s_outRun.segments.push_back({{s_outRun.last, target}, false});
  }
  s_outRun.cursor = -1;
  if (panel.Mode() != 0) {
    moveSegments();
    BGB_sCSys.cmdBarWord = 1;
    return 0xC2FFFFE;
  }
  if (panel.m_endRequested) {
    moveSegments();
    return outlineEndSequence(0x82FFFFD, 0x82FFFFE);
  }
  s_outRun.history.push_back({s_outRun.segments, 0, 0});
  moveSegments();
  acmdOutlineChain(&s_outRun.working, nullptr);
  return 0x82FFFFE;
}

// The outline figures already in the view's area become the view's outline, shown highlighted
// while the view is worked on.
void outlineLoadExisting(int16_t zid, const B_CEntRegion& area) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  tagRAREA box;
  if (!zum || !area.GetArea(&box)) return;
  // Only the figures about the view's area are looked at (the drawing's spatial index).
  BFG_CWalkArea walk(zum, box, 0);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    tagRAREA a;
    B_CFormVctPt form;
    if (!isOutline(f) || !bfigGetNodeArea(f, &a) || a.x1 < box.x1 || a.y1 < box.y1 || a.x2 > box.x2 || a.y2 > box.y2 ||
        !bobjGetForm(f, &form) || form.GetNum() < 4)
      continue;
    tagACD_OutlinePoly p{{}, true};
    for (uint32_t i = 0; i + 1 < form.GetNum(); ++i) p.pts.push_back({form.GetPt(i).x, form.GetPt(i).y});
    s_outRun.outlines[s_outRun.view].push_back(p);
    bdspVivid(f, 0x40004, 0);
    s_outRun.lit.push_back(f);
  }
}

// The highlight of the outline figures taken off.
void outlineUnlight() {
  for (B_FigNode* f : s_outRun.lit)
    if (bfigIsAlive(f) == 1) bdspVivid(f, 0x40000, 0);
  s_outRun.lit.clear();
}

// The panel in the command bar, made when the step starts and again when the step goes on after
// making the outlines.
ACD_CRoundDlg& outlinePanel() {
  // A panel whose window the host has closed meanwhile is made again.
  if (s_outRun.panel && !::IsWindow(s_outRun.panel->GetSafeHwnd())) s_outRun.panel.reset();
  if (!s_outRun.panel) {
    s_outRun.panel = std::make_unique<ACD_CRoundDlg>(nullptr);
    s_outRun.panel->Create(ACD_CROUNDDLG_TEMPLATE, bwndGetMainFrame());
    s_outRun.panel->SetStates(s_outOverwrite, s_outMode, s_outClosed);
    s_outRun.panel->ShowWindow(SW_SHOWNOACTIVATE);
    BGB_sCSys.cmdBarWord = 1;
  }
  return *s_outRun.panel;
}

int32_t outlineMakePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  const int in = rec->curInput;
  if (phase == BCD_PHASE_INPUT) outlinePanel();
  switch (phase) {
    case BCD_PHASE_START:
      outlinePanel();
      s_outRun.panel->EnableOverwriteCheck(true);
      s_outRun.panel->EnableStartButton(false);
      s_outRun.panel->ResetEditing(true);
      acmdOutlineReset();
      s_outRun.view = 0;
      st.state = ACD_SUBENTRY_RUNNING;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBack) {
        if (in == 0) {
          st.state = ACD_SUBENTRY_BACK;
          return ACMD_ANS_CANCELLED;
        }
        if (in == 1 && !s_outRun.outlines[s_outRun.view].empty()) {
          s_outRun.outlines[s_outRun.view].pop_back();
          s_outRun.working = s_outRun.outlines[s_outRun.view];
          return BCD_ASK_AGAIN;
        }
        if (in == 2) return outlineUndo();
        if (in == 4 && !s_outRun.segments.empty()) {
          s_outRun.segments.pop_back();
          if (!s_outRun.segments.empty()) s_outRun.last = s_outRun.segments.back().pts.back();
          acmdSubEntryLineRubber(nullptr, rec);
          return BCD_ASK_AGAIN;
        }
        if (in == 4) {
          s_outRun.cursor = -1;
          return 0xC2FFFFE;
        }
        return ACMD_ANS_CANCELLED;
      }
      if (in == 0) {
        // The drawing: the working drawing step 501 made, else the one the value names, else the
        // one of the input, else the current one.
        int16_t zid = rec->inputItems[0].zid ? rec->inputItems[0].zid : BGB_sCSys.curZid;
        if ((BGB_sParmData.eventWord & 4) && bgbZidToPtr(int16_t(BGB_sParmData.value))) zid = int16_t(BGB_sParmData.value);
        if (st.workZumId != 0 && bgbZidToPtr(int16_t(st.workZumId))) zid = int16_t(st.workZumId);
        if (!bgbZidToPtr(zid) || !aclThisZmnRegOK(zid)) {
          acmdOutlineReset();
          s_outRun.view = 0;
          return BCD_ASK_AGAIN;
        }
        B_FigNode* frame = aclGetRegBox(zid);
        if (!frame) {
          message(ACD_SUBENTRY_MSG_NOT_REG_ZUM);
          acmdOutlineReset();
          s_outRun.view = 0;
          s_outRun.panel->EnableStartButton(false);
          return BCD_ASK_AGAIN;
        }
        s_outRun.zid = zid;
        CWaitCursor wait;
        s_outRun.panel->EnableOverwriteCheck(false);
        for (; s_outRun.view < ACL_REGBOX_VIEWS; ++s_outRun.view) {
          B_CEntRegion area;
          if (!aclGetSelArea(frame, s_outRun.view, &area)) continue;
          if (s_outRun.outlines[s_outRun.view].empty()) outlineLoadExisting(zid, area);
          const int found = aclCreateRoundCheck(zid, s_outRun.view, &s_outRun.candidates[s_outRun.view], area, 1, 0);
          if (found == 0) {
            s_outMake.tables.prompt[1].guidance = int16_t(17506 + s_outRun.view);
            s_outRun.working = s_outRun.outlines[s_outRun.view];
            s_outRun.panel->EnableStartButton(true);
            outlineShow(false);
            return BCD_TAKE_NEXT;
          }
          if (found != 1) return bcdRedraw(bcdTake(5));
        }
        return bcdRedraw(bcdTake(5));
      }
      if (in == 1) {
        if (BGB_sParmData.eventWord & kConfirm) {
          if (s_outRun.panel->m_editing) {
            BGB_sCSys.cmdBarWord = 1;
            s_outRun.panel->m_touched = 0;
            s_outRun.working = s_outRun.outlines[s_outRun.view];
            return bcdMove(1);
          }
          outlineUnlight();
          ++s_outRun.view;
          s_outRun.working.clear();
          return bcdRedraw(ACMD_ANS_CANCELLED);
        }
        const tagBCD_InputItem& it = rec->inputItems[1];
        if (it.zid && it.zid != s_outRun.zid) return BCD_ASK_AGAIN;
        const tagRPT p{it.point.x, it.point.y};
        // A click inside an outline already taken is ignored.
        for (const tagACD_OutlinePoly& o : s_outRun.outlines[s_outRun.view]) {
          B_CEntRegion r;
          r.Set(int(o.pts.size()), o.pts.data());
          if (o.closed && r.IsInternal(p)) return BCD_ASK_AGAIN;
        }
        CWaitCursor wait;
        // The smallest region of the view's candidates around the click (5 units of slack).
        BCM_CRegion region;
        if (!region.Set(s_outRun.candidates[s_outRun.view].regions, p, 0, 5.0, 0)) {
          if (bmsgSet(ACD_SUBENTRY_MSG_NO_REGION, 8, nullptr, 0)) bmsgDispStsBar(0);
          return BCD_ASK_AGAIN;
        }
        // The region checked: one that gives no outline passes the view, a stop makes what was
        // taken.
        switch (aclCreateRoundCheckElem(region, s_outRun.view, 1)) {
          case ACL_ROUNDELEM_NEXT_VIEW:
            outlineUnlight();
            ++s_outRun.view;
            s_outRun.working.clear();
            return bcdRedraw(ACMD_ANS_CANCELLED);
          case ACL_ROUNDELEM_STOP: return bcdRedraw(bcdTake(4));
          default: break;
        }
        const std::vector<tagRPT> border = region.Border();
        s_outRun.outlines[s_outRun.view].push_back({border, true});
        s_outRun.working.push_back({border, true});
        outlineShow(false);
        return BCD_ASK_AGAIN;
      }
      {
        const int32_t answer = outlineEditInput(rec, in);
        outlineShow(true);
        return answer;
      }
    case BCD_PHASE_EXEC: {
      CWaitCursor wait;
      bool any = false;
      for (const ACL_CRoundCandidates& c : s_outRun.candidates) any = any || !c.IsEmpty();
      if (!any) {
        const char* inserts[] = {"外周図形作成の対象となる図形が存在しません。", nullptr};
        message(ACD_SUBENTRY_MSG_NO_OUTLINE_FIGS, inserts);
      } else if (B_FigNode* frame = outlineFrame(s_outRun.zid)) {
        ACC_CMainDataGuard guard(1, 1);
        for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
          B_CEntRegion area;
          if (s_outRun.outlines[v].empty() || !aclGetSelArea(frame, v, &area)) continue;
          std::vector<B_CFormVctPt> forms;
          for (const tagACD_OutlinePoly& o : s_outRun.outlines[v]) {
            B_CFormVctPt f;
            if (aclGetHokanPoly(o.pts, &f)) forms.push_back(f);
          }
          if (aclCreateRoundDelOld(s_outRun.zid, v, area, s_outRun.panel ? s_outRun.panel->IsOverwriteConfirm() : 0))
            aclCreateRoundExec(s_outRun.zid, forms, nullptr);
        }
        st.state = ACD_SUBENTRY_DONE;
      }
      acmdOutlineTeardown();
      return ACMD_ANS_EXEC;
    }
    case BCD_PHASE_END:
      acmdOutlineTeardown();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      outlineErase();
      if (s_outRun.panel) s_outRun.panel->ShowWindow(SW_HIDE);
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      if (s_outRun.panel) s_outRun.panel->ShowWindow(SW_SHOWNOACTIVATE);
      return ACMD_ANS_RESUME;
    default: return 0;
  }
}

// The wizard protocol of a step with its own phase work; a cancelled input backs out (steps 501
// and 502 see it themselves).
int runStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdPhaseFunc work, bool ownCancel = false) {
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  if (!ownCancel && item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kBack))
    return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
  const int32_t answer = work(item, rec, item->counter);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

}  // namespace

int acmdSubEntryStartStep(tagBCD_IF_Item* item) { return runStep(item, &s_start.w, startPhase, true); }
int acmdSubEntryRegistStep(tagBCD_IF_Item* item) { return runStep(item, &s_regist.w, registPhase, true); }
int acmdSubEntryOutlineSetStep(tagBCD_IF_Item* item) {
  return runStep(item, &s_outSet.w, [](tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
    return outlinePhase(rec, phase, 1);
  });
}
int acmdSubEntryOutlineResetStep(tagBCD_IF_Item* item) {
  return runStep(item, &s_outReset.w, [](tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
    return outlinePhase(rec, phase, 0);
  });
}
int acmdSubEntryCenterLineStep(tagBCD_IF_Item* item) { return runStep(item, &s_center.w, centerPhase); }
int acmdSubEntryFrameScaleStep(tagBCD_IF_Item* item) { return runStep(item, &s_scale.w, scalePhase); }
int acmdSubEntryPlaceStep(tagBCD_IF_Item* item) {
  // Back from the placement point to the part pick: the bar of the part no longer placed closes.
  if (item && item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kBack) && s_place.w.curInput == 2)
    acmdSubEntryPanelClose();
  return runStep(item, &s_place.w, placePhase);
}
int acmdSubEntryOutlineMakeStep(tagBCD_IF_Item* item) { return runStep(item, &s_outMake.w, outlineMakePhase, true); }
int acmdSubEntryToolsStep(tagBCD_IF_Item* item) { return runStep(item, &s_tools.w, toolsPhase); }
int acmdSubEntryOutlineSelStep(tagBCD_IF_Item* item) { return runStep(item, &s_outSel.w, outlineSelPhase); }

ACMD_STEP(subentry, 501, acmdSubEntryStartStep);
ACMD_STEP(subentry, 502, acmdSubEntryRegistStep);
ACMD_STEP(subentry, 503, acmdSubEntryOutlineSetStep);
ACMD_STEP(subentry, 504, acmdSubEntryFrameScaleStep);
ACMD_STEP(subentry, 505, acmdSubEntryPlaceStep);
ACMD_STEP(subentry, 506, acmdSubEntryOutlineResetStep);
ACMD_STEP(subentry, 507, acmdSubEntryOutlineSelStep);
ACMD_STEP(subentry, 508, acmdSubEntryOutlineMakeStep);
ACMD_STEP(subentry, 509, acmdSubEntryCenterLineStep);
ACMD_STEP(subentry, 510, acmdSubEntryToolsStep);
ACMD_STEP_SOURCE(subentry);

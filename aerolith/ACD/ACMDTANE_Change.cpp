// Step 502 of "tanemo": placed air outlets changed through the outlet dialog "制気口変更". Each
// selected outlet is composed again from its own values merged with the dialog's, put in its
// place (same base point, turn and mirroring), keeps its layer, loses the take-off records the
// change makes stale; duct straights cut off by a changed port level are deleted, with the
// choice to undo the whole change.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_Tane.h"
#include "Acmdrolb.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdEquipShare.h"
#include "ACMDTANE.h"
#include "ACMDTANE_Hiroi.h"
#include "AcmdStepRecord.h"
#include "acmd_hiroi.h"
#include "bgb_danmen.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "bsel_reorg.h"
#include "codekit.h"
#include "figcode.h"
#include "figplace.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "bclb_wizdcb.h"
#include "zco_compdisp.h"
#include "zco_compswap.h"
#include "zco_tanemotbl.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDTANE_Change");

namespace {

std::unique_ptr<ACD_TAnemoDlg> s_dlg;
B_FigNode* s_infoOutlet = nullptr;
bool s_info = false;

bool isOutlet(B_FigNode* f) {
  ZCO_TanemoQuery q;
  return f && bfigIsAlive(f) && bfigHandleID(f) == 0x50120 && bobjSend(f, ZCO_MSG_TANEMO_GET, &q) == 0;
}

// The selection keeps outlets of plan views (the view digit of the part code "0").
int acmdTanemoSelCheckOutlet(B_FigNode* f, void*) {
  if (!isOutlet(f)) return 0;
  char code[64] = {};
  return bfigGetPartCode(f, code, sizeof code) && code[1] == '0' ? 1 : 0;
}

int selCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.SetSelCheckFunc(0, &acmdTanemoSelCheckOutlet, 1);
  if (rec && rec->pickDefs) rec->pickDefs[rec->curInput].flag = 1;
  return 0;
}

// The selection narrowed to outlets of plan views: whatever else it holds leaves it; the host's
// own end then asks again when nothing is left.
int acmdTanemoSelEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.SetSelCheckFunc(0, &acmdTanemoSelCheckOutlet, 1);
  bselReorg(BGB_sCSys.curZid, nullptr, 0);
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  return bclbWizdCallBackSelEndFig(item, rec);
}

int acmdTanemoPickChangeOutlet(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  if (!pick || !isOutlet(pick->node)) return BCD_CB_REFUSE;
  s_infoOutlet = pick->node;
  return BCD_CB_ACCEPT;
}

AcmdStepTables<2> s_tables;

struct ChangeRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[0x1C8 > sizeof(tagBCD_WIZD_Save) ? 0x1C8 - sizeof(tagBCD_WIZD_Save) : 8];
};
ChangeRecord s_rec = [] {
  ChangeRecord w{};
  acmdBuildStepRecord(w.host, acmdSteps_tanemo, sizeof(ChangeRecord), {},
                      {{.kind = 4, .promptWord = 0x1, .guidance = 0x42, .selMode = 0x300, .selCond = &selCond,
                        .selEnd = &acmdTanemoSelEnd},
                       {.promptWord = 0x1, .guidance = 0x4228, .selMode = 1, .pickFilter = &acmdTanemoPickChangeOutlet}}, s_tables);
  return w;
}();

bool acmdTanemoSelToVector(std::vector<B_FigNode*>* out) {
  out->clear();
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    ACMD_ERR(0xA9F);
    bselExecSelFreeAll();
    return false;
  }
  // Only outlets of plan views are changed, whatever else was selected.
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (f && acmdTanemoSelCheckOutlet(f, nullptr)) out->push_back(f);
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(0xAB6);
    bselExecSelFreeAll();
    return false;
  }
  return true;
}

// The dialog in change mode, from one outlet's values or (for several) without any: 1 after OK.
int acmdTanemoChangeDialog(B_FigNode* outlet, const std::vector<B_FigNode*>& several) {
  s_dlg = std::make_unique<ACD_TAnemoDlg>(bwndGetMainFrame());
  ACD_TAnemoDlg& dlg = *s_dlg;
  dlg.m_bChange = 1;
  dlg.m_strTitle = "制気口変更";
  dlg.m_bHasSource = 0;
  if (outlet) {
    ZCO_TanemoQuery q;
    if (bobjSend(outlet, ZCO_MSG_TANEMO_GET, &q) != 0) return 0;
    *dlg.m_pTanemo = q.rec;
    acmdTanemoOutletHeights(outlet, q, &dlg.m_dBoxBottom, &dlg.m_bCeiling, &dlg.m_dCeiling);
    dlg.m_bHasSource = 1;
  } else {
    dlg.m_aNodes = several;
  }
  if (dlg.DoModal() != IDOK) return 0;
  if (dlg.m_bGetInfo) s_info = true;
  return 1;
}

struct Merged {
  tagZ_FigAttrComp_Tanemo rec{};
  double boxBottom = 0;
  uint8_t ceilingFlag = 0;
  double ceiling = 0;
};

// The dialog's values over the outlet's own where the dialog left them unchanged.
int acmdTanemoChangeMerge(const ACD_TAnemoDlg& dlg, B_FigNode* outlet, Merged* out) {
  ZCO_TanemoQuery q;
  if (bobjSend(outlet, ZCO_MSG_TANEMO_GET, &q) != 0) return 0;
  double ownBottom = 0, ownCeiling = 0;
  uint8_t ownFlag = 0;
  acmdTanemoOutletHeights(outlet, q, &ownBottom, &ownFlag, &ownCeiling);
  out->rec = *dlg.m_pTanemo;
  out->boxBottom = dlg.m_dBoxBottom;
  out->ceilingFlag = dlg.m_bCeiling;
  out->ceiling = dlg.m_dCeiling;
  const tagZ_FigAttrComp_Tanemo& own = q.rec;
  out->rec.mirrored = own.mirrored;
  if (dlg.m_bKindKeep) {
    out->rec.kind = own.kind;
    out->rec.kataban = own.kataban;
    out->rec.sizeL = own.sizeL;
    out->rec.sizeW = own.sizeW;
  }
  if (dlg.m_bBoxKeep) {
    out->rec.box = own.box;
    out->rec.soundLined = own.soundLined;
    out->rec.boxL = own.boxL;
    out->rec.boxW = own.boxW;
    out->rec.boxH = own.boxH;
  }
  if (dlg.m_bBottomKeep) out->boxBottom = ownBottom;
  if (dlg.m_bCeilingKeep) {
    out->ceilingFlag = ownFlag;
    out->ceiling = ownCeiling;
  }
  out->rec.lineBL = out->rec.kind == 4 ? 1 : 0;
  if (lfigCmpr0D(out->boxBottom) && out->ceilingFlag == 1) {
    const int32_t h = acdTanemoOutletHeight(ZCO_CTanemoSunpo(), out->rec);
    if (h > 0 && h > out->boxBottom - out->ceiling) out->boxBottom = 0;
  }
  return 1;
}

// The display's new outlet carried to the old one's place and swapped in; 1 when swapped.
int acmdTanemoReplacePlaced(ZCO_CCompDisp* disp, B_FigNode* old, bool* levelChanged) {
  B_CFormVctPt form;
  if (!bobjGetForm(old, &form) || form.GetNum() < 3) return 0;
  const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                         {form.GetPt(2).x, form.GetPt(2).y}};
  disp->MoveBasePt();
  B_FigNode* part = disp->GetPartNode();
  if (!part) return 0;
  tagBCO_DisposInfo info;
  if (!bcompDispositionInfo(pts, &info)) return 0;
  {
    const tagRPT origin{0, 0};
    LFG_CMtrans scope;
    if (info.normal == 1) {
      lmtransSetTurn(info.angle, &origin);
    } else {
      // Reflected about the X axis, then turned so that its x axis lies along the old one's
      // (the host's disposition angle of a mirrored component is that axis's direction).
      const tagRLINE xAxis{{0, 0}, {1, 0}};
      lmtransSetRev(&xAxis);
      lmtransOpeTurn(info.angle, &origin);
    }
    lmtransOpeMove(&pts[0], 0);
    bobjSend(part, FIG_MSG_TRANSFORM, nullptr);
  }
  ZCO_CompSwapRec swap;
  swap.figure = part;
  if (bobjSend(old, ZCO_MSG_COMP_SWAP, &swap) == FIG_MSG_REFUSED) return 0;
  *levelChanged = swap.portsKept == 0;
  return 1;
}

std::vector<ZFG_PortEntry> portsOf(B_FigNode* node) {
  std::vector<ZFG_PortEntry> out;
  ZFG_PortListReply reply;
  if (bobjSend(node, ZFG_MSG_PORT_LIST, &reply) == 0)
    for (uint32_t i = 0; i < uint32_t(reply.ports.GetSize()); ++i) out.push_back(*reply.ports.GetAt(i));
  return out;
}

// An elbow: a member of two ports that do not face away from each other along one line.
bool isElbow(B_FigNode* m) {
  if (bfigHandleID(m) != 0x500 && bfigHandleID(m) != 0x600) return false;
  const std::vector<ZFG_PortEntry> p = portsOf(m);
  if (p.size() != 2) return false;
  tagRPT3 d[2];
  for (int i = 0; i < 2; ++i) d[i] = p[size_t(i)].point.Sub(p[size_t(i)].body);
  const double l0 = std::sqrt(d[0].x * d[0].x + d[0].y * d[0].y + d[0].z * d[0].z);
  const double l1 = std::sqrt(d[1].x * d[1].x + d[1].y * d[1].y + d[1].z * d[1].z);
  if (l0 <= 0 || l1 <= 0) return false;
  return (d[0].x * d[1].x + d[0].y * d[1].y + d[0].z * d[1].z) / (l0 * l1) > -0.999;
}

// The straights and elbows joined to a figure's ports.
void joinedStraights(B_FigNode* node, std::vector<B_FigNode*>* out) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  for (const ZFG_PortEntry& e : portsOf(node)) {
    if (e.joinedId < 0) continue;
    B_FigNode* m = bfigNode(zum, uint32_t(e.joinedId));
    if (m && bfigIsAlive(m) && (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 || isElbow(m))) out->push_back(m);
  }
}

// The outlet's figure in a linked view: the member's counterpart as the route finds it, else the
// figure its link attribute for that view names.
B_FigNode* counterpartIn(B_FigNode* outlet, int16_t key, BGB_CZum* other) {
  B_FigNode* there = acmdRouteFindConnectedNode(outlet, other->zid);
  if (there && there != outlet) return there;
  BFG_AttrInfo info;
  const void* a = bfigAttr(outlet, uint32_t(key), &info);
  if (!a || info.length < sizeof(tagBGB_LinkAttr)) return nullptr;
  tagBGB_LinkAttr link;
  std::memcpy(&link, a, sizeof link);
  there = bfigNode(other, uint32_t(link.figure));
  return there && bfigIsAlive(there) ? there : nullptr;
}

// The take-off records a change makes stale, on the outlet and on its counterparts in the
// section views of its drawing.
void dropStaleTakeOff(const ACD_TAnemoDlg& dlg, B_FigNode* outlet) {
  std::vector<B_FigNode*> views{outlet};
  BGB_CConnctZumCtl linked(bfigGetNodeZum(outlet));
  for (int16_t key = BGB_CONNECT_KEY_FIRST; key <= BGB_CONNECT_KEY_LAST; ++key)
    if (BGB_CZum* other = linked.GetZum(key))
      if (B_FigNode* there = counterpartIn(outlet, key, other)) views.push_back(there);
  for (B_FigNode* fig : views) {
    if (dlg.m_bBoxSizeChanged) {
      ACD_HHiroiSizeWHL().Remove(fig);
      ACD_HHiroiSyoon().Remove(fig);
    }
    if (dlg.m_bKindChanged || dlg.m_bSizeChanged) {
      B_FigNode* target = acmdHAnemoWithBox(fig) ? acmdHGetAnemoNode(fig) : fig;
      ACD_HHiroiSizeStr().Remove(target);
      if (dlg.m_bKindChanged) ACD_HHiroiSyurui().Remove(target);
    }
  }
}

// The layers of an outlet's figures in order: its own, then those of the outlets in its box.
std::vector<int32_t> layersOf(B_FigNode* outlet) {
  std::vector<int32_t> out;
  auto add = [&](B_FigNode* f) {
    const int32_t n = bfigLayerOf(f).GetNumber();
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  };
  add(outlet);
  for (int i = 0; B_FigNode* k = bfigNodeChild(outlet, i); ++i)
    if (bfigHandleID(k) == 0x50120) add(k);
  return out;
}

// An outlet drawn on exactly the equipment layers "機器簡略図形" and "機器基準線" keeps them.
bool onEquipmentLayers(B_FigNode* outlet, const std::vector<int32_t>& layers) {
  BGB_CZum* zum = bfigGetNodeZum(outlet);
  const int32_t simple = bgbLayerFind(zum, 4, "機器簡略図形"), base = bgbLayerFind(zum, 4, "機器基準線");
  if (layers.size() != 2 || simple < 0 || base < 0) return false;
  return std::find(layers.begin(), layers.end(), simple) != layers.end() &&
         std::find(layers.begin(), layers.end(), base) != layers.end();
}

void setLayer(B_FigNode* figure, int32_t layer) {
  BFG_LayerChoice choice;
  choice.number = layer;
  bobjSend(figure, FIG_MSG_SET_LAYER, &choice);
}

int acmdTanemoChangeExec(const ACD_TAnemoDlg& dlg) {
  std::vector<B_FigNode*> sel;
  if (!acmdTanemoSelToVector(&sel) || sel.empty()) return 0;
  BFGUR_CMark mark;
  mark.Now(0);
  std::vector<B_FigNode*> cut;
  bool levelChanged = false;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* outlet : sel) {
    if (!isOutlet(outlet)) continue;
    const std::vector<int32_t> layers = layersOf(outlet);
    const bool keepLayers = onEquipmentLayers(outlet, layers);
    // What each figure stood on, for an outlet that keeps its layers.
    const int32_t ownLayer = bfigLayerOf(outlet).GetNumber();
    std::vector<int32_t> memberLayers;
    for (int i = 0; B_FigNode* k = bfigNodeChild(outlet, i); ++i)
      if (bfigHandleID(k) == 0x50120) memberLayers.push_back(bfigLayerOf(k).GetNumber());
    std::vector<B_FigNode*> joined;
    joinedStraights(outlet, &joined);
    Merged m;
    ZCO_CCompDisp disp;
    disp.TempFigDelete();
    if (!acmdTanemoChangeMerge(dlg, outlet, &m) || !acmdTanemoCompose(m.rec, m.boxBottom, m.ceilingFlag, m.ceiling, &disp))
      continue;
    if (m.rec.mirrored && disp.GetPartNode()) {
      // The composed outlet carries the mirrored record as placed.
      tagZ_FigAttrComp_Tanemo r = m.rec;
      acmdTanemoStoreRecord(disp.GetPartNode(), r);
    }
    bool changed = false;
    if (!acmdTanemoReplacePlaced(&disp, outlet, &changed)) continue;
    if (keepLayers) {
      setLayer(outlet, ownLayer);
      size_t m = 0;
      for (int i = 0; B_FigNode* k = bfigNodeChild(outlet, i); ++i)
        if (bfigHandleID(k) == 0x50120 && m < memberLayers.size()) setLayer(k, memberLayers[m++]);
    } else {
      // The first of its layers that is in use in its drawing, else its first.
      int32_t target = layers.empty() ? ownLayer : layers.front();
      for (int32_t n : layers)
        if (BGB_CIfLayer(bfigGetNodeZum(outlet), n).GetState() == BGB_LAYER_STATE_USED) {
          target = n;
          break;
        }
      setLayer(outlet, target);
    }
    dropStaleTakeOff(dlg, outlet);
    tagACD_LineAttrSel line;
    bobjSend(outlet, ZCO_MSG_LINE_ATTR, &line);
    if (changed) {
      levelChanged = true;
      cut.insert(cut.end(), joined.begin(), joined.end());
    }
  }
  if (levelChanged) {
    for (B_FigNode* n : cut)
      if (bfigIsAlive(n)) bobjDelete(n, 0);
    const char* inserts[2] = {
        "機器・器具の接続口レベルが変わったため搬送部材との接続が外れます。\n"
        "離れた部分を再接続し易いように、接続されていた直管・エルボを削除します。",
        nullptr};
    bmsgSet(0x500400AE, 4, inserts, 0);
    if (bmsgDispMsgBox(0) == 2) mark.Wind();
  }
  return 1;
}

int32_t inputSelection() {
  std::vector<B_FigNode*> sel;
  if (!acmdTanemoSelToVector(&sel) || sel.empty()) return BCD_ASK_AGAIN;
  if (!acmdTanemoChangeDialog(sel.size() == 1 ? sel[0] : nullptr, sel)) {
    bgbMsgNotify(63, 0, 0);
    return BCD_ASK_AGAIN;
  }
  if (s_dlg->IsUnchanged()) {
    bselExecSelFreeAll();
    return 0x2000001;
  }
  if (s_info) return BCD_TAKE_NEXT;
  return bcdTake(2);
}

int32_t inputInfo(uint32_t ev) {
  if (ev & 0x20000) return bcdRedraw(ACMD_ANS_CANCELLED);
  std::vector<B_FigNode*> none;
  B_FigNode* picked = s_infoOutlet;
  if (picked) bdspVivid(picked, 0x10001, 0);
  auto off = [&] {
    if (picked && bfigIsAlive(picked)) bdspVivid(picked, 0x10000, 0);
  };
  s_info = false;
  if (!acmdTanemoChangeDialog(picked, none)) {
    off();
    s_infoOutlet = nullptr;
    bgbMsgNotify(63, 0, 0);
    return BCD_ASK_AGAIN;
  }
  if (s_dlg->IsUnchanged()) {
    bselExecSelFreeAll();
    off();
    s_infoOutlet = nullptr;
    return 0x0C2FFFFE;
  }
  if (s_info) {
    off();
    s_info = false;
    return BCD_ASK_AGAIN;
  }
  off();
  s_infoOutlet = nullptr;
  return BCD_TAKE_NEXT;
}

}  // namespace

int acmdTanemoChangeStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec.host;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_info = false;
      s_infoOutlet = nullptr;
      return end(0x2000021);
    case BCD_PHASE_INPUT:
      if ((ev & 0x20000) && rec->curInput != 1) return end(0x2000001);
      if (rec->curInput == 0) return end(inputSelection());
      return end(inputInfo(ev));
    case BCD_PHASE_EXEC: {
      int ok = 0;
      {
        acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
        ZGB_sCSys.statusWord = 1;
        ok = s_dlg ? acmdTanemoChangeExec(*s_dlg) : 0;
      }
      if (!ok) bgbMsgNotify(63, 0, 0);
      return end(0x2000022);
    }
    case BCD_PHASE_END:
      bselExecSelFreeAll();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(0x2000023);
    case BCD_PHASE_SUSPEND: return end(0x2000024);
    case BCD_PHASE_RESUME: return end(0x2000025);
    default: return 0;
  }
}

ACMD_STEP(tanemo, 502, acmdTanemoChangeStep);

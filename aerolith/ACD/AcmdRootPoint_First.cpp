// The first point of a run: the start classification, the panel brought in line with the drawing
// and the member under the point, the slope, the usage and the machine-room level, and the route
// records prepared for the following points.
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "AcmdRootLib.h"
#include "ACC_Geom.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "framekit.h"
#include "syskit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRunKind.h"

namespace {

// The usage category of a usage row of a drawing's settings (duct rows for the duct kinds).
int usageCategory(const ZGB_CShoki* shoki, int runKind, int row) {
  if (!shoki || row < 0) return -1;
  if (runKind == ACD_RUN_RECT || runKind == ACD_RUN_ROUND) return row < 20 ? shoki->ductYoto[row].code : -1;
  return row < 60 ? shoki->pipeYoto[row].code : -1;
}

uint8_t sysKindOf(int runKind) {
  static const uint8_t kSys[5] = {AGB_KIND_RECT_DUCT, AGB_KIND_ROUND_DUCT, AGB_KIND_PIPE, AGB_KIND_PIPE, 4};
  return runKind >= 0 && runKind <= 4 ? kSys[runKind] : AGB_KIND_PIPE;
}

// The machine-room flags of a member beside the run: a support part of the right form sets the
// support flag, a member whose two axis ends differ in only one of plan and level the level flag.
void machineRoomFlags(const tagACD_RootMember& m) {
  tagACD_RootRun& run = acmdRootRun;
  if (acmdIsSupportPart(m.node)) {
    if (acmdIsSupportUpright(m.node) == 1) run.machineRoomSupport = 1;
    return;
  }
  const tagRPT a{m.seg.e.x, m.seg.e.y}, b{m.seg2.e.x, m.seg2.e.y};
  const bool samePlan = lchkposPtPt(&a, &b) != 0;
  const bool sameLevel = lfigCmpr1D(m.seg.e.z, m.seg2.e.z) == 0;
  if (samePlan != sameLevel) run.machineRoomLevel = 1;
}

}  // namespace

void acmdRouteMachineRoomFlags(const tagACD_RootMember& m) { machineRoomFlags(m); }

namespace {

// The first point's work: the route records, the panel, the drawing's settings and what the
// steps found on the way (the pick, how the start is classified, the plan kind).
struct PointFirst {
  tagBCD_IF_Item* item;
  tagACD_RoutePointRec* rec;
  tagACD_RootData& st;
  tagACD_RootRun& run;
  tagBCD_WIZD_Save* w;
  ACD_ROT1* p;
  int c1 = 0, c2 = 0;
  int16_t zid = 0;
  ZGB_CShoki* shoki = nullptr;
  uint32_t event = 0;
  bool windowChanged = false, earlierGone = false;
  int earlierCategory = -1;
  int kind = 0;
  tagRPT P;
  int code = 0;
  double centre = 0;
  int planKind = 0;

  PointFirst(tagBCD_IF_Item* it, tagACD_RoutePointRec* r, tagACD_RootData& data, tagACD_RootRun& rr)
      : item(it), rec(r), st(data), run(rr), w(&r->host), p(acmdRoutePanel()) {}

  tagACD_RootMember& first() { return run.member[0]; }
  void takeCancelFlags();
  void drawingChanged();
  void resetRecords();
  bool classifyStart();
  void sideFromPick();
  void machineRoom();
  int32_t switchToRefrigerant();
  void keepStartNodes();
  bool pipeSlope();
  void sectionLevel();
  void usage();
  void panelFromMember();
  void designLevel();
  void nextPointRecords();
};

// The cancel flags the previous run left, taken and cleared, and the alternation reset.
void PointFirst::takeCancelFlags() {
  c1 = run.cancelFlags[0];
  c2 = run.cancelFlags[1];
  run.cancelFlags[0] = run.cancelFlags[1] = 0;
  st.altArmed = 0;
  st.altDone = st.altRequest = 0;
  st.altSide = st.altSideMirror = 1;
}

// A change of drawing since the panel was filled: the panel filled from the new drawing, the run
// kind kept, the usage category of the earlier drawing's choice noted.
void PointFirst::drawingChanged() {
  if (zid == run.syncZid) return;
  windowChanged = true;
  run.runKindKept = p->runKind;
  if (bclbZidExistChk(run.syncZid)) {
    const int sel = p->ComboGetCurSel(IDC_ROT1_YOTO);
    const int row = sel >= 0 && sel < ARot_CComboBox::kMaxItems ? p->yotoCombo.keys[sel] : -1;
    earlierCategory = usageCategory(accGetShoki(run.syncZid), run.runKindKept, row);
  } else {
    earlierGone = true;
  }
  run.syncZid = zid;
  p->InitFromSystem(zid);
  if (run.runKindKept >= 0 && run.runKindKept <= 4) {
    p->SelectChoice(IDC_ROT1_KIND, static_cast<unsigned>(run.runKindKept));
    p->ApplyRunKind(zid);
  }
}

// The route records for a new run, from the panel's run kind.
void PointFirst::resetRecords() {
  st.lastSeg = tagRVCT3{};
  st.patternKeyFlag = 0;
  st.patternCounter = 0;
  if (acmdRouteDesign()) acmdRouteApplyUsageLevel();
  p->roundToRect = 0;
  kind = p->runKind;
  acmdRoutePanelToHost(p, kind);
  // The side a rectangular run chose (its drawn line is the duct's edge) is no side for a run of
  // another kind: a round duct or pipe run starts with none, as in a fresh process, or it would
  // be laid beside its picks. A rectangular run carried on from a duct's end keeps it only when
  // it is picked on the duct's edge (below).
  if (kind != ACD_RUN_RECT) {
    st.variantLow = 0;
    st.variantHigh = 0;
  }

  st.upAxis = tagRVCT3{{0, 0, 0}, {0, 0, 1}};
  if (kind != ACD_RUN_DRAIN) first().continuation = 1;
  run.straightCont = 0;
  run.secondCreator = 0;
  run.rebuiltJoint = nullptr;
  run.startTaken = 0;
  st.curStraight = nullptr;
}

// The point and how the start is classified; false when there is no room to start.
bool PointFirst::classifyStart() {
  P = BGB_sParmData.point;
  int mode = 0;
  B_FigNode* picked = nullptr;
  if (c1) {
    picked = run.firstMemberNode;
    mode = 3;
    if (run.startCodeKept != 0) {
      P = tagRPT{run.savedPick[0], run.savedPick[1]};
      w->inputValue.pt = P;
      BGB_sParmData.point = P;
    }
    acmdRouteShowLevel(run.pickLevel, static_cast<uint8_t>(kind), 0, nullptr);
  } else {
    run.savedPick[0] = P.x;
    run.savedPick[1] = P.y;
    if (c2) {
      picked = run.firstMemberNode;
      mode = 1;
      run.pickLevel = run.startLevel;
    } else {
      run.pickLevel = p->level;
    }
  }
  const uint8_t request = event == ACD_EV_CHOICE ? 0 : 2;
  centre = AGB_sCSys.block.fl[0];
  if (c2) AGB_sCSys.block.fl[0] = run.startLevel;
  code = acmdRouteClassifyStart(item->word1, item->word2, P.x, P.y, w, request, mode, picked, nullptr, 0);
  if (c2) AGB_sCSys.block.fl[0] = centre;
  if (code == 13) {
    acmdRouteMessage(ACD_MSG_NO_ROOM);
    return false;
  }
  run.startCodeKept = code;
  if (code == 12) code = 0;
  return true;
}

// A rectangular run picked on a duct's open end. Picked on its centre it goes on along the
// duct's own line: a side kept from an earlier run would lay it beside the end (a gap,
// unjoined). Picked off the centre, on the duct's edge, that edge is the drawn line, whatever
// an earlier run chose (or none, in a drawing just opened): the duct lies across the pick from
// its axis, to the left of the run (side 1) when the pick lies to the right of the axis. A
// run started on a port of equipment goes on along the port's line in the same way.
void PointFirst::sideFromPick() {
  tagACD_RootMember& f = first();
  if (!(kind == ACD_RUN_RECT && f.node && (f.endState == ACD_END_OPEN || f.endState == ACD_END_POINT))) return;
  const tagRPT3 a = f.seg.s, e = f.seg.e;
  const double len = std::hypot(e.x - a.x, e.y - a.y);
  const double left = len > 0 ? ((e.x - a.x) * (P.y - e.y) - (e.y - a.y) * (P.x - e.x)) / len : 0;
  if (std::hypot(P.x - e.x, P.y - e.y) < 1.0) {
    st.variantLow = 0;
    st.variantHigh = 0;
  } else if (std::fabs(left) >= 1.0) {
    st.variantLow = left < 0 ? 1 : 2;
  }
}

// The machine-room flags of a start beside a member, the machine room's joint kinds at a capped
// start, and the permissions of the drawing's settings.
void PointFirst::machineRoom() {
  run.machineRoomLevel = run.machineRoomSupport = 0;
  if (code == 11) {
    if (CGB_CSys::GetKikaishitsuOption()) machineRoomFlags(run.member[2]);
    code = 0;
  }
  if (acmdRouteIsEquipRoomMode(shoki) && acmdRouteCapKind(first().node, 1)) {
    st.kindVariant[0] = 2;
    st.kindVariant[1] = 2;
    st.kindVariant[2] = 1;
  }
  acmdRouteSetPermissions(shoki);
}

// A start on a refrigerant member: the panel switches to the refrigerant command, which takes
// the point.
int32_t PointFirst::switchToRefrigerant() {
  p->SelectChoice(IDC_ROT1_KIND, ACD_RUN_REFR);
  BGB_CZum* z = bgbZidToPtr(item->word1);
  p->pendingSheet = z ? z->firstSheet : nullptr;
  p->pendingPoint = P;
  p->pendingSet = 1;
  p->TrySwitchCommand();
  return ACD_PT_REFUSED;
}

// The members the start found, kept for the following points, and the plan kind.
void PointFirst::keepStartNodes() {
  tagACD_RootMember& f = first();
  run.firstMemberNode = f.node ? f.node : (run.retryNode ? run.retryNode : run.member[2].node);
  run.trackNode = run.firstMemberNode;
  run.retryNodeCopy = run.retryNode;
  run.machineRoomNode = run.member[2].node;
  acmdGetPlanSheetId(item->word1, &run.secondZid);
  st.startMarker = code;
  planKind = acmdRoutePlanKindOf(item->word1);
}

// The slope of a pipe run; false (the message shown) when the panel's slope is wrong.
bool PointFirst::pipeSlope() {
  if (!acmdRouteDesign() && (kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN)) {
    p->ApplySlopeCombo();
    if (p->slopeError >= 1 && p->slopeError <= 4) {
      acmdRouteMessage(ACD_MSG_SLOPE_ERR1 + p->slopeError - 1);
      p->SetFocusCtl(IDC_ROT1_SLOPE);
      p->SetEditSel(IDC_ROT1_SLOPE, 0, -1);
      return false;
    }
    if (planKind != 2 && st.startMarker == 4 && p->slopeDir == 2) p->SelectChoice(IDC_ROT1_SLOPE_DIR, 1);
    st.panelSlope.slopeCount = p->slopeDir;
    st.panelSlope.den = p->slopeDen;
    st.panelSlope.slopeValue = p->slopeDen ? 1.0 / p->slopeDen : 0;
    if (p->slopeDir == 2) st.panelSlope.slopeValue = -st.panelSlope.slopeValue;
  } else if (acmdRouteDesign()) {
    st.panelSlope = {0, 0, 0};
  }
  return true;
}

// On a section sheet the run keeps one level from its first point on: the level it starts at
// is kept for the section (the segments after it take the same), so that the first stretch
// does not lie at 0 and rise to the run's level at the next corner.
void PointFirst::sectionLevel() {
  run.sectionLevelFlag = planKind == 2 ? 1 : 0;
  if (planKind == 2) {
    p->LockSlope(0, 1);
    p->EnableCtl(IDC_ROT1_FL, false);
    p->EnableCtl(IDC_ROT1_LEVELREF, false);
    p->EnableCtl(IDC_ROT1_FL_SPIN, false);
    p->levelValid = 0;
  } else if (run.prevPlanKind == 2) {
    p->EnableCtl(IDC_ROT1_FL, true);
    p->EnableCtl(IDC_ROT1_FL_SPIN, true);
    if (kind == ACD_RUN_RECT) p->EnableCtl(IDC_ROT1_LEVELREF, true);
    p->levelValid = 1;
    p->EnableCtl(IDC_ROT1_KIND, true);
  }
  p->EnableCtl(IDC_ROT1_PATTERN, true);
  p->offerFlag = first().runKind == ACD_RUN_RECT && first().endState == 2 ? 1 : 0;
  run.prevPlanKind = planKind;

  acmdRouteSyncPanelKindYoto(&first(), p, 0);
  if (p->offerFlag) p->OfferTakeOffPattern();
}

// The usage: the first row when the settings lock it; in a changed drawing, for a start on no
// member, the row of the earlier drawing's category.
void PointFirst::usage() {
  if (shoki && shoki->general.usageLock == 1) {
    p->SelectChoice(IDC_ROT1_YOTO, static_cast<unsigned>(p->yotoCombo.keys[0]));
  } else if (windowChanged && !first().node) {
    const int count = p->ComboCount(IDC_ROT1_YOTO);
    int hit = 0;
    if (!earlierGone) {
      for (int i = 0; i < count && i < ARot_CComboBox::kMaxItems; ++i) {
        if (usageCategory(shoki, run.runKindKept, p->yotoCombo.keys[i]) == earlierCategory) {
          hit = i;
          break;
        }
      }
    }
    if (count > 0) {
      p->ComboSetCurSel(IDC_ROT1_YOTO, hit);
      const int k = run.runKindKept >= 0 && run.runKindKept <= 4 ? run.runKindKept : 0;
      AGB_sCSys.SetYoto(sysKindOf(k), p->yotoCombo.keys[hit]);
      if (p->runKind >= 0 && p->runKind < 5) p->usageMemory[p->runKind] = hit;
    }
  }
}

// The panel from the first member, and the level of a machine-room start.
void PointFirst::panelFromMember() {
  tagACD_RootMember& f = first();
  acmdRouteInsulAsked = 0;
  if (!run.machineRoomLevel && !run.machineRoomSupport) {
    if (c2 && code == 0) AGB_sCSys.block.fl[0] = run.startLevel;
    acmdRoutePanelFromMember(code, planKind, &f, p, &run.memberLevel, 0);
    if (c2 && code == 0) AGB_sCSys.block.fl[0] = centre;
  } else {
    const int32_t thick = acmdRouteAskInsulation(shoki, kind);
    acmdRouteInsulAsked = 1;
    acmdRoutePanelFromMember(11, planKind, &run.member[2], p, &run.memberLevel, thick);
    double z = run.memberLevel;
    if (kind == ACD_RUN_RECT) {
      if (p->levelRef == 1) z -= p->height / 2;
      if (p->levelRef == 2) z += p->height / 2;
    }
    z = accScaleByView3(z, run.member[2].sheet);
    f.seg.s.z = f.seg.e.z = f.seg2.s.z = f.seg2.e.z = z;
    f.sheet = run.member[2].sheet;
  }

  st.trialLevel = run.memberLevel;
  acmdRouteHostToPair(kind, st.curSize);
  p->changed = 0;
}

// In design mode, a rectangular run of no size from a duct's side takes the side's level.
void PointFirst::designLevel() {
  tagACD_RootMember& f = first();
  if (acmdRouteDesign() && kind == ACD_RUN_RECT && p->width == 0 && p->height == 0 && f.endState == 2) {
    const double ratio = acmdSheetScaleRatio(f.sheet);
    p->SetFieldValue(IDC_ROT1_FL, ratio != 0 ? f.seg.e.z / ratio : 0, 0, nullptr);
    p->SelectChoice(IDC_ROT1_LEVELREF, 0);
    AGB_sCSys.levelRef = 0;
  }
}

// The route records prepared for the following points: the start's size, point and level.
void PointFirst::nextPointRecords() {
  tagACD_RootMember& f = first();
  run.member[1].endState = 0;
  st.startSize = f.size;
  run.curSeg = f.seg;
  {
    ACD_CRouteJointScope scope(shoki, f.size.size1, -1);
    st.pendingTee = -1;
    acmdRouteProbeJointSizes(st.screwedMaxSize, st.screwedMinSize, &acmdRootContext);
  }

  const uint8_t m = f.endState;
  run.curPoint = (m == 2 || m == 4 || m == 5 || m == 6) ? f.seg.s : f.seg.e;
  run.runZid = item->word1;
  run.startLevel = planKind == 2 ? 0 : run.curPoint.z;
  run.startSize[0] = st.curSize[0];
  run.startSize[1] = st.curSize[1];
  run.moved = 0;
  if (acmdRouteDesign()) p->PushUpDownPoint();
  p->SetSwitchEnabled(0);
}

}  // namespace

int32_t acmdRoutePointFirst(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  PointFirst pf(item, rec, st, run);
  ACD_ROT1* p = pf.p;
  pf.takeCancelFlags();

  pf.zid = BGB_sCSys.curZid;
  pf.shoki = accGetShoki(pf.zid);
  pf.event = BGB_sParmData.eventWord;
  if (pf.event == ACD_EV_PATTERN || pf.event == ACD_EV_ANNOTATION) return ACD_PT_REFUSED;
  if (!p) return ACD_PT_REFUSED;

  if (rec->switchPending) {
    if (Acd_RootBaseDlg::IsNoBarOpen()) {
      p->PostHostCommand();
      return ACD_PT_REFUSED;
    }
    acmdRouteMessage(ACD_MSG_BAR_OPEN);
    return ACD_PT_POSTED;
  }

  pf.drawingChanged();
  if (!p->UpdateData(TRUE)) return ACD_PT_REFUSED;
  pf.resetRecords();
  if (!pf.classifyStart()) return ACD_PT_REFUSED;
  pf.sideFromPick();
  pf.machineRoom();
  if (pf.code == 10 && pf.event != ACD_EV_CHOICE) return pf.switchToRefrigerant();
  pf.keepStartNodes();
  if (!pf.pipeSlope()) return ACD_PT_REFUSED;
  pf.sectionLevel();
  pf.usage();
  pf.panelFromMember();
  pf.designLevel();
  pf.nextPointRecords();
  return ACD_PT_FIRST;
}

// A following point in free space (or on a machine-room member, or a point of the level trial):
// the panel's values are checked, the level of the new point is decided, the segment dispatcher
// creates the segment's straights and fittings, and the run's start moves to the new end.
#include <cmath>
#include <cstring>
#include <optional>

#include "ACC_FigNode.h"
#include "AcmdRootLib.h"
#include "ACC_Geom.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "Acmdrolb_PortSize.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "zhi_autohide.h"

namespace {

// The figure message that answers the eight corner points of a member's box.
constexpr uint32_t kMsgBoxCorners = 0xC00527FF;

// Where the plan segments a-b and c-d cross; false when they do not.
bool crossing(const tagRPT& a, const tagRPT& b, const tagRPT& c, const tagRPT& d, tagRPT* x) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) < 1e-12) return false;
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
  const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  *x = tagRPT{a.x + t * rx, a.y + t * ry};
  return true;
}

// The slope offset over the part of the segment from the run's current point to P that lies on
// the member's top face (four plan corners in the order c0, c1, c3, c2).
double slopeOffset(const tagRPT cs[4], const tagRPT& P, const BGB_CSheet* sheet) {
  const tagACD_RootData& st = acmdRootData;
  const tagRPT cur{acmdRootRun.curPoint.x, acmdRootRun.curPoint.y};
  tagRPT Q = P;
  const int order[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  auto dist = [&](const tagRPT& a) { return std::hypot(a.x - cur.x, a.y - cur.y); };
  for (const auto& e : order) {
    tagRPT X;
    if (!crossing(cs[e[0]], cs[e[1]], cur, P, &X)) continue;
    if (std::fabs(X.x - P.x) < 1e-9 && std::fabs(X.y - P.y) < 1e-9) continue;
    if (st.panelSlope.slopeValue > 0 ? dist(X) < dist(Q) : dist(X) > dist(Q)) Q = X;
  }
  return accScaleByView2(dist(Q) * st.panelSlope.slopeValue, sheet);
}

// The level of a new point at a machine room: from the member's top or its support level, with
// the slope offset and the insulation.
double machineRoomLevel(ACD_ROT1* p, const ZGB_CShoki* shoki, const tagRPT& P) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  const int kind = p->runKind;
  if (!acmdRouteInsulAsked) {
    acmdRouteAskInsulation(shoki, kind);
    acmdRouteInsulAsked = 1;
  }
  int32_t thick = 0;
  switch (acmdRouteInsulMethod) {
    case 1: thick = acmdRouteInsulThickness; break;
    default: break;
  }
  double s = 0;
  switch (kind) {
    case ACD_RUN_RECT: s = st.curSize[1]; break;
    case ACD_RUN_ROUND: s = st.curSize[0]; break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN:
      // The host keeps no outside-diameter table of pipe families: the nominal size stands in.
      s = st.curSize[0];
      break;
    default: break;
  }
  st.pickLevel = p->level;
  tagACD_RootMember& m = run.member[3];
  double T = 0, D = 0;
  if (run.machineRoomLevel && m.node) {
    tagRPT3 corners[8];
    uint8_t buf[192] = {};
    bobjSend(m.node, kMsgBoxCorners, buf);
    std::memcpy(corners, buf, sizeof corners);
    T = corners[0].z;
    for (const tagRPT3& c : corners) T = std::max(T, c.z);
    if (st.panelSlope.slopeCount > 0) {
      tagRPT top[4];
      int n = 0;
      for (const tagRPT3& c : corners) {
        if (lfigCmpr1D(c.z, T) != 0) continue;
        if (n < 4) top[n] = tagRPT{c.x, c.y};
        ++n;
      }
      if (n == 4) D = slopeOffset(top, P, m.sheet);
    }
  } else if (run.machineRoomSupport) {
    T = acmdSupportHangLength(&m);
    tagRPT top[4];
    if (st.panelSlope.slopeCount > 0 && acmdSupportFootprint(&m, top)) D = slopeOffset(top, P, m.sheet);
  }
  const double B = accScaleByView2(T, m.sheet);
  double L;
  if (kind == ACD_RUN_RECT && AGB_sCSys.levelRef == 1) L = std::ceil(B + s - D) - s / 2;
  else if (kind == ACD_RUN_RECT && AGB_sCSys.levelRef == 2) L = std::ceil(B - D) + s / 2;
  else L = std::ceil(B + s / 2 - D);
  L += thick;
  acmdRouteShowLevel(L, static_cast<uint8_t>(kind), 0, nullptr);
  p->level = L;
  st.trialLevel = L;
  return L;
}

}  // namespace

bool acmdRouteStartAfterSegment(tagACD_RootMember* first, bool turnOrient) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  st.routeMode = 0;
  st.patternKeyFlag = 0;
  st.lastSeg = tagRVCT3{};
  // The new start of the run. When it is a piece this run laid, the end no longer stands for the
  // member the run started from: how that member was read (its level taken, the automatic
  // start) is forgotten, so that the next segment trims and continues the piece it leaves.
  const bool segLength = lfigCmpr0D(lfig3dLengPtPt(&first->seg.s, &first->seg.e)) != 0;
  if (st.curStraight && segLength) {
    first->node = st.curStraight;
    first->endState = 1;
    first->state = 0;
    const std::vector<tagRPT3> pts = accFigPoints(st.curStraight);
    // The piece's axis runs from its first to its second point; the run goes on from the end
    // it met, so the segment starts at the piece's other end.
    if (pts.size() >= 2)
      first->seg.s = lfigCmpr1D(lfig3dLengPtPt(&pts[0], &first->seg.e), 0) == 0 ? pts[1] : pts[0];
    run.curSeg = first->seg;
    if (turnOrient) {
      const tagRPT3 upward{0, 0, 1};
      acmdRouteSideVector(&first->seg, &upward, 0, 0, 0, 0, &first->axisVectors.axisUp);
    }
  } else if (!st.curStraight && segLength) {
    first->node = run.rebuiltJoint;
    first->endState = run.secondCreator == 1 ? 1 : 3;
    first->state = 0;
  }
  return segLength;
}

int32_t acmdRoutePointFree(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec, int c1, bool note12, uint8_t oldMode,
                           const tagRPT3& endPoint) {
  (void)endPoint;
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  tagBCD_WIZD_Save* w = &rec->host;
  ACD_ROT1* p = acmdRoutePanel();
  const int16_t zid = item->word1;
  const ZGB_CShoki* shoki = accGetShoki(zid);
  BGB_CZum* drawing = bgbZidToPtr(zid);
  const int planKind = acmdRoutePlanKindOf(zid);
  const int kind = p->runKind;
  tagACD_RootMember& first = run.member[0];

  st.runStart = 0;
  st.pendingB = 0;
  st.pendingC = st.pendingD = 0;
  st.inclinedPlane = st.inclinedPlane2 = 0;
  if (!acmdRoutePanelValid(p, planKind, false)) {
    acmdRouteMessage(ACD_MSG_INVALID);
    return ACD_PT_REFUSED;
  }
  if (!acmdRouteDesign()) {
    if ((kind == ACD_RUN_RECT || kind == ACD_RUN_ROUND) && !p->transValid) {
      if (p->transError == 0) return ACD_PT_REFUSED;
      if (p->transError == 1)
        acmdRouteMessage(shoki && shoki->marume.transByLength ? ACD_MSG_TRANS_LEN : ACD_MSG_TRANS_ANGLE);
      else
        acmdRouteMessage(ACD_MSG_INVALID);
      p->SetFocusCtl(IDC_ROT1_TRANS);
      p->SetEditSel(IDC_ROT1_TRANS, 0, -1);
      return ACD_PT_REFUSED;
    }
    if ((kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) && !p->slopeValid) {
      const uint8_t e = p->slopeError;
      if (e == 0) return ACD_PT_REFUSED;
      acmdRouteMessage(e == 1 ? 0x5004011A : e == 2 ? 0x5004011B : e == 4 ? 0x5004011D : 0x5004011C);
      p->SetFocusCtl(IDC_ROT1_SLOPE);
      p->SetEditSel(IDC_ROT1_SLOPE, 0, -1);
      return ACD_PT_REFUSED;
    }
  }
  if (st.lastPassOk != 1 && !c1) {
    if (st.cornerRefused) acmdRouteFittingsNotDrawn();
    return ACD_PT_REFUSED;
  }

  acmdRouteNewLists();
  tagRPT P = BGB_sParmData.point;
  if (c1) {
    if (note12) P = tagRPT{run.savedPick[0], run.savedPick[1]};
    BGB_sCSys.coordSet.SetHoldBase(zid, tagRPT3{run.holdBase[0], run.holdBase[1], 0});
  }
  double L;
  if (planKind == 2) L = run.moved == 0 ? run.memberLevel : p->level;
  else if (run.machineRoomLevel || run.machineRoomSupport) L = machineRoomLevel(p, shoki, P);
  else L = p->level;

  const bool trialGoesOn = st.routeMode == 8 && oldMode == 8;
  if (trialGoesOn) {
    double end = accScaleByView2(first.seg.e.z, first.sheet);
    if (kind == ACD_RUN_RECT) {
      if (AGB_sCSys.levelRef == 1) end += AGB_sCSys.block.wh[0][1] / 2.0;
      if (AGB_sCSys.levelRef == 2) end -= AGB_sCSys.block.wh[0][1] / 2.0;
    }
    // A level trial point at the run's own level has nothing to rise to: the trial ends, and
    // with it the run (its segments stay); with the level kept the inputs are finished.
    if (std::round(end) == std::trunc(L)) {
      acmdRouteDropLists(false);
      st.routeMode = 0;
      return run.levelKeep ? ACD_PT_FINISHED : ACD_PT_NO_POINT;
    }
  }

  // The segment.
  tagACD_RouteSize size;
  switch (kind) {
    case ACD_RUN_RECT:
      size.size1 = st.curSize[0];
      size.size2 = st.curSize[1];
      break;
    case ACD_RUN_REFR:
      acmdRouteHostRefrigerant(&size.gas, &size.liquid);
      p->SetValueByCtrl(IDC_ROT1_GAS, size.gas, 1);
      p->SetValueByCtrl(IDC_ROT1_LIQUID, size.liquid, 1);
      break;
    default:
      size.size1 = st.curSize[0];
      size.size2 = 0;
      break;
  }
  st.sizeChanged = st.levelChanged = st.swapFlag = 0;
  st.createdSize[0] = size.size1;
  st.createdSize[1] = size.size2;
  if (trialGoesOn) P = tagRPT{run.trialPts[0], run.trialPts[1]};

  std::optional<ZHI_CAutoHideSectionEntry> autoHide(std::in_place);
  acmdRouteMakeGroups();
  tagRVCT3 segOut;
  tagRPT pointOut = P;
  acmdRouteDispatchSegment(acmdRootContext, first.sheet, static_cast<uint8_t>(kind), 0, &size, L, P, &first, run.list1,
                           0, 0, &segOut, &pointOut, static_cast<uint8_t>(st.variantLow), run.list2);
  if (st.cornerRefused) {
    acmdRouteEndGroups();
    autoHide.reset();
    acmdRouteDropLists(false);
    acmdRouteFittingsNotDrawn();
    return ACD_PT_REFUSED;
  }
  acmdRoutePortSizeKept();   // the run is laid from the port it was started on
  if ((run.machineRoomLevel || run.machineRoomSupport) && st.levelChanged &&
      std::fabs(st.newLevel - st.pickLevel) < std::fabs(st.trialLevel - st.pickLevel))
    acmdRouteMessage(ACD_MSG_MACHINE_LEVEL);
  acmdRouteEndGroups();
  autoHide.reset();

  tagACD_RouteSize shown;
  switch (kind) {
    case ACD_RUN_RECT:
      shown.size1 = static_cast<int16_t>(p->width);
      shown.size2 = static_cast<int16_t>(p->height);
      break;
    case ACD_RUN_ROUND: shown.size1 = static_cast<int16_t>(p->diameter); break;
    default: shown.size1 = static_cast<int16_t>(p->pipeSize); break;
  }
  tagACD_RouteSize created;
  created.size1 = st.createdSize[0];
  created.size2 = st.createdSize[1];
  acmdRouteSetPanelValue(&shown, created, static_cast<uint8_t>(kind));
  st.panelSlope = st.usedSlope;
  st.sizeChanged = st.levelChanged = st.swapFlag = 0;
  st.slopeOverride = 0;
  first.runKind = static_cast<uint8_t>(kind);
  st.startMarker = 3;
  if (trialGoesOn && run.levelKeep) {
    acmdRouteDropLists(false);
    return ACD_PT_FINISHED;
  }
  const bool segLength = acmdRouteStartAfterSegment(&first, !trialGoesOn);
  if (!segLength && !st.curStraight) {
    tagZFG_BziGetSizeParm q{};
    q.zid = zid;
    q.sheetWord = item->word2;
    q.pt = tagRPT{first.seg.e.x, first.seg.e.y};
    int16_t code = accBziGetSize(first.node, 0, &q);
    if (code != 0) acmdRouteReadPickedEnd(&q, planKind, &code, &first, &st.upAxis, static_cast<uint8_t>(kind),
                                          &acmdRootContext);
    st.curStraight = nullptr;
  }
  burPartition();

  switch (kind) {
    case ACD_RUN_RECT:
      first.size.size1 = static_cast<int16_t>(p->width);
      first.size.size2 = static_cast<int16_t>(p->height);
      break;
    case ACD_RUN_ROUND: first.size.size1 = static_cast<int16_t>(p->diameter); break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN: first.size.size1 = static_cast<int16_t>(p->pipeSize); break;
    default:
      first.size.gas = p->gasSize;
      first.size.liquid = p->liquidSize;
      break;
  }
  if (kind != ACD_RUN_REFR) acmdRoutePanelToHost(p, kind);
  w->inputValue.pt = tagRPT{first.seg.e.x, first.seg.e.y};
  acmdRouteDropLists(false);

  if (lfigCmpr0D(lfig3dLengPtPt(&first.seg.s, &first.seg.e)) == 0) {
    first.seg = tagRVCT3{{0, 0, 0}, {P.x, P.y, 0}};
    first.seg2 = first.seg;
    first.axisVectors.axisUp = tagRPT3{0, 0, 1};
    st.startMarker = 0;
  }
  run.curPoint = first.seg.e;
  const tagRPT3 hb = BGB_sCSys.coordSet.GetHoldBase(zid);
  run.holdBase[0] = hb.x;
  run.holdBase[1] = hb.y;
  if (acmdRouteDesign()) p->PushUpDownPoint();
  if (st.usedSlope.slopeValue != 0 && st.startMarker != 0 && first.node) {
    const double ratio = acmdSheetScaleRatio(accNodeSheet(first.node));
    const double z = first.seg.e.z;
    st.trialLevel = std::fabs(z) > 0.0002 && ratio != 0 ? z / ratio : 0;
    p->SetFieldValue(IDC_ROT1_FL, st.trialLevel, 0, nullptr);
    st.levelChanged = 0;
  }
  (void)drawing;
  return ACD_PT_TAKEN;
}

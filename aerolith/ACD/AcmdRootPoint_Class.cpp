// Classification of the points of the route's point step: what the run starts from (the start
// member record) and what the current segment ends on (the end member record), as codes for the
// step handler; a free start is set up from the route panel's kind and sizes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ACC_FigNode.h"
#include "AcmdRootLib.h"
#include "ACC_SourceInfo.h"
#include "ACD_ROT1.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRootTee.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint_Class.cpp");

namespace {

constexpr int16_t kCodeRecord = 32766;   // the host asks for the member to be recorded for the step

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }
// A duct or pipe part: figure kind 0x500 or 0x600 (the low word of the extended kind).
bool isPart(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint32_t k = bfigHandleID(n) & 0xFFFFu;
  return k == 0x500u || k == 0x600u;
}
bool isHandleMember(B_FigNode* n) {
  const uint32_t h = alive(n) ? bfigHandleID(n) : 0;
  return h == 327968u || h == 393504u;
}

// Clears a member record and its second record (kind 255, usage -1), keeping the continuation byte.
void clearPair(tagACD_RootMember* a, tagACD_RootMember* b) {
  for (tagACD_RootMember* m : {a, b}) {
    const uint8_t c = m->continuation;
    acmdRouteEndInit(m);
    m->continuation = c;
    m->runKind = 255;
    m->usageRow = -1;
  }
}

// Connection data of a support part: the local member record for the second member record.
bool connectionData(B_FigNode* n, BGB_CSheet* sheet, tagACD_RootMember* local) {
  acmdRouteEndInit(local);
  if (!alive(n)) return false;
  local->node = n;
  local->sheet = sheet;
  if (!acmdIsSupportPart(n)) return false;
  // A support's end line is its bar from its first point, the second line runs to the bar's
  // other end and the further point is its leg's end: the level a run takes from it reads them.
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (pts.size() >= 3) {
    local->seg = {pts[0], pts[0]};
    local->seg2 = {pts[1], pts[1]};
    local->further = pts[2];
  }
  return true;
}

// The kind check of a member against the panel's run kind: false refuses the member.
bool kindSuits(B_FigNode* node, tagACD_RootMember* m, uint8_t pk) {
  if (isHandleMember(node)) {
    if ((pk == 0 || pk == 1) && m->runKind >= 2 && m->runKind <= 4) return false;
    if (pk >= 2 && pk <= 4 && m->runKind <= 1) return false;
    m->runKind = pk;
    return true;
  }
  if (!isPart(node)) return false;
  const uint8_t k = m->runKind;
  if (pk <= 1) return !(k >= 2 && k <= 4);
  if (pk <= 3) return !(k <= 1 || k == 4);
  return !(k <= 3);
}

tagACD_RouteSize panelSize(uint8_t pk);

// A straight of the drawing standing upright at the plan point p whose height range holds the
// level strictly inside, or none.
B_FigNode* riserAt(BGB_CZum* zum, const tagRPT& p, double level) {
  BFG_CWalkTop walk(zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) {
    if (!isPart(n) || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    const std::vector<tagRPT3> pts = accFigPoints(n);
    if (pts.size() < 2) continue;
    const tagRPT3 &a = pts[0], &b = pts[1];
    if (std::hypot(a.x - b.x, a.y - b.y) > LFIG_TOL_LEN || std::hypot(a.x - p.x, a.y - p.y) > LFIG_TOL_LEN) continue;
    if (level > std::min(a.z, b.z) && level < std::max(a.z, b.z)) return n;
  }
  return nullptr;
}

// Whether the tee that takes a run of the given size off a riser's side at the point `at` fits on
// the riser's axis between z0 and z1: a trial tee on a long line through the point tells how far
// its main ports reach below and above it.
bool teeFitsOnRiser(const tagACD_RootMember& m, const tagRPT3& at, double z0, double z1, uint8_t pk) {
  BGB_CSheet* sheet = m.sheet ? m.sheet : bfigGetNodeSheet(m.node);
  if (!sheet || !acmdRouteShapeKindsMatch(pk, m.runKind) || pk == ACD_RUN_RECT || pk == ACD_RUN_REFR) return true;
  tagRVCT3 mainLine{{at.x, at.y, at.z - 10000}, {at.x, at.y, at.z + 10000}};
  tagRVCT3 branch{at, {at.x + 100, at.y, at.z}};
  tagACD_RouteSize a{}, b = panelSize(pk);
  a.size1 = m.size.size1;
  b.size2 = 0;
  B_CListForm trial;
  if (acmdRouteMakeTee92or42(acmdRootContext, sheet, &mainLine, &branch, &a, &b, &trial, 0, ACD_BUILD_PREVIEW, pk, 0, 0,
                             static_cast<int8_t>(m.usageCode), m.usageRow, nullptr) != 1)
    return false;
  trial.DelAll();
  const double low = std::min(mainLine.s.z, mainLine.e.z), high = std::max(mainLine.s.z, mainLine.e.z);
  return low >= z0 - LFIG_TOL_LEN && high <= z1 + LFIG_TOL_LEN;
}

// Level taken from a member whose axis runs along the up axis (a riser met at its plan point):
// when the level lies strictly inside the riser's height range (or in design mode when allowed)
// the run leaves the riser's side at that level instead of carrying on from one of its ends.
// With `noRoom` given, a level inside the range where the tee does not fit between the riser's
// ends sets it and leaves the member as it is (outside design mode).
bool takeLevel(tagACD_RootMember* m, double level, bool allowDesign, bool* noRoom = nullptr) {
  if (m->endState != ACD_END_OPEN || !alive(m->node)) return false;
  tagRVCT3 axis = m->figAxis;
  if (axis.Length() == 0) {
    const std::vector<tagRPT3> pts = accFigPoints(m->node);
    if (pts.size() < 2) return false;
    axis = {pts[0], pts[1]};
  }
  const tagRPT3 up = acmdRootData.upAxis.Vector(), ax = axis.Vector();
  const double lu = up.Length(), la = ax.Length();
  if (lu == 0 || la == 0) return false;
  const double c = (up.x * ax.x + up.y * ax.y + up.z * ax.z) / (lu * la);
  if (std::fabs(std::fabs(c) - 1) > 1e-9) return false;
  const double z0 = std::min(axis.s.z, axis.e.z), z1 = std::max(axis.s.z, axis.e.z);
  if (!((level > z0 && level < z1) || (allowDesign && acmdDesignMode()))) return false;
  const tagRPT3 at{axis.s.x, axis.s.y, level};
  if (noRoom && !acmdDesignMode() && !teeFitsOnRiser(*m, at, z0, z1, acmdRoutePanelKind())) {
    *noRoom = true;
    return false;
  }
  m->figAxis = axis;
  m->seg = m->seg2 = {at, at};
  m->endState = ACD_END_SIDE;
  m->state = 2;
  return true;
}

// The panel's sizes into a size record of the run kind.
tagACD_RouteSize panelSize(uint8_t pk) {
  tagACD_RouteSize s{};
  ACD_ROT1* p = acmdRootContext.panel;
  if (!p) {
    acmdRouteGetCurrentSize(pk, &s);
    return s;
  }
  switch (pk) {
    case ACD_RUN_RECT:
      s.size1 = static_cast<int16_t>(p->width);
      s.size2 = static_cast<int16_t>(p->height);
      break;
    case ACD_RUN_ROUND: s.size1 = static_cast<int16_t>(p->diameter); break;
    case ACD_RUN_REFR:
      s.gas = p->gasSize;
      s.liquid = p->liquidSize;
      break;
    default: s.size1 = static_cast<int16_t>(p->pipeSize); break;
  }
  return s;
}

}  // namespace

uint8_t acmdRoutePanelKind() {
  if (ACD_ROT1* p = acmdRootContext.panel) return static_cast<uint8_t>(p->runKind);
  switch (acmdCurSysClass()) {
    case ACD_SYS_RECT: return ACD_RUN_RECT;
    case ACD_SYS_ROUND: return ACD_RUN_ROUND;
    default: return ACD_RUN_PIPE;
  }
}

int acmdRouteClassifyStart(int16_t zid, int16_t zid2, double x, double y, tagBCD_WIZD_Save* rec, uint8_t request,
                           int mode, B_FigNode* picked, BGB_CSheet* sheet, uint8_t hint) {
  tagACD_RootRun& run = acmdRootRun;
  tagACD_RootData& st = acmdRootData;
  tagZFG_BziGetSizeParm q{};
  q.pt = {x, y};
  q.zid = zid;
  q.sheetWord = zid2;
  q.request = hint;
  BGB_CZum* zum = bgbZidToPtr(zid);
  const int planKind = zum ? zum->side.GetKindOfPlan() : 0;
  run.retryNode = nullptr;
  const int qmode = mode == 4 ? 1 : mode;

  int16_t code = acmdReadMemberSize(picked, qmode, mode == 3 ? 1 : 0, &q, nullptr);
  BGB_CSheet* scaleSheet = alive(q.node) ? bfigGetNodeSheet(q.node) : nullptr;
  if (!scaleSheet) scaleSheet = sheet ? sheet : (zum ? zum->firstSheet : nullptr);
  double ratio = acmdSheetScaleRatio(scaleSheet);
  B_FigNode* member = picked && (picked == q.node || mode == 4) ? picked : nullptr;
  if (!member) {
    member = acmdRoutePickMember(scaleSheet, q.pt);
    if (!member) member = q.node;
  }
  const B_FigNode* queried = q.node;
  code = zfigBziGetSize(member, 1, 1, &q, nullptr);
  acmdRouteReadPickedMember(&q, &code);
  bool record = false;
  if (rec && rec->inputGiven == 1 && mode == 4 && run.startTaken) code = 0;
  if (code == kCodeRecord) {
    record = true;
    ratio = acmdSheetScaleRatio(zum ? zum->firstSheet : sheet);
    code = 0;
  }

  tagACD_RootMember& start = run.member[0];
  clearPair(&start, &run.member[2]);
  tagACD_RootMember local;
  bool connect = false;
  if (planKind != BGB_PLAN_SECTION && isPart(q.node)) connect = connectionData(q.node, bfigGetNodeSheet(q.node), &local);
  if (planKind != BGB_PLAN_SECTION && !q.node)
    if (B_FigNode* support = acmdRoutePickSupport(scaleSheet, q.pt))
      connect = connectionData(support, bfigGetNodeSheet(support), &local);

  const tagRVCT3 up = st.upAxis;
  int result = 0;
  if (q.node) {
    const int r = acmdRouteReadPickedEnd(&q, planKind == BGB_PLAN_SECTION ? 2 : 0, &code, &start, &up, acmdRoutePanelKind(),
                                         &acmdRootContext);
    if (r == 1 && request) result = 10;
    if (queried != picked && code == 0 && mode != 3 && q.node) {
      code = zfigBziGetSize(q.node, 0, 1, &q, nullptr);
      acmdRouteReadPickedEnd(&q, planKind == BGB_PLAN_SECTION ? 2 : 0, &code, &start, &up, acmdRoutePanelKind(), &acmdRootContext);
    } else if (mode == 3 && code == 0 && q.node) {
      record = true;
    }
  }
  if (result == 10) return 10;

  const double level = AGB_sCSys.GetLevel() * ratio;
  bool noRoom = false;
  if (request == 2 && planKind != BGB_PLAN_SECTION && takeLevel(&start, level, true, &noRoom)) code = ZFG_SIZE_SIDE;
  if (noRoom) return 13;
  if (request == 0 && start.state == 2) code = 0;

  const uint8_t pk = acmdRoutePanelKind();
  if (code != 0 && !kindSuits(start.node, &start, pk)) code = 0;

  st.startMember = start.node;
  if (start.node && (code == ZFG_SIZE_END0 || code == ZFG_SIZE_END) && bobjSend(start.node, 0xC005277Cu, nullptr) == 1) {
    st.curStraight = start.node;
    run.straightCont = 1;
    // The run goes on from this piece as from one it laid itself: what the member's reader left
    // in the state byte (the joint sub-kind of its route attributes) must not keep the next
    // segment from cutting the piece back for a corner or laying it on.
    start.state = 0;
  }
  switch (code) {
    case 1: return 4;
    case 2:
    case 3:
    case 0x7FFF: return 3;
    case 5:
    case 6: return 5;
    default: break;
  }

  // A free start: the panel's kind and sizes at the point.
  BGB_CSheet* s = sheet ? sheet : (zum ? zum->firstSheet : nullptr);
  const tagRPT3 at{x, y, AGB_sCSys.GetLevel() * acmdSheetScaleRatio(s)};
  const uint8_t keep = start.continuation;
  acmdRouteEndInit(&start);
  start.continuation = keep;
  start.sheet = s;
  start.seg = start.seg2 = {at, at};
  start.axisVectors.axisUp = {0, 0, 1};
  start.runKind = pk;
  start.state = 0;
  start.usageRow = -1;
  tagACD_RouteSize size = panelSize(pk);
  tagRVCT3 probe{{0, 0, 0}, {100, 0, 0}};
  tagRPT3 o{0, 0, 1};
  B_CListForm outline;
  acmdRouteMakeStraightPiece(acmdRootContext, s, &probe, &o, &size, &outline, ACD_BUILD_PREVIEW, pk, 0, 0, -1, -1,
                             FIG_KIND_MEMBER);
  switch (pk) {
    case ACD_RUN_RECT: start.sysKind = ACD_SYS_RECT; break;
    case ACD_RUN_ROUND: start.sysKind = ACD_SYS_ROUND; break;
    default: start.sysKind = ACD_SYS_PIPING; break;
  }
  if (pk == ACD_RUN_REFR) {
    acmdRouteCheckPanelSizes(&size, acmdRootContext.panel);
    if (ACD_ROT1* p = acmdRootContext.panel) {
      p->SetValueByCtrl(IDC_ROT1_GAS, size.gas, 0);
      p->SetValueByCtrl(IDC_ROT1_LIQUID, size.liquid, 0);
    }
  }
  start.usageRow = AGB_sCSys.GetYoto(start.sysKind);
  start.size = start.runSize = size;
  start.continuation = st.buildFromStart;
  st.startMember = nullptr;
  if ((request == 0 || request == 2) && planKind != BGB_PLAN_SECTION) start.state = 3;
  if (connect) {
    run.member[2] = local;
    return 11;
  }
  if (record) {
    run.retryNode = q.node;
    return 12;
  }
  return 0;
}

int acmdRouteClassifyEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*, tagRPT3* endPoint, int source, double* storedPoint,
                         int endChoice) {
  tagACD_RootRun& run = acmdRootRun;
  // The end point: the stored one, or the host's current pick (its second point when set).
  tagRPT p{};
  if (source == 3 && storedPoint) {
    p = {storedPoint[0], storedPoint[1]};
  } else {
    p = BGB_sParmData.hasPoint2 ? BGB_sParmData.point2 : BGB_sParmData.point;
    if (storedPoint) {
      storedPoint[0] = p.x;
      storedPoint[1] = p.y;
    }
  }
  if (endPoint) *endPoint = {p.x, p.y, endPoint->z};
  tagACD_RootMember& start = run.member[0];
  tagACD_RootMember& end = run.member[1];
  BGB_CSheet* sheet = start.sheet;
  BGB_CZum* zum = sheet ? sheet->zum : bgbZidToPtr(BGB_sCSys.curZid);
  const int planKind = zum ? zum->side.GetKindOfPlan() : 0;
  const int startPointCode = planKind == BGB_PLAN_SECTION ? 9 : 8;
  tagZFG_BziGetSizeParm q{};
  q.pt = p;
  q.zid = zum ? zum->zid : BGB_sCSys.curZid;
  B_FigNode* which = endChoice ? (end.node ? end.node : (run.member[3].node ? run.member[3].node : run.member[2].node))
                               : start.node;
  int16_t code = zfigBziGetSize(which, 1, 1, &q, nullptr);
  // An end that does not lie on the run's start member may lie on any other member or
  // equipment of the drawing under the point.
  if (!endChoice && which && code == ZFG_SIZE_NONE && !q.node) code = zfigBziGetSize(nullptr, 1, 1, &q, nullptr);
  // A riser standing at the point, whose height range holds the run's level, is met on its side
  // there rather than the fitting whose end lies on the same plan point (its end is the riser's).
  if (!endChoice && zum && code != ZFG_SIZE_NONE && q.node && bobjSend(q.node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) {
    const double level = AGB_sCSys.GetLevel() * acmdSheetScaleRatio(sheet);
    if (B_FigNode* riser = riserAt(zum, p, level)) {
      tagZFG_BziGetSizeParm r{};
      r.pt = p;
      r.zid = q.zid;
      const int16_t c = zfigBziGetSize(riser, 1, 1, &r, nullptr);
      if (c != ZFG_SIZE_NONE && r.node == riser) {
        q = r;
        code = c;
      }
    }
  }
  acmdRouteReadPickedMember(&q, &code);
  bool record = false;
  if (code == kCodeRecord) {
    record = true;
    code = 0;
  }
  clearPair(&end, &run.member[3]);
  tagACD_RootMember local;
  const bool connect = isPart(q.node) && connectionData(q.node, bfigGetNodeSheet(q.node), &local);
  const tagRPT3 at{start.seg.e.x, start.seg.e.y, 0};
  const bool atStart = std::hypot(p.x - at.x, p.y - at.y) < LFIG_TOL_LEN;
  if (!q.node && !atStart && planKind != BGB_PLAN_SECTION) {
    // An end on a support (which the member query does not meet): the run takes its level.
    if (B_FigNode* support = acmdRoutePickSupport(sheet, p)) {
      if (connectionData(support, bfigGetNodeSheet(support), &local)) {
        run.member[3] = local;
        return 11;
      }
    }
  }
  if (!q.node) return atStart ? startPointCode : 0;
  ACD_ROT1* panel = acmdRootContext.panel;
  const bool automatic = !panel || panel->connKind != 0;
  if (!automatic && which != q.node) {
    if (connect) {
      run.member[3] = local;
      return 11;
    }
    return 0;
  }
  acmdRouteReadPickedEnd(&q, planKind == BGB_PLAN_SECTION ? 2 : 0, &code, &end, &acmdRootData.upAxis,
                         acmdRoutePanelKind(), &acmdRootContext);
  if (atStart && isPart(q.node)) return startPointCode;
  const uint8_t pk = acmdRoutePanelKind();
  if (code != 0 && !kindSuits(end.node, &end, pk)) code = 0;
  if (record) {
    run.retryNode = q.node;
    return 12;
  }
  const double level = AGB_sCSys.GetLevel() * acmdSheetScaleRatio(sheet);
  if (takeLevel(&end, level, false)) {
    code = ZFG_SIZE_SIDE;
    // The run meets the riser's side facing the run's last point: the end's line runs from the
    // riser's axis out to its surface on that side.
    const tagRPT3 at = end.seg.s, from = start.seg.e;
    const double d = std::hypot(from.x - at.x, from.y - at.y);
    if (d > LFIG_TOL_LEN) {
      const double half = end.size.size1 * acmdSheetScaleRatio(sheet) / 2;
      const tagRPT3 out{at.x + (from.x - at.x) / d * half, at.y + (from.y - at.y) / d * half, at.z};
      end.seg = end.seg2 = {at, out};
    }
  }
  switch (code) {
    case 1:
    case 5:
    case 6:
      end.runSize = panelSize(pk);
      return code == 1 ? 4 : 5;
    case 2:
    case 3:
    case 0x7FFF: return 3;
    default:
      if (connect) {
        run.member[3] = local;
        return 11;
      }
      return 0;
  }
}

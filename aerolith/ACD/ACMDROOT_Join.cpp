// Joints of the route command at a run end: the hand-over of a deleted member's connections to
// the members that replace it, the joint member laid again for a new incoming leg, the outline
// of an end and the size-change joint at a run end.
#include "AcmdRootJoin.h"

#include <cmath>
#include <utility>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRolb2.h"
#include "AcmdRootSize.h"
#include "AcmdRootStraight.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\ACMDROOT_Join");

namespace {

constexpr double kGap = 0.001;   // gaps below this count as none

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}

tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double k) { return {p.x + u.x * k, p.y + u.y * k, p.z + u.z * k}; }

tagRPT3 upOf(const tagACD_RootMember& end) {
  return end.axisVectors.axisUp.Length() > 0 ? end.axisVectors.axisUp : tagRPT3{0, 0, 1};
}

}  // namespace

void acmdRouteReattachNoted(const std::vector<tagACD_MemberConnect>& noted, const std::vector<B_FigNode*>& nodes,
                            int sheetLink) {
  if (noted.empty()) return;
  std::vector<B_FigNode*> array;
  for (B_FigNode* n : nodes)
    if (alive(n)) array.push_back(n);
  array.push_back(nullptr);
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
  bool linkLooked = false;
  for (const tagACD_MemberConnect& c : noted) {
    if (!alive(c.member) || c.ctrNo == 0xFFFF) continue;
    zfigSetBziSetugoInfo(c.member, 0, 0, array.data(), nullptr);
    if (!sheetLink || saved != 0 || linkLooked || !c.sheetFlag) continue;
    linkLooked = true;
    if (acmdSheetHasLinkedView(bfigGetNodeZum(c.member))) acmdRegisterShConnMessage(0, 0);
  }
  ZGB_sCSys.statusWord = saved;
}

B_FigNode* acmdRouteRebuildJoint(tagACD_RootContext& ctx, BGB_CZum* zum, tagACD_RootMember* end,
                                 const tagRVCT3* oldSeg, tagRVCT3* leg,
                                 int32_t mode) {
  if (!end) return nullptr;
  B_FigNode* member = end->node;
  if (!alive(member) || !oldSeg || !leg) return member;
  if (zum && bfigGetNodeZum(member) != zum) return member;
  const bool commit = mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT;
  // A straight and where the leg's end lies on it: its open end (the one nearer `openRef`), its
  // far end, the leg end's distance from the far end along the axis and the axis length.
  struct OnAxis {
    tagRPT3 open, far;
    int farIndex;
    double t, total;
  };
  const auto measure = [&](B_FigNode* m, const tagRPT3& openRef, OnAxis* a) {
    if (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return false;
    const std::vector<tagRPT3> pts = accFigPoints(m);
    if (pts.size() < 2) return false;
    a->open = pts[0];
    a->far = pts[1];
    a->farIndex = 1;
    if (a->far.Sub(openRef).Length() < a->open.Sub(openRef).Length()) {
      std::swap(a->open, a->far);
      a->farIndex = 0;
    }
    const tagRVCT3 axis{a->far, a->open};
    a->total = axis.Length();
    if (a->total < kGap) return false;
    const tagRPT3 u = unitOf(axis);
    const tagRPT3 rel = leg->e.Sub(a->far);
    a->t = dot(rel, u);
    return rel.Sub({u.x * a->t, u.y * a->t, u.z * a->t}).Length() <= kGap;
  };
  OnAxis a{};
  if (!measure(member, oldSeg->s, &a)) return member;
  // A leg ending behind the member's far end reaches into the straights that the run laid before
  // it on the same line: in the committing modes the members it passes over give way, up to the
  // one the leg ends in. A leg ending beyond them all changes nothing.
  std::vector<B_FigNode*> passed;
  while (a.t <= kGap && passed.size() < 1000) {
    ZFG_BziLinkInfo info;
    B_FigNode* before = nullptr;
    if (bobjSend(member, ZFG_MSG_LINK_INFO, &info) == 0) before = info.tapLinked[a.farIndex];
    zfigBziLinkInfoFree(&info);
    OnAxis b{};
    if (!alive(before) || before == end->node || !measure(before, a.far, &b) || b.open.Sub(a.far).Length() > kGap)
      return end->node;
    passed.push_back(member);
    member = before;
    a = b;
  }
  if (!passed.empty()) {
    if (a.t <= kGap || !commit) return end->node;
    {
      ACC_CMainDataGuard guard(0, 1);
      for (B_FigNode* m : passed)
        if (alive(m)) bobjDelete(m, 0);
    }
    end->node = member;
    if (a.t >= a.total - kGap) return member;   // the leg ends at its open end
  }
  // Only a point on the axis strictly inside the member moves its open end back.
  if (a.t < kGap || a.t > a.total - kGap) return member;
  if (!commit) return member;
  BGB_CSheet* sheet = end->sheet ? end->sheet : bfigGetNodeSheet(member);
  tagRVCT3 stretch{a.far, along(a.far, unitOf({a.far, a.open}), a.t)};
  tagRPT3 up = upOf(*end);
  tagACD_RouteSize none{};
  B_FigNode* laid = acmdRouteMakeStraightRun(ctx, sheet, member, &stretch, &up, &none, nullptr, mode, end->runKind, 0,
                                             end->joint1, 1, -1, -1, FIG_KIND_MEMBER, 1, end->groupAttr, 1);
  return laid ? laid : member;
}

int acmdRouteMakeOutlineForm(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RootMember* end,
                             const tagACD_RouteSize* size,
                             tagRVCT3 line, uint8_t runKind, int runFlag, int32_t mode) {
  if (!sheet || !end || !size) return 0;
  if (mode != ACD_BUILD_COMMIT && mode != ACD_BUILD_RELAY_COMMIT) return 0;
  if (end->endState == ACD_END_SIDE || end->endState == ACD_END_POINT) return 0;
  if (!alive(end->node) || end->runKind != runKind) return 0;
  B_CListForm* target = acmdRouteRunOr(&ctx).list1;
  if (!target || line.Length() < kGap) return 0;
  tagACD_RouteSize s = *size;
  tagRPT3 up = upOf(*end);
  acmdRouteMakeStraightPiece(ctx, sheet, &line, &up, &s, target, ACD_BUILD_PREVIEW, runKind, runFlag, 0, -1, -1,
                             FIG_KIND_MEMBER);
  return 1;
}

int acmdRouteMakeRectTaper(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* first, tagRVCT3* second,
                           const tagRPT3* up,
                           tagACD_RouteSize* fromSize, tagACD_RouteSize* toSize, B_CListForm* form, int32_t mode,
                           int runFlag, int8_t kindIndex, int16_t usage) {
  if (!sheet || !first || !second || !fromSize || !toSize) return 0;
  // The socket creator takes the run arriving at the piece and the run leaving it.
  const tagRPT3 u = unitOf(*first);
  tagRPT3 v = unitOf(*second);
  if (v.Length() == 0) v = u;
  tagRVCT3 in{along(first->s, u, -1.0), first->s}, out{second->e, along(second->e, v, 1.0)};
  const int ok = acmdRouteMakeSocket(ctx, sheet, &in, &out, up, fromSize, toSize, form, 1, mode, ACD_RUN_RECT,
                                     runFlag, 0, 0, 0, kindIndex, usage);
  if (ok) {
    first->s = in.e;
    second->e = out.s;
  }
  return ok;
}

void acmdRouteJointGeometry(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up,
                            tagACD_RouteSize* endSize,
                            tagACD_RouteSize* runSize, double length, uint8_t kind, int runFlag, uint8_t jointStyle,
                            uint8_t side, B_CListForm* form, int8_t kindIndex, int16_t usage, int32_t mode, int force,
                            double* level, int capValue) {
  if (!sheet || !seg || !up || !endSize || !runSize) return;
  if (kind != ACD_RUN_RECT) {
    // Round ducts and pipes take the socket (or the cap joint) of the size-change fitting.
    acmdRouteMakeSizeChange(ctx, sheet, seg, up, endSize, runSize, length, kind, runFlag, jointStyle, side,
                            form, kindIndex, usage, mode, force, nullptr, capValue);
    if (level) *level = seg->e.z;
    return;
  }
  if (endSize->size1 == runSize->size1 && endSize->size2 == runSize->size2) return;
  const double ratio = acmdSheetScaleRatio(sheet);
  const uint8_t vAlign = AGB_sCSys.levelRef;
  const double dW = std::fabs(double(endSize->size1) - runSize->size1);
  const double dH = std::fabs(double(endSize->size2) - runSize->size2);
  const double h = acmdRouteTaperLength(sheet, dW, dH, vAlign, side, 2.0) * ratio * 0.5;
  const tagRPT3 u = unitOf(*seg), e = seg->e;
  const tagRPT3 mid = along(e, u, h);
  tagRVCT3 a{e, mid}, b{mid, along(mid, u, h)};
  // The run's far side keeps its alignment with the member's.
  acmdRouteShiftRun(&b, up, (endSize->size1 - runSize->size1) * ratio * 0.5, &b, side);
  if (vAlign != 0) {
    tagRPT3 perp{};
    acmdRouteTurnSideVector(&b, *up, &perp);
    acmdRouteShiftRun(&b, &perp, (endSize->size2 - runSize->size2) * ratio * 0.5, &b, vAlign);
  }
  acmdRouteMakeRectTaper(ctx, sheet, &a, &b, up, endSize, runSize, form, mode, runFlag, kindIndex, usage);
  *seg = b;
  if (level) *level = b.e.z;
}

void acmdRouteElbowToPick(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, const tagRPT* picked,
                          tagACD_RouteSize* size, double,
                          int32_t, B_CListForm* form, int32_t mode, int) {
  if (!sheet || !seg || !picked || !size || seg->Length() < kGap) return;
  // The side of the run the pick lies on, in plan.
  tagRPT3 foot{};
  const tagRPT3 p{picked->x, picked->y, seg->e.z};
  lpt3dVertToLine(&p, seg, &foot);
  tagRPT3 toward{p.x - foot.x, p.y - foot.y, 0};
  const double d = toward.Length();
  if (d < kGap) return;
  toward = {toward.x / d, toward.y / d, 0};
  tagRVCT3 a = *seg, b{seg->e, along(seg->e, toward, 1000.0)};
  tagRVCT3 ta = a, tb = b;
  tagACD_RouteSize ts = *size;
  // The trial tells where the elbow starts and ends; the elbow is made on the lines as they are.
  acmdRouteMakeElbow90(ctx, sheet, &ta, &tb, &ts, form, 0, 0, acmdRouteNormalizeShapeKind(mode), 0, 0, 0, nullptr, 0,
                       0, -1, -1);
  acmdRouteMakeElbow90(ctx, sheet, &a, &b, size, form, 0, 1, mode, 0, 0, 0, nullptr, 0, 0, -1, -1);
  if (mode == ACD_BUILD_COMMIT) {
    tagRVCT3 gap{seg->s, ta.e};
    if (gap.Length() > kGap && unitOf(gap).x * unitOf(*seg).x + unitOf(gap).y * unitOf(*seg).y +
                                       unitOf(gap).z * unitOf(*seg).z > 0.5) {
      tagRPT3 up{0, 0, 1};
      tagACD_RouteSize s = *size;
      acmdRouteMakeStraightPiece(ctx, sheet, &gap, &up, &s, form, 0, ACD_RUN_RECT, 0, 0, -1, -1, FIG_KIND_MEMBER);
    }
  }
  *seg = {tb.s, tb.e};
}

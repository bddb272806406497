// Turn handlers of rectangular duct runs: the run segment that ends at the corner is joined to
// the member it leaves, the corner is built (nothing for a straight continuation, a 90-degree,
// a 45-degree or a free-angle elbow), the straight pieces are laid, a rise/drop leg or a duct
// socket is added for the offset classes, and during the preview the route panel's size and
// level follow what would be built.
#include <cmath>
#include <utility>

#include "ACC_BziAccess.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRolb2.h"
#include "AcmdRootJoin.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteSegEnd.h"
#include "ACD_ROT1.h"
#include "Acmdrolb.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_SegEndTurn");

namespace {

constexpr double kGap = 0.001;
enum class Corner { Straight, Turn90, Turn45, Any, FromVertical };

bool committing(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }
bool previewing(int32_t mode) { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }
bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}
bool sameDir(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }
tagRPT3 beyondEnd(const tagRVCT3& l, double d) {
  tagRPT3 out;
  acmdRoutePointBeyondEnd(&l, d, &out);
  return out;
}
tagRPT3 turnedAbout(const tagRVCT3& axis, const tagRPT3& p, double deg) {
  if (deg == 0) return p;
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, deg);
  tagRPT3 r;
  lmtrans3dPt(&p, &r);
  lmtrans3dPop();
  return r;
}
bool sectionSheet(BGB_CSheet* sheet) {
  return sheet && sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
}
// A line moved to start at p, keeping its direction and length.
tagRVCT3 startingAt(const tagRVCT3& l, const tagRPT3& p) { return {p, p.Add(l.Vector())}; }

// The route panel's level after it was asked to show one, and whether it moved.
void panelLevel(tagACD_RootPointState& st, ACD_ROT1* panel, double level, uint8_t cls) {
  acmdRouteShowLevel(level, 0, cls, &st.newLevel);
  const double shown = panel ? panel->level : level;
  if (shown == st.newLevel) {
    st.levelChanged = 0;
  } else {
    st.levelChanged = 1;
    st.pickLevel = shown;
  }
}

// Everything the four handlers share.
struct Turn {
  tagACD_RootContext& caller;  // the dispatcher's context; the corner works on it with a run record
  Corner corner;
  BGB_CSheet* sheet;
  tagRVCT3* segArg;
  tagRPT3* normalArg;
  const tagRPT* picked;
  double level;
  uint8_t cls;
  B_CListForm* form;
  int turnType;
  int32_t mode;
  tagACD_RootMember* end;
  tagACD_RouteSize* runSize;
  int32_t relayout;
  uint8_t side;

  double r = 1.0;
  tagACD_RouteSize start{}, run{};
  tagRVCT3 L{}, K{}, leg1{}, leg2{}, w{};
  tagRPT3 n{};
  tagRPT P{};
  uint8_t extended = 0, joined = 0;
  tagACD_RootContext bound{}, *ctx = nullptr;

  // The corner's elbow on the given legs and sizes, into the given form.
  void elbowOn(tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s, tagACD_RouteSize* rs, B_CListForm* f, uint8_t placement,
               int append, int32_t m) {
    if (corner == Corner::Turn90)
      acmdRouteMakeElbow90(*ctx, sheet, a, b, s, f, placement, append, m, 0, 0, 0, rs, 0, 0, -1, -1);
    else if (corner == Corner::Turn45)
      acmdRouteMakeElbow45(*ctx, sheet, a, b, s, f, placement, append, m, 0, 0, 0, rs, 0, 0, -1, -1);
    else
      acmdRouteMakeElbowAny(*ctx, sheet, a, b, s, f, placement, append, m, 0, 0, 0, rs, 0, -1, -1);
  }
  void elbow(int append, int32_t m) { elbowOn(&leg1, &leg2, &start, runSize, form, extended, append, m); }

  // The straight handler keeps the new run's top or bottom flush with the member's.
  void alignLevel() {
    const uint8_t k = end->endState;
    const ZGB_CShoki* shoki = acmdShokiOf(sheet->zum);
    if (k == ACD_END_BEND93 || k == ACD_END_BEND92) return;
    if (k == ACD_END_SIDE && shoki && shoki->general.rectTakeOff == 2) return;
    if (ctx->data->routeMode == 8 || !acmdGetShokiKindFlag(0) || cls == 12 || cls == 13) return;
    if (ctx->run->noAlign) return;
    const double d = (runSize->size2 - end->size.size2) * acmdSheetScaleRatio(sheet) * 0.5;
    const uint8_t align = acmdCurAlignment();
    if (align == 1) level -= d;
    if (align == 2) level += d;
  }

  void joinAtEnd() {
    int32_t compare = 0;
    if (corner == Corner::Straight) {
      const tagACD_RootData& st = *ctx->data;
      compare = st.routeMode != 8 && st.relayoutFlag == 0 && cls != 1 && cls != 3 && cls != 4 && cls != 12 && cls != 13
                    ? 1
                    : 0;
    }
    acmdRouteBuildSegmentEnd(*ctx, sheet, &L, &n, &start, form, uint8_t(corner == Corner::Straight ? 4 : turnType),
                             level,
                             cls, mode, &extended, &joined, end, runSize, relayout, side, compare);
  }

  // The end's segment runs along the member to its open end, where the corner lies; the joint
  // rebuild takes it from that open end, which moves back to the elbow's first port.
  tagRVCT3 fromOpenEnd() const { return {end->seg.e, end->seg.s}; }

  // A trial elbow leaves leg 1 ending at the elbow's start. A rectangular 45-degree elbow's trial
  // trims only the outgoing leg; its two legs are equally long, so its start lies as far before
  // the corner as its end lies after it (before the given leg's start too, when asked).
  void trialStart(const tagRVCT3& given, tagRVCT3* a, const tagRVCT3& b, bool pastStart) const {
    if (corner == Corner::Turn45 && lchkpos3dPtPt(&a->e, &given.e) && !lchkpos3dPtPt(&b.s, &given.e)) {
      const double leg = lfig3dLengPtPt(&given.e, &b.s);
      if (pastStart || leg < lfig3dLengPtPt(&given.s, &given.e)) a->e = given.e.Sub(scaled(unitOf(given), leg));
    }
  }

  // The 45-degree and free-angle joint check: the joint member gives way to the elbow's leg.
  void jointCheck() {
    const tagRVCT3 e = fromOpenEnd();
    const tagRVCT3 a0 = leg1, b0 = leg2;
    elbow(0, acmdRouteNormalizeShapeKind(mode));
    trialStart(a0, &leg1, leg2, false);
    // The trial leaves leg 1 ending at the elbow's start; when that lies behind the joint's end
    // the joint gives way to it.
    const tagRVCT3 wl{leg1.e, e.s};
    if (wl.Length() != 0 && sameDir(unitOf(wl), unitOf(L))) {
      const tagRPT3 before = leg1.e;
      ctx->data->curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &e, &leg1, mode);
      // The elbow is made on the legs as they came; the free angle's outgoing leg follows a
      // rebuilt joint that moved the incoming one.
      const tagRPT3 mv = leg1.e.Sub(before);
      leg1 = a0;
      leg2 = corner == Corner::Any ? startingAt(b0, b0.s.Add(mv)) : b0;
    } else {
      ctx->data->curStraight = end->node;
      leg1 = a0;
      leg2 = b0;
    }
  }

  // The 90-degree joint check; true when the elbow is merged with the previous corner's.
  bool jointCheck90(const tagRVCT3& v, const tagRPT3& f) {
    tagACD_RootData& st = *ctx->data;
    tagACD_RootRun& work = *ctx->run;
    const tagRVCT3 a0 = leg1, b0 = leg2;
    elbow(0, acmdRouteNormalizeShapeKind(mode));
    const tagRVCT3 trimmed = leg1;
    // The elbow itself is made on the legs as they came.
    leg1 = a0;
    leg2 = b0;
    const tagRVCT3 open = fromOpenEnd();
    const tagRVCT3 wl{trimmed.e, open.s};
    if (wl.Length() == 0 || !sameDir(unitOf(wl), unitOf(L))) {
      st.curStraight = end->node;
      return false;
    }
    if (work.cornerElbow == 1 && alive(end->node)) {
      // The elbows merge only when the straight between them is shorter than the new elbow's
      // leg: the far end of that straight's run lies beyond the new elbow's start. A lone
      // straight's far point is its own other end, so it counts like a linked run.
      ZFG_BziLinkInfo info;
      tagRVCT3 g = wl;
      if (bobjSend(end->node, ZFG_MSG_LINK_INFO, &info) == 0) {
        const tagRPT3 farPt = lchkpos3dPtPt(&info.pt[1], &end->seg.e) ? info.pt[0] : info.pt[1];
        g = {trimmed.e, farPt};
      }
      zfigBziLinkInfoFree(&info);
      if (sameDir(unitOf(leg2), unitOf(v)) && g.Length() > 0 && sameDir(unitOf(g), unitOf(wl))) {
        if (work.secondCreator == 0) {
          st.curStraight = nullptr;
          leg2 = startingAt(leg2, f);
        }
        return true;
      }
    }
    if (relayout == 1 && st.relayoutKind == 3) {
      st.curStraight = end->node;
    } else {
      tagRVCT3 t = trimmed;
      st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &open, &t, mode);
    }
    return false;
  }

  // The merge of two 90-degree elbows that turn the run back: one socket in place of both.
  void mergeElbows(const tagRVCT3& v) {
    tagACD_RootRun& work = *ctx->run;
    leg1 = v;
    tagRPT3 sp = v.s.Add(scaled(end->axisVectors.axisUp, 300.0));
    tagACD_RouteSize p1{};
    if (alive(work.lastCreated)) {
      Z_CBzi bzi(work.lastCreated, 1);
      const bool section = sectionSheet(sheet);
      p1.size1 = section ? bzi.GetDdctSizeH(1) : bzi.GetDdctSizeW(1);
      p1.size2 = section ? bzi.GetDdctSizeW(1) : bzi.GetDdctSizeH(1);
      accDestroyBzi(&bzi);
    }
    if (previewing(mode)) {
      acmdRouteMakeDuctSocket(sheet, &leg1, &leg2, &sp, &p1, form, 1, 1, 0, ctx->run, runSize, -1, -1, 0);
      return;
    }
    B_FigNode* joint = ctx->data->curStraight;
    {
      ACC_CMainDataGuard guard(0, 1);
      if (alive(work.lastCreated)) bobjDelete(work.lastCreated, 0);
      acmdRouteMakeDuctSocket(sheet, &leg1, &leg2, &sp, &p1, form, 1, ACD_BUILD_COMMIT, 0, ctx->run, runSize, -1, -1,
                              0);
    }
    // The straight between the two corners lies inside the socket (the elbows merge only when it
    // is shorter than an elbow's leg): it goes with the pieces linked to it, and the run goes on
    // from the socket's far port.
    B_FigNode* between = alive(joint) ? joint : end->node;
    if (!alive(between) || bobjSend(between, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return;
    ZFG_BziLinkInfo info;
    std::vector<B_FigNode*> linked{between};
    if (bobjSend(between, ZFG_MSG_LINK_INFO, &info) == 0)
      for (int32_t i = 0; i < info.linkedCount; ++i) linked.push_back(info.linked[i]);
    zfigBziLinkInfoFree(&info);
    ACC_CMainDataGuard guard(0, 1);
    for (B_FigNode* m : linked)
      if (alive(m)) bobjDelete(m, 0);
    ctx->data->curStraight = nullptr;
  }

  // The re-layout moves the corner by its offset; the piece before the elbow is laid again.
  bool relayoutMove(tagRVCT3* rl) {
    const tagACD_RootData& st = *ctx->data;
    rl->s = joined == 1 ? end->seg.e : L.s;
    const tagRPT3 off = st.moveVec;
    if (relayout != 1 || off.Length() == 0) return false;
    tagRPT3 test = leg1.s;
    ltrans3dMovePt(&test, &off);
    if (joined != 1 && !sameDir(unitOf({rl->s, test}), unitOf(L))) return false;
    ltrans3dMoveLine(&leg1, &off, 1);
    ltrans3dMoveLine(&leg2, &off, 1);
    return true;
  }

  void relaidPiece(tagRVCT3 rl) {
    rl.e = leg1.s;
    tagRPT3 dir = end->axisVectors.axisUp;
    B_FigNode* piece = nullptr;
    int32_t runMode = 0;
    uint8_t pick = 0;
    const bool aligned = rl.Length() > 0 && sameDir(unitOf(rl), unitOf(leg1));
    if (aligned && mode == ACD_BUILD_COMMIT) {
      if (acmdRouteRebuildPieceHook) piece = acmdRouteRebuildPieceHook(sheet, &rl, &dir, &end->size, 1, 0, 0, relayout);
    } else if (!aligned && committing(mode)) {
      if (acmdRouteRebuildPieceHook)
        piece = acmdRouteRebuildPieceHook(sheet, &rl, &dir, &end->size, 0, 0, mode, relayout);
      runMode = mode;
      pick = end->joint1;
    }
    BGB_CSheet* ps = piece ? bfigGetNodeSheet(piece) : nullptr;
    acmdRouteMakeStraightRun(*ctx, ps ? ps : sheet, piece, &rl, &dir, &start, form, runMode, 0, 0, pick, 1, -1, -1,
                             FIG_KIND_MEMBER, 1, nullptr, 1);
  }

  void outline() {
    if ((acmdRouteEndsMatch(&end->size, runSize, 0, nullptr) || acmdGetShokiKindFlag(0)) && cls != 12 && cls != 13)
      acmdRouteMakeOutlineForm(*ctx, sheet, end, &start, K, 0, 0, mode);
  }

  // Class 3: a duct socket offsets the run by the level value at the end of the line.
  void socketTail(const tagRVCT3& t, tagRVCT3* g, tagRVCT3* out, tagACD_RouteSize* first, tagACD_RouteSize* second) {
    const tagRPT3 x = t.e.Add(scaled(unitOf(t), r * 1000 * 0.5));
    *g = {t.e, x};
    const tagRPT3 d = scaled(n, level);
    *out = {x.Add(d), t.e.Add(scaled(x.Sub(t.e), 2)).Add(d)};
    tagRPT3 sp = t.e.Add(d);
    if (corner == Corner::Straight) {
      acmdRouteShiftForView(sheet, g, out, first, runSize, &n, side);
      // The rise socket stands in line at the end of the run so far: the creator takes the line
      // that ends at its first port and the one that starts at its second, half the socket's
      // length on and the height higher (or lower); the run goes on from its second port.
      const tagRPT3 u = unitOf(t);
      tagRVCT3 in{t.s, t.e}, on{x.Add(d), x.Add(d).Add(scaled(u, r * 1000 * 0.5))};
      tagRPT3 at = t.e.Add(d);
      const tagRPT3 far = on.s;
      if (acmdRouteMakeDuctSocket(sheet, &in, &on, &at, first, form, 1, mode, 0, ctx->run, second, -1, -1, 1))
        *g = in;
      *out = {far.Sub(u), far};
      return;
    }
    acmdRouteMakeDuctSocket(sheet, g, out, &sp, first, form, 1, mode, 0, ctx->run, second, -1, -1, 1);
  }

  void panelUpkeep(const tagRVCT3& last, uint8_t levelClass) {
    tagACD_RootData& st = *ctx->data;
    const bool fromStart = corner == Corner::Straight || !acmdGetShokiKindFlag(0);
    const tagACD_RouteSize src = fromStart ? start : *runSize;
    if (!previewing(mode)) {
      st.createdSize[0] = src.size1;
      st.createdSize[1] = src.size2;
    } else {
      tagACD_RouteSize shown = *runSize;
      acmdRouteSetPanelValue(&shown, src, 0);
      st.sizeChanged = st.curSize[0] != src.size1 || st.curSize[1] != src.size2 ? 1 : 0;
      st.rememberedSize[0] = src.size1;
      st.rememberedSize[1] = src.size2;
      if (fromStart) {
        runSize->size1 = start.size1;
        runSize->size2 = start.size2;
      }
      if (corner != Corner::Straight) {
        AGB_sCSys.block.wh[0][0] = st.curSize[0];
        AGB_sCSys.block.wh[0][1] = st.curSize[1];
      }
    }
    if (!sectionSheet(sheet) && previewing(mode)) {
      if (st.sizeChanged == 1) {
        AGB_sCSys.block.wh[0][0] = st.rememberedSize[0];
        AGB_sCSys.block.wh[0][1] = st.rememberedSize[1];
      }
      panelLevel(*ctx->data, ctx->panel, last.e.z / r, levelClass);
      if (st.sizeChanged == 1) {
        AGB_sCSys.block.wh[0][0] = st.curSize[0];
        AGB_sCSys.block.wh[0][1] = st.curSize[1];
      }
    }
  }

  void handBack(const tagRVCT3& last) {
    if (committing(mode) || (relayout & 0xFF) == 1 || (relayout & 0xFF) == 2) {
      *segArg = last;
      *normalArg = accPt3Unit(n);
    }
  }

  // The unit vector from the drawn line to the axis, for a stretch of direction d: d turned by
  // 90 degrees (side 1) or 270 degrees (side 2) about the plane normal.
  tagRPT3 acrossTo(const tagRPT3& d) const {
    const tagRVCT3 axis{{0, 0, 0}, n};
    return turnedAbout(axis, d, side == 2 ? 270.0 : 90.0);
  }

  // With a side the drawn line is the duct's edge, on every stretch: the incoming axis ends half
  // its width beside the drawn corner, and the corner of the axis moves along it to where the
  // outgoing axis, half the run's width beside the outgoing stretch, meets it. The free angle's
  // outgoing stretch runs from the drawn corner to the pick, so its axis ends beside the pick. A
  // change of width at a slight turn would send that meeting point far off: the outgoing axis
  // then keeps the incoming offset.
  void cornerOnEdge() {
    if (side != 1 && side != 2) return;
    const bool section = sectionSheet(sheet);
    const double half0 = (section ? start.size2 : start.size1) * r * 0.5;
    double half1 = (section ? runSize->size2 : runSize->size1) * r * 0.5;
    if (half0 <= 0) return;
    const tagRPT3 d0 = unitOf(leg1);
    const tagRPT3 a0 = acrossTo(d0);
    const tagRPT3 drawnCorner = leg1.e.Sub(scaled(a0, half0));
    tagRPT3 d1 = unitOf(leg2);
    if (corner == Corner::Any) {
      const tagRVCT3 drawn{drawnCorner, leg2.e};
      if (drawn.Length() <= kGap) return;
      d1 = unitOf(drawn);
    }
    const tagRPT3 a1 = acrossTo(d1);
    const double c = d0.x * d1.x + d0.y * d1.y + d0.z * d1.z;
    const double s = a1.x * d0.x + a1.y * d0.y + a1.z * d0.z;
    if (std::fabs(s) < 1e-9) return;   // no turn: no corner beside it
    if (half1 <= 0 || std::fabs(s) < 0.5) half1 = half0;
    // The axis corner: half0 beside the incoming stretch and half1 beside the outgoing one.
    const double along = (half1 - half0 * c) / s;
    const tagRPT3 axisCorner = leg1.e.Add(scaled(d0, along));
    const tagRPT3 out = corner == Corner::Any ? leg2.e.Add(scaled(a1, half1)).Sub(axisCorner) : leg2.Vector();
    leg1.e = axisCorner;
    leg2 = {axisCorner, axisCorner.Add(out)};
  }

  // A member that keeps its end (the segment came back as a stub from it, and the corner lies
  // beyond): the elbow starts no earlier than that end. A trial elbow on copies shows where its
  // first port falls; when that lies behind the end, the corner and the outgoing leg move on
  // along the run until it meets the end.
  void startAtKeptEnd(const tagRPT3& keptEnd) {
    tagRVCT3 a = leg1, b = leg2;
    tagACD_RouteSize s = start, rs = *runSize;
    B_CListForm trial;
    elbowOn(&a, &b, &s, &rs, &trial, 0, 0, acmdRouteNormalizeShapeKind(mode));
    trialStart(leg1, &a, b, true);
    const tagRVCT3 gap{a.e, keptEnd};
    if (gap.Length() <= kGap || !sameDir(unitOf(gap), unitOf(leg1))) return;
    const tagRPT3 d0 = unitOf(leg1);
    const double dx = gap.e.x - gap.s.x, dy = gap.e.y - gap.s.y, dz = gap.e.z - gap.s.z;
    const tagRPT3 mv = scaled(d0, dx * d0.x + dy * d0.y + dz * d0.z);
    leg1.e = leg1.e.Add(mv);
    leg2 = {leg2.s.Add(mv), leg2.e.Add(mv)};
  }

  void run90or45orAny() {
    tagACD_RootRun& work = *ctx->run;
    joinAtEnd();
    bool swapped = false;
    // A straight the run goes on from (one it laid, or an existing straight whose open end it
    // started on) is cut back for the elbow; any other member keeps its end and the corner
    // lies beyond it.
    const bool goesOnFromStraight = work.secondCreator != 0 ||
                                    (alive(end->node) && end->node == ctx->data->curStraight &&
                                     end->endState == ACD_END_OPEN && bobjSend(end->node, ZFG_MSG_IS_STRAIGHT, nullptr) == 1);
    if (joined == 1 && !goesOnFromStraight) {
      K.s = L.s;
      L = {L.e, beyondEnd(L, 100.0)};
      swapped = true;
      extended = 1;
      joined = 0;
    }
    const tagRVCT3 axis{L.e, L.e.Add(n)};
    tagRPT3 f{};
    leg1 = L;
    if (corner == Corner::Turn45) {
      tagRPT3 y;
      acmdRouteMoveLine(&L.e, &L, 500.0, &y);
      leg2 = {L.e, turnedAbout(axis, y, turnType == 1 ? 45 : 315)};
    } else if (corner == Corner::Turn90) {
      const tagRPT3 pp{P.x, P.y, 0};
      lpt3dVertToLine(&pp, &L, &f);
      leg2 = {L.e, turnedAbout(axis, L.s, turnType == 0 ? 270 : 90)};
    } else {
      tagRPT3 y;
      acmdProjectPointToPlaneZ(&L.e, &n, &P, &y);
      leg2 = {L.e, y};
    }
    if (!swapped) cornerOnEdge();
    acmdRouteShiftForView(sheet, &leg1, &leg2, &start, runSize, normalArg, side);
    if (extended == 1) startAtKeptEnd(L.s);
    if (!swapped) K.s = leg1.s;
    const tagRPT3 outDir = unitOf(leg2);
    const tagRVCT3 v = work.lastCornerLeg;
    bool merged = false;
    if (joined == 1) {
      if (corner == Corner::Turn90)
        merged = jointCheck90(v, f);
      else
        jointCheck();
    }
    bool moved = false;
    tagRVCT3 rl{};
    if (merged) {
      mergeElbows(v);
    } else {
      if (corner == Corner::Turn90) moved = relayoutMove(&rl);
      elbow(1, mode);
    }
    if (committing(mode)) {
      work.lastCornerLeg = leg1;
      work.lastCornerDir = end->axisVectors.axisUp;
    }
    if (moved) {
      relaidPiece(rl);
    } else {
      K.e = leg1.s;
      outline();
    }
    if (mode == ACD_BUILD_COMMIT && corner != Corner::Any) work.cornerElbow = 0;
    if (corner == Corner::Turn90 && mode != ACD_BUILD_PREVIEW) work.cornerElbow = 0;
    if (cls == 4) {
      // The rise/drop leg starts where the elbow's outgoing leg leaves it: its second port.
      leg1 = {leg2.s, leg2.s.Add(scaled(unitOf(leg2), 100.0))};
      extended = 1;
      acmdRouteLevelLeg45(*ctx, sheet, &leg1, &n, runSize, level, turnType, form, &extended, &joined, mode, end,
                          runSize,
                          side);
      leg2 = leg1;
    } else if (cls == 3) {
      const tagRVCT3 t = leg2;
      socketTail(t, &leg1, &leg2, &run, nullptr);
    }
    if (corner == Corner::Turn90 && !merged && mode == ACD_BUILD_COMMIT && cls != 3 && cls != 4) work.cornerElbow = 1;
    // The elbow (or the socket that took the place of two) left the outgoing leg starting at its
    // far port: the run goes on from there.
    if (cls != 3 && cls != 4 && outDir.Length() > 0) leg2 = {leg2.s.Sub(outDir), leg2.s};
    if (relayout == 0)
      acmdRouteSegmentGeometry(*ctx, sheet, &leg2, &n, &P, runSize, form, mode, 0, 0, 0, 0, nullptr);
    panelUpkeep(leg2, cls);
    handBack(leg2);
  }

  void runStraight() {
    tagACD_RootData& st = *ctx->data;
    tagACD_RootRun& work = *ctx->run;
    joinAtEnd();
    if (st.routeMode == 8) {
      w = L;
      if (!sectionSheet(sheet) && previewing(mode)) {
        double lv = w.e.z / r;
        if (lfigCmpr1D(w.s.z, w.e.z) != 0 && AGB_sCSys.block.kind == AGB_KIND_RECT_DUCT) {
          const double h = AGB_sCSys.block.wh[0][1];
          if (acmdCurAlignment() == 1) lv -= h * 0.5;
          if (acmdCurAlignment() == 2) lv += h * 0.5;
        }
        panelLevel(*ctx->data, ctx->panel, lv, cls);
      }
      handBack(w);
      return;
    }
    if (mode != ACD_BUILD_PREVIEW) work.cornerElbow = 0;
    if (cls == 4) {
      acmdRouteLevelLeg45(*ctx, sheet, &L, &n, &start, level, 4, form, &extended, &joined, mode, end, runSize, side);
      w = L;
      if (relayout == 0)
        acmdRouteSegmentGeometry(*ctx, sheet, &w, &n, &P, &start, form, mode, 0, 0, 0, 0, nullptr);
    } else if (cls == 3) {
      tagRVCT3 g{};
      socketTail(L, &g, &w, &start, runSize);
      if (relayout == 0) st.curStraight = end->node;
      if (acmdRouteEndsMatch(&end->size, runSize, 0, nullptr) && alive(st.curStraight) &&
          bobjSend(st.curStraight, ZFG_MSG_IS_STRAIGHT, nullptr) == 1)
        acmdRouteMakeOutlineForm(*ctx, sheet, end, &start, L, 0, 0, mode);
      if (relayout == 0)
        acmdRouteSegmentGeometry(*ctx, sheet, &w, &n, &P, runSize, form, mode, 0, 0, 0, 0, nullptr);
      start = *runSize;
    } else {
      if (relayout == 0)
        acmdRouteSegmentGeometry(*ctx, sheet, &L, &n, &P, &start, form, mode, 0, 0, 1, 1,
                                 end->groupAttr);
      w = L;
    }
    if (relayout == 0) panelUpkeep(w, cls);
    handBack(w);
  }

  // The run leaves a vertical stretch: the joint at its end faces the pick, a 90-degree elbow at
  // the level turns it into the horizontal, the vertical piece is laid up to the elbow.
  void runFromVertical() {
    tagACD_RootData& st = *ctx->data;
    tagACD_RootRun& work = *ctx->run;
    tagRVCT3 v = L;
    joined = alive(end->node) ? 0 : 1;
    tagRPT pp = P;
    tagRVCT3 d{{v.e.x, v.e.y, 0}, {pp.x, pp.y, 0}};
    if (d.Length() == 0) {
      pp.x += 1.0;
      d.e.x += 1.0;
    }
    const tagRPT3 du = unitOf(d);
    tagRPT3 n2 = du;
    if (end->runKind == ACD_RUN_ROUND) {
      n2 = scaled(du, -1);
    } else if (alive(end->node)) {
      tagRPT3 q;
      acmdProjectPointToPlaneZ(&v.e, &n, &P, &q);
      const tagRPT3 base = v.e.Add(n);
      int best = 0;
      double bestDist = 0;
      tagRPT3 bestEnd = base;
      for (int i = 0; i < 4; ++i) {
        const tagRPT3 e = i == 0 ? base : turnedAbout(v, base, 90.0 * i);
        const double dd = e.Sub(q).Length();
        if (i == 0 || dd < bestDist) {
          best = i;
          bestDist = dd;
          bestEnd = e;
        }
      }
      if (best % 2 == 1) {
        std::swap(end->size.size1, end->size.size2);
        std::swap(runSize->size1, runSize->size2);
      }
      AGB_sCSys.block.wh[0][0] = runSize->size1;
      AGB_sCSys.block.wh[0][1] = runSize->size2;
      end->axisVectors.axisUp = unitOf({v.e, bestEnd});
      n2 = end->axisVectors.axisUp;
      start = end->size;
    }
    const tagRVCT3 passedIn = *segArg;
    acmdRouteBuildSegmentEnd(*ctx, sheet, &v, &n2, &start, form, 4, level, 11, mode, &extended, &joined, end, runSize,
                             relayout, side, 0);
    if (end->runKind == ACD_RUN_ROUND) work.lastSegment = passedIn;
    if (st.routeMode == 8) {
      if (!sectionSheet(sheet) && previewing(mode)) panelLevel(*ctx->data, ctx->panel, v.e.z / r, 1);
      if (!st.curStraight && !sectionSheet(sheet) && mode == ACD_BUILD_COMMIT)
        acmdRouteShowLevel(v.e.z / r, uint8_t(mode), 1, &st.newLevel);
      return;
    }
    // The elbow at the level.
    tagRPT3 c0 = v.e;
    const tagRMEN3 plane{0, 0, 1, -level};
    zlmGeom3dXLineMenInfLineMen(&v, &plane, &c0);
    tagRPT3 ls;
    acmdRouteMoveLine(&c0, &v, -100.0, &ls);
    leg1 = {ls, c0};
    leg2 = {c0, {c0.x + pp.x - v.e.x, c0.y + pp.y - v.e.y, c0.z}};
    tagRPT3 u = accPt3Unit(leg1.Vector());
    acmdRouteShiftForView(sheet, &leg1, &leg2, &start, runSize, &u, side);
    const tagRVCT3 a0 = leg1, b0 = leg2;
    acmdRouteMakeElbow90(*ctx, sheet, &leg1, &leg2, &start, form, 0, 0, acmdRouteNormalizeShapeKind(mode), 0, 0, 0,
                         runSize, 1, 0, -1, -1);
    // Where the trial put the elbow's start decides the move; the elbow is made on the legs as
    // they came, moved as far.
    const tagRPT3 trialStart = leg1.e;   // the trial leaves leg 1 ending at the elbow's start
    leg1 = a0;
    leg2 = b0;
    tagRVCT3 rl = v;
    if (alive(st.curStraight)) {
      ZFG_BziLinkInfo info;
      if (bobjSend(st.curStraight, ZFG_MSG_LINK_INFO, &info) == 0) {
        if (lchkpos3dPtPt(&info.pt[1], &v.e)) rl = {info.pt[0], info.pt[1]};
        else if (lchkpos3dPtPt(&info.pt[0], &v.e)) rl = {info.pt[1], info.pt[0]};
      }
      zfigBziLinkInfoFree(&info);
    }
    const tagRPT3 rd = unitOf(rl);
    tagRPT3 mv{0, 0, 0};
    if (!lchkpos3dPtPt(&trialStart, &rl.e)) {
      if (joined == 0 && !sameDir(unitOf({rl.e, trialStart}), rd))
        mv = rl.e.Sub(trialStart);
      else if (!lchkpos3dPtPt(&trialStart, &rl.s) && joined == 1 && !sameDir(unitOf({rl.s, trialStart}), rd))
        mv = rl.s.Sub(trialStart);
    }
    ltrans3dMoveSeg(&leg1, &mv, 1);
    ltrans3dMoveSeg(&leg2, &mv, 1);
    const tagRPT3 elbowStart = trialStart.Add(mv);
    acmdRouteMakeElbow90(*ctx, sheet, &leg1, &leg2, &start, form, 0, 1, mode, 0, 0, 0, runSize, 1, 0, -1, -1);
    if (mode == ACD_BUILD_COMMIT) {
      tagRVCT3 piece{v.e, elbowStart};
      if (piece.Length() > kGap) {
        B_FigNode* rebuilt = acmdRouteRebuildPieceHook
                                 ? acmdRouteRebuildPieceHook(sheet, &piece, &n2, &start, 1, mode, mode, relayout)
                                 : nullptr;
        BGB_CSheet* ps = rebuilt ? bfigGetNodeSheet(rebuilt) : nullptr;
        acmdRouteMakeStraightRun(*ctx, ps ? ps : sheet, rebuilt, &piece, &n2, &start, form, 0, 0, 0, 0, 1, -1, -1,
                                 FIG_KIND_MEMBER, 1, nullptr, 1);
      }
    }
    n = {0, 0, 1};
    if (relayout == 0) {
      // The elbow left the outgoing leg starting at its far port: the straight that carries the
      // run on to the pick starts there.
      const tagRPT3 outDir = unitOf(leg2);
      if (outDir.Length() > 0) leg2 = {leg2.s.Sub(outDir), leg2.s};
      acmdRouteSegmentGeometry(*ctx, sheet, &leg2, &n, &P, runSize, form, mode, 0, 0, 0, 0, nullptr);
      panelUpkeep(leg2, 1);
    }
    handBack(leg2);
  }

  void go() {
    if (!sheet || !segArg || !normalArg || !picked || !end || !runSize) return;
    bound = acmdRouteWithRun(caller);
    ctx = &bound;
    if (corner == Corner::Straight) alignLevel();
    r = acmdSheetScaleRatio(sheet);
    start = end->size;
    run = *runSize;
    L = *segArg;
    P = *picked;
    n = *normalArg;
    if (corner == Corner::Straight)
      runStraight();
    else if (corner == Corner::FromVertical)
      runFromVertical();
    else
      run90or45orAny();
  }
};

}  // namespace

void acmdRouteSegStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                          double level,
                          uint8_t segClass, B_CListForm* form, int32_t mode, tagACD_RootMember* end,
                          tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int) {
  Turn{ctx, Corner::Straight, sheet, seg, normal, picked, level, segClass, form, 4, mode, end, runSize, relayout,
       side}
      .go();
}

void acmdRouteSegTurn90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                        double level,
                        uint8_t segClass, B_CListForm* form, int32_t turnType, int32_t mode, tagACD_RootMember* end,
                        tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int) {
  Turn{ctx, Corner::Turn90, sheet, seg, normal, picked, level, segClass, form, turnType, mode, end, runSize,
       relayout, side}
      .go();
}

void acmdRouteSegTurn45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                        double level,
                        uint8_t segClass, B_CListForm* form, int32_t turnType, int32_t mode, tagACD_RootMember* end,
                        tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int) {
  Turn{ctx, Corner::Turn45, sheet, seg, normal, picked, level, segClass, form, turnType, mode, end, runSize,
       relayout, side}
      .go();
}

void acmdRouteSegTurnAny(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                         double level,
                         uint8_t segClass, B_CListForm* form, int32_t turnType, int32_t mode, tagACD_RootMember* end,
                         tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int) {
  Turn{ctx, Corner::Any, sheet, seg, normal, picked, level, segClass, form, turnType, mode, end, runSize,
       relayout, side}
      .go();
}

void acmdRouteSegFromVertical(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal,
                              tagRPT* picked, double level,
                              B_CListForm* form, int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                              int32_t relayout, uint8_t side, int) {
  Turn{ctx, Corner::FromVertical, sheet, seg, normal, picked, level, 11, form, 4, mode, end, runSize, relayout, side}.go();
}

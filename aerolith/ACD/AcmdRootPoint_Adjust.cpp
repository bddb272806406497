// Geometric services of the segment engine: the 90-degree elbow of a rectangular duct where a
// run stops climbing or falling, and the start and end points of a segment put where they must
// lie against the member the segment meets (half a duct width to the side, past the member's end,
// on its side face), with the arrow mark shown at the member.
#include <cmath>

#include "ACC_SourceInfo.h"
#include "AcmdRootLib.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteDispatch_Geom.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Turns a run segment, a member end and a size into corrected points, which go back through the
// callers' own pointers: most geometry arguments are read on entry and overwritten on return. The
// start and end corrections read the current run segment from acmdRootRun, so it has to be up to
// date before either is called. Cases are picked by connection code, run kind, end state and side,
// and a later case may replace the point an earlier one left. In preview modes the start
// correction also moves the drawing system's hold base, which the picked point is then recomputed
// against. The elbow builder stands apart: it makes figures in the caller's list and hands back
// the size and leg to go on with.
ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint_Adjust.cpp");

namespace {

using acdDispatch::unitOf;
// The direction comes from s but the distance is counted from p, which need not lie on s. A
// negative d goes backwards, which the corner shifts of the end correction rely on.
tagRPT3 along(const tagRPT3& p, const tagRVCT3& s, double d) {
  tagRPT3 out{};
  acmdRoutePointAlong(&p, &s, d, &out);
  return out;
}
tagRPT3 beyond(const tagRVCT3& s, double d) {
  tagRPT3 out{};
  acmdRoutePointBeyondEnd(&s, d, &out);
  return out;
}
tagRPT3 turn(const tagRPT3& p, double deg, const tagRVCT3& axis) { return acdDispatch::turnAbout(p, axis, deg); }
tagRVCT3 vertical(const tagRPT3& p) { return {p, {p.x, p.y, p.z + 1}}; }
// Turned to the side: 90 degrees for side 1, 270 for side 2, as it is for no side.
tagRPT3 turnSide(const tagRPT3& p, uint8_t side, const tagRVCT3& axis) {
  if (side == 1) return turn(p, 90, axis);
  if (side == 2) return turn(p, 270, axis);
  return p;
}
// Plan direction in degrees. The difference of two such angles is not brought into one turn here,
// so the callers test each band in its positive and its negative form: 80 - 350 = -270 is the same
// turn as 90.
double planAngle(const tagRVCT3& s) {
  double a = 0;
  lfig3dGetVctAng(&s, &a, nullptr);
  return a;
}
// Band bounds within the angle tolerance: closed bounds take a turn that misses them by rounding,
// open ones leave it out.
constexpr double kTol = 0.0002;
// The four forms are built to meet without overlap: with bounds 89 to 135, in() takes 135.0001,
// and inOO() from 135 to 225 leaves that same value out.
bool in(double d, double lo, double hi) { return d >= lo - kTol && d <= hi + kTol; }
bool inCO(double d, double lo, double hi) { return d >= lo - kTol && d < hi - kTol; }
bool inOC(double d, double lo, double hi) { return d > lo + kTol && d <= hi + kTol; }
bool inOO(double d, double lo, double hi) { return d > lo + kTol && d < hi - kTol; }

// Plan meeting point of two lines; false when they are parallel.
bool planCross(const tagRVCT3& a, const tagRVCT3& b, tagRPT* out) {
  const double ax = a.e.x - a.s.x, ay = a.e.y - a.s.y, bx = b.e.x - b.s.x, by = b.e.y - b.s.y;
  const double den = ax * by - ay * bx;
  if (std::fabs(den) < 1e-12) return false;
  // Both lines count as endless, so t may fall outside 0 to 1. Example: a from (0,0) to (10,0) and
  // b from (4,-2) to (4,3) give den 50, t = 20/50 = 0.4 and the point (4,0). On a false return,
  // also for a line of no plan length, out is left untouched.
  const double t = ((b.s.x - a.s.x) * by - (b.s.y - a.s.y) * bx) / den;
  *out = {a.s.x + ax * t, a.s.y + ay * t};
  return true;
}

bool isPreview(int32_t mode) { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }

}  // namespace

// size and out are both input and output: out gives the direction to leave in and comes back as
// the second leg, and size comes back as the elbow used it. A duct of 400 by 200 leaving at 90
// degrees to ref returns as 200 by 400, and the record's other fields are replaced by those of a
// fresh one. With a null among the checked pointers nothing is made or changed.
void acmdRouteMakeLevelElbow(BGB_CSheet* sheet, const tagRVCT3* base, const tagRVCT3* ref, tagACD_RouteSize* size,
                             tagRVCT3* out, double levelDistance, int useDistance, B_CListForm* list, int32_t mode,
                             int) {
  if (!sheet || !base || !ref || !size || !out) return;
  const double ratio = acmdSheetScaleRatio(sheet);
  // Between 45 and 135 degrees the duct lies turned on its side after the elbow.
  const double ang = std::fabs(lfig3dGetVctVctAng(ref, out));
  tagACD_RouteSize work{};
  work.size1 = size->size1;
  work.size2 = size->size2;
  if (ang > 45 && ang < 135) std::swap(work.size1, work.size2);
  // Just the amount is kept, as the direction comes from base: with ratio 1, level 3000 and a base
  // starting at 2500 or at 3500, the corner lies 500 along base either way.
  double d = useDistance ? levelDistance : AGB_sCSys.GetLevel() * ratio - base->s.z;
  d = std::fabs(d);
  const tagRPT3 p = along(base->s, *base, d);
  // The second leg takes its direction from out and a fixed length of 1000; the length of out
  // itself plays no part.
  tagRVCT3 leg1{base->s, p}, leg2{p, along(p, *out, 1000.0)};
  if (isPreview(mode)) {
    // This extra call, made in previews alone, is there to learn where the first port falls. The
    // call after the block runs in every mode and works from the legs as this block leaves them.
    acmdRouteMakeElbow90(acmdRootContext, sheet, &leg1, &leg2, &work, list, 0, 0, mode, ACD_RUN_RECT, 0, 0,
                         nullptr, 0, 0, -1, -1);
    // The creator leaves the first leg ending at the elbow's first port. When that port would
    // not lie at or past the base end, both legs are moved so that the elbow begins there.
    if (!lchkpos3dPtPt(&leg1.e, &base->e)) {
      const tagRVCT3 toPort{base->e, leg1.e};
      const tagRPT3 u = unitOf(toPort), v = unitOf(*base);
      // Equal directions mean that the port is already past the base end, and nothing moves. For a
      // climbing base ending at 3000 with the port at 2900, the directions are opposite and both
      // legs go up by 100; moving them together keeps the corner between them.
      if (!lchkpos3dPtPt(&u, &v)) {
        const tagRPT3 mv = base->e.Sub(leg1.e);
        ltrans3dMoveSeg(&leg1, &mv, 0);
        ltrans3dMoveSeg(&leg2, &mv, 0);
      }
    }
  }
  acmdRouteMakeElbow90(acmdRootContext, sheet, &leg1, &leg2, &work, list, 0, 1, mode, ACD_RUN_RECT, 0, 0, nullptr, 0,
                       0, -1, -1);
  // On commit the stretch between the base end and the elbow's port is filled with a straight
  // piece in the elbow's size. The tolerance keeps a piece of practically no length from being
  // made.
  if (mode == ACD_BUILD_COMMIT && lfig3dLengPtPt(&leg1.e, &base->e) > LFIG_TOL_LEN) {
    tagRVCT3 stretch{base->e, leg1.e};
    tagRPT3 orient = unitOf(*out);
    acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &orient, &work, list, 0, ACD_RUN_RECT, 0, 0, -1, -1,
                               FIG_KIND_MEMBER);
  }
  *size = work;
  *out = leg2;
}

// The numbered cases run one after another on the same point w, which starts at the end of the
// current run segment. When no case applies, adjusted keeps what the caller put there, and the
// preview step at the end still reads it, so it must hold a valid point on entry.
void acmdRouteAdjustStartPoint(BGB_CSheet* sheet, tagRPT* picked, tagRPT* adjusted, uint8_t code, double x,
                               tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t runKind, uint8_t side,
                               uint8_t mode, uint8_t levelFlag) {
  if (!sheet || !adjusted || !member || !runSize) return;
  const tagACD_RootRun& run = acmdRootRun;
  const tagACD_RootData& st = acmdRootData;
  const tagRVCT3& runSeg = run.curSeg;
  const tagRVCT3& mSeg = member->seg;
  const tagRPT3 cur = runSeg.e;
  tagRPT3 w = cur;
  auto write = [&] { *adjusted = {w.x, w.y}; };
  const bool section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  const double ratio = acmdSheetScaleRatio(sheet);
  // In a section view the duct's height is what shows across the run, so size2 takes the place of
  // the width.
  const double half = (section ? runSize->size2 : runSize->size1) * ratio * 0.5;
  const tagRPT3 upDir = unitOf(st.upAxis), axisDir = unitOf(member->figAxis);
  const tagRPT3 downDir{-upDir.x, -upDir.y, -upDir.z};
  // The side end's axis counts as vertical whether it points up or down. Case 7 then makes no
  // sideways shift.
  const bool verticalSide =
      member->endState == ACD_END_SIDE && (lchkpos3dPtPt(&axisDir, &upDir) || lchkpos3dPtPt(&axisDir, &downDir));
  const uint8_t mk = member->runKind;
  const bool flag0 = acmdGetShokiKindFlag(0) != 0;
  const bool sameW = runSize->size1 == member->size.size1, sameH = runSize->size2 == member->size.size2;

  // 1. Rectangular duct on a rectangular duct's end.
  if (mk == ACD_RUN_RECT && runKind == ACD_RUN_RECT && member->endState != ACD_END_SIDE && (flag0 || sameW || sameH)) {
    if (code != 11 && side != 0) {
      if (code == 12 || code == 13) {
        // The point half a width past the end, turned about the vertical through that end, lands
        // beside it: a run along x ending at (1000,0) with half 200 gives (1200,0), then y 200 off
        // the run with x back at 1000. Side 2 lands opposite side 1.
        w = turnSide(beyond(runSeg, half), side, vertical(cur));
      } else {
        // Here the turn is about the member's own up axis through its end, so the shift follows a
        // member whose up direction is not vertical.
        const tagRVCT3 axis{mSeg.e, mSeg.e.Add(member->axisVectors.axisUp)};
        w = turnSide(beyond(mSeg, half), side, axis);
      }
      write();
    }
  }
  // 2. Round duct from a rectangular one.
  if (mk == ACD_RUN_RECT && runKind == ACD_RUN_ROUND && code == 1 && run.dispatcherByte != 1) {
    w = along(w, runSeg, runSize->size1);
    write();
  }
  // 3. Rectangular duct from a round one.
  if (mk == ACD_RUN_ROUND && runKind == ACD_RUN_RECT && code != 11 && side != 0) {
    w = turnSide(beyond(runSeg, half), side, vertical(cur));
    if (member->endState == ACD_END_SIDE && run.dispatcherByte == 1) {
      // On a side end the shifted point is brought back in plan onto the member's axis line; its
      // height is left alone, as the result holds x and y only.
      tagRPT3 foot{};
      lpt3dVertToLine(&w, &member->figAxis, &foot);
      w.x = foot.x;
      w.y = foot.y;
    }
    write();
  }
  // 4. Rectangular ducts of another size without the size-change flag.
  if (mk == ACD_RUN_RECT && runKind == ACD_RUN_RECT && member->endState != ACD_END_SIDE && !flag0 && (!sameW || !sameH) &&
      code != 11 && code != 1 && side != 0) {
    // This can run after case 1 has already written: with a member of 400 by 200, a run of 400 by
    // 300 and the flag clear, the equal width admits case 1 and the unequal height admits this
    // one. The point is measured afresh from the run segment, so it replaces the earlier one and
    // does not add to it.
    w = turnSide(beyond(runSeg, half), side, vertical(cur));
    write();
  }
  // 5. Round ducts and pipes of matching kinds.
  if (acmdRouteShapeKindsMatch(runKind, mk)) {
    bool changed = false;
    if (runSize->size1 != member->size.size1 && member->endState != ACD_END_SIDE && code == 1 &&
        run.dispatcherByte != 1) {
      w = along(w, runSeg, runSize->size1);
      changed = true;
    }
    if (member->endState == ACD_END_SIDE) {
      w = mSeg.s;
      changed = true;
      // For these two variants the choice on a side end is narrowed step by step: code 0 keeps the
      // member segment's start, other codes take its end, and code 1 with the level flag goes back
      // to the start. Code 13 goes on from the end to the elbow below.
      if (mk >= 1 && mk <= 3 && (st.kindVariant[3] == 3 || st.kindVariant[3] == 4)) {
        if (code != 0) w = mSeg.e;
        if (levelFlag == 1 && code == 1) w = mSeg.s;
        if (code == 13) {
          // The level plane at height x: the member's line bent onto it by an elbow.
          const tagRMEN3 plane{0, 0, 1, -x};
          tagRPT3 i{};
          // On a result of 1 the meeting point is not used, and w stays at the member's end.
          if (zlmGeom3dXLineMenInfLineMen(&mSeg, &plane, &i) != 1) {
            // The second leg is the member's direction laid flat on the level: with i at
            // (1000,0,3000) and a direction of (0.6,0,0.8), a is first (1060,0,3080) and then
            // (1060,0,3000).
            tagRPT3 a = along(i, mSeg, 100.0);
            a.z = x;
            tagRVCT3 leg1{mSeg.e, i}, leg2{i, a};
            B_CListForm tmp;
            tagACD_RouteSize rs = *runSize;
            // The elbow is made for its measurements: it goes to a local list with a copy of the
            // size, so the caller's size stays as it was. The two legs as the call leaves them,
            // added to the member's end, give the new start.
            acmdRouteMakeElbowAny(acmdRootContext, member->sheet ? member->sheet : sheet, &leg1, &leg2, &rs, &tmp, 0, 0,
                                  ACD_BUILD_PREVIEW, runKind, 0, 0, nullptr, 0, -1, -1);
            w = mSeg.e.Add(leg1.Vector()).Add(leg2.Vector());
            tagRPT3 p1{}, p2{};
            const tagRPT wp{w.x, w.y}, pp{picked ? picked->x : w.x, picked ? picked->y : w.y};
            acmdProjectPointToPlaneZ(&mSeg.e, &member->axisVectors.axisUp, &wp, &p1);
            acmdProjectPointToPlaneZ(&mSeg.e, &member->axisVectors.axisUp, &pp, &p2);
            const double a1 = planAngle(mSeg);
            const tagRVCT3 s12{p1, p2};
            // Without a picked point, or with one that projects onto w, there is no direction to
            // measure. The member's own angle then makes the difference 0, and the elbow's point
            // stands.
            const double a2 = lchkpos3dPtPt(&p1, &p2) ? a1 : planAngle(s12);
            const double diff = a2 - a1;
            if (in(diff, 225, 271) || in(diff, -135, -89) || in(diff, 89, 135) || in(diff, -271, -225)) {
              const uint8_t ref = acmdRouteLevelRefCodeForSlope(&st, x, 0, st.buildFromStart, levelFlag,
                                                                member->endState);
              const double l = acmdRouteElbowLegLength(sheet, &member->size, mk, 0, 0, levelFlag, member->endState,
                                                       mode, 0, ref, 1);
              // For turns of about 89 to 135 degrees to either side, the start goes onto the
              // member's line at the elbow's leg length. LFIG_NO_VALUE stands for no length found,
              // and the elbow's point is then kept.
              if (l < LFIG_NO_VALUE) w = along(mSeg.e, mSeg, l);
            }
          }
        }
      }
    }
    if (member->endState == ACD_END_POINT && code == 1) {
      w = beyond(runSeg, runSize->size1);
      changed = true;
    }
    if (member->endState == ACD_END_OPEN && runSize->size1 == member->size.size1 && !lchkpos3dPtPt(&w, &mSeg.e) &&
        code == 1) {
      w = beyond(runSeg, runSize->size1);
      changed = true;
    }
    if (changed) write();
  }
  // 6. Refrigerant pipes.
  if (mk == ACD_RUN_REFR && runKind == ACD_RUN_REFR) {
    // On a side end a difference in sizeB alone does not count as a change of size.
    const bool differs = runSize->sizeA != member->size.sizeA ||
                         (member->endState != ACD_END_SIDE && runSize->sizeB != member->size.sizeB);
    bool changed = false;
    if (differs && code == 1) {
      w = along(w, runSeg, 200.0);
      changed = true;
    }
    if (code == 1 && member->endState == ACD_END_SIDE) {
      w = mSeg.s;
      changed = true;
    } else if (code == 1 && member->endState == ACD_END_POINT) {
      // Measured from the run segment and not from w, so a pipe that also differs in size ends 200
      // past the run's end and not 400.
      w = beyond(runSeg, 200.0);
      changed = true;
    }
    if (changed) write();
  }
  // 7. Rectangular duct on a rectangular duct's side.
  if (mk == ACD_RUN_RECT && runKind == ACD_RUN_RECT && member->endState == ACD_END_SIDE) {
    bool changed = false;
    if (code != 11 && code != 10 && side != 0 && !verticalSide) {
      w = turnSide(beyond(runSeg, half), side, vertical(cur));
      changed = true;
    }
    // This comes after the sideways shift on purpose of order: with joint1 at 1 the member
    // segment's start wins, whatever the code or side.
    if (member->joint1 == 1) {
      w = mSeg.s;
      changed = true;
    }
    if (changed) write();
  }
  if ((mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW) && sheet->zum) {
    // The hold base must be set before the picked point is recomputed, as the recomputation is
    // meant to work from the adjusted start. A copy is passed, so a failed call leaves the
    // caller's point unchanged.
    BGB_sCSys.coordSet.SetHoldBase(sheet->zum->zid, {adjusted->x, adjusted->y, 0});
    if (picked) {
      tagRPT t = *picked;
      if (brevsTempPt(sheet->zum->zid, &t, 0)) *picked = t;
    }
  }
}

// The dispatcher's end reference point: the start of the new segment against the end's member,
// by the segment class, from the run's current segment and the run size (the segment class is
// the connection code, the re-layout flag the level flag).
void acmdRouteEndRefPoint(BGB_CSheet* sheet, BGB_CSheet*, tagRPT* picked, tagRPT* pointUsed, uint8_t segClass,
                          double value, tagACD_RootMember* end, tagACD_RouteSize* size, uint8_t kind, uint8_t side,
                          int32_t mode, int32_t relayout) {
  // The mode and the re-layout flag are cut to one byte here, so a value above 255 would reach the
  // preview test and the level-flag tests changed.
  acmdRouteAdjustStartPoint(sheet, picked, pointUsed, segClass, value, end, size, kind, side,
                            static_cast<uint8_t>(mode), static_cast<uint8_t>(relayout));
}

// pickedEnd is moved to the offset line except for codes 1 and 11. memberSeg is changed just when
// the run continues an open rectangular end of fitting size, and the arrow is then drawn from the
// changed segment. projected and arrow may be null; projected is not filled for code 11, and arrow
// needs room for three points.
void acmdRouteAdjustEndPoint(BGB_CSheet* sheet, tagRVCT3* memberSeg, const tagRPT3* orient, tagRPT* pickedEnd,
                             const tagRPT* start, tagRVCT3* projected, double offset, tagRPT3 arrow[3], uint8_t code,
                             int planKind, const tagACD_RootMember* member, const tagACD_RouteSize* runSize,
                             uint8_t flag, uint8_t side) {
  if (!sheet || !memberSeg || !orient || !pickedEnd || !start || !member || !runSize) return;
  const double ratio = acmdSheetScaleRatio(sheet);
  tagRVCT3 l = *memberSeg;
  tagRPT3 v = *orient;
  tagRPT3 base = memberSeg->e;
  tagRPT3 wPt = memberSeg->e;
  bool continueFlag = false;
  tagRPT y{pickedEnd->x, pickedEnd->y};
  if (code != 11) {
    if (code == 12 || code == 13) {
      l = acmdRootRun.curSeg;
      v = {0, 0, 1};
    }
    tagRPT3 p1{}, p2{};
    // Both picked points are brought into the plane through the reference end with normal v, so
    // that the offsets below are taken in the duct's own plane.
    acmdProjectPointToPlaneZ(&l.e, &v, pickedEnd, &p1);
    acmdProjectPointToPlaneZ(&l.e, &v, start, &p2);
    if (projected) *projected = {p2, p1};
    const double a = side == 1 ? 270 : 90;
    const tagRVCT3 vAxis{p2, p2.Add(v)};
    const tagRPT3 j = turn(along(p2, l, offset), a, vAxis);
    // j and k span a line parallel to the member, offset to the chosen side of the start. Any side
    // other than 1 is treated as side 2 here.
    const tagRPT3 k = along(j, l, 100.0);
    tagRVCT3 s{p2, p1};
    // With start and end on one spot there would be no direction to measure angles from, so the
    // start is moved by 10 in x and y to give one.
    if (lchkpos3dPtPt(&p1, &p2)) {
      s.s.x += 10.0;
      s.s.y += 10.0;
    }
    const tagRPT3 o = along(p2, s, offset);
    const tagRPT3 p = turn(o, a, vAxis);
    continueFlag = member->runKind == ACD_RUN_RECT && member->endState == ACD_END_OPEN &&
                   ((runSize->size1 == member->size.size1 && runSize->size2 == member->size.size2) ||
                    acmdGetShokiKindFlag(0) != 0);
    if (acmdRootRun.straightCont == 0 || code == 1 || code == 12 || code == 13) continueFlag = false;
    tagRPT3 yy{}, q{};
    if (continueFlag) {
      // q is used again in the general case to move the new segment's line before it is crossed
      // with the member's. A continuing run is shifted squarely by the offset; otherwise the shift
      // is the perpendicular from the start to the parallel through k.
      q = p.Sub(p2);
      yy = p1.Add(q);
    } else {
      const tagRVCT3 kLine{k, k.Add(s.Vector())};
      tagRPT3 r{};
      lpt3dVertToLine(&p2, &kLine, &r);
      yy = p1.Add(r.Sub(p2));
      q = r.Sub(p);
    }
    const tagRVCT3 u{p2, o};
    const double diff = planAngle(s) - planAngle(l);
    bool general = false, turned = false;   // the general case; a 90- or 45-degree band
    if (code == 10) {
      yy = p1;
    } else if (!flag) {
      // For a 45-degree turn the corner moves by the offset times the tangent of 22.5 degrees,
      // which is the square root of 2 less 1: an offset of 200 gives about 82.8.
      const double c45 = (std::sqrt(2.0) - 1) * offset;
      if (std::fabs(diff) > 359 + kTol || std::fabs(diff) < 1 - kTol) {
        const tagRVCT3 jk{j, k};
        lpt3dVertToLine(&p1, &jk, &yy);
        wPt = l.e;
      } else if (in(diff, 225, 271) || in(diff, -135, -89)) {
        // The corner slides along the member by the full offset and the end moves with it, so the
        // new segment stays parallel. With offset 200, side 1 and the member ending at (1000,0)
        // along x, a turn of -90 puts the corner at (800,0), and a turn of 90, in the next band,
        // at (1200,0).
        wPt = along(l.e, l, side == 1 ? -offset : offset);
        yy = p1.Add(wPt.Sub(l.e));
        turned = true;
      } else if (in(diff, 89, 135) || in(diff, -271, -225)) {
        wPt = along(l.e, l, side == 1 ? offset : -offset);
        yy = p1.Add(wPt.Sub(l.e));
        turned = true;
      } else if (inCO(diff, 44, 46) || inCO(diff, -316, -314)) {
        wPt = along(l.e, l, side == 1 ? c45 : -c45);
        turned = true;
      } else if (inOC(diff, 314, 316) || inOC(diff, -46, -44)) {
        wPt = along(l.e, l, side == 1 ? -c45 : c45);
        turned = true;
      } else if (inOO(diff, 135, 225) || inOO(diff, -225, -135)) {
        // The run doubles back, so the corner stays at the end; with neither mark set, the search
        // for a straight behind the member is skipped too.
        wPt = l.e;
      } else {
        general = true;
        tagRVCT3 um = u;
        ltrans3dMoveSeg(&um, &q, 0);
        tagRPT c{};
        if (planCross(l, um, &c)) {
          tagRPT3 h{};
          acmdProjectPointToPlaneZ(&l.e, &v, &c, &h);
          wPt = h;
        } else {
          wPt = l.s;
        }
      }
    }
    if (continueFlag && (turned || general)) {
      // The corner may lie behind the member segment's start, on a straight joined behind it:
      // the member segment then starts on that straight.
      const tagRPT picked{pickedEnd->x, pickedEnd->y};
      const tagRPT from{p2.x, p2.y};
      // The call gets the member segment and the corner by pointer, so it has to come before the
      // corner is stored as the segment's end.
      const bool tied = acmdRouteSnapToStraightRun(memberSeg, l, &wPt, member) == 1;
      if (general && !tied) {
        // With no straight to tie to, the new segment is taken from a start moved back by the
        // member's length, and the end is offset again for that direction.
        const tagRPT3 t = p2.Add(l.s.Sub(l.e));
        s = {t, p1};
        tagRVCT3 moved = s;
        const tagRPT3 shift = k.Sub(p2);
        ltrans3dMoveSeg(&moved, &shift, 0);
        tagRPT3 r2{};
        lpt3dVertToLine(&t, &moved, &r2);
        yy = p1.Add(r2.Sub(t));
      }
      if (general && lfigLengPtPt(&from, &picked) < offset) {
        const tagRPT3 u = unitOf(s);
        // A pick closer to the start than the offset could fall behind the corner, so the end is
        // set one unit from it in the segment's direction.
        yy = {wPt.x + u.x, wPt.y + u.y, yy.z};
      }
    }
    if (continueFlag) memberSeg->e = wPt;
    if (code != 1) y = {yy.x, yy.y};
    base = l.e;
  }
  if (code != 1) *pickedEnd = y;
  // The arrow mark at the member.
  if (arrow) {
    tagRPT3 tip{};
    if (member->endState == ACD_END_SIDE) {
      tip = member->joint1 == 1 ? memberSeg->s : memberSeg->e;
    } else {
      const double m = (planKind == 2 ? member->size.size2 : member->size.size1) * ratio * 0.5;
      const tagRVCT3 axis{base, base.Add(v)};
      // The turn is opposite to the one used for the offset, so the arrow stands on the other side
      // of the member from the shifted line.
      tip = turn(along(base, *memberSeg, m), side == 1 ? 90 : 270, axis);
    }
    const tagRPT3 back = along(tip, *memberSeg, 70.0 * ratio);
    arrow[0] = tip;
    // Both barbs come from one point 70 times the ratio along the member from the tip, turned 30
    // degrees to either side, which makes an open arrowhead with equal arms.
    arrow[1] = turn(back, 30, vertical(tip));
    arrow[2] = turn(back, 330, vertical(tip));
  }
}

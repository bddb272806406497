// The end-connection run builder: end matching of a round duct or pipe run with the member at
// its end, the corner stage and the lead-out beyond the member.
#include "AcmdRouteEndConn.h"

#include <cmath>

#include "AcmdRolb2.h"
#include "AcmdRouteHost.h"
#include "AcmdRootStraight.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootSub.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Works out how a run joins the member at its end and whether a further leg follows.
// acmdRouteBuildRunSub gathers its input in one tagACD_RunSubWork, passes it to the routine for
// the pair of kinds, then to the corner stage, and last sets the caller's results. The record
// points at the caller's segment and sizes, so a joint made in one stage moves the segment the
// next one sees. Routines ask for a further leg through acmdRouteRunSubContinue; the finish stage
// decides whether it is granted.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConn");

namespace acdEndConn {

tagRPT3 unitOf(const tagRVCT3& s) {
  tagRPT3 u{0, 0, 0};
  // A segment without a direction yields the zero vector; along() then returns its start point,
  // and a piece laid out that way has no length.
  if (zlm3dVctToPosVctUnit(&s, &u) != 0) return {0, 0, 0};
  return u;
}
tagRPT3 unitFrom(const tagRPT3& a, const tagRPT3& b) { return unitOf(tagRVCT3{a, b}); }
bool sameDir(const tagRPT3& u, const tagRPT3& v) { return lchkpos3dPtPt(&u, &v) != 0; }
tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double k) { return {p.x + u.x * k, p.y + u.y * k, p.z + u.z * k}; }
double planLen(const tagRVCT3& s) { return std::hypot(s.e.x - s.s.x, s.e.y - s.s.y); }
void moveSeg(tagRVCT3* s, const tagRPT3& v) {
  s->s = s->s.Add(v);
  s->e = s->e.Add(v);
}
void notePoint(tagACD_RootPointState& st, const tagRPT3& p) {
  if (st.pieceArray) st.pieceArray->Insert(&p, 0xFFFFFFFFu);
}

}  // namespace acdEndConn

using namespace acdEndConn;

namespace {

bool levelChange(uint8_t segClass) { return segClass == 11 || segClass == 12 || segClass == 13; }

// Round duct run on a rectangular duct member: neck, collar or transition at the member.
void roundOnRect(tagACD_RunSubWork& w, uint8_t neck, int planKind, bool parallel, const tagRVCT3& entry, double ratio,
                 const ZGB_CShoki* shoki) {
  tagACD_RootMember* end = w.end;
  tagRVCT3* seg = w.segment;
  switch (end->endState) {
    case ACD_END_SIDE:
      if (neck <= 2) {
        // The take-off size fills one side and the other is 200 larger: 300 gives 300 x 500 in a
        // section or with parallel axes, otherwise 500 x 300.
        const int16_t q = end->runSize.size1;
        if (planKind == BGB_PLAN_SECTION || parallel) {
          w.a.size1 = q;
          w.a.size2 = static_cast<int16_t>(q + 200);
        } else {
          w.a.size1 = static_cast<int16_t>(q + 200);
          w.a.size2 = q;
        }
        // Moves the segment back by its own length and keeps its direction: 0 to 100 becomes -100
        // to 0.
        if (end->joint1 == 1) {
          const tagRPT3 s = seg->s, e = seg->e;
          seg->e = s;
          seg->s = {2 * s.x - e.x, 2 * s.y - e.y, 2 * s.z - e.z};
        }
      }
      break;
    case ACD_END_BEND92:
    case ACD_END_BEND93:
      acmdRouteReplaceEndFitting(&w, true);
      break;
    default:
      w.a.size1 = end->size.size1;
      w.a.size2 = end->size.size2;
      break;
  }
  w.b = tagACD_RouteSize{};
  w.b.size1 = w.runSize->size1;
  if (end->endState == ACD_END_SIDE && neck != 0) {
    if (neck == 2) {
      const tagRPT3 u = unitOf(*seg);
      const tagRPT3 from = seg->e;
      *seg = {from, along(from, u, 100.0 * ratio)};
      B_FigNode* const before = acmdRouteRunOr(w.ctx).lastCreated;
      acmdRouteMakeSpiralCollar(w.sheet, seg, &end->runSize, w.form, 1, w.createMode, end->joint1, w.ctx->run, -1, -1);
      acmdRouteJoinCollarToFace(acmdRouteRunOr(w.ctx), before, end->node, w.createMode);
    }
    // A joint is needed just to pass from the neck size to the run size; with equal sizes the run
    // starts on the neck as it is.
    if (end->runSize.size1 != w.runSize->size1) {
      w.a = tagACD_RouteSize{};
      w.a.size1 = end->runSize.size1;
      acmdRouteJointGeometry(*w.ctx, w.sheet, seg, w.axis, &w.a, &w.b, 10.0, ACD_RUN_ROUND, w.runFlag, 0, w.side,
                             w.form, -1,
                             -1, w.createMode, 0, nullptr, 0);
    }
    if (w.ctx->run && w.ctx->run->endOfRun) {
      w.continuation = entry;
      w.useContinuation = 1;
    }
  } else {
    B_FigNode* const before = acmdRouteRunOr(w.ctx).lastCreated;
    acmdRouteMakeTransition(*w.ctx, w.sheet, end, seg, w.axis, &w.a, &w.b, 0, w.side, w.form, w.createMode);
    // On the duct's side the transition is a collar standing on its face: its wide end is joined
    // to the duct there.
    if (end->endState == ACD_END_SIDE) acmdRouteJoinCollarToFace(acmdRouteRunOr(w.ctx), before, end->node, w.createMode);
    {
      B_CListForm scratch;
      // The trial piece gets a copy and a throwaway list, so w.b and the caller's form stay
      // untouched. A changed copy.size1 shows that a straight piece would not keep the run's size,
      // and the neck is then rounded up.
      tagACD_RouteSize copy = w.b;
      acmdRouteMakeStraightPiece(*w.ctx, w.sheet, seg, w.axis, &copy, &scratch, 1, ACD_RUN_ROUND, 0, 0, -1, -1,
                                 FIG_KIND_MEMBER);
      const int16_t f = planKind == BGB_PLAN_SECTION ? w.a.size1 : w.a.size2;
      if (f == w.runSize->size1 && copy.size1 != w.b.size1)
        end->runSize.size1 = acmdRouteNeckRoundUp(shoki, w.runSize->size1, f);
    }
    if (w.ctx->run && w.ctx->run->endOfRun) {
      const tagRPT3 u = unitFrom(seg->e, seg->s);
      const tagRPT3 e = along(seg->s, u, seg->Length());
      // This direction points backwards, so both points lie behind the segment's start: a segment
      // from 0 to 300 with an entry length of 1000 gives a continuation from -1300 to -300.
      w.continuation = {along(e, u, entry.Length()), e};
      w.useContinuation = 1;
    }
    if (w.ctx->data->outlineFlag == 1)
      acmdRouteMakeOutlineForm(*w.ctx, w.sheet, end, &w.a, tagRVCT3{end->seg.s, entry.e}, 0, 0, w.createMode);
  }
  *w.endSize = w.b;
  acmdRouteRunSubContinue(&w);
}

// Refrigerant run on a refrigerant member.
void refrigerant(tagACD_RunSubWork& w) {
  tagACD_RootMember* end = w.end;
  const bool same = w.a.sizeA == w.runSize->sizeA && w.a.sizeB == w.runSize->sizeB;
  if (end->endState == ACD_END_OPEN || end->endState == ACD_END_POINT) {
    if (same) {
      // An open end of equal size is reported as joined directly and asks for no further leg,
      // whereas a point end does ask for one.
      if (end->endState == ACD_END_OPEN)
        *w.joinedDirectly = 1;
      else
        acmdRouteRunSubContinue(&w);
      return;
    }
    // The joint may change the segment, but the outline has to reach the end point it had before.
    const tagRVCT3 before = *w.segment;
    acmdRouteJointGeometry(*w.ctx, w.sheet, w.segment, w.axis, &w.a, &w.b, 10.0, ACD_RUN_REFR, w.runFlag, 0, w.side,
                           w.form,
                           -1, -1, w.createMode, 0, nullptr, 0);
    if (w.ctx->data->outlineFlag == 1)
      acmdRouteMakeOutlineForm(*w.ctx, w.sheet, end, &w.a, tagRVCT3{end->seg.s, before.e}, ACD_RUN_REFR, w.runFlag,
                               w.createMode);
    *w.endSize = w.b;
    acmdRouteRunSubContinue(&w);
  } else if (end->endState == ACD_END_NONE && !same) {
    w.endSize->sizeA = w.runSize->sizeA;
    w.endSize->sizeB = w.runSize->sizeB;
  }
}

// Run and member of matching kinds (round with round, pipes with pipes).
void matching(tagACD_RunSubWork& w, const tagRVCT3& entry, int pairSet) {
  tagACD_RootMember* end = w.end;
  const int16_t runS = w.runSize->size1, memS = w.a.size1;
  switch (end->endState) {
    case ACD_END_OPEN:
    case ACD_END_POINT: {
      int compatible = acmdRouteJointCodesCompatible(runS, memS, nullptr);
      // Differing codes that count as compatible still need a permission; without it the pair
      // loses its compatible mark.
      if (compatible && runS != memS) {
        // An equivalent nominal pair: its permission decides, from the first set only for a
        // level run asked for it.
        const int secondSet = (w.segClass == 0 && pairSet != 0) ? 0 : 1;
        // Class 0 with pairSet 1 asks set 0; class 11, or a pairSet of 0, asks set 1.
        if (!acmdRouteJointPairAllowed(runS, memS, end, secondSet)) compatible = 0;
      }
      const bool pipeMember = end->runKind == ACD_RUN_PIPE || end->runKind == ACD_RUN_DRAIN;
      // Two ways lead to a direct join: the member kind's flag with pairSet 0, whatever the sizes,
      // or compatible codes. A pipe or drain member with pipeSingleLink set is shut out of both,
      // so even equal sizes get a joint there.
      const bool direct =
          ((acmdGetShokiKindFlag(end->runKind) && pairSet == 0) || compatible) && !(pipeMember && end->pipeSingleLink != 0);
      if (direct) {
        if (end->endState == ACD_END_OPEN)
          *w.joinedDirectly = 1;
        else
          acmdRouteRunSubContinue(&w);
      } else {
        const tagRVCT3 before = *w.segment;
        acmdRouteJointGeometry(*w.ctx, w.sheet, w.segment, w.axis, &w.a, &w.b, 10.0, w.runKind, w.runFlag,
                               end->pipeSingleLink != 0 ? 2 : 0, w.side, w.form, -1, -1, w.createMode, 1, nullptr, 0);
        // With a nonzero relayout the caller's run size is kept; endSize takes the joint's size
        // either way.
        if (w.relayout == 0) *w.runSize = w.b;
        if (w.ctx->data->outlineFlag == 1)
          acmdRouteMakeOutlineForm(*w.ctx, w.sheet, end, &w.a, tagRVCT3{end->seg.s, before.e}, w.runKind, w.runFlag,
                                   w.createMode);
        *w.endSize = w.b;
        acmdRouteRunSubContinue(&w);
      }
      if (w.ctx->run && w.ctx->run->endOfRun) {
        w.continuation = entry;
        w.useContinuation = 1;
      }
      break;
    }
    case ACD_END_BEND93:
    case ACD_END_BEND92:
    case ACD_END_BEND42:
      acmdRouteReplaceEndFitting(&w, false);
      break;
    case ACD_END_SIDE:
      if (w.segClass == 12 || w.segClass == 13) *w.endSize = *w.runSize;
      break;
    default:
      if (runS != memS) {
        w.endSize->size1 = runS;
        w.endSize->size2 = 0;
      }
      break;
  }
}

}  // namespace

// Rounds facing up to a multiple of a step chosen by the run size, not by facing. With a step of
// 50, 310 gives 310 - 10 + 50 = 350 and 300 stays 300. Without settings, or with a step of 0 or
// less, facing comes back unchanged; that test stands first because a remainder by 0 is undefined.
int16_t acmdRouteNeckRoundUp(const ZGB_CShoki* shoki, int16_t runSize1, int16_t facing) {
  if (!shoki) return facing;
  const ZGB_CMarume& m = shoki->marume;
  const int16_t step = runSize1 < m.roundThreshold1   ? m.roundStep1
                       : runSize1 < m.roundThreshold2 ? m.roundStep2
                                                      : m.roundStep3;
  if (step <= 0 || facing % step == 0) return facing;
  return static_cast<int16_t>(facing - facing % step + step);
}

// Sets the flag but does not clear it, so one request is enough. Classes 11 to 13 are refused, and
// so is class 0 in leg mode 4, while class 1 in leg mode 4 passes.
void acmdRouteRunSubContinue(tagACD_RunSubWork* w) {
  if (!levelChange(w->segClass) && (w->legMode != 4 || w->segClass != 0)) w->continueFlag = 1;
}

void acmdRouteBuildRunSub(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* axis,
                          const tagRPT* pickedPoint, tagACD_RouteSize* endSize, uint8_t runKind, int runFlag,
                          B_CListForm* form, uint8_t legMode, double level, uint8_t segClass, int32_t createMode,
                          uint8_t* continues, uint8_t* joinedDirectly, uint8_t relayout, tagACD_RootMember* end,
                          tagACD_RouteSize* runSize, uint8_t side, B_CListForm* altForm, int pairSet) {
  // Preparation.
  *continues = 0;
  *joinedDirectly = 0;
  // Both result flags are cleared before this test, so a call that ends here still leaves them
  // defined. Their own pointers are not tested and must be valid.
  if (!sheet || !segment || !endSize || !end || !runSize) return;
  const ZGB_CShoki* shoki = acmdShokiOf(sheet->zum);
  const double ratio = acmdSheetScaleRatio(sheet);
  const uint8_t neck = shoki ? shoki->general.roundTakeOff : 0;

  tagACD_RunSubWork w;
  w.ctx = &ctx;
  w.sheet = sheet;
  w.segment = segment;
  w.axis = axis;
  w.pickedPoint = pickedPoint;
  w.endSize = endSize;
  w.runKind = runKind;
  w.runFlag = runFlag;
  w.form = form;
  w.legMode = legMode;
  w.level = level;
  w.segClass = segClass;
  w.createMode = createMode;
  w.joinedDirectly = joinedDirectly;
  w.relayout = relayout;
  w.end = end;
  w.runSize = runSize;
  w.side = side;
  w.altForm = altForm;
  // The work copies start with size2 at 0; roundOnRect fills it in again for the rectangular side.
  w.a = *endSize;
  w.a.size2 = 0;
  w.b = *runSize;
  w.b.size2 = 0;
  // The joints change the segment in place, so this copy keeps the line the run came with.
  const tagRVCT3 entry = *segment;
  w.continuation = entry;

  const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  bool parallel = false;
  if (end->endState == ACD_END_SIDE) {
    const tagRPT3 u = unitOf(end->figAxis);
    const tagRPT3 ref = ctx.data->upAxis.e;
    const tagRPT3 neg{-ref.x, -ref.y, -ref.z};
    parallel = sameDir(u, ref) || sameDir(u, neg);
  }

  // Stage 1: end matching.
  if (runKind == ACD_RUN_ROUND && end->runKind == ACD_RUN_RECT) {
    roundOnRect(w, neck, planKind, parallel, entry, ratio, shoki);
  } else if (runKind == ACD_RUN_REFR && end->runKind == ACD_RUN_REFR) {
    refrigerant(w);
  } else if (acmdRouteShapeKindsMatch(runKind, end->runKind)) {
    matching(w, entry, pairSet);
  }

  // Stage 2: corner stage.
  if (ctx.data->routeMode == 8) {
    // Route mode 8 lays its own pair of bends, so a request raised in stage 1 is dropped and the
    // rise/drop step is skipped.
    w.continueFlag = 0;
    tagACD_RootContext bound = acmdRouteWithRun(ctx);
    acmdRouteRiseDropBendPair(bound, sheet, end, segment, axis, endSize, level,
                              form, joinedDirectly, createMode, runKind, runFlag, runSize, side);
  } else if ((segClass == 12 || segClass == 13) && relayout != 2) {
    acmdRouteEndRiseDrop(&w);
  }

  // Stage 3: finish.
  const bool riseDrop = segClass == 12 || segClass == 13;
  // A rise or drop in leg mode 0 or 2 reports the continuation even if useContinuation was not
  // set; unless a stage changed it, that is the entry line.
  const bool useCont = w.useContinuation || (riseDrop && (legMode == 0 || legMode == 2));
  if (ctx.run) {
    tagACD_RootRun& run = *ctx.run;
    // Has to be stored before the lead-out below overwrites the segment.
    run.lastSegment = (useCont || (riseDrop && w.incompatible)) ? w.continuation : *segment;
  }
  // A request is met at a real node, or at a bare point if the segment has extent in plan and the
  // route mode is not 4. A vertical segment at a bare point therefore gets no lead-out.
  if (w.continueFlag &&
      (end->node || (end->endState == ACD_END_POINT && (segment->s.x != segment->e.x || segment->s.y != segment->e.y) &&
                     ctx.data->routeMode != 4))) {
    // The lead-out starts at the old end and is one unit long: a segment from 0 to 100 along x
    // becomes 100 to 101.
    const tagRPT3 u = unitOf(*segment);
    const tagRPT3 from = segment->e;
    *segment = {from, along(from, u, 1.0)};
    *continues = 1;
  }
}

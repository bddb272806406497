// Branch fitting between two runs: the 93 tee where it applies (with its screwed joint on pipes,
// the two agreeing on the size they share), else the 90-degree tee of the 92 kind.
#include "ACC_Geom.h"
#include "AcmdRootScrew.h"
#include "AcmdRootContext.h"
#include "AcmdRootSize.h"
#include "AcmdRootTee.h"
#include "Acmdrolb.h"
#include "forms.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

// The joint line at the tee's end 2: from the start of the main half line (as the tee left it)
// one unit outwards.
tagRVCT3 jointLine(const tagRVCT3& mainHalf) {
  const tagRVCT3 unit = accSeg3UnitLen(mainHalf);
  const tagRPT3 d = unit.Vector();
  return {unit.s, unit.s.Sub(d)};
}

tagRPT3 unitDirection(const tagRVCT3& l) { return accSeg3UnitLen({{0, 0, 0}, l.Vector()}).e; }

}  // namespace

int acmdRouteMakeBranchFitting(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* first, tagRVCT3* second,
                               tagACD_RouteSize* a, tagACD_RouteSize* b, int8_t partKind, int16_t usage,
                               B_CListForm* list, int append, int32_t mode, uint8_t runKind, uint8_t override,
                               ZFG_CHGroupAttInf* group) {
  if (!first || !second || !a || !b) return 2;
  const bool pipe = runKind != ACD_RUN_ROUND;
  const int32_t trialMode = acmdRouteNormalizeShapeKind(mode);
  const tagRPT3 facing = unitDirection(*first);
  tagRVCT3 c1 = *first, c2 = *second;
  tagACD_RouteSize ta = *a, tb = *b;
  uint8_t decision = 0;
  int r = acmdRouteMakeTee93(ctx, sheet, &c1, &c2, &ta, &tb, list, 0, trialMode, runKind, override, &decision, partKind,
                             usage, nullptr);
  bool applies = r == 1 || (r != 0 && decision == 1);
  tagACD_RouteSize joint;
  uint8_t jointDecision = decision;
  auto tryJoint = [&] {
    tagRVCT3 j = jointLine(c2);
    acmdRouteMakeScrewedJoint(ctx, sheet, &j, &facing, &joint, list, 0, trialMode, runKind, 0, &jointDecision, partKind,
                              usage, nullptr);
  };
  if (applies && pipe) {
    tryJoint();
    // The tee and the joint settle on the size of the end they share.
    for (int round = 0; applies && joint.size1 != tb.size1 && round < 32; ++round) {
      joint = tb;
      tryJoint();
      if (joint.size1 == tb.size1) break;
      tb = joint;
      c1 = *first;
      c2 = *second;
      decision = 0;
      r = acmdRouteMakeTee93(ctx, sheet, &c1, &c2, &ta, &tb, list, 0, trialMode, runKind, override, &decision, partKind,
                             usage, nullptr);
      if (r != 1) applies = false;
      else tryJoint();
    }
    if (joint.size1 != tb.size1) applies = false;
  }
  if (!applies) {
    *a = ta;
    *b = tb;
    acmdRouteMakeTee92or42(ctx, sheet, first, second, a, b, list, append, mode, runKind, override, 0, partKind, usage,
                           nullptr);
    return 2;
  }
  *b = tb;
  tagACD_RouteSize madeA = ta;
  uint8_t made = 1;
  acmdRouteMakeTee93(ctx, sheet, first, second, &madeA, b, list, append, mode, runKind, override, &made, partKind,
                     usage, group);
  if (pipe) {
    joint = *b;
    tagRVCT3 j = jointLine(*second);
    acmdRouteMakeScrewedJoint(ctx, sheet, &j, &facing, &joint, list, append, mode, runKind, 0, &jointDecision, partKind,
                              usage, group);
  }
  if (ta.size1 == a->size1) return 1;
  // Joint pieces adapt the first run on both sides of the tee to the caller's size.
  tagRPT3 up{0, 0, 1};
  tagRVCT3 back{first->e, first->s}, ahead = *first;
  tagACD_RouteSize from = ta, to = *a;
  acmdRouteMakeSizeChange(ctx, sheet, &back, &up, &from, &to, 10.0, runKind, 0, 0, 0, list, partKind, usage, mode, 0,
                          nullptr, 0);
  from = ta;
  to = *a;
  acmdRouteMakeSizeChange(ctx, sheet, &ahead, &up, &from, &to, 10.0, runKind, 0, 0, 0, list, partKind, usage, mode, 0,
                          nullptr, 0);
  *a = to;
  *first = {back.e, ahead.e};
  return 1;
}

// Pipe tees with the screwed joint on their free end: the tee and the joint choose their sizes
// and families apart, so both are tried in preview, switching between the usage's family and
// the screwed family "JNEJ" (or dropping to the two-ended fitting), until the tee's free end and
// the joint agree; then both are made with the caller's mode. And the leg lengths that the
// elbow creators leave on a run line.
#include <algorithm>
#include "ACC_Geom.h"
#include "AcmdRolb2.h"
#include "AcmdRootScrew.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRootTee.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "forms.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

using Creator = int (*)(tagACD_RootContext&, BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*, tagACD_RouteSize*,
                        tagACD_RouteSize*, B_CListForm*, uint8_t, int, int32_t, uint8_t, uint8_t, uint8_t, uint8_t*,
                        int8_t, int16_t);

tagRPT3 unitDirection(const tagRVCT3& l) { return accSeg3UnitLen({{0, 0, 0}, l.Vector()}).e; }

// The joint's line at the tee's free end and the direction of the other line, by the selector
// the tee was made with (its lines as the tee handed them back).
void jointAt(uint8_t selector, const tagRVCT3& l1, const tagRVCT3& l2, tagRVCT3* line, tagRPT3* facing) {
  if (selector == 2) {
    const tagRPT3 u = unitDirection(l2);
    *line = {l2.s, l2.s.Sub(u)};
    *facing = unitDirection(l1);
  } else {
    const tagRPT3 u = unitDirection(l1);
    *line = {l1.e, l1.e.Add(u)};
    *facing = unitDirection(l2);
  }
}

int teeWithJoint(tagACD_RootContext& ctx, Creator creator, int fittingSet, BGB_CSheet* sheet, tagRVCT3* line1,
                 tagRVCT3* line2, tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, uint8_t move, int append,
                 int32_t mode, uint8_t selector, uint8_t* decisionOut) {
  if (!line1 || !line2 || !a || !b) return 0;
  uint8_t d = decisionOut ? *decisionOut : 0;
  const bool fixed = d == 2;
  const int32_t trialMode = acmdRouteNormalizeShapeKind(mode);
  const tagACD_RootData* v = ctx.data;
  tagACD_RouteSize ta = *a, tb = *b, third, joint;
  int l = selector;
  tagRVCT3 c1, c2;
  auto tryTee = [&]() {
    c1 = *line1;
    c2 = *line2;
    third = tagACD_RouteSize{};
    l = creator(ctx, sheet, &c1, &c2, &ta, &tb, &third, list, move, 0, trialMode, ACD_RUN_DRAIN, 0,
                static_cast<uint8_t>(l), &d, -1, -1);
    return l >= 0;
  };
  uint8_t jd = d;
  auto tryJoint = [&](uint8_t decision) {
    tagRVCT3 jl;
    tagRPT3 facing;
    jointAt(static_cast<uint8_t>(l), c1, c2, &jl, &facing);
    joint = third;
    jd = decision;
    acmdRouteMakeScrewedJoint(ctx, sheet, &jl, &facing, &joint, list, 0, trialMode, ACD_RUN_DRAIN, 0, &jd, -1, -1,
                              nullptr);
  };
  if (!tryTee()) return 0;
  if (l <= 2) {
    tryJoint(d);
    if (!fixed && joint.size1 != third.size1) tryJoint(d == 2 ? 1 : 2);
    if (!fixed && joint.size1 != third.size1) {
      const int16_t js = joint.size1;
      const bool design0 = js == 0 && AGB_sCSys.GetSekkeiMode();
      if (d == 1 && (design0 || !acmdRouteSizeInLimits(v->screwedMaxSize, v->screwedMinSize, fittingSet, js))) {
        l = 3;
      } else {
        for (int round = 0; round < 16 && joint.size1 != third.size1; ++round) {
          if (d == 1) {
            d = 2;
          } else {
            const tagACD_RouteSize smaller = third.size1 < joint.size1 ? third : joint;
            ta = tb = smaller;
            d = 0;
          }
          if (!tryTee()) return 0;
          if (l == 3) break;
          tryJoint(d);
          if (joint.size1 == third.size1) break;
          tryJoint(d == 2 ? 1 : 2);
        }
      }
    }
  }
  // The agreed tee, then its joint, in the caller's mode.
  *a = ta;
  *b = tb;
  third = tagACD_RouteSize{};
  l = creator(ctx, sheet, line1, line2, a, b, &third, list, move, append, mode, ACD_RUN_DRAIN, 0,
              static_cast<uint8_t>(l), &d, -1, -1);
  if (decisionOut) *decisionOut = d;
  if (l < 0) return 0;
  if (l <= 2) {
    tagRVCT3 jl;
    tagRPT3 facing;
    jointAt(static_cast<uint8_t>(l), *line1, *line2, &jl, &facing);
    joint = third;
    acmdRouteMakeScrewedJoint(ctx, sheet, &jl, &facing, &joint, list, append, mode, ACD_RUN_DRAIN, 0, &jd, -1, -1,
                              nullptr);
  }
  return 1;
}

}  // namespace

int acmdRoutePipeTeeWithJoint90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                                tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, uint8_t move, int append,
                                int32_t mode, int, int, uint8_t selector, uint8_t* decision) {
  return teeWithJoint(ctx, acmdRouteMakePipeTee90, 1, sheet, line1, line2, a, b, list, move, append, mode, selector,
                      decision);
}

int acmdRoutePipeTeeWithJoint45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                                tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, uint8_t move, int append,
                                int32_t mode, int, int, uint8_t selector, uint8_t* decision) {
  return teeWithJoint(ctx, acmdRouteMakePipeTee45, 2, sheet, line1, line2, a, b, list, move, append, mode, selector,
                      decision);
}

// The drain screwed-pipe elbows of the segment builder: the screwed tee with its joint, or the
// two-ended elbow, by the joint code; no move of the lines beyond the fitting and no decision
// handed back.
int acmdRouteDrainElbow90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* list, int add, int32_t mode, uint8_t kind, int drawRequest,
                          uint8_t levelRef) {
  return acmdRoutePipeTeeWithJoint90(ctx, sheet, a, b, s1, s2, list, 0, add, mode, kind, drawRequest, levelRef,
                                     nullptr);
}

int acmdRouteDrainElbow45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* list, int add, int32_t mode, uint8_t kind, int drawRequest,
                          uint8_t levelRef) {
  return acmdRoutePipeTeeWithJoint45(ctx, sheet, a, b, s1, s2, list, 0, add, mode, kind, drawRequest, levelRef,
                                     nullptr);
}

void acmdRouteElbowLegLengths(BGB_CSheet* sheet, tagACD_RouteSize size, uint8_t runKind, double* leg90,
                              double* leg45) {
  B_CListForm list;
  tagRVCT3 l1{{-1, 0, 0}, {0, 0, 0}}, l2{{0, 0, 0}, {0, 1, 0}};
  acmdRouteMakeElbow90(acmdRootContext, sheet, &l1, &l2, &size, &list, 0, 0, 1, runKind, 0, 0, nullptr, 0, 0, -1, -1);
  if (leg90) *leg90 = l1.Length();
  acmdRouteMakeElbow45(acmdRootContext, sheet, &l1, &l2, &size, &list, 0, 0, 1, runKind, 0, 0, nullptr, 0, 0, -1, -1);
  if (leg45) *leg45 = l1.Length();
}

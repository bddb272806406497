// Size limits of the pipe fittings found by trial creation: each set's creator is run as a
// preview once with an impossibly large size and once with an impossibly small one, and the size
// it settles on (size 1 of its first size record) becomes the set's upper and lower limit.
#include "Acmdrolb_Fit.h"
#include "AcmdRolb2.h"
#include "AcmdRootScrew.h"
#include "AcmdRootTee.h"
#include "framekit.h"
#include "ventui.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"

namespace {

enum class Side { Tee, Elbow };

// The size the set's creator settles on for a probe size, the creators built with the caller's
// context (every caller hands one).
int16_t trial(BGB_CSheet* sheet, tagACD_RootContext* ctx, Side side, int set, int16_t probe) {
  tagACD_RootContext& teeCtx = *ctx;
  tagRVCT3 a{{-1, 0, 0}, {0, 0, 0}}, b{{0, 0, 0}, {0, -1, 0}};
  tagACD_RouteSize s[3];
  for (tagACD_RouteSize& r : s) r.size1 = r.size2 = probe;
  const tagRPT3 up{0, 0, 1};
  uint8_t decision = set == 8 || set == 9 ? 2 : 1;
  const bool elbowSide = side == Side::Elbow;
  switch (set) {
    case 1:
      if (elbowSide) acmdRouteMakeElbow90(teeCtx, sheet, &a, &b, &s[0], nullptr, 0, 0, 1, 2, 0, 0, &s[1], 0, 0, -1, -1);
      else
        acmdRouteMakePipeTee90(teeCtx, sheet, &a, &b, &s[0], &s[1], &s[2], nullptr, 0, 0, 1, 3, 0, 3, &decision, -1,
                               -1);
      break;
    case 2:
      if (elbowSide) acmdRouteMakeElbow45(teeCtx, sheet, &a, &b, &s[0], nullptr, 0, 0, 1, 2, 0, 0, &s[1], 0, 0, -1, -1);
      else
        acmdRouteMakePipeTee45(teeCtx, sheet, &a, &b, &s[0], &s[1], &s[2], nullptr, 0, 0, 1, 3, 0, 3, &decision, -1,
                               -1);
      break;
    case 3:
      if (elbowSide)
        acmdRouteMakeFitting92(teeCtx, sheet, &a, &b, &s[0], &s[1], nullptr, 0, 1, 2, 0, 0, -1, -1, nullptr);
      else
        acmdRouteMakePipeTee90(teeCtx, sheet, &a, &b, &s[0], &s[1], &s[2], nullptr, 0, 0, 1, 3, 0, 0, &decision, -1,
                               -1);
      break;
    case 4:
      if (elbowSide)
        acmdRouteMakeFitting42(teeCtx, sheet, &a, &b, &s[0], &s[1], nullptr, 0, 1, 2, 0, 0, -1, -1, nullptr);
      else
        acmdRouteMakePipeTee45(teeCtx, sheet, &a, &b, &s[0], &s[1], &s[2], nullptr, 0, 0, 1, 3, 0, 0, &decision, -1,
                               -1);
      break;
    case 5:
      if (elbowSide) {
        acmdRouteMakeFitting93(teeCtx, sheet, &a, &b, &s[0], &s[1], nullptr, 0, 1, 2, 0, 0, -1, -1, nullptr);
      } else {
        // The 93 tee takes the main half line from its centre.
        tagRVCT3 half{{0, 0, 0}, {1, 0, 0}};
        acmdRouteMakeTee93(teeCtx, sheet, &b, &half, &s[0], &s[1], nullptr, 0, 1, 3, 0, &decision, -1, -1, nullptr);
      }
      break;
    case 6:
      acmdRouteMakeSocket(teeCtx, sheet, &a, &b, &up, &s[0], &s[1], nullptr, 0, 1, 2, 0, 0, 0, 0, -1, -1);
      break;
    case 7:
    case 9: {
      tagRVCT3 joint{{0, 0, 0}, {1, 0, 0}};
      const tagRPT3 facing{1, 0, 0};
      acmdRouteMakeScrewedJoint(teeCtx, sheet, &joint, &facing, &s[0], nullptr, 0, 1, 3, 0, &decision, -1, -1, nullptr);
      break;
    }
    case 8:
      acmdRouteMakePipeTee90(teeCtx, sheet, &a, &b, &s[0], &s[1], &s[2], nullptr, 0, 0, 1, 3, 0, 0, &decision, -1, -1);
      break;
    default: break;
  }
  return s[0].size1;
}

void probe(BGB_CSheet* sheet, tagACD_RootContext* ctx, Side side, int set, int16_t* upper, int16_t* lower) {
  upper[set - 1] = trial(sheet, ctx, side, set, static_cast<int16_t>(upper[set - 1] - 1));
  lower[set - 1] = trial(sheet, ctx, side, set, static_cast<int16_t>(lower[set - 1] + 1));
}

// The common start: the current sheet (null: result 0); false when nothing is probed (no piping
// setting: the tables stay); otherwise every entry at its start value.
bool start(int16_t* upper, int16_t* lower, BGB_CSheet** sheet, int* result) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  *sheet = zum ? zum->firstSheet : nullptr;
  *result = *sheet ? 1 : 0;
  if (!*sheet || AGB_sCSys.block.kind != 0 || !upper || !lower) return false;
  for (int k = 0; k < 9; ++k) {
    upper[k] = ACD_LIMIT_UPPER_START;
    lower[k] = ACD_LIMIT_LOWER_START;
  }
  return true;
}

int refill(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx, uint8_t set, Side side) {
  BGB_CSheet* sheet = nullptr;
  int result = 0;
  if (start(upper, lower, &sheet, &result) && set >= 1 && set <= 9) probe(sheet, ctx, side, set, upper, lower);
  return result;
}

}  // namespace

int acmdRouteFillFittingLimits(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx) {
  BGB_CSheet* sheet = nullptr;
  int result = 0;
  if (start(upper, lower, &sheet, &result))
    for (int set = 1; set <= 9; ++set) probe(sheet, ctx, Side::Tee, set, upper, lower);
  return result;
}

int acmdRouteRefillTeeLimits(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx, uint8_t set, int) {
  return refill(upper, lower, ctx, set, Side::Tee);
}

int acmdRouteRefillElbowLimits(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx, uint8_t set, int) {
  return refill(upper, lower, ctx, set, Side::Elbow);
}

// Which handler a segment goes to by its snapped turn: straight on, a right angle either way,
// 45 degrees either way, back on itself, a window that builds nothing, or any other angle.
#include <cmath>

#include "AcmdRouteDispatch.h"
#include "AcmdRunKind.h"

namespace {

// Bounds within the angle tolerance: a closed bound takes a turn that misses it by rounding, an
// open one leaves it out.
constexpr double kTol = 0.0002;
bool in(double d, double lo, double hi) { return d >= lo - kTol && d <= hi + kTol; }       // [lo, hi]
bool inCO(double d, double lo, double hi) { return d >= lo - kTol && d < hi - kTol; }      // [lo, hi)
bool inOC(double d, double lo, double hi) { return d > lo + kTol && d <= hi + kTol; }      // (lo, hi]
bool inOO(double d, double lo, double hi) { return d > lo + kTol && d < hi - kTol; }       // (lo, hi)

}  // namespace

tagACD_RouteHandlerPick acmdRouteDispatchPickHandler(uint8_t runKind, double d) {
  const bool rect = runKind == ACD_RUN_RECT;
  const double a = std::fabs(d);
  // Round ducts and pipes take a slightly wider straight window.
  if (a > (rect ? 358.0 : 358.5) + kTol || a < 2 - kTol) return {ACD_HANDLER_STRAIGHT, 4};
  if (in(d, 225, 271) || in(d, -135, -89)) return {ACD_HANDLER_TURN90, 2};
  if (in(d, 89, 135) || in(d, -271, -225)) return {ACD_HANDLER_TURN90, 0};
  if (inCO(d, 44, 46) || inCO(d, -316, -314)) return {ACD_HANDLER_TURN45, 1};
  if (inOC(d, 314, 316) || inOC(d, -46, -44)) return {ACD_HANDLER_TURN45, 3};
  if (inOC(d, 135, 179) || inOC(d, -225, -181) || inCO(d, 181, 225) || inCO(d, -179, -135))
    return {ACD_HANDLER_NONE, 0};
  if (inOO(d, 179, 181) || inOO(d, -181, -179)) return {ACD_HANDLER_UTURN, 4};
  return {ACD_HANDLER_TURNANY, rect ? 6 : 3};
}

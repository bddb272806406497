// Which handler a segment goes to by its snapped turn: straight on, a right angle either way,
// 45 degrees either way, back on itself, a window that builds nothing, or any other angle.
#include <cmath>

#include "AcmdRouteDispatch.h"

namespace {

bool in(double d, double lo, double hi) { return d >= lo && d <= hi; }

}  // namespace

tagACD_RouteHandlerPick acmdRouteDispatchPickHandler(uint8_t runKind, double d) {
  const bool rect = runKind == ACD_RUN_RECT;
  const double a = std::fabs(d);
  // Round ducts and pipes take a slightly wider straight window.
  if (a > (rect ? 358.0 : 358.5) || a < 2) return {ACD_HANDLER_STRAIGHT, 4};
  if (in(d, 225, 271) || in(d, -135, -89)) return {ACD_HANDLER_TURN90, 2};
  if (in(d, 89, 135) || in(d, -271, -225)) return {ACD_HANDLER_TURN90, 0};
  if ((d >= 44 && d < 46) || (d >= -316 && d < -314)) return {ACD_HANDLER_TURN45, 1};
  if ((d > 314 && d <= 316) || (d > -46 && d <= -44)) return {ACD_HANDLER_TURN45, 3};
  if ((d > 135 && d <= 179) || (d > -225 && d <= -181) || (d >= 181 && d < 225) || (d >= -179 && d < -135))
    return {ACD_HANDLER_NONE, 0};
  if ((d > 179 && d < 181) || (d > -181 && d < -179)) return {ACD_HANDLER_UTURN, 4};
  return {ACD_HANDLER_TURNANY, rect ? 6 : 3};
}

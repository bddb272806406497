// Route library: the leg turn of a rise/drop bend pair about the member's axis.
#include <cmath>

#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "AcmdRootSide.h"
#include "corekit.h"
#include "figstore.h"
#include "AcmdRootMember.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Legs");

namespace {
constexpr double kPi = 3.14159265358979323846;

tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }

void setLength(tagRVCT3* leg, double b) {
  tagRPT3 p;
  acmdRouteMoveLine(&leg->s, leg, b, &p);
  leg->e = p;
}
}  // namespace

void acmdRouteTurnBendLegsSolve(double h, double b, double elbowLeg, uint8_t drawStyle, double* theta,
                                double* phi) {
  double L = elbowLeg, k = std::fabs(h);
  double t = 0;
  if (drawStyle == 2) {
    double J = b;
    double M = L * L + J * J, N = 2 * J * (L - k), D = N * N - 4 * M * (h * h - 2 * L * k);
    if (D >= 0 && M != 0) {
      t = lcalcAsinClamped((std::sqrt(D) - N) / (2 * M));
      if (t <= 0) t = lcalcAsinClamped((-N - std::sqrt(D)) / (2 * M));
    }
  } else if (L + b != 0) {
    t = lcalcAsinClamped(k / (L + b));
  }
  double I = b * std::sin(t), half = b / std::sqrt(2.0);
  double p;
  if (I < half) p = half != 0 ? lcalcAsinClamped(I / half) : 0;
  else p = I > 0 ? kPi / 2 : 3 * kPi / 4;
  *theta = t;
  *phi = p;
}

void acmdRouteTurnBendLegs(tagACD_RootContext& ctx, BGB_CSheet* sheet, uint8_t mode, double h, double b,
                           tagACD_RootMember* end,
                           uint8_t styleArg) {
  if (mode != 3 && mode != 4) return;
  tagRVCT3 work = end->figAxis;
  bool pipe = end->runKind == ACD_RUN_PIPE || end->runKind == ACD_RUN_DRAIN;
  // A sloped pipe axis is laid level in plan views; a section shows the slope as drawn.
  bool section = sheet && sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  if (!section && !acmdDesignMode() && pipe && zlmGetKobai2(&work)) work.s.z = work.e.z = end->seg.s.z;
  if (mode == 4) acmdRouteSwapEnds(&work);

  // Re-aim both legs along the work axis.
  tagRPT3 u;
  zlm3dVctToPosVctUnit(&work, &u);
  tagRVCT3& first = end->seg;
  tagRVCT3& second = end->seg2;
  tagRPT3 shift = mul(u, lfig3dLengPtPt(&first.s, &first.e));
  tagRPT3 q1 = second.s;
  first.e = add(first.e, shift);
  second.e = add(second.e, sub(add(first.s, shift), q1));

  setLength(&first, b);
  setLength(&second, b);
  if (h == 0) return;

  // The second leg of the trial 90-degree elbow of the end's size.
  const double L = acmdRouteSideLength(ctx, sheet, &end->size, end->runKind, 0, 0, 0, 1, 1, 2, 255, 0);
  if (L >= LFIG_NO_VALUE) {
    ldbgSetErr(s_srcInfo.base() | 1);   // no elbow of this size: the legs stay unturned
    return;
  }
  uint8_t style = acmdRouteScaleDrawParm(sheet, end->runKind, &end->size, styleArg);
  double theta, phi;
  acmdRouteTurnBendLegsSolve(h, b, L, style, &theta, &phi);
  double deg = std::fabs(phi) * 180.0 / kPi;
  acmdRouteTurnEndForSlope(end->figAxis, h, &first, deg);
  acmdRouteTurnEndForSlope(end->figAxis, h, &second, deg);
}

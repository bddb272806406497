// xformkit: Darcy-Weisbach friction of ducts, water pipes and steam pipes, and the size searches
// over them.
#include "xformkit.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sizes the searches never go beyond (mm).
constexpr double kMaxSide = 99999.0;
// Atmospheric pressure in kgf/cm2, and one kgf/cm2 in Pa.
constexpr double kAtm = 1.0332;
constexpr double kKgfCm2 = 98066.5;

// Infinity and NaN fail here along with 0 and negative values, so what passes can be used as a
// divisor.
bool positive(double v) { return std::isfinite(v) && v > 0; }

// Pressure drop per metre (Pa/m) of a round section of diameter d (m) at velocity v.
double dropPerMetre(double v, double d, double rough, double nu, double rho) {
  const double re = v * d / nu;
  // The roughness comes in millimetres and d in metres, hence the division by 1000 before the
  // ratio is taken.
  const double f = zgeoFrictionFactor(re, rough / 1000.0 / d);
  return f / d * rho * v * v / 2.0;
}

// Equivalent diameter of a rectangle for equal friction at equal flow (mm).
double equivalentDiameter(double w, double h) { return 1.30 * std::pow(w * h, 0.625) / std::pow(w + h, 0.25); }

// A limit of 0 or less is switched off, and a value equal to its limit still passes. With both
// limits off the size searches accept the first size they try.
bool withinLimits(double r, double v, double vLimit, double rLimit) {
  if (vLimit > 0 && v > vLimit) return false;
  if (rLimit > 0 && r > rLimit) return false;
  return true;
}

}  // namespace

double zgeoFrictionFactor(double re, double rel) {
  if (!(re > 0)) return 0;
  // Laminar flow does not depend on the roughness: re 1000 gives 0.064 for each wall.
  if (re < 2000) return 64.0 / re;
  // Swamee-Jain as the first guess, then Colebrook's fixed point.
  double f = 0.25 / std::pow(std::log10(rel / 3.7 + 5.74 / std::pow(re, 0.9)), 2);
  // Each round puts f back into Colebrook's equation until the change is below 1e-12. After 50
  // rounds the last value is taken as it stands, so the loop ends for any input.
  for (int i = 0; i < 50; ++i) {
    const double next = std::pow(-2.0 * std::log10(rel / 3.7 + 2.51 / (re * std::sqrt(f))), -2);
    if (std::fabs(next - f) < 1e-12) return next;
    f = next;
  }
  return f;
}

// The flow q is per hour (m3/h), the sides are in mm. The two results rest on different sections:
// the friction on the equivalent round duct, the velocity on the real rectangle.
int zgeoKakuductav(double q, double rough, double nu, double g, double rho, double w, double h, double* r, double* v) {
  if (!r || !v || !positive(q) || !positive(w) || !positive(h) || !positive(nu) || !positive(g) || !positive(rho) ||
      rough < 0)
    return 1;
  const double qs = q / 3600.0;
  const double de = equivalentDiameter(w, h) / 1000.0;
  // The velocity in the equivalent round duct, for the friction alone. For 300 x 300 the
  // equivalent diameter is about 328 mm, so 1080 m3/h runs at about 3.55 m/s here, while *v
  // becomes 0.3 / 0.09 = 3.33 m/s.
  const double vRound = qs / (kPi * de * de / 4.0);
  *r = dropPerMetre(vRound, de, rough, nu, rho) / g;
  *v = qs / (w * h / 1e6);
  return 0;
}

// One side stays fixed and the other grows from `start` by `step` until both limits hold. Answers
// 1 with *other untouched when no size up to kMaxSide fits.
int zgeoKakuductsize(double q, double rough, double nu, double g, double rho, double vLimit, double rLimit, double side,
                     double start, double step, double* other) {
  if (!other || !positive(step) || !positive(start) || !positive(side)) return 1;
  for (double x = start; x <= kMaxSide; x += step) {
    double r = 0, v = 0;
    // x and side are positive by now, so a refusal comes from an input that stays the same for
    // each x; trying further sizes would not help.
    if (zgeoKakuductav(q, rough, nu, g, rho, x, side, &r, &v) != 0) return 1;
    if (withinLimits(r, v, vLimit, rLimit)) {
      *other = x;
      return 0;
    }
  }
  return 1;
}

int zgeoMaruductav(double q, double rough, double nu, double g, double rho, int d, double* r, double* v) {
  if (!r || !v || !positive(q) || d <= 0 || !positive(nu) || !positive(g) || !positive(rho) || rough < 0) return 1;
  const double dm = d / 1000.0;
  *v = q / 3600.0 / (kPi * dm * dm / 4.0);
  *r = dropPerMetre(*v, dm, rough, nu, rho) / g;
  return 0;
}

int zgeoMaruductsize(double q, double rough, double nu, double g, double rho, double vLimit, double rLimit,
                     const MaruDuctSize* ranges, int count, int* d) {
  if (!d || !ranges || count <= 0) return 1;
  // The ranges are tried in the given order and the first fit wins, so the smallest fitting size
  // is found when they are listed in ascending order. A range without a positive start and step is
  // skipped, as its loop could not advance.
  for (int i = 0; i < count; ++i) {
    const MaruDuctSize& rg = ranges[i];
    if (!positive(rg.step) || !positive(rg.start)) continue;
    for (double x = rg.start; x <= rg.end && x <= kMaxSide; x += rg.step) {
      double r = 0, v = 0;
      // The diameter is tried and answered in whole millimetres, the fraction cut off: start 100
      // with step 12.5 tries 100, 112, 125, while x itself keeps the half.
      if (zgeoMaruductav(q, rough, nu, g, rho, static_cast<int>(x), &r, &v) != 0) return 1;
      if (withinLimits(r, v, vLimit, rLimit)) {
        *d = static_cast<int>(x);
        return 0;
      }
    }
  }
  return 1;
}

int zgeoHaikanav(double q, double rough, double nu, double g, double rho, double inner, double* loss, double* v) {
  if (!loss || !v || !positive(q) || !positive(inner) || !positive(nu) || !positive(g) || !positive(rho) || rough < 0)
    return 1;
  // The flow is in litres per minute, so 60000 takes it to m3/s: 600 l/min is 0.01 m3/s, about
  // 1.27 m/s in a 100 mm bore.
  const double dm = inner / 1000.0;
  *v = q / 60000.0 / (kPi * dm * dm / 4.0);
  *loss = dropPerMetre(*v, dm, rough, nu, rho) / g;
  return 0;
}

int zgeoHaikansize(double q, double rough, double nu, double g, double rho, double maxLoss,
                   const MizuYobikeiNaikei* table, int count, const MizuKansizeSeigenV* limits, int* size) {
  if (!size || !table || count <= 0) return 1;
  // The first row that meets the limits wins, so the order of the table decides the answer. A row
  // whose bore cannot be calculated is passed over, not treated as a failure of the search.
  for (int i = 0; i < count; ++i) {
    const MizuYobikeiNaikei& row = table[i];
    double loss = 0, v = 0;
    if (zgeoHaikanav(q, rough, nu, g, rho, row.inner, &loss, &v) != 0) continue;
    if (limits) {
      // The last limit row that applies from a size not above this one.
      const MizuKansizeSeigenV* applies = nullptr;
      // The limit table ends after four rows or at the first size of 0 or less. With rows from 25
      // and 65, a pipe of size 50 takes the row of 25.
      for (int k = 0; k < 4 && limits[k].size > 0; ++k)
        if (limits[k].size <= row.size) applies = &limits[k];
      // A size below all the limit rows is not allowed at all, unlike a row with velocity 0, which
      // allows the size at any velocity.
      if (!applies) continue;
      if (applies->velocity > 0 && v > applies->velocity) continue;
    }
    if (maxLoss > 0 && loss > maxLoss) continue;
    *size = row.size;
    return 0;
  }
  return 1;
}

int zgeoJyoukiav(double rough, double nu, double g, double rho, double q, double pressure, double inner, double* loss,
                 double* density, double* v) {
  (void)g;
  if (!loss || !density || !v || !positive(q) || !positive(inner) || !positive(nu) || !positive(rho) || rough < 0 ||
      pressure < 0)
    return 1;
  // The steam is taken as an ideal gas: its density grows with the absolute pressure, and its
  // dynamic viscosity stays, so the kinematic viscosity falls as the density grows.
  const double factor = (pressure + kAtm) / kAtm;
  const double rhoS = rho * factor;
  const double nuS = nu / factor;
  // The flow q is a mass per hour (kg/h), so below it is divided by the density at pressure to get
  // a volume. The loss comes out in kgf/cm2 per 100 m: 98.0665 Pa/m makes 0.1.
  const double dm = inner / 1000.0;
  *density = rhoS;
  *v = q / 3600.0 / rhoS / (kPi * dm * dm / 4.0);
  *loss = dropPerMetre(*v, dm, rough, nuS, rhoS) * 100.0 / kKgfCm2;
  return 0;
}

int zgeoJyoukisize(int mode, double rough, double nu, double g, double rho, double maxLoss,
                   const MizuYobikeiNaikei* table, int count, const JyoukiKansizeSeigenV* limits, double q,
                   double pressure, int* size) {
  // The mode picks the velocity column of the limit rows, so it must be 0, 1 or 2 before the rows
  // are read.
  if (!size || !table || count <= 0 || mode < 0 || mode > 2) return 1;
  for (int i = 0; i < count; ++i) {
    const MizuYobikeiNaikei& row = table[i];
    double loss = 0, rhoS = 0, v = 0;
    if (zgeoJyoukiav(rough, nu, g, rho, q, pressure, row.inner, &loss, &rhoS, &v) != 0) continue;
    if (limits) {
      double limit = 0;
      // Sizes must match exactly here, where the water search takes the nearest row below. A size
      // with no row keeps limit 0 and so has no velocity limit; of two rows with the same size the
      // later one counts.
      for (int k = 0; k < 15 && limits[k].size > 0; ++k)
        if (limits[k].size == row.size) limit = limits[k].velocity[mode];
      if (limit > 0 && v > limit) continue;
    }
    if (maxLoss > 0 && loss > maxLoss) continue;
    *size = row.size;
    return 0;
  }
  return 1;
}

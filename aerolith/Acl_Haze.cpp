// Water-pipe flow formulas and size picks.
#include "Acl_Haze.h"

#include <cmath>

#include "ACC_SourceInfo.h"

// Computes flow, diameter, velocity and friction slope of water pipes from one another, and picks
// a nominal size from a table. The formulas take everyday units, convert to metres and seconds
// inside, and convert the result back. Both size picks run the same table walk, calcSize, and
// differ only in the slope function handed to it. Nothing is stored between calls, and the
// formulas do not check their inputs.
ACMD_SOURCE_INFO(".\\Acl_Haze.cpp");

namespace {
constexpr double kPi = 3.14159265358979323846;
// 2g and 4g of the Weston formula.
constexpr double k2g = 19.6133;
constexpr double k4g = 39.2266;

// One cubic metre per second is 1000 L times 60 s, so 600 L/min becomes 0.01.
double toM3s(double q) { return q / 60000.0; }
double toM(double d) { return d / 1000.0; }
}  // namespace

// Dividing by 2000 turns a diameter in mm into a radius in m. For d = 100 and v = 1 the result is
// about 471.2 L/min.
double aclQuantPerUnitGetQuant(double d, double v) { return kPi * std::pow(d / 2000.0, 2) * v * 60000.0; }

double aclQuantPerUnitGetKei(double q, double v) { return 2.0 * std::sqrt(toM3s(q) / (kPi * v)) * 1000.0; }

double aclQuantPerUnitGetVer(double q, double d) { return 4.0 * toM3s(q) / (kPi * toM(d) * toM(d)); }

int aclHazenWillamsGetKei(double q, double ch, double i, double* out) {
  *out = 1000.0 * 1.6258 * std::pow(toM3s(q), 0.38) / (std::pow(ch, 0.38) * std::pow(i / 1000.0, 0.205));
  return 1;
}

int aclHazenWillamsGetQuant(double i, double d, double ch, double* out) {
  *out = 60000.0 * 0.2783 * ch * std::pow(toM(d), 2.63) * std::pow(i / 1000.0, 0.54);
  return 1;
}

int aclHazenWillamsGetSlpoe1(double q, double ch, double d, double* out) {
  *out = 1000.0 * 10.666 * std::pow(toM3s(q), 1.85) / (std::pow(ch, 1.85) * std::pow(toM(d), 4.87));
  return 1;
}

// This is the flow form with Q replaced by pi * D^2 * V / 4: 10.666 * (pi / 4)^1.85 gives 6.822,
// and the power of D falls from 4.87 to 4.87 - 3.7 = 1.17.
int aclHazenWillamsGetSlpoe2(double v, double ch, double d, double* out) {
  *out = 1000.0 * 6.822 * std::pow(v, 1.85) / (std::pow(ch, 1.85) * std::pow(toM(d), 1.17));
  return 1;
}

int aclHazenWillamsGetSlpoe3(double q, double ch, double v, double* out) {
  *out = 1000.0 * 5.923 * std::pow(v, 2.435) / (std::pow(ch, 1.85) * std::pow(toM3s(q), 0.585));
  return 1;
}

int aclHazenWillamsGetVer(double ch, double d, double i, double* out) {
  *out = 0.35464 * ch * std::pow(toM(d), 0.63) * std::pow(i / 1000.0, 0.54);
  return 1;
}

int aclHazenWillamsAppGetVer(double ch, double d, double q, double* out) {
  double slope = 0;
  if (!aclHazenWillamsGetSlpoe1(q, ch, d, &slope)) return 0;
  return aclHazenWillamsGetVer(ch, d, slope, out);
}

int aclWestonGetSlope1(double d, double v, double* out) {
  const double dm = toM(d);
  // The velocity must be above zero, since its root divides. For d = 20 and v = 1, lambda is
  // 0.027816 and the slope about 70.9 mm per metre.
  const double lambda = 0.0126 + (0.01739 - 0.1087 * dm) / std::sqrt(v);
  *out = 1000.0 * lambda * v * v / (k2g * dm);
  return 1;
}

int aclWestonGetSlope2(double d, double q, double* out) {
  const double dm = toM(d);
  return aclWestonGetSlope1(d, 4.0 * toM3s(q) / (kPi * dm * dm), out);
}

// The diameter is eliminated through continuity, so velocity and flow are enough;
// aclWestonGetQuant is this equation solved for the flow.
int aclWestonGetSlope3(double v, double q, double* out) {
  const double qs = toM3s(q);
  *out = 1000.0 * std::pow(v, 1.5) * (std::sqrt(v / qs) * (0.02233 * std::sqrt(v) + 0.03082) - 0.2174) / k4g;
  return 1;
}

int aclWestonGetQuant(double v, double i, double* out) {
  const double is = i / 1000.0;
  const double k = (0.02233 * std::sqrt(v) + 0.03082) / (k4g * is + 0.2174 * std::pow(v, 1.5));
  *out = 60000.0 * std::pow(v, 4) * k * k;
  return 1;
}

namespace {

using SlopeFn = int (*)(double v, double ch, double d, double* out);

int hazenSlope(double v, double ch, double d, double* out) { return aclHazenWillamsGetSlpoe2(v, ch, d, out); }
int westonSlope(double v, double, double d, double* out) { return aclWestonGetSlope1(d, v, out); }

// The walk shared by both picks; `slope` gives the slope of a row from its velocity.
int calcSize(double q, double ch, double maxSlope, B_CAEAR<MizuYobikeiNaikei>* table,
             const MizuKansizeSeigenV* limits, double* out, SlopeFn slope) {
  if (maxSlope == 0 && !limits) return 0;
  const bool slopeTest = maxSlope != 0;
  bool velocityTest = limits != nullptr;
  const uint32_t n = table->GetSize();
  uint32_t first = 0;
  if (velocityTest) {
    while (first < n && table->GetAt(first)->size < limits[0].size) ++first;
  }
  for (uint32_t r = first; r < n; ++r) {
    const MizuYobikeiNaikei& row = *table->GetAt(r);
    const double v = aclQuantPerUnitGetVer(q, row.inner);
    bool justOff = false;
    if (velocityTest) {
      int k = 1;
      while (k <= 3 && limits[k].size != 0 && limits[k].size <= row.size) ++k;
      const MizuKansizeSeigenV& applies = limits[k - 1];
      if (applies.velocity == 0) {
        // A limit velocity of 0 switches the test off for this row and the larger ones. Without a
        // slope test nothing is left to judge by, and the pick ends with 0.
        velocityTest = false;
        justOff = true;
      } else if (applies.velocity < v) {
        continue;
      }
    }
    if (slopeTest) {
      double s = 0;
      if (!slope(v, ch, row.inner, &s)) return 0;
      if (s > maxSlope) continue;
    } else if (justOff || !velocityTest) {
      break;
    }
    *out = row.size;
    return 1;
  }
  *out = 0;
  return 0;
}

}  // namespace

int aclCalcSizeHazen(double q, double ch, double maxSlope, B_CAEAR<MizuYobikeiNaikei>* table,
                     const MizuKansizeSeigenV* limits, double* out) {
  return calcSize(q, ch, maxSlope, table, limits, out, hazenSlope);
}

int aclCalcSizeWeston(double q, double ch, double maxSlope, B_CAEAR<MizuYobikeiNaikei>* table,
                      const MizuKansizeSeigenV* limits, double* out) {
  return calcSize(q, ch, maxSlope, table, limits, out, westonSlope);
}

// The small 3-D vector arithmetic the route change engine's sources share: its corner conversion,
// its route builder and its picks work on the same points with the same tolerance.
#pragma once
#include <algorithm>
#include <cmath>

#include "lvec3.h"
#include "geomkit.h"
#include "geomtypes.h"

namespace chgroot {

constexpr double kEq = 0.01;   // points closer than this are one point

using lvec::add;
using lvec::cross;
using lvec::dot;
using lvec::len;
using lvec::mul;
using lvec::sub;
using lvec::unit;

inline bool same(const tagRPT3& a, const tagRPT3& b) { return len(sub(a, b)) < kEq; }

// The inner angle at v between the segments to p and to n, in degrees (180 on a straight line).
inline double angleAt(const tagRPT3& p, const tagRPT3& v, const tagRPT3& n) {
  const tagRPT3 a = unit(sub(p, v)), b = unit(sub(n, v));
  return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
}
inline bool is90(double a) { return lfigCmprAng(a, 90) == 0; }
inline bool is135(double a) { return lfigCmprAng(a, 135) == 0; }
inline bool level(const tagRPT3& a, const tagRPT3& b, const tagRPT3& c) {
  return lfigCmpr1D(a.z, b.z) == 0 && lfigCmpr1D(b.z, c.z) == 0;
}

}  // namespace chgroot

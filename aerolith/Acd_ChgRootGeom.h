// The small 3-D vector arithmetic the route change engine's sources share: its corner conversion,
// its route builder and its picks work on the same points with the same tolerance.
#pragma once
#include <algorithm>
#include <cmath>

#include "geomkit.h"
#include "geomtypes.h"

namespace chgroot {

constexpr double kEq = 0.01;   // points closer than this are one point

inline tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
inline tagRPT3 unit(const tagRPT3& a) {
  const double l = len(a);
  return l > 0 ? mul(a, 1 / l) : a;
}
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

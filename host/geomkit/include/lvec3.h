// geomkit: the small 3-D vector arithmetic of tagRPT3 points that the part generators and the
// commands' geometry share: differences, sums, scaling, dot and cross products, lengths and unit
// vectors.
#pragma once
#include <cmath>

#include "geomtypes.h"

namespace lvec {

inline tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
inline double dist(const tagRPT3& a, const tagRPT3& b) { return len(sub(a, b)); }
// The vector scaled to length 1; a vector of no length stays as it is.
inline tagRPT3 unit(const tagRPT3& a) {
  const double l = len(a);
  return l > 0 ? mul(a, 1.0 / l) : a;
}

}  // namespace lvec

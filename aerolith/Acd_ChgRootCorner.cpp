// The corner conversion of the route change engine (Acd_ChgRoot.h): each corner of a route
// record's polyline is brought to the bend style, a right angle for 90-degree elbows or a chamfer
// of two 135-degree corners for 45-degree pairs, with room on every leg for the bends laid there.
// A corner out of plan is turned into a level plane, reshaped there and turned back.
#include <cmath>
#include <vector>

#include "AcdSpaceVector.h"
#include "Acd_ChgRoot.h"
#include "Acd_ChgRootGeom.h"
#include "geomkit.h"

using namespace chgroot;

bool Acd_CChgRoot::ReshapeCorner(std::vector<tagRPT3>& pts, size_t j, int style) {
  const double a = angleAt(pts[j - 1], pts[j], pts[j + 1]);
  if ((style == 1 && is90(a)) || (style == 2 && is135(a))) return true;
  // Points that do not share one height: the corner lies out of plan.
  const double z = pts[j - 1].z;
  bool flat = lfigCmpr1D(z, pts[j].z) == 0 && lfigCmpr1D(z, pts[j + 1].z) == 0;
  if (j + 2 < pts.size()) flat = flat && lfigCmpr1D(z, pts[j + 2].z) == 0;
  return flat ? ReshapeCornerFlat(pts, j, style) : ReshapeCorner3d(pts, j, style);
}

namespace {
// One turn of a 3-D corner: the axis (0 x, 1 y, 2 z) and the angle in degrees.
struct Turn {
  int axis;
  double angle;
};
}  // namespace

bool Acd_CChgRoot::ReshapeCorner3d(std::vector<tagRPT3>& pts, size_t j, int style) {
  const tagRPT3 centre = pts[j];
  const tagRVCT3 in{pts[j - 1], pts[j]}, out{pts[j], pts[j + 1]};
  const tagRPT3 normal = cross(acdPt3Diff(in, pts[j]), acdPt3Diff(out, pts[j + 1]));
  if (len(normal) < kEq) return false;
  auto turn = [&](tagRPT3* p, const Turn& t, double sign) {
    if (t.axis == 0) RotateAboutX(p, sign * t.angle, &centre);
    else if (t.axis == 1) RotateAboutY(p, sign * t.angle, &centre);
    else RotateAboutZ(p, sign * t.angle, &centre);
  };
  const double deg = 180.0 / 3.14159265358979323846;
  const tagRPT3 n = unit(normal);
  // Three ways of bringing the corner's normal upright: about z then y, about x then y, about y
  // then x (the angles from the normal's angles to the axes).
  std::vector<std::vector<Turn>> tries;
  {
    const double az = -std::atan2(n.y, n.x) * deg;
    const double xy = std::hypot(n.x, n.y);
    tries.push_back({{2, az}, {1, -std::atan2(xy, n.z) * deg}});
  }
  tries.push_back({{0, std::atan2(n.y, n.z) * deg}, {1, -std::atan2(n.x, std::hypot(n.y, n.z)) * deg}});
  tries.push_back({{1, -std::atan2(n.x, n.z) * deg}, {0, std::atan2(n.y, std::hypot(n.x, n.z)) * deg}});
  for (const std::vector<Turn>& turns : tries) {
    std::vector<tagRPT3> local = {pts[j - 1], pts[j], pts[j + 1]};
    for (tagRPT3& p : local)
      for (const Turn& t : turns) turn(&p, t, 1);
    if (!level(local[0], local[1], local[2])) continue;
    // The corner's height in its own plane; the turned points are brought onto it exactly.
    for (tagRPT3& p : local) p.z = local[1].z;
    if (!ReshapeCornerFlat(local, 1, style)) continue;
    // The corner points reshaped go back the way they came, the turns undone in reverse order.
    std::vector<tagRPT3> corner(local.begin() + 1, local.end() - 1);
    for (tagRPT3& p : corner)
      for (auto t = turns.rbegin(); t != turns.rend(); ++t) turn(&p, *t, -1);
    pts[j] = corner[0];
    for (size_t k = 1; k < corner.size(); ++k) pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(j + k), corner[k]);
    return true;
  }
  return false;
}

namespace {
// The plane rotation of two coordinates of a point about the centre.
void rotatePlane(double* u, double* v, double cu, double cv, double angle) {
  const double c = lfigCos(angle), s = lfigSin(angle);
  const double du = *u - cu, dv = *v - cv;
  *u = cu + du * c - dv * s;
  *v = cv + du * s + dv * c;
}
bool wholeTurn(double angle) { return lfigCmprAng(std::fmod(std::fabs(angle), 360.0), 0) == 0 ||
                                      lfigCmprAng(std::fmod(std::fabs(angle), 360.0), 360) == 0; }
}  // namespace

void Acd_CChgRoot::RotateAboutX(tagRPT3* p, double angle, const tagRPT3* centre) {
  if (!p || wholeTurn(angle)) return;
  rotatePlane(&p->y, &p->z, centre ? centre->y : 0, centre ? centre->z : 0, angle);
}

void Acd_CChgRoot::RotateAboutY(tagRPT3* p, double angle, const tagRPT3* centre) {
  if (!p || wholeTurn(angle)) return;
  rotatePlane(&p->z, &p->x, centre ? centre->z : 0, centre ? centre->x : 0, angle);
}

void Acd_CChgRoot::RotateAboutZ(tagRPT3* p, double angle, const tagRPT3* centre) {
  if (!p || wholeTurn(angle)) return;
  rotatePlane(&p->x, &p->y, centre ? centre->x : 0, centre ? centre->y : 0, angle);
}

// The corner's reshaping works on the vectors of its two segments, so it holds in whatever plane
// the corner lies: level, upright or tilted.
bool Acd_CChgRoot::ReshapeCornerFlat(std::vector<tagRPT3>& pts, size_t j, int style) {
  const tagRPT3 p = pts[j - 1], n = pts[j + 1];
  tagRPT3 v = pts[j];
  const tagRPT3 din = unit(sub(v, p));
  // A right angle: the corner moves along the incoming line to the foot of the next point on it.
  auto square = [&](tagRPT3* w) {
    *w = add(p, mul(din, dot(sub(n, p), din)));
    return dot(sub(*w, p), din) > kEq && !same(*w, n) && is90(angleAt(p, *w, n));
  };
  if (style == 1) {
    tagRPT3 w;
    if (!square(&w)) return false;
    pts[j] = w;
    return true;
  }
  // 45-degree pair: a right-angled corner is cut by a chamfer whose two corners are 135 degrees;
  // a corner of another angle is first squared as above. The chamfer holds its two bends and a
  // straight as long as the duct is wide; where the legs are too short for that, it holds the
  // two bends alone.
  if (!is90(angleAt(p, v, n)) && !square(&v)) return false;
  const tagRPT3 dout = unit(sub(n, v));
  const double least = (2 * bendLeg45 + 1) / std::sqrt(2.0);
  double cut = (2 * bendLeg45 + startSize) / std::sqrt(2.0);
  if (acdPt3Dist(p, v) <= cut + bendLeg45 || acdPt3Dist(v, n) <= cut + bendLeg45) cut = least;
  if (acdPt3Dist(p, v) <= cut || acdPt3Dist(v, n) <= cut) return false;
  const tagRPT3 a = sub(v, mul(din, cut)), b = add(v, mul(dout, cut));
  pts[j] = a;
  pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(j) + 1, b);
  return true;
}

// True when the corner at j and the next one lie in one plane (or there is no next corner).
bool Acd_CChgRoot::planeWithNext(const std::vector<tagRPT3>& pts, size_t j) {
  if (j + 2 >= pts.size()) return true;
  const tagRPT3 n1 = cross(sub(pts[j], pts[j - 1]), sub(pts[j + 1], pts[j]));
  const tagRPT3 n2 = cross(sub(pts[j + 1], pts[j]), sub(pts[j + 2], pts[j + 1]));
  if (len(n2) < kEq) return true;   // the next point goes straight on
  return len(cross(unit(n1), unit(n2))) < 1e-6;
}

bool Acd_CChgRoot::ConvertCorner(std::vector<tagRPT3>& pts, size_t j) {
  const double a = angleAt(pts[j - 1], pts[j], pts[j + 1]);
  if (!level(pts[j - 1], pts[j], pts[j + 1]) && !planeWithNext(pts, j)) {
    // A corner out of plan whose next corner turns out of its plane is kept as it stands when
    // it is a bend corner: reshaping it would tilt the next one.
    if (is90(a) || is135(a)) return true;
    errorCode = ACD_CHGROOT_CORNER;
    return false;
  }
  if (is90(a) && (bendStyle == 0 || bendStyle == 1)) return true;
  if (is135(a) && (bendStyle == 0 || bendStyle == 2)) return true;
  int style = bendStyle;
  if (style == 0) style = a > 112.5 ? 2 : 1;
  if (ReshapeCorner(pts, j, style)) return true;
  if (ReshapeCorner(pts, j, style == 1 ? 2 : 1)) return true;
  errorCode = ACD_CHGROOT_CORNER;
  return false;
}

bool Acd_CChgRoot::ConvertCorners(const std::vector<tagRPT3>& polyline, std::vector<tagRPT3>* result) {
  *result = polyline;
  if (polyline.size() < 2) return false;
  if (polyline.size() == 2) return true;
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool ok = true;
    for (size_t j = 1; j + 1 < result->size() && ok; ++j) {
      // A corner reshaped before may have brought its leg in line with the next one: that
      // vertex is no corner any more.
      if (lfigCmprAng(angleAt((*result)[j - 1], (*result)[j], (*result)[j + 1]), 180) == 0) {
        result->erase(result->begin() + static_cast<std::ptrdiff_t>(j));
        --j;
        continue;
      }
      const size_t before = result->size();
      // A corner that cannot be brought to the style may stay as drawn when it is a bend corner.
      if (!ConvertCorner(*result, j) && !IsBendCorner((*result)[j - 1], (*result)[j], (*result)[j + 1])) ok = false;
      // A chamfer added a corner of its own, already at 135 degrees.
      if (result->size() > before) ++j;
    }
    if (ok && CheckBendRoom(*result)) return true;
    if (bendStyle == 0 || attempt == 1) {
      errorCode = ACD_CHGROOT_CORNER;
      return false;
    }
    bendStyle = bendStyle == 1 ? 2 : 1;
    *result = polyline;
  }
  return false;
}

bool Acd_CChgRoot::CheckBendRoom(const std::vector<tagRPT3>& pts) const {
  // Each leg must hold the bends at both its ends.
  std::vector<double> need(pts.size() > 0 ? pts.size() - 1 : 0, 0);
  for (size_t j = 1; j + 1 < pts.size(); ++j) {
    const double a = angleAt(pts[j - 1], pts[j], pts[j + 1]);
    double leg;
    if (is90(a))
      leg = bendLeg90;
    else if (is135(a))
      leg = bendLeg45;
    else
      return false;
    need[j - 1] += leg;
    need[j] += leg;
  }
  for (size_t k = 0; k + 1 < pts.size(); ++k)
    if (acdPt3Dist(pts[k], pts[k + 1]) + 1e-6 < need[k] || acdPt3Dist(pts[k], pts[k + 1]) < kEq) return false;
  return true;
}

bool Acd_CChgRoot::IsBendCorner(const tagRPT3& previous, const tagRPT3& vertex, const tagRPT3& next) {
  const double a = angleAt(previous, vertex, next);
  return is90(a) || is135(a);
}

int Acd_CChgRoot::CornerClass(const std::vector<tagRPT3>& pts) {
  if (pts.size() < 3) return 0;
  const double first = angleAt(pts[0], pts[1], pts[2]);
  for (size_t j = 2; j + 1 < pts.size(); ++j)
    if (lfigCmprAng(angleAt(pts[j - 1], pts[j], pts[j + 1]), first) != 0) return 0;
  return is90(first) ? 1 : 2;
}


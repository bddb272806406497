// The clipper of planar regions: convex borders (Sutherland-Hodgman for areas, parametric
// clipping for segments) and chain borders (meeting points).
#include "bcm_clip.h"

#include <algorithm>
#include <cmath>
#include "geomkit.h"

namespace {

// Tells regions with an inside from mere chains and points; Clip picks its method by this.
bool closedRegion(const B_CEntRegion& r) {
  return r.GetNum() >= 3 && (r.GetType() == BENT_REGION_BOX || r.GetType() == BENT_REGION_TURNED_BOX ||
                             r.GetType() == BENT_REGION_POLYGON);
}

std::vector<tagRPT> pointsOf(const B_CEntRegion& r) {
  std::vector<tagRPT> out;
  for (int i = 0; i < r.GetNum(); ++i) out.push_back({r[i].x, r[i].y});
  return out;
}

// Twice the signed area of the triangle o-a-b, positive when b lies left of the way from o to a:
// (0,0), (1,0), (0,1) gives 1.
double cross(const tagRPT& o, const tagRPT& a, const tagRPT& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The border's corners counter-clockwise (its hull).
std::vector<tagRPT> convex(const B_CEntRegion& r) {
  std::vector<tagRPT> pts = pointsOf(r);
  std::sort(pts.begin(), pts.end(), [](const tagRPT& a, const tagRPT& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // std::unique drops only neighbours, hence the sort before it; the hull passes below need the
  // sorted order as well.
  pts.erase(std::unique(pts.begin(), pts.end(), [](const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) != 0; }),
            pts.end());
  if (pts.size() < 3) return pts;
  std::vector<tagRPT> h(2 * pts.size());
  size_t k = 0;
  // Lower chain, left to right. A corner that makes no left turn is taken off again, which also
  // drops corners in the middle of a straight side.
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // Upper chain, right to left, starting at the last point but one because the rightmost is
  // already in h. The limit t keeps the lower chain from being taken apart.
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The upper chain ends on the point the lower one began with, so that repeat is cut off.
  h.resize(k > 1 ? k - 1 : k);
  return h;
}

// Signed distance-like value of p from the side a-b: not below 0 on its inner (left) side,
// within the length tolerance counted as on it.
double inner(const tagRPT& a, const tagRPT& b, const tagRPT& p) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // Dividing by the side's length turns the cross product into a distance, which can be compared
  // with LFIG_TOL_LEN. A side without length gives 0 and so cuts nothing away.
  return len > 0 ? cross(a, b, p) / len : 0;
}

tagRPT along(const tagRPT& a, const tagRPT& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Cuts the polygon by one border side after another, each pass working on what the last one left.
// The border must be convex and counter-clockwise, as convex() returns it, because inner() takes
// the left side as inside. The result is a single outline, empty when nothing remains.
std::vector<tagRPT> clipPolygon(std::vector<tagRPT> poly, const std::vector<tagRPT>& border) {
  const size_t m = border.size();
  for (size_t k = 0; k < m && !poly.empty(); ++k) {
    const tagRPT& a = border[k];
    const tagRPT& b = border[(k + 1) % m];
    std::vector<tagRPT> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const tagRPT& p = poly[i];
      const tagRPT& q = poly[(i + 1) % poly.size()];
      const double dp = inner(a, b, p), dq = inner(a, b, q);
      const bool pin = dp >= -LFIG_TOL_LEN, qin = dq >= -LFIG_TOL_LEN;
      if (pin) out.push_back(p);
      // An edge that changes sides adds its crossing point. With dp 2 and dq -3 the parameter is 2
      // / 5 = 0.4 of the way from p to q.
      if (pin != qin && std::fabs(dp - dq) > 0) out.push_back(along(p, q, dp / (dp - dq)));
    }
    poly.swap(out);
  }
  // Repeated corners go.
  std::vector<tagRPT> clean;
  for (const tagRPT& p : poly)
    if (clean.empty() || !lchkposPtPt(&clean.back(), &p)) clean.push_back(p);
  while (clean.size() > 1 && lchkposPtPt(&clean.front(), &clean.back())) clean.pop_back();
  // An area that merely touches the border can leave fewer than three corners here, and Clip still
  // counts that as a piece.
  return clean;
}

// The stretch of a segment within a convex border; false when none.
bool clipSegment(const tagRPT& a, const tagRPT& b, const std::vector<tagRPT>& border, tagRPT* from, tagRPT* to) {
  // The part still inside runs from t0 to t1; each side can only narrow it.
  double t0 = 0, t1 = 1;
  const size_t m = border.size();
  for (size_t k = 0; k < m; ++k) {
    const tagRPT& p = border[k];
    const tagRPT& q = border[(k + 1) % m];
    const double da = inner(p, q, a), db = inner(p, q, b);
    const bool aOut = da < -LFIG_TOL_LEN, bOut = db < -LFIG_TOL_LEN;
    if (aOut && bOut) return false;
    // An end outside moves up to the crossing: da -1 and db 3 give t0 = -1 / -4 = 0.25. With da 3
    // and db -1, t1 becomes 0.75.
    if (aOut) t0 = std::max(t0, da / (da - db));
    else if (bOut) t1 = std::min(t1, da / (da - db));
  }
  // Equal parameters are let through: the segment then touches the border in one point.
  if (t0 > t1) return false;
  *from = along(a, b, t0);
  *to = along(a, b, t1);
  return true;
}

// The point where two segments meet (ends included, within the length tolerance); false when
// they do not or run parallel.
bool meet(const tagRPT& a, const tagRPT& b, const tagRPT& c, const tagRPT& d, tagRPT* at) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  // Zero for parallel directions. The limit below is scaled by both lengths so that it depends on
  // the angle and not on the size of the drawing.
  const double den = rx * sy - ry * sx;
  const double lr = std::hypot(rx, ry), ls = std::hypot(sx, sy);
  if (lr == 0 || ls == 0 || std::fabs(den) < 1e-12 * lr * ls) return false;
  // t runs along a-b and u along c-d. For (0,0)-(4,0) and (1,-1)-(1,3) den is 16 and both are
  // 0.25, which gives the point (1,0).
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
  const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
  // The length tolerance expressed as a parameter of each segment, so that both allow the same
  // distance past their ends.
  const double et = LFIG_TOL_LEN / lr, eu = LFIG_TOL_LEN / ls;
  if (t < -et || t > 1 + et || u < -eu || u > 1 + eu) return false;
  *at = along(a, b, std::clamp(t, 0.0, 1.0));
  return true;
}

// Whether a point lies on a segment (within the length tolerance).
bool onSegment(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  // The foot of the perpendicular, held between the ends; for a segment without length the
  // distance is taken to a.
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) < LFIG_TOL_LEN;
}

std::vector<std::pair<tagRPT, tagRPT>> segments(const B_CEntRegion& r) {
  std::vector<std::pair<tagRPT, tagRPT>> out;
  const std::vector<tagRPT> p = pointsOf(r);
  const bool ring = closedRegion(r);
  for (size_t i = 0; i + 1 < p.size(); ++i) out.push_back({p[i], p[i + 1]});
  if (ring) out.push_back({p.back(), p.front()});
  // A lone point becomes a segment without length, so the loops in Clip meet it too.
  if (p.size() == 1) out.push_back({p[0], p[0]});
  return out;
}

}  // namespace

// Returns the number of pieces and, when `pieces` is given, replaces its contents, with an empty
// list if nothing was found. A piece is an outline, a segment's two ends or a single point.
int BCM_CClip::Clip(const B_CEntRegion& region, std::vector<std::vector<tagRPT>>* pieces) const {
  std::vector<std::vector<tagRPT>> found;
  if (m_set && region.GetNum() > 0 && m_border.GetNum() > 0) {
    if (closedRegion(m_border)) {
      const std::vector<tagRPT> border = convex(m_border);
      if (border.size() >= 3) {
        if (closedRegion(region)) {
          std::vector<tagRPT> poly = clipPolygon(pointsOf(region), border);
          if (!poly.empty()) found.push_back(std::move(poly));
        } else {
          // Each segment is clipped by itself, so a chain running through the border gives one
          // piece per segment, not a joined chain.
          for (const auto& s : segments(region)) {
            tagRPT from, to;
            if (!clipSegment(s.first, s.second, border, &from, &to)) continue;
            if (lchkposPtPt(&from, &to)) found.push_back({from});
            else found.push_back({from, to});
          }
        }
      }
    } else {
      // A chain has no inside: the points where the outlines meet.
      for (const auto& s : segments(region))
        for (const auto& e : segments(m_border)) {
          tagRPT at;
          // Points are handled before meet(), which refuses segments without length.
          if (lchkposPtPt(&s.first, &s.second)) {
            if (onSegment(s.first, e.first, e.second)) found.push_back({s.first});
            continue;
          }
          if (lchkposPtPt(&e.first, &e.second)) {
            if (onSegment(e.first, s.first, s.second)) found.push_back({e.first});
            continue;
          }
          // Segments lying along each other give no point. A meeting at a corner is found once for
          // each segment ending there, so the same point can be listed more than once.
          if (meet(s.first, s.second, e.first, e.second, &at)) found.push_back({at});
        }
    }
  }
  if (pieces) *pieces = found;
  return static_cast<int>(found.size());
}

// A planar region of the host's clipper (see bcm_region.h).
#include "bcm_region.h"

#include <algorithm>
#include <cmath>

#include "bform.h"
#include "forms.h"
#include "geomkit.h"

namespace {

// Shoelace sum, positive for counter-clockwise outlines: the square (0,0), (2,0), (2,2), (0,2)
// gives 8 / 2 = 4.
double signedArea(const std::vector<tagRPT>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const tagRPT& u = p[i];
    const tagRPT& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// Clamping t measures to the nearer end when the foot of the perpendicular falls beyond the side.
double distanceToSegment(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A point outside still counts when it is within the tolerance of a side; with a tolerance of 0 or
// less IsInternal alone decides.
bool holds(const std::vector<tagRPT>& outline, const tagRPT& p, double tolerance) {
  B_CEntRegion r;
  r.Set(int(outline.size()), outline.data());
  if (r.IsInternal(p)) return true;
  if (tolerance <= 0) return false;
  for (size_t i = 0; i < outline.size(); ++i)
    if (distanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]) <= tolerance) return true;
  return false;
}

}  // namespace

// Picks the smallest outline that holds the point: of two nested ones with areas 100 and 4, the
// one with 4. Among equal areas the first stays. The old border is cleared at the start, so a
// failed call leaves the region empty.
int BCM_CRegion::Set(const std::vector<std::vector<tagRPT>>& outlines, const tagRPT& point, int, double tolerance, int) {
  m_border.clear();
  const std::vector<tagRPT>* best = nullptr;
  double bestArea = 0;
  for (const std::vector<tagRPT>& o : outlines) {
    if (o.size() < 3) continue;
    const double a = std::fabs(signedArea(o));
    if (lfigCmpr0D(a) <= 0 || !holds(o, point, tolerance)) continue;
    if (!best || a < bestArea) best = &o, bestArea = a;
  }
  if (!best) return 0;
  m_border = *best;
  return 1;
}

int BCM_CRegion::SetByBorder(const std::vector<tagRPT>& border, bool closed) {
  m_border.clear();
  std::vector<tagRPT> pts = border;
  // A border that ends where it began is closed whatever the flag says. The repeated point goes,
  // since m_border keeps each corner once and its users wrap round to the first for the last side.
  if (pts.size() >= 2 && lchkposPtPt(&pts.front(), &pts.back())) {
    pts.pop_back();
    closed = true;
  }
  if (!closed || pts.size() < 3 || lfigCmpr0D(std::fabs(signedArea(pts))) <= 0) return 0;
  m_border = std::move(pts);
  return 1;
}

// Enters the border as one form, with the first corner added again at the end to close it: four
// corners give five points.
int BCM_CRegion::Get(B_CListForm* list) const {
  if (!list || m_border.empty()) return 0;
  B_CFormVctPt f;
  f.SetDefault(56);
  for (const tagRPT& p : m_border) f.Add({p.x, p.y, 0});
  f.Add({m_border.front().x, m_border.front().y, 0});
  list->Entry(f);
  return 1;
}

// The box is left untouched when there is no border.
bool BCM_CRegion::Extent(tagRAREA* box) const {
  if (m_border.empty() || !box) return false;
  box->x1 = box->x2 = m_border.front().x;
  box->y1 = box->y2 = m_border.front().y;
  for (const tagRPT& p : m_border) {
    box->x1 = std::min(box->x1, p.x), box->x2 = std::max(box->x2, p.x);
    box->y1 = std::min(box->y1, p.y), box->y2 = std::max(box->y2, p.y);
  }
  return true;
}

// Returns how many stretches of a-b lie inside. Pieces are appended to the caller's list, which is
// not cleared first.
int BCM_CRegion::Clip(const tagRPT& a, const tagRPT& b, std::vector<std::vector<tagRPT>>* pieces) const {
  if (m_border.empty()) return 0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (lfigCmpr0D(std::hypot(dx, dy)) == 0) return 0;
  // The parameters along a-b where it crosses the border's sides; between two neighbouring ones
  // the segment is wholly inside or wholly outside, told by the middle of the stretch.
  std::vector<double> ts{0.0, 1.0};
  for (size_t i = 0; i < m_border.size(); ++i) {
    const tagRPT& p = m_border[i];
    const tagRPT& q = m_border[(i + 1) % m_border.size()];
    const double ex = q.x - p.x, ey = q.y - p.y;
    const double den = dx * ey - dy * ex;
    // A side parallel to a-b adds no crossing; its neighbours supply the points where the inside
    // begins or ends.
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den;
    const double u = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
    // The ends 0 and 1 are in the list already, so only crossings strictly between them are added.
    if (t > 0 && t < 1 && u >= 0 && u <= 1) ts.push_back(t);
  }
  // Crossings come in the order of the sides, but the stretches need them in order along a-b.
  std::sort(ts.begin(), ts.end());
  B_CEntRegion r;
  r.Set(int(m_border.size()), m_border.data());
  int n = 0;
  std::vector<tagRPT> cur;
  // From (-1,1) to (3,1) across the square 0 to 2 the parameters are 0, 0.25, 0.75 and 1. Only the
  // middle stretch is inside, giving the piece (0,1)-(2,1).
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    const double t0 = ts[i], t1 = ts[i + 1];
    // A crossing through a corner is found on both of its sides; the empty stretch between the two
    // is passed over.
    if (t1 - t0 < 1e-12) continue;
    const tagRPT mid{a.x + dx * (t0 + t1) / 2, a.y + dy * (t0 + t1) / 2};
    const tagRPT s{a.x + dx * t0, a.y + dy * t0}, e{a.x + dx * t1, a.y + dy * t1};
    if (r.IsInternal(mid)) {
      if (cur.empty()) cur.push_back(s);
      cur.push_back(e);
      // Stretches that meet are one piece: only its two ends are kept.
      if (cur.size() > 2) cur.erase(cur.begin() + 1);
    } else if (!cur.empty()) {
      if (pieces) pieces->push_back(cur);
      cur.clear();
      ++n;
    }
  }
  // A piece that reaches b has no outside stretch after it to close it, so it is counted here.
  if (!cur.empty()) {
    if (pieces) pieces->push_back(cur);
    ++n;
  }
  return n;
}

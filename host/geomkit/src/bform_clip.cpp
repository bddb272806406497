// geomkit: regions made from corners and the clipping of polygon forms by boxes and lines.
#include <algorithm>
#include <cmath>

#include "bform.h"
#include "geomkit.h"

void B_CEntRegion::Set(int n, const tagRPT* pts) {
  m_pts.clear();
  for (int i = 0; pts && i < n; ++i) m_pts.push_back(Entry{pts[i].x, pts[i].y});
  m_type = BENT_REGION_POLYGON;
  m_value = 0;
}

int32_t B_CEntRegion::Optimize() {
  if (m_type == BENT_REGION_CHAIN) return m_type;
  std::vector<Entry> kept;
  for (const Entry& e : m_pts) {
    const tagRPT p{e.x, e.y};
    if (!kept.empty()) {
      const tagRPT q{kept.back().x, kept.back().y};
      if (lchkposPtPt(&p, &q)) continue;
    }
    kept.push_back(e);
  }
  while (kept.size() > 1) {
    const tagRPT a{kept.front().x, kept.front().y}, b{kept.back().x, kept.back().y};
    if (!lchkposPtPt(&a, &b)) break;
    kept.pop_back();
  }
  m_pts = kept;
  m_value = 0;
  if (m_pts.size() != 4) return m_type = BENT_REGION_POLYGON;
  // Four corners at right angles, with sides of length.
  for (size_t i = 0; i < 4; ++i) {
    const Entry& a = m_pts[i];
    const Entry& b = m_pts[(i + 1) % 4];
    const Entry& c = m_pts[(i + 2) % 4];
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lfigCmpr0D(lu) == 0 || lfigCmpr0D(lv) == 0) return m_type = BENT_REGION_POLYGON;
    if (lfigCmpr0D((ux * vx + uy * vy) / lv) != 0) return m_type = BENT_REGION_POLYGON;
  }
  const double angle = std::atan2(m_pts[1].y - m_pts[0].y, m_pts[1].x - m_pts[0].x) * 180.0 / M_PI;
  if (lfigCmprAng(angle, 0) == 0 || lfigCmprAng(angle, 90) == 0 || lfigCmprAng(angle, 180) == 0 ||
      lfigCmprAng(angle, 270) == 0)
    return m_type = BENT_REGION_BOX;
  m_value = angle;
  return m_type = BENT_REGION_TURNED_BOX;
}

void B_CEntRegion::Generalize() {
  if (m_type == BENT_REGION_BOX || m_type == BENT_REGION_TURNED_BOX) {
    m_type = BENT_REGION_POLYGON;
    m_value = 0;
  }
}

namespace {

// The signed distance of p from the line a -> b: positive on its left.
double side(const tagRPT3& a, const tagRPT3& b, double px, double py) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return l > 0 ? (dx * (py - a.y) - dy * (px - a.x)) / l : 0;
}

// The corners of the closed polygon form, without a repeated closing corner.
std::vector<tagRPT3> corners(const B_CForm& f) {
  std::vector<tagRPT3> c = f.Poly3();
  if (c.size() > 1 && lchkpos3dPtPt(&c.front(), &c.back())) c.pop_back();
  return c;
}

tagRPT3 along(const tagRPT3& a, const tagRPT3& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

int B_CForm::Clip(const B_CEntRegion& area, double angle, std::vector<std::vector<tagRPT3>>* pieces) const {
  if (pieces) pieces->clear();
  const std::vector<tagRPT3> poly = corners(*this);
  if (poly.size() < 3 || area.GetNum() != 4) return 0;
  if (area.GetType() != BENT_REGION_BOX && area.GetType() != BENT_REGION_TURNED_BOX) return 0;
  if (area.GetType() == BENT_REGION_TURNED_BOX && lfigCmprAng(angle, area.GetValue()) != 0) return 0;
  // The box's sides, turned so that its inside is on their left.
  std::vector<tagRPT3> box;
  for (int i = 0; i < 4; ++i) box.push_back({area[i].x, area[i].y, 0});
  double turn = 0;
  for (int i = 0; i < 4; ++i) {
    const tagRPT3& a = box[size_t(i)];
    const tagRPT3& b = box[size_t((i + 1) % 4)];
    turn += a.x * b.y - b.x * a.y;
  }
  if (turn < 0) std::swap(box[1], box[3]);
  // Each side of the outline keeps its stretch inside the box (on its sides counts as inside).
  struct Stretch {
    tagRPT3 from, to;
    bool fromStart, toEnd;   // the stretch begins at the side's first corner, ends at its last
  };
  std::vector<Stretch> inside;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const tagRPT3& a = poly[i];
    const tagRPT3& b = poly[(i + 1) % n];
    double t0 = 0, t1 = 1;
    bool out = false;
    for (int k = 0; k < 4 && !out; ++k) {
      const tagRPT3& p = box[size_t(k)];
      const tagRPT3& q = box[size_t((k + 1) % 4)];
      // Within the length tolerance of a side counts as on it; crossings are where the sides are.
      const double da = side(p, q, a.x, a.y), db = side(p, q, b.x, b.y);
      const bool aOut = da < -LFIG_TOL_LEN, bOut = db < -LFIG_TOL_LEN;
      if (aOut && bOut) out = true;
      else if (aOut) t0 = std::max(t0, std::clamp(da / (da - db), 0.0, 1.0));
      else if (bOut) t1 = std::min(t1, std::clamp(da / (da - db), 0.0, 1.0));
    }
    if (out || t0 > t1) continue;
    const tagRPT3 from = along(a, b, t0), to = along(a, b, t1);
    if (lchkpos3dPtPt(&from, &to) && !(t0 == 0 && t1 == 1)) continue;   // touches the box at a point
    inside.push_back({from, to, t0 == 0, t1 == 1});
  }
  if (inside.empty()) return 2;
  // Stretches that meet at a corner of the outline join.
  std::vector<std::vector<tagRPT3>> joined;
  bool lastOpen = false;
  for (const Stretch& s : inside) {
    if (lastOpen && s.fromStart && lchkpos3dPtPt(&joined.back().back(), &s.from)) {
      joined.back().push_back(s.to);
    } else {
      joined.push_back({s.from, s.to});
    }
    lastOpen = s.toEnd;
  }
  bool whole = inside.size() == n;
  for (const Stretch& s : inside) whole = whole && s.fromStart && s.toEnd;
  if (whole) return 1;   // every side wholly inside
  // A stretch running on over the first corner is the end of the last one.
  if (joined.size() > 1 && inside.front().fromStart && inside.back().toEnd &&
      lchkpos3dPtPt(&joined.back().back(), &joined.front().front())) {
    std::vector<tagRPT3>& last = joined.back();
    last.insert(last.end(), joined.front().begin() + 1, joined.front().end());
    joined.erase(joined.begin());
  }
  if (pieces) *pieces = std::move(joined);
  return 3;
}

int B_CForm::ClipLine(const tagRSEG& line, B_CForm* left, B_CForm* right) const {
  const std::vector<tagRPT3> poly = corners(*this);
  const tagRPT3 a{line.s.x, line.s.y, 0}, b{line.e.x, line.e.y, 0};
  if (poly.size() < 3 || lfigCmpr0D(std::hypot(b.x - a.x, b.y - a.y)) == 0) return 0;
  // Each half: the polygon cut by the half-plane on one side of the line.
  auto half = [&](double sign) {
    std::vector<tagRPT3> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
      const tagRPT3& p = poly[i];
      const tagRPT3& q = poly[(i + 1) % n];
      const double dp = sign * side(a, b, p.x, p.y), dq = sign * side(a, b, q.x, q.y);
      if (dp >= -LFIG_TOL_LEN) out.push_back(p);
      if ((dp > LFIG_TOL_LEN && dq < -LFIG_TOL_LEN) || (dp < -LFIG_TOL_LEN && dq > LFIG_TOL_LEN))
        out.push_back(along(p, q, dp / (dp - dq)));
    }
    return out;
  };
  std::vector<tagRPT3> l = half(1), r = half(-1);
  // A half of no area (the polygon touches the line) is empty.
  auto area = [](const std::vector<tagRPT3>& c) {
    double s = 0;
    for (size_t i = 0; i < c.size(); ++i) {
      const tagRPT3& p = c[i];
      const tagRPT3& q = c[(i + 1) % c.size()];
      s += p.x * q.y - q.x * p.y;
    }
    return std::fabs(s) / 2;
  };
  if (l.size() < 3 || lfigCmpr0D(area(l)) == 0) l.clear();
  if (r.size() < 3 || lfigCmpr0D(area(r)) == 0) r.clear();
  if (l.empty() || r.empty()) return 1;
  if (left) {
    left->Set(BFORM_POLY3C);
    left->Attr() = m_attr;
    left->Poly3() = l;
  }
  if (right) {
    right->Set(BFORM_POLY3C);
    right->Attr() = m_attr;
    right->Poly3() = r;
  }
  return 3;
}

int B_CForm::ChkPos(const tagRPT& point) const {
  const std::vector<tagRPT3> poly = corners(*this);
  if (poly.size() < 3) return 0;
  B_CEntRegion r;
  bool on = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    r.Add(poly[i].x, poly[i].y);
    const tagRPT3& p = poly[i];
    const tagRPT3& q = poly[(i + 1) % poly.size()];
    tagRLINE seg{{p.x, p.y}, {q.x, q.y}};
    tagRPT near;
    lptNearToSeg(&point, &seg, &near);
    on = on || lfigCmpr0D(point.Distance(near)) == 0;
  }
  if (on) return 2;
  return r.IsInternal(point) ? 1 : 0;
}

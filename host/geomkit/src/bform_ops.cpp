// geomkit: the plan geometry of a general form (its outline's points, mirror, matrix, nearest
// point, extent and comparison) and the font name the host settles on.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "bform.h"
#include "geomkit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isPolyKind(uint32_t k) { return k == BFORM_POLY3 || k == BFORM_POLY3C || k == BFORM_POLYLINE; }

// The arc's start angle and its counter-clockwise sweep (radians, in (0, 2 pi]).
void arcAngles(const B_CArc& a, double* a0, double* sweep) {
  *a0 = std::atan2(a.start.y - a.centre.y, a.start.x - a.centre.x);
  double s = std::atan2(a.end.y - a.centre.y, a.end.x - a.centre.x) - *a0;
  while (s <= 0) s += 2 * kPi;
  *sweep = s;
}

// Whether the angle lies on the arc's sweep from a0.
bool onSweep(double angle, double a0, double sweep) {
  double d = angle - a0;
  while (d < 0) d += 2 * kPi;
  while (d >= 2 * kPi) d -= 2 * kPi;
  return d <= sweep + 1e-12;
}

// The outline as plan segments; an arc without chords as its chords at 5-degree steps.
std::vector<tagRSEG> outlineSegments(const B_CForm& f) {
  std::vector<tagRSEG> segs;
  if (f.Kind() == BFORM_SEG) {
    segs.push_back(f.Seg());
    return segs;
  }
  std::vector<tagRPT> pts;
  if (f.Kind() == BFORM_ARC && f.Poly3().size() < 2) {
    const B_CArc a = f.Arc();
    double a0, sweep;
    arcAngles(a, &a0, &sweep);
    const int n = std::max(1, static_cast<int>(std::ceil(sweep / (5 * kPi / 180))));
    for (int i = 0; i <= n; ++i) {
      const double t = a0 + sweep * i / n;
      pts.push_back({a.centre.x + a.radius * std::cos(t), a.centre.y + a.radius * std::sin(t)});
    }
  } else {
    pts = f.Poly();
  }
  for (size_t i = 1; i < pts.size(); ++i) segs.push_back({pts[i - 1], pts[i]});
  if (f.Kind() == BFORM_POLY3C && pts.size() > 2) segs.push_back({pts.back(), pts.front()});
  return segs;
}

tagRPT mirrored(const tagRPT& p, const tagRPT& o, double ux, double uy) {
  const double t = (p.x - o.x) * ux + (p.y - o.y) * uy;
  const double fx = o.x + t * ux, fy = o.y + t * uy;
  return {2 * fx - p.x, 2 * fy - p.y};
}

template <class P>
void mirrorInPlace(P& p, const tagRPT& o, double ux, double uy) {
  const tagRPT m = mirrored({p.x, p.y}, o, ux, uy);
  p.x = m.x;
  p.y = m.y;
}

template <class P>
void matxInPlace(P& p, const tagRMATX& m) {
  const double x = m.a * p.x + m.b * p.y + m.e;
  const double y = m.c * p.x + m.d * p.y + m.f;
  p.x = x;
  p.y = y;
}

bool samePt(double ax, double ay, double az, double bx, double by, double bz) {
  return lfigCmpr0D(std::hypot(ax - bx, ay - by)) == 0 && lfigCmpr0D(az - bz) == 0;
}

// The part of the segment inside the area (Liang-Barsky); false when it misses the area.
bool clipToArea(const tagRSEG& s, const tagRAREA& a, tagRSEG* out) {
  double t0 = 0, t1 = 1;
  const double dx = s.e.x - s.s.x, dy = s.e.y - s.s.y;
  const double tol = LFIG_TOL_LEN;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.s.x - (a.x1 - tol), (a.x2 + tol) - s.s.x, s.s.y - (a.y1 - tol), (a.y2 + tol) - s.s.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  *out = {{s.s.x + t0 * dx, s.s.y + t0 * dy}, {s.s.x + t1 * dx, s.s.y + t1 * dy}};
  return true;
}

}  // namespace

std::vector<tagRPT> B_CForm::Poly() const {
  std::vector<tagRPT> out;
  if (Kind() == BFORM_SEG) {
    out = {m_seg.s, m_seg.e};
  } else if (isPolyKind(Kind()) || (Kind() == BFORM_ARC && m_poly.size() >= 2)) {
    for (const tagRPT3& p : m_poly) out.push_back({p.x, p.y});
  } else if (Kind() == BFORM_ARC && m_arc.radius > 0) {
    const tagRPT3 mid = m_arc.MidPt();
    out = {{m_arc.start.x, m_arc.start.y}, {mid.x, mid.y}, {m_arc.end.x, m_arc.end.y}};
  }
  return out;
}

int B_CForm::Rev(const tagRSEG& axis) {
  const double dx = axis.e.x - axis.s.x, dy = axis.e.y - axis.s.y;
  const double len = std::hypot(dx, dy);
  if (lfigCmpr0D(len) == 0) return 0;
  const double ux = dx / len, uy = dy / len;
  mirrorInPlace(m_seg.s, axis.s, ux, uy);
  mirrorInPlace(m_seg.e, axis.s, ux, uy);
  for (tagRPT3& p : m_poly) mirrorInPlace(p, axis.s, ux, uy);
  mirrorInPlace(m_arc.centre, axis.s, ux, uy);
  mirrorInPlace(m_arc.start, axis.s, ux, uy);
  mirrorInPlace(m_arc.end, axis.s, ux, uy);
  // A mirror turns the arc's way round: its ends trade places so that it stays counter-clockwise.
  std::swap(m_arc.start, m_arc.end);
  if (Kind() == BFORM_ARC) std::reverse(m_poly.begin(), m_poly.end());
  return 1;
}

void B_CForm::Matx(const tagRMATX& m) {
  matxInPlace(m_seg.s, m);
  matxInPlace(m_seg.e, m);
  for (tagRPT3& p : m_poly) matxInPlace(p, m);
  matxInPlace(m_arc.centre, m);
  matxInPlace(m_arc.start, m);
  matxInPlace(m_arc.end, m);
  const double det = m.a * m.d - m.b * m.c;
  m_arc.radius *= std::sqrt(std::fabs(det));
  if (det < 0) {   // a mirroring matrix: keep the arc counter-clockwise
    std::swap(m_arc.start, m_arc.end);
    if (Kind() == BFORM_ARC) std::reverse(m_poly.begin(), m_poly.end());
  }
}

int B_CForm::NearPt(const tagRPT& p, tagRPT* out) const {
  if (Kind() == BFORM_ARC && m_poly.size() < 2 && m_arc.radius > 0) {
    const B_CArc& a = m_arc;
    double a0, sweep;
    arcAngles(a, &a0, &sweep);
    const double dx = p.x - a.centre.x, dy = p.y - a.centre.y;
    const tagRPT s{a.start.x, a.start.y}, e{a.end.x, a.end.y};
    tagRPT best = p.Distance(s) <= p.Distance(e) ? s : e;
    if (std::hypot(dx, dy) > 0) {
      const double t = std::atan2(dy, dx);
      if (onSweep(t, a0, sweep)) best = {a.centre.x + a.radius * std::cos(t), a.centre.y + a.radius * std::sin(t)};
    }
    if (out) *out = best;
    return 1;
  }
  const std::vector<tagRSEG> segs = outlineSegments(*this);
  if (segs.empty()) {
    const std::vector<tagRPT> pts = Poly();
    if (pts.empty()) return 0;
    if (out) *out = pts.front();
    return 1;
  }
  double bestD = std::numeric_limits<double>::max();
  tagRPT best{};
  for (const tagRSEG& s : segs) {
    tagRPT n;
    lptNearToSeg(&p, &s, &n);
    const double d = p.Distance(n);
    if (d < bestD) {
      bestD = d;
      best = n;
    }
  }
  if (out) *out = best;
  return 1;
}

int B_CForm::EntOnLinePt(const tagRAREA& area, tagRPT* out) const {
  const tagRPT centre{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2};
  std::vector<tagRSEG> segs = outlineSegments(*this);
  if (segs.empty()) {
    const std::vector<tagRPT> pts = Poly();
    if (pts.size() == 1) segs.push_back({pts[0], pts[0]});
  }
  bool found = false;
  double bestD = std::numeric_limits<double>::max();
  tagRPT best{};
  for (const tagRSEG& s : segs) {
    tagRSEG in;
    if (!clipToArea(s, area, &in)) continue;
    tagRPT n;
    lptNearToSeg(&centre, &in, &n);
    const double d = centre.Distance(n);
    if (d < bestD) {
      bestD = d;
      best = n;
      found = true;
    }
  }
  if (found && out) *out = best;
  return found ? 1 : 0;
}

int B_CForm::ExistArea(tagRAREA* out) const {
  std::vector<tagRPT> pts;
  if (Kind() == BFORM_ARC && m_poly.size() < 2 && m_arc.radius > 0) {
    double a0, sweep;
    arcAngles(m_arc, &a0, &sweep);
    pts = {{m_arc.start.x, m_arc.start.y}, {m_arc.end.x, m_arc.end.y}};
    for (int q = 0; q < 4; ++q) {
      const double t = q * kPi / 2;
      if (onSweep(t, a0, sweep))
        pts.push_back({m_arc.centre.x + m_arc.radius * std::cos(t), m_arc.centre.y + m_arc.radius * std::sin(t)});
    }
  } else {
    pts = Poly();
  }
  if (pts.empty()) return 0;
  tagRAREA r{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const tagRPT& p : pts) r.Union({p.x, p.y, p.x, p.y});
  if (out) *out = r;
  return 1;
}

bool B_CForm::CompareForm(const B_CForm& other) const {
  if (Kind() != other.Kind()) return false;
  if (Kind() == BFORM_SEG)
    return samePt(m_seg.s.x, m_seg.s.y, 0, other.m_seg.s.x, other.m_seg.s.y, 0) &&
           samePt(m_seg.e.x, m_seg.e.y, 0, other.m_seg.e.x, other.m_seg.e.y, 0);
  if (m_poly.size() != other.m_poly.size()) return false;
  for (size_t i = 0; i < m_poly.size(); ++i) {
    const tagRPT3 &a = m_poly[i], &b = other.m_poly[i];
    if (!samePt(a.x, a.y, a.z, b.x, b.y, b.z)) return false;
  }
  if (Kind() == BFORM_ARC) {
    const B_CArc &a = m_arc, &b = other.m_arc;
    return samePt(a.centre.x, a.centre.y, a.centre.z, b.centre.x, b.centre.y, b.centre.z) &&
           lfigCmpr0D(a.radius - b.radius) == 0 &&
           samePt(a.start.x, a.start.y, a.start.z, b.start.x, b.start.y, b.start.z) &&
           samePt(a.end.x, a.end.y, a.end.z, b.end.x, b.end.y, b.end.z);
  }
  return true;
}

std::string BGB_CWord::OptimFontName(const std::string& name, int, void*) {
  const size_t b = name.find_first_not_of(" \t");
  if (b == std::string::npos) return "ＭＳ ゴシック";
  const size_t e = name.find_last_not_of(" \t");
  std::string n = name.substr(b, e - b + 1);
  if (n == "@") return "@ＭＳ ゴシック";
  return n;
}

uint32_t B_CIfColor::GetRGB() const {
  static const uint32_t kStandard[] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
                                       0xFF0000, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  const uint32_t n = *m_color;
  if (n < std::size(kStandard)) return kStandard[n];
  if (n > 255) return 0;
  const double h = std::fmod(double(n - 10) * 37.0, 360.0) / 60.0, x = 1 - std::fabs(std::fmod(h, 2.0) - 1);
  double r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  auto c = [](double v) { return static_cast<uint32_t>(std::lround(v * 255)); };
  return c(r) | (c(g) << 8) | (c(b) << 16);
}

namespace {

// The first and last point of a form (a segment's two ends): false for fewer than two.
bool endsOf(const B_CForm& f, tagRPT* a, tagRPT* b) {
  const std::vector<tagRPT> pts = f.Poly();
  if (pts.size() < 2) return false;
  *a = pts.front();
  *b = pts.back();
  return true;
}

}  // namespace

int B_CForm::HzSeg(tagRHZSEG* out) const {
  tagRPT a, b;
  if (!out || !endsOf(*this, &a, &b) || lfigCmpr1D(a.y, b.y) != 0) return 0;
  *out = tagRHZSEG{a.y, a.x, b.x};
  return 1;
}

int B_CForm::VtSeg(tagRVTSEG* out) const {
  tagRPT a, b;
  if (!out || !endsOf(*this, &a, &b) || lfigCmpr1D(a.x, b.x) != 0) return 0;
  *out = tagRVTSEG{a.x, a.y, b.y};
  return 1;
}

void B_CForm::SetHzSeg(const tagRHZSEG& seg) {
  m_attr.kind = BFORM_POLY3;
  m_poly = {{seg.x1, seg.y, 0}, {seg.x2, seg.y, 0}};
  m_seg = tagRSEG{seg.First(), seg.Second()};
}

void B_CForm::SetVtSeg(const tagRVTSEG& seg) {
  m_attr.kind = BFORM_POLY3C;
  m_poly = {{seg.x, seg.y1, 0}, {seg.x, seg.y2, 0}};
  m_seg = tagRSEG{seg.First(), seg.Second()};
}

int B_CForm::EntCtrlPt(const tagRAREA& area, B_CXptArr* out) const {
  if (!out) return 0;
  out->RemoveAll();
  tagRAREA box = area;
  if (box.x1 > box.x2) std::swap(box.x1, box.x2);
  if (box.y1 > box.y2) std::swap(box.y1, box.y2);
  auto inside = [&](const tagRPT& p) {
    return lfigCmpr1D(p.x, box.x1) >= 0 && lfigCmpr1D(p.x, box.x2) <= 0 && lfigCmpr1D(p.y, box.y1) >= 0 &&
           lfigCmpr1D(p.y, box.y2) <= 0;
  };
  std::vector<tagRPT> taken;
  auto take = [&](const tagRPT& p) {
    if (!inside(p)) return;
    for (const tagRPT& q : taken)
      if (lfigCmpr0D(p.Distance(q)) == 0) return;
    taken.push_back(p);
    out->Add(p);
  };
  for (const tagRSEG& s : outlineSegments(*this)) {
    take(s.s);
    take({(s.s.x + s.e.x) / 2, (s.s.y + s.e.y) / 2});
    take(s.e);
  }
  return out->GetNum() > 0 ? 1 : 0;
}

int B_CForm::VertPt(const tagRPT& p, B_CXptArr* out) const {
  if (!out) return 0;
  out->RemoveAll();
  for (const tagRSEG& s : outlineSegments(*this)) {
    const double dx = s.e.x - s.s.x, dy = s.e.y - s.s.y, l2 = dx * dx + dy * dy;
    if (lfigCmpr0D(std::sqrt(l2)) == 0) continue;
    const double t = ((p.x - s.s.x) * dx + (p.y - s.s.y) * dy) / l2;
    out->Add({s.s.x + t * dx, s.s.y + t * dy});
  }
  return out->GetNum() > 0 ? 1 : 0;
}

// geomkit: the general form and its intersections, the Bézier spline record, the work
// buffer and the region record.
#include "bform.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "corekit.h"
#include "geomkit.h"

void B_CForm::Set(uint32_t kind, int) {
  m_attr.SetDefault(kind);
  m_seg = tagRSEG{};
  m_poly.clear();
  m_arc = B_CArc{};
}

tagRPT3 B_CArc::MidPt() const {
  const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
  double sweep = std::atan2(end.y - centre.y, end.x - centre.x) - a0;
  while (sweep <= 0) sweep += 2 * M_PI;
  const double m = a0 + sweep / 2;
  return {centre.x + radius * std::cos(m), centre.y + radius * std::sin(m), start.z};
}

int B_CForm::XPt(const B_CForm& other, B_CXptArr* out, int mode, int reserved) const {
  return XPt(other.m_seg, out, mode, reserved);
}

int B_CForm::XPt(const tagRSEG& o, B_CXptArr* out, int, int) const {
  if (out) out->RemoveAll();
  const tagRSEG& a = m_seg;
  const double dx1 = a.e.x - a.s.x, dy1 = a.e.y - a.s.y;
  const double dx2 = o.e.x - o.s.x, dy2 = o.e.y - o.s.y;
  const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
  if (lfigCmpr0D(l1) == 0 || lfigCmpr0D(l2) == 0) return 0;
  const double den = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(den) < 1e-12 * l1 * l2) return 0;   // parallel
  const double t = ((o.s.x - a.s.x) * dy2 - (o.s.y - a.s.y) * dx2) / den;
  const double u = ((o.s.x - a.s.x) * dy1 - (o.s.y - a.s.y) * dx1) / den;
  // Ends are included within the length tolerance.
  const double tolA = LFIG_TOL_LEN / l1, tolB = LFIG_TOL_LEN / l2;
  if (t < -tolA || t > 1 + tolA || u < -tolB || u > 1 + tolB) return 0;
  if (out) out->Add(tagRPT{a.s.x + t * dx1, a.s.y + t * dy1});
  return 1;
}

B_CFormBezSpl::~B_CFormBezSpl() { lmemFree(block); }

int B_CFormBezSpl::Add(const tagRPT& p) {
  if (count == m_capacity) {
    const uint32_t cap = m_capacity ? m_capacity * 2 : 16;
    auto* grown = static_cast<tagRPT*>(lmemAlloc(cap * static_cast<uint32_t>(sizeof(tagRPT))));
    if (!grown) return 0;
    if (block) std::memcpy(grown, block, count * sizeof(tagRPT));
    lmemFree(block);
    block = grown;
    m_capacity = cap;
  }
  block[count++] = p;
  return 1;
}

B_CMemWork::B_CMemWork(uint32_t size) : m_bytes(size < 4 ? 4 : size, 0) {
  const uint32_t n = Size();
  std::memcpy(m_bytes.data(), &n, sizeof n);
}

int B_CEntRegion::GetArea(tagRAREA* area) const {
  if (!area || m_pts.empty()) return 0;
  tagRAREA a{m_pts[0].x, m_pts[0].y, m_pts[0].x, m_pts[0].y};
  for (const Entry& e : m_pts) {
    a.x1 = std::min(a.x1, e.x), a.y1 = std::min(a.y1, e.y);
    a.x2 = std::max(a.x2, e.x), a.y2 = std::max(a.y2, e.y);
  }
  *area = a;
  return 1;
}

int B_CEntRegion::IsInternal(const tagRPT& p) const {
  const size_t n = m_pts.size();
  if (m_type == BENT_REGION_CHAIN) {
    // A chain holds the points on its segments.
    for (size_t i = 0; i < n; ++i) {
      const Entry& a = m_pts[i];
      const Entry& b = m_pts[i + 1 < n ? i + 1 : i];
      tagRPT near{a.x, a.y};
      if (a.x != b.x || a.y != b.y) {
        tagRLINE seg{{a.x, a.y}, {b.x, b.y}};
        lptNearToSeg(&p, &seg, &near);
      }
      if (lfigCmpr0D(p.Distance(near)) == 0) return 1;
    }
    return 0;
  }
  if (n < 3) return 0;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Entry& a = m_pts[i];
    const Entry& b = m_pts[j];
    // On the outline counts as inside.
    tagRLINE seg{{a.x, a.y}, {b.x, b.y}};
    tagRPT near;
    lptNearToSeg(&p, &seg, &near);
    if (lfigCmpr0D(p.Distance(near)) == 0) return 1;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? 1 : 0;
}

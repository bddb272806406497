// The dimension direction bar and the dimension point array (bclb_dimension.h).
#include "bclb_dimension.h"

#include <cmath>

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kBarControls[] = {
    {IDC_DIMDIR_ALIGNED, K::Radio, "平行", 4, 3, 30, 10, false, nullptr, false},
    {IDC_DIMDIR_HORIZONTAL, K::Radio, "水平", 36, 3, 30, 10, false, nullptr, false},
    {IDC_DIMDIR_VERTICAL, K::Radio, "垂直", 68, 3, 30, 10, false, nullptr, false},
};
const ADL_DlgTemplate kBarTemplate = {BIF_DIMDIR_TEMPLATE, nullptr, 100, 16, "ＭＳ Ｐゴシック", 9, kBarControls,
                                      static_cast<int>(sizeof(kBarControls) / sizeof(kBarControls[0]))};

// Serves both as the distance per axis below which two points coincide and as the shortest length
// that still gives a direction.
constexpr double kTol = 1e-9;

bool finite(const tagRPT& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
double dot(const tagRPT& a, const tagRPT& b) { return a.x * b.x + a.y * b.y; }
tagRPT sub(const tagRPT& a, const tagRPT& b) { return {a.x - b.x, a.y - b.y}; }
tagRPT along(const tagRPT& p, const tagRPT& v, double t) { return {p.x + v.x * t, p.y + v.y * t}; }

}  // namespace

const int BIF_DIMDIR_CLASS = 439;

BIF_CDimDir::BIF_CDimDir(HWND parent, int, const void*) : ADL_CDialog("stepkit", 1, &kBarTemplate, parent) {}
BIF_CDimDir::~BIF_CDimDir() = default;

bool BIF_CDimDir::Create(int templateId, HWND parent) { return ADL_CDialog::Create(templateId, parent); }

BOOL BIF_CDimDir::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // A mode set before the window existed was only stored in m_mode; this puts it on the buttons.
  SetData(m_mode);
  return TRUE;
}

// Once there is a window the buttons decide, not m_mode; with neither horizontal nor vertical
// checked the answer is aligned.
int32_t BIF_CDimDir::GetData() const {
  if (!HasWindow()) return m_mode;
  if (IsCtlChecked(IDC_DIMDIR_HORIZONTAL)) return BCLB_DIMDIR_HORIZONTAL;
  if (IsCtlChecked(IDC_DIMDIR_VERTICAL)) return BCLB_DIMDIR_VERTICAL;
  return BCLB_DIMDIR_ALIGNED;
}

void BIF_CDimDir::SetData(int32_t mode) {
  m_mode = mode >= BCLB_DIMDIR_ALIGNED && mode <= BCLB_DIMDIR_VERTICAL ? mode : BCLB_DIMDIR_ALIGNED;
  // Adding the mode to the first button's id relies on modes counting from 0 in the order of the
  // button ids.
  if (HasWindow()) CheckRadio(IDC_DIMDIR_ALIGNED, IDC_DIMDIR_VERTICAL, IDC_DIMDIR_ALIGNED + m_mode);
}

int32_t bclbDimensioGetDirection(BIF_CDimDir* bar, int32_t* mode) {
  const int32_t d = bar ? bar->GetData() : BCLB_DIMDIR_ALIGNED;
  if (mode) *mode = d;
  return d;
}

// ---- the point array ---------------------------------------------------------------------

int BCLB_CDimPtArray::Add(const tagRPT& p) {
  if (!finite(p)) return -1;
  // Only the last point is compared, so a point may return later in the chain, just not twice
  // running.
  if (!m_points.empty() && std::fabs(m_points.back().x - p.x) < kTol && std::fabs(m_points.back().y - p.y) < kTol)
    return 0;
  m_points.push_back(p);
  return 1;
}

// Steps from the last point along the direction; aligned follows the last segment, or +x while
// there is only one point. After (0,0) and (3,4), an aligned distance of 10 has u = (0.6, 0.8) and
// adds (9,12). A negative distance steps backwards.
int BCLB_CDimPtArray::Add(double distance) {
  if (!std::isfinite(distance)) return -1;
  if (m_points.empty()) return -1;
  tagRPT u{1, 0};
  if (m_direction == BCLB_DIMDIR_VERTICAL) u = {0, 1};
  else if (m_direction == BCLB_DIMDIR_ALIGNED && m_points.size() >= 2) {
    const tagRPT d = sub(m_points.back(), m_points[m_points.size() - 2]);
    const double l = d.Length();
    if (l > kTol) u = {d.x / l, d.y / l};
  }
  return Add(along(m_points.back(), u, distance));
}

int BCLB_CDimPtArray::DelLast() {
  if (m_points.empty()) return 0;
  m_points.pop_back();
  return 1;
}

// The direction survives; m_through may stay stale because it is read only while m_placedByPoint
// is set.
void BCLB_CDimPtArray::Clear() {
  m_points.clear();
  m_offset = 0;
  m_placedByPoint = false;
}

// Unit direction of the dimension over the first n points. The fixed directions succeed whatever n
// is, so they say nothing about points being present; aligned runs from the first point to the
// n-th, not along the last segment as Add does.
bool BCLB_CDimPtArray::axis(size_t n, tagRPT* u) const {
  if (m_direction == BCLB_DIMDIR_HORIZONTAL) {
    *u = {1, 0};
    return true;
  }
  if (m_direction == BCLB_DIMDIR_VERTICAL) {
    *u = {0, 1};
    return true;
  }
  if (n < 2 || n > m_points.size()) return false;
  const tagRPT d = sub(m_points[n - 1], m_points[0]);
  const double l = d.Length();
  if (l < kTol) return false;
  *u = {d.x / l, d.y / l};
  return true;
}

// Signed distance from the line through the first point, positive to the left of u. Needs at least
// one point.
double BCLB_CDimPtArray::offsetOf(const tagRPT& p, const tagRPT& u) const {
  const tagRPT n{-u.y, u.x};
  return dot(sub(p, m_points[0]), n);
}

double BCLB_CDimPtArray::Length(const tagRPT& p) const {
  tagRPT u;
  if (m_points.empty() || !axis(m_points.size(), &u)) return 0;
  return std::fabs(offsetOf(p, u));
}

int BCLB_CDimPtArray::StoreVect(int) {
  if (m_points.empty()) return 0;
  m_offset = 0;
  m_placedByPoint = false;
  return 1;
}

int BCLB_CDimPtArray::StoreVect(double offset) {
  if (m_points.empty() || !std::isfinite(offset)) return 0;
  m_offset = offset;
  m_placedByPoint = false;
  return 1;
}

int BCLB_CDimPtArray::StoreVect(const tagRPT& through) {
  if (m_points.empty() || !finite(through)) return 0;
  // The point itself is kept, not an offset, because the aligned axis turns as points are added;
  // Vect works out the offset when asked.
  m_through = through;
  m_placedByPoint = true;
  return 1;
}

// p1 and p2 are the ends of the dimension line, p3 lies one unit from p1 on the side away from the
// first point. Horizontal points (0,0) and (10,2) with offset 5 give (0,5), (10,5) and (0,6);
// offset -5 puts p3 at (0,-6).
int BCLB_CDimPtArray::triangle(size_t n, double offset, tagRTRIANG* out) const {
  tagRPT u;
  if (!out || n < 2 || !axis(n, &u)) return 0;
  const tagRPT& first = m_points[0];
  const double span = dot(sub(m_points[n - 1], first), u);
  // Points square to the direction, such as two on a vertical line measured horizontally, have no
  // extent to show.
  if (std::fabs(span) < kTol) return 0;
  const tagRPT nrm{-u.y, u.x};
  out->p1 = along(first, nrm, offset);
  out->p2 = along(out->p1, u, span);
  out->p3 = along(out->p1, nrm, offset < 0 ? -1.0 : 1.0);
  return 1;
}

int BCLB_CDimPtArray::LoadVect(tagRTRIANG* out) const { return Vect(-1, out); }

int BCLB_CDimPtArray::Vect(int upTo, tagRTRIANG* out) const {
  const long size = static_cast<long>(m_points.size());
  // Negative counts from the end, otherwise it is a point index capped at the last. With 4 points,
  // -1 uses all 4, -2 the first 3, 1 the first 2 and 9 all 4.
  const long n = upTo < 0 ? size + upTo + 1 : std::min<long>(upTo + 1, size);
  if (n < 2) return 0;
  double offset = m_offset;
  if (m_placedByPoint) {
    tagRPT u;
    if (!axis(static_cast<size_t>(n), &u)) return 0;
    offset = offsetOf(m_through, u);
  }
  return triangle(static_cast<size_t>(n), offset, out);
}

// Tries a placement through this point over all points, leaving the stored one as it is.
int BCLB_CDimPtArray::Vect(const tagRPT& through, tagRTRIANG* out) const {
  tagRPT u;
  if (!finite(through) || !axis(m_points.size(), &u)) return 0;
  return triangle(m_points.size(), offsetOf(through, u), out);
}

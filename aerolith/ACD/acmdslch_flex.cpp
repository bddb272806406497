// "slchang" step 501: the level change inside a flexible duct (see acmdslch_flex.h).
#include "acmdslch_flex.h"

#include <algorithm>
#include <cmath>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "acd_slch.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "partengine.h"
#include "zbzi.h"

namespace {

constexpr uint32_t kFlexFlag = 0x80;

double planDist(const tagRPT3& a, const tagRPT& p) { return std::hypot(a.x - p.x, a.y - p.y); }
bool sameLevel(const tagRPT3& a, const tagRPT3& b) { return lfigCmpr1D(a.z, b.z) == 0; }

}  // namespace

int acmdSlchFlexVertexAt(std::vector<tagRPT3>* pts, const tagRPT& point, tagRPT* foot, double tolerance,
                         int32_t* index) {
  std::vector<tagRPT3>& v = *pts;
  *index = -1;
  const int n = static_cast<int>(v.size());
  for (int i = 0; i < n; ++i) {
    if (planDist(v[static_cast<size_t>(i)], point) > tolerance) continue;
    const tagRPT3& at = v[static_cast<size_t>(i)];
    if (i < n - 1 && std::hypot(v[static_cast<size_t>(i + 1)].x - at.x, v[static_cast<size_t>(i + 1)].y - at.y) < 1e-9) {
      *index = i;
      return 1;
    }
    const bool before = i > 0 && sameLevel(v[static_cast<size_t>(i - 1)], at);
    const bool after = i < n - 1 && sameLevel(v[static_cast<size_t>(i + 1)], at);
    if (!before && !after) return 0;
    if (i == 0) return 1;
    if (i == n - 1) {
      *index = n - 1;
      return 1;
    }
    v.insert(v.begin() + i, at);
    *index = i;
    return 1;
  }
  // No vertex there: the foot on the nearest segment.
  double best = -1, bestDist = 0;
  tagRPT bestFoot{0, 0};
  for (int s = 0; s + 1 < n; ++s) {
    const tagRPT3 &a = v[static_cast<size_t>(s)], &b = v[static_cast<size_t>(s + 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, L2 = dx * dx + dy * dy;
    if (lfigCmpr0D(std::sqrt(L2)) <= 0) continue;
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / L2;
    if (t <= 0 || t >= 1) continue;
    const tagRPT f{a.x + dx * t, a.y + dy * t};
    const double d = std::hypot(point.x - f.x, point.y - f.y);
    if (best < 0 || d < bestDist) best = s + t, bestDist = d, bestFoot = f;
  }
  if (best < 0) return 0;
  const int s = static_cast<int>(best);
  if (!sameLevel(v[static_cast<size_t>(s)], v[static_cast<size_t>(s + 1)])) return 0;
  if (foot) *foot = bestFoot;
  const tagRPT3 f3{bestFoot.x, bestFoot.y, v[static_cast<size_t>(s)].z};
  v.insert(v.begin() + s + 1, 2, f3);
  *index = s + 1;
  return 1;
}

int acmdSlchIsFlex(B_FigNode* node) {
  if (!acdSlchIsMember(node)) return 0;
  return (Z_CBzi(node, 1).GetFlag() & kFlexFlag) ? 1 : 0;
}

int acmdSlchFlexMove(B_FigNode* flex, const tagRPT& p1, const tagRPT& p2, double dz) {
  Z_CBziComn bzi(flex);
  std::vector<tagRPT3> pts;
  for (int i = 0; i < bzi.GetVectPoiNum(); ++i) {
    tagRPT3 p{};
    if (bzi.GetVectPoi(i, &p)) pts.push_back(p);
  }
  if (pts.size() < 2) return 1;
  const double tol = accViewScale(accNodeSheet(flex));
  int32_t i1 = -1, i2 = -1;
  if (!acmdSlchFlexVertexAt(&pts, p1, nullptr, tol, &i1)) return 1;
  const size_t before = pts.size();
  if (!acmdSlchFlexVertexAt(&pts, p2, nullptr, tol, &i2)) return 1;
  // Vertices the second search put in before the first spot move it on.
  if (i1 > i2) i1 += static_cast<int32_t>(pts.size() - before);
  const int32_t lo = std::min(i1, i2), hi = std::max(i1, i2);
  if (hi <= lo) return 1;
  for (int32_t k = lo + 1; k <= hi; ++k) pts[static_cast<size_t>(k)].z += dz;
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  form.Add(pts.back().Add({0, 0, 1}));
  tagZFG_BziChgRec rec{};
  rec.fig = flex;
  rec.mode = 3;
  rec.form = &form;
  return bobjSend(flex, FIT_MSG_NEW_FORM, &rec) == 0 ? 0 : 1;
}

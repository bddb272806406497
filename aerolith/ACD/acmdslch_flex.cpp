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
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"

namespace {

double planDist(const tagRPT3& a, const tagRPT& p) { return std::hypot(a.x - p.x, a.y - p.y); }
bool sameLevel(const tagRPT3& a, const tagRPT3& b) { return lfigCmpr1D(a.z, b.z) == 0; }
double dist3(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }

}  // namespace

// Vertices are tried in order and the first one within the tolerance decides, even when a later
// one lies nearer; the segments are looked at when no vertex matches. Callers read the index as
// the last vertex before the split, so -1 with an answer of 1 means that the whole polyline lies
// after it.
int acmdSlchFlexVertexAt(std::vector<tagRPT3>* pts, const tagRPT& point, tagRPT* foot, double tolerance,
                         int32_t* index) {
  std::vector<tagRPT3>& v = *pts;
  *index = -1;
  const int n = static_cast<int>(v.size());
  for (int i = 0; i < n; ++i) {
    if (planDist(v[static_cast<size_t>(i)], point) > tolerance) continue;
    const tagRPT3& at = v[static_cast<size_t>(i)];
    // Height is not compared: the first end of an upright rise counts as split already, just like
    // a doubled vertex, and no further copy goes in.
    if (i < n - 1 && std::hypot(v[static_cast<size_t>(i + 1)].x - at.x, v[static_cast<size_t>(i + 1)].y - at.y) < 1e-9) {
      *index = i;
      return 1;
    }
    const bool before = i > 0 && sameLevel(v[static_cast<size_t>(i - 1)], at);
    const bool after = i < n - 1 && sameLevel(v[static_cast<size_t>(i + 1)], at);
    if (!before && !after) return 0;
    // The index stays -1 here, so acmdSlchFlexRange gives 0 to n - 1 toward the end and an empty
    // range (0 to -1) toward the start.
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
    // best packs segment and position into one number: a foot a quarter along segment 2 is 2.25,
    // and the cast below takes the 2 back out. -1 means no foot yet.
    if (best < 0 || d < bestDist) best = s + t, bestDist = d, bestFoot = f;
  }
  if (best < 0) return 0;
  const int s = static_cast<int>(best);
  // The nearest segment alone is judged: when it slopes the answer is 0, even if a level one lies
  // a little farther off.
  if (!sameLevel(v[static_cast<size_t>(s)], v[static_cast<size_t>(s + 1)])) return 0;
  if (foot) *foot = bestFoot;
  const tagRPT3 f3{bestFoot.x, bestFoot.y, v[static_cast<size_t>(s)].z};
  // Two copies let one stay while the other moves, which makes the upright rise. A level duct with
  // x at 0 and 10 and the foot at 4 becomes 0, 4, 4, 10, and the index is 1.
  v.insert(v.begin() + s + 1, 2, f3);
  *index = s + 1;
  return 1;
}

int acmdSlchFlexRange(std::vector<tagRPT3>* pts, const tagRPT& spot, int towardEnd, double tolerance, int32_t* first,
                      int32_t* last) {
  int32_t i = -1;
  if (!acmdSlchFlexVertexAt(pts, spot, nullptr, tolerance, &i)) return 0;
  // Read after the search, which may have added vertices. With x at 0, 4, 4, 10 and i = 1, the
  // range is 2 to 3 toward the end and 0 to 1 toward the start.
  const int32_t n = static_cast<int32_t>(pts->size());
  if (towardEnd) *first = i + 1, *last = n - 1;
  else *first = 0, *last = i;
  return 1;
}

int acmdSlchFlexRangeBetween(std::vector<tagRPT3>* pts, const tagRPT& spot1, const tagRPT& spot2, double tolerance,
                             int32_t* first, int32_t* last) {
  int32_t i1 = -1, i2 = -1;
  if (!acmdSlchFlexVertexAt(pts, spot1, nullptr, tolerance, &i1)) return 0;
  const size_t before = pts->size();
  if (!acmdSlchFlexVertexAt(pts, spot2, nullptr, tolerance, &i2)) return 0;
  // Vertices the second search put in before the first spot move it on.
  if (i1 > i2) i1 += static_cast<int32_t>(pts->size() - before);
  *first = std::min(i1, i2) + 1;
  *last = std::max(i1, i2);
  return 1;
}

void acmdSlchFlexShift(std::vector<tagRPT3>* pts, int32_t first, int32_t last, double dz, int pattern, double limit,
                       int flexDuct) {
  std::vector<tagRPT3>& v = *pts;
  const int32_t n = static_cast<int32_t>(v.size());
  first = std::max(first, 0);
  last = std::min(last, n - 1);
  if (n < 2 || first > last) return;
  const std::vector<tagRPT3> old = v;
  for (int32_t k = first; k <= last; ++k) v[static_cast<size_t>(k)].z += dz;
  // An end segment keeps its direction at the joint: the end goes back onto it.
  auto keepEnd = [&](size_t end, size_t inner) {
    const tagRPT3 was = old[end].Sub(old[inner]), now = v[end].Sub(v[inner]);
    if (lfigCmpr0D(was.Length()) <= 0 || lfigCmpr0D(now.Length()) <= 0 || lfigCmpr0D(limit) <= 0) return;
    const tagRPT3 u = scaled(was, 1 / was.Length()), w = scaled(now, 1 / now.Length());
    // An end segment whose two vertices both moved, or both stayed, has its old direction and is
    // left alone with its old length. In a turned one the end vertex gives way, not the inner one.
    if (lchkpos3dPtPt(&u, &w) == 1) return;
    v[end] = v[inner].Add(scaled(u, limit));
  };
  keepEnd(0, 1);
  keepEnd(static_cast<size_t>(n - 1), static_cast<size_t>(n - 2));
  // A right-angle rise shorter than the duct's two bends cannot be made.
  auto tooShort = [&](int32_t a) {
    return flexDuct && pattern == 0 && lfigCmpr1D(dist3(v[static_cast<size_t>(a)], v[static_cast<size_t>(a + 1)]), 2 * limit) < 0;
  };
  // The vertex at the old level goes toward its outer neighbour by the rise, which then runs at
  // 45 degrees; a rise that would reach the neighbour or run back past it stays upright.
  auto lay45 = [&](int32_t moving, int32_t outer, int32_t risen) {
    tagRPT3& m = v[static_cast<size_t>(moving)];
    const tagRPT3& o = v[static_cast<size_t>(outer)];
    const double rise = std::fabs(o.z - v[static_cast<size_t>(risen)].z);
    const double plan = std::hypot(o.x - m.x, o.y - m.y);
    // This also catches a plan length of 0, which the division below could not take.
    if (lfigCmpr1D(plan, rise) <= 0) return;
    // With the outer vertex at x 0 and the moving one at x 1000, both at level 0, and the risen
    // vertex at level 300, the moving vertex goes to x 700 and the duct climbs 300 over the 300
    // left to x 1000.
    m = {m.x + (o.x - m.x) / plan * rise, m.y + (o.y - m.y) / plan * rise, o.z};
  };
  const bool shortFirst = first >= 1 && first < n && tooShort(first - 1);
  const bool shortLast = last >= 1 && last < n - 1 && tooShort(last);
  if ((pattern == 1 || shortFirst) && first >= 2) lay45(first - 1, first - 2, first);
  if ((pattern == 1 || shortLast) && last + 2 < n) lay45(last + 1, last + 2, last);
}

int acmdSlchIsFlex(B_FigNode* node) {
  if (!acdSlchIsMember(node)) return 0;
  return bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1 ? 1 : 0;
}

namespace {

std::vector<tagRPT3> polylineOf(B_FigNode* flex) {
  Z_CBziComn bzi(flex);
  std::vector<tagRPT3> pts;
  for (int i = 0; i < bzi.GetVectPoiNum(); ++i) {
    tagRPT3 p{};
    if (bzi.GetVectPoi(i, &p)) pts.push_back(p);
  }
  return pts;
}

// The new polyline sent to the member (its orientation point above the last vertex). 0 taken.
int sendPolyline(B_FigNode* flex, const std::vector<tagRPT3>& pts) {
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  form.Add(pts.back().Add({0, 0, 1}));
  tagZFG_BziChgRec rec{};
  rec.fig = flex;
  rec.mode = 3;
  rec.form = &form;
  return bobjSend(flex, FIT_MSG_NEW_FORM, &rec) == 0 ? 0 : 1;
}

int shiftAndSend(B_FigNode* flex, std::vector<tagRPT3>* pts, int32_t first, int32_t last, double dz, int pattern) {
  // An empty range, such as a spot on the last vertex with the stretch at that end, is answered
  // like a refusal without asking the host; acmdSlchFlexEndShare answers 0 for it.
  if (first > last) return 1;
  Z_CBzi bzi(flex, 1);
  acmdSlchFlexShift(pts, first, last, dz, pattern, bzi.GetFlexLimitLeng(-1), bzi.IsRoundDuct() ? 1 : 0);
  return sendPolyline(flex, *pts);
}

}  // namespace

int acmdSlchFlexMove(B_FigNode* flex, const tagRPT& p1, const tagRPT& p2, double dz, int pattern) {
  std::vector<tagRPT3> pts = polylineOf(flex);
  if (pts.size() < 2) return 1;
  int32_t first = 0, last = -1;
  if (!acmdSlchFlexRangeBetween(&pts, p1, p2, accViewScale(accNodeSheet(flex)), &first, &last)) return 1;
  return shiftAndSend(flex, &pts, first, last, dz, pattern);
}

int acmdSlchFlexMoveEnd(B_FigNode* flex, const tagRPT& spot, int towardPort, double dz, int pattern) {
  std::vector<tagRPT3> pts = polylineOf(flex);
  if (pts.size() < 2) return 1;
  int32_t first = 0, last = -1;
  if (!acmdSlchFlexRange(&pts, spot, towardPort, accViewScale(accNodeSheet(flex)), &first, &last)) return 1;
  return shiftAndSend(flex, &pts, first, last, dz, pattern);
}

// Uses the same search and tolerance as acmdSlchFlexMoveEnd, so its answer fits what that move
// would do; the vertices it adds go into a local copy.
int acmdSlchFlexEndShare(B_FigNode* flex, const tagRPT& spot, int towardPort) {
  std::vector<tagRPT3> pts = polylineOf(flex);
  int32_t first = 0, last = -1;
  if (pts.size() < 2 || !acmdSlchFlexRange(&pts, spot, towardPort, accViewScale(accNodeSheet(flex)), &first, &last))
    return -1;
  if (first > last) return 0;
  // The size is that of the split list: two points split in the middle make four, the range toward
  // the last port is 2 to 3, and the answer is 1.
  return first == 0 && last == static_cast<int32_t>(pts.size()) - 1 ? 2 : 1;
}

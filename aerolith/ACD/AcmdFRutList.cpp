// The parallel-route list: route kinds, list operations, the spacing list and the corner classes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AcmdFRut.h"
#include "geomkit.h"

// Sorts parallel routes by their signed distance from the first route's line and keeps the
// distances as gaps between neighbours, beside small helpers for kind codes, rounded spacing
// values and corner angles. Sorting may finish with the same reversal that callers can request
// directly, which toggles the caller's two flags. The order numbers held in the routes bring the
// earlier arrangement back. The saved points of all routes are shortened or cleared together.
const char* accFRutKindName(int32_t kind) {
  static const char* const kNames[4] = {"角ダクト", "丸ダクト", "配管", "ドレネジ"};
  return kind >= 0 && kind < 4 ? kNames[kind] : nullptr;
}

void accFRutKindCodes(int32_t kind, int32_t* sizeFamily, int32_t* sysKind) {
  static const int32_t kFamily[4] = {0, 1, 2, 3}, kSys[4] = {2, 3, 0, 0};
  if (kind < 0 || kind > 3) return;
  if (sizeFamily) *sizeFamily = kFamily[kind];
  if (sysKind) *sysKind = kSys[kind];
}

bool acmdFRutIsBasicKind(int32_t category) {
  const int32_t c = category & 0xFF;
  return c == 0 || c == 1 || c == 24 || c == 28;
}

int acmdLineIsPoint(const tagRPT pts[2]) {
  return lfigCmpr1D(lfigLengPtPt(&pts[0], &pts[1]), 0.0) == 0 ? 1 : 0;
}

void accFRutReverseRoutes(ACD_FRutList& list, int32_t* sideFlag, int32_t* orderFlag) {
  if (sideFlag) *sideFlag ^= 1;
  if (orderFlag) *orderFlag ^= 1;
  if (list.empty()) return;
  ACD_FRutList r(list.rbegin(), list.rend());
  // The gap after route i of the reversed list is the one that lay before it.
  const size_t n = list.size();
  // With gaps 100 and 200 after A and B, the list C, B, A gets 200 after C and 100 after B.
  for (size_t i = 0; i + 1 < n; ++i) r[i].spacing = list[n - 2 - i].spacing;
  // The last route has no neighbour after it; it takes the old first route's gap as a filler
  // value.
  r[n - 1].spacing = list[0].spacing;
  list.swap(r);
}

void accFRutSortByDistance(ACD_FRutList& list, double scale, int32_t* sideFlag, int32_t* orderFlag) {
  if (list.empty() || list[0].legs.empty() || list[0].ends.empty()) return;
  if (scale == 0) scale = 1;
  const tagRPT a{list[0].legs[0].x, list[0].legs[0].y}, b{list[0].ends[0].x, list[0].ends[0].y};
  const tagRLINE base{a, b};
  const double len = lfigLengPtPt(&a, &b);
  // Each route with its signed distance in its spacing while the new list is made.
  ACD_FRutList sorted{list[0]};
  sorted[0].spacing = 0;
  for (size_t i = 1; i < list.size(); ++i) {
    tagACD_FRutRoute r = list[i];
    const tagRPT p = r.legs.empty() ? tagRPT{0, 0} : tagRPT{r.legs[0].x, r.legs[0].y};
    // Cross product over base length: with a base from (0,0) to (1000,0) and a route starting at
    // (0,300), this gives 300 at scale 1. The side test below supplies the sign.
    double d = len > 0 ? std::fabs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / len / scale : 0;
    if (lchkposPtLine(&base, &p) < 0) d = -d;
    r.spacing = d;
    // Inserting before the first strictly larger distance keeps routes at equal distances in their
    // incoming order.
    auto at = std::find_if(sorted.begin(), sorted.end(), [d](const tagACD_FRutRoute& x) { return x.spacing > d; });
    sorted.insert(at, r);
  }
  // Distances -300, 0, 100 reverse the list, because its front lies farther from the base than its
  // back.
  const bool reverse = std::fabs(sorted.back().spacing) < std::fabs(sorted.front().spacing);
  // Going forward reads each following distance before it is overwritten: -300, 0, 100 become gaps
  // 300 and 100, and the last entry keeps its distance.
  for (size_t i = 0; i + 1 < sorted.size(); ++i) sorted[i].spacing = sorted[i + 1].spacing - sorted[i].spacing;
  list.swap(sorted);
  if (reverse) accFRutReverseRoutes(list, sideFlag, orderFlag);
}

// Order numbers must run from 0 without a gap: the search stops at the first number not found, and
// only routes collected by then remain.
void accFRutRestoreOrder(ACD_FRutList& list) {
  ACD_FRutList r;
  for (int32_t n = 0;; ++n) {
    auto it = std::find_if(list.begin(), list.end(), [n](const tagACD_FRutRoute& x) { return x.order == n; });
    if (it == list.end()) break;
    r.push_back(*it);
  }
  list.swap(r);
}

void accFRutPopLastPoints(ACD_FRutList& list) {
  // The first route decides for the whole list: if it has no vertex, no route is shortened.
  if (list.empty() || list[0].vertex.empty()) return;
  for (tagACD_FRutRoute& r : list) {
    if (!r.vertex.empty()) r.vertex.pop_back();
    if (!r.ends.empty()) r.ends.pop_back();
    if (!r.legs.empty()) r.legs.pop_back();
    if (!r.members.empty()) r.members.pop_back();
  }
}

void accFRutClearSavedPoints(ACD_FRutList& list) {
  for (tagACD_FRutRoute& r : list) {
    r.vertex.clear();
    r.ends.clear();
    r.legs.clear();
    r.members.clear();
  }
}

// The list must already be ascending. A spacing of 12.346 is looked up as 12.35; with 10 and 20
// present it goes in at index 1, which moves the index of 20 to 2.
int32_t accFRutSpacingIndex(std::vector<double>& values, double spacing) {
  char buf[64];
  if (!std::isfinite(spacing)) spacing = 0;
  std::snprintf(buf, sizeof buf, "%.2f", spacing);
  const double v = std::strtod(buf, nullptr);
  for (size_t i = 0; i < values.size(); ++i) {
    const int c = lfigCmpr1D(values[i], v);
    if (c == 0) return static_cast<int32_t>(i);
    if (c > 0) {
      values.insert(values.begin() + static_cast<long>(i), v);
      return static_cast<int32_t>(i);
    }
  }
  values.push_back(v);
  return static_cast<int32_t>(values.size()) - 1;
}

ACD_FRutCorner accFRutClassifyAngle(double angle) {
  // Angles from picked points carry rounding: a corner drawn at 45 degrees may come out a hair
  // below it. Millionths of a degree are the finest step the classes are told apart at.
  const double a = std::round(angle * 1e6) / 1e6;
  auto open = [a](double lo, double hi) { return a > lo && a < hi; };
  auto closed = [a](double lo, double hi) { return a >= lo && a <= hi; };
  // The narrow classes must be tested before the wide Any range, which also contains 180, 135 and
  // 90. So 180 is Straight, 100 is Any and 30 is Refused.
  if (open(179, 181) || open(-181, -179)) return ACD_FRutCorner::Straight;
  if (closed(45, 91) || closed(269, 315) || closed(-91, -45) || closed(-315, -269)) return ACD_FRutCorner::Right;
  if ((a > 134 && a <= 136) || (a >= 224 && a < 226) || (a >= -136 && a < -134) || (a > -226 && a <= -224))
    return ACD_FRutCorner::Half;
  if ((a > -1 && a <= 1) || (a > 359 && a <= 361)) return ACD_FRutCorner::Reversal;
  if (closed(90, 270) || closed(-270, -90)) return ACD_FRutCorner::Any;
  return ACD_FRutCorner::Refused;
}

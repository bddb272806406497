// The crossings of a line with an area's border, and a segment's ends moved (see lxpt_area.h).
#include "lxpt_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Crossings are gathered as parameters along the unbounded line, 0 at s and 1 at e, so the points
// may lie outside the segment.
int lxptLineArea(const tagRLINE* line, const tagRAREA* area, tagRPT out[2]) {
  if (!line || !area || !out) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y;
  if (std::hypot(dx, dy) < 1e-12) return 0;
  std::vector<double> t;
  // A line through a corner meets two sides at one parameter; keeping it once stops a diagonal's
  // four hits from filling both places with the same corner.
  auto add = [&](double k) {
    for (double o : t)
      if (std::fabs(o - k) < 1e-9) return;
    t.push_back(k);
  };
  if (std::fabs(dx) > 1e-12)
    for (double x : {area->x1, area->x2}) {
      const double k = (x - line->s.x) / dx, y = line->s.y + dy * k;
      if (y >= area->y1 - 1e-9 && y <= area->y2 + 1e-9) add(k);
    }
  if (std::fabs(dy) > 1e-12)
    for (double y : {area->y1, area->y2}) {
      const double k = (y - line->s.y) / dy, x = line->s.x + dx * k;
      if (x >= area->x1 - 1e-9 && x <= area->x2 + 1e-9) add(k);
    }
  // Sorting puts the points in order along the direction from s to e.
  std::sort(t.begin(), t.end());
  int n = 0;
  for (double k : t) {
    if (n == 2) break;
    out[n++] = {line->s.x + dx * k, line->s.y + dy * k};
  }
  return n;
}

double B_CSeg_Fat(tagRLINE* seg, double head, double tail) {
  if (!seg) return 0;
  const double len = std::hypot(seg->e.x - seg->s.x, seg->e.y - seg->s.y);
  if (len < 1e-12) return 0;
  // Positive amounts lengthen and negative ones shorten: length 10 with head 2 and tail -3 leaves
  // 9.
  const double left = len + head + tail;
  // When nothing would be left, the segment stays unchanged and the result is zero or negative.
  if (left <= 0) return left;
  const tagRPT u{(seg->e.x - seg->s.x) / len, (seg->e.y - seg->s.y) / len};
  const tagRPT s{seg->s.x - u.x * head, seg->s.y - u.y * head};
  const tagRPT e{seg->e.x + u.x * tail, seg->e.y + u.y * tail};
  seg->s = s;
  seg->e = e;
  return left;
}

// The outline polylines of part registration's step 508 (see AcmdEntyOutline.h).
#include "AcmdEntyOutline.h"

#include <cmath>

#include "bcm_region.h"
#include "geomkit.h"

namespace {

// Joints, ends and cut points are compared through the host's position check, not by exact
// coordinates.
bool same(const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) != 0; }

// Whether the two ends of a vertex list meet.
bool endsMeet(const std::vector<tagRPT>& v) { return v.size() > 2 && same(v.front(), v.back()); }

// A chain whose ends meet, closed: its repeated last vertex dropped.
tagACD_OutlinePoly closedOf(std::vector<tagRPT> v) {
  // A ring is stored without repeating its first vertex. With fewer than three vertices left it is
  // not marked closed: A, B, A becomes the open A, B.
  if (v.size() > 1 && same(v.front(), v.back())) v.pop_back();
  return {v, v.size() > 2};
}

double segLength(const tagRPT& a, const tagRPT& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Counts only the segments between listed vertices, so a ring's closing segment counts only if the
// caller appends the first vertex.
double lengthOf(const std::vector<tagRPT>& v) {
  double l = 0;
  for (size_t i = 1; i < v.size(); ++i) l += segLength(v[i - 1], v[i]);
  return l;
}

// Whether the point lies on the segment (within the host's length tolerance).
bool onSegment(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double l = segLength(a, b);
  // A zero-length segment would divide by zero below, so it is treated as a point.
  if (l == 0) return same(p, a);
  // Position of the foot of the perpendicular along the segment, 0 at a and 1 at b; beyond the
  // ends only a match with an end point counts.
  const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (l * l);
  if (t < -1e-9 || t > 1 + 1e-9) return same(p, a) || same(p, b);
  const tagRPT f{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  return same(p, f);
}

void push(std::vector<tagRPT>& v, const tagRPT& p) {
  if (v.empty() || !same(v.back(), p)) v.push_back(p);
}

}  // namespace

// The segment after the last vertex wraps to the first, which is meaningful only for a closed
// polyline. i must be a valid vertex index.
tagRSEG* acdPolySegmentAt(const tagACD_OutlinePoly& poly, tagRSEG* out, int i) {
  const size_t k = size_t(i);
  out->s = poly.pts[k];
  out->e = k + 1 < poly.pts.size() ? poly.pts[k + 1] : poly.pts[0];
  return out;
}

// Joins open polylines end to end, in either direction, and returns 1 when none is left with loose
// ends. With several polylines the list is rewritten even on 0, whereas copy is filled only on 1.
int acmdOutlineChain(ACD_OutlineList* list, ACD_OutlineList* copy) {
  if (list->empty()) {
    if (copy) copy->clear();
    return 1;
  }
  if (list->size() == 1) {
    const tagACD_OutlinePoly& p = list->front();
    if (!p.closed && !endsMeet(p.pts)) return 0;
    if (copy) *copy = *list;
    return 1;
  }
  ACD_OutlineList rest = *list, result;
  int allClosed = 1;
  while (!rest.empty()) {
    tagACD_OutlinePoly first = rest.front();
    rest.erase(rest.begin());
    if (first.closed || endsMeet(first.pts)) {
      result.push_back(first.closed ? first : closedOf(first.pts));
      continue;
    }
    std::vector<tagRPT> chain = first.pts;
    // Each join changes an end of the chain, so the search restarts from the first remaining
    // polyline until nothing fits or the ends meet.
    for (bool grown = true; grown && !endsMeet(chain);) {
      grown = false;
      for (size_t i = 0; i < rest.size() && !grown; ++i) {
        const std::vector<tagRPT>& f = rest[i].pts;
        if (rest[i].closed || f.size() < 2) continue;
        if (same(f.front(), chain.back())) {
          chain.insert(chain.end(), f.begin() + 1, f.end());
        } else if (same(f.back(), chain.back())) {
          // Joined backwards without the shared vertex: chain A, B with D, C, B gives A, B, C, D.
          chain.insert(chain.end(), f.rbegin() + 1, f.rend());
        } else if (same(f.front(), chain.front())) {
          // Inserting one by one at the front reverses the order: chain A, B with A, C, D gives D,
          // C, A, B.
          for (size_t k = 1; k < f.size(); ++k) chain.insert(chain.begin(), f[k]);
        } else if (same(f.back(), chain.front())) {
          for (size_t k = f.size() - 1; k-- > 0;) chain.insert(chain.begin(), f[k]);
        } else {
          continue;
        }
        rest.erase(rest.begin() + long(i));
        grown = true;
      }
    }
    if (endsMeet(chain)) {
      result.push_back(closedOf(chain));
    } else {
      result.push_back({chain, false});
      allClosed = 0;
    }
  }
  *list = result;
  if (allClosed && copy) *copy = result;
  return allClosed;
}

// Both points must lie on the polyline at index; otherwise the result is false and the list is
// unchanged. removed may be null and is appended to, not cleared.
bool acmdOutlineCut(ACD_OutlineList* list, const tagRPT& p1, const tagRPT& p2, int index, ACD_OutlineList* removed) {
  if (index < 0 || size_t(index) >= list->size()) return false;
  const tagACD_OutlinePoly poly = (*list)[size_t(index)];
  const std::vector<tagRPT>& v = poly.pts;
  const size_t n = v.size();
  if (n < 2) return false;
  const size_t segs = poly.closed ? n : n - 1;
  auto segmentOf = [&](const tagRPT& p) -> long {
    tagRSEG seg;
    for (size_t i = 0; i < segs; ++i)
      if (acdPolySegmentAt(poly, &seg, int(i)); onSegment(p, seg.s, seg.e)) return long(i);
    return -1;
  };
  // The first matching segment wins, so a point on a shared vertex usually belongs to the segment
  // ending there.
  long s = segmentOf(p1), h = segmentOf(p2);
  if (s < 0 || h < 0) return false;
  tagRPT a = p1, b = p2;
  if (s == h) {
    // The cut point nearer to the segment's start vertex cuts first (p2 when both are as near).
    if (segLength(v[size_t(s)], p2) <= segLength(v[size_t(s)], p1)) std::swap(a, b);
  } else if (s > h) {
    std::swap(s, h);
    std::swap(a, b);
  }
  // On a closed square v0 to v3 with a on segment 0 and b on segment 2: head is v0, a; middle is
  // a, v1, v2, b; tail is b, v3, v0.
  std::vector<tagRPT> head, middle, tail;
  for (long i = 0; i <= s; ++i) push(head, v[size_t(i)]);
  push(head, a);
  push(middle, a);
  for (long i = s + 1; i <= h; ++i) push(middle, v[size_t(i)]);
  push(middle, b);
  push(tail, b);
  for (size_t i = size_t(h) + 1; i < n; ++i) push(tail, v[i]);
  if (poly.closed) push(tail, v[0]);
  list->erase(list->begin() + index);
  auto keep = [](const std::vector<tagRPT>& piece) { return piece.size() >= 2; };
  // An open polyline loses the part between the cuts; a closed one loses the shorter way round,
  // and on a tie keeps the middle.
  const bool dropMiddle = !poly.closed || lengthOf(middle) < lengthOf(head) + lengthOf(tail);
  std::vector<std::vector<tagRPT>> stay, gone;
  if (dropMiddle) {
    stay = {tail, head};
    gone = {middle};
  } else {
    stay = {middle};
    gone = {head, tail};
  }
  // The pieces that stay take the polyline's place (tail first); past the list's end they are
  // appended (head first).
  const bool inside = size_t(index) < list->size();
  if (dropMiddle && !inside) std::swap(stay[0], stay[1]);
  size_t at = size_t(index);
  for (const std::vector<tagRPT>& piece : stay) {
    if (!keep(piece)) continue;
    if (inside) list->insert(list->begin() + long(at++), {piece, false});
    else list->push_back({piece, false});
  }
  if (removed)
    for (const std::vector<tagRPT>& piece : gone)
      if (keep(piece)) removed->push_back({piece, false});
  return true;
}

// Returns the number of hatch segments, 0 when the region has no extent; with a null out they are
// only counted.
int acmdOutlineHatch(const BCM_CRegion& region, std::vector<tagRSEG>* out) {
  tagRAREA box;
  if (!region.Extent(&box)) return 0;
  constexpr double kPitch = 15.0;
  // Each line through (x, y) and (x + 1, y - 1), long enough to cross the whole extent.
  const double span = (box.x2 - box.x1) + (box.y2 - box.y1) + 1;
  int n = 0;
  auto line = [&](double x, double y) {
    std::vector<std::vector<tagRPT>> pieces;
    region.Clip({x - span, y + span}, {x + span, y - span}, &pieces);
    for (const std::vector<tagRPT>& p : pieces) {
      if (p.size() < 2) continue;
      if (out) out->push_back({p.front(), p.back()});
      ++n;
    }
  };
  // Along the bottom of the extent, then on from where that stopped up its side.
  double x = box.x1;
  for (; x < box.x2; x += kPitch) line(x, box.y1);
  // x keeps its overshoot so x + y keeps stepping by 15 round the corner: for a 40 by 20 box at
  // the origin, x stops at 45 and the lines have sums 0, 15, 30, 45, 60.
  for (double y = box.y1; y < box.y2; y += kPitch) line(x, y);
  return n;
}

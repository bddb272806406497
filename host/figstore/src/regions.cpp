// Regions of figures: the pieces a figure is drawn with, its outline in the three projections
// (message 525), the region hit test (message 0xC000000C) and its reduced plan area.
#include <algorithm>
#include <cmath>
#include <cstring>
#include "figregion.h"
#include "figstore_internal.h"
#include "figpath.h"
#include "geomkit.h"

namespace {

using hs::fig::OutlinePiece;
static_assert(OutlinePiece{}.kind == BENT_REGION_CHAIN);

std::vector<hs::fig::OutlineSource>& sources() {
  static std::vector<hs::fig::OutlineSource> s;
  return s;
}

double attrDouble(const FigData& d, uint32_t kind, double fallback) {
  auto it = d.attrs.find(kind);
  if (it == d.attrs.end() || it->second.size() < sizeof(double)) return fallback;
  double v;
  std::memcpy(&v, it->second.data(), sizeof v);
  return std::isfinite(v) && v > 0 ? v : fallback;
}

// The chords of an arc about c of radius r from angle a0 counter-clockwise by sweep: each chord
// keeps within the tolerance of the curve, and the points where the curve reaches furthest along
// x or y are among the points, so the chords' box is the curve's.
void arcPoints(const tagRPT3& c, double r, double a0, double sweep, double tol, std::vector<tagRPT3>& out) {
  double step = 5.0 * M_PI / 180;
  if (tol > 0 && tol < r) step = std::max(2 * std::acos(1 - tol / r), M_PI / 360);
  const int n = std::clamp(int(std::ceil(sweep / step)), 1, 720);
  std::vector<double> at;
  for (int i = 0; i <= n; ++i) at.push_back(a0 + sweep * i / n);
  for (int q = -4; q <= 8; ++q) {
    const double a = q * M_PI / 2;
    if (a > a0 && a < a0 + sweep) at.push_back(a);
  }
  std::sort(at.begin(), at.end());
  for (double a : at) out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a), c.z});
}

void ownPieces(B_FigNode* node, double tol, std::vector<OutlinePiece>& out) {
  const FigData& d = *hs::fig::data(node);
  // A path child that follows its owner holds no points: it shows the owner's.
  std::vector<tagRPT3> followed;
  if (hs::fig::followsOwnerPoints(node)) {
    const std::span<const tagRPT3> shown = hs::fig::shownPoints(node);
    followed.assign(shown.begin(), shown.end());
  }
  const std::vector<tagRPT3>& pts = followed.empty() ? d.points : followed;
  if ((node->flags & FIG_NODE_NODATA) || pts.empty()) return;
  const uint32_t kind = node->kind & 0xFFFF;
  OutlinePiece p;
  switch (kind) {
    case FIG_KIND_TEXT:   // insertion point, then the two corners of its box
      if (pts.size() >= 3) {
        const tagRPT3 lo = pts[1], hi = pts[2];
        p.kind = BENT_REGION_BOX;
        p.pts = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}};
      } else {
        p.pts = {pts[0]};
      }
      break;
    case FIG_KIND_FACE:
      p.kind = BENT_REGION_POLYGON;
      p.pts = pts;
      if (p.pts.size() > 1 && lchkpos3dPtPt(&p.pts.front(), &p.pts.back())) p.pts.pop_back();
      break;
    case 72:   // arc: centre, start, end, counter-clockwise
      if (pts.size() >= 3) {
        const tagRPT3 c = pts[0], s = pts[1], e = pts[2];
        const double r = attrDouble(d, 72, std::hypot(s.x - c.x, s.y - c.y));
        const double a0 = std::atan2(s.y - c.y, s.x - c.x);
        double sweep = std::atan2(e.y - c.y, e.x - c.x) - a0;
        while (sweep <= 0) sweep += 2 * M_PI;
        arcPoints(c, r, a0, sweep, tol, p.pts);
        break;
      }
      p.pts = pts;
      break;
    case 64: {   // circle: its centre; the radius in its attribute
      const double r = attrDouble(d, 64, 0);
      if (r > 0) arcPoints(pts[0], r, 0, 2 * M_PI, tol, p.pts);
      else p.pts = {pts[0]};
      break;
    }
    default:
      p.pts = pts;
      break;
  }
  if (!p.pts.empty()) out.push_back(std::move(p));
}

void collect(B_FigNode* node, double tol, std::vector<OutlinePiece>& out, int depth) {
  if (!node || !bfigIsAlive(node) || depth > hs::fig::kMaxFigureDepth) return;
  for (hs::fig::OutlineSource src : sources())
    if (src(node, tol, out)) return;
  ownPieces(node, tol, out);
  for (B_FigNode* k : hs::fig::children(node)) collect(k, tol, out, depth + 1);
}

B_CEntRegion project(const OutlinePiece& p, int axes) {
  B_CEntRegion r;
  r.SetType(p.kind);
  for (const tagRPT3& q : p.pts) {
    if (axes == 0) r.Add(q.x, q.y);
    else if (axes == 1) r.Add(q.x, q.z);
    else r.Add(q.z, q.y);
  }
  return r;
}

// The convex hull of the pieces in plan (monotone chain), counter-clockwise.
B_CEntRegion hull(const std::vector<OutlinePiece>& pieces) {
  std::vector<tagRPT> pts;
  for (const OutlinePiece& p : pieces)
    for (const tagRPT3& q : p.pts) pts.push_back({q.x, q.y});
  std::sort(pts.begin(), pts.end(), [](const tagRPT& a, const tagRPT& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end(), [](const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) != 0; }),
            pts.end());
  B_CEntRegion r;
  r.SetType(BENT_REGION_NONE);
  if (pts.empty()) return r;
  auto cross = [](const tagRPT& o, const tagRPT& a, const tagRPT& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<tagRPT> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  if (k > 1) --k;   // the last point repeats the first
  h.resize(k);
  // Points on one line leave the two ends: a chain; a hull of four corners on axis-parallel
  // sides is a box.
  auto square = [&](size_t i) {
    const tagRPT& a = h[i];
    const tagRPT& b = h[(i + 1) % h.size()];
    return lfigCmpr1D(a.x, b.x) == 0 || lfigCmpr1D(a.y, b.y) == 0;
  };
  const bool box = h.size() == 4 && square(0) && square(1) && square(2) && square(3);
  r.SetType(h.size() < 3 ? BENT_REGION_CHAIN : box ? BENT_REGION_BOX : BENT_REGION_POLYGON);
  for (const tagRPT& p : h) r.Add(p.x, p.y);
  return r;
}

bool segmentsMeet(const tagRPT& a, const tagRPT& b, const tagRPT& c, const tagRPT& d) {
  // Touching within the tolerance counts.
  if (lfigCmpr0D(hs::fig::planDistToSeg(a, c, d)) == 0 || lfigCmpr0D(hs::fig::planDistToSeg(b, c, d)) == 0 ||
      lfigCmpr0D(hs::fig::planDistToSeg(c, a, b)) == 0 || lfigCmpr0D(hs::fig::planDistToSeg(d, a, b)) == 0)
    return true;
  auto side = [](const tagRPT& o, const tagRPT& p, const tagRPT& q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

bool closed(const B_CEntRegion& r) { return r.GetType() == BENT_REGION_BOX || r.GetType() == BENT_REGION_POLYGON; }

// The edges of a region: an area's closed outline, a chain's segments (a single point: itself).
std::vector<std::pair<tagRPT, tagRPT>> edges(const B_CEntRegion& r) {
  std::vector<std::pair<tagRPT, tagRPT>> e;
  const int n = r.GetNum();
  for (int i = 0; i < n; ++i) {
    const bool last = i + 1 == n;
    if (last && (r.GetType() == BENT_REGION_CHAIN || n < 3) && n > 1) break;
    const auto& a = r[i];
    const auto& b = r[last ? 0 : i + 1];
    e.push_back({{a.x, a.y}, {b.x, b.y}});
  }
  return e;
}

// Whether a piece (in plan) meets the region: an edge crosses or touches the region's outline,
// a corner lies in it, or the region lies in the piece's area.
bool pieceMeets(const B_CEntRegion& piece, const B_CEntRegion& region) {
  const auto pe = edges(piece), re = edges(region);
  for (const auto& a : pe)
    for (const auto& b : re)
      if (segmentsMeet(a.first, a.second, b.first, b.second)) return true;
  if (closed(region))
    for (int i = 0; i < piece.GetNum(); ++i)
      if (region.IsInternal({piece[i].x, piece[i].y})) return true;
  if (closed(piece) && region.GetNum() > 0)
    if (piece.IsInternal({region[0].x, region[0].y})) return true;
  return false;
}

int outlineMsg(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<tagBFG_FigOutline*>(data);
  if (!rec || !bfigIsAlive(node)) return FIG_MSG_REFUSED;
  const std::vector<OutlinePiece> pieces = hs::fig::outlinePieces(node, rec->tolerance);
  if (pieces.empty()) return FIG_MSG_REFUSED;
  rec->figure = node;
  rec->piecesFlag = pieces.size() > 1 ? 1 : 0;
  rec->overall = hull(pieces);
  BFG_CRegionList* lists[3] = {rec->plan, rec->front, rec->side};
  for (int axes = 0; axes < 3; ++axes)
    if (lists[axes])
      for (const OutlinePiece& p : pieces) lists[axes]->Add(project(p, axes));
  if (rec->connected) {
    for (const FigPort& p : hs::fig::data(node)->ports) {
      if (!p.partner) continue;
      bool known = false;
      for (uint32_t i = 0; i < rec->connected->count; ++i) known = known || rec->connected->data[i] == p.partner;
      if (!known) rec->connected->Add(p.partner);
    }
  }
  return 0;
}

// Message 0xC000000C: FIG_MSG_HIT when the region (a B_CEntRegion in plan) meets one of the
// figure's pieces, else 0.
int hitTest(B_FigNode* node, uint32_t, void* data) {
  const auto* region = static_cast<const B_CEntRegion*>(data);
  if (!region || region->GetNum() == 0 || !bfigIsAlive(node)) return 0;
  for (const OutlinePiece& p : hs::fig::outlinePieces(node, 0))
    if (pieceMeets(project(p, 0), *region)) return FIG_MSG_HIT;
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(FIG_MSG_OUTLINE, &outlineMsg);
    hs::fig::registerMsg(FIG_MSG_HIT_TEST, &hitTest);
  }
} s_registrar;

}  // namespace

namespace hs::fig {

double planDistToSeg(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

void registerOutlineSource(OutlineSource fn) {
  if (fn && std::find(sources().begin(), sources().end(), fn) == sources().end()) sources().push_back(fn);
}

std::vector<OutlinePiece> outlinePieces(B_FigNode* node, double tolerance) {
  std::vector<OutlinePiece> out;
  collect(node, tolerance, out, 0);
  return out;
}

}  // namespace hs::fig

int B_CEntRegion::IsTouch(const B_CEntRegion& other) const {
  if (GetNum() == 0 || other.GetNum() == 0) return 0;
  return pieceMeets(*this, other) ? 1 : 0;
}

int bfigDietArea(B_FigNode* node, tagRAREA* area) {
  if (!area || !node || !bfigIsAlive(node)) return 0;
  bool any = false;
  tagRAREA a{};
  for (const OutlinePiece& p : hs::fig::outlinePieces(node, 0))
    for (const tagRPT3& q : p.pts) {
      if (!any) a = {q.x, q.y, q.x, q.y};
      a.x1 = std::min(a.x1, q.x), a.y1 = std::min(a.y1, q.y);
      a.x2 = std::max(a.x2, q.x), a.y2 = std::max(a.y2, q.y);
      any = true;
    }
  if (any) *area = a;
  return any ? 1 : 0;
}

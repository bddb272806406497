// The host's snap mode and the point a given point is caught on (see bgb_snap.h); kept beside
// the part engine, whose axes give the lines of the parts.
#include "bgb_snap.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bgb_iflayer.h"
#include "figstore.h"
#include "framekit.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

int16_t g_mode = 0;
const bool g_reset = (hs::registerReset([] { g_mode = 0; }), true);

struct Segment {
  tagRPT3 a, b;
};

// The segments of a figure's line: its points in order (a figure of one point gives none); a
// part's axis without the orientation point that follows its vertices.
std::vector<Segment> segmentsOf(B_FigNode* n) {
  std::vector<Segment> out;
  const FigData* d = n && bfigIsAlive(n) == 1 ? hs::fig::data(n) : nullptr;
  if (!d) return out;
  size_t count = d->points.size();
  const int vertices = Z_CBziComn(n).GetVectPoiNum();
  if (vertices > 0 && size_t(vertices) < count) count = size_t(vertices);
  for (size_t i = 1; i < count; ++i) out.push_back({d->points[i - 1], d->points[i]});
  return out;
}

// Where two segments cross in plan, both inside their lengths; false for parallel ones.
bool crossing(const Segment& s, const Segment& t, tagRPT3* at) {
  const double dx1 = s.b.x - s.a.x, dy1 = s.b.y - s.a.y, dx2 = t.b.x - t.a.x, dy2 = t.b.y - t.a.y;
  const double den = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(den) < 1e-12) return false;
  const double u = ((t.a.x - s.a.x) * dy2 - (t.a.y - s.a.y) * dx2) / den;
  const double v = ((t.a.x - s.a.x) * dy1 - (t.a.y - s.a.y) * dx1) / den;
  if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9) return false;
  *at = tagRPT3{s.a.x + dx1 * u, s.a.y + dy1 * u, s.a.z + (s.b.z - s.a.z) * u};
  return true;
}

}  // namespace

int16_t bgbGetSnapMode() { return g_mode; }

void bgbSetSnapMode(int16_t mode) {
  g_mode = mode;
  bgbMsgNotify(14, 0, 0);
}

bool bgbSnapPoint(BGB_CZum* zum, const tagRPT3& p, tagRPT3* out) {
  *out = p;
  if (!zum || !(g_mode & BGB_SNAP_END_MID_CROSS)) return false;
  const double aperture = zum->pickAperture > 0 ? zum->pickAperture : 10;
  std::vector<Segment> segs;
  for (B_FigNode* n : hs::fig::queryPoint(zum, p, aperture)) {
    if (!bfigLayerOf(n).IsPickable()) continue;
    for (const Segment& s : segmentsOf(n)) segs.push_back(s);
  }
  double best = aperture;
  bool found = false;
  const char* what = "";
  auto consider = [&](const tagRPT3& c, const char* kind) {
    const double d = std::hypot(c.x - p.x, c.y - p.y);
    if (d <= best) {
      best = d;
      *out = tagRPT3{c.x, c.y, p.z};
      found = true;
      what = kind;
    }
  };
  for (size_t i = 0; i < segs.size(); ++i) {
    const Segment& s = segs[i];
    if (g_mode & BGB_SNAP_END) {
      consider(s.a, "end");
      consider(s.b, "end");
    }
    if (g_mode & BGB_SNAP_MID)
      consider(tagRPT3{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2, (s.a.z + s.b.z) / 2}, "middle");
    if (g_mode & BGB_SNAP_CROSS)
      for (size_t j = i + 1; j < segs.size(); ++j) {
        tagRPT3 at;
        if (crossing(s, segs[j], &at)) consider(at, "crossing");
      }
  }
  if (found) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g,%g) caught on the %s (%g,%g)", p.x, p.y, what, out->x, out->y);
    hs::logEvent({"snap", g_mode, buf, "", ""});
  }
  return found;
}

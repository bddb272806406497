// The sleeve's section at a crossing: the crossing made square to the element's face, the round
// sleeve sized from the run's size and the angle at which the run meets the face, the box from
// the run's two side lines in plan and its slope in elevation, the limit of a size, and the test
// that refuses a crossing where a sleeve already stands.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ACMDSLEB.h"
#include "figstore.h"
#include "geomkit.h"
#include "lxpt.h"
#include "zbzi.h"

namespace {

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }
double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(b.x - a.x, b.y - a.y); }
double dist3(const tagRPT3& a, const tagRPT3& b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z)); }

// The foot of a plan point on the line a-b (a when the line has no length).
tagRPT foot(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  if (l2 < 1e-18) return a;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
  return {a.x + dx * t, a.y + dy * t};
}

// The point of the 3-D axis a-b above or below the plan point x; false for a vertical axis.
bool onAxisAbove(const tagRPT3& a, const tagRPT3& b, const tagRPT& x, tagRPT3* out) {
  const double l = planDist(a, b);
  if (l < 1e-9) return false;
  const double t = ((x.x - a.x) * (b.x - a.x) + (x.y - a.y) * (b.y - a.y)) / (l * l);
  *out = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  return true;
}

// The angle in degrees between two 3-D directions (0 to 180).
double angleBetween(const tagRPT3& u, const tagRPT3& v) {
  const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (lu < 1e-12 || lv < 1e-12) return 0;
  double c = (u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv);
  c = std::clamp(c, -1.0, 1.0);
  return std::acos(c) * 180.0 / M_PI;
}

tagRPT3 diff(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The plan crossing of the saved axis with the face line.
bool axisOnFace(const tagACD_SlebCross& c, tagRPT* x) {
  const tagRLINE axis{plan(c.entrySaved), plan(c.exitSaved)};
  return lxptLineLine(&axis, &c.faceLine, x) == 1;
}

// half / sin(angle), or half when the sine is 0.
double overSine(double half, double deg) {
  const double s = std::sin(deg * M_PI / 180.0);
  return lfigCmpr0D(s) == 0 ? half : half / s;
}

}  // namespace

void acmdSlebSquareToFace(tagACD_SlebCross* c, double ratio) {
  c->entrySaved = c->entry;
  c->exitSaved = c->exit;
  const tagRPT m{(c->entry.x + c->exit.x) / 2, (c->entry.y + c->exit.y) / 2};
  const tagRPT f = foot(m, c->faceLine.s, c->faceLine.e);
  const tagRPT e = foot(plan(c->exit), f, m);
  const double z = (c->entry.z + c->exit.z) / 2;
  c->entry = {f.x, f.y, z};
  c->exit = {e.x, e.y, z};
  c->length = planDist(c->entry, c->exit) * ratio;
  if (lfigCmpr0D(c->length) == 0) c->length = 1.0;
}

int acmdSlebRoundSize(const tagACD_SlebCross& c, double d, double ratio, double* size) {
  tagRPT x{};
  if (!axisOnFace(c, &x)) return 0;
  tagRPT3 q{};
  if (!onAxisAbove(c.entrySaved, c.exitSaved, x, &q)) return 0;
  const double dd = lchkpos3dPtPt(&c.entry, &q) ? 0 : dist3(c.entry, q);
  const double alpha = dd == 0 ? 90 : angleBetween(diff(c.exitSaved, c.entrySaved), diff(q, c.entry));
  const double half = overSine(d / 2, alpha);
  *size = 2 * (half + dd) * ratio;
  return 1;
}

int acmdSlebBoxSize(const tagACD_SlebCross& c, double w, double h, double ratio, double* width, double* height) {
  tagRPT x{};
  if (!axisOnFace(c, &x)) return 0;
  // The run's two side lines in plan, W/2 to either side of its axis.
  const double ax = c.exitSaved.x - c.entrySaved.x, ay = c.exitSaved.y - c.entrySaved.y, l = std::hypot(ax, ay);
  if (l < 1e-9) return 0;
  const tagRPT n{-ay / l, ax / l};
  double dmax = 0;
  for (double s : {1.0, -1.0}) {
    const tagRLINE side{{c.entrySaved.x + n.x * s * w / 2, c.entrySaved.y + n.y * s * w / 2},
                        {c.exitSaved.x + n.x * s * w / 2, c.exitSaved.y + n.y * s * w / 2}};
    tagRPT p{};
    if (lxptLineLine(&side, &c.faceLine, &p) != 1) return 0;
    const tagRPT e = plan(c.entry);
    const double dsd = lchkposPtPt(&e, &p) ? 0 : std::hypot(p.x - e.x, p.y - e.y);
    dmax = std::max(dmax, dsd);
  }
  *width = 2 * dmax * ratio;
  tagRPT3 q{};
  if (!onAxisAbove(c.entrySaved, c.exitSaved, x, &q)) return 0;
  const double dz = std::fabs(c.entry.z - q.z);
  const double beta = angleBetween(diff(c.exitSaved, c.entrySaved), {0, 0, 1});
  *height = 2 * (overSine(h / 2, beta) + dz) * ratio;
  return 1;
}

void acmdSlebClampSize(double* size, const tagACD_SlebSpec& choice) {
  const bool casing = choice.followRun == 1 && (choice.kindCode == 0x4000 || choice.kindCode == 0x5000);
  const double t = casing ? *size + 2.0 * choice.clearance : *size;
  if (lfigCmpr1D(t, 32767) > 0) {
    *size = casing ? 32767 - 2.0 * choice.clearance : 32767;
    return;
  }
  *size = static_cast<double>(static_cast<uint32_t>(*size * 1000)) / 1000;
}

namespace {

// Whether the member's axis (its first two points) holds the point; the axis into p0 and p1.
bool holds(B_FigNode* m, const tagRPT3& p, tagRPT3* p0, tagRPT3* p1) {
  if (!m || bfigIsAlive(m) != 1) return false;
  Z_CBziComn b(m);
  if (!b.GetVectPoi(0, p0) || !b.GetVectPoi(1, p1)) return false;
  return lfigCmpr1D(dist3(*p0, p) + dist3(p, *p1), dist3(*p0, *p1)) == 0;
}

}  // namespace

int acmdSlebFindMember(const tagRPT3& entry, tagACD_SlebCross* c) {
  BGB_CSheet* sheet = c->sheet;
  if (!sheet || !sheet->zum) return 0;
  BFG_CWalkTop walk(sheet->zum);
  for (B_FigNode* f = bfigNodeFirst(sheet->zum); f; f = walk.Next()) {
    int16_t kind = 0;
    tagRPT3 p0{}, p1{};
    if (!acmdSlebCheckSelMember(f, &kind) || kind != c->runKind || !holds(f, entry, &p0, &p1)) continue;
    c->run = f;
    c->p0 = p0;
    c->p1 = p1;
    return 1;
  }
  return 0;
}

int acmdSlebSection(tagACD_SlebCross* c, const tagACD_SlebSpec& choice, const std::vector<B_FigNode*>& sleeves) {
  // The member that holds the entry now (an earlier sleeve may have cut the run).
  tagRPT3 q0{}, q1{};
  if (c->runKind == ACD_SLEB_TWIN) {
    // A polyline member keeps the segment of the crossing.
    if (!c->run || bfigIsAlive(c->run) != 1) return 0;
  } else if (holds(c->run, c->entry, &q0, &q1)) {
    c->p0 = q0;
    c->p1 = q1;
  } else if (!acmdSlebFindMember(c->entry, c)) {
    return 0;
  }
  const double ratio = 1.0;   // plan sheets show the drawing at its own scale
  // The section as the choice overrides it: fixed sizes unless the sleeve follows the run.
  if (!choice.followRun) {
    if (choice.kindCode == 0x4000) {
      c->secW = choice.width;
      c->secH = choice.height;
    } else {
      c->secW = c->secH = choice.width;
    }
  }
  if (dist3(c->entry, c->exit) < 1e-9 && !c->endCrossing) return 0;
  const tagRPT3 u = diff(c->p1, c->p0), v = diff(c->exit, c->entry);
  c->reversed = (u.x * v.x + u.y * v.y + u.z * v.z) < 0 ? 1 : 0;
  c->length = dist3(c->entry, c->exit) * ratio;
  const bool riser = planDist(c->p0, c->p1) < 1e-9;
  if (choice.category == 1 && !c->endCrossing && riser) {
    // Through a slab: the sleeve stands on the riser's axis, as big as the run's section.
    double a = c->secW * ratio;
    double b = choice.kindCode != 0x4000 ? a : c->secH * ratio;
    acmdSlebClampSize(&a, choice);
    acmdSlebClampSize(&b, choice);
    c->sizeA = static_cast<int16_t>(std::ceil(a));
    c->sizeB = static_cast<int16_t>(std::ceil(b));
  } else if (choice.category == 1 && !c->endCrossing) {
    acmdSlebSquareToFace(c, ratio);
    double a = 0, b = 0;
    if (choice.kindCode != 0x4000) {
      if (!acmdSlebRoundSize(*c, c->secW / ratio, ratio, &a)) return 0;
      b = a;
    } else {
      double w = c->secW, h = c->secH;
      if (c->secOrient == 2) std::swap(w, h);
      if (!acmdSlebBoxSize(*c, w / ratio, h / ratio, ratio, &a, &b)) return 0;
    }
    acmdSlebClampSize(&a, choice);
    acmdSlebClampSize(&b, choice);
    c->sizeA = static_cast<int16_t>(std::ceil(a));
    c->sizeB = static_cast<int16_t>(std::ceil(b));
    if (choice.kindCode == 0x4000 && c->secOrient == 2) std::swap(c->sizeA, c->sizeB);
  }
  // No second sleeve between the same two points.
  for (B_FigNode* s : sleeves) {
    if (!s || bfigIsAlive(s) != 1) continue;
    Z_CBziComn b(s);
    tagRPT3 s0{}, s1{};
    if (!b.GetVectPoi(0, &s0) || !b.GetVectPoi(1, &s1)) continue;
    if ((lchkpos3dPtPt(&c->entry, &s0) && lchkpos3dPtPt(&c->exit, &s1)) ||
        (lchkpos3dPtPt(&c->entry, &s1) && lchkpos3dPtPt(&c->exit, &s0)))
      return 0;
  }
  return 1;
}

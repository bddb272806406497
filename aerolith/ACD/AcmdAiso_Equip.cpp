// Equipment and outlined members in the isometric drawing: the equipment's 3-D box, or the
// section box of a member drawn by its outline (a steel section), drawn as its edges (an edge
// between two faces turned away from the viewer in the hidden line type), and the equipment's
// plan figures converted primitive by primitive onto the face of the box on which they lie.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "AcmdAiso.h"
#include "bdspstringpoly.h"
#include "bwo_ttfont.h"
#include "bform.h"
#include "figcode.h"
#include "figref.h"
#include "figregion.h"
#include "figstore.h"
#include "geomkit.h"
#include "lmtrans_affine.h"
#include "partengine.h"
#include "zfg_outlineregion.h"
#include "zco_compdisp.h"
#include "zfg_aisome.h"
#include "zlm_aisome.h"
#include "zbo_bokilayout.h"

namespace {

constexpr double kTol = 1e-6;
constexpr double kPi = 3.14159265358979323846;

int cmpr(double v) { return v > kTol ? 1 : v < -kTol ? -1 : 0; }

tagRPT3 plus(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 minus(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(const tagRPT3& a) { return std::sqrt(dot(a, a)); }

// The corners of each face, and the face sides' apex and two points for each ordering.
constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {4, 5, 6, 7}, {2, 3, 7, 6}, {0, 1, 2, 3}, {1, 2, 6, 5}, {3, 0, 4, 7}};
constexpr int kSideOf[2][6][3] = {
    {{4, 0, 1}, {7, 4, 5}, {6, 2, 3}, {0, 3, 2}, {5, 1, 2}, {7, 3, 0}},   // equipment boxes
    {{4, 5, 1}, {6, 5, 4}, {3, 2, 6}, {3, 0, 1}, {2, 1, 5}, {7, 4, 0}},   // member boxes
};

bool faceHas(int face, int corner) {
  for (int c : kFaces[face])
    if (c == corner) return true;
  return false;
}

// Both faces that meet at the edge between two corners turned away from the viewer.
bool hiddenEdge(const int sides[6], int a, int b) {
  int away = 0, meet = 0;
  for (int f = 0; f < 6; ++f)
    if (faceHas(f, a) && faceHas(f, b)) {
      ++meet;
      if (sides[f] == -1) ++away;
    }
  return meet == 2 && away == 2;
}

B_FigNode* createEdge(BGB_CSheet* sheet, BGB_CZum* attrZum, const tagRPT& a, const tagRPT& b, bool hidden) {
  B_CFormVctPt seg;
  seg.SetCurrent(16, attrZum, 1);
  if (hidden) B_CIfLineType(&seg.lineType).FontNo(ACD_AISOME_HIDDEN_LINE, 0);
  seg.Add(tagRPT3{a.x, a.y, 0});
  seg.Add(tagRPT3{b.x, b.y, 0});
  return bobjCreate(sheet, 16, 5, &seg, 1);
}

// The first crossing of the lines through a1-a2 and b1-b2 (plan); false when they are parallel.
bool crossing(const tagRPT& a1, const tagRPT& a2, const tagRPT& b1, const tagRPT& b2, tagRPT* out) {
  const double dx1 = a2.x - a1.x, dy1 = a2.y - a1.y, dx2 = b2.x - b1.x, dy2 = b2.y - b1.y;
  const double d = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(d) < 1e-12) return false;
  const double t = ((b1.x - a1.x) * dy2 - (b1.y - a1.y) * dx2) / d;
  *out = {a1.x + dx1 * t, a1.y + dy1 * t};
  return true;
}

// The direction from a to b in degrees, 0 to 360, reduced by 180 when above 180.
double halfTurnAngle(const tagRPT& a, const tagRPT& b) {
  double deg = std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
  if (deg < 0) deg += 360;
  if (cmpr(deg - 180) > 0) deg -= 180;
  return deg;
}

}  // namespace

tagRPT acdAisomeProject(const tagZFG_AisomeCreateParm& view, const tagRPT3& p) {
  tagZFG_AisomeCreateParm v = view;
  v.offsetX = v.offsetY = 0;
  const tagRPT3 d = zfgAisomeDrawnPoint(v, p);
  return {d.x, d.y};
}

int acdIsoFaceSide(double ax, double ay, double x1, double y1, double x2, double y2, int* out) {
  double ux = x1 - ax, uy = y1 - ay, vx = x2 - ax, vy = y2 - ay;
  for (double* c : {&ux, &uy, &vx, &vy})
    if (cmpr(*c / 2) == 0) *c = 0;
  if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) {
    *out = 0;
    return 0;
  }
  const double s = (ux * vy - vx * uy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  *out = cmpr(s);
  return *out;
}

void acdAisomeProjectBox(const tagRPT3 corners[8], const tagZFG_AisomeCreateParm& view, int sides[6], int order) {
  tagRPT p[8];
  for (int i = 0; i < 8; ++i) p[i] = acdAisomeProject(view, corners[i]);
  const auto& table = kSideOf[order ? 1 : 0];
  for (int f = 0; f < 6; ++f) {
    const tagRPT& a = p[table[f][0]];
    const tagRPT& b = p[table[f][1]];
    const tagRPT& c = p[table[f][2]];
    acdIsoFaceSide(a.x, a.y, b.x, b.y, c.x, c.y, &sides[f]);
  }
}

int acdAisomeComponentBox(B_FigNode* equipment, const tagZFG_AisomeCreateParm& view, BGB_CSheet* target,
                          const tagRPT3 box[4], char face, const tagRPT3& reference, double* right, double* left,
                          tagRPT3* targetPoint, double* height, std::vector<B_FigNode*>* made) {
  const tagRPT3 A = box[0], P1 = box[1], P2 = box[2], P3 = box[3];
  tagRPT3 c[8] = {A, P1, minus(plus(P1, P2), A), P2};
  const tagRPT3 up = minus(P3, A);
  for (int i = 0; i < 4; ++i) c[i + 4] = plus(c[i], up);
  int sides[6] = {};
  acdAisomeProjectBox(c, view, sides, 0);

  tagRPT drawn[8];
  for (int i = 0; i < 8; ++i) drawn[i] = acdAisomeProject(view, c[i]);
  BGB_CZum* attrZum = bfigGetNodeZum(equipment);
  auto edge = [&](int a, int b, bool hiddenRule) {
    const tagRPT pa{drawn[a].x + view.offsetX, drawn[a].y + view.offsetY};
    const tagRPT pb{drawn[b].x + view.offsetX, drawn[b].y + view.offsetY};
    B_FigNode* e = createEdge(target, attrZum, pa, pb, hiddenRule && hiddenEdge(sides, a, b));
    if (!e) return false;
    made->push_back(e);
    return true;
  };
  const int joining[4][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};
  const int faceEdges[8][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
  bool flat = false;   // a joining edge shows as a point: the box is seen straight along it
  for (const auto& j : joining) {
    if (std::fabs(drawn[j[0]].x - drawn[j[1]].x) < kTol && std::fabs(drawn[j[0]].y - drawn[j[1]].y) < kTol) {
      flat = true;
      break;
    }
    if (!edge(j[0], j[1], true)) return 0;
  }
  for (int i = 0; i < (flat ? 4 : 8); ++i)
    if (!edge(faceEdges[i][0], faceEdges[i][1], !flat)) return 0;

  // The face on which the plan figure lies: its first corner, the corners beside it, the opposite
  // one, and the edge from A that does not lie in it.
  struct FaceRow {
    char ch;
    int corner[4];   // F, N1, N2, O
    int awayEdge;    // 1 A-P1, 2 A-P2, 3 A-P3
    int plane[3];
  };
  static const FaceRow kRows[] = {
      {'0', {5, 4, 6, 7}, 3, {4, 5, 6}}, {'1', {1, 0, 5, 4}, 2, {0, 1, 5}}, {'2', {3, 2, 7, 6}, 2, {2, 3, 7}},
      {'3', {1, 2, 5, 6}, 1, {1, 2, 6}}, {'4', {4, 0, 7, 3}, 1, {3, 0, 4}}, {'5', {1, 0, 2, 3}, 3, {0, 1, 2}},
  };
  const FaceRow* row = nullptr;
  for (const FaceRow& r : kRows)
    if (r.ch == face) row = &r;
  if (!row) {
    *height = 0;
    return 1;
  }
  const tagRPT3 n = cross(minus(c[row->plane[1]], c[row->plane[0]]), minus(c[row->plane[2]], c[row->plane[0]]));
  const double nl = length(n);
  auto planeDistance = [&](const tagRPT3& p) { return nl > 0 ? std::fabs(dot(minus(p, c[row->plane[0]]), n)) / nl : 0; };
  *height = planeDistance(reference);
  const tagRPT3 away = row->awayEdge == 1 ? minus(P1, A) : row->awayEdge == 2 ? minus(P2, A) : up;
  const double al = length(away);
  const double vert = al > 0 ? std::acos(std::clamp(away.z / al, -1.0, 1.0)) * 180 / kPi : 0;
  if (cmpr(vert) != 0 && cmpr(vert - 180) != 0) {
    const tagRPT& F = drawn[row->corner[0]];
    double a1 = halfTurnAngle(F, drawn[row->corner[1]]), a2 = halfTurnAngle(F, drawn[row->corner[2]]);
    if (a2 < a1) std::swap(a1, a2);
    *right = a1 <= 90 ? a1 : 180 - a1;
    *left = a2 <= 90 ? a2 : 180 - a2;
  }
  tagRPT x{};
  if (crossing(drawn[row->corner[1]], drawn[row->corner[2]], drawn[row->corner[0]], drawn[row->corner[3]], &x)) {
    const tagRPT3 at{x.x, x.y, targetPoint->z};
    *targetPoint = tagRPT3{x.x, x.y, planeDistance(at)};
  }
  return 1;
}

// ---- outlined members ----------------------------------------------------------------------------

namespace {

// A temporary copy of a member with its axis (and orientation point) at these points.
B_FigNode* memberCopy(B_FigNode* member, const std::vector<tagRPT3>& pts) {
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  auto rec = std::make_unique<tagZFG_BziChgRec>();
  std::memset(rec.get(), 0, sizeof *rec);
  rec->fig = member;
  rec->mode = 3;
  rec->form = &form;
  BGB_CSheet* sheet = bfigGetNodeZum(member) ? bfigGetNodeZum(member)->firstSheet : nullptr;
  return sheet ? bobjCreate(sheet, bfigHandleID(member) & 0xFFFF, FIT_MSG_NEW_FORM, rec.get(), 1) : nullptr;
}

// The extent of a member copy's outline regions in its own frame: along its axis (from its first
// point, in the plan direction `deg`) and across it. False when it gives no outline.
bool outlineExtent(B_FigNode* copy, const tagRPT3& first, double deg, double* along0, double* along1, double* across0,
                   double* across1) {
  if (!copy || bobjSend(copy, ZFG_MSG_HAS_REGIONS, nullptr) != 1) return false;
  ZFG_CRegionList list;
  if (bobjSend(copy, ZFG_MSG_REGIONS, &list) != 0 || list.regions.GetNum() == 0) return false;
  const double a = -deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  bool any = false;
  for (int i = 0; i < list.regions.GetNum(); ++i)
    for (int k = 0; k < list.regions[i].GetNum(); ++k) {
      const double dx = list.regions[i][k].x - first.x, dy = list.regions[i][k].y - first.y;
      const double u = dx * ca - dy * sa, v = dx * sa + dy * ca;
      if (!any) *along0 = *along1 = u, *across0 = *across1 = v;
      any = true;
      *along0 = std::min(*along0, u), *along1 = std::max(*along1, u);
      *across0 = std::min(*across0, v), *across1 = std::max(*across1, v);
    }
  return any;
}

// The turn of p about the axis through o along the unit vector k by the angle (radians).
tagRPT3 turnAbout(const tagRPT3& p, const tagRPT3& o, const tagRPT3& k, double angle) {
  const tagRPT3 v = minus(p, o);
  const double c = std::cos(angle), s = std::sin(angle);
  const tagRPT3 kv = cross(k, v);
  const double kd = dot(k, v) * (1 - c);
  return plus(o, tagRPT3{v.x * c + kv.x * s + k.x * kd, v.y * c + kv.y * s + k.y * kd, v.z * c + kv.z * s + k.z * kd});
}

double drawingScale(const BGB_CZum* z) { return z && z->scale1 > 0 ? z->scale1 : 1; }

}  // namespace

int acdAisomeConvertSpecial(B_FigNode* member, const tagZFG_AisomeCreateParm& view, BGB_CSheet* target,
                            const BGB_CZum* targetZum, double* height, tagRPT3* targetPoint,
                            std::vector<B_FigNode*>* made) {
  B_CFormVctPt form;
  if (bobjGetForm(member, &form) != 1 || form.GetNum() < 2) return 0;
  std::vector<tagRPT3> pts = form.Points();
  const tagRPT3 s = pts[0], e = pts[1];
  const double planLen = std::hypot(e.x - s.x, e.y - s.y);
  const double deg = planLen > kTol ? std::atan2(e.y - s.y, e.x - s.x) * 180 / kPi : 0;
  // The copy laid level along the member's plan direction; the second one turned a quarter
  // about its axis (the section's height then shows across it in plan).
  const double len3 = length(minus(e, s));
  const tagRPT3 dir{std::cos(deg * kPi / 180), std::sin(deg * kPi / 180), 0};
  std::vector<tagRPT3> level = pts;
  // the level copy keeps the member's orientation point where it stands to its axis
  const tagRPT3 axisDir = len3 > 0 ? tagRPT3{(e.x - s.x) / len3, (e.y - s.y) / len3, (e.z - s.z) / len3} : dir;
  const tagRPT3 turnAxis = cross(axisDir, dir);
  const double tl = length(turnAxis);
  const double slope = std::atan2(tl, dot(axisDir, dir));
  for (tagRPT3& p : level)
    if (tl > kTol) p = turnAbout(p, s, tagRPT3{turnAxis.x / tl, turnAxis.y / tl, turnAxis.z / tl}, slope);
  std::vector<tagRPT3> turned = level;
  for (tagRPT3& p : turned) p = turnAbout(p, s, dir, -kPi / 2);
  B_FigNode* flat = memberCopy(member, level);
  B_FigNode* side = memberCopy(member, turned);
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0, w0 = 0, w1 = 0, t0 = 0, t1 = 0;
  const bool ok = outlineExtent(flat, s, deg, &u0, &u1, &v0, &v1) && outlineExtent(side, s, deg, &t0, &t1, &w0, &w1);
  if (flat) bobjDelete(flat, 0);
  if (side) bobjDelete(side, 0);
  if (!ok) return 0;
  // the quarter turn about the axis shows the height above the axis to the left of it in plan
  const double upper = w1, lower = -w0;
  // the section's extents as the target drawing's scale shows them against the member's
  const double r = drawingScale(targetZum) / drawingScale(bfigGetNodeZum(member));
  auto planCorner = [&](double u, double v, double z) {
    return tagRPT3{s.x + u * dir.x - v * dir.y, s.y + u * dir.y + v * dir.x, z};
  };
  tagRPT3 c[8] = {planCorner(u0, v0, s.z + r * upper), planCorner(u1, v0, s.z + r * upper), planCorner(u1, v1, s.z + r * upper),
                  planCorner(u0, v1, s.z + r * upper), planCorner(u0, v0, s.z - r * lower), planCorner(u1, v0, s.z - r * lower),
                  planCorner(u1, v1, s.z - r * lower), planCorner(u0, v1, s.z - r * lower)};
  // a sloped member: the box turned from the level copy onto the member's axis
  if (tl > kTol)
    for (tagRPT3& p : c) p = turnAbout(p, s, tagRPT3{turnAxis.x / tl, turnAxis.y / tl, turnAxis.z / tl}, -slope);
  int sides[6] = {};
  acdAisomeProjectBox(c, view, sides, 1);
  tagRPT drawn[8];
  for (int i = 0; i < 8; ++i) drawn[i] = acdAisomeProject(view, c[i]);
  BGB_CZum* attrZum = bfigGetNodeZum(member);
  const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& ed : edges) {
    const tagRPT& a = drawn[ed[0]];
    const tagRPT& b = drawn[ed[1]];
    if (std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol) continue;
    B_FigNode* f = createEdge(target, attrZum, tagRPT{a.x + view.offsetX, a.y + view.offsetY},
                              tagRPT{b.x + view.offsetX, b.y + view.offsetY}, hiddenEdge(sides, ed[0], ed[1]));
    if (!f) return 0;
    made->push_back(f);
  }
  *height = upper;
  tagRPT x{};
  if (crossing(drawn[1], drawn[3], drawn[0], drawn[2], &x)) targetPoint->x = x.x, targetPoint->y = x.y;
  return 1;
}

// ---- the plan figures, primitive by primitive -------------------------------------------------

namespace {

constexpr uint32_t kElementKinds[] = {8, 16, 24, 32, 56, 64, 72, 80, 88, 112};

// The base point, the angles and the rotation of a walk.
struct Chain {
  tagRPT3 base;
  double right, left, rotation, sx, sy, sz;
  tagRPT offset;
};
Chain chainOf(const AcdAisomeWalk& w) {
  return Chain{w.view.base, w.right, w.left, w.view.rotation, w.view.scaleX, w.view.scaleY, w.view.scaleZ,
               tagRPT{w.view.offsetX, w.view.offsetY}};
}

// The common chain of the point, segment and polyline converters: the plan points at the walk's
// elevation scaled about the base point, turned, projected (acdAisomeDrawCorner), then moved by
// the offset; each step on its own push of the host's transform stack.
std::vector<tagRPT3> drawnPoints(const AcdAisomeWalk& w, const std::vector<tagRPT3>& pts) {
  const Chain c = chainOf(w);
  std::vector<tagRPT3> out;
  out.reserve(pts.size());
  lmtransPush();
  lmtransSetMove(&c.offset, 1);
  for (const tagRPT3& p : pts) {
    const tagRPT3 d = acdAisomeDrawCorner(tagRPT3{p.x, p.y, w.elevation}, c.base, c.right, c.left, c.rotation, c.sx,
                                          c.sy, c.sz);
    tagRPT moved{d.x, d.y};
    lmtransPt(&moved, &moved);
    out.push_back(tagRPT3{moved.x, moved.y, 0});
  }
  lmtransPop();
  return out;
}

B_FigNode* createForm(const AcdAisomeWalk& w, const B_CFormVctPt& src, uint32_t kind, const std::vector<tagRPT3>& pts) {
  B_CFormVctPt f;
  f.kind = kind;
  f.layer = src.layer, f.color = src.color, f.lineType = src.lineType, f.lineWidth = src.lineWidth;
  f.closed = src.closed;
  for (const tagRPT3& p : pts) f.Add(p);
  B_FigNode* n = bobjCreate(w.sheet, kind, 5, &f, 1);
  if (n) w.made->push_back(n);
  return n;
}

// A circle (centre and a point on it) or an arc (centre, start, end, counter-clockwise) as points
// along it: the drawn isometric of a planar curve is the affine map applied to its points.
std::vector<tagRPT> curvePoints(const tagACD_EllipseArc& e) {
  std::vector<tagRPT> out;
  if (!(e.semiA > 0) || !(e.semiB > 0)) return out;
  const double a0 = std::atan2(e.start.y - e.centre.y, e.start.x - e.centre.x);
  double sweep = 2 * kPi;
  if (!lchkposPtPt(&e.start, &e.end)) {
    sweep = std::atan2(e.end.y - e.centre.y, e.end.x - e.centre.x) - a0;
    while (sweep <= 0) sweep += 2 * kPi;
  }
  const double ca = std::cos(e.angle * kPi / 180), sa = std::sin(e.angle * kPi / 180);
  const int n = std::max(8, static_cast<int>(std::ceil(sweep / (2 * kPi) * 72)));
  for (int i = 0; i <= n; ++i) {
    const double t = a0 - e.angle * kPi / 180 + sweep * i / n;
    const double u = e.semiA * std::cos(t), v = e.semiB * std::sin(t);
    out.push_back(tagRPT{e.centre.x + u * ca - v * sa, e.centre.y + u * sa + v * ca});
  }
  return out;
}

}  // namespace

int acdArcToEllipseAttr(uint32_t kind, const std::vector<tagRPT3>& pts, tagACD_EllipseArc* out) {
  if (!out || pts.size() < 2) return 0;
  tagACD_EllipseArc e;
  e.centre = tagRPT{pts[0].x, pts[0].y};
  const tagRPT p1{pts[1].x, pts[1].y};
  const double r = lfigLengPtPt(&e.centre, &p1);
  if (kind == 64) {
    e.semiA = e.semiB = r;
    e.angle = 0;
    e.axisEnd = tagRPT{e.centre.x + r, e.centre.y};
    e.start = e.end = e.axisEnd;
  } else if (kind == 72 && pts.size() >= 3) {
    e.semiA = e.semiB = r;
    e.angle = 0;
    e.axisEnd = tagRPT{e.centre.x + r, e.centre.y};
    e.start = p1;
    e.end = tagRPT{pts[2].x, pts[2].y};
  } else {
    return 0;
  }
  *out = e;
  return 1;
}

int acdArcToEllipseForm(const tagACD_EllipseArc& arc, const tagRMATX& m, std::vector<tagRPT3>* out) {
  if (!out) return 0;
  out->clear();
  for (const tagRPT& p : curvePoints(arc)) {
    tagRPT q;
    lfigMatxPt(&m, &p, &q);
    out->push_back(tagRPT3{q.x, q.y, 0});
  }
  return out->size() >= 2 ? 1 : 0;
}

int acdAisomeConvertPoint(const AcdAisomeWalk& w, const B_CFormVctPt& f) {
  const std::vector<tagRPT3> pts = f.Points();
  if (pts.empty()) return 1;
  return createForm(w, f, 8, drawnPoints(w, {pts[0]})) ? 1 : 0;
}

int acdAisomeConvertSeg(const AcdAisomeWalk& w, const B_CFormVctPt& f) {
  const std::vector<tagRPT3> pts = f.Points();
  if (pts.size() < 2) return 1;
  // a horizontal (24) or vertical (32) line is a segment between its two points
  return createForm(w, f, 16, drawnPoints(w, {pts[0], pts[1]})) ? 1 : 0;
}

int acdAisomeConvertPoly(const AcdAisomeWalk& w, const B_CFormVctPt& f) {
  const std::vector<tagRPT3> pts = f.Points();
  if (pts.size() < 2) return 1;
  return createForm(w, f, 56, drawnPoints(w, pts)) ? 1 : 0;
}

int acdAisomeConvertArc(const AcdAisomeWalk& w, const B_CFormVctPt& f) {
  const uint32_t kind = f.kind & 0xFFFF;
  const std::vector<tagRPT3> pts = f.Points();
  const Chain c = chainOf(w);
  // the map of the figure's plane onto the sheet: the unit triangle at the elevation turned and
  // projected (its height scaled about the base point first)
  const tagRPT3 unit[3] = {{0, 0, w.elevation}, {1, 0, w.elevation}, {0, 1, w.elevation}};
  tagRPT src[3], dst[3];
  for (int i = 0; i < 3; ++i) {
    src[i] = tagRPT{unit[i].x, unit[i].y};
    const tagRPT3 d = acdAisomeDrawCorner(unit[i], c.base, c.right, c.left, c.rotation, 1, 1, c.sz);
    dst[i] = tagRPT{d.x + c.offset.x, d.y + c.offset.y};
  }
  tagRMATX map;
  if (!lmtransCalcMatx(src, dst, &map)) return 1;   // no map: nothing to draw, and the walk goes on
  // the plan scaled about the base point, then mapped
  const tagRPT base{c.base.x, c.base.y};
  lmtransPush();
  lmtransSetXYScale(c.sx, c.sy, &base);
  const tagRMATX scaled = lmtransGet();
  lmtransPop();
  const tagRMATX m{map.a * scaled.a + map.b * scaled.c, map.a * scaled.b + map.b * scaled.d,
                   map.c * scaled.a + map.d * scaled.c, map.c * scaled.b + map.d * scaled.d,
                   map.a * scaled.e + map.b * scaled.f + map.e, map.c * scaled.e + map.d * scaled.f + map.f};
  std::vector<tagRPT3> drawn;
  tagACD_EllipseArc arc;
  if (acdArcToEllipseAttr(kind, pts, &arc)) {
    acdArcToEllipseForm(arc, m, &drawn);
  } else {
    // an ellipse or elliptic arc given by points along it
    for (const tagRPT3& p : pts) {
      const tagRPT pp{p.x, p.y};
      tagRPT q;
      lfigMatxPt(&m, &pp, &q);
      drawn.push_back(tagRPT3{q.x, q.y, 0});
    }
  }
  // a curve that has no extent makes no figure, and the conversion goes on
  return drawn.size() < 2 || createForm(w, f, ACD_AISOME_ELLIPTIC_ARC, drawn) ? 1 : 0;
}

bool acdAisomeConvertString(B_FigNode* node, const AcdAisomeWalk& w) {
  B_CFormString text;
  if (bobjGetFormString(node, &text) != 1) return true;
  // an annotation text is written in the font of its text format, any other in the default font
  ZBO_TextFormat format;
  if (bobjSend(node, ZBO_MSG_TEXT_FORMAT, &format) == 0) text.SetFontName(format.font);
  // a double-byte text in a font that has no outlines for it is left out
  if (text.Is2Byte() && !bwoIsTTMulti(text.GetFontNameEx().c_str())) return true;
  const BGB_CZum* zum = bfigGetNodeZum(node);
  const double fraction = zum && zum->scaleDen > 0 ? 1 / zum->scaleDen : 1;
  std::vector<std::vector<tagRPT3>> polys;
  if (bdspStringToPoly(node, fraction, &polys) <= 0) return true;
  // each outline in the text's attributes, drawn in a solid line, converted like any polyline
  B_CFormVctPt attr;
  attr.layer = text.attr.layer, attr.color = text.attr.color, attr.lineWidth = text.attr.lineWidth;
  attr.lineType = 0;
  attr.closed = 1;
  for (const std::vector<tagRPT3>& poly : polys) {
    B_CFormVctPt outline = attr;
    for (const tagRPT3& p : poly) outline.Add(p);
    if (!acdAisomeConvertPoly(w, outline)) return false;
  }
  return true;
}

namespace {

bool isElement(uint32_t kind) {
  for (uint32_t k : kElementKinds)
    if (k == kind) return true;
  return false;
}

int convertElement(B_FigNode* node, const AcdAisomeWalk& w) {
  B_CFormVctPt f;
  if (bobjGetForm(node, &f) != 1) return 1;
  switch (f.kind & 0xFFFF) {
    case 8: return acdAisomeConvertPoint(w, f);
    case 16: case 24: case 32: return acdAisomeConvertSeg(w, f);
    case 56: return acdAisomeConvertPoly(w, f);
    case 64: case 72: case 80: case 88: return acdAisomeConvertArc(w, f);
    default: return 1;
  }
}

}  // namespace

int acdAisomeWalkForms(B_FigNode* node, const AcdAisomeWalk& w, int depth) {
  if (!node || depth > 32) return 1;
  for (int i = 0;; ++i) {
    B_FigNode* k = bfigNodeChild(node, i);
    if (!k) break;
    const uint32_t kind = bfigHandleID(k) & 0xFFFF;
    if (kind == FIG_KIND_GROUP) {
      if (!acdAisomeWalkForms(k, w, depth + 1)) return 0;
    } else if (kind == FIG_KIND_TEXT) {
      if (!acdAisomeConvertString(k, w)) return 0;
    } else if (isElement(kind)) {
      if (!convertElement(k, w)) return 0;
    }
  }
  return 1;
}

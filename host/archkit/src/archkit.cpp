// archkit: the make record of building elements and their creation (mode 6 of the element
// kinds): the figure keeps its plan outline as its points and the make record's kind, shape
// values and reference points as its attribute group HOB_ELEMENT_GROUP.
#include "archkit.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "figstore.h"
#include "figstore_internal.h"
#include "geomkit.h"
#include "lxpt.h"
#include "win32/win32_internal.h"

// Both arguments are ignored. The record starts with no kind and a null point list, so Set must
// run before a point is written.
HOB_CBziMakeParm::HOB_CBziMakeParm(int, int) {}

// The record owns its point list. Copying is deleted in the class, so two records cannot free the
// same list.
HOB_CBziMakeParm::~HOB_CBziMakeParm() { delete[] points; }

// Allocates one entry more than the count because reference points are numbered from 1: a count of
// 3 gives entries 0 to 3. A negative count becomes 0. Earlier points are lost and pointers to them
// become invalid, while the shape records, attributes and planeSet keep their values.
void HOB_CBziMakeParm::Set(unsigned short k, int n) {
  kind = k;
  count = n < 0 ? 0 : n;
  delete[] points;
  points = new tagRPT3[size_t(count) + 1]();
}

void HOB_CBziMakeParm::SetHeimen() { planeSet = true; }

namespace {

// Unit direction from a to b in plan; z is ignored. Points that coincide in plan give the x
// direction, which avoids a division by zero.
tagRPT3 planUnit(const tagRPT3& a, const tagRPT3& b) {
  double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return l > 0 ? tagRPT3{dx / l, dy / l, 0} : tagRPT3{1, 0, 0};
}

// The rectangle around the axis a-b of the width, at the height z.
std::vector<tagRPT3> band(const tagRPT3& a, const tagRPT3& b, double width, double z) {
  // v is u turned 90 degrees to the left. For an axis from (0,0) to (1000,0) and width 200, v is
  // (0,1) and the corners run (0,100), (1000,100), (1000,-100), (0,-100), then back to the first.
  tagRPT3 u = planUnit(a, b), v{-u.y, u.x, 0};
  double h = width / 2;
  return {{a.x + v.x * h, a.y + v.y * h, z},
          {b.x + v.x * h, b.y + v.y * h, z},
          {b.x - v.x * h, b.y - v.y * h, z},
          {a.x - v.x * h, a.y - v.y * h, z},
          {a.x + v.x * h, a.y + v.y * h, z}};
}

std::vector<tagRPT3> circle(const tagRPT3& c, double r, double z) {
  std::vector<tagRPT3> out;
  // 37 points at 10 degree steps; the one at 360 degrees repeats the first and closes the outline.
  for (int i = 0; i <= 36; ++i) {
    double a = i * 10.0;
    out.push_back({c.x + r * lfigCos(a), c.y + r * lfigSin(a), z});
  }
  return out;
}

// The plan outline of an element (closed), empty when the record does not describe one.
std::vector<tagRPT3> outline(const HOB_CBziMakeParm& m) {
  const tagRPT3* p = m.points;
  if (!p) return {};
  switch (m.kind) {
    case HOB_KIND_BOX_COLUMN: {
      if (m.count < 3) return {};
      // The axis u runs from the centre to the middle of side P1P2, so side1 is measured along u
      // and side2 across it. The plan position comes from the bottom centre, the height from the
      // top centre.
      tagRPT3 u = planUnit(p[2], p[3]), v{-u.y, u.x, 0};
      double a = m.box.side1 / 2, b = m.box.side2 / 2;
      std::vector<tagRPT3> out;
      for (auto [s, t] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}})
        out.push_back({p[2].x + u.x * a * s + v.x * b * t, p[2].y + u.y * a * s + v.y * b * t, p[1].z});
      return out;
    }
    case HOB_KIND_ROUND_COLUMN:
      return m.count < 3 ? std::vector<tagRPT3>{} : circle(p[2], m.cir.diameter / 2, p[1].z);
    case HOB_KIND_WALL:
      // With seven points the corners are taken as given, so the thickness does not affect this
      // outline.
      if (m.count == 7) return {p[4], p[5], p[6], p[7], p[4]};
      return m.count < 3 ? std::vector<tagRPT3>{} : band(p[2], p[3], m.trp.size1, p[1].z);
    case HOB_KIND_ARC_WALL: {
      if (m.count < 4) return {};
      const tagRPT3& c = p[4];
      // The casts read only the plan position and rely on tagRPT3 beginning with the same x and y
      // as tagRPT.
      double a0 = lfigGetPtPtAng(reinterpret_cast<const tagRPT*>(&c), reinterpret_cast<const tagRPT*>(&p[2]));
      double a1 = lfigGetPtPtAng(reinterpret_cast<const tagRPT*>(&c), reinterpret_cast<const tagRPT*>(&p[3]));
      double sweep = lfigNormlzAng(a1 - a0);
      // Keeps the arc running from start to end with increasing angle: a sweep of -90 becomes 270.
      if (sweep <= 0) sweep += 360;
      double ro = m.arc.midRadius + m.arc.thickness / 2, ri = m.arc.midRadius - m.arc.thickness / 2;
      std::vector<tagRPT3> out;
      const int n = 24;
      for (int i = 0; i <= n; ++i) {
        double a = a0 + sweep * i / n;
        out.push_back({c.x + ro * lfigCos(a), c.y + ro * lfigSin(a), p[1].z});
      }
      // The inner arc is walked backwards so that the two arcs join at the wall's ends into a
      // single ring: 25 outer points, 25 inner ones and the closing point.
      for (int i = n; i >= 0; --i) {
        double a = a0 + sweep * i / n;
        out.push_back({c.x + ri * lfigCos(a), c.y + ri * lfigSin(a), p[1].z});
      }
      out.push_back(out.front());
      return out;
    }
    case HOB_KIND_BEAM:
      return m.count < 3 ? std::vector<tagRPT3>{} : band(p[1], p[3], m.trp.size1, p[1].z);
    case HOB_KIND_SLAB:
    case HOB_KIND_CEILING: {
      if (m.count < 3) return {};
      std::vector<tagRPT3> out{p[1]};
      // Point 2 is skipped because it only gives the bottom level under point 1. A count of 4
      // yields p1, p3, p4, p1, the smallest outline createElement accepts.
      for (int i = 3; i <= m.count; ++i) out.push_back(p[i]);
      out.push_back(p[1]);
      return out;
    }
    default: return {};
  }
}

// Creates the figure from a make record. It refuses a null record, a kind other than the one
// requested, and a record on which SetHeimen was not called.
B_FigNode* createElement(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* m = static_cast<HOB_CBziMakeParm*>(rec);
  if (!m || m->kind != kind || !m->planeSet) return nullptr;
  std::vector<tagRPT3> pts = outline(*m);
  std::vector<tagRPT3> refs(m->points + 1, m->points + 1 + m->count);
  // The shape is checked before the figure is created, so a refused record leaves no figure
  // behind. Four points are a closed triangle, the least that encloses an area.
  if (pts.size() < 4 || !hs::fig::pointsOk(pts) || !hs::fig::pointsOk(refs)) {
    hs::logEvent({"diag", int64_t(kind), "bobjCreate", "", "building element without a usable shape"});
    return nullptr;
  }
  B_FigNode* node = hs::fig::createFigure(sheet, kind);
  if (!node) return nullptr;
  FigData& d = *hs::fig::data(node);
  d.layer = m->attrHei.layer;
  d.color = m->attrHei.color;
  d.lineType = m->attrHei.lineType;
  d.lineWidth = m->attrHei.lineWidth;
  d.points = pts;
  double size[3] = {0, 0, 0};
  // The slots must match those hobGetMakeParm unpacks. An arc wall puts its radius in slot 2 and
  // leaves slot 1 at zero; the beam's integer form fits a double exactly.
  switch (m->kind) {
    case HOB_KIND_BOX_COLUMN: size[0] = m->box.side1, size[1] = m->box.side2; break;
    case HOB_KIND_ROUND_COLUMN: size[0] = m->cir.diameter; break;
    case HOB_KIND_WALL: size[0] = m->trp.size1; break;
    case HOB_KIND_ARC_WALL: size[0] = m->arc.thickness, size[2] = m->arc.midRadius; break;
    case HOB_KIND_BEAM: size[0] = m->trp.size1, size[1] = m->trp.size2, size[2] = m->trp.form; break;
    default: size[0] = m->ply.thickness;
  }
  auto g = d.attrs[HOB_ELEMENT_GROUP];
  g.resize(sizeof(uint32_t) + sizeof size + refs.size() * sizeof(tagRPT3));
  uint32_t k = m->kind;
  std::memcpy(g.data(), &k, sizeof k);
  std::memcpy(g.data() + sizeof k, size, sizeof size);
  if (!refs.empty()) std::memcpy(g.data() + sizeof k + sizeof size, refs.data(), refs.size() * sizeof(tagRPT3));
  hs::fig::touch(node);
  return node;
}

// The body of an element: its plan outline (closed) and its bottom and top levels.
struct Body {
  std::vector<tagRPT> outline;
  double bottom = 0, top = 0;
};
// Reference points 1 and 2, here at index 0 and 1, give the two levels. Taking the larger and
// smaller z makes their order irrelevant; equal heights give no body and return false.
bool bodyOf(B_FigNode* node, Body* b) {
  if (!node || bfigIsAlive(node) != 1 || !node->data) return false;
  HOB_CElementKept e;
  if (!hobGetElement(node, e) || e.points.size() < 2) return false;
  const FigData& d = *node->data;
  if (d.points.size() < 4) return false;
  b->outline.clear();
  for (const tagRPT3& p : d.points) b->outline.push_back({p.x, p.y});
  b->top = std::max(e.points[0].z, e.points[1].z);
  b->bottom = std::min(e.points[0].z, e.points[1].z);
  return b->top > b->bottom;
}

bool onOutlineEdge(const Body& b, const tagRPT& p) {
  for (size_t i = 0; i + 1 < b.outline.size(); ++i) {
    const tagRLINE e{b.outline[i], b.outline[i + 1]};
    if (lchkposPtOnSeg(&p, &e)) return true;
  }
  return false;
}

// Strictly inside the body: inside the outline and off its edges, strictly between the levels.
bool strictlyInside(const Body& b, const tagRPT3& p) {
  const tagRPT q{p.x, p.y};
  if (lfigCmpr1D(p.z, b.bottom) <= 0 || lfigCmpr1D(p.z, b.top) >= 0) return false;
  return lchkposPtPoly(&q, b.outline.data(), static_cast<int>(b.outline.size())) == 1 && !onOutlineEdge(b, q);
}

// Cuts the segment at each possible crossing, tests the middle of every piece, then classifies the
// result by its two ends.
int onSegCode(B_FigNode* node, uint32_t, void* data) {
  const auto* f = static_cast<const B_CFormVctPt*>(data);
  Body b;
  if (!f || f->count < 2 || !bodyOf(node, &b)) return FIG_MSG_REFUSED;
  const tagRPT3 a = f->GetPt(0), c = f->GetPt(1);
  // The segment's parameters where it meets an outline edge or a level; between two of them it
  // lies wholly inside the body or wholly outside.
  std::vector<double> ts{0.0, 1.0};
  const tagRLINE seg{{a.x, a.y}, {c.x, c.y}};
  const double dx = c.x - a.x, dy = c.y - a.y, dz = c.z - a.z, plan = dx * dx + dy * dy;
  // A vertical segment has no length in plan, so it is cut only by the levels; this also prevents
  // a division by zero.
  if (plan > 0) {
    for (size_t i = 0; i + 1 < b.outline.size(); ++i) {
      const tagRLINE e{b.outline[i], b.outline[i + 1]};
      tagRPT x{};
      if (lxptSegSeg(&seg, &e, &x) == 1) ts.push_back(((x.x - a.x) * dx + (x.y - a.y) * dy) / plan);
    }
  }
  // A segment rising from z -1000 to 3000 through a body between 0 and 2000 is cut at 0.25 and
  // 0.75. Cuts may fall outside 0 to 1 here; the clamp below collapses those pieces to zero length
  // and they are skipped.
  if (dz != 0)
    for (double z : {b.bottom, b.top}) ts.push_back((z - a.z) / dz);
  std::sort(ts.begin(), ts.end());
  auto at = [&](double t) { return tagRPT3{a.x + dx * t, a.y + dy * t, a.z + dz * t}; };
  bool any = false;
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    const double t0 = std::clamp(ts[i], 0.0, 1.0), t1 = std::clamp(ts[i + 1], 0.0, 1.0);
    if (t1 - t0 < 1e-12) continue;
    if (strictlyInside(b, at((t0 + t1) / 2))) any = true;
  }
  // A segment that only touches a corner or runs along a face has no piece strictly inside, so it
  // counts as a miss.
  if (!any) return HOB_SEG_MISSES;
  const bool in0 = strictlyInside(b, a), in1 = strictlyInside(b, c);
  if (in0 && in1) return HOB_SEG_INSIDE;
  if (in0) return HOB_SEG_LEAVES;
  if (in1) return HOB_SEG_ENDS_IN;
  return HOB_SEG_PASSES;
}

// The query's levels are written only on success; a refusal leaves them as the caller set them.
int onLevels(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<HOB_CLevelQuery*>(data);
  Body b;
  if (!q || !bodyOf(node, &b)) return FIG_MSG_REFUSED;
  if (lchkposPtPoly(&q->pt, b.outline.data(), static_cast<int>(b.outline.size())) != 1) return FIG_MSG_REFUSED;
  q->level[0] = b.bottom;
  q->level[1] = b.top;
  return 0;
}

// Registration happens while static objects are constructed. The message handlers are registered
// without a kind, so bodyOf has to turn away figures that are not building elements.
struct Registrar {
  Registrar() {
    hs::fig::registerMsg(HOB_MSG_SEG_CODE, &onSegCode);
    hs::fig::registerMsg(HOB_MSG_LEVELS, &onLevels);
    for (uint32_t k : {HOB_KIND_BOX_COLUMN, HOB_KIND_ROUND_COLUMN, HOB_KIND_WALL, HOB_KIND_ARC_WALL, HOB_KIND_BEAM,
                       HOB_KIND_SLAB, HOB_KIND_CEILING})
      hs::fig::registerKindCreate(k, 6, &createElement);
  }
} s_registrar;

}  // namespace

// The group holds a 4-byte kind, three doubles, then whole points. Any other length is rejected
// before out is touched. The values are copied with memcpy because the doubles start at offset 4
// and may be unaligned.
bool hobGetElement(B_FigNode* figure, HOB_CElementKept& out) {
  BFG_AttrInfo info;
  const auto* p = static_cast<const uint8_t*>(bfigAttr(figure, HOB_ELEMENT_GROUP, &info));
  const size_t head = sizeof(uint32_t) + 3 * sizeof(double);
  if (!p || info.length < head || (info.length - head) % sizeof(tagRPT3)) return false;
  std::memcpy(&out.kind, p, sizeof out.kind);
  std::memcpy(out.size, p + sizeof(uint32_t), sizeof out.size);
  out.points.resize((info.length - head) / sizeof(tagRPT3));
  if (!out.points.empty()) std::memcpy(out.points.data(), p + head, out.points.size() * sizeof(tagRPT3));
  return true;
}

bool hobGetMakeParm(B_FigNode* figure, HOB_CBziMakeParm& out) {
  HOB_CElementKept e;
  if (!hobGetElement(figure, e)) return false;
  // Set must come first, as it allocates the list filled below; the kept points count from 0 and
  // the record's from 1.
  out.Set(static_cast<unsigned short>(e.kind), static_cast<int>(e.points.size()));
  for (size_t i = 0; i < e.points.size(); ++i) out.points[i + 1] = e.points[i];
  switch (e.kind) {
    case HOB_KIND_BOX_COLUMN: out.box = {e.size[0], e.size[1]}; break;
    case HOB_KIND_ROUND_COLUMN: out.cir.diameter = e.size[0]; break;
    case HOB_KIND_WALL: out.trp.size1 = e.size[0]; break;
    case HOB_KIND_ARC_WALL: out.arc.thickness = e.size[0], out.arc.midRadius = e.size[2]; break;
    case HOB_KIND_BEAM:
      out.trp.size1 = e.size[0], out.trp.size2 = e.size[1], out.trp.form = static_cast<int32_t>(e.size[2]);
      break;
    default: out.ply.thickness = e.size[0];
  }
  // Marks the record as ready for createElement, which refuses it otherwise. The attributes are
  // not restored and stay as they were in out.
  out.planeSet = true;
  return true;
}

// "sleb": the crossing search of the selection placement. The selected members are gathered into
// runs (chains of plain straight members joined end to end), the building elements of the drawing
// are sorted into their classes, and each run is tested against each class: the elements the run
// passes through are asked how each member of the run meets them, and the builders turn that into
// crossings with the two points where the run enters and leaves the element.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "ACC_Geom.h"
#include "ACC_SourceInfo.h"
#include "ACMDSLEB.h"
#include "archkit.h"
#include "codekit.h"
#include "figstore.h"
#include "figwalkarea.h"
#include "geomkit.h"
#include "lmen3d.h"
#include "lline_helpers.h"
#include "lseg3d_pos.h"
#include "lxpt.h"
#include "partindex.h"
#include "primkit.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDSLEB_Cross");

namespace {

std::vector<tagACD_SlebRun> s_runs;
std::map<B_FigNode*, int> s_memberMap;
std::vector<B_FigNode*> s_elements[ACD_SLEB_CLASSES];

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

// A plain straight member: flag 0x40 set, 0x80 clear, neither sleeve nor box (0x2000, 0x4000).
bool plainStraight(const Z_CBziComn& b) {
  const uint32_t f = b.GetFlag();
  return (f & 0x40) && !(f & 0x80) && !(f & 0x6000);
}

bool memberKind(B_FigNode* n) {
  const uint32_t k = n ? n->kind & 0xFFFF : 0;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

// Sleeve parts and real sleeves (part types 1218 and 1524) end a run.
bool sleevePartType(const Z_CBziComn& b) {
  char code[13] = {};
  Z_CBziSrch s;
  if (b.GetBuzaiCode(code) != 1 || !s.GetBziSrchData(code)) return false;
  return s.Data().kindNo == 1218 || s.Data().kindNo == 1524;
}

tagRPT planUnit(const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return l > 0 ? tagRPT{dx / l, dy / l} : tagRPT{0, 0};
}
bool sameDir(const tagRPT& u, const tagRPT& v) { return lfigCmpr1D(u.x, v.x) == 0 && lfigCmpr1D(u.y, v.y) == 0; }
bool sameDir3(const tagRPT3& u, const tagRPT3& v) {
  return lfigCmpr1D(u.x, v.x) == 0 && lfigCmpr1D(u.y, v.y) == 0 && lfigCmpr1D(u.z, v.z) == 0;
}
tagRPT3 unit3(const tagRPT3& a, const tagRPT3& b) { return accPt3Unit({b.x - a.x, b.y - a.y, b.z - a.z}); }

bool passes(int code) { return code == 1 || (code >= 7 && code <= 9); }
bool endsInside(int code) { return code == 3 || code == 4 || code == 10 || code == 11; }
bool leaves(int code) { return code == 3 || code == 11; }

// A fresh candidate on the member, its axis and section read in.
bool startCandidate(B_FigNode* member, uint16_t kind, B_FigNode* element, tagACD_SlebCross* c) {
  acmdSlebCrossInit(c);
  c->run = member;
  c->runKind = static_cast<int16_t>(kind);
  c->element = element;
  return acmdSlebCrossFill(c) == 1;
}

// The element's bottom and top (slabs and ceilings from their reference points).
bool elementLevels(B_FigNode* element, double* bottom, double* top) {
  HOB_CElementKept e;
  if (!hobGetElement(element, e) || e.points.size() < 2) return false;
  *top = std::max(e.points[0].z, e.points[1].z);
  *bottom = std::min(e.points[0].z, e.points[1].z);
  return *top > *bottom;
}

// The levels a beam or another element answers at a plan point.
bool levelsAt(B_FigNode* element, const tagRPT& at, double* bottom, double* top) {
  HOB_CLevelQuery q;
  q.pt = at;
  if (bobjSend(element, HOB_MSG_LEVELS, &q) != 0) return false;
  *bottom = q.level[0];
  *top = q.level[1];
  return true;
}

// The two faces of an arc wall: the arcs of the inner and the outer radius over its sweep.
struct ArcFaces {
  tagRARC arc[2];
};
bool arcFaces(B_FigNode* element, ArcFaces* f) {
  HOB_CBziMakeParm m(0, 0);
  if (!hobGetMakeParm(element, m) || m.kind != HOB_KIND_ARC_WALL || m.count < 4) return false;
  const double w = m.WB_Width(), rm = m.H_Arc().midRadius;
  if (w <= 0 || rm - w / 2 <= 0) return false;
  // Reference points: 1 the start on the middle arc, 3 its end, 4 the centre.
  const tagRPT c = plan(m.points[4]), s = plan(m.points[1]), en = plan(m.points[3]);
  const double a0 = lfigGetPtPtAng(&c, &s);
  double sweep = lfigNormlzAng(lfigGetPtPtAng(&c, &en) - a0);
  if (sweep <= 0) sweep += 360;
  for (int i = 0; i < 2; ++i) f->arc[i] = {c, rm + (i == 0 ? -w / 2 : w / 2), a0, sweep};
  return true;
}

// Orders two face crossings by the direction `dir`: face 0 is the one met first. False when the
// direction fits neither order.
bool orderFaces(const tagRPT& dir, const tagRPT& xa, const tagRPT& xb, tagRPT* f0, tagRPT* f1, int* first) {
  const tagRPT ab = planUnit(xa, xb);
  if (sameDir(dir, ab)) {
    *f0 = xa, *f1 = xb, *first = 0;
    return true;
  }
  if (sameDir(dir, {-ab.x, -ab.y})) {
    *f0 = xb, *f1 = xa, *first = 1;
    return true;
  }
  return false;
}

// The faces of a wall, beam or kind-521 element as lines; the arc faces of an arc wall.
struct Faces {
  bool arc = false;
  tagRLINE line[2]{};
  ArcFaces arcs;
};
bool facesOf(B_FigNode* element, bool arc, Faces* f) {
  f->arc = arc;
  if (arc) return arcFaces(element, &f->arcs);
  return acmdSlebElementFaces(element, &f->line[0], &f->line[1]) == 1;
}
// The plan segment's crossings with both faces.
bool crossFaces(const Faces& f, const tagRLINE& seg, tagRPT x[2]) {
  for (int i = 0; i < 2; ++i) {
    const int hit = f.arc ? lxptArcSeg(&f.arcs.arc[i], &seg, &x[i]) : lxptSegSeg(&f.line[i], &seg, &x[i]);
    if (hit != 1) return false;
  }
  return true;
}
// The endless line's meetings with both faces (for a pair of members ending inside).
bool lineFaces(const Faces& f, const tagRLINE& line, tagRPT x[2]) {
  if (!f.arc) return lxptLineLine(&f.line[0], &line, &x[0]) == 1 && lxptLineLine(&f.line[1], &line, &x[1]) == 1;
  // An arc wall: the line stretched far enough to pass the whole wall.
  const tagRPT u = planUnit(line.s, line.e);
  const tagRPT& c = f.arcs.arc[1].centre;
  const double far = f.arcs.arc[1].radius * 4 + std::hypot(line.s.x - c.x, line.s.y - c.y);
  const tagRLINE seg{{line.s.x - u.x * far, line.s.y - u.y * far}, {line.s.x + u.x * far, line.s.y + u.y * far}};
  return crossFaces(f, seg, x);
}

// The horizontal builders (walls, beams, kind 521, arc walls) over the members of a run.
int crossRunSides(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set, bool arc,
                  std::vector<tagACD_SlebCross>* out) {
  int n = 0;
  for (const auto& [element, code0] : set) {
    (void)code0;
    Faces faces;
    if (!facesOf(element, arc, &faces)) continue;
    // The first member met that ends inside the element.
    int firstCode = 0;
    const tagACD_SlebRunMember* first = nullptr;
    for (const tagACD_SlebRunMember& m : run.members) {
      const int code = acmdSlebClassifySegment(m.end0, m.end1, element);
      const tagRPT dir = planUnit(plan(m.end0), plan(m.end1));
      tagRPT x[2], f0{}, f1{};
      int faceFirst = 0;
      B_FigNode* holder = nullptr;
      if (passes(code)) {
        const tagRLINE seg{plan(m.end0), plan(m.end1)};
        if (!crossFaces(faces, seg, x) || !orderFaces(dir, x[0], x[1], &f0, &f1, &faceFirst)) continue;
        holder = m.node;
      } else if (endsInside(code)) {
        if (!first) {
          first = &m;
          firstCode = code;
          continue;
        }
        // The line from the first member's start to this member's end, met with both faces.
        const tagRLINE line{plan(first->end0), plan(m.end1)};
        const tagRPT along = planUnit(line.s, line.e);
        if (!lineFaces(faces, line, x) || !orderFaces(along, x[0], x[1], &f0, &f1, &faceFirst)) {
          first = nullptr;
          continue;
        }
        if (leaves(firstCode) && !leaves(code)) holder = m.node;
        else if (!leaves(firstCode) && leaves(code)) holder = first->node;
        else holder = sameDir(planUnit(plan(first->end0), plan(first->end1)), along) ? first->node : m.node;
        first = nullptr;
      } else {
        continue;
      }
      tagACD_SlebCross c;
      if (!startCandidate(holder, run.kind, element, &c)) continue;
      c.faceLine = faces.arc ? tagRLINE{f0, f0} : faces.line[faceFirst];
      if (faces.arc) {
        // The face's tangent at the entry: the sleeve stands square to the wall there.
        const tagRPT r = planUnit(faces.arcs.arc[0].centre, f0);
        c.faceLine = {{f0.x + r.y, f0.y - r.x}, {f0.x - r.y, f0.y + r.x}};
      }
      c.entry = {f0.x, f0.y, 0};
      c.exit = {f1.x, f1.y, 0};
      acmdSlebCrossLevelSide0(&c);
      acmdSlebCrossLevelSide1(&c);
      c.facesGiven = 1;
      c.levelsGiven = 0;
      out->push_back(c);
      ++n;
    }
  }
  return n;
}

// The vertical builders (slabs and ceilings, or the levels the element answers) over the members
// of a vertical run.
int crossRunVertical(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set, bool answered,
                     std::vector<tagACD_SlebCross>* out) {
  int n = 0;
  for (const auto& [element, code0] : set) {
    (void)code0;
    double bottom = 0, top = 0;
    const bool ok = answered ? levelsAt(element, plan(run.start), &bottom, &top) : elementLevels(element, &bottom, &top);
    if (!ok) continue;
    const tagRPT3 up{0, 0, 1}, down{0, 0, -1};
    int firstCode = 0;
    const tagACD_SlebRunMember* first = nullptr;
    for (const tagACD_SlebRunMember& m : run.members) {
      const int code = acmdSlebClassifySegment(m.end0, m.end1, element);
      tagRPT3 dir{};
      B_FigNode* holder = nullptr;
      const tagACD_SlebRunMember* at = &m;
      if (passes(code)) {
        dir = unit3(m.end0, m.end1);
        holder = m.node;
      } else if (endsInside(code)) {
        if (!first) {
          first = &m;
          firstCode = code;
          continue;
        }
        dir = unit3(first->end0, m.end1);
        if (leaves(firstCode) && !leaves(code)) holder = m.node;
        else if (!leaves(firstCode) && leaves(code)) holder = first->node;
        else holder = sameDir3(unit3(first->end0, first->end1), dir) ? first->node : m.node;
        first = nullptr;
      } else {
        continue;
      }
      double l0 = 0, l1 = 0;
      if (sameDir3(dir, up)) l0 = bottom, l1 = top;
      else if (sameDir3(dir, down)) l0 = top, l1 = bottom;
      else continue;
      tagACD_SlebCross c;
      if (!startCandidate(holder, run.kind, element, &c)) continue;
      c.entry = {at->end0.x, at->end0.y, l0};
      c.exit = {at->end0.x, at->end0.y, l1};
      c.levelsGiven = c.facesGiven = 1;
      c.fixedExit = 1;   // both faces stand on the riser's axis at the element's levels
      out->push_back(c);
      ++n;
    }
  }
  return n;
}

// The candidate of a bent member's segment: the run's first member, the segment and its side point.
bool startSegCandidate(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e, B_FigNode* element,
                       tagACD_SlebCross* c) {
  if (run.members.empty() || !startCandidate(run.members.front().node, run.kind, element, c)) return false;
  c->polyPts[0] = s;
  c->polyPts[1] = e;
  c->p0 = s;
  c->p1 = e;
  const tagRPT n = B_CSeg(plan(s), plan(e)).CrossVct();
  c->sidePoint = {s.x + n.x, s.y + n.y, s.z};   // the segment's plan perpendicular, to the left
  return true;
}

int crossSegSides(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e, const std::map<B_FigNode*, int>& set,
                  bool arc, std::vector<tagACD_SlebCross>* out) {
  int n = 0;
  const tagRLINE seg{plan(s), plan(e)};
  const tagRPT dir = planUnit(seg.s, seg.e);
  for (const auto& [element, code] : set) {
    (void)code;
    Faces faces;
    tagRPT x[2], f0{}, f1{};
    int faceFirst = 0;
    if (!facesOf(element, arc, &faces) || !crossFaces(faces, seg, x) || !orderFaces(dir, x[0], x[1], &f0, &f1, &faceFirst))
      continue;
    tagACD_SlebCross c;
    if (!startSegCandidate(run, s, e, element, &c)) continue;
    if (arc) {
      // Across the wall: the side point lies along the radius through the entry.
      const tagRPT r = planUnit(faces.arcs.arc[0].centre, f0);
      c.sidePoint = {s.x + r.y, s.y - r.x, s.z};
      c.faceLine = {{f0.x + r.y, f0.y - r.x}, {f0.x - r.y, f0.y + r.x}};
    } else {
      c.faceLine = faces.line[faceFirst];
    }
    c.entry = {f0.x, f0.y, 0};
    c.exit = {f1.x, f1.y, 0};
    acmdSlebCrossLevelSide0(&c);
    acmdSlebCrossLevelSide1(&c);
    c.facesGiven = 1;
    out->push_back(c);
    ++n;
  }
  return n;
}

int crossSegVertical(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e, const std::map<B_FigNode*, int>& set,
                     bool answered, std::vector<tagACD_SlebCross>* out) {
  int n = 0;
  const tagRPT3 dir = unit3(s, e);
  for (const auto& [element, code] : set) {
    (void)code;
    double bottom = 0, top = 0;
    if (!(answered ? levelsAt(element, plan(s), &bottom, &top) : elementLevels(element, &bottom, &top))) continue;
    double l0 = 0, l1 = 0;
    if (sameDir3(dir, {0, 0, 1})) l0 = bottom, l1 = top;
    else if (sameDir3(dir, {0, 0, -1})) l0 = top, l1 = bottom;
    else continue;
    tagACD_SlebCross c;
    if (!startSegCandidate(run, s, e, element, &c)) continue;
    c.entry = {s.x, s.y, l0};
    c.exit = {s.x, s.y, l1};
    c.levelsGiven = c.facesGiven = 1;
    c.fixedExit = 1;
    out->push_back(c);
    ++n;
  }
  return n;
}

// The height of the line a-b at a plan point on it.
double levelOn(const tagRPT3& a, const tagRPT3& b, const tagRPT3& at) {
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  if (l <= 0) return a.z;
  return a.z + (b.z - a.z) * std::hypot(at.x - a.x, at.y - a.y) / l;
}

}  // namespace

void acmdSlebCrossInit(tagACD_SlebCross* cross) { *cross = tagACD_SlebCross{}; }

void acmdSlebRunInit(tagACD_SlebRun* run) { *run = tagACD_SlebRun{}; }

std::vector<tagACD_SlebRun>& acmdSlebRunList() { return s_runs; }
std::map<B_FigNode*, int>& acmdSlebMemberMap() { return s_memberMap; }

int acmdSlebWalkRun(B_FigNode* start, tagACD_SlebRun* run, int index) {
  run->members.clear();
  if (!start) return -1;
  Z_CBzi b;
  for (int d = 0; d < 2; ++d) {
    if (!memberKind(start) || !b.SetNodeData(start)) return -1;
    if (d == 0) {
      if (!plainStraight(b)) return -1;
      tagACD_SlebRunMember m;
      m.node = start;
      if (!b.GetVectPoi(0, &m.end0) || !b.GetVectPoi(1, &m.end1)) return -1;
      s_memberMap[start] = index;
      run->members.push_back(m);
      run->vertical = b.ChkTate(0, 1);
    }
    // Follow the joint at end d of the start member, member by member.
    B_FigNode* cur = start;
    int outEnd = d;
    for (int guard = 0; guard < 100000; ++guard) {
      Z_CBzi cb;
      if (!cb.SetNodeData(cur)) return -1;
      int at = -1;
      for (int i = 0; i < cb.GetConnectNum(); ++i)
        if (cb.GetConnectOwnNo(i) == outEnd) at = i;
      if (at < 0) break;
      B_FigNode* next = cb.GetConnectNode(at);
      const int reached = cb.GetConnectCtrNo(at);
      if (!next || !memberKind(next) || cb.GetConnectSetugo(at) != 0 || s_memberMap.count(next)) break;
      Z_CBzi nb;
      if (!nb.SetNodeData(next)) return -1;
      if (!plainStraight(nb) || sleevePartType(nb)) break;
      tagACD_SlebRunMember m;
      m.node = next;
      if (!nb.GetVectPoi(0, &m.end0) || !nb.GetVectPoi(1, &m.end1)) return -1;
      s_memberMap[next] = index;
      if (d == 0) run->members.insert(run->members.begin(), m);
      else run->members.push_back(m);
      outEnd = reached == 0 ? 1 : reached == 1 ? 0 : reached;
      cur = next;
    }
  }
  run->count = static_cast<int32_t>(run->members.size());
  if (run->count == 0) return 0;
  // The outer ends: the first member's end away from the second, the last member's likewise.
  auto outer = [&](const tagACD_SlebRunMember& m, const tagACD_SlebRunMember* neighbour, bool startSide) {
    if (!neighbour) return startSide ? m.end0 : m.end1;
    const bool touches0 = lchkpos3dPtPt(&m.end0, &neighbour->end0) || lchkpos3dPtPt(&m.end0, &neighbour->end1);
    return touches0 ? m.end1 : m.end0;
  };
  const size_t k = run->members.size();
  run->start = outer(run->members.front(), k > 1 ? &run->members[1] : nullptr, true);
  run->end = outer(run->members.back(), k > 1 ? &run->members[k - 2] : nullptr, false);
  return run->count;
}

namespace {

// The run through a member of the kind, entered under the next run index: a refrigerant member
// (searched segment by segment) on its own, any other member's walked chain. False when none.
bool runOf(B_FigNode* f, int16_t kind, tagACD_SlebRun* run) {
  acmdSlebRunInit(run);
  run->kind = static_cast<uint16_t>(kind);
  const int index = static_cast<int>(s_runs.size());
  if (kind != ACD_SLEB_TWIN && kind != ACD_SLEB_REFR) return acmdSlebWalkRun(f, run, index) >= 1;
  Z_CBzi b(f, 1);
  tagACD_SlebRunMember m;
  m.node = f;
  b.GetVectPoi(0, &m.end0);
  b.GetVectPoi(1, &m.end1);
  s_memberMap[f] = index;
  run->members.push_back(m);
  run->count = 1;
  b.GetVectPoi(0, &run->start);
  b.GetVectPoi(b.GetVectPoiNum() - 1, &run->end);
  // A bent line is no riser; a straight refrigerant pipe may be.
  run->vertical = kind == ACD_SLEB_REFR ? b.ChkTate(0, 1) : 0;
  return true;
}

}  // namespace

int acmdSlebRunsFromSelection(const std::vector<B_FigNode*>& figures) {
  s_runs.clear();
  s_memberMap.clear();
  for (uint8_t& f : acmdSlebKindPresent) f = 0;
  for (B_FigNode* f : figures) {
    int16_t kind = 0;
    if (!acmdSlebCheckSelMember(f, acmdSlebSheetSpecs, &kind) || s_memberMap.count(f)) continue;
    tagACD_SlebRun run;
    if (!runOf(f, kind, &run)) continue;
    s_runs.push_back(run);
  }
  return static_cast<int>(s_runs.size());
}

int acmdSlebCollectElements(B_FigNode* any, int walls1, int walls2, int beams, int others521, int others520, int flat,
                            int ceilings) {
  for (auto& l : s_elements) l.clear();
  BGB_CSheet* sheet = any ? bfigGetNodeSheet(any) : nullptr;
  if (!sheet || !sheet->zum) return 0;
  int n = 0;
  // Only an element that meets a run can be crossed by it, and its extent then meets the run's
  // box (with room for a wall's thickness and a slab's edge): the elements are asked of the
  // drawing's spatial index around the runs, not of every figure of a large drawing. Without runs
  // (none collected yet) every figure is looked at.
  tagRAREA box{};
  bool boxed = false;
  for (const tagACD_SlebRun& run : s_runs)
    for (const tagACD_SlebRunMember& m : run.members) {
      tagRAREA a{};
      if (!alive(m.node) || !bfigGetNodeArea(m.node, &a)) continue;
      if (!boxed) box = a, boxed = true;
      box.x1 = std::min(box.x1, a.x1), box.y1 = std::min(box.y1, a.y1);
      box.x2 = std::max(box.x2, a.x2), box.y2 = std::max(box.y2, a.y2);
    }
  std::vector<B_FigNode*> candidates;
  if (boxed) {
    BFG_CWalkArea around(sheet->zum, box, BFG_MEMBER_OUTLINE_REACH);
    for (B_FigNode* f = around.Current(); f; f = around.Next()) candidates.push_back(f);
  } else {
    BFG_CWalkTop walk(sheet->zum);
    for (B_FigNode* f = bfigNodeFirst(sheet->zum); f; f = walk.Next()) candidates.push_back(f);
  }
  for (B_FigNode* f : candidates) {
    // A building element is a figure of its element's kind (517 to 523): the figure's kind
    // passes over the many members and texts of a large drawing before their attributes are read.
    const uint32_t fk = f->kind & 0xFFFFu;
    if (fk < HOB_KIND_WALL || fk > HOB_KIND_CEILING || !alive(f)) continue;
    // Only the sheets being edited or shown hold the elements the runs are tested against.
    const BGB_CSheet* on = bfigGetNodeSheet(f);
    if (!on || (!on->IsNowEditOn() && !on->IsNowDispOn())) continue;
    HOB_CElementKept e;
    if (!hobGetElement(f, e) || e.points.size() < 2) continue;
    int cls = -1;
    switch (e.kind) {
      case HOB_KIND_WALL: cls = walls1 ? 0 : -1; break;
      case HOB_KIND_ARC_WALL: cls = walls2 ? 1 : -1; break;
      case HOB_KIND_BEAM: {
        if (!beams) break;
        const int form = static_cast<int>(e.size[2]);
        cls = form == 0 ? 2 : (form >= 8 && form <= 11) ? 3 : (form >= 12 && form <= 15) ? 4 : -1;
        break;
      }
      case 521: cls = others521 ? 5 : -1; break;
      case 520: cls = others520 ? 6 : -1; break;
      case HOB_KIND_SLAB: cls = flat ? 7 : -1; break;
      case HOB_KIND_CEILING: cls = flat && ceilings ? 7 : -1; break;
      default: break;
    }
    if (cls < 0) continue;
    // A wall whose start and end stand on one vertical line has no direction, a slab or ceiling
    // whose first two outline points do no outline.
    const bool flatOrWall = e.kind == HOB_KIND_WALL || e.kind == HOB_KIND_ARC_WALL || e.kind == 520 ||
                            e.kind == HOB_KIND_SLAB || e.kind == HOB_KIND_CEILING;
    if (flatOrWall && (e.points.size() < 3 || acmdSlebPlanApart(e.points[0], e.points[2]) != 1)) continue;
    // A beam (and an element of kind 521) by its form: the diagonal from its point 0 to its point
    // 2 meets the level lines along x and y through its reference point (point 5 for beams of
    // form 0 and kind 521, 6 for forms 8 to 11, 7 for forms 12 to 15; a form of fewer points, as
    // the plan band of five points beams have here, gives its last point).
    if (e.kind == HOB_KIND_BEAM || e.kind == 521) {
      B_CFormVctPt form;
      if (bobjGetForm(f, &form) != 1 || form.GetNum() < 3) continue;
      const size_t ref = cls == 3 ? 6 : cls == 4 ? 7 : 5;
      const tagRPT3 r = form.GetPt(uint32_t(std::min<size_t>(ref, form.GetNum() - 1)));
      tagRVCT3 diagonal;
      diagonal.Set(form.GetPt(0), form.GetPt(2));
      if (acmdSlebSegMissesAxes(diagonal, r.x, r.y, r.z) != 0) continue;
    }
    if ((e.kind == HOB_KIND_SLAB || e.kind == HOB_KIND_CEILING) && e.points.size() < 4) continue;
    s_elements[cls].push_back(f);
    ++n;
  }
  return n;
}

const std::vector<B_FigNode*>& acmdSlebElementList(int cls) {
  static const std::vector<B_FigNode*> none;
  return cls >= 0 && cls < ACD_SLEB_CLASSES ? s_elements[cls] : none;
}

int acmdSlebPlanApart(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT3 foot{a.x, a.y, 0}, up{0, 0, 1};
  tagRVCT3 line{};
  if (lfig3dOptLine(&foot, &up, &line) != 0) return -1;
  return lchkpos3dPtLine(&b, &line) ? 0 : 1;
}

int acmdSlebSameVerticalPlane(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2) {
  const int apart = acmdSlebPlanApart(p0, p1);
  if (apart < 0) return -1;
  // The vertical plane through P0 and the point it is laid through; the third point is tested.
  const tagRPT3 up{p0.x, p0.y, p0.z + 1000};
  const tagRPT3& through = apart == 1 ? p2 : p1;
  const tagRPT3& tested = apart == 1 ? p1 : p2;
  tagRMEN3 plane{};
  if (lfig3dMakeMen(&p0, &up, &through, &plane) != 0 || lfig3dOptMen(&plane, &plane) != 0) return -1;
  return lchkpos3dPtMen(&tested, &plane);
}

int acmdSlebSegMissesAxes(const tagRVCT3& seg, double x, double y, double z) {
  tagRVCT3 alongY, alongX;
  alongY.Set({x, 0, z}, {x, 1, z});
  alongX.Set({0, y, z}, {1, y, z});
  tagRPT3 at{};
  for (const tagRVCT3* line : {&alongY, &alongX})
    if (zlmGeom3dXptLineLine(&seg, line, &at) == 1) return 0;
  return 1;
}

int acmdSlebElemSegCode(const tagRPT3& s, const tagRPT3& e, B_FigNode* element) {
  B_CFormVctPt form;
  form.SetDefault(104);
  form.growStep = 10;
  form.Add(s);
  form.Add(e);
  const int code = bobjSend(element, HOB_MSG_SEG_CODE, &form);
  return code == FIG_MSG_REFUSED ? -1 : code;
}

int acmdSlebElemsCrossing(const tagRPT3& s, const tagRPT3& e, std::map<B_FigNode*, int>* set, int cls, int selector) {
  set->clear();
  for (B_FigNode* el : acmdSlebElementList(cls)) {
    if (!alive(el)) continue;
    const int code = acmdSlebElemSegCode(s, e, el);
    if (code == -1) continue;
    if ((selector == 1 && passes(code)) || (selector == 0 && !passes(code))) (*set)[el] = code;
  }
  return static_cast<int>(set->size());
}

// An end crossing keeps the levels it was given (the run ends there).
void acmdSlebEntryLevel(tagACD_SlebCross* c) {
  if (!c->endCrossing) c->entry.z = levelOn(c->p0, c->p1, c->entry);
}
void acmdSlebExitLevel(tagACD_SlebCross* c) {
  if (!c->endCrossing) c->exit.z = levelOn(c->p0, c->p1, c->exit);
}

int acmdSlebPolySegment(B_FigNode* member, int k, tagRPT3* s, tagRPT3* e) {
  if (!alive(member)) return 0;
  Z_CBziComn b(member);
  if (k < 0 || k + 1 >= b.GetVectPoiNum()) return 0;
  return b.GetVectPoi(k, s) && b.GetVectPoi(k + 1, e) ? 1 : 0;
}

int acmdSlebPolySegStraight(B_FigNode* member, int b, int n, tagRVCT3* out) {
  tagRPT3 s{}, e{};
  if (!acmdSlebPolySegment(member, b, &s, &e)) return 0;
  out->Set(s, e);
  // Only a member drawn with bends at its vertices (a flexible member, whose axis bends on a
  // radius) has bend data; the others keep their whole segments.
  Z_CBzi part(member, 1);
  if (lfigCmpr0D(part.GetFlexLimitLeng(-1)) == 0) return 0;
  const BGB_CSheet* sheet = bfigGetNodeSheet(member);
  const ZGB_CShoki* shoki = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!shoki) return 0;
  const int band = shoki->GetShowScaleRat(accViewScale(sheet));
  const double R = band >= 0 && band < 7 ? shoki->scaleRows[band].bandValue : 0;
  // The stretch a bend of angle theta at a vertex takes from each leg: tan((180 - theta) / 2) R.
  auto taken = [&](int at) {
    tagRPT3 a{}, v{}, c{};
    if (!part.GetVectPoi(at - 1, &a) || !part.GetVectPoi(at, &v) || !part.GetVectPoi(at + 1, &c)) return 0.0;
    double theta = std::fabs(lfig3dGetPtPtPtAng(&v, &a, &c));
    if (theta > 180) theta = 360 - theta;
    const double t = lfigCmprAng(theta, 0) == 0 ? 0 : std::fabs(std::tan((180 - theta) / 2 * std::acos(-1.0) / 180));
    return t * R * accViewScale2(sheet);
  };
  const double L = std::hypot(e.x - s.x, e.y - s.y, e.z - s.z);
  if (lfigCmpr0D(L) == 0) return 1;
  const tagRPT3 d{(e.x - s.x) / L, (e.y - s.y) / L, (e.z - s.z) / L};
  if (b > 0) {
    const double m = taken(b);
    out->s = {s.x + d.x * m, s.y + d.y * m, s.z + d.z * m};
  }
  if (b < n - 2) {
    const double m = taken(b + 1);
    out->e = {e.x - d.x * m, e.y - d.y * m, e.z - d.z * m};
  }
  return 1;
}

int acmdSlebCrossRunWall(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set, int,
                         std::vector<tagACD_SlebCross>* out) {
  return crossRunSides(run, set, false, out);
}
int acmdSlebCrossRunArcWall(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set,
                            std::vector<tagACD_SlebCross>* out) {
  return crossRunSides(run, set, true, out);
}
int acmdSlebCrossRunSlab(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set,
                         std::vector<tagACD_SlebCross>* out) {
  return crossRunVertical(run, set, false, out);
}
int acmdSlebCrossRunLevels(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set,
                           std::vector<tagACD_SlebCross>* out) {
  return crossRunVertical(run, set, true, out);
}
int acmdSlebCrossSegBeam(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                         const std::map<B_FigNode*, int>& set, int, std::vector<tagACD_SlebCross>* out) {
  return crossSegSides(run, s, e, set, false, out);
}
int acmdSlebCrossSegArcWall(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                            const std::map<B_FigNode*, int>& set, std::vector<tagACD_SlebCross>* out) {
  return crossSegSides(run, s, e, set, true, out);
}
int acmdSlebCrossSegSlab(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                         const std::map<B_FigNode*, int>& set, std::vector<tagACD_SlebCross>* out) {
  return crossSegVertical(run, s, e, set, false, out);
}
int acmdSlebCrossSegLevels(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                           const std::map<B_FigNode*, int>& set, std::vector<tagACD_SlebCross>* out) {
  return crossSegVertical(run, s, e, set, true, out);
}

int acmdSlebSelectionCrossings(std::vector<tagACD_SlebCross>* out) {
  out->clear();
  std::map<B_FigNode*, int> set;
  // Each class in turn; a class with no element met is passed over, and a builder that yields
  // nothing ends the work on the run (or the segment).
  struct Step {
    int cls;
    int shape;
    int (*run)(const tagACD_SlebRun&, const std::map<B_FigNode*, int>&, int, std::vector<tagACD_SlebCross>*);
  };
  auto sides = [](const tagACD_SlebRun& r, const std::map<B_FigNode*, int>& s, int shape, std::vector<tagACD_SlebCross>* o) {
    return acmdSlebCrossRunWall(r, s, shape, o);
  };
  auto arcs = [](const tagACD_SlebRun& r, const std::map<B_FigNode*, int>& s, int, std::vector<tagACD_SlebCross>* o) {
    return acmdSlebCrossRunArcWall(r, s, o);
  };
  auto slabs = [](const tagACD_SlebRun& r, const std::map<B_FigNode*, int>& s, int, std::vector<tagACD_SlebCross>* o) {
    return acmdSlebCrossRunSlab(r, s, o);
  };
  auto levels = [](const tagACD_SlebRun& r, const std::map<B_FigNode*, int>& s, int, std::vector<tagACD_SlebCross>* o) {
    return acmdSlebCrossRunLevels(r, s, o);
  };
  const Step horizontal[] = {{0, 0, sides}, {2, 0, sides}, {3, 1, sides}, {4, 2, sides},
                             {5, 0, sides}, {1, 0, arcs},  {6, 0, arcs}};
  const Step vertical[] = {{7, 0, slabs}, {2, 0, levels}, {3, 0, levels}, {4, 0, levels}, {5, 0, levels}};
  for (const tagACD_SlebRun& run : s_runs) {
    if (run.members.empty()) continue;
    if (run.kind == ACD_SLEB_TWIN || run.kind == ACD_SLEB_REFR) {
      B_FigNode* m = run.members.front().node;
      const int n = Z_CBziComn(m).GetVectPoiNum();
      for (int k = 0; k + 1 < n; ++k) {
        // The segment without the stretches its bends take at its ends.
        tagRVCT3 seg{};
        if (!acmdSlebPolySegment(m, k, &seg.s, &seg.e)) continue;
        acmdSlebPolySegStraight(m, k, n, &seg);
        const tagRPT3 s = seg.s, e = seg.e;
        const tagRPT a = plan(s), b = plan(e);
        const bool up = lchkposPtPt(&a, &b) != 0;
        const int classes[] = {0, 2, 3, 4, 5, 1, 6};
        const int shapes[] = {0, 0, 1, 2, 0, 0, 0};
        const int vclasses[] = {7, 2, 3, 4, 5};
        const int count = up ? 5 : 7;
        for (int i = 0; i < count; ++i) {
          const int cls = up ? vclasses[i] : classes[i];
          if (acmdSlebElementsNearRun(s, e, &set, cls, 1) < 1) continue;
          int got = 0;
          if (up) got = cls == 7 ? acmdSlebCrossSegSlab(run, s, e, set, out) : acmdSlebCrossSegLevels(run, s, e, set, out);
          else if (cls == 1 || cls == 6) got = acmdSlebCrossSegArcWall(run, s, e, set, out);
          else got = acmdSlebCrossSegBeam(run, s, e, set, shapes[i], out);
          if (got < 1) break;
        }
      }
      continue;
    }
    const Step* steps = run.vertical ? vertical : horizontal;
    const size_t count = run.vertical ? std::size(vertical) : std::size(horizontal);
    for (size_t i = 0; i < count; ++i) {
      if (acmdSlebElementsNearRun(run.start, run.end, &set, steps[i].cls, 1) < 1) continue;
      if (steps[i].run(run, set, steps[i].shape, out) < 1) break;
    }
  }
  return static_cast<int>(out->size());
}

int acmdSlebRunsInRegion(BGB_CZum* zum, const tagRLINE edges[4], const tagACD_SlebSpec& choice) {
  s_runs.clear();
  s_memberMap.clear();
  if (!zum) return -1;
  const tagRPT corners[4] = {edges[0].s, edges[1].s, edges[2].s, edges[3].s};
  tagRAREA box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const tagRPT& c : corners) {
    box.x1 = std::min(box.x1, c.x), box.y1 = std::min(box.y1, c.y);
    box.x2 = std::max(box.x2, c.x), box.y2 = std::max(box.y2, c.y);
  }
  if (lfigAreaIsEmpty(&box)) return -1;
  // The members in the area: a member with a point inside it or crossing one of its edges.
  auto inArea = [&](B_FigNode* f) {
    Z_CBziComn b(f);
    const int n = b.GetVectPoiNum();
    tagRPT3 prev{};
    for (int i = 0; i < n; ++i) {
      tagRPT3 p{};
      if (!b.GetVectPoi(i, &p)) return false;
      const tagRPT q = plan(p);
      if (lchkposPtPoly(&q, corners, 4)) return true;
      if (i > 0) {
        const tagRLINE seg{plan(prev), q};
        for (int k = 0; k < 4; ++k) {
          tagRPT x{};
          if (lxptSegSeg(&edges[k], &seg, &x) == 1) return true;
        }
      }
      prev = p;
    }
    return false;
  };
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = bfigNodeFirst(zum); f; f = walk.Next()) {
    int16_t kind = 0;
    if (!acmdSlebCheckPickMember(f, &kind) || !acmdSlebPanelRunFilter(kind, choice) || s_memberMap.count(f)) continue;
    if (!inArea(f)) continue;
    tagACD_SlebRun run;
    if (!runOf(f, kind, &run)) continue;
    // A riser counts only where it stands inside the area.
    const tagRPT at = plan(run.start);
    if (run.vertical && !lchkposPtArea(&at, &box)) continue;
    s_runs.push_back(run);
  }
  return static_cast<int>(s_runs.size());
}

tagACD_SlebPiece* acmdSlebPieceInit(tagACD_SlebPiece* piece) {
  if (piece) *piece = tagACD_SlebPiece{};
  return piece;
}

int acmdSlebEdgesAt2d(const tagACD_SlebPiece& piece, const tagRPT& at, int32_t ids[ACD_SLEB_EDGES_AT]) {
  int n = 0;
  for (const tagACD_SlebEdge& e : piece.edges) {
    const tagRLINE seg{plan(e.start), plan(e.end)};
    if (n < ACD_SLEB_EDGES_AT && lchkposPtOnSeg(&at, &seg)) ids[n++] = e.id;
  }
  return n;
}

int acmdSlebEdgesAt3d(const tagACD_SlebPiece& piece, const tagRPT3& at, int32_t ids[ACD_SLEB_EDGES_AT]) {
  int n = 0;
  for (const tagACD_SlebEdge& e : piece.edges) {
    const tagRVCT3 seg{e.start, e.end};
    if (n < ACD_SLEB_EDGES_AT && zlmchkpos3dPtSeg(&seg, &at, 0) == 0) ids[n++] = e.id;
  }
  return n;
}

namespace {
// The run as a piece: one edge per member, numbered by its place in the run.
tagACD_SlebPiece pieceOf(const tagACD_SlebRun& run) {
  tagACD_SlebPiece piece;
  acmdSlebPieceInit(&piece);
  for (size_t i = 0; i < run.members.size(); ++i)
    piece.edges.push_back({static_cast<int32_t>(i), run.members[i].end0, run.members[i].end1});
  piece.count = static_cast<int32_t>(piece.edges.size());
  return piece;
}
int membersOf(const tagACD_SlebRun& run, const int32_t* ids, int n, const tagACD_SlebRunMember** out) {
  for (int k = 0; k < n; ++k) out[k] = &run.members[static_cast<size_t>(ids[k])];
  return n;
}
}  // namespace

int acmdSlebMembersAtPoint(const tagACD_SlebRun& run, const tagRPT& at, const tagACD_SlebRunMember* out[ACD_SLEB_EDGES_AT]) {
  int32_t ids[ACD_SLEB_EDGES_AT] = {0, 0};
  return membersOf(run, ids, acmdSlebEdgesAt2d(pieceOf(run), at, ids), out);
}

int acmdSlebMembersAtPoint3(const tagACD_SlebRun& run, const tagRPT3& at, const tagACD_SlebRunMember* out[ACD_SLEB_EDGES_AT]) {
  int32_t ids[ACD_SLEB_EDGES_AT] = {0, 0};
  return membersOf(run, ids, acmdSlebEdgesAt3d(pieceOf(run), at, ids), out);
}

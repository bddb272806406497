// "bedit" step 503: the slide move of a picked member along its own axis (see AcmdBEdit03.h).
#include "AcmdBEdit03.h"
#include "AcmdBEdit03_Keep.h"
#include "AcmdBEdit01.h"
#include "AcmdBEdit02.h"
#include "bfigelem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_PipeKind.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RMov.h"
#include "ACD_BMovFlex.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Util.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lfig3d_coeff.h"
#include "lmtrans3d_form.h"
#include "lxpt_area.h"
#include "member_msgs.h"
#include "propkit.h"
#include "partengine.h"
#include "stepkit.h"
#include "syskit.h"
#include "zbzi.h"
#include "zob_records.h"
#include "zco_compdisp.h"
#include "zlm_vect.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBEdit03");

namespace {

constexpr int32_t kToRoute = bcdTake(2);       // on to the route drag's position
constexpr int32_t kToWork = bcdTake(6);       // a 3-D view request: straight to the work
constexpr int32_t kStartFor3d = 0x42000021;  // start of a step driven by the 3-D view
constexpr uint32_t kMsgVerticalAxis = 0x50040033;   // "垂直な継手線は指定できません。"
constexpr uint32_t kCycleBase = 0x40000;             // the next base point
constexpr uint32_t kCycleCand = 0x80000;             // the next candidate

tagACD_BMvSlideWork s_work;
uint8_t s_refused = 0;
// The current candidate and both base indexes, saved while the step is suspended.
uint8_t s_saved[3] = {0, 0, 0};
// The member picked at input 0, and whether the user left its route drag for the slide move
// (1); the choice key goes from one to the other for the same pick.
B_FigNode* s_picked = nullptr;
int32_t s_routeState = 0;
// The straights a commit laid into gaps, joined with the rest at its end.
std::vector<B_FigNode*> s_created;
// The annotations of neighbours a move swallowed, by the item whose move swallowed them: they
// hang on the member that carries that item's moved end.
std::vector<std::pair<int, std::vector<B_FigNode*>>> s_keptTexts;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A rise drag of a flexible duct is under way.
bool riseDrag() { return acdFlexRiseState().node != nullptr; }

// A flexible duct or flexible pipe by its member kind code.
bool isFlexible(uint16_t sub) { return (sub & 0xF000) == 0x7000 || sub == 0x2050 || sub == 0x1050 || sub == 0x1150; }

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 scale(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(dot(sub(a, b), sub(a, b))); }
bool same(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }

// The perpendicular foot of a point on the infinite line through a segment.
tagRPT3 footOnLine(const tagRPT3& p, const tagRVCT3& line) {
  const tagRPT3 d = sub(line.e, line.s);
  const double len2 = dot(d, d);
  if (len2 <= 0) return line.s;
  return add(line.s, scale(d, dot(sub(p, line.s), d) / len2));
}

bool verticalInPlan(const tagRVCT3& l) {
  return lfigCmpr0D(l.e.x - l.s.x) == 0 && lfigCmpr0D(l.e.y - l.s.y) == 0;
}

// The angle of two lines, 0 .. 180 degrees.
double angleOf(const tagRVCT3& a, const tagRVCT3& b) { return lfig3dGetVctVctAng(&a, &b); }

// A placed unit (equipment).
bool isUnit(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint32_t id = bfigHandleID(n);
  return id == 0x50120 || id == 0x60120;
}

bool isStraight(B_FigNode* n) { return alive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }

B_FigNode* joinedFigure(B_FigNode* from, const ZFG_PortEntry& p) {
  if (p.joinedId < 0 || p.conn == 0xFF) return nullptr;
  B_FigNode* n = bfigNode(bfigGetNodeZum(from), static_cast<uint32_t>(p.joinedId));
  return alive(n) ? n : nullptr;
}

std::vector<tagRPT3> formOf(B_FigNode* n) {
  B_CFormVctPt f;
  return bobjGetForm(n, &f) == 1 ? f.Points() : std::vector<tagRPT3>{};
}

bool reshape(B_FigNode* n, const std::vector<tagRPT3>& pts) {
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  tagZFG_BziChgRec rec{};
  rec.fig = n;
  rec.mode = 3;
  rec.form = &form;
  return bobjSend(n, FIT_MSG_NEW_FORM, &rec) == 0;
}

// A straight's form laid from `s` to `e`, its orientation point kept at the same offset from
// its first point.
std::vector<tagRPT3> straightForm(const std::vector<tagRPT3>& old, const tagRPT3& s, const tagRPT3& e) {
  std::vector<tagRPT3> pts{s, e};
  if (old.size() >= 3) pts.push_back(add(s, sub(old[2], old[0])));
  return pts;
}

// A flexible duct or pipe (the member the part engine bends between its vertices).
bool isFlexMember(B_FigNode* n) { return alive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1; }

// A flexible member's vertices read from one of its ends: `v` starts at the end given, `atLast`
// tells that this end is its last vertex, `stretch` is the index of the last vertex of the
// straight stretch from that end, `orient` the offset of its orientation point from its last
// vertex, `limit` its flexible limit length.
struct FlexFromEnd {
  std::vector<tagRPT3> v;
  bool atLast = false;
  size_t stretch = 0;
  tagRPT3 orient{};
  double limit = 0;
};

}  // namespace

int acmdBMvFlexPointsFromJoint(B_FigNode* member, const B_CFormVctPt& form, B_CFormVctPt* out) {
  out->SetNum(0);
  Z_CBzi bzi(member, 0);
  const int last = std::max(bzi.GetCtrNo(0), bzi.GetCtrNo(1));
  const std::vector<tagRPT3> pts = form.Points();
  if (last < 0 || static_cast<size_t>(last) >= pts.size()) return 0;
  for (int i = last; i >= 0; --i) out->Add(pts[static_cast<size_t>(i)]);
  return last + 1;
}

namespace {

bool flexFromEnd(B_FigNode* n, const tagRPT3& end, FlexFromEnd* f) {
  std::vector<tagRPT3> pts = formOf(n);
  if (pts.size() < 3) return false;
  f->orient = sub(pts.back(), pts[pts.size() - 2]);
  pts.pop_back();
  f->atLast = !same(pts.front(), end) && same(pts.back(), end);
  if (!f->atLast && !same(pts.front(), end)) return false;
  if (f->atLast) {
    B_CFormVctPt form, back;
    if (bobjGetForm(n, &form) != 1 || acmdBMvFlexPointsFromJoint(n, form, &back) < 2) return false;
    pts = back.Points();
  }
  f->v.clear();
  for (const tagRPT3& p : pts)
    if (f->v.empty() || !same(f->v.back(), p)) f->v.push_back(p);
  if (f->v.size() < 2) return false;
  const tagRVCT3 first{f->v[0], f->v[1]};
  f->stretch = 1;
  while (f->stretch + 1 < f->v.size() &&
         lfigCmprAng(angleOf(first, tagRVCT3{f->v[f->stretch], f->v[f->stretch + 1]}), 0) == 0)
    ++f->stretch;
  f->limit = Z_CBzi(n, 0).GetFlexLimitLeng(-1);
  return true;
}

}  // namespace

namespace {

tagRPT3 moveVector(const tagACD_BMvSlideWork& w);

// The item's own bent flexible member: what lies beyond its end stretch travels with the moving
// set, so every vertex but the joint end moves by the move vector; the joint end goes to the
// moved joint point (the joint itself while the end stretch takes the move up). The edits are
// made on the member's own order of points.
int flexItemReform(const tagACD_BMvSlideWork& work, const tagACD_BMvSlideItem& it, ZOB_CVectChangeInfo* change) {
  FlexFromEnd f;
  if (!isFlexMember(it.member) || !flexFromEnd(it.member, it.joint, &f)) return 0;
  const tagRPT3 v = moveVector(work);
  change->form.SetNum(0);
  const size_t n = f.v.size();
  for (size_t k = 0; k < n; ++k) change->form.Add(f.atLast ? f.v[n - 1 - k] : f.v[k]);
  for (size_t k = 0; k < n; ++k) {
    const tagRPT3 to = k == 0 ? it.movedSeg.e : add(f.v[k], v);
    const int own = static_cast<int>(f.atLast ? n - 1 - k : k);
    if (!same(to, change->form.GetPt(static_cast<uint32_t>(own)))) change->ChgPt(own, to);
  }
  change->form.Add(add(change->form.GetPt(change->form.GetNum() - 1), f.orient));
  return 1;
}

// An item whose member is a bent flexible member.
bool flexItem(const tagACD_BMvSlideItem& it) { return it.flexState == 1 && isFlexMember(it.member); }

// How far the end stretch of an item's bent flexible member can shorten: down to the member's
// flexible limit length (0 for any other item).
double flexItemGive(const tagACD_BMvSlideItem& it) {
  FlexFromEnd f;
  if (!flexItem(it) || !flexFromEnd(it.member, it.joint, &f)) return 0;
  return std::max(0.0, dist(f.v[0], f.v[f.stretch]) - f.limit);
}

}  // namespace

int acmdBMvFlexReform(int mode, tagACD_BMvSlideWork* work, tagACD_BMvSlideCand* cand, int item,
                      ZOB_CVectChangeInfo* change) {
  if (!work || !cand || !change || item < 0 || item >= cand->itemCount) return 0;
  const tagACD_BMvSlideItem& it = cand->items[item];
  if (mode == 0) return flexItemReform(*work, it, change);
  B_FigNode* member = it.reform;
  const tagRPT3 to = mode == 0 ? it.movedSeg.e : it.gapSeg.e;
  FlexFromEnd f;
  if (!isFlexMember(member) || !flexFromEnd(member, it.joint, &f)) return 0;
  // The edits are made on the member's own order of points; `at(k)` is the k-th point counted
  // from the joint.
  change->form.SetNum(0);
  for (size_t k = 0; k < f.v.size(); ++k) change->form.Add(f.atLast ? f.v[f.v.size() - 1 - k] : f.v[k]);
  auto count = [&] { return static_cast<int>(change->form.GetNum()); };
  auto own = [&](int k) { return f.atLast ? count() - 1 - k : k; };
  auto at = [&](int k) { return change->form.GetPt(static_cast<uint32_t>(own(k))); };
  const tagRPT3 from = at(0), next = at(1);
  auto inLine = [&] {
    const tagRVCT3 a{at(1), at(0)}, b{at(1), at(2)};
    return count() > 2 && lfigCmprAng(angleOf(a, b), 180) == 0;
  };
  const bool wasInLine = inLine();
  change->ChgPt(own(0), to);
  // A joint that leaves the line of the first stretch keeps the stretch along the move: the
  // joint's old point stays as a vertex (unless the move ends on it).
  const tagRVCT3 firstStretch{next, from};
  const tagRPT3 foot = footOnLine(to, firstStretch);
  if (!same(foot, to) && !same(to, from)) change->InsPtShift(f.atLast ? count() - 1 : 1, from);
  // A first vertex the move reaches goes; so does the vertex beside the joint when the move
  // brought it onto the line of its neighbours.
  if (count() > 2 && same(at(0), at(1))) change->DelPtShift(own(1));
  else if (!wasInLine && inLine()) change->DelPtShift(own(1));
  // The orientation point keeps its offset from the last vertex.
  change->form.Add(add(change->form.GetPt(change->form.GetNum() - 1), f.orient));
  return 1;
}

namespace {

// Of a part's end points, the one farther from `p` (its end beyond a point it starts at).
tagRPT3 farEnd(const std::vector<tagRPT3>& ends, const tagRPT3& p) {
  return dist(ends[0], p) >= dist(ends[1], p) ? ends[0] : ends[1];
}

}  // namespace

int acmdBMvClipLineToSheet(int16_t zid, const tagRVCT3* line, tagRVCT3* out) {
  if (!line || !out) return 0;
  const tagRVCT3 in = *line;
  *out = in;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return 0;
  const tagRLINE plan{{in.s.x, in.s.y}, {in.e.x, in.e.y}};
  tagRPT x[2];
  if (lxptLineArea(&plan, &zum->paperArea, x) != 2) return 0;
  const double d0 = std::hypot(x[0].x - in.s.x, x[0].y - in.s.y), d1 = std::hypot(x[1].x - in.s.x, x[1].y - in.s.y);
  const tagRPT& near = d0 <= d1 ? x[0] : x[1];
  const tagRPT& far = d0 <= d1 ? x[1] : x[0];
  out->s = {near.x, near.y, lfig3dCoeffHeight(&in, &near)};
  out->e = {far.x, far.y, lfig3dCoeffHeight(&in, &far)};
  return 1;
}

void acmdBMvClipMoveSegToSheet(tagACD_BMvSlideCand* c, B_FigNode* member) {
  BGB_CZum* zum = member ? bfigGetNodeZum(member) : nullptr;
  if (!c || !zum) return;
  tagRVCT3 clipped;
  if (acmdBMvClipLineToSheet(zum->zid, &c->moveSeg, &clipped) != 1) return;
  const tagRAREA& a = zum->paperArea;
  auto inside = [&](const tagRPT3& p) {
    return lfigCmpr1D(p.x, a.x1) > 0 && lfigCmpr1D(p.x, a.x2) < 0 && lfigCmpr1D(p.y, a.y1) > 0 &&
           lfigCmpr1D(p.y, a.y2) < 0;
  };
  if (!inside(c->base[0])) return;
  // Only an end beyond the border is brought back to it: a nearer bound stays.
  if (!inside(c->moveSeg.s)) c->moveSeg.s = clipped.s;
  if (!inside(c->moveSeg.e)) c->moveSeg.e = clipped.e;
}

// Far limit walk of an item: through the stretchable straights beyond its joint, in line. A
// flexible member gives way along its first straight stretch: a straight one whole (the walk goes
// on beyond it), a bent one by its flexible limit length at most, and not past its first bend.
tagRPT3 acmdBMvItemFarLimit(B_FigNode* member, const ZFG_PortEntry& port, std::vector<B_FigNode*>& listA,
                            std::vector<int16_t>& listB) {
  tagRPT3 far = port.point;
  B_FigNode* prev = member;
  B_FigNode* next = joinedFigure(member, port);
  int16_t entry = port.joinedCtr;
  tagRPT3 at = port.point;
  for (int guard = 0; next && guard < 10000; ++guard) {
    if (isFlexMember(next)) {
      FlexFromEnd f;
      if (!flexFromEnd(next, at, &f)) break;
      listA.push_back(next);
      listB.push_back(entry);
      if (f.stretch + 1 < f.v.size()) {
        const double len = dist(f.v[0], f.v[f.stretch]);
        far = len > f.limit ? add(f.v[0], scale(sub(f.v[f.stretch], f.v[0]), f.limit / len)) : f.v[f.stretch];
        break;
      }
      far = f.v.back();
      const ZFG_PortEntry* fp = nullptr;
      const std::vector<ZFG_PortEntry> fports = accPortList(next);
      for (const ZFG_PortEntry& q : fports)
        if (same(q.point, far)) fp = &q;
      if (!fp) break;
      at = far;
      entry = fp->joinedCtr;
      B_FigNode* after = joinedFigure(next, *fp);
      if (after == prev) break;
      prev = next;
      next = after;
      continue;
    }
    if (!isStraight(next)) break;
    const std::vector<ZFG_PortEntry> ports = accPortList(next);
    if (ports.size() < 2) break;
    // The far end: the end that is not the one the walk came in by.
    int farEnd = -1;
    for (int i = 0; i < 2; ++i)
      if (!same(ports[static_cast<size_t>(i)].point, at)) farEnd = i;
    if (farEnd < 0) break;
    listA.push_back(next);
    listB.push_back(entry);
    const ZFG_PortEntry& fp = ports[static_cast<size_t>(farEnd)];
    far = fp.point;
    at = fp.point;
    entry = fp.joinedCtr;
    B_FigNode* after = joinedFigure(next, fp);
    if (after == prev) break;
    prev = next;
    next = after;
  }
  return far;
}

namespace {

// The end of a straight nearer to a point.
tagRPT3 nearEnd(B_FigNode* n, const tagRPT3& p) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() < 2) return p;
  return dist(ps[0].point, p) <= dist(ps[1].point, p) ? ps[0].point : ps[1].point;
}

// Lays straights modelled on `model` from `s` to `e`, as many as the part engine needs (it
// keeps each straight within its longest length). The first piece laid; none when nothing was.
// With a list nothing is laid: the pieces' outlines go into it.
B_FigNode* fillGap(B_FigNode* model, const tagRPT3& s, const tagRPT3& e, B_CListForm* list = nullptr) {
  B_FigNode* first = nullptr;
  tagRPT3 at = s;
  const std::vector<tagRPT3> shape = formOf(model);
  for (int guard = 0; guard < 1000 && !same(at, e); ++guard) {
    const std::vector<tagRPT3> pts = straightForm(shape, at, e);
    tagRPT3 reached;
    if (list) {
      const std::vector<tagRPT3> ends = acd_bmv::outlineAt(model, pts, list);
      if (ends.size() < 2) break;
      reached = farEnd(ends, at);
    } else {
      B_CFormVctPt f;
      for (const tagRPT3& p : pts) f.Add(p);
      tagZFG_BziChgRec rec{};
      rec.fig = model;
      rec.mode = 3;
      rec.form = &f;
      B_FigNode* piece = bobjCreate(bfigGetNodeSheet(model), static_cast<uint32_t>(accFigNodeKindEx(model) & 0xFFFF),
                                    FIT_MSG_NEW_FORM, &rec, 1);
      if (!alive(piece)) break;
      if (!first) first = piece;
      s_created.push_back(piece);
      const std::vector<ZFG_PortEntry> ps = accPortList(piece);
      if (ps.size() < 2) break;
      reached = farEnd({ps[0].point, ps[1].point}, at);
    }
    if (dist(reached, e) >= dist(at, e)) break;
    at = reached;
  }
  return first;
}

void resetWork() {
  s_keptTexts.clear();
  for (tagACD_BMvSlideCand& c : s_work.cand) {
    c = tagACD_BMvSlideCand{};
  }
  s_work.current = 0;
  s_work.count = 0;
  s_work.dest = {};
}

tagRPT3 moveVector(const tagACD_BMvSlideWork& w) {
  const tagACD_BMvSlideCand& c = w.cand[w.current];
  return sub(w.dest, c.base[c.baseIndex]);
}

}  // namespace

tagACD_BMvSlideWork& acmdBMvSlideWorkRecord() { return s_work; }

int acmdBMvSlideWorkFree() {
  resetWork();
  return 0;
}

namespace {

tagRVCT3 portLine(const ZFG_PortEntry& p) { return {p.body, p.point}; }

bool parallel(const tagRVCT3& a, const tagRVCT3& b) {
  const double ang = angleOf(a, b);
  return zlmCmprAng(ang, 0) == 0 || zlmCmprAng(ang, 180) == 0;
}

bool memberKind(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint16_t kind = static_cast<uint16_t>(accFigNodeKindEx(n) & 0xFFFF);
  return kind == FIG_KIND_MEMBER || kind == FIG_KIND_MEMBER_600 || kind == FIG_KIND_MEMBER_480;
}

// False when the chain beyond the end ends in nothing (a dead end); true when it reaches a real
// member (at once, or through small parts). `member` and `port` become the last small part and
// its far port when the chain goes on; the parts go into `chain`.
bool carriedChain(B_FigNode* from, const ZFG_PortEntry& end, B_FigNode** member, ZFG_PortEntry* port,
                  std::vector<B_FigNode*>* chain) {
  B_FigNode* prev = from;
  B_FigNode* cur = joinedFigure(from, end);
  tagRPT3 at = end.point;
  const bool fromMarked = acmdBMvIsMarkedPart(from);
  for (int guard = 0; guard < 64; ++guard) {
    if (!cur) return false;
    if (!memberKind(cur) || !acmdBMvIsMarkedPart(cur)) return true;
    chain->push_back(cur);
    const std::vector<ZFG_PortEntry> ps = accPortList(cur);
    if (ps.size() < 2) return false;
    // A flange met first beyond a small part the walk started from ends the chain on a member.
    if (guard == 0 && fromMarked && acd_bmv::isFlange(cur)) return true;
    const ZFG_PortEntry* out = nullptr;
    for (const ZFG_PortEntry& p : ps)
      if (!same(p.point, at)) out = &p;
    if (!out) return false;
    B_FigNode* next = joinedFigure(cur, *out);
    if (!next || next == prev) return false;
    *member = cur;
    *port = *out;
    at = out->point;
    prev = cur;
    cur = next;
  }
  return false;
}

tagACD_BMvPickEnds s_pick;
tagACD_BMvRunRec s_axisRuns[ACD_BMV_MAX_RUNS];   // beyond the ordinary ends
tagACD_BMvRunRec s_riserRuns[ACD_BMV_MAX_RUNS];  // beyond riser ports
int s_riserGroup = 0;
std::vector<tagRVCT3> s_groupLine;               // per direction group: its reference line
std::vector<uint8_t> s_groupMovable;

// The flexible state of a flexible member for a run walk: 1 bent, 2 straight, 0 rigid (a straight
// flexible member too short to give way counts as rigid).
uint8_t flexStateOf(B_FigNode* n) {
  std::vector<tagRPT3> pts = formOf(n);
  if (pts.size() >= 3) pts.pop_back();   // the orientation point
  if (pts.size() == 3 && lfigCmprAng(acmdBMvTripleAngle(acmdBMvTriplePoints(pts[0], pts[1], pts[2])), 180) != 0)
    return 1;
  if (pts.size() == 2 || pts.size() == 3) {
    const double limit = Z_CBzi(n, 0).GetFlexLimitLeng(-1);
    return dist(pts.front(), pts.back()) / 3.0 < limit ? 0 : 2;
  }
  return 2;
}

bool walkRunInto(B_FigNode* from, const ZFG_PortEntry& end, tagACD_BMvRunRec* run) {
  const tagRVCT3 start = portLine(end);
  B_FigNode* prev = from;
  B_FigNode* cur = joinedFigure(from, end);
  tagRPT3 at = end.point;
  run->first = cur;
  run->subKind = cur ? zfigBziGetSubID(cur) : 0;
  for (int guard = 0; cur && guard < 10000; ++guard) {
    if (memberKind(cur) && zfigBziGetSubID(cur) == 0xFFFF) return false;
    const std::vector<ZFG_PortEntry> ports = accPortList(cur);
    if (!memberKind(cur) && (ports.empty() || ports.size() >= 7)) return false;
    int arrival = -1;
    for (size_t i = 0; i < ports.size() && arrival < 0; ++i)
      if (same(ports[i].point, at)) arrival = static_cast<int>(i);
    if (arrival < 0) return false;
    run->flex = 0;
    if (isFlexMember(cur)) {
      run->flexState = flexStateOf(cur);
      run->flex = run->flexState != 0;
    }
    if (!run->flex) run->members.push_back(cur);
    run->last = cur;
    run->ports = ports;
    run->portCount = static_cast<int32_t>(ports.size());
    run->arrival = arrival;
    run->open.assign(ports.size(), 1);
    // Ports that lead only to small parts closing them travel with the run.
    for (size_t i = 0; i < ports.size(); ++i) {
      if (static_cast<int>(i) == arrival || !joinedFigure(cur, ports[i])) continue;
      B_FigNode* m = cur;
      ZFG_PortEntry o = ports[i];
      std::vector<B_FigNode*> chain;
      if (!carriedChain(cur, ports[i], &m, &o, &chain) && !chain.empty()) {
        run->members.insert(run->members.end(), chain.begin(), chain.end());
        run->open[i] = 0;
      }
    }
    if (run->flex) return true;
    int next = -1, openCount = 0;
    for (size_t i = 0; i < ports.size(); ++i) {
      if (static_cast<int>(i) == arrival || !run->open[i]) continue;
      ++openCount;
      if (next < 0 && lfigCmprAng(angleOf(start, portLine(ports[i])), 0) == 0) next = static_cast<int>(i);
    }
    B_FigNode* after = next >= 0 ? joinedFigure(cur, ports[static_cast<size_t>(next)]) : nullptr;
    if (openCount >= 2 || next < 0 || !after || after == prev) return true;
    at = ports[static_cast<size_t>(next)].point;
    prev = cur;
    cur = after;
  }
  return cur == nullptr && run->first == nullptr;
}

// The open ports of a walked run other than the one it arrived by.
std::vector<int> openPorts(const tagACD_BMvRunRec& r) {
  std::vector<int> out;
  for (size_t i = 0; i < r.ports.size(); ++i)
    if (static_cast<int>(i) != r.arrival && r.open[i]) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace

tagACD_BMvPickEnds& acmdBMvPickEnds() { return s_pick; }

tagACD_BMvTriple acmdBMvTriplePoints(const tagRPT3& a, const tagRPT3& b, const tagRPT3& c) { return {{a, b, c}}; }

double acmdBMvTripleAngle(const tagACD_BMvTriple& t) {
  const tagRVCT3 l0{t.p[1], t.p[0]}, l1{t.p[1], t.p[2]};
  return angleOf(l0, l1);
}

void acmdBMvRunRecsReset(tagACD_BMvRunRec* recs) {
  for (int i = 0; i < ACD_BMV_MAX_RUNS; ++i) recs[i] = tagACD_BMvRunRec{};
}

bool acmdBMvIsMarkedPart(B_FigNode* n) {
  if (!memberKind(n)) return false;
  const uint16_t sub = zfigBziGetSubID(n);
  if (sub == ID_PIPE_FLNG || sub == ID_PIPE_FREE_FLNG) return true;
  if (accPortList(n).size() == 1) return true;   // a cap or a plug: a single end
  if (acmdBMvSrchKind1000(n) || acmdBMvSrchKind10Cls15(n)) return true;
  return sub == ID_PIPE_REJ || sub == ID_PIPE_FREE_REJ || sub == ID_REIB_REJ;
}

int acmdBMvPickEndsOfMember(B_FigNode* node, tagACD_BMvPickEnds* pe) {
  pe->node = node;
  pe->subKind = zfigBziGetSubID(node);
  if (pe->subKind == 0xFFFF) return -1;
  const std::vector<ZFG_PortEntry> all = accPortList(node);
  const std::vector<tagRPT3> form = formOf(node);
  if (all.empty() || form.empty()) return -1;
  BGB_CSheet* own = accNodeSheet(node);
  pe->ports.clear();
  for (const ZFG_PortEntry& p : all) {
    B_FigNode* j = joinedFigure(node, p);
    if (!j) continue;
    // A member joined to a figure of another sheet stays where it is.
    if (accNodeSheet(j) != own) return -1;
    pe->ports.push_back(p);
  }
  if (pe->ports.size() > ACD_BMV_MAX_ENDS) return -1;
  pe->endCount = static_cast<int32_t>(pe->ports.size());
  for (int i = 0; i < pe->endCount; ++i) pe->ends[i].line = portLine(pe->ports[static_cast<size_t>(i)]);
  // Extra points: the form's first point, then each end carried out to the far end of the small
  // parts fixed beyond it (a flanged fitting picked itself keeps its own ends).
  pe->extra[0] = form[0];
  pe->carriedLen[0] = 0;
  pe->extraCount = 1;
  const bool flanged = acmdBMvIsMarkedPart(node);
  for (const ZFG_PortEntry& p : all) {
    if (pe->extraCount >= ACD_BMV_MAX_ENDS) break;
    tagRPT3 far = p.point;
    if (!flanged && joinedFigure(node, p)) {
      B_FigNode* m = node;
      ZFG_PortEntry o = p;
      std::vector<B_FigNode*> chain;
      carriedChain(node, p, &m, &o, &chain);
      if (!chain.empty()) {
        const std::vector<ZFG_PortEntry> last = accPortList(chain.back());
        for (const ZFG_PortEntry& q : last)
          if (dist(q.point, p.point) > dist(far, p.point)) far = q.point;
      }
    }
    pe->extra[pe->extraCount] = far;
    pe->carriedLen[pe->extraCount] = std::hypot(far.x - p.point.x, far.y - p.point.y);
    ++pe->extraCount;
  }
  return 0;
}

int acmdBMvPickEndsOfComponent(B_FigNode* node, tagACD_BMvPickEnds* pe) {
  pe->node = node;
  pe->subKind = 0;
  const std::vector<ZFG_PortEntry> all = accPortList(node);
  const std::vector<tagRPT3> form = formOf(node);
  pe->ports.clear();
  for (const ZFG_PortEntry& p : all)
    if (joinedFigure(node, p)) pe->ports.push_back(p);
  if (pe->ports.empty() || pe->ports.size() > 6 || form.empty()) return -1;
  pe->endCount = static_cast<int32_t>(pe->ports.size());
  for (int i = 0; i < pe->endCount; ++i) pe->ends[i].line = portLine(pe->ports[static_cast<size_t>(i)]);
  pe->extra[0] = form[0];
  pe->extraCount = 1;
  for (const ZFG_PortEntry& p : all) {
    if (pe->extraCount >= ACD_BMV_MAX_ENDS) break;
    pe->carriedLen[pe->extraCount] = 0;
    pe->extra[pe->extraCount++] = p.point;
  }
  return 0;
}

int acmdBMvMarkConnectedEnds(tagACD_BMvPickEnds* pe) {
  const bool pickedIsPart = acmdBMvIsMarkedPart(pe->node);
  int count = 0;
  pe->deadChains.clear();
  for (int i = 0; i < pe->endCount; ++i) {
    tagACD_BMvPickEnds::End& e = pe->ends[i];
    e.member = pe->node;
    e.outer = pe->ports[static_cast<size_t>(i)];
    e.chain.clear();
    const bool goesOn = carriedChain(pe->node, pe->ports[static_cast<size_t>(i)], &e.member, &e.outer, &e.chain);
    e.connected = pickedIsPart || goesOn ? 1 : 0;
    if (pickedIsPart) {
      e.member = pe->node;
      e.outer = pe->ports[static_cast<size_t>(i)];
      e.chain.clear();
    }
    if (!e.connected) pe->deadChains.insert(pe->deadChains.end(), e.chain.begin(), e.chain.end());
    count += e.connected;
  }
  return count;
}

int acmdBMvSlideAnalyzePick(B_FigNode* node) {
  resetWork();
  s_pick = tagACD_BMvPickEnds{};
  acmdBMvRunRecsReset(s_pick.runs);
  acmdBMvRunRecsReset(s_axisRuns);
  acmdBMvRunRecsReset(s_riserRuns);
  s_riserGroup = 0;
  s_groupLine.clear();
  s_groupMovable.clear();
  const int r = memberKind(node) ? acmdBMvPickEndsOfMember(node, &s_pick) : acmdBMvPickEndsOfComponent(node, &s_pick);
  if (r != 0) return r;
  return acmdBMvMarkConnectedEnds(&s_pick) == 0 ? -1 : 0;
}

int acmdBMvWalkRun(uint8_t fromRiser, B_FigNode* member, int end, int port, tagACD_BMvRunRec* recs) {
  if (end < 0 || end >= ACD_BMV_MAX_RUNS) return -1;
  tagACD_BMvRunRec& run = recs[end];
  run = tagACD_BMvRunRec{};
  run.visited = 1;
  ZFG_PortEntry from{};
  if (fromRiser) {
    const tagACD_BMvRunRec& riser = s_pick.runs[end];
    if (port < 0 || static_cast<size_t>(port) >= riser.ports.size()) return -1;
    from = riser.ports[static_cast<size_t>(port)];
    member = riser.last;
  } else {
    if (end >= s_pick.endCount) return -1;
    const tagACD_BMvPickEnds::End& e = s_pick.ends[end];
    member = e.member;
    from = e.outer;
  }
  run.group = fromRiser ? static_cast<uint8_t>(++s_riserGroup) : s_pick.ends[end].group;
  return walkRunInto(member, from, &run) ? 0 : -1;
}

int acmdBMvWalkEnds(B_FigNode* node, tagACD_BMvRunRec* recs) {
  (void)node;
  for (int k = 0; k < s_pick.endCount && k < ACD_BMV_MAX_RUNS; ++k)
    if (s_pick.ends[k].connected && acmdBMvWalkRun(0, node, k, -1, recs) != 0) return -1;
  return 0;
}

int acmdBMvFillItems(int type, B_FigNode* member, int index, int port, int cand, int firstItem,
                     tagACD_BMvSlideWork* work, tagACD_BMvPickEnds* pe) {
  tagACD_BMvSlideCand& c = work->cand[cand];
  int filled = 0;
  auto add = [&](B_FigNode* m, const ZFG_PortEntry& p, uint8_t flexState) {
    const int at = firstItem + filled;
    if (at >= ACD_BMV_MAX_ITEMS) return;
    tagACD_BMvSlideItem& it = c.items[at];
    it = tagACD_BMvSlideItem{};
    it.member = m;
    it.jointCtr = p.tap;
    it.joint = p.point;
    it.dirPt = p.body;
    it.neighbour = joinedFigure(m, p);
    it.jointData = p;
    it.subKind = memberKind(m) ? zfigBziGetSubID(m) : 0;
    it.flexState = flexState;
    ++filled;
  };
  if (type == 0) {
    if (index < 0 || index >= pe->endCount) return 0;
    add(member ? member : pe->node, pe->ports[static_cast<size_t>(index)], 0);
  } else {
    if (index < 0 || index >= ACD_BMV_MAX_RUNS) return 0;
    const tagACD_BMvRunRec& r = s_axisRuns[index];
    if (!r.last) return 0;
    for (int i : openPorts(r))
      if ((port < 0 || i == port) && joinedFigure(r.last, r.ports[static_cast<size_t>(i)]))
        add(r.last, r.ports[static_cast<size_t>(i)], r.flexState);
  }
  c.itemCount = std::max(c.itemCount, firstItem + filled);
  return filled;
}

void acmdBMvExtendItems(BGB_CSheet* sheet, tagACD_BMvSlideWork* work) {
  (void)sheet;
  for (uint8_t k = 0; k < work->count; ++k) {
    tagACD_BMvSlideCand& c = work->cand[k];
    for (int i = 0; i < c.itemCount; ++i) {
      tagACD_BMvSlideItem& it = c.items[i];
      if (!it.member || acmdBMvIsMarkedPart(it.member)) continue;
      B_FigNode* m = it.member;
      ZFG_PortEntry o = it.jointData;
      std::vector<B_FigNode*> chain;
      if (!carriedChain(it.member, it.jointData, &m, &o, &chain)) continue;
      for (B_FigNode* n : chain)
        if (std::find(c.moving.begin(), c.moving.end(), n) == c.moving.end()) c.moving.push_back(n);
      if (m == it.member) continue;
      it.member = m;
      it.jointData = o;
      it.jointCtr = o.tap;
      it.joint = o.point;
      it.dirPt = o.body;
      it.neighbour = joinedFigure(m, o);
      it.subKind = zfigBziGetSubID(m);
    }
  }
}

namespace {

// Base points, range and destination of a built candidate.
int completeCandidate(tagACD_BMvSlideCand& c, const tagRPT* pick) {
  const tagACD_BMvSlideItem& refItem = c.items[0];
  const tagRVCT3 line = c.givenLine ? c.moveLine : tagRVCT3{refItem.dirPt, refItem.joint};
  const tagRPT3 axis = sub(line.e, line.s);
  if (dot(axis, axis) <= 0) return -1;
  // Base points: the feet of the extra points (the member's first point, then its ends carried
  // out across their small parts); a foot met twice keeps the source nearer to it.
  c.base[0] = c.source[0] = footOnLine(s_pick.extra[0], line);
  c.carried[0] = 0;
  c.baseCount = 1;
  for (int k = 1; k < s_pick.extraCount; ++k) {
    if (c.baseCount >= ACD_BMV_MAX_BASES) break;
    const tagRPT3& p = s_pick.extra[k];
    const tagRPT3 f = footOnLine(p, line);
    int hit = -1;
    for (int b = 0; b < c.baseCount; ++b)
      if (same(c.base[b], f)) hit = b;
    if (hit >= 0) {
      if (dist(f, p) < dist(c.base[hit], c.source[hit])) {
        c.base[hit] = f;
        c.source[hit] = p;
      }
      continue;
    }
    c.base[c.baseCount] = f;
    c.source[c.baseCount] = p;
    c.carried[c.baseCount] = s_pick.carriedLen[k];
    ++c.baseCount;
  }
  // The default base point: the one whose source lies nearest the pick, less what it carries.
  c.baseIndex = 0;
  if (pick) {
    double best = 0;
    for (int b = 0; b < c.baseCount; ++b) {
      const double d = std::hypot(pick->x - c.source[b].x, pick->y - c.source[b].y) - (b == 0 ? 0 : c.carried[b]);
      if (b == 0 || d < best) {
        best = d;
        c.baseIndex = static_cast<uint8_t>(b);
      }
    }
  }
  // Range: the move line far both ways, each side limited by how far its neighbours shorten.
  const tagRPT3 unitV = scale(axis, 1.0 / std::sqrt(dot(axis, axis)));
  constexpr double kFar = 2000000.0;
  c.moveSeg = {sub(c.base[0], scale(unitV, kFar)), add(c.base[0], scale(unitV, kFar))};
  double limitEnd = 1.7976931348623157e308, limitStart = 1.7976931348623157e308;
  for (int k = 0; k < c.itemCount; ++k) {
    const tagACD_BMvSlideItem& it = c.items[k];
    const tagRPT3 offset = sub(footOnLine(it.joint, line), c.base[0]);
    const tagRPT3 far = acmdBMvItemFarLimit(it.member, it.jointData, c.listA[k], c.listB[k]);
    const double a = k == 0 ? 0 : angleOf(line, tagRVCT3{it.dirPt, it.joint});
    double d = dist(it.joint, far);
    tagRPT3 limit = sub(footOnLine(far, line), offset);
    // A bent flexible member at the item gives way first: its end stretch down to its flexible
    // limit length.
    if (const double give = flexItemGive(it); give > 0) {
      const tagRPT3 out = sub(it.joint, it.dirPt);
      const double l = std::sqrt(dot(out, out));
      if (l > 0) {
        d += give;
        limit = add(limit, scale(out, give / l));
      }
    }
    if (zlmCmprAng(a, 0) == 0) {
      if (d < limitEnd) {
        c.moveSeg.e = limit;
        limitEnd = d;
      }
    } else if (zlmCmprAng(a, 180) == 0) {
      if (d < limitStart) {
        c.moveSeg.s = limit;
        limitStart = d;
      }
    }
  }
  acmdBMvClipMoveSegToSheet(&c, s_pick.node);
  return 0;
}

// The moving set of a candidate starts with the picked member and the small parts closing its
// dead ends.
void startMoving(tagACD_BMvSlideCand& c, B_FigNode* node) {
  c.moving.clear();
  c.moving.push_back(node);
  c.moving.insert(c.moving.end(), s_pick.deadChains.begin(), s_pick.deadChains.end());
}

// The ends of a candidate's own group become its items; the small parts beyond them move along.
int fillOwnEnds(int cand, B_FigNode* node, int group) {
  tagACD_BMvSlideCand& c = s_work.cand[cand];
  for (int k = 0; k < s_pick.endCount; ++k) {
    const tagACD_BMvPickEnds::End& e = s_pick.ends[k];
    if (!e.connected || (group && e.group != group)) continue;
    acmdBMvFillItems(0, node, k, -1, cand, c.itemCount, &s_work, &s_pick);
  }
  return c.itemCount;
}

}  // namespace

int acmdBMvBuildAxisCandidate(B_FigNode* node) {
  if (verticalInPlan(s_groupLine[0])) return -2;
  tagACD_BMvSlideCand& c = s_work.cand[0];
  startMoving(c, node);
  s_work.count = 1;
  s_work.current = 0;
  if (fillOwnEnds(0, node, 0) == 0) return -1;
  return 0;
}

int acmdBMvCheckComponentCross() {
  s_pick.cross = 0;
  bool haveAcross = false;
  tagRVCT3 across{};
  for (int k = 0; k < s_pick.endCount; ++k) {
    if (!s_pick.ends[k].connected) continue;
    const tagACD_BMvRunRec& r = s_axisRuns[k];
    if (!r.last || r.members.empty()) return -1;
    for (int i : openPorts(r)) {
      const tagRVCT3 l = portLine(r.ports[static_cast<size_t>(i)]);
      if (parallel(s_groupLine[0], l) || (haveAcross && !parallel(across, l))) return -1;
      if (!haveAcross) {
        across = l;
        haveAcross = true;
      }
    }
  }
  // The cross line runs through the unit's first point, along the runs' open ports (or square to
  // the unit's axis when the runs end there).
  const tagRPT3 o = s_pick.extra[0];
  tagRPT3 d = haveAcross ? sub(across.e, across.s) : tagRPT3{-(s_groupLine[0].e.y - s_groupLine[0].s.y), s_groupLine[0].e.x - s_groupLine[0].s.x, 0};
  if (!haveAcross) d.z = 0;
  s_pick.crossLine = {o, add(o, d)};
  if (verticalInPlan(s_pick.crossLine)) return -1;
  s_pick.cross = 1;
  return 0;
}

int acmdBMvBuildComponentCandidates(B_FigNode* node) {
  if (acmdBMvWalkEnds(node, s_axisRuns) != 0) return -1;
  if (acmdBMvCheckComponentCross() != 0) return acmdBMvBuildAxisCandidate(node);
  int built = 0;
  if (!verticalInPlan(s_groupLine[0])) {
    if (acmdBMvBuildAxisCandidate(node) != 0) return -1;
    built = 1;
  }
  // The cross move: the unit with the runs at its ports; the items are those runs' open ports.
  tagACD_BMvSlideCand& x = s_work.cand[built];
  startMoving(x, node);
  x.itemCount = 0;
  for (int k = 0; k < s_pick.endCount; ++k) {
    if (!s_pick.ends[k].connected) continue;
    const tagACD_BMvPickEnds::End& e = s_pick.ends[k];
    x.moving.insert(x.moving.end(), e.chain.begin(), e.chain.end());
    x.moving.insert(x.moving.end(), s_axisRuns[k].members.begin(), s_axisRuns[k].members.end());
    acmdBMvFillItems(1, nullptr, k, -1, built, x.itemCount, &s_work, &s_pick);
  }
  if (x.itemCount == 0) {
    x = tagACD_BMvSlideCand{};
    return built ? 0 : -1;
  }
  x.givenLine = 1;
  x.moveLine = s_pick.crossLine;
  s_work.count = static_cast<uint8_t>(built + 1);
  return 0;
}

int acmdBMvCheckGroupMoves() {
  const size_t groups = s_groupLine.size();
  s_groupMovable.assign(groups, 0);
  bool vertical = false, any = false;
  for (size_t g = 0; g < groups; ++g) {
    if (verticalInPlan(s_groupLine[g])) {
      vertical = true;
      continue;
    }
    bool movable = true;
    for (int k = 0; k < s_pick.endCount && movable; ++k) {
      const tagACD_BMvPickEnds::End& e = s_pick.ends[k];
      if (!e.connected || e.group == static_cast<int>(g) + 1) continue;
      const tagACD_BMvRunRec& r = s_axisRuns[k];
      if (!r.last || (r.members.empty() && !r.flex)) movable = false;
      for (int i : openPorts(r))
        if (!parallel(s_groupLine[g], portLine(r.ports[static_cast<size_t>(i)]))) movable = false;
    }
    s_groupMovable[g] = movable;
    any = any || movable;
  }
  if (any) return 0;
  return vertical ? -2 : -1;
}

int acmdBMvBuildGroupCandidates(B_FigNode* node) {
  if (acmdBMvWalkEnds(node, s_axisRuns) != 0) return -1;
  if (const int r = acmdBMvCheckGroupMoves(); r != 0) return r;
  int built = 0;
  for (size_t g = 0; g < s_groupLine.size(); ++g) {
    if (!s_groupMovable[g]) continue;
    if (built == 2) return -1;
    tagACD_BMvSlideCand& c = s_work.cand[built];
    startMoving(c, node);
    c.itemCount = 0;
    fillOwnEnds(built, node, static_cast<int>(g) + 1);
    // The runs at the ends of the other groups are carried sideways; their open ports are items.
    for (int k = 0; k < s_pick.endCount; ++k) {
      const tagACD_BMvPickEnds::End& e = s_pick.ends[k];
      if (!e.connected || e.group == static_cast<int>(g) + 1) continue;
      c.moving.insert(c.moving.end(), e.chain.begin(), e.chain.end());
      c.moving.insert(c.moving.end(), s_axisRuns[k].members.begin(), s_axisRuns[k].members.end());
      acmdBMvFillItems(1, nullptr, k, -1, built, c.itemCount, &s_work, &s_pick);
    }
    ++built;
  }
  s_work.count = static_cast<uint8_t>(built);
  s_work.current = 0;
  return built == 0 ? -1 : 0;
}

int acmdBMvGroupEnds(B_FigNode* node) {
  // Direction groups: ends whose lines are in line (either way) share a group.
  s_groupLine.clear();
  for (int k = 0; k < s_pick.endCount; ++k) {
    tagACD_BMvPickEnds::End& e = s_pick.ends[k];
    e.riser = e.connected && verticalInPlan(e.line);
    if (!e.connected) continue;
    e.group = 0;
    for (size_t g = 0; g < s_groupLine.size() && !e.group; ++g)
      if (parallel(s_groupLine[g], e.line)) e.group = static_cast<uint8_t>(g + 1);
    if (!e.group) {
      s_groupLine.push_back(e.line);
      e.group = static_cast<uint8_t>(s_groupLine.size());
    }
  }
  int connected = 0;
  for (int k = 0; k < s_pick.endCount; ++k) connected += s_pick.ends[k].connected;
  if (connected > 6) return -1;
  if (s_groupLine.size() == 1)
    return memberKind(node) ? acmdBMvBuildAxisCandidate(node) : acmdBMvBuildComponentCandidates(node);
  return acmdBMvBuildGroupCandidates(node);
}

int acmdBMvCarriedChain(B_FigNode* from, const ZFG_PortEntry& end, std::vector<B_FigNode*>* chain) {
  B_FigNode* m = from;
  ZFG_PortEntry o = end;
  std::vector<B_FigNode*> parts;
  const bool goesOn = carriedChain(from, end, &m, &o, &parts);
  if (chain) *chain = parts;
  return goesOn ? 1 : 0;
}

int acmdBMvSlideCollect(B_FigNode* node, const tagRPT* pick) {
  if (!alive(node)) {
    resetWork();
    return -2;
  }
  const bool unit = isUnit(node);
  if (!unit && !memberKind(node)) {
    resetWork();
    return -1;
  }
  if (acmdBMvSlideAnalyzePick(node) != 0) return -1;
  if (const int r = acmdBMvGroupEnds(node); r != 0) return r;
  acmdBMvExtendItems(accNodeSheet(node), &s_work);
  for (uint8_t i = 0; i < s_work.count; ++i)
    if (completeCandidate(s_work.cand[i], pick) != 0) return -1;
  // A slide with no range anywhere is no slide.
  bool any = false;
  for (uint8_t i = 0; i < s_work.count; ++i)
    if (!same(s_work.cand[i].moveSeg.s, s_work.cand[i].moveSeg.e)) any = true;
  if (!any) return -1;
  // The default candidate: the level one (a move across a unit's axis counts as not level), else
  // the one whose first joint has the lower number.
  s_work.current = 0;
  if (s_work.count == 2) {
    const bool plan2 = bfigGetNodeZum(node) && bfigGetNodeZum(node)->GetSide()->GetKindOfPlan() == 2;
    auto level = [&](const tagACD_BMvSlideCand& c) {
      if (c.givenLine) return false;
      tagRVCT3 seg = c.moveSeg;
      if (!plan2 && zlmGetKobai2(&seg) != 0) seg.s.z = seg.e.z;
      return lfigCmpr1D(seg.s.z, seg.e.z) == 0;
    };
    const bool l0 = level(s_work.cand[0]), l1 = level(s_work.cand[1]);
    if (l0 != l1)
      s_work.current = l1 ? 1 : 0;
    else if (static_cast<uint16_t>(s_work.cand[1].items[0].jointCtr) < static_cast<uint16_t>(s_work.cand[0].items[0].jointCtr))
      s_work.current = 1;
  }
  const tagACD_BMvSlideCand& cur = s_work.cand[s_work.current];
  s_work.dest = cur.base[cur.baseIndex];
  return 0;
}


int acmdBMvSlideDestination(tagACD_BMvSlideWork* work, const tagRPT* pick) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  const tagRPT3 shift = sub(c.base[c.baseIndex], c.base[0]);
  const tagRVCT3 seg{add(c.moveSeg.s, shift), add(c.moveSeg.e, shift)};
  if (verticalInPlan(seg)) {
    work->dest = c.base[c.baseIndex];
    return 0;
  }
  // The picked point's nearest point on the plan segment, given the height the segment has there
  // (measured from the current base point), then its foot on the 3-D line.
  const tagRLINE plan{{seg.s.x, seg.s.y}, {seg.e.x, seg.e.y}};
  tagRPT near{};
  lptNearToSeg(pick, &plan, &near);
  const tagRPT3 base = c.base[c.baseIndex];
  const tagRVCT3 fromBase{base, add(base, sub(seg.e, seg.s))};
  const tagRPT3 at{near.x, near.y, lfig3dCoeffHeight(&fromBase, &near)};
  if (lpt3dVertToLine(&at, &seg, &work->dest) == LFIG_POS_FAILED) work->dest = at;
  return 0;
}

int acmdBMvSlideByVector(B_FigNode* node, const tagRPT3& direction, double distance, tagACD_BMvSlideWork* work,
                         const tagRPT* at) {
  if (!alive(node)) return 0;
  const uint16_t kind = static_cast<uint16_t>(accFigNodeKindEx(node) & 0xFFFF);
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return 0;
  const uint16_t sub = zfigBziGetSubID(node);
  const uint16_t cls = sub & 0xF000;
  if (cls == 0x4000 || cls == 0x5000) return 0;
  const std::vector<tagRPT3> form = formOf(node);
  if (form.empty()) return 0;
  const double d = accScaleByView3(distance, accNodeSheet(node));
  const tagRPT target{form[0].x + direction.x * d, form[0].y + direction.y * d};
  // A flexible duct asked at its rise: the rise goes by the vector.
  tagACD_BMvFlexRise& rise = acdFlexRiseState();
  acdFlexRiseReset(&rise);
  if (isFlexible(sub) && at) {
    rise.node = node;
    Z_CBzi duct(node, 0);
    if (acdFlexFindRiseNear(duct, *at, &rise) || acdFlexFindRiseAtEnd(duct, *at, &rise)) {
      // The rise is what moves: the duct need not slide as a whole.
      rise.cursor = {rise.rise.x + direction.x * d, rise.rise.y + direction.y * d};
      rise.candIndex = 0;
      return 1;
    }
    acdFlexRiseReset(&rise);
  }
  if (acmdBMvSlideCollect(node, nullptr) != 0) return 0;
  // The candidate most nearly along the direction.
  const tagRVCT3 dir{{0, 0, 0}, direction};
  double best = 180;
  for (uint8_t i = 0; i < work->count; ++i) {
    double a = angleOf(work->cand[i].moveSeg, dir);
    if (lfigCmprAng(a, 0) == 0 || lfigCmprAng(a, 180) == 0) {
      work->current = i;
      break;
    }
    if (a > 90) a = 180 - a;
    if (best > a) {
      best = a;
      work->current = i;
    }
  }
  for (tagACD_BMvSlideCand& c : work->cand) c.baseIndex = 0;
  acmdBMvSlideDestination(work, &target);
  return 1;
}

void acmdBMvSlideCommit(tagACD_BMvSlideWork* work, uint8_t trial, ACD_BMoveKeepAtrList* kept) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  const tagRPT3 v = moveVector(*work);
  for (int k = 0; k < c.itemCount; ++k) {
    tagACD_BMvSlideItem& it = c.items[k];
    it.movedSeg = {it.joint, add(it.joint, v)};
    it.gapSeg = it.movedSeg;
    it.reform = nullptr;
    it.reformVertex = 0;
    const tagRVCT3 endLine{it.dirPt, it.joint};
    const tagRVCT3 moveLine{{0, 0, 0}, v};
    // Against the move at 90 degrees or more: the neighbour beyond lengthens.
    it.side = lfigCmpr0D(v.x) == 0 && lfigCmpr0D(v.y) == 0 && lfigCmpr0D(v.z) == 0
                  ? 1
                  : (lfigCmprAng(angleOf(endLine, moveLine), 90) < 0 ? 0 : 1);
    // The item's own bent flexible member: its end stretch lies along the move and takes it up,
    // shortening to its flexible limit length at most; only the rest of a longer move reaches
    // the joint, which then moves by that rest. A lengthening stretch takes any move.
    if (flexItem(it)) {
      FlexFromEnd f;
      if (!flexFromEnd(it.member, it.joint, &f)) continue;
      it.side = lfigCmprAng(angleOf(tagRVCT3{f.v[1], f.v[0]}, tagRVCT3{{0, 0, 0}, v}), 90) < 0 ? 0 : 1;
      it.movedSeg = {it.joint, it.joint};
      it.gapSeg = it.movedSeg;
      const double moved = dist(v, {0, 0, 0});
      const double give = flexItemGive(it);
      if (it.side == 1 || lfigCmpr1D(moved, give) <= 0) continue;
      it.movedSeg.e = add(it.joint, scale(v, (moved - give) / moved));
      it.gapSeg = it.movedSeg;
    }
    std::vector<B_FigNode*>& listA = c.listA[k];
    auto reformWith = [&](B_FigNode* n) {
      // A flexible member gives way along its first stretch: the stretch's far end stays.
      FlexFromEnd f;
      if (isFlexMember(n) && flexFromEnd(n, it.joint, &f)) {
        it.reform = n;
        it.reformVertex = static_cast<int16_t>(f.atLast ? 1 : 0);
        it.gapSeg = {f.v[f.stretch], it.movedSeg.e};
        return;
      }
      const std::vector<ZFG_PortEntry> ps = accPortList(n);
      if (ps.size() < 2) return;
      // The neighbour's end farther from the item's joint stays; its other end meets the moved joint.
      const int nearEnd = dist(ps[0].point, it.joint) <= dist(ps[1].point, it.joint) ? 0 : 1;
      it.reform = n;
      it.reformVertex = static_cast<int16_t>(nearEnd == 0 ? 0 : 1);
      it.gapSeg = {ps[static_cast<size_t>(1 - nearEnd)].point, it.movedSeg.e};
    };
    if (it.side == 1) {
      if (!listA.empty() && alive(listA[0])) reformWith(listA[0]);
      continue;
    }
    for (B_FigNode* n : listA) {
      if (!alive(n)) continue;
      // The neighbour's first straight stretch: a straight's two ends, a flexible member's
      // stretch from the end nearer the item.
      std::vector<tagRPT3> ends;
      FlexFromEnd f;
      if (isFlexMember(n)) {
        const std::vector<ZFG_PortEntry> fp = accPortList(n);
        if (fp.size() < 2) break;
        const tagRPT3 near = dist(fp[0].point, it.joint) <= dist(fp[1].point, it.joint) ? fp[0].point : fp[1].point;
        if (!flexFromEnd(n, near, &f)) break;
        ends = {f.v[0], f.v[f.stretch]};
      } else {
        const std::vector<ZFG_PortEntry> ps = accPortList(n);
        if (ps.size() < 2) break;
        ends = {ps[0].point, ps[1].point};
      }
      bool inside = true;
      for (int e = 0; e < 2; ++e) {
        tagRPT3 foot;
        const uint32_t code = lpt3dVertToSeg(&ends[static_cast<size_t>(e)], &it.movedSeg, &foot);
        if (code != LFIG_POS_ON && code != LFIG_POS_AT_S && code != LFIG_POS_AT_E) inside = false;
      }
      if (inside) {
        if (!trial) {
          std::vector<B_FigNode*> texts = acmdBEditAnnotationsOf(n);
          if (!texts.empty()) s_keptTexts.emplace_back(k, std::move(texts));
          if (kept) acmdBMvKeepAtrStore(kept, -1, n, false);
          bobjDelete(n, 0);
        }
        continue;
      }
      reformWith(n);
      break;
    }
  }
}

int acmdBMvMoveFigures(tagACD_BMvSlideWork* work) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  const tagRPT3 v = moveVector(*work);
  for (B_FigNode* n : c.moving) {
    if (!alive(n)) continue;
    if (isUnit(n)) {
      tagRPT3 by = v;
      bobjSend(n, ZCO_MSG_MOVE, &by);
      continue;
    }
    // The member's form taken through a move by the vector.
    B_CFormVctPt form;
    for (const tagRPT3& p : formOf(n)) form.Add(p);
    lmtrans3dPush();
    lmtrans3dSetMove(&v, 1);
    lmtrans3dPoly(&form, &form);
    lmtrans3dPop();
    reshape(n, form.Points());
  }
  return 1;
}

namespace {

// The straight a gap is filled after: the item's member when it is one, else a straight of the
// moving set joined to it, else the first straight of the moving set; none when the set has none.
B_FigNode* straightModel(const tagACD_BMvSlideCand& c, B_FigNode* member) {
  if (isStraight(member)) return member;
  B_FigNode* first = nullptr;
  for (B_FigNode* n : c.moving) {
    if (!isStraight(n)) continue;
    if (!first) first = n;
    for (const ZFG_PortEntry& p : accPortList(n))
      if (joinedFigure(n, p) == member) return n;
  }
  return first;
}

}  // namespace

int acmdBMvRejoinSide(tagACD_BMvSlideWork* work, int side, uint8_t outline, B_CListForm* form) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  // In outline mode nothing changes: what the re-forms and new pieces would be goes to the form.
  B_CListForm* list = outline ? form : nullptr;
  if (outline && !form) return 1;
  for (int k = 0; k < c.itemCount; ++k) {
    tagACD_BMvSlideItem& it = c.items[k];
    if (it.side != side || !alive(it.member)) continue;
    const bool flex = flexItem(it);
    if (flex) {
      ZOB_CVectChangeInfo change;
      if (acmdBMvFlexReform(0, work, &c, k, &change) == 1) {
        const std::vector<tagRPT3> pts = change.form.Points();
        if (list) acd_bmv::outlineAt(it.member, pts, list);
        else reshape(it.member, pts);
      }
    }
    if (same(it.gapSeg.s, it.gapSeg.e)) continue;
    // Every neighbour swallowed: the moved member itself takes their place.
    if (side == 0 && !it.reform) continue;
    tagRPT3 from = it.gapSeg.s;
    B_FigNode* model = straightModel(c, it.member);
    if (it.reform) {
      if (!alive(it.reform)) continue;
      // A flexible neighbour takes the moved joint at its end; no straight is laid beside it.
      if (isFlexMember(it.reform)) {
        ZOB_CVectChangeInfo change;
        if (acmdBMvFlexReform(1, work, &c, k, &change) == 1) {
          const std::vector<tagRPT3> pts = change.form.Points();
          if (list) acd_bmv::outlineAt(it.reform, pts, list);
          else reshape(it.reform, pts);
        }
        continue;
      }
      const std::vector<tagRPT3> old = formOf(it.reform);
      // The neighbour keeps its own direction: its first point stays first.
      const std::vector<tagRPT3> pts = it.reformVertex == 0 ? straightForm(old, it.gapSeg.e, it.gapSeg.s)
                                                            : straightForm(old, it.gapSeg.s, it.gapSeg.e);
      tagRPT3 reached;
      if (list) {
        const std::vector<tagRPT3> ends = acd_bmv::outlineAt(it.reform, pts, list);
        if (ends.size() < 2) continue;
        reached = farEnd(ends, it.gapSeg.s);
      } else {
        reshape(it.reform, pts);
        reached = nearEnd(it.reform, it.gapSeg.e);
      }
      // A straight the part engine keeps shorter than asked leaves the rest of the gap open.
      if (same(reached, it.gapSeg.e)) continue;
      from = reached;
      model = it.reform;
    }
    // No neighbour closes the gap: new straights modelled on the member beside it fill it (a
    // flexible item member takes the move up itself).
    if (!model || flex) continue;
    B_FigNode* piece = fillGap(model, from, it.gapSeg.e, list);
    if (!it.reform && !list) it.reform = piece;
  }
  return 1;
}

// Joins everything the move touched again.
void acmdBMvSlideJoinAll(tagACD_BMvSlideWork* work) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  std::vector<B_FigNode*> touched = c.moving;
  for (int k = 0; k < c.itemCount; ++k) {
    if (alive(c.items[k].reform)) touched.push_back(c.items[k].reform);
    if (flexItem(c.items[k])) touched.push_back(c.items[k].member);
  }
  touched.insert(touched.end(), s_created.begin(), s_created.end());
  s_created.clear();
  // A unit that was joined at an item joins what meets its port now (a straight laid into the gap).
  for (int k = 0; k < c.itemCount; ++k) {
    if (isUnit(c.items[k].neighbour)) touched.push_back(c.items[k].neighbour);
  }
  for (B_FigNode* n : touched)
    if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  // The texts of swallowed neighbours: on the moved member when it is a straight, else on the
  // neighbour that now meets its moved end.
  for (const auto& [k, texts] : s_keptTexts) {
    if (k < 0 || k >= c.itemCount) continue;
    const tagACD_BMvSlideItem& it = c.items[k];
    B_FigNode* carrier = isStraight(it.member) ? it.member : it.reform;
    if (alive(carrier)) acmdBEditHangOn(texts, carrier);
  }
  s_keptTexts.clear();
}

namespace {

// The answer of a slide move to the 3-D view's record: done, with the member it moved.
void reportDone(B_FigNode* member) {
  CCD_sCThreeDGbl.result = 2;
  CCD_sCThreeDGbl.resultNode = member;
}

int32_t doMove() {
  CCD_CThreeDGbl& req = CCD_sCThreeDGbl;
  if (req.mode == 1) {
    if (!alive(req.member)) {
      req.result = 1;
      req.message = "*指示部材が見つかりません。";
      acmdBMvSlideWorkFree();
      return ACMD_ANS_EXEC;
    }
    const tagRPT at{req.point.x, req.point.y};
    if (!acmdBMvSlideByVector(req.member, req.direction, req.distance, &s_work, &at)) {
      req.result = 1;
      req.message = "*移動できないパターンです。";
      acmdBMvSlideWorkFree();
      return ACMD_ANS_EXEC;
    }
  }
  if (riseDrag()) {
    const int32_t answer = acdFlexRiseCommit(&acdFlexRiseState());
    if (req.mode == 1) reportDone(req.member);
    acmdBMvSlideWorkFree();
    return answer;
  }
  tagACD_BMvSlideCand& c = s_work.cand[s_work.current];
  B_FigNode* moved = c.moving.empty() ? nullptr : c.moving[0];
  if (c.moving.empty() || same(s_work.dest, c.base[c.baseIndex])) {
    if (req.mode == 1) reportDone(req.member);
    acmdBMvSlideWorkFree();
    return ACMD_ANS_EXEC;
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    // The part engine keeps each member's joint family while it is re-made.
    ACC_CRMoveJointScope joints;
    acmdBMvSlideWithKeptAttrs(&s_work);
    acmdBMvSlideJoinAll(&s_work);
  }
  reportDone(req.mode == 1 ? req.member : moved);
  acmdBMvSlideWorkFree();
  return ACMD_ANS_EXEC;
}

struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

// Inputs: 0 the member, 1 the slide's destination, 2 to 5 the route drag (the position on the
// route, the part exchange, turning and reversing, the engine).
constexpr int kInputs = 6;
AcmdStepTables<kInputs> s_tables;

struct SlideStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};

SlideStepRecord s_rec = [] {
  SlideStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_bedit, sizeof(SlideStepRecord), {},
                      {{.guidance = 0x4208, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBMvSelCond,
                        .pickFilter = &acmdBMvPickMember503},
                       {.guidance = 0x4207, .inputMode = 0x100, .drag = &acmdBMvSlideDragCallback},
                       {.guidance = 0x4207, .inputMode = 0x100, .drag = &acmdBMvRouteRubberCallback},
                       {.enable = 0, .inputMode = 0x10100},
                       {.guidance = 0x4201, .inputMode = 0x100},
                       {.enable = 0, .inputMode = 0x100}}, s_tables);
  return r;
}();

// The drag image: the current candidate's moving set, held at its current base point.
void startDrag() {
  const tagACD_BMvSlideCand& c = s_work.cand[s_work.current];
  // The first member enters the image, each further one is added to it.
  bool entered = false;
  for (B_FigNode* n : c.moving) {
    const std::vector<tagRPT3> pts = formOf(n);
    if (pts.size() < 2) continue;
    B_CListForm list;
    B_CFormVctPt f;
    f.Add(pts[0]);
    f.Add(pts[1]);
    list.Entry(f);
    if (entered) bdragAddEntry(&list);
    else entered = bdragStartEntry(&list, nullptr, 0, 0xFFFF, 0, 0) == 1;
  }
  if (!entered) {
    const B_CListForm none;
    bdragStartEntry(&none, nullptr, 0, 0xFFFF, 0, 0);
  }
  const tagRPT base{c.base[c.baseIndex].x, c.base[c.baseIndex].y};
  bdragSetBasePoint(&base);
}

// The answer that leads from the current input of the route drag to the one its handler names
// (past the last input: the work phase).
int32_t routeAnswer(int cur) {
  const int target = acmdBMvRouteInput(cur, BGB_sParmData.eventWord, BGB_sParmData.point);
  if (target >= kInputs) return static_cast<int32_t>(BCD_TAKE_STAY + (kInputs - cur));
  if (target > cur) return static_cast<int32_t>(BCD_TAKE_STAY + (target - cur));
  return static_cast<int32_t>(BCD_CB_REFUSE + (target - cur));
}

// The choice key at the route drag's position: the slide move of the same member takes over
// (when it has more than one way to slide), along the candidate that lies along the route; the
// answer goes back to the slide's destination input. Otherwise the drag stays.
int32_t routeToSlide(int cur) {
  const tagACD_BMvKanroWork* kw = acmdBMvKanroWork();
  if (!kw || !acmdBMvHasTwoCandidates()) return BCD_CB_REFUSE;
  const tagRVCT3 route{kw->ends[0], kw->ends[1]};
  for (uint8_t k = 0; k < s_work.count; ++k)
    if (parallel(s_work.cand[k].moveSeg, route)) s_work.current = k;
  acmdBMvKanroDelete();
  s_routeState = 1;
  startDrag();
  return static_cast<int32_t>(BCD_CB_REFUSE + (1 - cur));
}

int32_t takeDestination() {
  const uint32_t ev = BGB_sParmData.eventWord;
  tagACD_BMvSlideCand& c = s_work.cand[s_work.current];
  if (riseDrag()) {
    bdragErase();
    return acmdBMvAnswerPick(BCD_TAKE_STAY + (kInputs - 1), ev, BGB_sParmData.point, &acdFlexRiseState());
  }
  // Back from the slide to the route drag of the same member.
  if ((ev & kCycleCand) && s_routeState == 1 && acmdBMvRouteTest(s_picked) == 0) {
    s_routeState = 0;
    bdragErase();
    return BCD_TAKE_STAY + 1;
  }
  if (ev & kCycleCand) {
    if (acmdBMvHasTwoCandidates()) {
      s_work.current = static_cast<uint8_t>((s_work.current + 1) % s_work.count);
      startDrag();
    }
    return BCD_CB_REFUSE;
  }
  if (ev & kCycleBase) {
    if (c.baseCount > 1) {
      c.baseIndex = static_cast<uint8_t>((c.baseIndex + 1) % c.baseCount);
      const tagRPT base{c.base[c.baseIndex].x, c.base[c.baseIndex].y};
      bdragSetBasePoint(&base);
    }
    return BCD_CB_REFUSE;
  }
  bdragErase();
  const tagRPT p = BGB_sParmData.point;
  acmdBMvSlideDestination(&s_work, &p);
  return BCD_TAKE_STAY + (kInputs - 1);   // to the work phase
}

}  // namespace

int acmdBMvSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  s_refused = 0;
  return 0;
}

int acmdBMvSlidePickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  B_FigNode* node = pr ? pr->node : nullptr;
  acdFlexRiseClear(&acdFlexRiseState());
  if (!pr || !alive(node) || bfigHandleID(node) == FIG_KIND_MEMBER_480) return BCD_CB_REFUSE;
  const uint16_t sub = zfigBziGetSubID(node);
  const tagRPT pick{pr->point.x, pr->point.y};
  // A flexible duct picked near a rise between two level runs: the rise is dragged instead.
  if (isFlexible(sub) && !isUnit(node)) {
    const int r = acdFlexPickRise(node, pick, &acdFlexRiseState());
    if (r == 0) {
      s_picked = node;
      s_routeState = 0;
      acmdBMvKanroDelete();
      resetWork();
      return 0;
    }
    if (r == -1 || (sub & 0xF000) == 0x7000) return BCD_CB_REFUSE;
  }
  if ((sub & 0xF000) == 0x4000 || (sub & 0xF000) == 0x5000) return BCD_CB_REFUSE;
  s_picked = node;
  s_routeState = 0;
  const int r = acmdBMvSlideCollect(node, &pick);
  if (r == 0) {
    startDrag();
    return 0;
  }
  if (r == -2) s_refused = 1;
  if (s_refused) {
    bmsgSet(kMsgVerticalAxis, 4, nullptr, 0);
    bmsgDispMsgBox(0);
  }
  return BCD_CB_REFUSE;
}

int acmdBMvPickMember503(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  // With the machine-room option an in-line pipe fitting is dragged along its route instead; its
  // slide is collected all the same, for the choice key to switch to it.
  acmdBMvKanroDelete();
  if (CGB_CSys::GetKikaishitsuOption() && rec && rec->pickList && rec->pickCount > 0) {
    const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
    B_FigNode* node = pr ? pr->node : nullptr;
    const uint16_t sub = alive(node) ? zfigBziGetSubID(node) : 0xFFFF;
    if (alive(node) && !isFlexible(sub) && (sub & 0xF000) != 0x4000 && (sub & 0xF000) != 0x5000) {
      acdFlexRiseClear(&acdFlexRiseState());
      s_picked = node;
      s_routeState = 0;
      const tagRPT pick{pr->point.x, pr->point.y};
      acmdBMvSlideCollect(node, &pick);
      if (acmdBMvRouteTest(node) == 0) return 0;
      acmdBMvKanroDelete();
    }
  }
  return acmdBMvSlidePickFilter(item, rec);
}

namespace {

// Adds each line of a member's outline, every point taken through `at`; the number added.
template <class Map>
int addOutline(B_FigNode* member, const Map& at, B_CListForm* list) {
  if (!alive(member) || !list) return 0;
  int added = 0;
  for (int32_t i = 0; i < 10000; ++i) {
    const B_FigElem e{member, i, 0};
    B_CForm f;
    if (bobjGetForm(&e, &f) != 1) break;
    if (f.Poly3().size() < 2) continue;
    B_CFormVctPt moved;
    for (const tagRPT3& p : f.Poly3()) moved.Add(at(p));
    list->Entry(moved);
    ++added;
  }
  return added;
}

}  // namespace

int acmdBMvOutlineMoved(B_FigNode* member, const tagRPT3& by, B_CListForm* list) {
  return addOutline(member, [&](const tagRPT3& p) { return add(p, by); }, list);
}

int acmdBMvOutlinePlaced(B_FigNode* member, const double m[16], B_CListForm* list) {
  return addOutline(member, [&](const tagRPT3& p) { return acd_bmv::apply(m, p); }, list);
}

int acmdBMvSlidePreview(int16_t zid, tagACD_BMvSlideWork* work, const tagRPT& point) {
  // The trial commit on a copy of the record: the drawing and the picked record stay as they are.
  static tagACD_BMvSlideWork trial;
  trial = *work;
  acmdBMvSlideDestination(&trial, &point);
  // The image follows the cursor along the move line.
  const tagRPT at{trial.dest.x, trial.dest.y};
  bdragDraw(&at, zid);
  acmdBMvSlideCommit(&trial, 1);
  // The re-formed neighbours and the straights that would fill a gap, as the parts they would be.
  std::vector<tagRVCT3> lines;
  B_CListForm list;
  acmdBMvRejoinSide(&trial, 0, 1, &list);
  acmdBMvRejoinSide(&trial, 1, 1, &list);
  // The moved set drawn by its own outlines at the destination (its axis when it has none).
  const tagRPT3 v = moveVector(trial);
  for (B_FigNode* n : trial.cand[trial.current].moving) {
    if (acmdBMvOutlineMoved(n, v, &list) > 0) continue;
    const std::vector<tagRPT3> pts = formOf(n);
    if (pts.size() >= 2) lines.push_back({add(pts[0], v), add(pts[1], v)});
  }
  for (const tagRVCT3& l : lines) {
    B_CFormVctPt f;
    f.Add(l.s);
    f.Add(l.e);
    list.Entry(f);
  }
  if (list.GetEntryNum() > 0) brubberDraw(zid, &list, 0, 0);
  // Relative input starts from the point of the member the drag holds.
  const tagACD_BMvSlideCand& tc = trial.cand[trial.current];
  const tagRPT3& held = tc.source[tc.baseIndex];
  BGB_sCSys.coordSet.SetHoldBase(zid, tagRPT3{held.x, held.y, 0});
  return 1;
}

int acmdBMvSlideDragCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || (s_work.count == 0 && !riseDrag())) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  if (riseDrag()) return acdFlexRiseDragPreview(&acdFlexRiseState(), mouse);
  acmdBMvSlidePreview(pr->zid, &s_work, mouse);
  return 0;
}

int acmdBMvStep503(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_INPUT:
      if (acmdBMvKanroWork() && w->curInput == 2 && (BGB_sParmData.eventWord & kCycleCand) &&
          !(BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
        answer = routeToSlide(w->curInput);
      } else if (acmdBMvKanroWork() && (w->curInput == 2 || w->curInput == 4)) {
        answer = routeAnswer(w->curInput);
      } else if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        bdragErase();
        answer = ACMD_ANS_CANCELLED;
      } else {
        if (w->inputGiven == 0)
          answer = CCD_sCThreeDGbl.mode == 1 ? kToWork : acmdBMvKanroWork() ? kToRoute : BCD_TAKE_NEXT;
        else
          answer = w->inputGiven == 1 ? takeDestination() : doMove();
      }
      break;
    case BCD_PHASE_START:
      if (CCD_sCThreeDGbl.mode == 1) {
        CCD_sCThreeDGbl.result = 0;
        answer = kStartFor3d;
      } else {
        answer = ACMD_ANS_START;
      }
      break;
    case BCD_PHASE_EXEC:
      if (acmdBMvKanroWork()) {
        // The route drag's engine has run at its last input.
        acmdBMvKanroDelete();
        acmdBMvSlideWorkFree();
        answer = ACMD_ANS_EXEC;
      } else {
        answer = doMove();
      }
      break;
    case BCD_PHASE_END:
      s_routeState = 0;
      s_picked = nullptr;
      acdFlexRiseReset(&acdFlexRiseState());
      bdragErase();
      acmdBMvSlideWorkFree();
      acmdBMvKanroDelete();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      bdragErase();
      if (riseDrag()) return acmdBMvAnswerEnd(item, w);
      // The candidate and the base points the drag holds come back on resume.
      s_saved[0] = s_work.current;
      s_saved[1] = s_work.cand[0].baseIndex;
      s_saved[2] = s_work.cand[1].baseIndex;
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      // A rise drag goes on as it was left: answered as resumed (the suspend status would leave
      // the step suspended in the host).
      if (w->curInput == 1 && s_work.count > 0 && !riseDrag()) {
        bdragErase();
        if (s_saved[0] < s_work.count) {
          s_work.current = s_saved[0];
          s_work.cand[0].baseIndex = s_saved[1];
          s_work.cand[1].baseIndex = s_saved[2];
        }
        startDrag();
      }
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

int acmdBMvHasTwoCandidates() { return s_work.count > 1 ? 1 : 0; }

ACMD_STEP(bedit, 503, acmdBMvStep503);

// "bedit" step 503: the slide move of a picked member along its own axis (see AcmdBEdit03.h).
#include "AcmdBEdit03.h"
#include "AcmdBEdit01.h"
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
#include "member_msgs.h"
#include "propkit.h"
#include "partengine.h"
#include "stepkit.h"
#include "syskit.h"
#include "zbzi.h"
#include "zco_compdisp.h"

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

bool flexFromEnd(B_FigNode* n, const tagRPT3& end, FlexFromEnd* f) {
  std::vector<tagRPT3> pts = formOf(n);
  if (pts.size() < 3) return false;
  f->orient = sub(pts.back(), pts[pts.size() - 2]);
  pts.pop_back();
  f->atLast = !same(pts.front(), end) && same(pts.back(), end);
  if (!f->atLast && !same(pts.front(), end)) return false;
  if (f->atLast) std::reverse(pts.begin(), pts.end());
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

// The form of a flexible member with the end it was read from moved to `to`: its first stretch
// lengthens or shortens along its own line (a first vertex the move reaches is dropped), the
// rest keeps its place.
std::vector<tagRPT3> flexMovedForm(const FlexFromEnd& f, const tagRPT3& to) {
  std::vector<tagRPT3> v = f.v;
  v[0] = to;
  if (v.size() > 2 && same(v[0], v[1])) v.erase(v.begin());
  if (f.atLast) std::reverse(v.begin(), v.end());
  v.push_back(add(v.back(), f.orient));
  return v;
}

// Of a part's end points, the one farther from `p` (its end beyond a point it starts at).
tagRPT3 farEnd(const std::vector<tagRPT3>& ends, const tagRPT3& p) {
  return dist(ends[0], p) >= dist(ends[1], p) ? ends[0] : ends[1];
}

}  // namespace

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
  return lfigCmprAng(ang, 0) == 0 || lfigCmprAng(ang, 180) == 0;
}

// A small part that travels with what it is fixed to: a flange, or a part with a single end (a cap
// or a plug).
bool isCarriedPart(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint16_t kind = static_cast<uint16_t>(accFigNodeKindEx(n) & 0xFFFF);
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600 && kind != FIG_KIND_MEMBER_480) return false;
  const uint16_t sub = zfigBziGetSubID(n);
  if (sub == ID_PIPE_FLNG || sub == ID_PIPE_FREE_FLNG) return true;
  return accPortList(n).size() == 1;
}

// The small parts beyond an end and where they lead: `member` and `port` become the last part
// and its far port when the chain goes on to a real member.
struct CarriedEnd {
  B_FigNode* member;
  ZFG_PortEntry port;
  std::vector<B_FigNode*> chain;
};

// False when the chain beyond the end ends in nothing (a dead end); true when it reaches a real
// member (at once, or through small parts).
bool carriedChain(B_FigNode* from, const ZFG_PortEntry& end, CarriedEnd* e) {
  B_FigNode* prev = from;
  B_FigNode* cur = joinedFigure(from, end);
  tagRPT3 at = end.point;
  for (int guard = 0; guard < 64; ++guard) {
    if (!cur) return false;
    if (!isCarriedPart(cur)) return true;
    e->chain.push_back(cur);
    const std::vector<ZFG_PortEntry> ps = accPortList(cur);
    if (ps.size() < 2) return false;
    const ZFG_PortEntry* out = nullptr;
    for (const ZFG_PortEntry& p : ps)
      if (!same(p.point, at)) out = &p;
    if (!out) return false;
    B_FigNode* next = joinedFigure(cur, *out);
    if (!next || next == prev) return false;
    e->member = cur;
    e->port = *out;
    at = out->point;
    prev = cur;
    cur = next;
  }
  return false;
}

// A run walked from an end of the picked member: the members in line beyond it up to the first
// member where the run turns or branches (that member is the run's last), and the last member's
// ports other than the one the walk arrived by.
struct WalkedRun {
  std::vector<B_FigNode*> members;
  std::vector<ZFG_PortEntry> open;
};

bool walkRun(B_FigNode* from, const ZFG_PortEntry& end, WalkedRun* run) {
  const tagRVCT3 start = portLine(end);
  B_FigNode* prev = from;
  B_FigNode* cur = joinedFigure(from, end);
  tagRPT3 at = end.point;
  for (int guard = 0; cur && guard < 10000; ++guard) {
    if (zfigBziGetSubID(cur) == 0xFFFF) return false;
    const std::vector<ZFG_PortEntry> ports = accPortList(cur);
    std::vector<ZFG_PortEntry> others;
    bool arrived = false;
    for (const ZFG_PortEntry& p : ports) {
      if (!arrived && same(p.point, at)) {
        arrived = true;
        continue;
      }
      others.push_back(p);
    }
    if (!arrived) return false;
    run->members.push_back(cur);
    const ZFG_PortEntry* next = nullptr;
    if (others.size() == 1) {
      const tagRVCT3 l = portLine(others[0]);
      if (lfigCmprAng(angleOf(start, l), 0) == 0) next = &others[0];
    }
    B_FigNode* after = next ? joinedFigure(cur, *next) : nullptr;
    if (!next || !after || after == prev) {
      run->open = others;
      return true;
    }
    at = next->point;
    prev = cur;
    cur = after;
  }
  return false;
}

// Base points, range and destination of a built candidate. `ports` holds each item's port.
int completeCandidate(tagACD_BMvSlideCand& c, const std::vector<tagRPT3>& form,
                      const std::vector<ZFG_PortEntry>& ports, const std::vector<tagRPT3>& joints, const tagRPT* pick) {
  const tagACD_BMvSlideItem& refItem = c.items[0];
  const tagRVCT3 line{refItem.dirPt, refItem.joint};
  const tagRPT3 axis = sub(line.e, line.s);
  if (dot(axis, axis) <= 0) return -1;
  // Base points: the member's first point, then each of its joint points.
  c.base[0] = c.source[0] = footOnLine(form[0], line);
  c.baseCount = 1;
  for (const tagRPT3& p : joints) {
    if (c.baseCount >= ACD_BMV_MAX_BASES) break;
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
    ++c.baseCount;
  }
  c.baseIndex = 0;
  if (pick) {
    double best = 0;
    for (int b = 0; b < c.baseCount; ++b) {
      const double d = std::hypot(pick->x - c.source[b].x, pick->y - c.source[b].y);
      if (b == 0 || d < best) {
        best = d;
        c.baseIndex = static_cast<uint8_t>(b);
      }
    }
  }
  // Range: the move line far both ways, each side limited by how far its neighbours shorten.
  const tagRPT3 unit = scale(axis, 1.0 / std::sqrt(dot(axis, axis)));
  constexpr double kFar = 2000000.0;
  c.moveSeg = {sub(c.base[0], scale(unit, kFar)), add(c.base[0], scale(unit, kFar))};
  double limitEnd = 1.7976931348623157e308, limitStart = 1.7976931348623157e308;
  for (int k = 0; k < c.itemCount; ++k) {
    const tagACD_BMvSlideItem& it = c.items[k];
    const tagRPT3 offset = sub(footOnLine(it.joint, line), c.base[0]);
    const tagRPT3 far = acmdBMvItemFarLimit(it.member, ports[static_cast<size_t>(k)], c.listA[k], c.listB[k]);
    const double a = k == 0 ? 0 : angleOf(line, tagRVCT3{it.dirPt, it.joint});
    const double d = dist(it.joint, far);
    const tagRPT3 limit = sub(footOnLine(far, line), offset);
    if (lfigCmprAng(a, 0) == 0) {
      if (d < limitEnd) {
        c.moveSeg.e = limit;
        limitEnd = d;
      }
    } else if (lfigCmprAng(a, 180) == 0) {
      if (d < limitStart) {
        c.moveSeg.s = limit;
        limitStart = d;
      }
    }
  }
  return 0;
}

void addItem(tagACD_BMvSlideCand& c, std::vector<ZFG_PortEntry>& ports, B_FigNode* member, const ZFG_PortEntry& p) {
  if (c.itemCount >= ACD_BMV_MAX_ITEMS) return;
  tagACD_BMvSlideItem& it = c.items[c.itemCount++];
  it.member = member;
  it.jointCtr = p.tap;
  it.joint = p.point;
  it.dirPt = p.body;
  it.neighbour = joinedFigure(member, p);
  ports.push_back(p);
}

}  // namespace

int acmdBMvCarriedChain(B_FigNode* from, const ZFG_PortEntry& end, std::vector<B_FigNode*>* chain) {
  CarriedEnd e{from, end, {}};
  const bool goesOn = carriedChain(from, end, &e);
  if (chain) *chain = e.chain;
  return goesOn ? 1 : 0;
}

int acmdBMvSlideCollect(B_FigNode* node, const tagRPT* pick) {
  resetWork();
  if (!alive(node)) return -2;
  const uint16_t kind = static_cast<uint16_t>(accFigNodeKindEx(node) & 0xFFFF);
  const bool unit = isUnit(node);
  if (!unit && kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600 && kind != FIG_KIND_MEMBER_480) return -1;
  if (!unit && zfigBziGetSubID(node) == 0xFFFF) return -1;
  const std::vector<ZFG_PortEntry> ports = accPortList(node);
  const std::vector<tagRPT3> form = formOf(node);
  if (ports.empty() || form.empty()) return -1;
  // Ends: the connected ports; their end lines point out of the member.
  // Small parts fixed to an end (flanges, a cap or a plug) travel with the member: an end that
  // leads only to such parts counts as open, and an end whose parts lead on to a real member is
  // re-joined at the last of them.
  std::vector<size_t> ends;
  std::vector<B_FigNode*> carried;
  std::vector<CarriedEnd> ext;
  const bool pickedIsPart = isCarriedPart(node);
  for (size_t i = 0; i < ports.size(); ++i) {
    if (!joinedFigure(node, ports[i])) continue;
    CarriedEnd e{node, ports[i], {}};
    if (!pickedIsPart && !carriedChain(node, ports[i], &e)) {
      carried.insert(carried.end(), e.chain.begin(), e.chain.end());
      continue;
    }
    ends.push_back(i);
    ext.push_back(e);
  }
  if (ends.empty() || ends.size() > 6) return -1;
  std::vector<tagRPT3> joints;
  for (size_t i : ends) joints.push_back(ports[i].point);
  // Direction groups: ends whose lines are in line share a group.
  std::vector<int> group(ends.size(), 0);
  std::vector<tagRVCT3> groupLine;
  for (size_t k = 0; k < ends.size(); ++k) {
    const tagRVCT3 l = portLine(ports[ends[k]]);
    for (size_t g = 0; g < groupLine.size() && !group[k]; ++g)
      if (parallel(groupLine[g], l)) group[k] = static_cast<int>(g) + 1;
    if (!group[k]) {
      groupLine.push_back(l);
      group[k] = static_cast<int>(groupLine.size());
    }
  }
  if (groupLine.size() == 1) {
    // The member slides along its own axis; its ends are the items.
    if (verticalInPlan(groupLine[0])) return -2;
    tagACD_BMvSlideCand& c = s_work.cand[0];
    std::vector<ZFG_PortEntry> itemPorts;
    c.moving.push_back(node);
    c.moving.insert(c.moving.end(), carried.begin(), carried.end());
    for (const CarriedEnd& e : ext) {
      c.moving.insert(c.moving.end(), e.chain.begin(), e.chain.end());
      addItem(c, itemPorts, e.member, e.port);
    }
    if (completeCandidate(c, form, itemPorts, joints, pick) != 0) return -1;
    s_work.count = 1;
    // A unit may also move across its axis, with the runs at its ports, when each of those runs
    // turns away at its last member and every port it leaves there runs along one cross line.
    if (unit) {
      std::vector<WalkedRun> runs(ends.size());
      bool cross = true;
      bool haveAcross = false;
      tagRVCT3 across{};
      for (size_t k = 0; k < ends.size() && cross; ++k) {
        if (!walkRun(node, ports[ends[k]], &runs[k]) || runs[k].members.empty()) cross = false;
        for (const ZFG_PortEntry& p : runs[k].open) {
          if (!cross) break;
          const tagRVCT3 l = portLine(p);
          if (parallel(groupLine[0], l) || (haveAcross && !parallel(across, l))) {
            cross = false;
          } else if (!haveAcross) {
            across = l;
            haveAcross = true;
          }
        }
      }
      tagACD_BMvSlideCand& x = s_work.cand[1];
      std::vector<ZFG_PortEntry> crossPorts;
      if (cross) {
        x.moving.push_back(node);
        x.moving.insert(x.moving.end(), carried.begin(), carried.end());
        for (size_t k = 0; k < ends.size(); ++k) {
          x.moving.insert(x.moving.end(), ext[k].chain.begin(), ext[k].chain.end());
          x.moving.insert(x.moving.end(), runs[k].members.begin(), runs[k].members.end());
          for (const ZFG_PortEntry& p : runs[k].open)
            if (joinedFigure(runs[k].members.back(), p)) addItem(x, crossPorts, runs[k].members.back(), p);
        }
      }
      if (cross && x.itemCount > 0 && !verticalInPlan(tagRVCT3{x.items[0].dirPt, x.items[0].joint}) &&
          completeCandidate(x, form, crossPorts, joints, pick) == 0)
        s_work.count = 2;
      else
        x = tagACD_BMvSlideCand{};
    }
  } else {
    // Several directions: a group may move along its own line when the run at every end of the
    // other groups leaves only ports along that line; those runs are carried sideways.
    std::vector<WalkedRun> runs(ends.size());
    for (size_t k = 0; k < ends.size(); ++k)
      if (!walkRun(node, ports[ends[k]], &runs[k])) return -1;
    bool vertical = false;
    int built = 0;
    for (size_t g = 0; g < groupLine.size(); ++g) {
      if (verticalInPlan(groupLine[g])) {
        vertical = true;
        continue;
      }
      bool movable = true;
      for (size_t k = 0; k < ends.size() && movable; ++k) {
        if (group[k] == static_cast<int>(g) + 1) continue;
        if (runs[k].members.empty()) movable = false;
        for (const ZFG_PortEntry& p : runs[k].open)
          if (!parallel(groupLine[g], portLine(p))) movable = false;
      }
      if (!movable) continue;
      if (built == 2) return -1;
      tagACD_BMvSlideCand& c = s_work.cand[built];
      std::vector<ZFG_PortEntry> itemPorts;
      c.moving.push_back(node);
      c.moving.insert(c.moving.end(), carried.begin(), carried.end());
      for (size_t k = 0; k < ends.size(); ++k)
        if (group[k] == static_cast<int>(g) + 1) {
          c.moving.insert(c.moving.end(), ext[k].chain.begin(), ext[k].chain.end());
          addItem(c, itemPorts, ext[k].member, ext[k].port);
        }
      for (size_t k = 0; k < ends.size(); ++k) {
        if (group[k] == static_cast<int>(g) + 1) continue;
        c.moving.insert(c.moving.end(), runs[k].members.begin(), runs[k].members.end());
        for (const ZFG_PortEntry& p : runs[k].open)
          if (joinedFigure(runs[k].members.back(), p)) addItem(c, itemPorts, runs[k].members.back(), p);
      }
      if (completeCandidate(c, form, itemPorts, joints, pick) != 0) return -1;
      ++built;
    }
    if (built == 0) return vertical ? -2 : -1;
    s_work.count = static_cast<uint8_t>(built);
  }
  // A slide with no range anywhere is no slide.
  bool any = false;
  for (uint8_t i = 0; i < s_work.count; ++i)
    if (!same(s_work.cand[i].moveSeg.s, s_work.cand[i].moveSeg.e)) any = true;
  if (!any) return -1;
  // The default candidate: the level one, else the one whose first joint has the lower number.
  s_work.current = 0;
  if (s_work.count == 2 && groupLine.size() > 1) {
    auto level = [](const tagACD_BMvSlideCand& c) { return lfigCmpr1D(c.moveSeg.s.z, c.moveSeg.e.z) == 0; };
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
  const double dx = seg.e.x - seg.s.x, dy = seg.e.y - seg.s.y;
  double t = ((pick->x - seg.s.x) * dx + (pick->y - seg.s.y) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  work->dest = add(seg.s, scale(sub(seg.e, seg.s), t));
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

void acmdBMvSlideCommit(tagACD_BMvSlideWork* work, uint8_t trial) {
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
    std::vector<tagRPT3> pts = formOf(n);
    for (tagRPT3& p : pts) p = add(p, v);
    reshape(n, pts);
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
    if (same(it.gapSeg.s, it.gapSeg.e)) continue;
    // Every neighbour swallowed: the moved member itself takes their place.
    if (side == 0 && !it.reform) continue;
    tagRPT3 from = it.gapSeg.s;
    B_FigNode* model = straightModel(c, it.member);
    if (it.reform) {
      if (!alive(it.reform)) continue;
      // A flexible neighbour takes the moved joint at its end; no straight is laid beside it.
      if (isFlexMember(it.reform)) {
        FlexFromEnd f;
        if (flexFromEnd(it.reform, it.joint, &f)) {
          const std::vector<tagRPT3> pts = flexMovedForm(f, it.gapSeg.e);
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
    // No neighbour closes the gap: new straights modelled on the member beside it fill it.
    if (!model) continue;
    B_FigNode* piece = fillGap(model, from, it.gapSeg.e, list);
    if (!it.reform && !list) it.reform = piece;
  }
  return 1;
}

// Joins everything the move touched again.
void acmdBMvSlideJoinAll(tagACD_BMvSlideWork* work) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  std::vector<B_FigNode*> touched = c.moving;
  for (int k = 0; k < c.itemCount; ++k)
    if (alive(c.items[k].reform)) touched.push_back(c.items[k].reform);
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
    acmdBMvSlideCommit(&s_work, 0);
    acmdBMvMoveFigures(&s_work);
    acmdBMvRejoinSide(&s_work, 0, 0, nullptr);
    acmdBMvRejoinSide(&s_work, 1, 0, nullptr);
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
tagBCD_PromptDef s_prompts[kInputs];
tagBCD_PickDef s_picks[kInputs];
tagBCD_InputDef s_inputs[kInputs];
tagBCD_InputWork s_iwork[kInputs];
tagBCD_SelDef s_sel[kInputs];
tagBCD_InputItem s_items[kInputs];

struct SlideStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};

SlideStepRecord s_rec = [] {
  SlideStepRecord r{};
  acmdBindStepRecord(r.host, acmdSteps_bedit, sizeof(SlideStepRecord), s_prompts, s_picks, s_inputs, s_iwork, s_sel,
                     s_items);
  for (int i = 0; i < kInputs; ++i) {
    s_prompts[i].enable = 1;
    s_picks[i] = {1, 0, 0, 1, nullptr, 0, 0};
    s_inputs[i].head[1] = 1;
    s_inputs[i].mode = 0x100;
  }
  s_prompts[0].guidance = 0x4208;   // the member to move
  s_prompts[1].guidance = 0x4207;   // where it goes
  s_prompts[2].guidance = 0x4207;   // where it goes on its route
  s_prompts[4].guidance = 0x4201;   // turn, reverse or confirm
  s_prompts[3].enable = s_prompts[5].enable = 0;
  s_sel[0] = {1, &acmdBMvSelCond, &acmdBMvPickMember503, nullptr, nullptr, 0};
  s_inputs[1].func1 = &acmdBMvSlideDragCallback;
  s_inputs[2].func1 = &acmdBMvRouteRubberCallback;
  s_inputs[3].mode = 0x10100;
  return r;
}();

// The drag image: the current candidate's moving set, held at its current base point.
void startDrag() {
  const tagACD_BMvSlideCand& c = s_work.cand[s_work.current];
  B_CListForm list;
  for (B_FigNode* n : c.moving) {
    const std::vector<tagRPT3> pts = formOf(n);
    if (pts.size() < 2) continue;
    B_CFormVctPt f;
    f.Add(pts[0]);
    f.Add(pts[1]);
    list.Entry(f);
  }
  bdragStartEntry(&list, nullptr, 0, 0xFFFF, 0, 0);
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
  if (!kw || s_work.count <= 1) return BCD_CB_REFUSE;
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
    if (s_work.count > 1) {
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

int acmdBMvPickMember503(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  B_FigNode* node = pr ? pr->node : nullptr;
  acdFlexRiseClear(&acdFlexRiseState());
  if (!pr || !alive(node)) return BCD_CB_REFUSE;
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
  // With the machine-room option an in-line pipe fitting is dragged along its route instead.
  acmdBMvKanroDelete();
  if (CGB_CSys::GetKikaishitsuOption() && acmdBMvRouteTest(node) == 0) return 0;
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
    case BCD_PHASE_SUSPEND: answer = ACMD_ANS_SUSPEND; break;
    case BCD_PHASE_RESUME: answer = ACMD_ANS_RESUME; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(bedit, 503, acmdBMvStep503);

// The part engine's route reconnection: the route check and the new route between two ends.
#include "zfg_rtedtjoin.h"
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "bpg_placegroup.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "fitlay_internal.h"
#include "forms.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

namespace {

using hs::fit::PartState;

constexpr char kUnsupported = 0x60;
constexpr double kTol = 1e-6;

struct V {
  double x, y, z;
};
V vec(const tagRPT3& p) { return {p.x, p.y, p.z}; }
tagRPT3 pt(const V& v) { return {v.x, v.y, v.z}; }
V sub(const V& a, const V& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V add(const V& a, const V& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V mul(const V& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const V& a) { return std::sqrt(dot(a, a)); }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool isMember(B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFFu) : 0;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}
const std::vector<FigPort>* portsOf(B_FigNode* n) {
  FigData* d = n ? hs::fig::data(n) : nullptr;
  return d ? &d->ports : nullptr;
}
B_FigNode* partnerOf(B_FigNode* n, const FigPort& p) {
  if (!p.partner) return nullptr;
  BGB_CZum* zum = bfigGetNodeZum(n);
  B_FigNode* o = zum ? bfigNode(zum, p.partner) : nullptr;
  return alive(o) ? o : nullptr;
}

// The figures from `a` to `b` over joined ports (both included), shortest first; empty when none.
std::vector<B_FigNode*> pathBetween(B_FigNode* a, B_FigNode* b) {
  std::map<B_FigNode*, B_FigNode*> from{{a, nullptr}};
  std::deque<B_FigNode*> todo{a};
  while (!todo.empty()) {
    B_FigNode* n = todo.front();
    todo.pop_front();
    if (n == b) break;
    const std::vector<FigPort>* ports = portsOf(n);
    if (!ports) continue;
    for (const FigPort& p : *ports) {
      B_FigNode* o = partnerOf(n, p);
      if (!o || from.count(o)) continue;
      from[o] = n;
      todo.push_back(o);
    }
  }
  if (!from.count(b)) return {};
  std::vector<B_FigNode*> path;
  for (B_FigNode* n = b; n; n = from[n]) path.insert(path.begin(), n);
  return path;
}

// The port of `n` joined to `other`, -1 when none.
int portTo(B_FigNode* n, B_FigNode* other) {
  const std::vector<FigPort>* ports = portsOf(n);
  if (!ports) return -1;
  for (size_t i = 0; i < ports->size(); ++i)
    if (partnerOf(n, (*ports)[i]) == other) return int(i);
  return -1;
}

// The open port of `n` nearest the point (or the one named, when it is open); -1 when none.
int openPortNear(B_FigNode* n, const tagRPT3& at, int16_t named) {
  const std::vector<FigPort>* ports = portsOf(n);
  if (!ports) return -1;
  if (named >= 0) return size_t(named) < ports->size() && !(*ports)[size_t(named)].partner ? named : -1;
  int best = -1;
  double bestD = 0;
  for (size_t i = 0; i < ports->size(); ++i) {
    if ((*ports)[i].partner) continue;
    const double d = len(sub(vec((*ports)[i].pos), vec(at)));
    if (best < 0 || d < bestD) best = int(i), bestD = d;
  }
  return best;
}

bool isComponent(B_FigNode* n) { return n && !isMember(n); }

struct Ends {
  B_FigNode* a = nullptr;
  int pa = -1;
  B_FigNode* b = nullptr;
  int pb = -1;
  std::vector<B_FigNode*> between;   // the members of the section that the route replaces
};

// The check shared by the route check and the join: the two ends to join, or the code that refuses.
char findEnds(const ZFG_CRtEdtJoinParm& p, Ends* out) {
  B_FigNode* a = p.first;
  B_FigNode* b = p.second;
  if (!alive(a) || !alive(b) || a == b) return 'B';
  if (bfigGetNodeSheet(a) != bfigGetNodeSheet(b)) return 'A';
  // Two ends named by their ports: those open ends are joined, whatever else joins the members.
  if (p.firstEnd >= 0 && p.secondEnd >= 0) {
    out->a = a;
    out->pa = openPortNear(a, p.firstPt, p.firstEnd);
    out->b = b;
    out->pb = openPortNear(b, p.secondPt, p.secondEnd);
    return out->pa >= 0 && out->pb >= 0 ? 0 : 'B';
  }
  const std::vector<B_FigNode*> path = pathBetween(a, b);
  if (path.size() > 2) {
    out->between.assign(path.begin() + 1, path.end() - 1);
    for (B_FigNode* n : out->between)
      if (isComponent(n)) return 'C';
    out->a = a;
    out->pa = portTo(a, path[1]);
    out->b = b;
    out->pb = portTo(b, path[path.size() - 2]);
    return 0;
  }
  if (!p.openEnd || !path.empty()) return 'B';
  out->a = a;
  out->pa = openPortNear(a, p.firstPt, p.firstEnd);
  out->b = b;
  out->pb = openPortNear(b, p.secondPt, p.secondEnd);
  return out->pa >= 0 && out->pb >= 0 ? 0 : 'B';
}

// ---- the new route --------------------------------------------------------------------------

struct Leg {
  V from, to;
};
// The corners of the route from end (pa, da) to end (pb, db): none for one straight, one for a
// right-angle turn, two for an offset between parallel lines. False for any other pattern.
bool corners(const V& pa, const V& da, const V& pb, const V& db, std::vector<V>* out) {
  if (std::fabs(pa.z - pb.z) > kTol || std::fabs(da.z) > kTol || std::fabs(db.z) > kTol) return false;
  const V d = sub(pb, pa);
  const double along = dot(d, da);
  const V side = sub(d, mul(da, along));
  if (dot(da, db) < -1 + kTol) {   // facing each other on parallel lines
    if (along <= kTol) return false;
    if (len(side) <= kTol) return true;
    const V c1 = add(pa, mul(da, along / 2));
    out->push_back(c1);
    out->push_back(add(c1, side));
    return true;
  }
  if (std::fabs(dot(da, db)) < kTol) {   // at right angles: the corner lies ahead of both
    const double t = along;
    const V c = add(pa, mul(da, t));
    if (t <= kTol || dot(sub(c, pb), db) <= kTol) return false;
    out->push_back(c);
    return true;
  }
  return false;
}

B_FigNode* makeStraight(BGB_CSheet* sheet, B_FigNode* tpl, const V& s, const V& e) {
  return hs::fit::lay::straight(sheet, tpl, pt(s), pt(e), pt(add(s, {0, 0, 1})));
}

B_FigNode* makeElbow(BGB_CSheet* sheet, B_FigNode* tpl, const PartState& st, const V& corner, const V& back,
                     const V& ahead) {
  return hs::fit::lay::elbow(sheet, tpl, st, pt(corner), pt(back), pt(ahead), "91");
}

// The port of a new part that lies at the point, -1 when none does.
int portAt(B_FigNode* n, const V& near) {
  const std::vector<FigPort>* ports = portsOf(n);
  if (!ports) return -1;
  int best = -1;
  double bestD = 0;
  for (size_t i = 0; i < ports->size(); ++i) {
    const double d = len(sub(vec((*ports)[i].pos), near));
    if (best < 0 || d < bestD) best = int(i), bestD = d;
  }
  return best;
}

void dropAll(std::vector<B_FigNode*>* made) {
  for (B_FigNode* n : *made)
    if (alive(n)) bobjDelete(n, 0);
  made->clear();
}

// Lays the route between the two ends; false (nothing left made) when it cannot.
// The straight the new route's pieces are made like: the first member when it is a straight,
// else the second; null when neither is.
B_FigNode* straightOf(B_FigNode* a, B_FigNode* b) {
  for (B_FigNode* n : {a, b}) {
    const PartState* st = hs::fit::partOf(n);
    if (st && st->straight() && hs::fit::portClass(st->in.code.c_str()) != 0) return n;
  }
  return nullptr;
}

bool layRoute(B_FigNode* a, int pa, B_FigNode* b, int pb, std::vector<B_FigNode*>* made) {
  const FigPort ea = (*portsOf(a))[size_t(pa)];
  const FigPort eb = (*portsOf(b))[size_t(pb)];
  B_FigNode* tpl = straightOf(a, b);
  const PartState* st = tpl ? hs::fit::partOf(tpl) : nullptr;
  BGB_CSheet* sheet = bfigGetNodeSheet(a);
  if (!st || !sheet || hs::fit::portClass(ea.family) != hs::fit::portClass(eb.family)) return false;
  const V p0 = vec(ea.pos), d0 = vec(ea.dir), p1 = vec(eb.pos), d1 = vec(eb.dir);
  std::vector<V> cs;
  if (!corners(p0, d0, p1, d1, &cs)) return false;
  // The elbows first: their legs say where the straights between them end.
  std::vector<V> pts{p0};
  for (V c : cs) pts.push_back(c);
  pts.push_back(p1);
  std::vector<std::pair<V, V>> legEnds;   // per corner: the ends of the elbow's two legs
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    B_FigNode* e = makeElbow(sheet, tpl, *st, pts[i], pts[i - 1], pts[i + 1]);
    if (!e) return dropAll(made), false;
    made->push_back(e);
    const std::vector<FigPort>* ep = portsOf(e);
    if (!ep || ep->size() < 2) return dropAll(made), false;
    const int in = portAt(e, pts[i - 1]);
    const int out = in == 0 ? 1 : 0;
    legEnds.push_back({vec((*ep)[size_t(in)].pos), vec((*ep)[size_t(out)].pos)});
  }
  // The straights: from each end (or elbow leg) to the next.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const V s = i == 0 ? p0 : legEnds[i - 1].second;
    const V e = i + 1 == pts.size() - 1 ? p1 : legEnds[i].first;
    const V run = sub(pts[i + 1], pts[i]);
    const double l = dot(sub(e, s), run) / (len(run) > 0 ? len(run) : 1);
    if (l < -kTol) return dropAll(made), false;   // the elbows overlap: no room for the turn
    if (l <= kTol) continue;
    B_FigNode* piece = makeStraight(sheet, tpl, s, e);
    if (!piece) return dropAll(made), false;
    made->push_back(piece);
  }
  // The pieces belong to no placement group of the member they were made like.
  for (B_FigNode* n : *made) bfigAltAttrDel(n, BPG_ALT_PLACE_GROUP);
  for (B_FigNode* n : *made) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  return true;
}

}  // namespace

void ZFG_CRtEdtJoinParm::Init() {
  first = base = second = nullptr;
  firstPt = secondPt = tagRPT3{0, 0, 0};
  firstEnd = secondEnd = -1;
  flag = openEnd = split = 0;
  splitVertex = -1;
  result = 0;
  made.RemoveAll();
}

int zfgRtEdtJoinRouteCheck(ZFG_CRtEdtJoinParm* parm) {
  if (!parm) return 'B';
  Ends ends;
  parm->result = findEnds(*parm, &ends);
  return parm->result;
}

int zfgRtEdtJoinMain(ZFG_CRtEdtJoinParm* parm, int) {
  if (!parm) return 1;
  parm->made.RemoveAll();
  Ends ends;
  if (char why = findEnds(*parm, &ends)) {
    parm->result = why;
    return 1;
  }
  if (ends.pa < 0 || ends.pb < 0) {
    parm->result = kUnsupported;
    return 1;
  }
  BFG_CConnectMng scope;
  const bool opened = !bfigIsConnectBegin();
  if (opened) scope.Begin();
  // The pattern of the route is known from the two ends before anything changes.
  const FigPort ea = (*portsOf(ends.a))[size_t(ends.pa)];
  const FigPort eb = (*portsOf(ends.b))[size_t(ends.pb)];
  std::vector<V> cs;
  // Rectangular ducts turn about their own edges: the engine lays them in a straight line only.
  const bool rect = hs::fit::portClass(ea.family) == 1 || hs::fit::portClass(eb.family) == 1;
  if (!corners(vec(ea.pos), vec(ea.dir), vec(eb.pos), vec(eb.dir), &cs) || (rect && !cs.empty())) {
    if (opened) scope.End();
    parm->result = kUnsupported;
    return 1;
  }
  // A member of the section that branches off it (a tee's branch) would lose that joint: such a
  // section is not laid again.
  {
    std::set<B_FigNode*> section(ends.between.begin(), ends.between.end());
    section.insert(ends.a);
    section.insert(ends.b);
    for (B_FigNode* n : ends.between)
      for (const FigPort& port : *portsOf(n))
        if (port.partner && !section.count(partnerOf(n, port))) {
          if (opened) scope.End();
          parm->result = kUnsupported;
          return 1;
        }
  }
  // A route that cannot be laid after all (no room for its elbows) winds the drawing back to
  // this mark, so the section is never lost.
  BFGUR_CMark mark;
  mark.Now(0);
  for (B_FigNode* n : ends.between)
    if (alive(n)) bobjDelete(n, 0);
  std::vector<B_FigNode*> made;
  const bool laid = layRoute(ends.a, ends.pa, ends.b, ends.pb, &made);
  if (opened) scope.End();
  if (!laid) {
    mark.Wind();
    parm->result = kUnsupported;
    return 1;
  }
  for (B_FigNode* n : made) parm->made.Add(n);
  parm->result = 0;
  return 0;
}

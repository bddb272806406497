// The parallel-route run builder: the first segment of every route, and each further corner with
// the elbow its angle class asks for (90-degree, 45-degree or any angle), previewed first so that
// a corner that cannot be built changes nothing.
#include <cmath>
#include <cstdio>

#include "ACC_MainDataGuard.h"
#include "ACC_SourceInfo.h"
#include "AcmdFRut.h"
#include "AcmdFRutMember.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRootTee.h"
#include "ACC_FigNode.h"
#include "AcmdRootContext.h"
#include "AcmdRunKind.h"
#include "AcmdRootMember.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "ACMDROOT_Level.h"
#include "AcmdRouteSizeRec.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "win32/win32.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdFRutBuild.cpp");

namespace {

constexpr uint32_t kMsgCornerFailed = 0x500400D5;
constexpr uint32_t kMsgContinueFailed = 0x500400D8;
constexpr double kTol = 0.001;

struct V2 {
  double x, y;
};
V2 sub(tagRPT3 a, tagRPT3 b) { return {a.x - b.x, a.y - b.y}; }
V2 sub(tagRPT a, tagRPT b) { return {a.x - b.x, a.y - b.y}; }
double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
double len(V2 a) { return std::sqrt(dot(a, a)); }
V2 unit(V2 a) {
  const double l = len(a);
  return l > 0 ? V2{a.x / l, a.y / l} : V2{0, 0};
}
V2 left(V2 u) { return {-u.y, u.x}; }
tagRPT3 at(tagRPT p, V2 d, double k, double z) { return {p.x + d.x * k, p.y + d.y * k, z}; }
tagRPT plan(tagRPT3 p) { return {p.x, p.y}; }

tagACD_RouteSize sizeOf(const tagACD_FRutRoute& r) {
  tagACD_RouteSize s;
  s.size1 = static_cast<int16_t>(r.size1);
  s.size2 = static_cast<int16_t>(r.kind == 0 ? r.size2 : 0);
  return s;
}

int8_t sysKindOf(const tagACD_FRutRoute& r) {
  int32_t family = 0, sys = -1;
  accFRutKindCodes(r.kind, &family, &sys);
  return static_cast<int8_t>(sys);
}

// The offsets of the routes from the reference route, in model units, on the left of the run
// (the right with the side flag).
std::vector<double> offsets(const tagACD_FRutBuild& b) {
  std::vector<double> o;
  double sum = 0;
  for (const tagACD_FRutRoute& r : *b.routes) {
    o.push_back(b.sideFlag ? -sum : sum);
    sum += r.spacing * b.scale;
  }
  return o;
}

B_FigNode* makeStraight(const tagACD_FRutBuild& b, const tagACD_FRutRoute& r, tagRPT3 s, tagRPT3 e,
                        B_CListForm* preview) {
  tagRVCT3 seg{s, e};
  if (seg.Length() < kTol) return nullptr;
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize size = sizeOf(r);
  B_CListForm scratch;
  return acmdRouteMakeStraightPieceEx(*b.ctx, b.sheet, &seg, &up, &size, preview ? preview : &scratch,
                                      preview ? 1 : 0, r.kind,
                                      0, 0, sysKindOf(r), static_cast<int16_t>(r.usage));
}

// The elbow of a route at a corner: the lines come back on the elbow's ends (inlet at the
// start of the first line, outlet at the end of the second). 1 made or previewed.
int makeElbow(const tagACD_FRutBuild& b, const tagACD_FRutRoute& r, ACD_FRutCorner cls, tagRVCT3* in, tagRVCT3* out,
              B_CListForm* preview) {
  tagACD_RouteSize size = sizeOf(r);
  const uint8_t kind = static_cast<uint8_t>(r.kind);
  const int32_t mode = preview ? 1 : 0;
  const int8_t sys = sysKindOf(r);
  const int16_t usage = static_cast<int16_t>(r.usage);
  B_CListForm scratch;
  B_CListForm* list = preview ? preview : &scratch;
  switch (cls) {
    case ACD_FRutCorner::Right:
      return acmdRouteMakeElbow90(*b.ctx, b.sheet, in, out, &size, list, 0, 1, mode, kind, 0, 0, nullptr, 0, 0, sys,
                                  usage);
    case ACD_FRutCorner::Half:
      return acmdRouteMakeElbow45(*b.ctx, b.sheet, in, out, &size, list, 0, 1, mode, kind, 0, 0, nullptr, 0, 0, sys,
                                  usage);
    default:
      return acmdRouteMakeElbowAny(*b.ctx, b.sheet, in, out, &size, list, 0, 1, mode, kind, 0, 0, nullptr, 0, sys,
                                   usage);
  }
}

// The height a route rises or drops by at a corner that changes level: the drawing's level pitch,
// or what its two stacked 90-degree elbows need when that is more, with the route's additional
// rise.
double riseOf(const tagACD_FRutBuild& b, size_t i) {
  const double l = 2 * accFRutElbowLeg((*b.routes)[i], 90, false, b.sheet);
  return b.defaultRise < l ? accFRutRiseWith(b, i, &l) : accFRutRiseWith(b, i, nullptr);
}

// Whether a route changes level at the next build: a level step is pending and the route's two
// 45-degree elbow legs do not already take more than the drawing's level pitch (such a route
// turns at its own level and the step is spent). A rectangular 45-degree elbow is planned with no
// leg, so rectangular routes always change level.
bool risesAt(const tagACD_FRutBuild& b, const tagACD_FRutRoute& r) {
  if (b.levelStep == 0) return false;
  return !(2 * accFRutElbowLeg(r, 45, false, b.sheet) > b.defaultRise);
}

// The end of a line the creator handed back that lies between two points (the elbow's inlet
// between the leg point and the corner, its outlet between the corner and the new point): the
// creators hand back the inlet and the outlet at different ends of their lines by run kind.
tagRPT3 endBetween(const tagRVCT3& l, const tagRPT3& from, const tagRPT3& to) {
  auto inside = [&](const tagRPT3& p) {
    return lfig3dLengPtPt(&p, &from) > kTol && lfig3dLengPtPt(&p, &to) > kTol;
  };
  if (inside(l.s)) return l.s;
  if (inside(l.e)) return l.e;
  return lfig3dLengPtPt(&l.s, &from) > kTol ? l.s : l.e;
}

// Where two plan lines meet: p + s u = q + t d; false when they are parallel.
bool meet(tagRPT p, V2 u, tagRPT q, V2 d, tagRPT* x) {
  const double den = u.x * d.y - u.y * d.x;
  if (std::fabs(den) < 1e-12) return false;
  const double s = ((q.x - p.x) * d.y - (q.y - p.y) * d.x) / den;
  *x = {p.x + u.x * s, p.y + u.y * s};
  return true;
}

// The straight piece of a run laid anew that ends at `to`: the one the layer handed back, or a
// piece joined to it along the run (a run laid against a piece's direction hands back its
// first piece). Null when none ends there.
B_FigNode* pieceEndingAt(B_FigNode* piece, const tagRPT3& to) {
  // How near a straight comes to `to`; -1 for a member that is no straight.
  auto reach = [&](B_FigNode* n) {
    if (!n || bfigIsAlive(n) != 1 || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return -1.0;
    double best = -1;
    for (const ZFG_PortEntry& e : accPortList(n))
      if (const double d = lfig3dLengPtPt(&e.point, &to); best < 0 || d < best) best = d;
    return best;
  };
  B_FigNode* cur = piece;
  double d = reach(cur);
  for (int guard = 0; d >= 0 && guard < 64; ++guard) {
    if (d < kTol) return cur;
    // On along the run toward `to`: the joined straight that comes nearer to it.
    Z_CBziComn bzi(cur);
    B_FigNode* next = nullptr;
    double dn = d;
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (B_FigNode* o = bzi.GetConnectNode(c); o) {
        const double k = reach(o);
        if (k >= 0 && k < dn - kTol) {
          next = o;
          dn = k;
        }
      }
    if (!next) return nullptr;
    cur = next;
    d = dn;
  }
  return nullptr;
}

// The route's last straight piece laid anew from its leg point to `to`. A stretch longer than
// the standard length is laid as several pieces: the last of them, which the next fitting cuts
// back, and the point where it begins are handed back in `last` and `leg` (the piece and its leg
// point as they were when nothing else ends at `to`).
void relayLast(const tagACD_FRutBuild& b, tagACD_FRutRoute& r, tagRPT3 to, B_FigNode** last = nullptr,
               tagRPT3* leg = nullptr) {
  B_FigNode* piece = r.members.empty() ? nullptr : r.members.back();
  if (last) *last = piece;
  if (leg && !r.legs.empty()) *leg = r.legs.back();
  if (!piece || bfigIsAlive(piece) != 1) return;
  tagRVCT3 seg{r.legs.back(), to};
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize size = sizeOf(r);
  B_CListForm scratch;
  BGB_CSheet* sheet = bfigGetNodeSheet(piece);
  B_FigNode* made = acmdRouteMakeStraightRun(*b.ctx, sheet ? sheet : b.sheet, piece, &seg, &up, &size,
                                             &scratch, 0, r.kind, 0,
                                             0, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
  B_FigNode* end = pieceEndingAt(made ? made : piece, to);
  if (!end || !last || !leg) return;
  *last = end;
  for (const ZFG_PortEntry& e : accPortList(end))
    if (lfig3dLengPtPt(&e.point, &to) > kTol) *leg = e.point;
}

// The end record of a straight member picked on its body at `t` (plan); false when the member
// does not answer there as a side.
bool sideEnd(const tagACD_FRutBuild& b, B_FigNode* member, tagRPT t, uint8_t runKind, tagACD_RootMember* end) {
  tagZFG_BziGetSizeParm q{};
  q.pt = t;
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  q.zid = sheet && sheet->zum ? sheet->zum->zid : 0;
  if (zfigBziGetSize(member, 1, 1, &q, nullptr) != ZFG_SIZE_SIDE) return false;
  int16_t code = ZFG_SIZE_SIDE;
  acmdRouteEndInit(end);
  const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
  acmdRouteEndFromPick(&q, 0, &code, end, up, runKind, b.ctx);
  return code == ZFG_SIZE_SIDE && end->endState == ACD_END_SIDE;
}

// Whether every point of a tee's outline lies strictly inside the member's axis, so that the
// member can be cut round it.
bool insideMember(B_FigNode* member, const B_CListForm& outline) {
  const std::vector<ZFG_PortEntry> ports = accPortList(member);
  if (ports.size() < 2) return false;
  const tagRPT a = plan(ports[0].point), c = plan(ports[1].point);
  const V2 u = unit(sub(c, a));
  const double l = len(sub(c, a));
  bool any = false;
  for (const B_CListForm::Node* n = outline.GetFirstNode(); n; n = outline.GetNextNode(n))
    for (const tagRPT3& p : n->form->Points()) {
      const double along = dot(sub(plan(p), a), u);
      if (along < 0.01 || along > l - 0.01) return false;
      any = true;
    }
  return any;
}

// The branch piece set on the face of a rectangular duct where a route leaves it: its two main
// ports on the duct's axis either side of the crossing point, its branch port toward the new
// point. A real build cuts the duct round it and joins the pieces. False when the part cannot be
// made there; `port` is the branch port.
bool rectBranch(const tagACD_FRutBuild& b, const tagACD_FRutRoute& r, tagACD_RootMember& end, V2 d, double up,
                B_CListForm* list, bool commit, tagRPT3* port) {
  B_FigNode* member = end.node;
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  if (!sheet) sheet = b.sheet;
  const tagRPT3 p = end.seg.s;
  tagRVCT3 axis = end.figAxis;
  // The branch leaves the face toward the new point, or the top (bottom) face for a rise (drop).
  tagRVCT3 branch{p, up != 0 ? tagRPT3{p.x, p.y, p.z + up * 100} : tagRPT3{p.x + d.x * 100, p.y + d.y * 100, p.z}};
  tagACD_RouteSize ms = end.size, bs = sizeOf(r);
  tagACD_RootRun& run = acmdRouteRunOr(b.ctx);
  run.lastCreated = nullptr;
  if (!acmdRouteMakeDuct92(sheet, &axis, &branch, 0, &ms, &bs, list, 1, commit ? ACD_BUILD_COMMIT : ACD_BUILD_PREVIEW,
                           end.joint1, &run, sysKindOf(r), static_cast<int16_t>(r.usage), end.groupAttr))
    return false;
  *port = branch.s;
  if (!commit) return true;
  const V2 along = unit(sub(plan(end.figAxis.e), plan(end.figAxis.s)));
  const tagRVCT3 tee = dot(unit(sub(plan(axis.e), plan(axis.s))), along) > 0 ? axis : tagRVCT3{axis.e, axis.s};
  tagACD_RouteSize relaid = end.size;
  acmdRouteRelayMemberAroundCorner(*b.ctx, &end, tee, &relaid, list, ACD_RUN_RECT, 0);
  return true;
}

// What a rise from a branch outlet made: the elbow's outlet, the run's new end and the straight
// piece between them.
struct tagACD_FRutRise {
  tagRPT3 outlet{}, far{};
  B_FigNode* piece = nullptr;
};

// A route that leaves its member by a rise: from the branch outlet `port` (above or below the
// member's level h) a riser up to a 90-degree elbow that turns the run toward the new point, and
// the straight on to it at the new level. The run ends the level pitch from h, or higher where
// the branch and the elbow need more. Preview (`out` null): the outlines into `list`; false when
// the elbow does not turn toward the new point.
bool riseToward(const tagACD_FRutBuild& b, size_t i, tagRPT3 port, double h, tagRPT3 e, V2 d, B_CListForm* list,
                tagACD_FRutRise* out) {
  const tagACD_FRutRoute& r = (*b.routes)[i];
  const double leg90 = accFRutElbowLeg(r, 90, false, b.sheet);
  const double reach = std::fabs(port.z - h);
  const double rest = std::fabs(accFRutRiseWith(b, i, nullptr)) - reach;
  const double up = b.defaultRise < leg90 + reach ? accFRutRiseWith(b, i, &leg90) : accFRutRiseWith(b, i, &rest);
  const tagRPT3 top{port.x, port.y, port.z + up}, far{e.x, e.y, top.z};
  tagRVCT3 in{port, top}, outLine{top, far};
  if (!out) {
    if (!makeElbow(b, r, ACD_FRutCorner::Right, &in, &outLine, list)) return false;
    const tagRPT3 inlet = endBetween(in, port, top), outlet = endBetween(outLine, top, far);
    if (dot(sub(plan(far), plan(outlet)), d) < kTol || (inlet.z - port.z) * b.levelStep < -kTol) return false;
    makeStraight(b, r, port, inlet, list);
    makeStraight(b, r, outlet, far, list);
    return true;
  }
  if (!makeElbow(b, r, ACD_FRutCorner::Right, &in, &outLine, nullptr)) return false;
  const tagRPT3 inlet = endBetween(in, port, top);
  out->outlet = endBetween(outLine, top, far);
  out->far = far;
  makeStraight(b, r, port, inlet, nullptr);
  out->piece = makeStraight(b, r, out->outlet, far, nullptr);
  return out->piece != nullptr;
}

// A route's lists after a build: the corner (or far end) it was laid to, its new end, where its last
// straight piece begins and that piece (the last member again when none was made).
void appendBuilt(tagACD_FRutRoute& r, const tagRPT3& vertex, const tagRPT3& end, const tagRPT3& leg, B_FigNode* piece) {
  r.vertex.push_back(vertex);
  r.ends.push_back(end);
  r.legs.push_back(leg);
  r.members.push_back(piece ? piece : r.members.back());
}

}  // namespace

int accFRutLayStart(tagACD_FRutBuild& b, tagRPT from, tagRPT to, B_CListForm* preview) {
  if (!b.routes || b.routes->empty() || !b.sheet) return 0;
  const V2 d = unit(sub(to, from));
  if (len(sub(to, from)) < kTol) return 0;
  const V2 n = left(d);
  const std::vector<double> o = offsets(b);
  for (size_t i = 0; i < b.routes->size(); ++i) {
    tagACD_FRutRoute& r = (*b.routes)[i];
    const double z = preview ? 0 : r.axisOffset;
    const tagRPT3 s = at(from, n, o[i], z), e = at(to, n, o[i], z);
    B_FigNode* piece = nullptr;
    if (preview) {
      B_CListForm one;
      if (!makeStraight(b, r, s, e, &one) && one.GetEntryNum() == 0) return 0;
      *preview += one;
      continue;
    }
    ACC_CMainDataGuard guard(0, 1);
    if (b.levelStep != 0) {
      // The run leaves its start by a riser: an elbow above (or below) the start turns it level.
      // The riser is the elbow's leg, or the level pitch when that is not smaller.
      tagACD_FRutPart elbow;
      int32_t family = 0, sys = -1;
      if (!accFRutElbowCode(&elbow, &family, &sys, 90, r, false, b.sheet)) return 0;
      uint8_t sk = static_cast<uint8_t>(sys);
      int16_t usage = static_cast<int16_t>(r.usage);
      acmdSetPartYotoDefault(&sk, &usage, &elbow.rec);
      double leg = accFRutElbowLeg(r, 90, false, b.sheet);
      if (!(b.defaultRise < leg)) leg = b.defaultRise;
      const double rise = (r.addRise + leg) * b.levelStep;
      tagRPT3 outlet = s;
      const size_t before = r.members.size();
      if (accFRutMakeRise(b, &elbow, r.kind, family, i, plan(s), plan(e), z, rise, &outlet, false, nullptr) != 0 ||
          r.members.size() == before)
        return 0;
      r.legs.push_back(outlet);
      r.ends.push_back({e.x, e.y, outlet.z});
      r.vertex.push_back({e.x, e.y, outlet.z});
      continue;
    }
    piece = makeStraight(b, r, s, e, nullptr);
    if (!piece) return 0;
    r.legs.push_back(s);
    r.ends.push_back(e);
    r.vertex.push_back(e);
    r.members.push_back(piece);
  }
  return 1;
}

int accFRutCornerElbow(tagACD_FRutBuild& b, size_t i, ACD_FRutCorner cls, const tagRVCT3& in, tagRPT3 p,
                       B_CListForm* preview) {
  if (!b.routes || i >= b.routes->size()) return -1;
  tagACD_FRutRoute& r = (*b.routes)[i];
  // A route needs the member it goes on from (a null entry marks a start without one).
  if (r.members.empty() || !r.members.back()) return -1;
  const tagRPT3 leg3 = in.s, c3 = in.e;
  const tagRPT leg = plan(leg3);
  const V2 uIn = unit(sub(plan(c3), leg));
  if (cls == ACD_FRutCorner::Straight || cls == ACD_FRutCorner::Reversal) {
    // No fitting: the last straight piece is laid again from its leg point to the new point,
    // on (straight on) or back (the way it came: shorter, or past its leg point the other way
    // round).
    if (cls == ACD_FRutCorner::Straight ? dot(sub(plan(p), leg), uIn) < kTol : len(sub(plan(p), leg)) < kTol)
      return -1;
    if (preview) {
      B_CListForm one;
      makeStraight(b, r, leg3, p, &one);
      *preview += one;
      return 0;
    }
    B_FigNode* last = nullptr;
    tagRPT3 from{};
    relayLast(b, r, p, &last, &from);
    appendBuilt(r, p, p, from, last);
    return 0;
  }
  const V2 d = unit(sub(plan(p), plan(c3)));
  tagRVCT3 inLine{leg3, c3}, out{c3, p};
  if (preview) {
    B_CListForm one;
    if (!makeElbow(b, r, cls, &inLine, &out, &one)) return -1;
    const tagRPT3 inlet = endBetween(inLine, leg3, c3), outlet = endBetween(out, c3, p);
    // The elbow must fit between the leg point and the new point.
    if (dot(sub(inlet, leg3), uIn) < -kTol || dot(sub(p, outlet), d) < -kTol) return -1;
    *preview += one;
    makeStraight(b, r, leg3, inlet, preview);
    makeStraight(b, r, outlet, p, preview);
    return 0;
  }
  B_FigNode* piece = nullptr;
  tagRPT3 outlet{};
  {
    ACC_CMainDataGuard guard(0, 1);
    if (!makeElbow(b, r, cls, &inLine, &out, nullptr)) return -1;
    const tagRPT3 inlet = endBetween(inLine, leg3, c3);
    outlet = endBetween(out, c3, p);
    relayLast(b, r, inlet);
    piece = makeStraight(b, r, outlet, p, nullptr);
  }
  appendBuilt(r, c3, p, outlet, piece);
  return 0;
}

int accFRutCornerRise(tagACD_FRutBuild& b, size_t i, const tagRVCT3& in, tagRPT3 p, B_CListForm* preview) {
  if (!b.routes || i >= b.routes->size()) return -1;
  tagACD_FRutRoute& r = (*b.routes)[i];
  if (r.members.empty() || !r.members.back()) return -1;
  const tagRPT3 leg3 = in.s, c3 = in.e;
  const double z = c3.z;
  const V2 uIn = unit(sub(plan(c3), plan(leg3))), d = unit(sub(plan(p), plan(c3)));
  // A change of level at the corner: an elbow to the riser, the riser, an elbow to the new
  // segment above (or below).
  const double rise = riseOf(b, i);
  const tagRPT3 up{c3.x, c3.y, z + rise}, pUp{p.x, p.y, z + rise};
  if (preview) {
    // The two elbows must fit the legs and the rise.
    B_CListForm one;
    tagRVCT3 in1{leg3, c3}, out1{c3, up}, in2{c3, up}, out2{up, pUp};
    if (!makeElbow(b, r, ACD_FRutCorner::Right, &in1, &out1, &one) ||
        !makeElbow(b, r, ACD_FRutCorner::Right, &in2, &out2, &one))
      return -1;
    const tagRPT3 inlet = endBetween(in1, leg3, c3), foot = endBetween(out1, c3, up);
    const tagRPT3 head = endBetween(in2, c3, up), top = endBetween(out2, up, pUp);
    if (dot(sub(inlet, leg3), uIn) < -kTol || dot(sub(pUp, top), d) < -kTol || (head.z - foot.z) * rise < -kTol)
      return -1;
    *preview += one;
    return 0;
  }
  B_FigNode* piece = nullptr;
  tagRPT3 top{};
  {
    ACC_CMainDataGuard guard(0, 1);
    tagRVCT3 in1{leg3, c3}, out1{c3, up};
    if (!makeElbow(b, r, ACD_FRutCorner::Right, &in1, &out1, nullptr)) return -1;
    const tagRPT3 inlet = endBetween(in1, leg3, c3), riserFoot = endBetween(out1, c3, up);
    tagRVCT3 in2{c3, up}, out2{up, pUp};
    if (!makeElbow(b, r, ACD_FRutCorner::Right, &in2, &out2, nullptr)) return -1;
    const tagRPT3 riserTop = endBetween(in2, c3, up);
    top = endBetween(out2, up, pUp);
    relayLast(b, r, inlet);
    makeStraight(b, r, riserFoot, riserTop, nullptr);
    piece = makeStraight(b, r, top, pUp, nullptr);
  }
  appendBuilt(r, up, pUp, top, piece);
  return 0;
}

int accFRutAddCorner(tagACD_FRutBuild& b, tagRPT* to, B_CListForm* preview) {
  if (!b.routes || b.routes->empty() || !b.sheet || !to) return -1;
  tagACD_FRutRoute& ref = (*b.routes)[0];
  if (ref.ends.empty() || ref.legs.empty()) return -1;
  const tagRPT corner = plan(ref.ends.back()), prev = plan(ref.legs.back());
  const double angle = lfigGetPtPtPtAng(&corner, &prev, to);
  const ACD_FRutCorner cls = accFRutClassifyAngle(angle);
  if (cls == ACD_FRutCorner::Refused) return -1;
  const V2 uIn = unit(sub(corner, prev));
  if (cls == ACD_FRutCorner::Right) {
    // The new point onto the line through the corner square to the incoming leg.
    const V2 nIn = left(uIn);
    const double k = dot(sub(*to, corner), nIn);
    *to = {corner.x + nIn.x * k, corner.y + nIn.y * k};
  }
  if (len(sub(*to, corner)) < kTol) return -1;
  const V2 d = unit(sub(*to, corner));
  const V2 n = left(d);
  // Back along the same line the routes change sides of the way the run goes: each stays on its
  // own line, on the same side of the reference route as before.
  const bool reversal = cls == ACD_FRutCorner::Reversal;
  tagACD_FRutBuild sides = b;
  if (reversal) sides.sideFlag = b.sideFlag ? 0 : 1;
  const std::vector<double> o = offsets(sides);
  for (size_t i = 0; i < b.routes->size(); ++i) {
    tagACD_FRutRoute& r = (*b.routes)[i];
    if (r.legs.empty() || r.ends.empty()) return -1;
    const double z = preview ? 0 : r.ends.back().z;
    const tagRPT leg = plan(r.legs.back());
    const tagRPT q{corner.x + n.x * o[i], corner.y + n.y * o[i]};
    const tagRPT3 p = at(*to, n, o[i], z);
    const tagRPT3 leg3{leg.x, leg.y, z};
    if (cls == ACD_FRutCorner::Straight || reversal) {
      // The incoming direction is the reference route's, which every route shares.
      const tagRPT3 ahead{leg3.x + uIn.x, leg3.y + uIn.y, z};
      if (accFRutCornerElbow(b, i, cls, tagRVCT3{leg3, ahead}, p, preview) != 0) return -1;
      continue;
    }
    tagRPT c;
    if (!meet(leg, uIn, q, d, &c)) return -1;
    // The corner of a further route must lie ahead of its leg point and behind its new point.
    if (dot(sub(c, leg), uIn) < kTol || dot(sub(plan(p), c), d) < kTol) return -1;
    const tagRVCT3 in{leg3, {c.x, c.y, z}};
    const int built = risesAt(b, r) ? accFRutCornerRise(b, i, in, p, preview) : accFRutCornerElbow(b, i, cls, in, p, preview);
    if (built != 0) return -1;
  }
  // A run laid back past its leg point goes the other way from there on: the routes keep the
  // sides they took. Shortened back onto its own line it goes on the way it went.
  if (reversal && !preview) {
    const double back = lfigGetPtPtPtAng(to, &prev, &corner);
    if ((back > -1 && back <= 1) || (back > 359 && back <= 361)) b.sideFlag = sides.sideFlag;
  }
  return 0;
}

int accFRutBuildCorner(tagACD_FRutBuild& b, tagRPT to) {
  B_CListForm trial;
  tagRPT shown = to;
  if (accFRutAddCorner(b, &shown, &trial) != 0) {
    if (bmsgSet(kMsgCornerFailed, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return -1;
  }
  return accFRutAddCorner(b, &to, nullptr);
}

int accFRutContinueRuns(tagACD_FRutBuild& b, tagRPT to, B_CListForm* preview) {
  if (!b.routes || b.routes->empty() || !b.sheet) return -1;
  const tagACD_FRutRoute& ref = (*b.routes)[0];
  if (ref.ends.empty() || ref.legs.empty()) return -1;
  const tagRPT from = plan(ref.ends.back());
  if (len(sub(to, from)) < kTol) return -1;
  const V2 d = unit(sub(to, from));
  const V2 n = left(d);
  const std::vector<double> o = offsets(b);
  for (size_t i = 0; i < b.routes->size(); ++i) {
    tagACD_FRutRoute& r = (*b.routes)[i];
    B_FigNode* member = r.members.empty() ? nullptr : r.members.front();
    if (!member || bfigIsAlive(member) != 1 || r.ends.empty() || r.legs.empty()) return -1;
    if (r.kind < ACD_RUN_RECT || r.kind > ACD_RUN_DRAIN) return -1;
    // Where the moved segment crosses the route's member, at the member's height.
    const tagRPT s{from.x + n.x * o[i], from.y + n.y * o[i]};
    const tagRPT m0 = plan(r.legs.front()), m1 = plan(r.ends.front());
    tagRPT t;
    if (!meet(s, d, m0, unit(sub(m1, m0)), &t)) return -1;
    const double h = r.ends.back().z;
    const tagRPT3 e = at(to, n, o[i], h);
    if (dot(sub(plan(e), t), d) < kTol) return -1;
    const uint8_t kind = static_cast<uint8_t>(r.kind);
    tagACD_RootMember end;
    if (!sideEnd(b, member, t, kind, &end)) return -1;
    if (r.kind == ACD_RUN_RECT) {
      // A branch piece on the duct's face (its top or bottom for a rise or drop).
      const bool rises = risesAt(b, r);
      const double up = rises ? b.levelStep : 0;
      tagRPT3 port{};
      {
        tagACD_RootMember e2 = end;
        B_CListForm trial;
        if (!rectBranch(b, r, e2, d, up, &trial, false, &port)) return -1;
        if (!insideMember(member, trial)) return -1;
        if (rises) {
          if ((port.z - h) * b.levelStep < kTol) return -1;   // the outlet does not face the rise
          if (!riseToward(b, i, port, h, e, d, preview ? preview : &trial, nullptr)) return -1;
          if (preview) {
            *preview += trial;
            continue;
          }
        } else {
          if (dot(sub(plan(e), plan(port)), d) < kTol) return -1;   // the branch reaches past the new point
          if (preview) {
            *preview += trial;
            makeStraight(b, r, {port.x, port.y, h}, e, preview);
            continue;
          }
        }
      }
      B_FigNode* piece = nullptr;
      tagRPT3 leg{}, endPt{};
      {
        ACC_CMainDataGuard guard(0, 1);
        B_CListForm made;
        if (!rectBranch(b, r, end, d, up, &made, true, &port)) return -1;
        leg = port;
        endPt = {e.x, e.y, port.z};
        if (rises) {
          tagACD_FRutRise lift;
          if (!riseToward(b, i, port, h, e, d, nullptr, &lift)) return -1;
          piece = lift.piece;
          leg = lift.outlet;
          endPt = lift.far;
        } else {
          piece = makeStraight(b, r, port, endPt, nullptr);
        }
      }
      if (!piece) return -1;
      r.vertex.push_back({t.x, t.y, h});
      r.ends.push_back(endPt);
      r.legs.push_back(leg);
      r.members.push_back(piece);
      continue;
    }
    // A rising route's tee turns its branch up (or down) at the member; a level one toward the
    // new point.
    const bool rises = risesAt(b, r);
    const double reach = len(sub(plan(e), t));
    const tagRPT3 far = rises ? tagRPT3{end.seg.s.x, end.seg.s.y, end.seg.s.z + accFRutRiseOrThousand(b, i)}
                              : tagRPT3{end.seg.s.x + d.x * reach, end.seg.s.y + d.y * reach, end.seg.s.z};
    const tagRVCT3 line{end.seg.s, far};
    tagACD_RouteSize size = sizeOf(r);
    {
      tagACD_RootMember e2 = end;
      tagRVCT3 branch = line;
      tagACD_RouteSize s2 = size;
      B_CListForm trial;
      if (!acmdRouteBuildTeeRun(*b.ctx, b.sheet, &e2, &branch, &s2, &trial, ACD_BUILD_PREVIEW, kind, 1))
        return -1;
      if (!insideMember(member, trial)) return -1;
      if (rises) {
        if ((branch.e.z - h) * b.levelStep < kTol) return -1;   // the tee's outlet does not face the rise
        if (!riseToward(b, i, branch.e, h, e, d, preview ? preview : &trial, nullptr)) return -1;
        if (preview) *preview += trial;
        if (preview) continue;
      } else {
        if (dot(sub(plan(e), plan(branch.e)), d) < kTol) return -1;   // the tee reaches past the new point
        if (preview) {
          *preview += trial;
          makeStraight(b, r, branch.e, e, preview);
          continue;
        }
      }
    }
    B_FigNode* piece = nullptr;
    tagRPT3 port{}, leg{}, endPt = e;
    {
      ACC_CMainDataGuard guard(0, 1);
      tagRVCT3 branch = line;
      B_CListForm made;
      if (!acmdRouteBuildTeeRun(*b.ctx, b.sheet, &end, &branch, &size, &made, ACD_BUILD_COMMIT, kind, 0))
        return -1;
      port = leg = branch.e;
      if (rises) {
        tagACD_FRutRise up;
        if (!riseToward(b, i, port, h, e, d, nullptr, &up)) return -1;
        piece = up.piece;
        leg = up.outlet;
        endPt = up.far;
      } else {
        piece = makeStraight(b, r, port, e, nullptr);
      }
    }
    if (!piece) return -1;
    r.vertex.push_back({t.x, t.y, h});
    r.ends.push_back(endPt);
    r.legs.push_back(leg);
    r.members.push_back(piece);
  }
  return 0;
}

int accFRutBuildContinue(tagACD_FRutBuild& b, tagRPT to) {
  B_CListForm trial;
  if (accFRutContinueRuns(b, to, &trial) != 0) {
    if (bmsgSet(kMsgContinueFailed, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return -1;
  }
  return accFRutContinueRuns(b, to, nullptr);
}

void accFRutUndoLast(BGB_CZum* zum) {
  ACC_CMainDataGuard guard(0, 1);
  BLI_CNotePilot pilot(zum);
  if (pilot.Undo() != 1) ::MessageBeep(MB_OK);
}

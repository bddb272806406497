// The route drag's engine for an in-line fitting: the fitting is made again at its new place (in
// the range's size and the part chosen for it), the flanges fixed to it go along, the pipes it
// left are joined over its old place and merged, and the straight it lands on is split around it.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_PipeKind.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Remake.h"
#include "ACD_BMovKanro_Util.h"
#include "acl_flange.h"
#include "acmd_vrxgroup.h"
#include "figplace.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "member_routemove.h"
#include "zfg_flngno.h"
#include "zfg_linkin.h"
#include "zfg_radius.h"
#include "partengine.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD_BMovKanro_Engine");

using namespace acd_bmv;

namespace {

constexpr uint32_t kMsgRangeShort = 0x5004013D;

// What one run of the engine keeps between its steps: per side the member beyond the carried
// chain at the old place, the old outer point, and the carried members at the new place.
struct Scratch {
  B_FigNode* neighbour[2] = {nullptr, nullptr};
  tagRPT3 oldOuter[2]{};
  std::vector<B_FigNode*> carried[2];
  std::vector<B_FigNode*> run;   // the straights of the range after the member was set in
};
Scratch s_scratch;

void keyed(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

void rejoin(B_FigNode* n) {
  if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
}

// The member made again through the part engine with a code (empty: its own), a size per port (0:
// its own) and its points (none: its own); with `recheck` the joints of its moved ports are
// derived again.
bool remadeEnds(B_FigNode* n, const std::string& code, const int16_t sizes[4], const std::vector<tagRPT3>& pts,
                int recheck = 0) {
  if (!alive(n)) return false;
  Z_CBzi part(n, 1);
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  return acmdBMvRemakeMember(part, sizes, &form, code, 1, 255, recheck) == 1;
}
bool remade(B_FigNode* n, const std::string& code, int16_t size, const std::vector<tagRPT3>& pts, int recheck = 0) {
  const int16_t sizes[4] = {size, size, size, size};
  return remadeEnds(n, code, sizes, pts, recheck);
}

void setForm(B_CFormVctPt* f, const std::vector<tagRPT3>& pts) {
  f->SetNum(0);
  for (const tagRPT3& p : pts) f->Add(p);
}

std::vector<tagRPT3> shifted(std::vector<tagRPT3> pts, const tagRPT3& d) {
  for (tagRPT3& p : pts) p = add(p, d);
  return pts;
}

// The straight end at `from` re-formed to lie at `to`.
bool endTo(B_FigNode* straight, const tagRPT3& from, const tagRPT3& to) {
  tagACC_NodeListParm r{};
  r.oldPt = from;
  r.newPt = to;
  return bobjSend(straight, ZFG_MSG_FLEX_VERTEX, &r) == 0;
}

// The end of a straight nearer to a point.
tagRPT3 nearEnd(B_FigNode* n, const tagRPT3& p) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() < 2) return p;
  return dist(ps[0].point, p) <= dist(ps[1].point, p) ? ps[0].point : ps[1].point;
}

}  // namespace

namespace {

// The pair flange of a flanged member at its port `p`: laid from the port face outwards by the
// flange's length `l` in the port's size, as a straight piece modelled on the member.
B_FigNode* endFlange(B_FigNode* member, uint8_t kind, const ZFG_PortEntry& p, const tagRPT3& out, double l) {
  char code[16] = {};
  if (aclGetFlangCode(member, kind, code) != 1) return nullptr;
  tagRPT3 ends[2] = {p.point, add(p.point, mul(out, l))};
  return acmdBMvMakeChknPiece(member, nullptr, ends, p.point, code, p.size1, nullptr);
}

// Pair flanges of the part `code` at the member's ends `taps` (bit 0 its first end, bit 1 its
// second), each carried with it from then on.
void makeEndFlanges(const std::string& code, unsigned taps) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  uint8_t kind = 0;
  if (!w || code.empty() || aclChkFlngNode(code.c_str(), &kind) == 0) return;
  const std::vector<ZFG_PortEntry> ps = accPortList(w->member);
  for (size_t tap = 0; tap < ps.size() && tap < 2; ++tap) {
    if (!(taps & (1u << tap))) continue;
    const ZFG_PortEntry& p = ps[tap];
    const double l = aclPairFlangLength(kind, p.size1);
    const tagRPT3 out = unit(sub(p.point, p.body));
    // The straight beyond the end is cut back by the flange (taken away when it is no longer).
    B_FigNode* nb = joinedAt(w->member, p);
    acmdBMvRefitPipePieces(tagRVCT3{p.point, add(p.point, mul(out, l))}, nb);
    if (!alive(nb)) nb = nullptr;
    B_FigNode* flange = endFlange(w->member, kind, p, out, l);
    if (!flange) continue;
    tagACD_BMvKanroAttach at;
    at.node = flange;
    at.inner = 0;
    at.outer = 1;
    at.range = 0;
    at.carried = at.boundary = at.flange = 1;
    w->side[tap].attach.InsertAt(0, at);
    rejoin(nb);
    rejoin(flange);
  }
}

}  // namespace

int acmdBMvMakeEndFlanges(const std::string& code) {
  makeEndFlanges(code, 3);
  return 1;
}

int acmdBMvRemoveEndFlanges(Z_CBzi& part, int remove, tagRVCT3* ctr3Line, BGB_CSheet* sheets[3]) {
  for (int k = 0; sheets && k < 3; ++k) sheets[k] = nullptr;
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w || w->workCode.empty() || aclChkFlngNode(w->code.c_str(), nullptr) == 0) return 1;
  for (int s = 0; s < 2; ++s) {
    CArray<tagACD_BMvKanroAttach>& a = w->side[s].attach;
    if (a.GetSize() == 0) continue;
    B_FigNode* f = a.GetAt(0).node;
    if (!a.GetAt(0).carried || !alive(f) || zfigBziGetSubID(f) != ID_PIPE_FLNG) continue;
    if (sheets) sheets[s] = bfigGetNodeSheet(f);
    bobjDelete(f, 0);
    if (remove) a.RemoveAt(0);
  }
  // A three-port fitting's flange at its third port, with nothing or a straight beyond it.
  const std::vector<ZFG_PortEntry> ps = accPortList(part.GetNode());
  if (ps.size() != 3) return 1;
  B_FigNode* f = joinedAt(part.GetNode(), ps[2]);
  if (!isFlange(f)) return 1;
  if (ctr3Line) *ctr3Line = tagRVCT3{};
  const std::vector<ZFG_PortEntry> fp = accPortList(f);
  if (fp.size() < 2) return 1;
  const size_t facing = dist(fp[0].point, ps[2].point) <= dist(fp[1].point, ps[2].point) ? 0 : 1;
  B_FigNode* beyond = joinedAt(f, fp[1 - facing]);
  if (beyond && !isStraight(beyond)) return 1;
  if (sheets) sheets[2] = bfigGetNodeSheet(f);
  if (ctr3Line) *ctr3Line = tagRVCT3{fp[1 - facing].body, fp[1 - facing].point};
  bobjDelete(f, 0);
  return 1;
}

int acmdBMvRejoinOldPlace(int /*reducerFlag*/) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w) return 1;
  B_FigNode* a = s_scratch.neighbour[0];
  B_FigNode* b = s_scratch.neighbour[1];
  const tagRPT3 pa = s_scratch.oldOuter[0], pb = s_scratch.oldOuter[1];
  B_FigNode* kept = nullptr;
  if (isStraight(a) && isStraight(b)) {
    // Both pipes close the gap as one: the first stretched to the second, then merged into it.
    if (mergeStraights(a, nearEnd(a, pa), pb, b)) kept = a;
  } else if (isStraight(a) && alive(b)) {
    if (endTo(a, nearEnd(a, pa), pb)) rejoin(a);
    kept = a;
  } else if (isStraight(b) && alive(a)) {
    if (endTo(b, nearEnd(b, pb), pa)) rejoin(b);
    kept = b;
  } else if (alive(a) && alive(b)) {
    // Two fittings face each other: a new straight of the range's pipe, in the size of the old
    // place, closes the gap.
    B_FigNode* model = w->ranges.GetSize() > 0 ? w->ranges.GetAt(w->current).node : nullptr;
    if (!isStraight(model)) model = nullptr;
    // The bore of the flange of the fitting that faced the moved member.
    const std::vector<ZFG_PortEntry> ap = accPortList(a);
    const int at = portAt(ap, pa);
    const int flange = at >= 0 ? zfigBziGetFlngNo(a, Z_CBzi(a, 1).GetCtrNo(at)) : -1;
    int16_t oldSize = 0;
    uint8_t joint = 0;
    if (flange >= 0) zfigBziGetKucSize(a, flange, &oldSize, &joint, 0);
    kept = acmdBMvMakePipe(model, accNodeSheet(a), pa, pb, oldSize, 255);
    rejoin(kept);
  }
  if (kept && w->ranges.GetSize() > 0) w->ranges.GetAt(0).node = kept;
  return 1;
}

int acmdBMvPlaceInRange(int lengthCheck) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w || w->current < 0 || w->current >= w->ranges.GetSize()) return 0;
  B_FigNode* t = w->ranges.GetAt(w->current).node;
  CArray<B_FigNode*> run;
  if (isStraight(t)) {
    run.Add(t);
    ZFG_BziLinkInfo info;
    if (bobjSend(t, ZFG_MSG_LINK_INFO, &info) == 0) {
      if (lengthCheck && lfigCmpr1D(dist(info.pt[0], info.pt[1]), dist(w->backEnds[0], w->backEnds[1])) < 0) {
        zfigBziLinkInfoFree(&info);
        keyed(kMsgRangeShort);
        return 0;
      }
      for (int32_t k = 0; k < info.linkedCount; ++k) run.Add(info.linked[k]);
      zfigBziLinkInfoFree(&info);
    }
  }
  // The outermost members at the new place cut the straights they lie on.
  CArray<B_FigNode*> touched;
  for (int s = 0; s < 2; ++s) {
    B_FigNode* outer = s_scratch.carried[s].empty() ? w->member : s_scratch.carried[s].back();
    if (!alive(outer)) continue;
    tagACC_MsgParm50003 r;
    r.flag1 = 1;
    r.word = ZFG_LINKIN_MOVED;
    r.nodes = new B_CAEAR<B_FigNode*>(run.GetSize() > 0 ? uint32_t(run.GetSize()) : 1, 8);
    r.touched = new B_CAEAR<B_FigNode*>(8, 8);
    for (INT_PTR i = 0; i < run.GetSize(); ++i) r.nodes->Add(run.GetAt(i));
    bobjSend(outer, ZFG_MSG_LINK_IN, &r);
    for (uint32_t i = 0; i < r.touched->GetSize(); ++i) touched.Add((*r.touched)[i]);
    for (INT_PTR i = 0; i < touched.GetSize(); ++i) {
      bool held = false;
      for (INT_PTR j = 0; j < run.GetSize() && !held; ++j) held = run.GetAt(j) == touched.GetAt(i);
      if (!held) run.Add(touched.GetAt(i));
    }
  }
  // The pieces the moved member and its flanges now cover go.
  const tagRVCT3 span{w->backEnds[0], w->backEnds[1]};
  for (INT_PTR i = 0; i < run.GetSize(); ++i) {
    B_FigNode* n = run.GetAt(i);
    if (!isStraight(n)) continue;
    const std::vector<ZFG_PortEntry> ps = accPortList(n);
    if (ps.size() < 2) continue;
    bool inside = true;
    for (int e = 0; e < 2 && inside; ++e) {
      tagRPT3 foot;
      const uint32_t code = lpt3dVertToSeg(&ps[static_cast<size_t>(e)].point, &span, &foot);
      inside = (code == LFIG_POS_ON || code == LFIG_POS_AT_S || code == LFIG_POS_AT_E) &&
               lchkpos3dPtPt(&foot, &ps[static_cast<size_t>(e)].point) == 1;
    }
    if (inside) bobjDelete(n, 0);
  }
  s_scratch.run.clear();
  for (INT_PTR i = 0; i < run.GetSize(); ++i) {
    rejoin(run.GetAt(i));
    if (alive(run.GetAt(i))) s_scratch.run.push_back(run.GetAt(i));
  }
  rejoin(w->member);
  for (const std::vector<B_FigNode*>& side : s_scratch.carried)
    for (B_FigNode* n : side) rejoin(n);
  return 1;
}

int acmdBMvGroupMove(const ACC_CmpMvMap& moved, const tagRPT3& carry) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w) return 1;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  for (const auto& [node, infos] : moved) {
    if (infos.empty() || infos.front().skip || !alive(node)) continue;
    // The member's form through the drag's placement and the carry.
    Z_CBzi part(node, 1);
    B_CFormVctPt form;
    for (const tagRPT3& p : accFigPoints(node)) form.Add(p);
    lmtrans3dPush();
    lmtrans3dSetMatx(w->matrix);
    lmtrans3dOpeMove(&carry, 1);
    lmtrans3dPoly(&form, &form);
    lmtrans3dPop();
    if (acmdBMvRemakeMember(part, nullptr, &form, std::string(), 1, 255, 0) == 1) rejoin(node);
  }
  BPG_CPlaceGroup::DeleteInstance();
  return 1;
}

int acmdBMvGroupRejoin(const std::vector<tagACC_CmpReJointNodeInfo>& joints) {
  for (const tagACC_CmpReJointNodeInfo& j : joints) {
    if (!alive(j.a) || !alive(j.b)) continue;
    rejoin(j.a);
    rejoin(j.b);
  }
  return 1;
}

namespace {

// A port's stub: from the member's centre (its first axis point), taken square onto the port's
// outward line, to the port's point (the port's own line where the part gives no axis).
tagRVCT3 stubOf(B_FigNode* n, int port) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (port < 0 || static_cast<size_t>(port) >= ps.size()) return tagRVCT3{};
  const tagRPT3 p = ps[static_cast<size_t>(port)].point;
  Z_CBzi part(n, 1);
  tagRPT3 way{}, centre{};
  if (part.GetCtrVct(port, &way) == 1 && len(way) > 0.5 && part.GetVectPoi(0, &centre) == 1) {
    way = unit(way);
    return tagRVCT3{sub(p, mul(way, dot(sub(p, centre), way))), p};
  }
  return tagRVCT3{ps[static_cast<size_t>(port)].body, p};
}

// How a port moved along its own line as the member was made again: from the new stub's start
// along the new stub by the change of the stub's length.
tagRVCT3 shiftLine(const tagRVCT3& before, const tagRVCT3& after) {
  const tagRPT3 way = unit(sub(after.e, after.s));
  const double grew = dist(after.s, after.e) - dist(before.s, before.e);
  return tagRVCT3{after.s, add(after.s, mul(way, grew))};
}

// The branches of a moved tee follow it: a chain of flanges and reducers at a branch port is
// carried (or, where the port's size changed, a reducer in it taken away), then each group moves
// with the drag and along its branch by as much as the port and the chain moved it out, and is
// joined again.
void moveBranches(tagACD_BMvKanroWork& w, tagACD_BMvBranchGroup groups[2], const std::vector<ZFG_PortEntry>& own,
                  const std::vector<tagRVCT3>& stubBefore) {
  const std::vector<ZFG_PortEntry> made = accPortList(w.member);
  std::vector<tagRVCT3> shift;
  for (size_t k = 0; k < made.size(); ++k)
    shift.push_back(k < stubBefore.size() ? shiftLine(stubBefore[k], stubOf(w.member, static_cast<int>(k)))
                                          : tagRVCT3{});
  auto shiftOf = [&](int k) {
    return k >= 0 && static_cast<size_t>(k) < shift.size() ? shift[static_cast<size_t>(k)] : tagRVCT3{};
  };
  tagRVCT3 chainLine[2]{};
  double chainDeleted[2] = {0, 0};
  for (int gi = 0; gi < 2; ++gi) {
    tagACD_BMvBranchGroup& g = groups[gi];
    const int v = g.branchCtr;
    if (!g.hasBranch || !g.chain || made.size() < 3 || v < 0 || static_cast<size_t>(v) >= made.size() ||
        static_cast<size_t>(v) >= own.size())
      continue;
    B_FigNode* first = joinedAt(w.member, made[static_cast<size_t>(v)]);
    if (!first) first = joinedAt(w.member, own[static_cast<size_t>(v)]);
    if (!first) continue;
    tagACD_BMvPortChainReq req;
    req.flange = v;
    req.newSize = made[static_cast<size_t>(v)].size1;
    req.oldSize = own[static_cast<size_t>(v)].size1;
    req.target = made[static_cast<size_t>(v)].point;
    req.carryStart = apply(w.matrix, own[static_cast<size_t>(v)].point);
    req.carryEnd = made[static_cast<size_t>(v)].point;
    req.shift = shiftOf(v);
    const std::vector<ZFG_PortEntry> fp = accPortList(first);
    req.startCtr = static_cast<int16_t>(portAt(fp, own[static_cast<size_t>(v)].point));
    req.start = first;
    B_FigNode* carried = nullptr;
    int32_t tap = -1;
    acmdBMvCarryPortChain(Z_CBzi(w.member, 1), req, &chainLine[gi], &chainDeleted[gi], &carried, &tap);
  }
  for (int gi = 0; gi < 2; ++gi) {
    tagACD_BMvBranchGroup& g = groups[gi];
    if (!g.hasBranch) continue;
    tagRPT3 carry{0, 0, 0};
    if (g.branchCtr < 0) {
      const tagRVCT3 l = shiftOf(2);
      carry = sub(l.e, l.s);
    } else {
      // Along the branch by the port's shift and the chain's growth, back by what the chain lost.
      const tagRVCT3 l = shiftOf(g.branchCtr);
      const tagRVCT3 stub = stubOf(w.member, g.branchCtr);
      const tagRPT3 way = unit(sub(stub.e, stub.s));
      const double grew = dot(sub(l.e, l.s), way) + dot(sub(chainLine[gi].e, chainLine[gi].s), way);
      carry = mul(way, grew - chainDeleted[gi]);
    }
    acmdBMvGroupMove(g.moved, carry);
    acmdBMvGroupRejoin(g.joints);
  }
  rejoin(w.member);
}

}  // namespace

namespace {

// The in-line fitting or the tee moved onto the current range; a tee takes what hangs on its
// branches along.
int moveOnRoute(bool tee) {
  tagACD_BMvKanroWork* wp = acmdBMvKanroWork();
  if (!wp || wp->current < 0 || wp->current >= wp->ranges.GetSize()) return 0;
  tagACD_BMvKanroWork& w = *wp;
  const tagACD_BMvKanroRange& range = w.ranges.GetAt(w.current);
  // The fitting takes the range's size (it keeps its own where its carried reducers already end
  // in that size) and, with what is carried with it, must fit into the range.
  const int16_t rangeSize = acmdBMvTargetSize(w);
  if (!madeIn(w.workCode.empty() ? w.code : w.workCode, rangeSize) ||
      lfigCmpr1D(dist(range.start, range.end), dist(w.backEnds[0], w.backEnds[1])) < 0) {
    keyed(kMsgRangeShort);
    w.workCode.clear();
    return 0;
  }
  s_scratch = Scratch{};
  const std::vector<ZFG_PortEntry> own = accPortList(w.member);
  if (own.size() < 2) return -1;
  std::vector<B_FigNode*> oldCarried[2];
  bool keptFlange[2] = {false, false};   // the side stood against another fitting's flange
  for (int s = 0; s < 2; ++s) {
    s_scratch.oldOuter[s] = own[static_cast<size_t>(s)].point;
    const CArray<tagACD_BMvKanroAttach>& a = w.side[s].attach;
    const int going = acmdBMvCarriedGoing(w, s);
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
      const tagACD_BMvKanroAttach& at = a.GetAt(i);
      if (!alive(at.node)) continue;
      if (i >= going) {
        keptFlange[s] = i == 0 && at.flange && !at.carried;
        s_scratch.neighbour[s] = at.node;
        break;
      }
      oldCarried[s].push_back(at.node);
      const std::vector<ZFG_PortEntry> ps = accPortList(at.node);
      if (at.outer >= 0 && static_cast<size_t>(at.outer) < ps.size()) s_scratch.oldOuter[s] = ps[static_cast<size_t>(at.outer)].point;
    }
  }
  // A part code chosen in the exchange where either part is flanged: the old flanges go.
  const bool anyFlanged =
      !w.workCode.empty() && (aclChkFlngNode(w.workCode.c_str(), nullptr) != 0 || aclChkFlngNode(w.code.c_str(), nullptr) != 0);
  // The members carried with the fitting are made again at the new place in the range's size: one
  // whose part is not made in that size could not follow, so nothing moves (the drag goes on).
  for (int s = 0; s < 2 && !anyFlanged; ++s)
    for (B_FigNode* c : oldCarried[s])
      if (!isReducer(c) && w.newSize > 0 && w.newSize != sizeOf(c) && !madeIn(codeOf(c), w.newSize)) {
        keyed(kMsgRangeShort);
        w.workCode.clear();
        s_scratch = Scratch{};
        return 0;
      }
  // The branch groups of a tee: what follows each branch, collected before anything moves; the
  // stub of each port (from the tee's centre to the port) as it was.
  tagACD_BMvBranchGroup groups[2];
  std::vector<tagRVCT3> stubBefore;
  if (tee) {
    acmdBMvBranchGroupsCollect(Z_CBzi(w.member, 1), groups);
    const int32_t flags[4] = {1, 1, 1, 1};
    for (tagACD_BMvBranchGroup& g : groups) {
      if (!g.hasBranch || !alive(g.start.GetNode())) continue;
      acmdVRXGroupGetMoveNodeInfo(g.start.GetNode(), &g.moved, flags, &g.stops, 0);
      acmdVRXGroupCutMoveNodeInfo(&g.moved, nullptr);
      acmdVRXGroupGetJointNodeInfo(&g.moved, &g.joints);
    }
    for (size_t k = 0; k < own.size(); ++k) stubBefore.push_back(stubOf(w.member, static_cast<int>(k)));
  }
  std::vector<tagRPT3> form;
  for (uint32_t i = 0; i < w.formNew.count; ++i) form.push_back(w.formNew.GetPt(i));
  if (!tee) {
    // The fitting as the engine makes it in the range's size and its part must fit into the
    // range's straight run; an end past the run's end brings it back onto the run.
    Z_CBzi part(w.member, 1);
    int16_t fitSizes[4] = {w.newSize, w.newSize, w.newSize, w.newSize};
    B_CFormVctPt fitted;
    for (const tagRPT3& p : form) fitted.Add(p);
    tagACD_BMvFitReq fit;
    fit.member = &part;
    fit.sizes = fitSizes;
    fit.form = &fitted;
    fit.code = w.workCode;
    fit.endA = w.side[0].ctr;
    fit.endB = w.side[1].ctr;
    fit.dest = w.current > 0 ? range.node : nullptr;
    if (acmdBMvFitToRange(fit) != 1) {
      keyed(kMsgRangeShort);
      w.workCode.clear();
      s_scratch = Scratch{};
      return 0;
    }
    form = fitted.Points();
  }
  // A tee keeps its branches' sizes; its run ends take the size of the stretch it lands on.
  const int16_t runSize = tee && w.newSize != sizeOf(w.member) ? w.newSize : 0;
  const int16_t teeSizes[4] = {runSize, runSize, 0, 0};
  // A flanged fitting exchanged for another part leaves its flanges at the old place.
  if (!tee) {
    Z_CBzi part(w.member, 1);
    tagRVCT3 ctr3;
    BGB_CSheet* sheets[3];
    acmdBMvRemoveEndFlanges(part, 0, &ctr3, sheets);
  }
  if (tee ? !remadeEnds(w.member, w.workCode, teeSizes, form) : !remade(w.member, w.workCode, w.newSize, form))
    return -1;
  const std::vector<ZFG_PortEntry> now = accPortList(w.member);
  for (int s = 0; s < 2; ++s) {
    tagRPT3 expected = now[static_cast<size_t>(s)].point;
    for (B_FigNode* c : oldCarried[s]) {
      if (anyFlanged) {
        if (alive(c)) bobjDelete(c, 0);
        continue;
      }
      std::vector<tagRPT3> pts = accFigPoints(c);
      for (tagRPT3& p : pts) p = apply(w.matrix, p);
      // A flange takes the fitting's size; a reducer goes along in its own sizes.
      const int16_t size = isReducer(c) ? 0 : w.newSize;
      if (!remade(c, "", size, pts)) continue;
      // The chain stays closed when the flange's length changed with the size.
      std::vector<ZFG_PortEntry> ps = accPortList(c);
      if (ps.size() < 2) continue;
      const int in = dist(ps[0].point, expected) <= dist(ps[1].point, expected) ? 0 : 1;
      const tagRPT3 d = sub(expected, ps[static_cast<size_t>(in)].point);
      if (len(d) > 0 && remade(c, "", size, shifted(accFigPoints(c), d))) ps = accPortList(c);
      expected = ps[static_cast<size_t>(1 - in)].point;
      s_scratch.carried[s].push_back(c);
    }
    w.backEnds[s] = expected;
  }
  // A reducer carried with an in-line fitting leaves straights of two sizes on its two sides,
  // which cannot close over the old place as one.
  bool reducerCarried = false;
  for (int s = 0; s < 2; ++s)
    for (INT_PTR i = 0; i < acmdBMvCarriedGoing(w, s); ++i) reducerCarried |= w.side[s].attach.GetAt(i).reducer != 0;
  if (w.current == 0 && (tee || reducerCarried)) {
    // Within its own range the straights on both sides follow it: one lengthens, the other
    // shortens.
    for (int s = 0; s < 2; ++s) w.outerBefore[s] = s_scratch.oldOuter[s];
    Z_CBzi part(w.member, 1);
    acmdBMvTrimSides(part, w.backEnds, 255);
    rejoin(w.member);
    for (const std::vector<B_FigNode*>& side : s_scratch.carried)
      for (B_FigNode* n : side) rejoin(n);
  } else {
    // The stretch is closed over the old place and split at the new one.
    acmdBMvRejoinOldPlace(w.current == 0 ? 0 : 1);
    acmdBMvPlaceInRange(0);
    if (tee) {
      // Where the tee's run ends now meet a straight of another size, a reducer steps between.
      Z_CBzi part(w.member, 1);
      const std::set<int> runEnds = {w.side[0].ctr, w.side[1].ctr};
      acmdBMvFixPortSizes(part, &runEnds, 1);
    }
  }
  // A part chosen in the exchange that is flanged gets its pair flanges at the new place; a
  // flanged fitting that stood against another one's flange gets its own on that side.
  if (anyFlanged) acmdBMvMakeEndFlanges(w.workCode);
  else if (!tee) makeEndFlanges(w.workCode.empty() ? w.code : w.workCode, (keptFlange[0] ? 1u : 0u) | (keptFlange[1] ? 2u : 0u));
  if (tee) moveBranches(w, groups, own, stubBefore);
  // A side that does not end in the range's size gets a reducer into the range's straight.
  if (w.current > 0 && w.current < w.ranges.GetSize()) acmdBMvInsertSideReducers(sizeOf(w.ranges.GetAt(w.current).node));
  s_scratch = Scratch{};
  return 1;
}

}  // namespace

int acmdBMvMoveFitting() { return moveOnRoute(false); }
int acmdBMvMoveBranch() { return moveOnRoute(true); }

namespace {

// What is joined at a fitting's end that moved from `from` to `to` follows it: a straight's end
// is re-formed to meet it again; the flanges and reducers between the fitting and its pipe move
// along by as much, the straight beyond them meeting the last one again.
void followEnd(B_FigNode* next, const tagRPT3& from, const tagRPT3& to) {
  const tagRPT3 d = sub(to, from);
  tagRPT3 at = from;
  std::vector<B_FigNode*> moved;
  for (int guard = 0; alive(next) && guard < 20; ++guard) {
    if (isStraight(next)) {
      endTo(next, at, add(at, d));
      break;
    }
    if (!isFlange(next) && !isReducer(next)) break;
    const std::vector<ZFG_PortEntry> ps = accPortList(next);
    const int in = portAt(ps, at);
    if (in < 0 || ps.size() != 2) break;
    const ZFG_PortEntry far = ps[static_cast<size_t>(1 - in)];
    B_FigNode* beyond = joinedAt(next, far);
    if (!remade(next, "", 0, shifted(accFigPoints(next), d))) break;
    moved.push_back(next);
    at = far.point;
    next = beyond;
  }
  for (B_FigNode* n : moved) rejoin(n);
}

// Remakes a member at a size, keeping its points (a fitting of more than two ends passed along
// its run, a tee, takes the size on its run only: its branches keep theirs); what is joined at a
// fitting's ends that moved with the size follows them. The joints are made again later.
void resize(B_FigNode* n, int16_t size, const std::string& code = std::string()) {
  if (!alive(n) || size <= 0 || (sizeOf(n) == size && code.empty())) return;
  const std::vector<ZFG_PortEntry> before = accPortList(n);
  std::vector<B_FigNode*> beside;
  for (const ZFG_PortEntry& p : before) beside.push_back(isStraight(n) ? nullptr : joinedAt(n, p));
  const int16_t branch = before.size() > 2 ? 0 : size;
  const int16_t sizes[4] = {size, size, branch, branch};
  if (!remakeEnds(n, code, sizes, {})) return;
  const std::vector<ZFG_PortEntry> after = accPortList(n);
  for (size_t i = 0; i < beside.size() && i < after.size(); ++i)
    if (beside[i] && lchkpos3dPtPt(&before[i].point, &after[i].point) != 1)
      followEnd(beside[i], before[i].point, after[i].point);
}

bool isInlineFitting(B_FigNode* n) {
  const uint16_t k = alive(n) ? zfigBziGetSubID(n) : 0xFFFF;
  return k == ID_PIPE_VALV || k == ID_PIPE_STRN || k == ID_PIPE_FLEXTUG || k == ID_PIPE_FREE_VALV;
}

// The part exchange for a fitting that a reducer passes and that is not made in `size`: 0 with
// the part chosen in `chosen` (empty when the exchange was cancelled: the fitting is left as it
// is), 1 when the reducer is to stop just before the fitting, 2 when the move is to be given up.
int exchangePassed(tagACD_BMvKanroWork& w, B_FigNode* fitting, int16_t size, std::string* chosen) {
  B_CListForm outline;
  // The fitting shown as the line between its two ends.
  const std::vector<ZFG_PortEntry> ends = accPortList(fitting);
  if (ends.size() >= 2) {
    B_CFormVctPt f;
    f.Add(ends[0].point);
    f.Add(ends[1].point);
    outline.Entry(f);
  }
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  BDP_HTEMP temp = bdspTempFig(w.zid, &info, &outline, 0);
  auto drop = [&] {
    if (temp && temp != 1) bdspTempDel(&temp);
    temp = 0;
  };
  std::string code = codeOf(fitting);
  for (;;) {
    const int r = acmdBMvPartExchange(fitting, &code);
    if (r == -1) {
      drop();
      return 0;
    }
    if (!acmdBMvCheckSizeLacking(fitting, size, code)) {
      drop();
      *chosen = code;
      return 0;
    }
    ACD_CBMovKanroNoSize dlg(2, nullptr);
    dlg.DoModal();
    if (dlg.m_nResult != 0) drop();
    if (dlg.m_nResult == 0) continue;
    return dlg.m_nResult == 1 ? 1 : 2;
  }
}

// The outward port of a member on the walk of a side, -1 when the walk did not reach it.
int attachOuter(const CArray<tagACD_BMvKanroAttach>& a, B_FigNode* n) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a.GetAt(i).node == n) return a.GetAt(i).outer;
  return -1;
}

// The range index at which the walk of a side reached a member, -1 when it did not.
int attachRange(const CArray<tagACD_BMvKanroAttach>& a, B_FigNode* n) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a.GetAt(i).node == n) return a.GetAt(i).range;
  return -1;
}

// The reducer's form on `pipe`, its end of side `s` butted against the fitting that follows the
// pipe on that side; false when the pipe is shorter than the reducer.
bool stopBefore(tagACD_BMvKanroWork& w, B_FigNode* pipe, B_FigNode* fitting, int s, std::vector<tagRPT3>* form) {
  const std::vector<ZFG_PortEntry> pp = accPortList(pipe);
  if (pp.size() < 2) return false;
  // The pipe's end at the fitting, and the direction the walk went there.
  int at = -1;
  for (int k = 0; k < 2; ++k)
    if (joinedAt(pipe, pp[static_cast<size_t>(k)]) == fitting) at = k;
  if (at < 0) return false;
  const tagRPT3 p = pp[static_cast<size_t>(at)].point;
  const tagRPT3 walk = unit(sub(p, pp[static_cast<size_t>(1 - at)].point));
  const double l = dist(w.ends[0], w.ends[1]);
  ZFG_BziLinkInfo info;
  double run = dist(pp[0].point, pp[1].point);
  if (bobjSend(pipe, ZFG_MSG_LINK_INFO, &info) == 0) {
    run = dist(info.pt[0], info.pt[1]);
    zfigBziLinkInfoFree(&info);
  }
  if (lfigCmpr1D(run, l) < 0) return false;
  // Side B forward: end B at the fitting; side A forward: end A at it.
  const tagRPT3 endA = s == 1 ? sub(p, mul(walk, l)) : p;
  const tagRPT3 dir = s == 1 ? walk : mul(walk, -1);
  double m[16];
  acmdBMvRigid(sub(w.ends[1], w.ends[0]), dir, w.ends[0], endA, m);
  form->clear();
  for (uint32_t i = 0; i < w.formBefore.count; ++i) form->push_back(apply(m, w.formBefore.GetPt(i)));
  w.backEnds[0] = endA;
  w.backEnds[1] = add(endA, mul(dir, l));
  setForm(&w.formNew, *form);
  return true;
}

}  // namespace

int acmdBMvDropOldFlanges(Z_CBzi& fitting) {
  B_FigNode* f = fitting.GetNode();
  if (!alive(f)) return 1;
  const std::vector<ZFG_PortEntry> ps = accPortList(f);
  for (size_t k = 0; k < ps.size() && k < 2; ++k) {
    B_FigNode* fl = joinedAt(f, ps[k]);
    if (!alive(fl) || zfigBziGetSubID(fl) != ID_PIPE_FLNG) continue;
    const std::vector<ZFG_PortEntry> fp = accPortList(fl);
    if (fp.size() != 2) continue;
    const size_t nearPort = dist(fp[0].point, ps[k].point) <= dist(fp[1].point, ps[k].point) ? 0 : 1;
    const tagRPT3 farPt = fp[1 - nearPort].point, nearPt = fp[nearPort].point;
    B_FigNode* beyond = joinedAt(fl, fp[1 - nearPort]);
    BGB_CSheet* sheet = bfigGetNodeSheet(fl);
    bobjDelete(fl, 0);
    // The member beyond the flange closes up to the fitting.
    if (isStraight(beyond)) {
      endTo(beyond, farPt, nearPt);
      rejoin(beyond);
    } else if (alive(beyond)) {
      rejoin(acmdBMvMakePipeOfNode(beyond, sheet, farPt, nearPt, -1, 255));
    }
  }
  return 0;
}

int acmdBMvAddFlanges(Z_CBzi& fitting, const std::string& code, int outPort, tagRPT3* last,
                      const std::vector<B_FigNode*>& straights) {
  uint8_t kind = 0;
  B_FigNode* f = fitting.GetNode();
  if (!alive(f) || code.empty() || aclChkFlngNode(code.c_str(), &kind) == 0) return 1;
  const std::vector<ZFG_PortEntry> ps = accPortList(f);
  for (size_t tap = 0; tap < ps.size() && tap < 2; ++tap) {
    const ZFG_PortEntry& p = ps[tap];
    B_FigNode* nb = straightAtPort(f, p, straights);
    if (!nb && alive(joinedAt(f, p))) {
      keyed(kMsgRangeShort);
      return 2;
    }
    // The straight beyond makes room for the flange: it must be longer than the flange.
    const double l = aclPairFlangLength(kind, p.size1);
    const tagRPT3 out = unit(sub(p.point, p.body));
    if (nb) {
      const std::vector<ZFG_PortEntry> np = accPortList(nb);
      if (np.size() < 2 || lfigCmpr1D(dist(np[0].point, np[1].point), l) <= 0) {
        keyed(kMsgRangeShort);
        return 2;
      }
      acmdBMvRefitPipePieces(tagRVCT3{p.point, add(p.point, mul(out, l))}, nb);
    }
    B_FigNode* flange = endFlange(f, kind, p, out, l);
    if (!flange) return -1;
    rejoin(nb);
    rejoin(flange);
    if (last && static_cast<int>(tap) == outPort) *last = add(p.point, mul(out, l));
  }
  return 0;
}

int acmdBMvReducerStopBefore(int index, const std::vector<B_FigNode*>& list, Z_CBzi& reducer, B_FigNode* fitting,
                             B_FigNode** pipe, size_t* kept) {
  tagACD_BMvKanroWork* wp = acmdBMvKanroWork();
  if (!wp || index < 0 || static_cast<size_t>(index) >= list.size() || reducer.GetNode() != wp->member) return 0;
  // The stopping straight: the member before the fitting, or before its companion flange.
  size_t stop = static_cast<size_t>(index);
  while (stop > 0 && isFlange(list[stop - 1])) --stop;
  B_FigNode* p = stop > 0 ? list[stop - 1] : nullptr;
  std::vector<tagRPT3> form;
  if (!isStraight(p) || !stopBefore(*wp, p, fitting, wp->sideIndex, &form)) {
    keyed(kMsgRangeShort);
    return 0;
  }
  if (pipe) *pipe = p;
  if (kept) *kept = stop - 1;
  return 1;
}

int acmdBMvMoveReducer() {
  tagACD_BMvKanroWork* wp = acmdBMvKanroWork();
  if (!wp || wp->current < 0 || wp->current >= wp->ranges.GetSize()) return 0;
  tagACD_BMvKanroWork& w = *wp;
  const std::vector<ZFG_PortEntry> own = accPortList(w.member);
  if (own.size() < 2) return 0;
  std::vector<tagRPT3> form;
  for (uint32_t i = 0; i < w.formNew.count; ++i) form.push_back(w.formNew.GetPt(i));
  // Inside its own stretch: the reducer is made again there and the straights beside it follow.
  auto withinOwn = [&](const std::vector<tagRPT3>& at) {
    if (!remade(w.member, "", 0, at)) return 0;
    const std::vector<ZFG_PortEntry> now = accPortList(w.member);
    tagRPT3 back[2];
    for (int s = 0; s < 2; ++s) {
      w.outerBefore[s] = own[static_cast<size_t>(s)].point;
      back[s] = now[static_cast<size_t>(s)].point;
    }
    Z_CBzi part(w.member, 1);
    acmdBMvTrimSides(part, back, 255);
    rejoin(w.member);
    Z_CBzi moved(w.member, 1);
    acmdBMvMergeNeighbour(moved);
    return 0;
  };
  if (w.current == 0) return withinOwn(form);
  const int s = w.sideIndex;
  const int o = 1 - s;
  // The size of the reducer's other side: what the members it passes take.
  const int16_t size = own[static_cast<size_t>(o)].size1;
  B_FigNode* back = nullptr;   // the straight on the other side at the old place
  const CArray<tagACD_BMvKanroAttach>& other = w.side[o].attach;
  if (other.GetSize() > 0 && isStraight(other.GetAt(0).node)) back = other.GetAt(0).node;
  // The members passed, from the old place up to the range's straight.
  B_FigNode* target = w.ranges.GetAt(w.current).node;
  std::vector<B_FigNode*> passed;
  const CArray<tagACD_BMvKanroAttach>& a = w.side[s].attach;
  for (INT_PTR i = 0; i < a.GetSize() && a.GetAt(i).node != target; ++i)
    if (alive(a.GetAt(i).node)) passed.push_back(a.GetAt(i).node);
  // A valve the reducer would pass that is not made in the size: another part is chosen for it
  // first, or the move is given up before anything changed.
  std::vector<std::string> codes(passed.size());
  for (size_t i = 0; i < passed.size(); ++i) {
    if (!isInlineFitting(passed[i]) || madeIn(codeOf(passed[i]), size)) continue;
    const int r = exchangePassed(w, passed[i], size, &codes[i]);
    if (r == 2) return 2;
    if (r != 1) continue;
    Z_CBzi reducer(w.member, 1);
    B_FigNode* pipe = nullptr;
    size_t stop = 0;
    if (!acmdBMvReducerStopBefore(static_cast<int>(i), passed, reducer, passed[i], &pipe, &stop)) return 0;
    form.clear();
    for (uint32_t k = 0; k < w.formNew.count; ++k) form.push_back(w.formNew.GetPt(k));
    if (attachRange(a, pipe) == 0) return withinOwn(form);
    passed.resize(stop);
    codes.resize(stop);
    target = pipe;
    w.ranges.GetAt(w.current).node = pipe;
    break;
  }
  if (!remade(w.member, "", 0, form)) return 0;
  for (size_t i = 0; i < passed.size(); ++i) {
    // A fitting exchanged for another part loses the flanges of its old part first; a flanged
    // new part gets its own pair flanges once it is made in the size.
    const bool exchanged = !codes[i].empty() && codes[i] != codeOf(passed[i]);
    Z_CBzi part(passed[i], 1);
    if (exchanged) acmdBMvDropOldFlanges(part);
    resize(passed[i], size, codes[i]);
    if (!exchanged) continue;
    Z_CBzi made(passed[i], 1);
    std::vector<B_FigNode*> straights = passed;
    straights.push_back(back);
    const int r = acmdBMvAddFlanges(made, codes[i], attachOuter(a, passed[i]), nullptr, straights);
    if (r == -1 || r == 2) return 2;
  }
  // The old place: the straight on the other side reaches over it to the first member passed.
  if (isStraight(back)) endTo(back, own[static_cast<size_t>(o)].point, own[static_cast<size_t>(s)].point);
  s_scratch = Scratch{};
  acmdBMvPlaceInRange(0);
  // The pieces of the range's straight between the passed members and the reducer take the size.
  const std::vector<ZFG_PortEntry> now = accPortList(w.member);
  B_FigNode* near = nullptr;
  for (B_FigNode* n : s_scratch.run)
    if (isStraight(n) && portAt(accPortList(n), now[static_cast<size_t>(o)].point) >= 0) near = n;
  for (B_FigNode* n = near; n;) {
    resize(n, size);
    passed.push_back(n);
    // On along the straights in line towards the passed members.
    B_FigNode* next = nullptr;
    for (const ZFG_PortEntry& p : accPortList(n)) {
      B_FigNode* j = joinedAt(n, p);
      if (isStraight(j) && sizeOf(j) != size && j != near) next = j;
    }
    n = next;
  }
  // A member that could not take the size (a valve whose exchange was cancelled) keeps its own
  // between two new reducers.
  std::vector<B_FigNode*> straights = passed;
  straights.push_back(back);
  for (INT_PTR i = 0; i < a.GetSize() && a.GetAt(i).node != target; ++i) {
    const tagACD_BMvKanroAttach& at = a.GetAt(i);
    if (alive(at.node) && !isStraight(at.node)) acmdBMvReducersAtPorts(at.node, size, at.inner, at.outer, straights);
  }
  for (B_FigNode* n : passed) rejoin(n);
  rejoin(back);

  rejoin(w.member);
  // The straights at the old place are one again.
  if (isStraight(back) && !passed.empty() && isStraight(passed.front())) {
    tagZFG_MergeParm m;
    m.nodes.Add(back);
    m.nodes.Add(passed.front());
    if (bobjSend(back, ZFG_MSG_MERGE_STRAIGHTS, &m) == 0) rejoin(back);
  }
  Z_CBzi moved(w.member, 1);
  acmdBMvMergeNeighbour(moved);
  return 0;
}

int acmdBMvDispatch() {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w) return -1;
  const tagRPT3 before = w->formBefore.GetPt(0), after = w->formNew.GetPt(0);
  if (lchkpos3dPtPt(&before, &after) == 1) return -1;
  BFGUR_CMark mark;
  mark.Now(0);
  switch (w->moveKind) {
    case 0: return acmdBMvMoveFitting();
    case 2: return acmdBMvMoveBranch();
    case 1: {
      const int r = acmdBMvMoveReducer();
      if (r == 2) {
        mark.Wind();
        return 1;
      }
      return r == -1 ? -1 : 1;
    }
    default: return 1;
  }
}

// The commit of "bedit" step 505 for one figure: the figure slides by its offset along its own
// run, rising or falling with the run's slope, with the small parts it carries; the run pieces
// on its two sides are laid again to meet it (stretched on one side and shortened on the other,
// or merged into one when it leaves their range), unless its two neighbours cannot be one run
// (duct against pipe, single against double line, flanges of other sizes): then it is moved
// alone and its joints are rebuilt where it lands.
#include <cmath>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACD_BMovKanro_Remake.h"
#include "ACD_BMovKanro_Util.h"
#include "AcmdBEdit02.h"
#include "AcmdRootContext.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "acl_flange.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_endattr.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"
#include "zco_compdisp.h"
#include "zfg_keepattr.h"
#include "zfg_linkin.h"
#include "zfg_reibai.h"
#include "zomt.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBEdit02_AlignMove");

using namespace acd_bmv;

namespace {

bool isComp(B_FigNode* n) { return alive(n) && (n->kind & 0xFFFF) == FIG_KIND_COMPONENT; }

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

// The height change of a plan move (dx, dy) along a run of direction d.
double slopeRise(const tagRPT3& d, double dx, double dy) {
  if (lfigCmpr0D(d.x) != 0) return d.z * dx / d.x;
  if (lfigCmpr0D(d.y) != 0) return d.z * dy / d.y;
  return 0;
}

// Every member of the figure's chain.
std::vector<B_FigNode*> chainNodes(B_FigNode* n, bool aliveTest) {
  std::vector<B_FigNode*> out;
  if (aliveTest && !alive(n)) return out;
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (chain.GetChainInfoData(n, nullptr, 0) != 0) return out;
  for (int i = 0; i < chain.GetCount(); ++i)
    if (const Z_CChainInfo::Entry* e = chain.GetEntry(i)) out.push_back(e->node);
  return out;
}

// The figure moved by a vector: a member made again on its points so moved, a unit moved.
void moveBy(B_FigNode* n, const tagRPT3& v) {
  if (!alive(n)) return;
  if (isComp(n)) {
    tagRPT3 by = v;
    bobjSend(n, ZCO_MSG_MOVE, &by);
    return;
  }
  B_CFormVctPt form;
  for (const tagRPT3& p : accFigPoints(n)) form.Add(add(p, v));
  Z_CBzi part(n, 1);
  acmdBMvRemakeMember(part, nullptr, &form, std::string(), 1, 255, 0);
}

// The joints of the figure refreshed against the members of its chain, then made again.
void refreshJoints(B_FigNode* n, const std::vector<B_FigNode*>& chain, bool comp) {
  if (!alive(n)) return;
  tagACC_MsgParm50003 r;
  accMsgParm50003Init(&r);
  r.flag0 = 1;
  r.flag1 = comp ? 1 : 0;
  r.flag2 = 0;
  r.word = ZFG_LINKIN_MOVED;
  r.nodes = new B_CAEAR<B_FigNode*>(chain.empty() ? 1u : static_cast<uint32_t>(chain.size()), 8);
  for (B_FigNode* c : chain)
    if (alive(c) && c != n) r.nodes->Add(c);
  bobjSend(n, ZFG_MSG_LINK_IN, &r);
  accMsgParm50003Free(&r);
}

// The two neighbours that hold the figure in its run: the first figures met beyond what it
// carries (a carried kind met there is passed over), else beyond its own ends.
void outsideNeighbours(const tagACD_BMvAlignWork& w, B_FigNode** n1, B_FigNode** n2) {
  *n1 = *n2 = nullptr;
  auto take = [&](B_FigNode* x, bool distinct) {
    if (!x || x == w.node) return;
    for (B_FigNode* c : w.carried)
      if (x == c) return;
    if (isMember(x) && acmdBMvAlignIsCarriedKind(x)) return;
    if (!*n1) *n1 = x;
    else if (!*n2 && (!distinct || x != *n1)) *n2 = x;
  };
  for (B_FigNode* c : w.carried)
    for (const ZFG_PortEntry& p : accPortList(c)) take(joinedAt(c, p), false);
  if (w.carried.empty() || !*n2)
    for (const ZFG_PortEntry& p : accPortList(w.node)) take(joinedAt(w.node, p), true);
}

// The duct or pipe size of a member's first flange, 0 where the end has none.
struct FlangeSizes {
  int16_t a = 0, b = 0;
};
FlangeSizes flangeSizes(B_FigNode* n, uint16_t family) {
  FlangeSizes s;
  if (family == 0x2000) {
    ZBA_PipeEnd e{};
    if (zfigBziGetFlngAtr(n, 0, &e)) s.a = e.noSize == 1 ? 0 : e.size;
    return s;
  }
  ZBA_DuctEnd e{};
  if (zfigBziGetFlngAtr(n, 0, &e)) {
    s.a = e.noSize == 1 ? 0 : e.size1;
    s.b = e.noSize == 1 ? 0 : e.size2;
  }
  return s;
}

bool flanged(B_FigNode* n) {
  const std::string code = codeOf(n);
  return !code.empty() && aclChkFlngNode(code.c_str(), nullptr) != 0;
}

// Whether the two neighbours can be one run again: both members of one family and one
// representation, their flanges of one size (compared only where both are flanged, unless
// `always`).
bool canRejoin(B_FigNode* n1, B_FigNode* n2, bool always) {
  if (!n1 || !n2) return true;
  if (!isMember(n1) || !isMember(n2)) return false;
  if (Z_CBziComn(n1).GetTanFuku() != Z_CBziComn(n2).GetTanFuku()) return false;
  const uint16_t f1 = zfigBziGetSubID(n1) & 0xF000, f2 = zfigBziGetSubID(n2) & 0xF000;
  if (f1 != 0 && f1 != 0x1000 && f1 != 0x2000) return true;
  if (f1 != f2) return false;
  if (!always && !(flanged(n1) && flanged(n2))) return true;
  const FlangeSizes a = flangeSizes(n1, f1), b = flangeSizes(n2, f2);
  return a.a == b.a && (f1 != 0 || a.b == b.b);
}

// The omission marks of a run piece hidden again after its neighbour moved.
void hideOmissionsAgain(B_FigNode* run) {
  if (!alive(run)) return;
  Z_COmitBziGetLinkAttr links;
  if (bobjSend(run, ZFG_MSG_OMIT_LINK_ATTR, &links) == 0) zomtSubOmitHide(run, &links, 1, 0);
}

// The two ends of a run piece (its axis): start, end.
bool axisOf(B_FigNode* n, tagRVCT3* out) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() != 2) return false;
  *out = tagRVCT3{ps[0].point, ps[1].point};
  return true;
}

// A run piece laid again on a new axis, after the old one as pattern.
B_FigNode* relay(tagACD_RootContext& ctx, B_FigNode* piece, BGB_CSheet* sheet, tagRVCT3 axis) {
  tagRVCT3 old;
  if (!axisOf(piece, &old)) return nullptr;
  tagRPT3 side{};
  const tagRPT3 up{0, 0, 1};
  acmdRouteSideVector(&old, &up, 0, 0, 0, 0, &side);
  tagACD_RouteSize none{};
  return acmdRouteMakeStraightRun(ctx, sheet ? sheet : accNodeSheet(piece), piece, &axis, &side, &none,
                                  nullptr, 0, 255, 0,
                                  Z_CBziComn(piece).GetTanFuku(), 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
}

// The kept attributes of a run piece's ends, taken before it is laid again and handed to the new
// piece after.
struct Kept {
  tagZFG_DisplayControl store;
  tagRVCT3 axis{};
  bool held = false;
};
void keep(B_FigNode* piece, Kept* k) {
  k->store = tagZFG_DisplayControl{};
  k->store.kind = ZFG_KEEP_STORE;
  k->held = axisOf(piece, &k->axis) && bobjSend(piece, ZFG_MSG_DISPLAY_CONTROL, &k->store) == 0;
}
void handBack(B_FigNode* piece, const Kept& k) {
  if (!k.held || !alive(piece)) return;
  tagRVCT3 axis;
  if (axisOf(piece, &axis)) {
    // Each end of the new piece takes the joint kind that stood at that end before.
    for (int end = 0; end < 2; ++end) {
      tagACD_BMoveKeepAtr r{};
      static_cast<tagZFG_DisplayControl&>(r) = k.store;
      r.kind = ZFG_KEEP_TAKE;   // the block's entry count stays in the index
      r.end = end == 0 ? axis.s : axis.e;
      r.inner = end == 0 ? axis.e : axis.s;
      bobjSend(piece, ZFG_MSG_DISPLAY_CONTROL, &r);
    }
  }
}
void drop(Kept* k) {
  if (k->store.owner && k->store.data) zfigKeepAtrDataFree(k->store.data);
  k->store.data = nullptr;
  k->held = false;
}

// The figure stands at the open end of its run: its run piece on the one side, nothing joined
// beyond what it carries on the other.
bool atOpenEnd(const tagACD_BMvAlignWork& w) {
  const bool a = isStraight(w.runA), b = isStraight(w.runB);
  return a != b && (a ? w.openB : w.openA);
}

}  // namespace

int acmdBMvAlignRejoinEnds(tagACD_RootContext& ctx, tagACD_BMvAlignWork* w) {
  const bool a = isStraight(w->runA), b = isStraight(w->runB);
  if (!a && !b) return 0;
  auto movingEnd = [&](const tagRVCT3& ax) {
    if (lchkpos3dPtPt(&ax.s, &w->farA) == 1) return ax.e;
    if (lchkpos3dPtPt(&ax.e, &w->farA) == 1) return ax.s;
    if (lchkpos3dPtPt(&ax.s, &w->farB) == 1) return ax.e;
    return ax.s;
  };
  // The piece keeps its far joint and its end at the figure follows the move (along its slope);
  // a piece the move takes up whole goes. The piece laid again, or null.
  auto follow = [&](B_FigNode* piece) -> B_FigNode* {
    tagRVCT3 ax;
    if (!axisOf(piece, &ax)) return piece;
    const tagRPT3 moving = movingEnd(ax);
    const tagRPT3 d = sub(ax.e, ax.s);
    const tagRPT3 v{w->dx, w->dy, slopeRise(d, w->dx, w->dy)};
    const tagRPT ps = plan(ax.s), pm = plan(moving);
    if (lchkposPtPt(&ps, &pm) == 1) ax.s = add(ax.s, v);
    else ax.e = add(ax.e, v);
    const tagRPT3 d2 = sub(ax.e, ax.s);
    if (lchkpos3dPtPt(&ax.s, &ax.e) == 1 || d.x * d2.x + d.y * d2.y + d.z * d2.z < 0) {
      bobjDelete(piece, 0);
      return nullptr;
    }
    return relay(ctx, piece, nullptr, ax);
  };
  // A figure at the open end of its run (nothing joined on its other side): its one run piece
  // follows it, shorter or longer.
  if (atOpenEnd(*w)) {
    B_FigNode*& r = a ? w->runA : w->runB;
    Kept kept;
    keep(r, &kept);
    B_FigNode* made = follow(r);
    handBack(made, kept);
    drop(&kept);
    if ((a ? w->endA : w->endB) == r) (a ? w->endA : w->endB) = made;
    r = made;
    return 1;
  }
  // Both pieces follow the figure while each moved end stays inside the range between the far
  // joints.
  bool ok = true;
  const tagRLINE range{plan(w->farA), plan(w->farB)};
  for (B_FigNode* piece : {a ? w->runA : nullptr, b ? w->runB : nullptr}) {
    tagRVCT3 ax;
    if (!piece || !axisOf(piece, &ax)) continue;
    const tagRPT3 e = movingEnd(ax);
    const tagRPT m{e.x + w->dx, e.y + w->dy};
    tagRPT near{};
    if ((lptNearToSeg(&m, &range, &near) & 0x3u) == 0) ok = false;
  }
  if (a && b && ok) {
    Kept kept[2];
    keep(w->runA, &kept[0]);
    keep(w->runB, &kept[1]);
    B_FigNode* pieces[2] = {w->runA, w->runB};
    for (int i = 0; i < 2; ++i) {
      B_FigNode* made = follow(pieces[i]);
      if (!made) {
        // The move took the piece up whole.
        if (i == 0) w->runA = nullptr;
        else w->runB = nullptr;
        continue;
      }
      handBack(made, kept[i]);
      (i == 0 ? w->runA : w->runB) = made;
    }
    drop(&kept[0]);
    drop(&kept[1]);
    return 1;
  }
  // The figure leaves the range (or one side has no run piece): one piece spans the range.
  Z_COmitBziGetLinkAttr links;
  bool haveLinks = false;
  if (a && b) {
    Kept gone;
    keep(w->runB, &gone);
    drop(&gone);
    haveLinks = bobjSend(w->runB, ZFG_MSG_OMIT_LINK_ATTR, &links) == 0 && links.GetSize() > 0;
    bobjDelete(w->runB, 0);
    if (w->endB == w->runB) w->endB = w->runA;
    w->runB = w->runA;
  }
  B_FigNode* r = a ? w->runA : w->runB;
  Kept kept;
  keep(r, &kept);
  B_FigNode* made = relay(ctx, r, bfigGetNodeSheet(r), tagRVCT3{w->farA, w->farB});
  if (made && haveLinks) bobjSend(made, ZFG_MSG_OMIT_LINK_WRITE, &links);
  handBack(made, kept);
  drop(&kept);
  if (made) w->runA = w->runB = made;
  return 1;
}

int acmdBMvAlignRejoin(tagACD_RootContext& ctx, tagACD_BMvAlignWork* w, B_FigNode* figure) {
  if (!w->endA && !w->endB) return 0;
  // Side one: end A (run B standing in for the query without it), side two: end B (else run A).
  B_FigNode* s1 = w->endA ? w->endA : w->runB;
  const int f = s1 && isStraight(s1) ? 1 : 0;
  if (!alive(s1)) return 1;
  B_FigNode* form1 = w->endA ? w->endA : w->endB;
  B_FigNode* s2 = w->endB ? w->endB : w->runA;
  const int h = s2 && isStraight(s2) ? 1 : 0;
  if (!alive(s2)) return 1;
  if (f == 0 && h == 0) return 1;
  const std::vector<tagRPT3> f1 = accFigPoints(form1), f2 = accFigPoints(s2);
  // The figure's base point.
  tagRPT3 base{};
  if (isComp(figure)) {
    base = Z_CComp(figure).GetCompRptDisPosBase3D();
  } else {
    const std::vector<tagRPT3> own = accFigPoints(figure);
    if (own.empty()) return 1;
    base = own[0];
  }
  B_FigNode* t = nullptr;
  if ((f == 0 || !w->endA) && w->runB) {
    t = w->runB;
  } else if ((h == 0 || !w->endB) && w->runA) {
    t = w->runA;
  } else if (f && h && f1.size() > 1 && f2.size() > 2) {
    const double d1 = dist(f1[1], base), d2 = dist(f2[2], base);
    t = d2 > d1 ? w->endA : w->endB;
  }
  if (!alive(t)) return 1;
  const std::vector<ZFG_PortEntry> tp = accPortList(t);
  const std::vector<tagRPT3> tpts = accFigPoints(t);
  if (tp.size() != 2 || tpts.size() < 2) return 1;
  // The figure's joint nearest the piece's second form point.
  const tagRPT toward = plan(tpts[1]);
  tagRPT3 p{};
  if (isComp(figure)) {
    Z_CComp comp(figure);
    const int tap = comp.GetNearCmpTap(&toward);
    if (tap < 0) return 1;
    p = comp.GetTapPtE(tap);
  } else {
    Z_CBzi part(figure, 1);
    const int tap = part.GetNearBziTap(&toward);
    const std::vector<ZFG_PortEntry> fp = accPortList(figure);
    if (tap < 0 || static_cast<size_t>(tap) >= fp.size()) return 1;
    p = fp[static_cast<size_t>(tap)].point;
  }
  // A piece already joined at its end next to the figure is left alone; else its far end stays
  // and its near end reaches the figure, unless it is longer than that already.
  const size_t nearTap = dist(tp[0].point, p) <= dist(tp[1].point, p) ? 0 : 1;
  if (joinedAt(t, tp[nearTap])) return 1;
  const size_t farTap = 1 - nearTap;
  const tagRPT3 far = tp[farTap].point;
  const tagRVCT3 seg = farTap == 0 ? tagRVCT3{far, p} : tagRVCT3{p, far};
  if (lfigCmpr1D(dist(tp[0].point, tp[1].point), dist(seg.s, seg.e)) > 0) return 1;
  relay(ctx, t, nullptr, seg);
  return 1;
}

void acmdBMvAlignMoveBzi(tagACD_RootContext& ctx, tagACD_BMvAlignWork* w) {
  B_FigNode* m = w->node;
  const std::vector<B_FigNode*> chain = chainNodes(m, true);
  // The run's slope at the first joined end.
  tagRPT3 d{};
  for (const ZFG_PortEntry& p : accPortList(m))
    if (joinedAt(m, p)) {
      const tagRVCT3 u = accSeg3UnitLen(tagRVCT3{p.body, p.point});
      d = sub(u.e, u.s);
      break;
    }
  const tagRPT3 v{w->dx, w->dy, slopeRise(d, w->dx, w->dy)};
  B_FigNode *n1, *n2;
  outsideNeighbours(*w, &n1, &n2);
  moveBy(m, v);
  const bool rejoin = canRejoin(n1, n2, false);
  std::vector<B_FigNode*> moved;
  for (B_FigNode* c : w->carried) {
    if (!alive(c)) continue;
    moveBy(c, v);
    moved.push_back(c);
    if (!rejoin) zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
  }
  if (rejoin) {
    if (w->chainCount >= 2 || atOpenEnd(*w)) acmdBMvAlignRejoinEnds(ctx, w);
    acmdBMvAlignRejoin(ctx, w, m);
  }
  BPG_CPlaceGroup::Instance()->SetMode(0);
  refreshJoints(m, chain, false);
  zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  acmdBMvRedrawNeighbourNotes(m);
  if (rejoin) hideOmissionsAgain(w->runA);
  for (B_FigNode* c : moved) {
    if (!alive(c)) continue;
    refreshJoints(c, chain, false);
    zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
    acmdBMvRedrawNeighbourNotes(c);
  }
  BPG_CPlaceGroup::DeleteInstance();
}

void acmdBMvAlignMoveComp(tagACD_RootContext& ctx, tagACD_BMvAlignWork* w) {
  B_FigNode* c = w->node;
  const std::vector<B_FigNode*> chain = chainNodes(c, false);
  std::vector<tagRPT3> joints;
  acmdBMvCompJointPoints(c, &joints);
  const tagRPT3 d = joints.size() >= 2 ? sub(joints[0], joints[1]) : tagRPT3{};
  const tagRPT3 v{w->dx, w->dy, slopeRise(d, w->dx, w->dy)};
  B_FigNode *n1, *n2;
  outsideNeighbours(*w, &n1, &n2);
  moveBy(c, v);
  bool rejoin = canRejoin(n1, n2, true);
  std::vector<B_FigNode*> moved;
  for (B_FigNode* m : w->carried) {
    if (!alive(m)) continue;
    moveBy(m, v);
    moved.push_back(m);
    if (!rejoin) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  }
  if (rejoin) {
    if (w->chainCount >= 2 || atOpenEnd(*w)) rejoin = acmdBMvAlignRejoinEnds(ctx, w) != 0;
    acmdBMvAlignRejoin(ctx, w, c);
    BPG_CPlaceGroup::Instance()->SetMode(0);
    refreshJoints(c, chain, true);
  }
  if (!rejoin) zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
  acmdBMvRedrawNeighbourNotes(c);
  if (rejoin) {
    hideOmissionsAgain(w->runA);
    BPG_CPlaceGroup::Instance()->SetMode(0);
    for (B_FigNode* m : moved) {
      refreshJoints(m, chain, true);
      acmdBMvRedrawNeighbourNotes(m);
    }
  }
  BPG_CPlaceGroup::DeleteInstance();
}

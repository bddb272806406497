// "slchang" step 501: cut marks, cut lines and the cutting of the stretch's end members (see
// acmdslch_cut.h).
#include "acmdslch_cut.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_BziAccess.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "acd_slch.h"
#include "acmdslch_joints.h"
#include "acmdslch_work.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_endpiece.h"
#include "zfg_jointreseat.h"
#include "zfg_levelfit.h"
#include "zfg_sizechg.h"
#include "zob_records.h"

namespace {

constexpr uint32_t kFlexFlag = 0x80;      // a polyline member (flexible duct)
constexpr uint32_t kTwinFlag = 0x1000;    // twin tubes
constexpr uint16_t kPipeKind = 0x2000;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

tagRPT lineMid(const tagRLINE& line) { return {(line.s.x + line.e.x) / 2, (line.s.y + line.e.y) / 2}; }
double lineLength(const tagRLINE& line) { return lfigLengPtPt(&line.s, &line.e); }

void scaleAboutMid(tagRLINE& line, double f) {
  const tagRPT c = lineMid(line);
  for (tagRPT* p : {&line.s, &line.e}) *p = {c.x + (p->x - c.x) * f, c.y + (p->y - c.y) * f};
}

// The cut line's length rule: pipes take it twice as long, twin tubes half as long.
void scaleLine(B_FigNode* member, tagRLINE& line) {
  if (lfigCmpr0D(lineLength(line)) <= 0) return;
  Z_CBzi bzi(member, 1);
  double f = 1;
  if (bzi.GetFlag() & kTwinFlag) f = 0.5;
  else if (static_cast<uint16_t>(bzi.GetKindCode(1)) == kPipeKind) f = 2;
  scaleAboutMid(line, f);
}

// A member drawn single-line has no width to show: its cut line is drawn at the fixed length of
// 250 at the drawing's scale (its second scale value over the sheet's view scale).
void singleLineLength(B_FigNode* member, tagRLINE& line) {
  const double length = lineLength(line);
  if (lfigCmpr0D(length) <= 0) return;
  Z_CBzi bzi(member, 1);
  if (bzi.GetTanFuku() != 1) return;
  const BGB_CSheet* sheet = bzi.GetSheet();
  const BGB_CZum* zum = bfigGetNodeZum(member);
  const double v = accViewScale2(sheet);
  if (!zum || lfigCmpr0D(v) == 0) return;
  const double f = 250 * zum->scale2 / v / length;
  scaleAboutMid(line, f);
}

bool joins(B_FigNode* member, B_FigNode* other) {
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectNode(c) == other) return true;
  return false;
}

// Cuts the member at its mark; the piece inside the stretch: the one joined to `neighbour` when
// given, else the one toward `toward`. Null when the host refused the cut.
// The other piece into *outer.
B_FigNode* cutMember(B_FigNode* member, const tagRLINE& line, B_FigNode* neighbour, const tagRPT& toward,
                     B_FigNode** outer) {
  tagRPT3 at{};
  B_FigNode *a = nullptr, *b = nullptr;
  if (!accStraightAxisPoint(member, lineMid(line), &at) || zfigBziCutStraight(member, &at, &a, &b) != 1 || !a || !b)
    return nullptr;
  B_FigNode* inside = neighbour ? (joins(a, neighbour) ? a : b) : accPieceNearer(a, b, toward);
  *outer = inside == a ? b : a;
  return inside;
}

// The port of the member joined to `other`, -1 none.
int16_t portToward(B_FigNode* member, B_FigNode* other) {
  if (!alive(member) || !alive(other)) return -1;
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectNode(c) == other) return static_cast<int16_t>(bzi.GetConnectOwnNo(c));
  return -1;
}

}  // namespace

std::vector<B_FigNode*> acmdSlchPathOf(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last) {
  std::vector<B_FigNode*> out;
  int t = chain.GetChainTblNo(first);
  for (int guard = 0; t >= 0 && guard <= chain.GetCount(); ++guard) {
    const Z_CChainInfo::Entry* e = chain.GetEntry(t);
    if (!e) break;
    out.push_back(e->node);
    if (e->node == last) break;
    const int c = chain.GetCnctLower(t, 0);
    if (c < 0 || c >= static_cast<int>(e->cncts.size())) break;
    t = e->cncts[static_cast<size_t>(c)].next;
  }
  return out;
}

void acmdSlchMarkCut(B_FigNode* member, const tagRPT& point, int32_t* cut, tagRLINE* out) {
  *cut = 0;
  *out = tagRLINE{};
  if (!acdSlchIsMember(member) || !bobjSend(member, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1))) return;
  Z_CBzi bzi(member, 1);
  if ((bzi.GetFlag() & kFlexFlag) || bzi.ChkTate() == 1) return;
  tagRPT line[2];
  if (bzi.GetCutChknSeg(&point, line) != 0) return;
  // The spot must lie inside the member away from its ends (an end is a joint, not a cut).
  tagRPT3 at{};
  if (!accStraightAxisPoint(member, point, &at)) return;
  tagRPT3 a{}, b{};
  bzi.GetVectPoi(0, &a);
  bzi.GetVectPoi(1, &b);
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y}, pt{at.x, at.y};
  if (lchkposPtPt(&pa, &pt) == 1 || lchkposPtPt(&pb, &pt) == 1) return;
  *cut = 1;
  out->Set(line[0], line[1]);
  scaleLine(member, *out);
  singleLineLength(member, *out);
}

tagRPT acmdSlchPickSpot(tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  tagRPT p{it.point.x, it.point.y};
  accRevsAutoPt(&p, it.node, 0);
  return p;
}

bool acmdSlchCutsApart(const tagACD_SlchWork& w) {
  if (!w.cut1 || !w.cut2) return true;
  const tagRPT a = lineMid(w.cutLine1), b = lineMid(w.cutLine2);
  return lchkposPtPt(&a, &b) != 1;
}

void acmdSlchShowCutLines(int16_t zid, const tagRLINE& first, const tagRLINE& second) {
  B_CListForm list;
  for (const tagRLINE* m : {&first, &second}) {
    if (lfigCmpr0D(lineLength(*m)) <= 0) continue;
    B_CFormVctPt seg;
    seg.SetDefault(16);
    seg.Add({m->s.x, m->s.y, 0});
    seg.Add({m->e.x, m->e.y, 0});
    list.Entry(seg);
  }
  if (list.GetEntryNum() > 0) brubberDraw(zid, &list, 0, 0);
}

int acmdSlchCutEnds(Z_CChainInfo* chain, tagACD_SlchWork* w) {
  B_FigNode* m1 = w->member1;
  B_FigNode* m2 = w->member2;
  w->cutOwnNo1 = w->cutOwnNo2 = -1;
  w->cutPartner1 = w->cutPartner2 = nullptr;
  w->tipNode1 = w->tipNode2 = nullptr;
  w->tipCount1 = w->tipCount2 = 0;
  const bool cut1 = w->cut1 && alive(m1), cut2 = w->cut2 && alive(m2);
  if (!cut1 && !cut2) return 0;
  B_FigNode *outer1 = nullptr, *outer2 = nullptr;
  if (m1 == m2) {
    // One member: the stretch lies between the two spots (or from the cut to the member's end
    // at the other spot).
    B_FigNode* inside = m1;
    if (cut1) {
      inside = cutMember(inside, w->cutLine1, nullptr, cut2 ? lineMid(w->cutLine2) : w->pickPoint2, &outer1);
      if (!inside) return 1;
    }
    if (cut2) {
      inside = cutMember(inside, w->cutLine2, nullptr, cut1 ? lineMid(w->cutLine1) : w->pickPoint1, &outer2);
      if (!inside) return 1;
    }
    m1 = m2 = inside;
  } else {
    const std::vector<B_FigNode*> path = acmdSlchPathOf(*chain, m1, m2);
    if (path.size() < 2 || path.back() != m2) return 1;
    B_FigNode* next = path[1];
    B_FigNode* prev = path[path.size() - 2];
    if (cut1) {
      B_FigNode* inside = cutMember(m1, w->cutLine1, next, w->pickPoint2, &outer1);
      if (!inside) return 1;
      if (prev == m1) prev = inside;
      m1 = inside;
    }
    if (cut2) {
      B_FigNode* inside = cutMember(m2, w->cutLine2, prev, w->pickPoint1, &outer2);
      if (!inside) return 1;
      m2 = inside;
    }
  }
  w->member1 = m1;
  w->member2 = m2;
  w->cutPartner1 = outer1;
  w->cutPartner2 = outer2;
  w->tipNode1 = acmdSlchLinkedTip(outer1, w->pickPoint1);
  w->tipNode2 = acmdSlchLinkedTip(outer2, w->pickPoint2);
  w->tipCount1 = w->tipNode1 ? acmdSlchConnectCount(w->tipNode1) : 0;
  w->tipCount2 = w->tipNode2 ? acmdSlchConnectCount(w->tipNode2) : 0;
  w->cutOwnNo1 = portToward(m1, outer1);
  w->cutOwnNo2 = portToward(m2, outer2);
  chain->SetKeyScan(1000);
  if (chain->GetChainInfoData(m1, nullptr, 0) != 0) return 1;
  chain->FlagInitAll();
  return chain->ScanSetFigNo(m2, 0) != 0 ? 1 : 0;
}

namespace {

// Re-seats one cut end: the member's joint at its own port `own` with the figure joined there (the
// outer piece `outer` when the joint was lost), when both are straights. 1 re-seated.
int reseatCutEnd(B_FigNode* member, int16_t own, B_FigNode* outer) {
  if (own < 0 || !alive(member)) return 0;
  B_FigNode* partner = nullptr;
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectOwnNo(c) == own) partner = bzi.GetConnectNode(c);
  if (!partner) partner = outer;
  if (!alive(partner) || bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 ||
      bobjSend(partner, ZFG_MSG_IS_STRAIGHT, nullptr) != 1)
    return 0;
  ZOB_CBziChgParm q;
  q.mode = ZOB_CHG_CUT_JOINT;
  q.joinedId = static_cast<int32_t>(member->id);
  bobjSend(partner, ZFG_MSG_CHANGE_QUERY, &q);
  if (q.result != 1 || !q.answer || !q.joint) return 0;
  return bobjSend(partner, ZFG_MSG_JOINT_RESEAT, &q) == 0 ? 1 : 0;
}

}  // namespace

// The port of `outer` joined to `member`, -1 when none is.
static int16_t portJoinedTo(B_FigNode* outer, B_FigNode* member) {
  if (!alive(outer)) return -1;
  Z_CBzi bzi(outer, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectNode(c) == member) return bzi.GetConnectOwnNo(c);
  return -1;
}

int acmdSlchReseatCutJoints(tagACD_SlchWork* w) {
  if (!w) return 0;
  w->reconnect1 = w->reconnect2 = 0;
  w->cutHisNo1 = w->cutHisNo2 = -1;
  if (w->cutOwnNo1 >= 0 && reseatCutEnd(w->member1, w->cutOwnNo1, w->cutPartner1)) {
    w->reconnect1 = 1;
    w->cutHisNo1 = portJoinedTo(w->cutPartner1, w->member1);
  }
  if (w->cutOwnNo2 >= 0 && reseatCutEnd(w->member2, w->cutOwnNo2, w->cutPartner2)) {
    w->reconnect2 = 1;
    w->cutHisNo2 = portJoinedTo(w->cutPartner2, w->member2);
  }
  return w->reconnect1 + w->reconnect2;
}

int acmdSlchReconnectCutEnd(tagACD_SlchWork* w, B_FigNode* node, int16_t own, B_FigNode* partner) {
  if (!w || !alive(node)) return 0;
  int16_t his = -1;
  if (w->reconnect1 && node == w->member1 && own == w->cutOwnNo1) {
    his = w->cutHisNo1;
    w->reconnect1 = 0;
  } else if (w->reconnect2 && node == w->member2 && own == w->cutOwnNo2) {
    his = w->cutHisNo2;
    w->reconnect2 = 0;
  } else {
    return 0;
  }
  // The re-seat joined the two pieces both ways. An end the change moved away from the outer
  // piece is bridged by the rise or drop the change puts there (the fitting request opens the
  // joint and joins both to the fitting): joining the ports again would close a joint across the
  // gap. Only an end that still meets the outer piece is joined again.
  auto portAt = [](B_FigNode* n, int16_t port, tagRPT3* p) {
    Z_CBzi part(n, 1);
    const int ctr = port >= 0 ? part.GetCtrNo(port) : -1;
    return ctr >= 0 && part.GetVectPoi(ctr, p) == 1;
  };
  tagRPT3 mine{}, theirs{};
  if (his < 0 || !alive(partner) || !portAt(node, own, &mine) || !portAt(partner, his, &theirs) ||
      !lchkpos3dPtPt(&mine, &theirs))
    return 0;
  tagZFG_PortRelinkList list;
  list.Add(own, partner, his);
  list.send = 1;
  bobjSend(node, ZFG_MSG_PORT_RELINK, &list);
  return 1;
}

int acmdSlchIsEndPartKind(B_FigNode* f) {
  if (!acdSlchIsMember(f)) return 0;
  auto says = [f](uint32_t msg) { return bobjSend(f, msg, nullptr) == 1; };
  const bool single = says(ZFG_MSG_IS_SINGLE_END);
  if (says(ZFG_MSG_HAS_R_EXPRESSION)) {
    if (!single) return 1;
    // A single-ended bend: by its two taps, which must stand square to each other.
    ZFG_BziTapList taps;
    bobjSend(f, ZFG_MSG_TAPS, &taps);
    if (taps.taps.size() != 2) return 0;
    const tagRPT3* a = taps.taps[0].seg;
    const tagRPT3* b = taps.taps[1].seg;
    const tagRVCT3 va{a[0], a[1]}, vb{b[0], b[1]};
    if (lfigCmprAng(lfig3dGetVctVctAng(&va, &vb), 90) == 0) return 1;
  }
  if (says(ZFG_MSG_IS_END_PIECE)) return 1;
  char code[16] = {};
  Z_CBziComn(f).GetBuzaiCode(code);
  auto is = [&code](const char* c) { return std::strcmp(code, c) == 0; };
  if (says(ZFG_MSG_IS_BRANCH) && (!single || is("DDCTD92L00") || is("DDCTD92L06"))) return 1;
  if (says(ZFG_MSG_IS_DESIGN_JOINED) && !single) return 1;
  return is("DDCTDX2L00") || is("DDCTDX2L06") ? 1 : 0;
}

int acmdSlchMoveEndPieceEnd(B_FigNode* member, int16_t port, double dz) {
  if (!alive(member) || port < 0) return 1;
  const int ctr = Z_CBzi(member, 1).GetCtrNo(port);
  if (ctr < 0) return 1;
  tagACD_SlchMoveEndParm rq;
  rq.ownNo = static_cast<int16_t>(ctr);
  rq.move = {0, 0, dz};
  return bobjSend(member, ZFG_MSG_MOVE_END, &rq) == FIG_MSG_REFUSED ? 1 : 0;
}

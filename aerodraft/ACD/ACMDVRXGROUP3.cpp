// The block move of "hgroup": the cut at the block's boundary, the move or turn, and the joins
// made again through the part engine's reconnection.
#include <vector>
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_HGroupMove.h"
#include "ACMDSRCMR.h"
#include "codekit.h"
#include "figstore.h"
#include "mfc/afxwin.h"
#include "geomkit.h"
#include "lvec3.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_grouptrans.h"
#include "zfg_rtedtjoin.h"
#include "zfg_zfigure.h"
#include "lmtrans3d_form.h"
#include "zhi_autohide.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDVRXGROUP3.cpp");

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The joined ports of a figure: port number to the partner and its port.
struct Joint {
  int port;
  B_FigNode* other;
  int otherPort;
};
std::vector<Joint> jointsOf(B_FigNode* n) {
  std::vector<Joint> out;
  const std::vector<ZFG_PortEntry> ports = accPortList(n);
  BGB_CZum* zum = acdFigNodeZum(n);
  for (size_t i = 0; i < ports.size(); ++i) {
    if (ports[i].joinedId < 0 || !zum) continue;
    B_FigNode* o = bfigNode(zum, uint32_t(ports[i].joinedId));
    if (alive(o)) out.push_back({int(i), o, ports[i].joinedCtr});
  }
  return out;
}

bool isFitting(B_FigNode* n) {
  Z_CBziComn b(n);
  return (b.GetFlag() & BZI_FLAG_FITTING) != 0 || !(b.GetFlag() & BZI_FLAG_STRAIGHT);
}

bool isStraight(B_FigNode* n) { return bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }

}  // namespace

void acmdHGroupTakeEnclosedStraights(ACD_HGroupSelMap* sel, const int flags[2]) {
  std::set<B_FigNode*> seen, taken;
  for (const auto& e : *sel)
    for (const Joint& j : jointsOf(e.first)) {
      if (sel->count(j.other) || seen.count(j.other)) continue;
      // Follow the straights from this joint, each joined at its two ends, until the walk comes
      // back into the block (the run is enclosed) or leaves it any other way.
      std::vector<B_FigNode*> run;
      B_FigNode* cur = j.other;
      int curPort = j.otherPort;
      bool enclosed = false;
      while (cur && run.size() < 10000) {
        if (sel->count(cur)) {
          enclosed = !run.empty();
          break;
        }
        if (seen.count(cur) || !acmdHGroupIsMember(cur) || !isStraight(cur)) break;
        const bool duct = acmdHGroupIsDuct(cur);
        if (!(duct ? flags[1] : flags[0])) break;
        const std::vector<Joint> js = jointsOf(cur);
        if (js.size() != 2 || accPortList(cur).size() != 2) break;
        seen.insert(cur);
        run.push_back(cur);
        const Joint& next = js[0].port == curPort ? js[1] : js[0];
        cur = next.other;
        curPort = next.otherPort;
      }
      if (enclosed) taken.insert(run.begin(), run.end());
    }
  for (B_FigNode* n : taken) (*sel)[n] = 1;
}

bool acmdHGroupIsDuct(B_FigNode* member) {
  Z_CBziComn b(member);
  return (b.GetFlag() & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) != 0;
}

int acmdHGroupCutInfo(ACD_HGroupSelMap* sel, ACD_HGroupCutMap* cut, const int flags[2],
                      std::vector<tagACD_HGroupCut>* joints) {
  ACD_HGroupCutMap pulled;
  for (const auto& [f, g] : *sel) {
    if (!acmdHGroupIsMember(f) && !acmdHGroupIsComponent(f)) continue;
    std::set<int> kept;
    bool cutHere = false;
    for (const Joint& j : jointsOf(f)) {
      if (sel->count(j.other) || pulled.count(j.other)) {
        kept.insert(j.port);
        continue;
      }
      // A duct fitting joined to a member of the block goes with the block when ducts are
      // joined again.
      if (acmdHGroupIsMember(f) && flags[1] && acmdHGroupIsMember(j.other) && acmdHGroupIsDuct(j.other) &&
          isFitting(j.other)) {
        kept.insert(j.port);
        std::set<int> in;
        for (const Joint& k : jointsOf(j.other))
          if (sel->count(k.other)) in.insert(k.port);
        pulled[j.other] = in;
        continue;
      }
      cutHere = true;
    }
    if (acmdHGroupIsComponent(f))
      for (const Joint& j : jointsOf(f))
        if (!sel->count(j.other)) cutHere = true;
    if (cutHere) (*cut)[f] = kept;
  }
  for (const auto& [x, in] : pulled) {
    (*sel)[x] = 1;
    (*cut)[x] = in;
  }
  if (joints) {
    joints->clear();
    for (const auto& e : *sel) {
      const std::vector<ZFG_PortEntry> ports = accPortList(e.first);
      for (const Joint& j : jointsOf(e.first)) {
        if (sel->count(j.other)) continue;
        B_FigNode* m = acmdHGroupIsMember(j.other) ? j.other : e.first;
        tagACD_HGroupCut c;
        c.in = e.first;
        c.inSeg = {ports[size_t(j.port)].point, ports[size_t(j.port)].body};
        c.out = j.other;
        c.outPort = j.otherPort;
        tagRVCT3 tap;
        if (Z_CZFigure(j.other).GetTapVct(j.otherPort, &tap)) c.ref = c.outPt = tap.e;
        c.duct = acmdHGroupIsMember(m) && acmdHGroupIsDuct(m);
        joints->push_back(c);
      }
    }
  }
  return int(cut->size());
}

int acmdHGroupTransform(const ACD_HGroupSelMap* sel, const tagRPT* vector, const tagRPT* base, double angle) {
  if (!sel) return 1;
  LFG_CMtrans scope;
  lmtransSetIdentity();
  if (vector) lmtransOpeMove(vector, 1);
  if (base) lmtransOpeTurn(angle, base);
  for (const auto& e : *sel) {
    B_FigNode* f = e.first;
    if (!alive(f)) continue;
    const uint32_t msg = acmdHGroupIsComponent(f) ? uint32_t(ZFG_MSG_UNIT_TRANSFORM)
                         : acmdHGroupIsMember(f) ? uint32_t(ZFG_MSG_PART_TRANSFORM) : uint32_t(FIG_MSG_TRANSFORM);
    bobjSend(f, msg, nullptr);
  }
  return 1;
}

namespace {
void transformEnds(ACD_HGroupJoints* joints) {
  for (tagACD_HGroupCut& c : *joints)
    if (c.inPort == -1) lmtrans3dSeg(&c.inSeg, &c.inSeg);
}

// The open port of a figure whose end point lies at the point (within the drawing's snap of a
// unit), -1 when none does.
int openPortAt(B_FigNode* n, const tagRPT3& at) {
  const std::vector<ZFG_PortEntry> ports = accPortList(n);
  int best = -1;
  double bestD = 1.0;
  for (const ZFG_PortEntry& e : ports) {
    const double d = lfig3dLengPtPt(&e.point, &at);
    if (e.joined == 0 && d <= bestD) {
      best = e.tap;
      bestD = d;
    }
  }
  return best;
}

}  // namespace

int acmdHGroupMoveJointEnds(ACD_HGroupJoints* joints, const tagRPT* vector) {
  if (!joints || !vector) return 1;
  lmtrans3dPush();
  lmtrans3dSetIdentity();
  const tagRPT3 v{vector->x, vector->y, 0};
  lmtrans3dSetMove(&v, 1);
  transformEnds(joints);
  lmtrans3dPop();
  return 1;
}

int acmdHGroupTurnJointEnds(ACD_HGroupJoints* joints, const tagRPT* base, double angle) {
  if (!joints || !base) return 1;
  lmtrans3dPush();
  lmtrans3dSetIdentity();
  const tagRVCT3 axis{{base->x, base->y, 0}, {base->x, base->y, 1}};
  lmtrans3dSetTurn(&axis, angle);
  transformEnds(joints);
  lmtrans3dPop();
  return 1;
}

void acmdHGroupRedirectJoints(ACD_HGroupJoints* joints, size_t done, const CArray<B_FigNode*>& made) {
  if (!joints || done >= joints->size()) return;
  B_FigNode* a = (*joints)[done].in;
  B_FigNode* b = (*joints)[done].out;
  const bool aLive = alive(a), bLive = alive(b);
  if (aLive != bLive) {
    B_FigNode* dead = aLive ? b : a;
    B_FigNode* live = aLive ? a : b;
    for (size_t j = done + 1; j < joints->size(); ++j) {
      tagACD_HGroupCut& c = (*joints)[j];
      if (c.in == dead) {
        c.in = live;
        if (c.inPort != -1) {
          // Its end is found again by its point on the live figure.
          tagRVCT3 line;
          if (Z_CZFigure(dead).GetTapVct(c.inPort, &line)) c.inSeg = {line.e, line.s};
          c.inPort = -1;
        }
      } else if (c.out == dead) {
        c.out = live;
        c.outPort = -1;
      }
    }
  }
  for (size_t j = done + 1; j < joints->size(); ++j) {
    tagACD_HGroupCut& c = (*joints)[j];
    if (alive(c.out)) continue;
    B_FigNode* repl = nullptr;
    tagRPT3 end = c.ref;
    if (made.GetSize() > 0) {
      double best = 0x1.fffffffffffffp+1023;   // the largest double
      for (INT_PTR m = 0; m < made.GetSize(); ++m) {
        Z_CZFigure f(made[m]);
        if (!f.IsBuzai()) continue;
        const std::vector<ZFG_PortEntry> ports = accPortList(made[m]);
        for (const ZFG_PortEntry& e : ports) {
          tagRVCT3 line;
          if (e.joined != 0 || !f.GetTapVct(e.tap, &line)) continue;
          const double d = lfig3dLengPtPt(&line.e, &c.ref);
          if (d <= best) {   // a later one at the same distance wins
            best = d;
            repl = made[m];
            end = line.e;
          }
        }
      }
      if (!repl) repl = made[made.GetSize() - 1];
    } else {
      repl = alive(a) ? a : alive(b) ? b : nullptr;
    }
    if (!repl) continue;
    c.out = repl;
    c.outPort = -1;
    c.outPt = end;
  }
}

namespace {

// A live member whose kind flags mark a fitting or any of 0x21000 (not a component).
bool fittingLike(B_FigNode* n) {
  if (!alive(n) || (n->kind & 0xFFFF) == FIG_KIND_COMPONENT) return false;
  Z_CBziComn part(n);
  return part.GetNode() && (part.GetFlag() & (0x80u | 0x21000u)) != 0;
}

// The point of a member's end away from its port `port`: its last port when `port` is its first,
// else its first (the part engine keeps a fitting's ends as its ports, in order along it, the
// corner of a bend being an axis point of its own), and that port.
bool farPort(B_FigNode* n, int port, tagRPT3* at, int* far) {
  Z_CBzi b(n, 1);
  const int count = b.GetFlngCnt();
  if (count < 2 || port < 0 || port >= count) return false;
  const int e = port == 0 ? count - 1 : 0;
  if (b.GetCtrPos(e, at) != 1) return false;
  if (far) *far = e;
  return true;
}

bool samePoint(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b) < 1e-6; }

}  // namespace

bool acmdHGroupFarEnd(B_FigNode* member, int port, tagRPT3* out) {
  return out && fittingLike(member) && farPort(member, port, out, nullptr);
}

int acmdHGroupRedirectFarFlange(ACD_HGroupJoints* joints, size_t done, const tagRPT3& farEnd) {
  if (!joints || done >= joints->size()) return 0;
  int changed = 0;
  const tagACD_HGroupCut entry = (*joints)[done];
  for (B_FigNode* m : {entry.in, entry.out}) {
    if (!fittingLike(m)) continue;
    Z_CBziComn own(m);
    for (int k = 0; k < own.GetConnectNum(); ++k) {
      B_FigNode* x = own.GetConnectNode(k);
      if (!fittingLike(x)) continue;
      tagRPT3 xFar{};
      int xPort = -1;
      if (!farPort(x, own.GetConnectCtrNo(k), &xFar, &xPort) || !samePoint(xFar, farEnd)) continue;
      const int flange = own.GetConnectOwnNo(k);
      for (size_t j = done + 1; j < joints->size(); ++j) {
        tagACD_HGroupCut& c = (*joints)[j];
        if (c.in == m && c.inPort == flange) {
          c.in = x, c.inPort = xPort;
          ++changed;
        } else if (c.out == m && c.outPort == flange) {
          c.out = x, c.outPort = xPort;
          ++changed;
        }
      }
      for (size_t j = done + 1; j < joints->size(); ++j) {
        tagACD_HGroupCut& c = (*joints)[j];
        if (alive(c.out)) continue;
        c.out = x, c.outPort = xPort;
        ++changed;
      }
    }
  }
  return changed;
}

// A cut joint whose outside member is a straight running on through the moved port (the group
// moved along the straight's line, towards it): the straight is cut back to the port and joined
// to it there, as it stood before the move. True when joined so.
bool closeOverlap(const tagACD_HGroupCut& c) {
  if (!alive(c.in) || !alive(c.out) || bobjSend(c.out, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return false;
  const ZFG_PortEntry* at = nullptr;
  const std::vector<ZFG_PortEntry> ports = accPortList(c.in);
  for (const ZFG_PortEntry& e : ports)
    if (e.tap == c.inPort) at = &e;
  const std::vector<tagRPT3> s = accFigPoints(c.out);
  if (!at || s.size() < 2) return false;
  const tagRPT3 a = s[0], b = s[1], p = at->point;
  const double len = lvec::dist(a, b);
  if (len < 1) return false;
  const tagRPT3 u = lvec::unit(lvec::sub(b, a));
  const double t = lvec::dot(lvec::sub(p, a), u);
  if (lvec::dist(lvec::add(a, lvec::mul(u, t)), p) > 0.5 || t <= 1 || t >= len - 1) return false;
  // The straight's end at the joint is the one it was joined by; the other end stays.
  const bool endAtB = c.outPort != 0;
  const tagRPT3 up = s.size() >= 3 ? lvec::sub(s[2], s[0]) : tagRPT3{0, 0, 1};
  B_CFormVctPt form;
  if (endAtB) {
    form.Add(a);
    form.Add(p);
    form.Add(lvec::add(a, up));
  } else {
    form.Add(p);
    form.Add(b);
    form.Add(lvec::add(p, up));
  }
  tagZFG_BziChgRec chg{};
  chg.fig = c.out;
  chg.mode = 3;
  chg.form = &form;
  if (bobjSend(c.out, FIT_MSG_NEW_FORM, &chg) != 0) return false;
  B_FigNode* only[2] = {c.in, nullptr};
  zfigSetBziSetugoInfo(c.out, 0, 0, only, nullptr);
  for (const Joint& j : jointsOf(c.out))
    if (j.other == c.in) return true;
  return false;
}

int acmdHGroupMoveBlock(ACD_HGroupSelMap* sel, const int flags[2], const tagRPT* vector, const tagRPT* base,
                        double angle) {
  ACD_HGroupCutMap cut;
  ACD_HGroupJoints joints;
  acmdHGroupTakeEnclosedStraights(sel, flags);
  {
    const int32_t kept = ZGB_sCSys.statusWord;
    ZGB_sCSys.statusWord = 0;
    acmdHGroupCutInfo(sel, &cut, flags, &joints);
    ZGB_sCSys.statusWord = kept;
  }
  // Held over the cut, the move and the joins: hidden parts follow the members moved and laid.
  ZHI_CAutoHideSectionEntry autoHide;
  ACC_CMainDataGuard guard(0, 1);
  acmdHGroupTransform(sel, vector, base, angle);
  if (vector) acmdHGroupMoveJointEnds(&joints, vector);
  else if (base) acmdHGroupTurnJointEnds(&joints, base, angle);
  // The block's own joints are made again, among its figures only.
  std::vector<B_FigNode*> block;
  for (const auto& e : *sel)
    if (alive(e.first)) block.push_back(e.first);
  block.push_back(nullptr);
  for (size_t i = 0; i + 1 < block.size(); ++i) zfigSetBziSetugoInfo(block[i], 0, 0, block.data(), nullptr);
  // The cut routes of the chosen kinds are joined again, each between its two open ends. A joint
  // the reconnection cannot lay stays open (the group stays where it was moved); the designer is
  // told once, as the route reconnection tells of a pattern it does not lay.
  bool refused = false;
  for (size_t i = 0; i < joints.size(); ++i) {
    tagACD_HGroupCut c = joints[i];
    if (!alive(c.in) || !alive(c.out) || !(c.duct ? flags[1] : flags[0])) continue;
    // A free end is the open port at its point on the figure that now holds it; where there is
    // none, the reconnection takes the open end nearest the point.
    if (c.inPort == -1) c.inPort = openPortAt(c.in, c.inSeg.s);
    if (c.outPort == -1) c.outPort = openPortAt(c.out, c.outPt);
    if (c.inPort >= 0 && closeOverlap(c)) continue;
    // The outside fitting's far end before the join: a fitting beside it that ends there after
    // the join stands in its place for the joints still to come.
    tagRPT3 farEnd{};
    const bool farNoted = acmdHGroupFarEnd(c.out, c.outPort, &farEnd);
    ZFG_CRtEdtJoinParm p;
    p.first = p.base = c.in;
    p.second = c.out;
    p.firstEnd = int16_t(c.inPort);
    p.secondEnd = int16_t(c.outPort);
    p.firstPt = c.inSeg.s;
    p.secondPt = c.outPt;
    p.flag = 1;
    p.openEnd = 1;
    if (zfgRtEdtJoinMain(&p, 0) != 0 && p.result == 0x60) refused = true;
    acmdHGroupRedirectJoints(&joints, i, p.made);
    if (farNoted) acmdHGroupRedirectFarFlange(&joints, i, farEnd);
  }
  if (refused) AfxMessageBox("対応していないパターンです。", MB_OK);
  return 1;
}

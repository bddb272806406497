// "slchang" step 501: picks on the end frame of a member (see acmdslch_tap.h).
#include "acmdslch_tap.h"

#include <cmath>

#include "acd_slch.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zchain.h"

namespace {

constexpr uint32_t kFlexFlag = 0x80;   // a polyline member (flexible duct)

bool isMemberKind(B_FigNode* n) {
  const uint32_t k = bfigHandleID(n) & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// A fitting that owns the joint at an end: a member of the same kind code that is an elbow, a
// branch or a design-mode member.
bool ownsTheJoint(B_FigNode* partner, uint32_t kindCode) {
  if (!partner || bfigIsAlive(partner) != 1 || !isMemberKind(partner)) return false;
  if (Z_CBzi(partner, 1).GetKindCode(1) != kindCode) return false;
  const uint32_t fittings[] = {ZFG_MSG_HAS_R_EXPRESSION, ZFG_MSG_IS_BRANCH, ZFG_MSG_IS_DESIGN_JOINED};
  for (uint32_t msg : fittings)
    if (bobjSend(partner, msg, nullptr) != 0) return true;
  return false;
}

// The member joined at an end, null for an open end.
B_FigNode* joinedAt(const Z_CBzi& bzi, int16_t end) {
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectOwnNo(c) == end) return bzi.GetConnectNode(c);
  return nullptr;
}

// The point an end stands at, in plan.
bool endPoint(const Z_CBzi& bzi, int end, tagRPT* out) {
  tagRPT3 p;
  if (!bzi.GetCtrPos(end, &p)) {
    tagZOB_BziTapInf inf;
    if (bzi.GetBziTapInf(end, 0, 0, 0, &inf) != 1) return false;
    p = inf.pt[0];
  }
  *out = {p.x, p.y};
  return true;
}

// The end of a member nearest a plan point (farthest with `far`), -1 for a member without ends.
int16_t endNearest(const Z_CBzi& bzi, const tagRPT& at, bool far) {
  int16_t best = -1;
  double bestD = 0;
  for (int e = 0; e < bzi.GetFlngCnt(); ++e) {
    tagRPT p;
    if (!endPoint(bzi, e, &p)) continue;
    const double d = lfigLengPtPt(&p, &at);
    if (best < 0 || (far ? d > bestD : d < bestD)) best = static_cast<int16_t>(e), bestD = d;
  }
  return best;
}

}  // namespace

int acmdSlchTapFrame(B_FigNode* member, tagRPT* point, int16_t* tap) {
  *tap = -1;
  if (!acdSlchIsMember(member)) return ACD_SLCH_TAP_NONE;
  Z_CBzi bzi(member, 1);
  int16_t end = -1;
  if ((bzi.GetFlag() & kFlexFlag) || bzi.IsOnTappFrm(point, &end) != 1) return ACD_SLCH_TAP_NONE;
  if (ownsTheJoint(joinedAt(bzi, end), bzi.GetKindCode(1))) return ACD_SLCH_TAP_REFUSED;
  tagRPT p;
  if (endPoint(bzi, end, &p)) *point = p;
  *tap = end;
  return ACD_SLCH_TAP_ON;
}

void acmdSlchStretchEnds(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last, const tagRPT& spot1,
                         const tagRPT& spot2, int16_t* leave, int16_t* enter) {
  *leave = *enter = -1;
  if (first == last) {
    if (!acdSlchIsMember(first)) return;
    Z_CBzi bzi(first, 1);
    const int16_t t1 = endNearest(bzi, spot1, false), t2 = endNearest(bzi, spot2, false);
    if (t1 != t2) {
      *leave = t2, *enter = t1;
      return;
    }
    tagRPT p;
    if (t1 < 0 || !endPoint(bzi, t1, &p)) return;
    if (lfigCmpr1D(lfigLengPtPt(&p, &spot1), lfigLengPtPt(&p, &spot2)) > 0) {
      *leave = t1, *enter = endNearest(bzi, spot2, true);
    } else {
      *leave = endNearest(bzi, spot1, true), *enter = t1;
    }
    return;
  }
  const int t = chain.GetChainTblNo(first), u = chain.GetChainTblNo(last);
  const Z_CChainInfo::Entry* e = chain.GetEntry(t);
  const Z_CChainInfo::Entry* f = chain.GetEntry(u);
  const int lo = chain.GetCnctLower(t, 0), up = chain.GetCnctUpper(u, 0);
  if (e && lo >= 0 && lo < static_cast<int>(e->cncts.size())) *leave = e->cncts[static_cast<size_t>(lo)].ownEnd;
  if (f && up >= 0 && up < static_cast<int>(f->cncts.size())) *enter = f->cncts[static_cast<size_t>(up)].ownEnd;
}

// The branch side of the route drag of a tee (and of a three-port fitting): which members follow
// each branch of the moved fitting (the branch groups), the flanges and reducers fixed at a
// branch port carried along or taken away when the port's size changes (the port chain), and the
// reducers set where a moved member's port now meets a neighbour of another size.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_PipeKind.h"
#include "ACC_SourceInfo.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Remake.h"
#include "ACD_BMovKanro_Util.h"
#include "AcmdBEdit02.h"
#include "figplace.h"
#include "figstore.h"
#include "figwalkarea.h"
#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "member_routemove.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_flexsect.h"

ACMD_SOURCE_INFO(".\\ACD_BMovKanro_Branch");

using namespace acd_bmv;

namespace {

void rejoin(B_FigNode* n) {
  if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
}

// The port of `n` whose tap number is `tap`, -1 none.
int portOfTap(const std::vector<ZFG_PortEntry>& ps, int tap) {
  for (size_t i = 0; i < ps.size(); ++i)
    if (ps[i].tap == tap) return static_cast<int>(i);
  return tap >= 0 && static_cast<size_t>(tap) < ps.size() ? tap : -1;
}

// The member joined at port `i` of `n` and the port of that member facing it.
B_FigNode* across(B_FigNode* n, const std::vector<ZFG_PortEntry>& ps, int i, int* theirs) {
  if (theirs) *theirs = -1;
  if (i < 0 || static_cast<size_t>(i) >= ps.size()) return nullptr;
  B_FigNode* next = joinedAt(n, ps[static_cast<size_t>(i)]);
  if (next && theirs) *theirs = portOfTap(accPortList(next), ps[static_cast<size_t>(i)].joinedCtr);
  return next;
}

// The member that meets port `i` of `n`: the one joined there, else one whose open port lies on
// the port's point (a port made in another size is not joined to what it still meets), with that
// member's port.
B_FigNode* meeting(B_FigNode* n, const std::vector<ZFG_PortEntry>& ps, int i, int* theirs) {
  if (B_FigNode* j = across(n, ps, i, theirs)) return j;
  if (i < 0 || static_cast<size_t>(i) >= ps.size()) return nullptr;
  const tagRPT3 at = ps[static_cast<size_t>(i)].point;
  const tagRAREA box{at.x, at.y, at.x, at.y};
  BFG_CWalkArea walk(bfigGetNodeZum(n), box, 1.0);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    if (f == n || !isMember(f)) continue;
    const std::vector<ZFG_PortEntry> fp = accPortList(f);
    for (size_t k = 0; k < fp.size(); ++k)
      if (fp[k].joinedId < 0 && lchkpos3dPtPt(&fp[k].point, &at) == 1) {
        if (theirs) *theirs = static_cast<int>(k);
        return f;
      }
  }
  return nullptr;
}

bool chainPiece(B_FigNode* n) { return alive(n) && (isFlange(n) || acmdBMvIsReducer(n) == 1); }

// The members' form through the drag's placement and a carry vector.
B_CFormVctPt carriedForm(B_FigNode* n, const double matrix[16], const tagRPT3& carry) {
  B_CFormVctPt form;
  for (const tagRPT3& p : accFigPoints(n)) form.Add(p);
  lmtrans3dPush();
  lmtrans3dSetMatx(matrix);
  lmtrans3dOpeMove(&carry, 1);
  lmtrans3dPoly(&form, &form);
  lmtrans3dPop();
  return form;
}

// A reducer between the member's port (its point `at`, its outward way `out`) in `own` and the
// straight `straight` in `other`, the straight giving way to it; it joins the member's placement
// and hidden groups. Null when none could be made.
B_FigNode* reducerBetween(B_FigNode* member, const tagRPT3& at, const tagRPT3& out, int16_t own, int16_t other,
                          B_FigNode* straight) {
  if (!alive(straight) || own == other || len(out) < 0.5) return nullptr;
  const bool memberLarger = other < own;
  const tagRPT3 line[3] = {memberLarger ? at : add(at, out), at, memberLarger ? add(at, out) : at};
  B_FigNode* r = acmdBMvMakeReducer(straight, line, at, memberLarger ? 1 : 2, memberLarger ? own : other,
                                    memberLarger ? other : own, straight);
  return r && acmdBMvSetReducerAt(member, r, straight, at) ? r : nullptr;
}

}  // namespace

void acmdBMvBranchGroupsCollect(Z_CBzi tee, tagACD_BMvBranchGroup groups[2]) {
  B_FigNode* node = tee.GetNode();
  if (!alive(node) || !groups) return;
  const tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  const int mainA = w && w->member == node ? w->side[0].ctr : 0;
  const int mainB = w && w->member == node ? w->side[1].ctr : 1;
  const std::vector<ZFG_PortEntry> ps = accPortList(node);
  int written = 0;
  int lastDirect = -1;
  std::vector<int> chainPorts;
  for (int i = 0; i < static_cast<int>(ps.size()); ++i) {
    if (i == mainA || i == mainB) continue;
    int in = -1;
    B_FigNode* cur = across(node, ps, i, &in);
    if (!cur) continue;   // an open centre is not marked
    // The flanges and reducers fixed at the centre, walked through their paired ports.
    int count = 0;
    B_FigNode* last = nullptr;
    int lastTap = -1;
    while (chainPiece(cur) && in >= 0) {
      ++count;
      last = cur;
      lastTap = in;
      const int pair = Z_CBzi(cur, 1).GetPairCtrNo(in);
      int nextIn = -1;
      B_FigNode* next = across(cur, accPortList(cur), pair, &nextIn);
      if (!next) break;
      cur = next;
      in = nextIn;
    }
    if (count > 0 && written < 2) {
      tagACD_BMvBranchGroup& g = groups[written++];
      g.hasBranch = 1;
      g.stops = {lastTap};
      g.start = Z_CBzi(last, 1);
      g.branchCtr = i;
      g.chain = 1;
      chainPorts.push_back(i);
    } else {
      lastDirect = i;
    }
  }
  if (written == 1 && ps.size() >= 4) {
    // The branch without a chain starts at the tee, never through the run or the chained branch.
    tagACD_BMvBranchGroup& g = groups[1];
    g.stops = {mainA, mainB};
    for (int c : chainPorts) g.stops.insert(c);
    g.start = tee;
    g.branchCtr = lastDirect;
    g.hasBranch = lastDirect >= 0 ? 1 : 0;
    g.chain = 0;
  } else if (written == 0) {
    tagACD_BMvBranchGroup& g = groups[0];
    g.hasBranch = 1;
    g.stops = {mainA, mainB};
    g.start = tee;
    g.branchCtr = -1;
    g.chain = 0;
  }
}

void acmdBMvCarryPortChain(Z_CBzi member, tagACD_BMvPortChainReq req, tagRVCT3* line, double* deleted,
                           B_FigNode** carried, int32_t* tapIndex) {
  (void)member;
  if (carried) *carried = nullptr;
  if (tapIndex) *tapIndex = -1;
  const tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w) return;
  const tagRPT3 carry = sub(req.carryEnd, req.carryStart);
  const bool resized = req.newSize != req.oldSize;
  bool deleting = false;
  B_FigNode* cur = req.start;
  int in = req.startCtr;
  tagRPT3 target = req.target;
  for (int guard = 0; chainPiece(cur) && in >= 0 && guard < 32; ++guard) {
    const std::vector<ZFG_PortEntry> ps = accPortList(cur);
    const int pair = Z_CBzi(cur, 1).GetPairCtrNo(in);
    if (static_cast<size_t>(in) >= ps.size() || pair < 0 || static_cast<size_t>(pair) >= ps.size()) break;
    const bool reducer = acmdBMvIsReducer(cur) == 1;
    int16_t sizes[4] = {0, 0, 0, 0};
    int16_t inSize = resized ? req.newSize : ps[static_cast<size_t>(in)].size1;
    int16_t outSize = resized ? req.newSize : ps[static_cast<size_t>(pair)].size1;
    if (reducer && inSize < outSize) std::swap(inSize, outSize);
    sizes[in < 4 ? in : 0] = inSize;
    sizes[pair < 4 ? pair : 1] = outSize;
    int nextIn = -1;
    B_FigNode* next = across(cur, ps, pair, &nextIn);
    if (resized && reducer) deleting = true;
    if (deleting) {
      // A reducer where the size changed goes, and everything after it in the chain.
      if (deleted) *deleted += dist(ps[static_cast<size_t>(in)].point, ps[static_cast<size_t>(pair)].point);
      bobjDelete(cur, 0);
    } else {
      if (carried) *carried = cur;
      if (tapIndex) *tapIndex = pair;
      const double before = dist(ps[static_cast<size_t>(in)].point, ps[static_cast<size_t>(pair)].point);
      Z_CBzi part(cur, 1);
      B_CFormVctPt form = carriedForm(cur, w->matrix, carry);
      tagACD_BMvFitReq fit;
      fit.member = &part;
      fit.sizes = sizes;
      fit.form = &form;
      if (acmdBMvFitToRange(fit) == 1) {
        // The re-made incoming port must lie on the target: the whole form moves there.
        const std::vector<tagRPT3> made = form.Points();
        const int ctr = part.GetCtrNo(in);
        if (ctr >= 0 && static_cast<size_t>(ctr) < made.size() && lchkpos3dPtPt(&made[static_cast<size_t>(ctr)], &target) != 1) {
          const tagRPT3 d = sub(target, made[static_cast<size_t>(ctr)]);
          B_CFormVctPt moved;
          for (const tagRPT3& p : form.Points()) moved.Add(add(p, d));
          form = moved;
        }
      }
      if (acmdBMvRemakeMember(part, sizes, &form, std::string(), 1, 255, 0) != 1) break;
      rejoin(cur);
      const std::vector<ZFG_PortEntry> now = accPortList(cur);
      if (now.size() <= static_cast<size_t>(pair)) break;
      const tagRPT3 a = now[static_cast<size_t>(in)].point, b = now[static_cast<size_t>(pair)].point;
      const double after = dist(a, b);
      // What lies beyond moves out (or in) by as much as the member grew (or shrank).
      if (line && lfigCmpr1D(after, before) != 0) line->e = add(line->e, mul(unit(sub(b, a)), after - before));
      target = b;
    }
    cur = next;
    in = nextIn;
  }
}

int acmdBMvFixPortSizes(Z_CBzi& member, const std::set<int>* ports, int flangeFlag) {
  B_FigNode* node = member.GetNode();
  if (!alive(node)) return 1;
  const std::vector<ZFG_PortEntry> own = accPortList(node);
  for (int i = 0; i < static_cast<int>(own.size()); ++i) {
    if (ports && !ports->count(i)) continue;
    const ZFG_PortEntry p = own[static_cast<size_t>(i)];
    int theirs = -1;
    B_FigNode* n = meeting(node, own, i, &theirs);
    if (!alive(n) || theirs < 0) continue;
    const bool flanged = flangeFlag && isFlange(n);
    const int16_t ownSize = p.size1;
    B_FigNode* partner = n;
    int partnerPort = theirs;
    tagRPT3 at = p.point;
    tagRPT3 out = unit(sub(p.point, p.body));
    if (flanged || acmdBMvIsFlangeOfFlangedPart(n, node) == 1) {
      // Seen through the flange: the member beyond it is the partner.
      const std::vector<ZFG_PortEntry> fp = accPortList(n);
      const int pair = Z_CBzi(n, 1).GetPairCtrNo(theirs);
      partner = across(n, fp, pair, &partnerPort);
      if (!partner || partnerPort < 0) continue;
      at = fp[static_cast<size_t>(pair)].point;
      out = unit(sub(fp[static_cast<size_t>(pair)].point, fp[static_cast<size_t>(pair)].body));
    }
    const std::vector<ZFG_PortEntry> pp = accPortList(partner);
    if (static_cast<size_t>(partnerPort) >= pp.size()) continue;
    const int16_t partnerSize = pp[static_cast<size_t>(partnerPort)].size1;
    if (partnerSize == ownSize) continue;
    if (isStraight(partner)) {
      reducerBetween(node, at, out, ownSize, partnerSize, partner);
      continue;
    }
    const uint16_t sub = zfigBziGetSubID(partner);
    if (sub != ID_PIPE_REJ && sub != ID_PIPE_FREE_REJ) continue;
    // A reducer of the old size step: what lies beyond it comes up to the reducer's near port,
    // the reducer goes, and a new one is set when the sizes still differ.
    const int farPort = Z_CBzi(partner, 1).GetPairCtrNo(partnerPort);
    if (farPort < 0 || static_cast<size_t>(farPort) >= pp.size()) continue;
    const tagRPT3 near = pp[static_cast<size_t>(partnerPort)].point;
    const tagRPT3 far = pp[static_cast<size_t>(farPort)].point;
    const int16_t farSize = pp[static_cast<size_t>(farPort)].size1;
    int beyondPort = -1;
    B_FigNode* beyond = across(partner, pp, farPort, &beyondPort);
    B_FigNode* straight = nullptr;
    if (isStraight(beyond)) {
      tagACC_NodeListParm r{};
      r.oldPt = far;
      r.newPt = near;
      if (bobjSend(beyond, ZFG_MSG_FLEX_VERTEX, &r) == 0) rejoin(beyond);
      straight = beyond;
    } else if (beyond) {
      straight = acmdBMvMakePipeOfNode(beyond, nullptr, far, near, -1, 255);
      rejoin(straight);
    }
    bobjDelete(partner, 0);
    if (straight && alive(straight) && ownSize != farSize) reducerBetween(node, at, out, ownSize, farSize, straight);
  }
  BPG_CPlaceGroup::DeleteInstance();
  return 1;
}

int acmdBMvFixPortSizesOfNode(B_FigNode* node, const std::set<int>* ports) {
  Z_CBzi part(node, 1);
  return acmdBMvFixPortSizes(part, ports, 0);
}

// The fit of a placed part onto a run member by the work record of the subset steps: the pick
// of a member that takes the part, the candidate pairs of its ports, the placement a candidate
// gives and the run laid round the part once it stands there.
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACC_SbsFitWork.h"
#include "ACMDSBST.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "partengine.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "zco_compdisp.h"
#include "zfg_hgroupconn.h"

namespace {

constexpr uint32_t kMemberKind = 0x500;      // a run member
constexpr uint32_t kPartKind = 0x50120;      // a placed part

tagRPT pickPoint(const tagACC_SbsFitWork& w) {
  tagRPT p;
  std::memcpy(&p, w.pickBlock, sizeof p);
  return p;
}

// 1 when the member is a straight that may take a part, its pairs in `pairs`.
int takesPart(B_FigNode* part, B_FigNode* member, std::vector<tagACC_SbsPortPair>* pairs) {
  if (!member || !bfigIsAlive(member) || bfigHandleID(member) != kMemberKind) return 0;
  if (bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return 0;
  return acmdSbsFitInfo(part, member, pairs);
}

void keepPairs(tagACC_SbsFitWork* w, const std::vector<tagACC_SbsPortPair>& pairs) {
  for (const tagACC_SbsPortPair& p : pairs) w->candidates.Add(p);
}

// The placed part's base point and turn, read from its outline.
bool placementOf(B_FigNode* part, tagBCO_DisposInfo* info) {
  B_CFormVctPt form;
  if (!bobjGetForm(part, &form) || form.GetNum() < 3) return false;
  const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                         {form.GetPt(2).x, form.GetPt(2).y}};
  return bcompDispositionInfo(pts, info) == 1;
}

}  // namespace

int tagACC_SbsFitWork::Pick(const tagACC_SbsPickRec& rec) {
  Clear();
  if (!rec.part || bfigHandleID(rec.part) != kPartKind) return 0;
  BGB_CZum* zum = bgbZidToPtr(rec.zid);
  BCLB_CPickOut2 pick;
  if (!zum || !pick.Set(rec.zid, zum->pickAperture, rec.point)) return 0;
  tagBCLB_PickFig first, hit;
  bool started = false;
  while (pick.Get(&hit, 0)) {
    if (started && hit.fig == first.fig) break;
    if (!started) first = hit;
    started = true;
    std::vector<tagACC_SbsPortPair> pairs;
    if (!takesPart(rec.part, hit.fig, &pairs)) continue;
    member = hit.fig;
    part = rec.part;
    fit1 = rec.fit1;
    fit2 = rec.fit2;
    fitNode = rec.fitNode;
    fit4 = rec.fit4;
    std::memcpy(pickBlock, &rec.point, sizeof rec.point);
    keepPairs(this, pairs);
    return 1;
  }
  return 0;
}

int tagACC_SbsFitWork::SetTarget(int32_t v1, int32_t v2, B_FigNode* node, int32_t v4, B_FigNode* m, B_FigNode* p,
                                 const tagRPT& at) {
  Clear();
  if (!p || !bfigIsAlive(p) || bfigHandleID(p) != kPartKind) return 0;
  std::vector<tagACC_SbsPortPair> pairs;
  if (!takesPart(p, m, &pairs)) return 0;
  fit1 = v1;
  fit2 = v2;
  member = m;
  fitNode = node;
  part = p;
  fit4 = v4;
  std::memcpy(pickBlock, &at, sizeof at);
  keepPairs(this, pairs);
  return 1;
}

int tagACC_SbsFitWork::Apply(uint32_t index) {
  if (!IsAlive() || !part || !bfigIsAlive(part) || candidates.GetSize() == 0) return 0;
  const tagACC_SbsPortPair cand = *candidates.GetAt(index % candidates.GetSize());
  ACC_CMainDataGuard guard(0, 1);
  tagBCO_DisposInfo now;
  if (!placementOf(part, &now)) return 0;
  if (!acmdSbsPortPair(part, member, &cand)) return 0;
  // The part is held by its base point: the fit answers where that point goes and by how much
  // the part turns to put the pair on the member's axis.
  tagRPT out[4];
  std::vector<B_FigNode*> passed;
  tagRPT origin{0, 0};
  double turn = 0;
  if (!acmdSbsPortMatch(pickPoint(*this), part, member, &cand, out, &passed, &now.origin, &origin, &turn)) return 0;
  std::memcpy(result, out, sizeof out);
  second.RemoveAll();
  run = passed;
  place = origin;
  angle = lfigNormlzAng(now.angle + turn);
  mirrored = now.normal == 0 ? 1 : 0;
  return 1;
}

int tagACC_SbsFitWork::Reconnect(B_FigNode* other) {
  if (!IsAlive() || !part || !bfigIsAlive(part)) return 0;
  tagRPT segs[4];
  std::memcpy(segs, result, sizeof segs);
  ACC_CMainDataGuard guard(0, 1);
  BFG_CConnectMng scope;
  scope.Begin();
  auto* conn = new ZFG_CSetHGroupConnect();
  std::vector<B_FigNode*> members = run;
  std::vector<B_FigNode*> made;
  B_FigNode* first = acmdSbsReplaceBzi(member, segs, &members, &made, nullptr, 1);
  if (!first) {
    delete conn;
    scope.End();
    return 0;
  }
  // The part joins the pieces its ports meet, and the hidden group of the run with the other
  // part (when given) that stands with it.
  zfigSetBziSetugoInfo(part, 0, 0, nullptr, nullptr);
  bfigConnectTblEntry(conn, 1);
  conn->Set(first, 0);
  for (B_FigNode* m : made)
    if (m != first) conn->Add(m);
  conn->Add(part);
  if (other && other != part && bfigIsAlive(other)) conn->Add(other);
  scope.End();
  Clear();
  return 1;
}

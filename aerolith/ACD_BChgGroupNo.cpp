// Group numbers of a member's joints refreshed before a part exchange (see ACD_BChgGroupNo.h).
#include "ACD_BChgGroupNo.h"

#include "bgbside.h"
#include "figstore.h"
#include "framekit.h"
#include "zbzi.h"
#include "zfg_jointreseat.h"
#include "zob_records.h"

// Kind and group number are read for each connection through one view of the node, and each
// matching joint gets a request of its own. A null or dead node sends nothing and still gives 1,
// so callers may pass a counterpart without checking it.
int acmdBChgReseatJoints(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return 1;
  const Z_CBziComn part(node);
  for (int i = 0; i < part.GetConnectNum(); ++i) {
    if (part.GetConnectSetugo(i) != 1) continue;
    ZOB_CBziChgParm q;
    q.mode = ZOB_CHG_RESEAT_JOINT;
    q.joinedId = part.GetConnectGrpNo(i);
    bobjSend(node, ZFG_MSG_JOINT_RESEAT, &q);
  }
  return 1;
}

namespace {

void sendOn(B_FigNode* node) {
  acmdBChgReseatJoints(node);
}

// The first linked figure of the member in that drawing whose key lies in [from, to].
B_FigNode* counterpart(B_FigNode* member, int16_t zid, uint32_t from, uint32_t to, bool* found) {
  *found = false;
  // The walk ends at the first key of 0. `found` reports that a key matched, even when the node
  // returned with it is null.
  for (BFG_CEnumConnect e(member, zid); e.GetKey(); e.Next())
    if (e.GetKey() >= from && e.GetKey() <= to) {
      *found = true;
      return e.GetNode();
    }
  return nullptr;
}

}  // namespace

int acmdBChgReseatViews(B_FigNode* member) {
  if (!member || bfigIsAlive(member) != 1) return 0;
  // The member's own joints come first, so they are done even when a later step finds no drawing
  // or plan and returns early.
  sendOn(member);
  BGB_CZum* zum = bfigGetNodeZum(member);
  if (!zum) return 1;
  B_FigNode* plan = member;
  BGB_CZum* section = nullptr;
  // Links to the section sheets are looked up from the plan member, so a section member is first
  // traced back to its plan.
  if (zum->GetSide()->GetKindOfPlan() == BGB_PLAN_SECTION) {
    const tagBGB_Danmen* inf = zum->GetSide()->GetDanmenInf();
    if (!inf || !inf->plan) return 1;
    bool found = false;
    plan = counterpart(member, inf->plan->zid, BFG_LINK_PLAN, BFG_LINK_PLAN, &found);
    if (!plan || bfigIsAlive(plan) != 1) return 1;
    sendOn(plan);
    section = zum;
  }
  BGB_CZum* planZum = bfigGetNodeZum(plan);
  if (!planZum) return 1;
  BGB_CSide* side = planZum->GetSide();
  // The entries count from 1, so the last index equals the count.
  for (int i = 1; i <= side->GetHeimenInfNum(); ++i) {
    const tagBGB_Heimen* h = side->GetHeimenInf(i);
    BGB_CZum* other = h ? bgbZidToPtr(h->zid) : nullptr;
    // The sheet the call started from is passed over, because its member was already handled at
    // the top.
    if (!other || other == section) continue;
    bool found = false;
    B_FigNode* copy = counterpart(plan, h->zid, BFG_LINK_SECTION_FIRST, BFG_LINK_SECTION_LAST, &found);
    if (found) sendOn(copy);
  }
  return 1;
}

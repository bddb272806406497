// The joint re-seat of a member (see zfg_jointreseat.h).
#include "zfg_jointreseat.h"

#include "codekit.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zob_records.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"

namespace {

// Ensures that a member is joined to one particular partner, named by id in the re-seat mode or by
// the query's answer in the cut mode. If they are not joined yet, onReseat runs a connection pass
// restricted to that partner. Success is judged by looking at the member's ports again, not by
// what the pass returns.
bool joinedTo(B_FigNode* member, uint32_t id) {
  for (const FigPort& p : hs::fig::data(member)->ports)
    if (p.partner == id) return true;
  return false;
}

int onReseat(B_FigNode* member, uint32_t, void* rec) {
  auto* q = static_cast<ZOB_CBziChgParm*>(rec);
  if (!q || (q->mode != ZOB_CHG_RESEAT_JOINT && q->mode != ZOB_CHG_CUT_JOINT) || !member ||
      bfigIsAlive(member) != 1 || !hs::fig::data(member))
    return FIG_MSG_REFUSED;
  // A cut joint is re-seated on the answer of its query: the piece the answer names.
  if (q->mode == ZOB_CHG_CUT_JOINT && (q->result != 1 || !q->joint || !q->joint->partner)) return FIG_MSG_REFUSED;
  B_FigNode* partner = q->mode == ZOB_CHG_CUT_JOINT ? q->joint->partner
                       : q->joinedId > 0 ? bfigNode(bfigGetNodeZum(member), static_cast<uint32_t>(q->joinedId))
                                         : nullptr;
  if (!partner || partner == member || bfigIsAlive(partner) != 1) return FIG_MSG_REFUSED;
  if (!joinedTo(member, partner->id)) {
    // The null entry ends the list, which holds the one partner the pass may consider.
    B_FigNode* only[2] = {partner, nullptr};
    // The status word is shared by the whole system, so it is changed for this one call and put
    // back at once.
    const int32_t kept = ZGB_sCSys.statusWord;
    ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
    zfigSetBziSetugoInfo(member, 0, 0, only, nullptr);
    ZGB_sCSys.statusWord = kept;
  }
  return joinedTo(member, partner->id) ? 0 : FIG_MSG_REFUSED;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_JOINT_RESEAT, onReseat); }
} s_registrar;

}  // namespace

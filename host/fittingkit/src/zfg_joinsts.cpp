// fittingkit: the join-status query (zfg_joinsts.h).
#include "zfg_joinsts.h"

#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

// Answers the join-status message by listing a part's joined ports, one entry for each port whose
// partner id leads to a live node. The caller's list is emptied first, so results of an earlier
// query do not mix in.
int onJoinStatus(B_FigNode* node, uint32_t, void* data) {
  auto* h = static_cast<tagZOB_BziArrayHolder*>(data);
  if (!h || !bfigIsAlive(node) || !hs::fit::partOf(node) || !node->data) return FIG_MSG_REFUSED;
  h->entries.RemoveAll();
  BGB_CZum* zum = bfigGetNodeZum(node);
  const std::vector<FigPort>& ports = node->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    const FigPort& p = ports[i];
    B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
    if (!other || bfigIsAlive(other) != 1) continue;
    tagZOB_BziJoinStsInfo e;
    e.ctrNo = static_cast<int16_t>(i);
    e.joined = other;
    e.joinedCtr = p.partnerPort;
    e.point = p.pos;
    e.dir = p.dir;
    h->entries.Add(e);
  }
  h->count = static_cast<int32_t>(h->entries.GetSize());
  // Success is 1 even when no port is joined; the caller has to look at the count.
  return 1;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_JOIN_STATUS, onJoinStatus); }
} g_registrar;

}  // namespace

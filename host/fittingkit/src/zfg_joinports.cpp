// fittingkit: the port join message (zfg_joinports.h).
#include "zfg_joinports.h"

#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

bool openPort(B_FigNode* n, int port) {
  return n && n->data && port >= 0 && static_cast<size_t>(port) < n->data->ports.size() &&
         !n->data->ports[static_cast<size_t>(port)].partner;
}

int onJoinPorts(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagZFG_JoinPortsParm*>(data);
  if (!r || r->first != node || !r->second || r->second == node || !bfigIsAlive(node) || !bfigIsAlive(r->second))
    return FIG_MSG_REFUSED;
  if (!hs::fit::partOf(node) || !hs::fit::partOf(r->second)) return FIG_MSG_REFUSED;
  if (!openPort(node, r->firstPort) || !openPort(r->second, r->secondPort)) return FIG_MSG_REFUSED;
  // Only the second member's asked port may take the joint: the others are let be for the call.
  const std::vector<int> only{r->firstPort};
  const std::vector<B_FigNode*> members{r->second};
  if (hs::fit::join(node, &only, &members) != 1) return FIG_MSG_REFUSED;
  const FigPort& p = node->data->ports[static_cast<size_t>(r->firstPort)];
  if (p.partner == r->second->id && p.partnerPort == r->secondPort) return 0;
  // Joined at another port of the second member (two of its ports meet the first's): undone.
  hs::fig::disconnect(node, r->firstPort);
  hs::fit::syncConnections(node);
  hs::fit::syncConnections(r->second);
  return FIG_MSG_REFUSED;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_JOIN_PORTS, onJoinPorts); }
} g_registrar;

}  // namespace

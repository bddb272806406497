// Figure message 0x52780: a member made again as it stands. A command that changed a member's
// form or attributes sends it last, so that the part engine draws the member from what it holds
// now and the member's open ends join the members they meet again (an end that moved to where
// a neighbour's end stands, as when a member is turned end for end).
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"

namespace {

int onMakeAgain(B_FigNode* node, uint32_t, void*) {
  if (!node || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st) return FIG_MSG_REFUSED;
  if (!hs::fit::rebuild(node, st->in)) return FIG_MSG_REFUSED;
  hs::fit::join(node);
  return 0;
}

}  // namespace

namespace hs::fig {
void registerMakeAgainMsgs() { registerMsg(ZFG_MSG_MAKE_AGAIN, onMakeAgain); }
}  // namespace hs::fig

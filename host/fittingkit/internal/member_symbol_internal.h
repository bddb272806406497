// The rebuild of a member with single-line symbol values (request kind 1295, member_symbol.h):
// the answer of the rebuild message.
#pragma once

struct B_FigNode;
struct tagZFG_BziRegenParm;

namespace hs::fit {
int regenerateSymbol(B_FigNode* node, const tagZFG_BziRegenParm& rq);
}  // namespace hs::fit

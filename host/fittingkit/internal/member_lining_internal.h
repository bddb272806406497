// The rebuild of a member with a sound lining (request kind 1298, member_lining.h): the answer
// of the rebuild message.
#pragma once

struct B_FigNode;
struct tagZFG_BziRegenParm;

namespace hs::fit {
int regenerateLining(B_FigNode* node, const tagZFG_BziRegenParm& rq);
}  // namespace hs::fit

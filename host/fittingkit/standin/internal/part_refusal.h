// A stand-in hook for sessions and tests: the part engine refusing to make a part, as the host
// does when its database cannot take the member (creation answers no figure).
#pragma once

namespace hs::fit {
// The n-th part the engine is asked to make from now is refused (1 the next one); 0 none.
void refusePartAfter(int n);
// Counts one request to make a part; true when this one is to be refused.
bool partRefusedNow();
}  // namespace hs::fit

// The part engine's refusal hook (see part_refusal.h).
#include "part_refusal.h"

#include "win32/win32_internal.h"

namespace {
int g_left = 0;   // requests until the refused one; 0 none
const bool g_registered = (hs::registerReset([] { g_left = 0; }), true);
}  // namespace

namespace hs::fit {
void refusePartAfter(int n) { g_left = n > 0 ? n : 0; }
bool partRefusedNow() {
  if (g_left <= 0) return false;
  return --g_left == 0;
}
}  // namespace hs::fit

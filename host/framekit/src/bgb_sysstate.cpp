// The state byte of the host system object (bgb_sysstate.h).
#include "bgb_sysstate.h"

#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

uint8_t g_state = 1;
const bool g_reset = (hs::registerReset([] { g_state = 1; }), true);

}  // namespace

uint8_t bgbGetSysState() { return g_state; }

void bgbSetSysStateNotify(uint8_t value) {
  g_state = value;
  bgbMsgNotify(53, 0, 0);
}

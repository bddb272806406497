// The part system's offset-dimension switch (zgb_offsetdim.h).
#include "zgb_offsetdim.h"

#include "win32/win32_internal.h"

namespace {
int32_t g_offsetDimDelete = 0;
// Initialised at load for its side effect: a reset then turns the switch off again.
const bool g_reset = (hs::registerReset([] { g_offsetDimDelete = 0; }), true);
}  // namespace

int32_t zgbGetOffsetDimDelete() { return g_offsetDimDelete; }
// Any nonzero value is stored as 1.
void zgbSetOffsetDimDelete(int32_t on) { g_offsetDimDelete = on ? 1 : 0; }

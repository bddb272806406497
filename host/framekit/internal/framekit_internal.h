// framekit's own services beside framekit.h: the keyed message shown last.
#pragma once
#include <cstdint>
#include "framekit.h"

namespace hs::frame {
// Code of the last keyed message set, 0 when none.
uint32_t lastKeyedCode();
// The session's cancel of progress bars: every bar answers a cancel once it has grown this many
// times (0 at once); -1 never (the default).
void setProgressCancelAfter(int grows);
}  // namespace hs::frame

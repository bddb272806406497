// framekit's own services beside framekit.h: the keyed message shown last.
#pragma once
#include <cstdint>
#include "framekit.h"

namespace hs::frame {
// Code of the last keyed message set, 0 when none.
uint32_t lastKeyedCode();
}  // namespace hs::frame

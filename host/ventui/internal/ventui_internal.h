// ventui's own services beside ventui.h: the reset of the product's system record.
#pragma once
#include <cstdint>
#include "ventui.h"

namespace hs::ventui {
void reset();
}  // namespace hs::ventui

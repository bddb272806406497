// codekit's own services beside codekit.h: the reset of every drawing's settings.
#pragma once
#include <cstdint>
#include "codekit.h"

namespace hs::codekit {
// Resets every drawing's settings and the equipment settings to the defaults.
void reset();
}  // namespace hs::codekit

// fittingkit stand-in: the user-data update of the pipe-quantity program for tests.
#pragma once
#include "win32/win32.h"

namespace hs::fitting {
// The next updates fail with this error (0: they succeed again). Reset with hs::resetAll().
void failUserDataMerge(DWORD error);
}  // namespace hs::fitting

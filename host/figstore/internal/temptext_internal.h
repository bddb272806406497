// The texts of the temporary text displays (bdsptemptext.h), for tests.
#pragma once
#include <vector>

#include "bdsptemptext.h"
#include "bform.h"

namespace hs::fig {
// The texts of the display while it is shown; empty once it was deleted (or for another handle).
std::vector<B_CFormString> tempTexts(BDP_HTEMP handle);
// The texts of every display shown now, in the order they were shown.
std::vector<B_CFormString> liveTempTexts();
}  // namespace hs::fig

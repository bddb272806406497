// formprops' own services: the calculation program's side (its row table and whether it runs).
#pragma once
#include <vector>

#include "formprops.h"

namespace hs::formprops {
// The rows the program holds, in order.
const std::vector<ZTPB_CIfFormData>& programRows();
bool programRunning();
}  // namespace hs::formprops

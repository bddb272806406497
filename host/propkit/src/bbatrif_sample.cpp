// The sample colours of the lists (see bbatrif_sample.h). Window handles are never given twice,
// so a list's entry cannot pass to another window.
#include "bbatrif_sample.h"

#include <map>

namespace {
std::map<HWND, uint32_t>& samples() {
  static std::map<HWND, uint32_t> m;
  return m;
}
}  // namespace

void bbatrifSetSampleColor(HWND list, uint32_t colour) {
  if (list) samples()[list] = colour;
}

bool bbatrifSampleColor(HWND list, uint32_t* colour) {
  const auto it = samples().find(list);
  if (it == samples().end() || !colour) return false;
  *colour = it->second;
  return true;
}

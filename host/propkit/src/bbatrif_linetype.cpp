// The line-type choice box (see bbatrif_linetype.h).
#include "bbatrif_linetype.h"

#include <string>

namespace {
// Fills a combo box with line types keyed by number through AddValue; type 0 is shown by name,
// type 3 as "3".
std::string typeText(int32_t type) { return type == 0 ? "実線" : std::to_string(type); }
}  // namespace

BOOL BBATRIF_CLineType::Attach(HWND combo) {
  m_combo = combo;
  if (!combo) return FALSE;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int32_t t = 0; t < BBATRIF_STANDARD_LINE_TYPES; ++t) AddValue(typeText(t).c_str(), t, false);
  return TRUE;
}

int BBATRIF_CLineType::InsertItem(int32_t type) {
  // A negative type is refused, so it cannot be mixed up with the -1 of an empty selection.
  if (!m_combo || type < 0) return -1;
  return AddValue(typeText(type).c_str(), type, true);
}

// The line-type choice box (see bbatrif_linetype.h).
#include "bbatrif_linetype.h"

#include <string>

namespace {

std::string typeText(int32_t type) { return type == 0 ? "実線" : std::to_string(type); }

int addEntry(HWND combo, int32_t type, bool atHead) {
  const std::string text = typeText(type);
  const LRESULT i = atHead ? ::SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))
                           : ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (i < 0) return -1;
  ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(i), LPARAM(type));
  return int(i);
}

}  // namespace

BOOL BBATRIF_CLineType::Attach(HWND combo) {
  m_combo = combo;
  if (!combo) return FALSE;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int32_t t = 0; t < BBATRIF_STANDARD_LINE_TYPES; ++t) addEntry(combo, t, false);
  return TRUE;
}

int BBATRIF_CLineType::InsertItem(int32_t type) {
  if (!m_combo || type < 0) return -1;
  return addEntry(m_combo, type, true);
}

int BBATRIF_CLineType::SetCurItem(int32_t type) {
  if (!m_combo) return -1;
  const LRESULT n = ::SendMessageA(m_combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i)
    if (int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0)) == type) {
      ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(i), 0);
      return int(i);
    }
  return -1;
}

int32_t BBATRIF_CLineType::GetCurItem() const {
  if (!m_combo) return BBATRIF_LINE_TYPE_NONE;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  return i < 0 ? BBATRIF_LINE_TYPE_NONE : int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0));
}

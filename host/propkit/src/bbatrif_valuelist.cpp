// The numbered choice list of the line-type and line-width boxes (see bbatrif_valuelist.h).
#include "bbatrif_valuelist.h"

// Adds entries to a combo box with a number as item data, and selects or reads them by that
// number, whatever their text or position.
int BBATRIF_CValueList::AddValue(const char* text, int32_t value, bool atHead) {
  if (!m_combo) return -1;
  // The 0 is the head position for CB_INSERTSTRING; CB_ADDSTRING makes no use of it.
  const LRESULT i = ::SendMessageA(m_combo, atHead ? CB_INSERTSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  if (i < 0) return -1;
  ::SendMessageA(m_combo, CB_SETITEMDATA, WPARAM(i), LPARAM(value));
  return int(i);
}

int BBATRIF_CValueList::SetCurItem(int32_t value) {
  if (!m_combo) return -1;
  const LRESULT n = ::SendMessageA(m_combo, CB_GETCOUNT, 0, 0);
  // Of several entries with the same value, the topmost is selected.
  for (LRESULT i = 0; i < n; ++i)
    if (int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0)) == value) {
      ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(i), 0);
      return int(i);
    }
  return -1;
}

int32_t BBATRIF_CValueList::GetCurItem() const {
  if (!m_combo) return -1;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  return i < 0 ? -1 : int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0));
}

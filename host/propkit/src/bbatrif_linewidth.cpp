// The line-width choice box (see bbatrif_linewidth.h).
#include "bbatrif_linewidth.h"

#include <string>

#include "bform.h"

namespace {

std::string widthText(int32_t width) {
  int32_t w = width;
  return B_CIfLineWidth(&w).GetName();
}

int addEntry(HWND combo, const std::string& text, int32_t width, bool atHead) {
  const LRESULT i = atHead ? ::SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))
                           : ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (i < 0) return -1;
  ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(i), LPARAM(width));
  return int(i);
}

}  // namespace

BOOL BBATRIF_CLineWidth::Attach(HWND combo) {
  m_combo = combo;
  if (!combo) return FALSE;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int32_t w : BBATRIF_STANDARD_WIDTHS) addEntry(combo, widthText(w), w, false);
  return TRUE;
}

int BBATRIF_CLineWidth::InsertItem(int32_t width) {
  if (!m_combo || width < 0) return -1;
  return addEntry(m_combo, widthText(width), width, true);
}

int BBATRIF_CLineWidth::SetCurItem(int32_t width) {
  if (!m_combo) return -1;
  const LRESULT n = ::SendMessageA(m_combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i)
    if (int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0)) == width) {
      ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(i), 0);
      return int(i);
    }
  return -1;
}

int32_t BBATRIF_CLineWidth::GetCurItem() const {
  if (!m_combo) return BBATRIF_WIDTH_NONE;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  return i < 0 ? BBATRIF_WIDTH_NONE : int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0));
}

int BBATRIF_CLineWidthComboBoxEx::SetByLayer(BGB_CZum*, int32_t) {
  if (!m_combo) return -1;
  return addEntry(m_combo, "随層", BBATRIF_WIDTH_BY_LAYER, false);
}

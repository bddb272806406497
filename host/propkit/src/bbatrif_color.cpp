// The colour choice box (see bbatrif_color.h).
#include "bbatrif_color.h"

#include <string>

#include "figstore_internal.h"

// Fills a combo box with numbered colours and keeps each colour as the entry's item data.
// SetCurItem and GetCurItem work through that data and not the position, so entries that
// InsertItem puts at the head do not upset them. Attach must come first with a window, as the
// other methods give -1 or 0 while m_combo is null.
BOOL BBATRIF_CColor::Attach(HWND combo) {
  m_combo = combo;
  if (!combo) return FALSE;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (uint32_t c = 1; c <= 255; ++c) {
    const std::string text = "色 " + std::to_string(c);
    const LRESULT i = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (i >= 0) ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(i), LPARAM(c));
  }
  return TRUE;
}

int BBATRIF_CColor::InsertItem(uint32_t colour) {
  if (!m_combo) return -1;
  const std::string text = "色 " + std::to_string(colour);
  const LRESULT i = ::SendMessageA(m_combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (i < 0) return -1;
  ::SendMessageA(m_combo, CB_SETITEMDATA, WPARAM(i), LPARAM(colour));
  return int(i);
}

int BBATRIF_CColor::SetCurItem(uint32_t colour) {
  if (!m_combo) return -1;
  const LRESULT n = ::SendMessageA(m_combo, CB_GETCOUNT, 0, 0);
  // The first entry with the colour wins: after InsertItem(7) a search for 7 finds the new entry
  // at the head before the standard one.
  for (LRESULT i = 0; i < n; ++i)
    if (uint32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0)) == colour) {
      ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(i), 0);
      return int(i);
    }
  return -1;
}

uint32_t BBATRIF_CColor::GetCurItem() const {
  if (!m_combo) return 0;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  return i < 0 ? 0 : uint32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0));
}

int BBATRIF_CColorComboBoxEx::SetByLayer(BGB_CZum* zum, int32_t layer) {
  if (!m_combo) return -1;
  const hs::fig::Layer* l = zum ? hs::fig::findLayer(zum, layer) : nullptr;
  // Without a drawing or a matching layer the entry is still added, with 0 as its colour.
  const uint32_t colour = l ? l->color : 0;
  const LRESULT i = ::SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("随層"));
  if (i >= 0) ::SendMessageA(m_combo, CB_SETITEMDATA, WPARAM(i), LPARAM(colour));
  return int(i);
}

// The paint choice box (see aif_paintcombo.h).
#include "aif_paintcombo.h"

#include <cstdio>
#include <string>

namespace {

// Offers "なし" or a colour as a paint, each list entry carrying its colour, or AIF_PAINT_NONE, as
// item data. Attach builds the list, SetPaint selects from a paint and GetPaint builds one from
// the selection. The text is only for show: 0xFF reads "#0000FF".
std::string colorText(uint32_t rgb) {
  char b[16];
  std::snprintf(b, sizeof b, "#%06X", rgb & 0xFFFFFFu);
  return b;
}

LRESULT addEntry(HWND combo, const std::string& text, uintptr_t data) {
  const LRESULT i = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (i >= 0) ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(i), LPARAM(data));
  return i;
}

}  // namespace

BOOL AIF_CPaintColorComboBox::Attach(HWND combo) {
  m_combo = combo;
  if (!combo) return FALSE;
  m_color = m_initial;
  m_effect = 0;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  addEntry(combo, "なし", AIF_PAINT_NONE);
  addEntry(combo, colorText(m_initial), m_initial);
  ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
  return TRUE;
}

void AIF_CPaintColorComboBox::SetPaint(const B_FigAttrPaint& paint) {
  m_color = paint.penColor & 0xFFFFFFu;
  m_effect = paint.pattern;
  if (!m_combo) return;
  // The list holds "なし", the initial colour and at most one colour of a paint shown.
  while (::SendMessageA(m_combo, CB_GETCOUNT, 0, 0) > 2) ::SendMessageA(m_combo, CB_DELETESTRING, 2, 0);
  // Entry 1 is the initial colour, so a paint of that colour adds no duplicate. This relies on the
  // entries keeping the order in which Attach added them.
  LRESULT at = 1;
  if (m_color != m_initial) at = addEntry(m_combo, colorText(m_color), m_color);
  ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM((paint.flags & BFIG_PAINT_PEN) ? at : 0), 0);
}

void AIF_CPaintColorComboBox::GetPaint(B_FigAttrPaint* out) const {
  if (!out) return;
  *out = B_FigAttrPaint{};
  // Colour and pattern go out even when "なし" is chosen; only the pen flag stays unset then.
  out->penColor = m_color;
  out->pattern = m_effect;
  if (!m_combo) return;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  const uintptr_t data = i < 0 ? AIF_PAINT_NONE : uintptr_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0));
  if (data == AIF_PAINT_NONE) return;
  out->flags = BFIG_PAINT_PEN;
  out->penColor = uint32_t(data) & 0xFFFFFFu;
}

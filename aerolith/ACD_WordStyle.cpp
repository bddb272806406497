// The text-style lists of the equipment-number dialog and page (see ACD_WordStyle.h).
#include "ACD_WordStyle.h"

#include <algorithm>
#include <cstdlib>

#include "ACD/ACMDBATD.h"
#include "bdl_dialog.h"
#include "framekit.h"

void acdFillFontList(ADL_CDialog* dlg, int id, const std::vector<BCD_WordPattern>& patterns) {
  dlg->ComboReset(id);
  for (const std::string& f : BGB_sCSys.word.CreateFontList(0, 1)) dlg->ComboAdd(id, f);
  int at = 0;
  for (const BCD_WordPattern& p : patterns) {
    std::string font = p.font;
    if (!font.empty() && font[0] == '@') font.erase(0, 1);
    if (!font.empty() && dlg->ComboFindExact(id, font) < 0) dlg->ComboInsert(id, at++, font);
  }
}

std::string acdSelectFont(ADL_CDialog* dlg, int id, const std::string& name, bool vertical) {
  // The host takes every font by its name (it has no stroke fonts of its own), so the name it
  // settles on is the name itself, written with "@" for vertical writing.
  std::string settled = name;
  if (vertical && (settled.empty() || settled[0] != '@')) settled = "@" + settled;
  if (!settled.empty() && settled[0] == '@') settled.erase(0, 1);
  const int at = dlg->ComboFindExact(id, settled);
  dlg->ComboSetCurSel(id, at < 0 ? 0 : at);
  return at < 0 ? std::string(ACD_ORIGINAL_FONT) : settled;
}

void acdSettleFontText(ADL_CDialog* dlg, int id) {
  const std::string typed = dlg->CtlText(id);
  HWND list = dlg->CtlHwnd(id);
  if (!list) return;
  if (::SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(typed.c_str())) ==
      CB_ERR)
    dlg->ComboSetCurSel(id, 0);
}

std::string acdWordLengthText(double v) {
  CString t;
  acdFormatRounded(t, v);
  return t.str();
}

void acdSortWordCombo(ADL_CDialog* dlg, int id) {
  BDL_CComboBox box;
  if (!box.Attach(dlg->CtlHwnd(id))) return;
  box.SortList(1);
  box.Detach();
}

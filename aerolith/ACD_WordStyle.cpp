// The text-style lists of the equipment-number dialog and page (see ACD_WordStyle.h).
#include "ACD_WordStyle.h"

#include <algorithm>
#include <cstdlib>

#include "ACD/ACMDBATD.h"
#include "bdl_dialog.h"
#include "bwo_fontname.h"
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
  // A stroke font of the host is listed by its own name.
  if (bwoIsVectorFontName(name.c_str(), nullptr)) {
    const int at = dlg->ComboFindExact(id, name);
    dlg->ComboSetCurSel(id, at < 0 ? 0 : at);
    return name;
  }
  // Any other font is the one the host settles the name on, written with "@" for vertical
  // writing; the list shows it without the "@".
  B_CFormString text;
  if (vertical) text.BS()->flags |= BSTR_VERTICAL;
  std::string asked = name;
  if (vertical && (asked.empty() || asked[0] != '@')) asked = "@" + asked;
  text.SetFontName(asked.c_str());
  bwoOptimFontName(&text, 1, nullptr);
  std::string settled = text.GetFontNameEx();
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

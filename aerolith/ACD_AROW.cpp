// The arrow change dialog of the rise/drop command.
#include "ACD_AROW.h"

#include <cstring>
#include <string>

namespace {

using K = ADL_CtlKind;
// Several controls share one rectangle: each tip picker with its holder, the DIR0/DIR1 buttons
// with DIR2/DIR3, and the duct symbol list with the pipe one. ShowDirection, showTipControls and
// showUsage show one of each such set, so a control moved here must be moved together with its
// twin.
const ADL_CtlDef kControls[] = {
    {1060, K::Group, "矢印(&A)", 4, 2, 110, 60, false, nullptr, false},
    {IDC_AROW_ON, K::Radio, "有り", 10, 12, 30, 10, false, nullptr, false},
    {IDC_AROW_OFF, K::Radio, "無し", 46, 12, 30, 10, false, nullptr, false},
    {1071, K::Static, "色（&C）：", 10, 26, 36, 10, false, nullptr, false},
    {IDC_AROW_COLOR, K::ComboList, "", 48, 24, 60, 60, false, nullptr, false},
    {1072, K::Static, "線幅（&W）：", 10, 40, 36, 10, false, nullptr, false},
    {IDC_AROW_WIDTH, K::ComboList, "", 48, 38, 60, 60, false, nullptr, false},
    {-1, K::Group, "矢印先端", 118, 2, 100, 60, false, nullptr, false},
    {1076, K::Static, "色（&I）：", 122, 14, 30, 10, false, nullptr, false},
    {IDC_AROW_TIP_COLOR_SAME, K::Check, "矢印本体と同じ", 154, 12, 60, 10, false, nullptr, false},
    {IDC_AROW_TIP_COLOR, K::ComboList, "", 154, 24, 60, 60, false, nullptr, false},
    {IDC_AROW_TIP_COLOR_HOLDER, K::ComboEdit, "", 154, 24, 60, 60, true, nullptr, false},
    {1075, K::Static, "線幅（&X）：", 122, 38, 30, 10, false, nullptr, false},
    {IDC_AROW_TIP_WIDTH_SAME, K::Check, "矢印本体と同じ", 154, 36, 60, 10, false, nullptr, false},
    {IDC_AROW_TIP_WIDTH, K::ComboList, "", 154, 46, 60, 60, false, nullptr, false},
    {IDC_AROW_TIP_WIDTH_HOLDER, K::ComboEdit, "", 154, 46, 60, 60, true, nullptr, false},
    {1061, K::Group, "矢印方向(&D)", 222, 2, 60, 40, false, nullptr, false},
    {IDC_AROW_DIR0, K::Button, "Arrow_01", 226, 12, 24, 24, false, nullptr, false},
    {IDC_AROW_DIR1, K::Button, "Arrow_02", 252, 12, 24, 24, false, nullptr, false},
    {IDC_AROW_DIR2, K::Button, "Arrow_03", 226, 12, 24, 24, true, nullptr, false},
    {IDC_AROW_DIR3, K::Button, "Arrow_04", 252, 12, 24, 24, true, nullptr, false},
    {3147, K::Group, "用途", 4, 66, 214, 36, false, nullptr, false},
    {IDC_AROW_PIPE, K::Radio, "配管", 10, 76, 40, 10, false, nullptr, false},
    {IDC_AROW_DUCT, K::Radio, "ダクト", 56, 76, 40, 10, false, nullptr, false},
    {3142, K::Static, "用途記号(&S)：", 10, 88, 50, 10, false, nullptr, false},
    {IDC_AROW_DUCT_LIST, K::ComboEdit, "", 62, 86, 80, 80, false, nullptr, false},
    {IDC_AROW_PIPE_LIST, K::ComboEdit, "", 62, 86, 80, 80, false, nullptr, false},
    {IDOK, K::Button, "OK", 286, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 286, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 286, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_AROW_TEMPLATE, "矢印変更", 340, 106, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_ArrowChange::ACD_ArrowChange(BGB_CZum* zum, HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_pZum(zum) {}

ACD_ArrowChange::~ACD_ArrowChange() {
  m_DuctSymbols.Free();
  m_PipeSymbols.Free();
}

// Directions 0 and 1 form one button pair, 2 and 3 the other. The current m_nDirection picks the
// pair, `first` picks the button within it, and the result is written back to m_nDirection. The
// pair itself cannot change here.
void ACD_ArrowChange::ShowDirection(int first) {
  const int ids[4] = {IDC_AROW_DIR0, IDC_AROW_DIR1, IDC_AROW_DIR2, IDC_AROW_DIR3};
  for (int id : ids) {
    // All four buttons are hidden and released first, so that the button pressed before does not
    // stay down beside the new one.
    ShowCtl(id, false);
    ::SendMessageA(CtlHwnd(id), BM_SETSTATE, 0, 0);
  }
  const bool firstPair = m_nDirection == 0 || m_nDirection == 1;
  const int a = firstPair ? IDC_AROW_DIR0 : IDC_AROW_DIR2, b = firstPair ? IDC_AROW_DIR1 : IDC_AROW_DIR3;
  ShowCtl(a, true);
  ShowCtl(b, true);
  ::SendMessageA(CtlHwnd(first ? a : b), BM_SETSTATE, 1, 0);
  // From direction 3, first = 1 gives 2 + 0 = 2 and first = 0 gives 2 + 1 = 3 again.
  m_nDirection = (firstPair ? 0 : 2) + (first ? 0 : 1);
}

// Each tip picker gives way to its disabled holder when the arrow is off or the tip follows the
// arrow's line. The state comes from the members, not from the check boxes, so a handler must
// update its member before calling this.
void ACD_ArrowChange::showTipControls() {
  const bool on = m_bArrow != 0;
  ShowCtl(IDC_AROW_TIP_COLOR_HOLDER, !on || m_bTipColorSame);
  ShowCtl(IDC_AROW_TIP_COLOR, on && !m_bTipColorSame);
  EnableCtl(IDC_AROW_TIP_COLOR, on && !m_bTipColorSame);
  ShowCtl(IDC_AROW_TIP_WIDTH_HOLDER, !on || m_bTipWidthSame);
  ShowCtl(IDC_AROW_TIP_WIDTH, on && !m_bTipWidthSame);
  EnableCtl(IDC_AROW_TIP_WIDTH, on && !m_bTipWidthSame);
  for (int id : {1075, 1076, static_cast<int>(IDC_AROW_TIP_COLOR_SAME), static_cast<int>(IDC_AROW_TIP_WIDTH_SAME)})
    EnableCtl(id, on);
}

// Only the visibility of the two symbol combos changes. Each keeps its text when the usage is
// switched back and forth, and OnOK reads the one of the usage then current.
void ACD_ArrowChange::showUsage() {
  CheckRadio(IDC_AROW_PIPE, IDC_AROW_DUCT, m_nUsage ? IDC_AROW_DUCT : IDC_AROW_PIPE);
  ShowCtl(IDC_AROW_DUCT_LIST, m_nUsage != 0);
  ShowCtl(IDC_AROW_PIPE_LIST, m_nUsage == 0);
}

void ACD_ArrowChange::FillSymbols() {
  const std::string sym(m_szSymbol, strnlen(m_szSymbol, 8));
  // The combo of the arrow's own usage lists its symbol first and the others after it.
  auto fill = [&](int id, const ACD_UpdnSymbolList& list, bool own) {
    ComboReset(id);
    if (own && !sym.empty()) ComboAdd(id, sym);
    for (uint32_t i = 0; i < list.GetSize(); ++i) {
      const std::string e(list[i].text, strnlen(list[i].text, 8));
      // The own symbol already stands first, so its entry in the list is passed over. With symbol
      // "SA" and a list of "SA", "RA" the own combo shows "SA", "RA", "なし", while the other
      // usage's combo shows its list unchanged.
      if (!own || e != sym) ComboAdd(id, e);
    }
    ComboAdd(id, "なし");
    // Row 0 is the own symbol, or the first list entry in the other combo. An arrow without a
    // symbol starts on "なし" instead, because row 0 would give it a symbol nobody chose.
    ComboSetCurSel(id, own && sym.empty() ? ComboFindExact(id, "なし") : 0);
  };
  fill(IDC_AROW_PIPE_LIST, m_PipeSymbols, m_nUsage != 1);
  fill(IDC_AROW_DUCT_LIST, m_DuctSymbols, m_nUsage == 1);
}

BOOL ACD_ArrowChange::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle.GetString());
  // The holders are there to be looked at only; no later step in the dialog enables them.
  EnableCtl(IDC_AROW_TIP_COLOR_HOLDER, false);
  EnableCtl(IDC_AROW_TIP_WIDTH_HOLDER, false);
  CheckRadio(IDC_AROW_ON, IDC_AROW_OFF, m_bArrow ? IDC_AROW_ON : IDC_AROW_OFF);
  // Directions 0 and 2 are the first of their pairs. ShowDirection derives the direction again
  // from this flag, so it must be set beforehand: direction 3 gives flag 0 and comes back as 3.
  m_bFirstOfPair = m_nDirection == 0 || m_nDirection == 2 ? 1 : 0;
  ShowDirection(m_bFirstOfPair);
  for (int id : {IDC_AROW_DIR0, IDC_AROW_DIR1, IDC_AROW_DIR2, IDC_AROW_DIR3}) EnableCtl(id, m_bArrow != 0);
  acdUpdnFillColorPicker(this, IDC_AROW_COLOR, m_Color);
  acdUpdnFillWidthPicker(this, IDC_AROW_WIDTH, m_Width);
  acdUpdnFillColorPicker(this, IDC_AROW_TIP_COLOR, m_TipColor);
  acdUpdnFillWidthPicker(this, IDC_AROW_TIP_WIDTH, m_TipWidth);
  LimitCtlText(IDC_AROW_DUCT_LIST, 8);
  LimitCtlText(IDC_AROW_PIPE_LIST, 8);
  showUsage();
  // A fixed usage locks only the two radio buttons; the symbol combo can still be edited.
  EnableCtl(IDC_AROW_PIPE, m_bUsageFixed == 0);
  EnableCtl(IDC_AROW_DUCT, m_bUsageFixed == 0);
  CheckCtl(IDC_AROW_TIP_COLOR_SAME, m_bTipColorSame ? 1 : 0);
  CheckCtl(IDC_AROW_TIP_WIDTH_SAME, m_bTipWidthSame ? 1 : 0);
  showTipControls();
  // The combos are filled this once, by the usage the dialog opens with. Switching the usage later
  // does not move the arrow's symbol to the other combo.
  FillSymbols();
  return TRUE;
}

void ACD_ArrowChange::OnDirFirst() {
  // Kept apart from m_nDirection so that OnArrowOn can press the same button again after the arrow
  // was switched off.
  m_bFirstOfPair = 1;
  ShowDirection(1);
}

void ACD_ArrowChange::OnDirSecond() {
  m_bFirstOfPair = 0;
  ShowDirection(0);
}

void ACD_ArrowChange::OnSelchangeColor() {
  const int sel = ComboGetCurSel(IDC_AROW_COLOR);
  // Without a selection the index is negative and the colour held so far stays.
  if (sel >= 0) m_Color = static_cast<uint32_t>(ComboItemData(IDC_AROW_COLOR, sel));
}

void ACD_ArrowChange::OnSelchangeTipColor() {
  const int sel = ComboGetCurSel(IDC_AROW_TIP_COLOR);
  if (sel >= 0) m_TipColor = static_cast<uint32_t>(ComboItemData(IDC_AROW_TIP_COLOR, sel));
}

void ACD_ArrowChange::OnArrowOn() {
  m_bArrow = 1;
  ShowDirection(m_bFirstOfPair);
  // The hidden pair is enabled as well, so all four buttons share one state whichever pair is on
  // show.
  for (int b : {IDC_AROW_DIR0, IDC_AROW_DIR1, IDC_AROW_DIR2, IDC_AROW_DIR3}) EnableCtl(b, true);
  showTipControls();
}

// The buttons are released and disabled, but m_nDirection and m_bFirstOfPair stay untouched, so
// that switching the arrow on again restores its direction.
void ACD_ArrowChange::OnArrowOff() {
  m_bArrow = 0;
  for (int b : {IDC_AROW_DIR0, IDC_AROW_DIR1, IDC_AROW_DIR2, IDC_AROW_DIR3}) {
    ::SendMessageA(CtlHwnd(b), BM_SETSTATE, 0, 0);
    EnableCtl(b, false);
  }
  showTipControls();
}

void ACD_ArrowChange::OnPipe() {
  m_nUsage = 0;
  showUsage();
}

void ACD_ArrowChange::OnDuct() {
  m_nUsage = 1;
  showUsage();
}

void ACD_ArrowChange::OnTipColorSame() {
  // The flag is flipped rather than read from the box, which relies on OnInitDialog having set the
  // box from the same flag.
  m_bTipColorSame = m_bTipColorSame ? 0 : 1;
  showTipControls();
}

void ACD_ArrowChange::OnTipWidthSame() {
  m_bTipWidthSame = m_bTipWidthSame ? 0 : 1;
  showTipControls();
}

// The dialog's message map: each control's event reaches its handler.
bool ACD_ArrowChange::OnCtlNotify(int id, int code, intptr_t) {
  // Only the colour pickers are followed while the dialog is open. A change of width is reported
  // as not handled and is collected in OnOK.
  if (code == CBN_SELCHANGE) {
    if (id == IDC_AROW_COLOR) OnSelchangeColor();
    else if (id == IDC_AROW_TIP_COLOR) OnSelchangeTipColor();
    else return false;
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    // Both pairs use the same two handlers, since ShowDirection keeps the pair. With direction 2,
    // a click on DIR3 calls OnDirSecond and gives 3.
    case IDC_AROW_DIR0:
    case IDC_AROW_DIR2: OnDirFirst(); return true;
    case IDC_AROW_DIR1:
    case IDC_AROW_DIR3: OnDirSecond(); return true;
    case IDC_AROW_ON: OnArrowOn(); return true;
    case IDC_AROW_OFF: OnArrowOff(); return true;
    case IDC_AROW_PIPE: OnPipe(); return true;
    case IDC_AROW_DUCT: OnDuct(); return true;
    case IDC_AROW_TIP_COLOR_SAME: OnTipColorSame(); return true;
    case IDC_AROW_TIP_WIDTH_SAME: OnTipWidthSame(); return true;
    default: return false;
  }
}

// Gathers the pickers and the symbol before the dialog ends, so the caller can read the members
// after IDOK. Colours, usage and direction also change while the dialog is open, so after a cancel
// they need not hold their opening values.
void ACD_ArrowChange::OnOK() {
  // The second argument gives both the type the item data is cast to, 32-bit colour or 16-bit
  // width, and the value kept when nothing is selected.
  auto picked = [&](int id, auto current) {
    const int sel = ComboGetCurSel(id);
    return sel >= 0 ? static_cast<decltype(current)>(ComboItemData(id, sel)) : current;
  };
  m_Color = picked(IDC_AROW_COLOR, m_Color);
  m_Width = picked(IDC_AROW_WIDTH, m_Width);
  m_TipColor = picked(IDC_AROW_TIP_COLOR, m_TipColor);
  m_TipWidth = picked(IDC_AROW_TIP_WIDTH, m_TipWidth);
  const std::string text = CtlText(m_nUsage ? IDC_AROW_DUCT_LIST : IDC_AROW_PIPE_LIST);
  // The buffer has 9 bytes and at most 8 are copied, so clearing it first guarantees the end zero
  // and leaves nothing of a longer former symbol. A 10-byte text is cut to its first 8 bytes.
  std::memset(m_szSymbol, 0, sizeof m_szSymbol);
  std::memcpy(m_szSymbol, text.data(), text.size() < 8 ? text.size() : 8);
  EndDialog(IDOK);
}

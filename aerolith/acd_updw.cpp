// The rise/drop marker panel.
#include "acd_updw.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ACD/AcmdCmdLine.h"
#include "codekit.h"
#include "framekit.h"
#include "win32/ctlimage.h"
#include "win32/updown.h"

// The direction buttons' pictures (44 x 44): up, pressed, focused and disabled of each.
#define ACD_UPDW_PICTURES(name)                                 \
  HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", name "U", 44, 44);   \
  HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", name "D", 44, 44);   \
  HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", name "F", 44, 44);   \
  HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", name "X", 44, 44)
// AutoLoad in MFC forms the picture names from a button's caption plus U, D, F and X. The captions
// in kControls therefore have to match these names, letter case aside.
ACD_UPDW_PICTURES("ARROW_01");
ACD_UPDW_PICTURES("ARROW_02");
ACD_UPDW_PICTURES("ARROW_03");
ACD_UPDW_PICTURES("ARROW_04");
ACD_UPDW_PICTURES("ARROW_05");
ACD_UPDW_PICTURES("ARROW_06");
ACD_UPDW_PICTURES("ARROW_07");
ACD_UPDW_PICTURES("ARROW_08");
ACD_UPDW_PICTURES("NONARROW_01");
ACD_UPDW_PICTURES("NONARROW_02");
ACD_UPDW_PICTURES("NONARROW_03");
ACD_UPDW_PICTURES("NONARROW_04");

// The index in this array is the direction, 0 to 7. The ids are not consecutive, so OnCtlNotify
// searches the array instead of subtracting a first id.
const int acdUpdwArrowButtons[8] = {1067, 1068, 1069, 1070, 3504, 3505, 3506, 3507};
// A plain button stands for two directions: index i covers 2 * i and 2 * i + 1.
const int acdUpdwNonArrowButtons[4] = {1107, 1108, 3508, 3509};

namespace {

using K = ADL_CtlKind;
// Controls that replace one another share a place: plain buttons over arrow buttons, the disabled
// holders over the tip pickers, and the pipe usage combo over the duct one. showButtons,
// showTipPickers and ShowUsageCombo keep one of each pair visible.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "矢印(&A)", 4, 2, 92, 56, false, nullptr, false},
    {IDC_UPDW_ARROW_ON, K::Radio, "有り", 10, 12, 30, 10, false, nullptr, false},
    {IDC_UPDW_ARROW_OFF, K::Radio, "無し", 46, 12, 30, 10, false, nullptr, false},
    {-1, K::Static, "長さ（&L）：", 10, 26, 36, 10, false, nullptr, false},
    {IDC_UPDW_LENGTH, K::Edit, "", 48, 24, 32, 12, false, nullptr, false},
    {IDC_UPDW_LENGTH_SPIN, K::Spin, "", 80, 24, 10, 12, false, nullptr, false},
    {-1, K::Static, "色（&C）：", 10, 40, 36, 10, false, nullptr, false},
    {IDC_UPDW_ARROW_COLOR, K::ComboList, "", 48, 38, 42, 60, false, nullptr, false},
    {-1, K::Static, "線幅（&W）：", 10, 52, 36, 10, false, nullptr, false},
    {IDC_UPDW_ARROW_WIDTH, K::ComboList, "", 48, 50, 42, 60, false, nullptr, false},
    {-1, K::Group, "矢印方向(&D)", 100, 2, 120, 56, false, nullptr, false},
    {1067, K::Button, "Arrow_01", 104, 12, 24, 24, false, nullptr, false},
    {1068, K::Button, "Arrow_02", 132, 12, 24, 24, false, nullptr, false},
    {1069, K::Button, "Arrow_03", 160, 12, 24, 24, false, nullptr, false},
    {1070, K::Button, "Arrow_04", 188, 12, 24, 24, false, nullptr, false},
    {3504, K::Button, "Arrow_05", 104, 36, 24, 24, false, nullptr, false},
    {3505, K::Button, "Arrow_06", 132, 36, 24, 24, false, nullptr, false},
    {3506, K::Button, "Arrow_07", 160, 36, 24, 24, false, nullptr, false},
    {3507, K::Button, "Arrow_08", 188, 36, 24, 24, false, nullptr, false},
    {1107, K::Button, "NonArrow_01", 132, 12, 24, 24, true, nullptr, false},
    {1108, K::Button, "NonArrow_02", 160, 12, 24, 24, true, nullptr, false},
    {3508, K::Button, "NonArrow_03", 132, 36, 24, 24, true, nullptr, false},
    {3509, K::Button, "NonArrow_04", 160, 36, 24, 24, true, nullptr, false},
    {-1, K::Group, "矢印先端", 224, 2, 100, 56, false, nullptr, false},
    {-1, K::Static, "色（&R）：", 228, 14, 30, 10, false, nullptr, false},
    {IDC_UPDW_TIP_COLOR_SAME, K::Check, "矢印本体と同じ", 260, 12, 60, 10, false, nullptr, false},
    {IDC_UPDW_TIP_COLOR, K::ComboList, "", 260, 24, 60, 60, false, nullptr, false},
    {IDC_UPDW_TIP_COLOR_HOLDER, K::ComboList, "", 260, 24, 60, 60, true, nullptr, false},
    {-1, K::Static, "線幅（&X）：", 228, 38, 30, 10, false, nullptr, false},
    {IDC_UPDW_TIP_WIDTH_SAME, K::Check, "矢印本体と同じ", 260, 36, 60, 10, false, nullptr, false},
    {IDC_UPDW_TIP_WIDTH, K::ComboList, "", 260, 46, 60, 60, false, nullptr, false},
    {IDC_UPDW_TIP_WIDTH_HOLDER, K::ComboList, "", 260, 46, 60, 60, true, nullptr, false},
    {-1, K::Group, "引出線（&B）", 328, 2, 92, 40, false, nullptr, false},
    {-1, K::Static, "色（&I）：", 332, 14, 30, 10, false, nullptr, false},
    {IDC_UPDW_LEAD_COLOR, K::ComboList, "", 364, 12, 50, 60, false, nullptr, false},
    {-1, K::Static, "線幅（&S）：", 332, 28, 30, 10, false, nullptr, false},
    {IDC_UPDW_LEAD_WIDTH, K::ComboList, "", 364, 26, 50, 60, false, nullptr, false},
    {-1, K::Group, "用途", 4, 60, 220, 56, false, nullptr, false},
    {-1, K::Static, "部材：", 10, 72, 30, 10, false, nullptr, false},
    {IDC_UPDW_MEMBER, K::ComboList, "", 42, 70, 70, 60, false, "ダクト用途：\n配管用途：", false},
    {-1, K::Static, "用途記号：", 10, 88, 30, 10, false, nullptr, false},
    {IDC_UPDW_DUCT_USAGE, K::ComboEdit, "", 42, 86, 70, 80, false, nullptr, false},
    {IDC_UPDW_PIPE_USAGE, K::ComboEdit, "", 42, 86, 70, 80, true, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 370, 100, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UPDW_TEMPLATE, nullptr, 426, 121, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// This text is both a list entry and the sign for no symbol: ReadUsageLists leaves it out of the
// kept lists, and GetUsageSymbol hands it back when it has no symbol to give.
const char kNone[] = "なし";
const char kSewage[] = "汚水ﾏｰｸ";
constexpr int kSpinLo = 100, kSpinHi = 10000;   // tenths of the length unit
const double kWidths[] = {0.1, 0.13, 0.18, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.4, 2.0};


// Reads at most n bytes, so a fixed field filled to its end without a terminator is handled. Plain
// spaces are cut at both ends; a field of spaces gives an empty string.
std::string trimmed(const char* p, size_t n) {
  std::string s(p, strnlen(p, n));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return s.substr(b);
}

// Both ends belong to the range: 10.0 and 1000.0 pass, 9.9 does not.
bool inSpin(double v) { return v * 10 >= kSpinLo && v * 10 <= kSpinHi; }

CString oneDecimal(double v) {
  CString s;
  s.Format("%.1f", v);
  return s;
}

}  // namespace

// Replaces the contents of `to`. The two must be different lists, because `to` is emptied before
// `from` is read.
void acdUpdnCopySymbols(const ACD_UpdnSymbolList& from, ACD_UpdnSymbolList& to) {
  to.Create(10, 10);
  to.RemoveAll();
  for (uint32_t i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

ACD_CUp_Down::ACD_CUp_Down() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

ACD_CUp_Down::~ACD_CUp_Down() {
  // The window goes first, while the members its handlers use still exist; the symbol lists are
  // freed after it.
  if (HasWindow()) DestroyWindow();
  m_aDuctSymbols.Free();
  m_aPipeSymbols.Free();
}

// Returns 1 when a window was made, and 0 when one is already open or the creation fails.
int ACD_CUp_Down::CreatePanel(HWND parent) {
  if (HasWindow()) return 0;
  // Set ahead of Create, because OnInitDialog runs inside that call, and taken back if no window
  // results.
  m_bCreated = 1;
  if (!Create(ACD_UPDW_TEMPLATE, parent)) {
    m_bCreated = 0;
    return 0;
  }
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return 1;
}

BOOL ACD_CUp_Down::DestroyWindow() {
  if (!HasWindow()) return FALSE;
  // The flag drops before the window goes and is restored if the base class could not destroy it,
  // so it keeps matching the window.
  m_bCreated = 0;
  if (!ADL_CDialog::DestroyWindow()) {
    m_bCreated = 1;
    return FALSE;
  }
  return TRUE;
}

void ACD_CUp_Down::ShowPanel(HWND parent, const tagACD_CUp_DownSetting* data, int32_t layer) {
  // The members come first, since OnInitDialog fills the controls from them during CreatePanel.
  SetPanelData(data);
  m_layer = layer;
  CreatePanel(parent);
}

void ACD_CUp_Down::SetPanelData(const tagACD_CUp_DownSetting* d) {
  // A null setting leaves the members as they are, so the panel opens with its last values.
  if (!d) return;
  m_nDirection = static_cast<int>(d->direction);
  m_dLength = d->length;
  m_nArrowOff = static_cast<int>(d->arrowOff);
  m_nParityEven = static_cast<int>(d->evenFlag);
  m_clrLead = d->leadColor;
  m_wLead = d->leadWidth;
  m_clrTip = d->tipColor;
  m_wTip = d->tipWidth;
  m_bTipColorSame = static_cast<int>(d->tipColorSame);
  m_bTipWidthSame = static_cast<int>(d->tipWidthSame);
}

void ACD_CUp_Down::GetPanelData(tagACD_CUp_DownSetting* d) {
  if (!d) return;
  d->direction = static_cast<uint32_t>(m_nDirection);
  // The length goes through GetLength, so a number still being typed is included. The other fields
  // are kept current by the notifications.
  d->length = GetLength();
  d->arrowOff = static_cast<uint32_t>(m_nArrowOff);
  d->evenFlag = static_cast<uint32_t>(m_nParityEven);
  d->bodyColor = m_clrArrow;
  d->bodyWidth = m_wArrow;
  d->leadColor = m_clrLead;
  d->leadWidth = m_wLead;
  d->tipColorSame = static_cast<uint32_t>(m_bTipColorSame);
  d->tipWidthSame = static_cast<uint32_t>(m_bTipWidthSame);
  d->tipColor = m_clrTip;
  d->tipWidth = m_wTip;
}

// Takes over the edit's number when it lies in the range, and otherwise returns the last good
// length. With 50.0 kept and "5" typed, the result is 50.0.
double ACD_CUp_Down::GetLength() {
  if (HasWindow()) {
    const double v = std::atof(CtlText(IDC_UPDW_LENGTH).c_str());
    if (inSpin(v)) m_dLength = v;
  }
  return m_dLength;
}

int ACD_CUp_Down::CheckLength() {
  // Tests the text itself, as GetLength would hide a bad entry behind the last good length. On a
  // refusal the focus goes to the edit.
  const double v = HasWindow() ? std::atof(CtlText(IDC_UPDW_LENGTH).c_str()) : m_dLength;
  if (!inSpin(v)) {
    if (HasWindow()) SetFocusCtl(IDC_UPDW_LENGTH);
    return 0;
  }
  return 1;
}

void ACD_CUp_Down::SetArrowOff(int off) {
  m_nArrowOff = off;
  // The id of the "無し" radio has to be the one after "有り", because it is calculated by adding 1.
  if (HasWindow()) CheckRadio(IDC_UPDW_ARROW_ON, IDC_UPDW_ARROW_OFF, IDC_UPDW_ARROW_ON + (off ? 1 : 0));
}

// The arrow buttons with the arrowhead on, the plain ones with it off; the button of the
// direction shown pressed, the others released.
void ACD_CUp_Down::showButtons() {
  const bool on = m_nArrowOff == 0;
  for (int i = 0; i < 8; ++i) {
    ShowCtl(acdUpdwArrowButtons[i], on);
    // A button without a window handle has not been loaded by AutoLoad yet and takes no state.
    if (m_btnArrow[i].m_hWnd) m_btnArrow[i].SetState(on && i == m_nDirection);
  }
  for (int i = 0; i < 4; ++i) {
    ShowCtl(acdUpdwNonArrowButtons[i], !on);
    // Halving the direction finds the plain button: 6 and 7 both press button 3.
    if (m_btnNonArrow[i].m_hWnd) m_btnNonArrow[i].SetState(!on && i == m_nDirection / 2);
  }
}

// Without a window the direction is just stored, and RefreshControls applies it once the panel
// exists. With one, the buttons are redrawn and 0 is returned for a direction or arrow flag
// outside its range.
int ACD_CUp_Down::SetDirection(int direction) {
  m_nDirection = direction;
  if (!HasWindow()) return 1;
  if (direction < 0 || direction > 7 || (m_nArrowOff != 0 && m_nArrowOff != 1)) return 0;
  showButtons();
  // The parity is renewed while the arrowhead is on and kept while it is off, because a plain
  // button cannot tell its two directions apart. Direction 5 leaves 0 here, and a plain button
  // pressed later then selects an odd direction.
  if (m_nArrowOff == 0) m_nParityEven = direction % 2 == 0 ? 1 : 0;
  return 1;
}

void ACD_CUp_Down::chooseDirection(int direction) {
  // Directions 0 to 3 and 4 to 7 form two groups, and crossing between them restarts the input: 2
  // to 5 does, 5 to 7 does not. The old direction has to be read before SetDirection replaces it.
  const bool through = direction >= 4, wasThrough = m_nDirection >= 4;
  if (through != wasThrough) RestartInput();
  SetDirection(direction);
}

void ACD_CUp_Down::RestartInput() {
  // The flag goes up before the return is sent, so code that runs in answer to it can already see
  // it.
  m_bRestart = 1;
  acmdSendCommandLine("\r", true);
}

int ACD_CUp_Down::GetUsageSymbol(CString* out) {
  if (out && HasWindow()) {
    const int id = ComboGetCurSel(IDC_UPDW_MEMBER) != 0 ? IDC_UPDW_PIPE_USAGE : IDC_UPDW_DUCT_USAGE;
    const std::string text = CtlText(id);
    // The limit counts bytes, and a longer text is treated as no symbol: the caller gets kNone and
    // 0.
    if (text.size() <= 8) {
      *out = text.c_str();
      return 1;
    }
  }
  if (out) *out = kNone;
  return 0;
}

// Class 0x1000 is kept as it is, because the combo distinguishes just duct and pipe. Any other
// class is replaced by the combo's choice, 0x2000 for the second item and 0 otherwise.
uint16_t ACD_CUp_Down::UpdateMemberClass() {
  if (m_nMemberClass != 0x1000) m_nMemberClass = HasWindow() && ComboGetCurSel(IDC_UPDW_MEMBER) > 0 ? 0x2000 : 0;
  return m_nMemberClass;
}

void ACD_CUp_Down::ShowUsageCombo() {
  // With nothing selected the index is -1 and both usage combos are hidden.
  const int sel = m_cbMember.GetCurSel();
  ShowCtl(IDC_UPDW_DUCT_USAGE, sel == 0);
  ShowCtl(IDC_UPDW_PIPE_USAGE, sel == 1);
}

// Shows a disabled holder where the tip follows the arrow body and the live picker where it has
// its own value. Colour and width are switched independently.
void ACD_CUp_Down::showTipPickers() {
  ShowCtl(IDC_UPDW_TIP_COLOR_HOLDER, m_bTipColorSame != 0);
  ShowCtl(IDC_UPDW_TIP_COLOR, m_bTipColorSame == 0);
  EnableCtl(IDC_UPDW_TIP_COLOR, m_bTipColorSame == 0);
  ShowCtl(IDC_UPDW_TIP_WIDTH_HOLDER, m_bTipWidthSame != 0);
  ShowCtl(IDC_UPDW_TIP_WIDTH, m_bTipWidthSame == 0);
  EnableCtl(IDC_UPDW_TIP_WIDTH, m_bTipWidthSame == 0);
}

// Finds the symbol of the usage the panel was opened for. It returns an empty string when there is
// no reference, when the reference belongs to the other member type, or when the usage's entry is
// not in use.
CString ACD_CUp_Down::refSymbol(bool duct) const {
  if (!m_pRefZum || m_nUsage < 0) return CString();
  // Classes 0 and 0x1000 count as duct and the rest as pipe, the same split that fillUsageCombo
  // uses.
  const bool refDuct = m_nMemberClass == 0 || m_nMemberClass == 0x1000;
  if (refDuct != duct) return CString();
  // With a reference figure the settings are looked up by its kind, of which the low 16 bits are
  // used; otherwise the drawing's own settings serve.
  ZGB_CShoki* shoki = m_pRefFig ? ZGB_sCSys.GetShokiFigEqup(m_pRefFig->kind & 0xFFFF, m_pRefZum)
                                : ZGB_sCSys.GetShoki(m_pRefZum);
  if (!shoki) return CString();
  if (duct) {
    // The usage is compared with the table size before it is used as an index, and the order of
    // the two tests matters.
    if (m_nUsage >= ZGB_DUCT_YOTO_COUNT || shoki->ductYoto[m_nUsage].inUse != 1) return CString();
    return trimmed(shoki->ductYoto[m_nUsage].symbol, 7).c_str();
  }
  if (m_nUsage >= ZGB_PIPE_YOTO_COUNT || shoki->pipeYoto[m_nUsage].inUse != 1) return CString();
  return trimmed(shoki->pipeYoto[m_nUsage].symbol, 7).c_str();
}

// Rebuilds a usage list in a fixed order: the reference symbol, the kept or drawing symbols, the
// 汚水ﾏｰｸ entry for pipes where it applies, and kNone last. Then it chooses the selection.
void ACD_CUp_Down::fillUsageCombo(int id, bool duct) {
  // Has to be read before ComboReset, which would remove the entry being looked for.
  const bool hadSewage = !duct && ComboFindExact(id, kSewage) >= 0;
  ComboReset(id);
  const CString ref = refSymbol(duct);
  const std::string refText = ref.GetString();
  if (!refText.empty()) ComboAdd(id, refText);
  ACD_UpdnSymbolList& own = duct ? m_aDuctSymbols : m_aPipeSymbols;
  // Adds a symbol unless it is empty or already listed, so a symbol found in both the reference
  // and the list appears once.
  auto offer = [&](const std::string& s) {
    if (!s.empty() && s != refText && ComboFindExact(id, s) < 0) ComboAdd(id, s);
  };
  ZGB_CShoki* shoki = m_pRefZum ? ZGB_sCSys.GetShoki(m_pRefZum) : nullptr;
  // The user's own list takes priority. The drawing's table fills the combo while that list is
  // empty, as before the first ReadUsageLists that stored a symbol.
  if (own.GetSize() == 0 && shoki) {
    if (duct) {
      for (const ZGB_CDuctYoto& r : shoki->ductYoto)
        if (r.inUse == 1) offer(trimmed(r.symbol, 7));
    } else {
      for (const ZGB_CPipeYoto& r : shoki->pipeYoto)
        if (r.inUse == 1) offer(trimmed(r.symbol, 7));
    }
  } else {
    for (uint32_t i = 0; i < own.GetSize(); ++i) offer(trimmed(own[i].text, 8));
  }
  // The kept pipe list may contain the mark as an ordinary symbol, so existing copies are removed
  // before its place is decided. Without that it could appear twice.
  if (!duct) {
    int at;
    while ((at = ComboFindExact(id, kSewage)) >= 0) ComboDelete(id, at);
    bool sanitaryDrain = false;
    if (m_pRefFig && (m_pRefFig->kind & 0xFFFF) == 0x600 && m_nUsage >= 0 && m_nUsage < ZGB_PIPE_YOTO_COUNT) {
      ZGB_CShoki* s = ZGB_sCSys.GetShokiFigEqup(0x600, m_pRefZum);
      sanitaryDrain = s && s->pipeYoto[m_nUsage].code == 0;
    }
    // Put at the top, the mark becomes the entry that index 0 selects at the end of this method.
    if (sanitaryDrain) ComboInsert(id, 0, kSewage);
    else if (hadSewage || BGB_sCSys.curEquip == 6) ComboAdd(id, kSewage);
  }
  ComboAdd(id, kNone);
  // True for the combo whose member type matches the reference. An empty reference symbol then
  // selects kNone, so the first listed symbol is not mistaken for the figure's own.
  const bool refIsThis = m_nUsage != -1 && ((m_nMemberClass == 0 || m_nMemberClass == 0x1000) == duct);
  if (refText.empty() && refIsThis) {
    ComboSetCurSel(id, ComboFindExact(id, kNone));
  } else if (m_nUsage == -1 && !m_strPreset.IsEmpty() && (m_bPresetDuct == 1) == duct) {
    SetCtlText(id, m_strPreset.GetString());
  } else {
    // Index 0 is the reference symbol when there is one, unless the mark was inserted above it.
    ComboSetCurSel(id, 0);
  }
}

// Lists colours 0 to 15, with the number kept as item data. A current colour outside them gets its
// own entry: 30 is appended as "30" and selected, so opening the panel does not change it.
void acdUpdnFillColorPicker(ADL_CDialog* dlg, int id, uint32_t current) {
  dlg->ComboReset(id);
  for (int c = 0; c < 16; ++c) dlg->ComboAdd(id, std::to_string(c), static_cast<uintptr_t>(c));
  int at = -1;
  for (int i = 0; i < dlg->ComboCount(id); ++i)
    if (dlg->ComboItemData(id, i) == current) at = i;
  if (at < 0) at = dlg->ComboAdd(id, std::to_string(current), current);
  dlg->ComboSetCurSel(id, at);
}

// Works like the colour picker, with the value from agbLineWidthMm as item data. A width that
// matches no entry is appended and labelled with its hundredth part: 55 appears as "0.550000".
void acdUpdnFillWidthPicker(ADL_CDialog* dlg, int id, int16_t current) {
  dlg->ComboReset(id);
  for (double w : kWidths) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", w);
    dlg->ComboAdd(id, buf, static_cast<uintptr_t>(agbLineWidthMm(w)));
  }
  int at = -1;
  for (int i = 0; i < dlg->ComboCount(id); ++i)
    if (dlg->ComboItemData(id, i) == static_cast<uintptr_t>(current)) at = i;
  if (at < 0) at = dlg->ComboAdd(id, std::to_string(current / 100.0), static_cast<uintptr_t>(current));
  dlg->ComboSetCurSel(id, at);
}

// Steps an edit by `delta` tenths within lo and hi, also in tenths. With limits 100 and 10000,
// 999.8 and a delta of 5 would reach 1000.3 and stops at 1000.0; a typed 5 goes to 10.0 whatever
// the delta.
void acdUpdnSpinEdit(ADL_CDialog* dlg, int edit, int delta, int lo, int hi) {
  const double v = std::atof(dlg->CtlText(edit).c_str());
  const auto inside = [&](double x) { return x * 10 >= lo && x * 10 <= hi; };
  double next = v + delta / 10.0;
  if (!inside(v) || !inside(next)) next = v * 10 < lo || next * 10 < lo ? lo / 10.0 : hi / 10.0;
  dlg->SetCtlText(edit, oneDecimal(next).GetString());
}

void ACD_CUp_Down::fillPickers() {
  acdUpdnFillColorPicker(this, IDC_UPDW_ARROW_COLOR, m_clrArrow);
  acdUpdnFillWidthPicker(this, IDC_UPDW_ARROW_WIDTH, m_wArrow);
  acdUpdnFillColorPicker(this, IDC_UPDW_LEAD_COLOR, m_clrLead);
  acdUpdnFillWidthPicker(this, IDC_UPDW_LEAD_WIDTH, m_wLead);
  acdUpdnFillColorPicker(this, IDC_UPDW_TIP_COLOR, m_clrTip);
  acdUpdnFillWidthPicker(this, IDC_UPDW_TIP_WIDTH, m_wTip);
  // The width lists draw their samples in the colour of their own line, and the tip borrows the
  // body colour while the two are tied.
  m_pickArrowWidth.SetDrawColor(m_clrArrow);
  m_pickLeadWidth.SetDrawColor(m_clrLead);
  m_pickTipWidth.SetDrawColor(m_bTipColorSame ? m_clrArrow : m_clrTip);
}

// Brings the controls into line with the members; without a window it does nothing.
void ACD_CUp_Down::RefreshControls() {
  if (!HasWindow()) return;
  // The arrow flag comes before the direction, since showButtons uses it to choose the set of
  // buttons.
  SetArrowOff(m_nArrowOff);
  SetDirection(m_nDirection);
  // GetLength reads the edit first, so a valid number already typed survives a refresh. On a new
  // panel the edit is empty and the stored length is shown.
  SetCtlText(IDC_UPDW_LENGTH, oneDecimal(GetLength()).GetString());
  fillUsageCombo(IDC_UPDW_DUCT_USAGE, true);
  fillUsageCombo(IDC_UPDW_PIPE_USAGE, false);
  int member = m_nMemberClass == 0x2000 || m_nMemberClass == 0x3000 || m_nMemberClass == 0x7000 ? 1 : 0;
  // Without a reference usage the preset decides: m_bPresetDuct of 1 selects item 0, the duct.
  if (m_nUsage == -1 && !m_strPreset.IsEmpty()) member = 1 - m_bPresetDuct;
  ComboSetCurSel(IDC_UPDW_MEMBER, member);
  ShowUsageCombo();
  // The member type can be chosen just when no usage is given; otherwise the reference fixes it.
  EnableCtl(IDC_UPDW_MEMBER, m_nUsage == -1);
  fillPickers();
  // The spin counts tenths, so 25.5 is position 255. Rounding keeps a product slightly below 255
  // from being cut to 254.
  if (m_spLength.m_hWnd) m_spLength.SetPos32(static_cast<int>(std::lround(GetLength() * 10)));
}

// Moves the symbol in use to the top of its combo and saves the list from there, so the latest
// symbol is offered first next time.
void ACD_CUp_Down::ReadUsageLists() {
  if (!HasWindow()) return;
  auto read = [&](int id, ACD_UpdnSymbolList& list, int cap) {
    const std::string text = CtlText(id);
    // An empty text or kNone leaves both the combo and the kept list untouched.
    if (text.empty() || text == kNone) return;
    const int at = ComboFindExact(id, text);
    // The old entry is deleted before the insert so the symbol is not listed twice. The text was
    // copied beforehand, so the deletion cannot affect it.
    if (at >= 0) ComboDelete(id, at);
    ComboInsert(id, 0, text);
    list.RemoveAll();
    // The cap counts combo positions, including those skipped below: 20 for ducts and 60 for
    // pipes.
    for (int i = 0; i < ComboCount(id) && i < cap; ++i) {
      const std::string s = ComboItemText(id, i);
      if (s.empty() || s == kNone || s.size() > 8) continue;
      // The entry starts zeroed and the length was limited to 8 above, so a shorter symbol ends in
      // zeros; the reader stops at 8 bytes for a full one.
      tagACD_UpdnSymbol e{};
      std::memcpy(e.text, s.data(), s.size());
      list.Add(e);
    }
  };
  read(IDC_UPDW_DUCT_USAGE, m_aDuctSymbols, 20);
  read(IDC_UPDW_PIPE_USAGE, m_aPipeSymbols, 60);
}

void ACD_CUp_Down::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // These calls tie the member objects to their windows. The spin and the check boxes can be used
  // after the first exchange, not before.
  DDX_Control(pDX, IDC_UPDW_TIP_COLOR_SAME, m_chkTipColorSame);
  DDX_Control(pDX, IDC_UPDW_TIP_WIDTH_SAME, m_chkTipWidthSame);
  DDX_Control(pDX, IDC_UPDW_LENGTH, m_edLength);
  DDX_Control(pDX, IDC_UPDW_LENGTH_SPIN, m_spLength);
}

BOOL ACD_CUp_Down::OnInitDialog() {
  // 1. the base, the placeholders disabled
  ADL_CDialog::OnInitDialog();
  m_cbTipColorSame.Attach(this, IDC_UPDW_TIP_COLOR_HOLDER);
  m_cbTipWidthSame.Attach(this, IDC_UPDW_TIP_WIDTH_HOLDER);
  m_cbDuctUsage.Attach(this, IDC_UPDW_DUCT_USAGE);
  m_cbPipeUsage.Attach(this, IDC_UPDW_PIPE_USAGE);
  // ShowUsageCombo reads the selection through this object, so it has to be attached before
  // RefreshControls runs.
  m_cbMember.Attach(this, IDC_UPDW_MEMBER);
  EnableCtl(IDC_UPDW_TIP_COLOR_HOLDER, false);
  EnableCtl(IDC_UPDW_TIP_WIDTH_HOLDER, false);
  // 2. the arrowhead, the twelve pictures, the direction
  SetArrowOff(m_nArrowOff);
  // The buttons are loaded before RefreshControls, because showButtons passes over those without a
  // handle.
  for (int i = 0; i < 8; ++i) m_btnArrow[i].AutoLoad(static_cast<UINT>(acdUpdwArrowButtons[i]), this);
  for (int i = 0; i < 4; ++i) m_btnNonArrow[i].AutoLoad(static_cast<UINT>(acdUpdwNonArrowButtons[i]), this);
  // 3. the length's spin in tenths: base 10, 10.0 to 1000.0, faster the longer it is held
  UpdateData(FALSE);
  m_spLength.SetBase(10);
  m_spLength.SetRange32(kSpinLo, kSpinHi);
  // Pairs of seconds held and step in tenths: 0.5 at first, 5.0 after three seconds and 10.0 after
  // five.
  const UDACCEL accel[] = {{1, 5}, {3, 50}, {5, 100}};
  m_spLength.SendMessage(UDM_SETACCEL, 3, reinterpret_cast<LPARAM>(accel));
  // 4. the usage combos' limits and the pickers
  LimitCtlText(IDC_UPDW_DUCT_USAGE, 8);
  // The same limit of 8 that GetUsageSymbol accepts.
  LimitCtlText(IDC_UPDW_PIPE_USAGE, 8);
  // The pickers have to be attached before RefreshControls, whose fillPickers sets their draw
  // colours.
  m_pickArrowColor.Attach(CtlHwnd(IDC_UPDW_ARROW_COLOR));
  m_pickLeadColor.Attach(CtlHwnd(IDC_UPDW_LEAD_COLOR));
  m_pickTipColor.Attach(CtlHwnd(IDC_UPDW_TIP_COLOR));
  m_pickArrowWidth.Attach(CtlHwnd(IDC_UPDW_ARROW_WIDTH));
  m_pickLeadWidth.Attach(CtlHwnd(IDC_UPDW_LEAD_WIDTH));
  m_pickTipWidth.Attach(CtlHwnd(IDC_UPDW_TIP_WIDTH));
  for (BBATRIF_CAttrControlHeight* p :
       {static_cast<BBATRIF_CAttrControlHeight*>(&m_pickArrowColor), static_cast<BBATRIF_CAttrControlHeight*>(&m_pickLeadColor),
        static_cast<BBATRIF_CAttrControlHeight*>(&m_pickTipColor), static_cast<BBATRIF_CAttrControlHeight*>(&m_pickArrowWidth),
        static_cast<BBATRIF_CAttrControlHeight*>(&m_pickLeadWidth), static_cast<BBATRIF_CAttrControlHeight*>(&m_pickTipWidth)})
    p->SetControlHeight(10);
  // 5. the controls from the members
  RefreshControls();
  // A click flips the member flag without reading the box, so the two have to start out equal.
  // SetCheck sends no click notification, so the flags are not flipped here.
  m_chkTipColorSame.SetCheck(m_bTipColorSame ? 1 : 0);
  m_chkTipWidthSame.SetCheck(m_bTipWidthSame ? 1 : 0);
  showTipPickers();
  // 6. the help topic
  SetHelpId(m_nUsage == -1 ? 4206 : (m_nMemberClass == 0 || m_nMemberClass == 0x1000 ? 4189 : 4205));
  return TRUE;
}

// A step of the length's spin (d tenths): from the spin's own position while it agrees with the
// edit, else from the edit's value; a value leaving 10.0 to 1000.0 stops at the nearer end.
void ACD_CUp_Down::onLengthSpin(int delta) {
  const double v = std::atof(CtlText(IDC_UPDW_LENGTH).c_str());
  int lo = kSpinLo, hi = kSpinHi;
  // The range is asked of the control, so the limits here are those it was given in OnInitDialog.
  m_spLength.GetRange32(lo, hi);
  const int p = m_spLength.GetPos32();
  const double tenths = v * 10;
  if (tenths >= lo && tenths <= hi) {
    // When the edit rounds to the spin's position, the step starts from that whole tenth: with
    // 25.54 typed, position 255 and a delta of 5, the result is 26.0. If the position differs, the
    // typed number counts instead.
    const double next = std::lround(tenths) == p ? (p + delta) / 10.0 : v + delta / 10.0;
    if (next * 10 >= lo && next * 10 <= hi) {
      SetCtlText(IDC_UPDW_LENGTH, oneDecimal(next).GetString());
      // The position follows the edit, so the next step finds the two in agreement.
      m_spLength.SetPos32(static_cast<int>(std::lround(next * 10)));
      return;
    }
    // Reached when the step would leave the range: 999.8 plus 0.5 stops at 1000.0 with position
    // 10000.
    const bool below = next * 10 < lo;
    SetCtlText(IDC_UPDW_LENGTH, oneDecimal((below ? lo : hi) / 10.0).GetString());
    m_spLength.SetPos32(below ? lo : hi);
    return;
  }
  // The typed value itself is outside the range, so the step's direction is ignored and the value
  // goes to the nearer end: 5 becomes 10.0.
  const bool below = tenths < lo;
  SetCtlText(IDC_UPDW_LENGTH, oneDecimal((below ? lo : hi) / 10.0).GetString());
  m_spLength.SetPos32(below ? lo : hi);
}

bool ACD_CUp_Down::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && id == IDC_UPDW_LENGTH_SPIN) {
    onLengthSpin(static_cast<int>(arg));
    return true;
  }
  if (code == CBN_SELCHANGE) {
    if (id == IDC_UPDW_MEMBER) {
      ShowUsageCombo();
      return true;
    }
    switch (id) {
      case IDC_UPDW_ARROW_COLOR:
        m_clrArrow = m_pickArrowColor.GetCurItem();
        m_pickArrowWidth.SetDrawColor(m_clrArrow);
        // While the tip is tied to the body colour, its width samples have to change colour as
        // well.
        if (m_bTipColorSame) m_pickTipWidth.SetDrawColor(m_clrArrow);
        return true;
      case IDC_UPDW_LEAD_COLOR:
        m_clrLead = m_pickLeadColor.GetCurItem();
        m_pickLeadWidth.SetDrawColor(m_clrLead);
        return true;
      case IDC_UPDW_TIP_COLOR:
        m_clrTip = m_pickTipColor.GetCurItem();
        // The tip picker is hidden and disabled while the tip follows the body, so the tip's own
        // colour is the right one here.
        m_pickTipWidth.SetDrawColor(m_clrTip);
        return true;
      case IDC_UPDW_ARROW_WIDTH:
      case IDC_UPDW_LEAD_WIDTH:
      case IDC_UPDW_TIP_WIDTH: {
        BBATRIF_CLineWidthComboBoxEx& picker =
            id == IDC_UPDW_ARROW_WIDTH ? m_pickArrowWidth : id == IDC_UPDW_LEAD_WIDTH ? m_pickLeadWidth : m_pickTipWidth;
        const int32_t w = picker.GetCurItem();
        // With no width selected the stored one is kept; without this test the marker would be
        // stored as a width.
        if (w == BBATRIF_WIDTH_NONE) return true;
        int16_t& width = id == IDC_UPDW_ARROW_WIDTH ? m_wArrow : id == IDC_UPDW_LEAD_WIDTH ? m_wLead : m_wTip;
        width = static_cast<int16_t>(w);
        return true;
      }
      default: return false;
    }
  }
  if (code != BN_CLICKED) return false;
  if (id == IDC_UPDW_ARROW_ON || id == IDC_UPDW_ARROW_OFF) {
    m_nArrowOff = id == IDC_UPDW_ARROW_OFF ? 1 : 0;
    // Setting the direction again swaps the two button sets and presses the matching one. With the
    // arrowhead turned on it also renews the parity.
    SetDirection(m_nDirection);
    return true;
  }
  for (int i = 0; i < 8; ++i)
    if (id == acdUpdwArrowButtons[i]) {
      chooseDirection(i);
      return true;
    }
  for (int i = 0; i < 4; ++i)
    if (id == acdUpdwNonArrowButtons[i]) {
      // The kept parity completes the direction: button 1 gives 2 when m_nParityEven is 1 and 3
      // otherwise.
      chooseDirection(2 * i + (m_nParityEven != 1 ? 1 : 0));
      return true;
    }
  if (id == IDC_UPDW_TIP_COLOR_SAME || id == IDC_UPDW_TIP_WIDTH_SAME) {
    int& flag = id == IDC_UPDW_TIP_COLOR_SAME ? m_bTipColorSame : m_bTipWidthSame;
    // Works on the stored flag and not on the box, through a reference to whichever of the two was
    // clicked.
    flag = flag ? 0 : 1;
    showTipPickers();
    // Tying or freeing the colour changes the colour of the width samples; the width flag does not
    // affect it.
    if (id == IDC_UPDW_TIP_COLOR_SAME) m_pickTipWidth.SetDrawColor(m_bTipColorSame ? m_clrArrow : m_clrTip);
    return true;
  }
  return false;
}

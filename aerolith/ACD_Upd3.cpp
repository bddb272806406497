// The manual rise/drop arrow panel and its owner-drawn row list.
#include "ACD_Upd3.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ACD/AcmdCmdLine.h"
#include "ACD_AROW.h"
#include "bform.h"
#include "figstore.h"
#include "framekit.h"

namespace {

using K = ADL_CtlKind;
// Item 0 of the order list must stay "左から右": OnInitDialog and OnCtlNotify both translate between
// the item index and m_leftToRight, where index 0 stands for the value 1.
const ADL_CtlDef kControls[] = {
    {1060, K::Group, "矢印(&A)", 4, 2, 150, 56, false, nullptr, false},
    {1062, K::Static, "長さ（&L）：", 10, 14, 36, 10, false, nullptr, false},
    {IDC_UPD3_LENGTH, K::Edit, "", 48, 12, 32, 12, false, nullptr, false},
    {IDC_UPD3_LENGTH_SPIN, K::Spin, "", 80, 12, 10, 12, false, nullptr, false},
    {-1, K::Static, "表示順(&R)：", 10, 28, 36, 10, false, nullptr, false},
    {IDC_UPD3_ORDER, K::ComboList, "", 48, 26, 50, 40, false, "左から右\n右から左", false},
    {-1, K::Static, "水平線(&S)：", 10, 42, 36, 10, false, nullptr, false},
    {IDC_UPD3_HLINE_ON, K::Radio, "有", 48, 42, 24, 10, false, nullptr, false},
    {IDC_UPD3_HLINE_OFF, K::Radio, "無", 76, 42, 24, 10, false, nullptr, false},
    {3118, K::Group, "引出線（&B）", 158, 2, 96, 56, false, nullptr, false},
    {1073, K::Static, "色（&I）：", 162, 14, 30, 10, false, nullptr, false},
    {IDC_UPD3_LEAD_COLOR, K::ComboList, "", 194, 12, 56, 60, false, nullptr, false},
    {3150, K::Static, "間隔(&K)：", 162, 28, 30, 10, false, nullptr, false},
    {IDC_UPD3_SPACING, K::Edit, "", 194, 26, 44, 12, false, nullptr, false},
    {IDC_UPD3_SPACING_SPIN, K::Spin, "", 238, 26, 10, 12, false, nullptr, false},
    {1074, K::Static, "線幅（&W）：", 162, 42, 30, 10, false, nullptr, false},
    {IDC_UPD3_LEAD_WIDTH, K::ComboList, "", 194, 40, 56, 60, false, nullptr, false},
    {1061, K::Group, "矢印角度(&D)", 258, 2, 60, 56, false, nullptr, false},
    {IDC_UPD3_ANGLE0, K::Button, "Arrow_01", 262, 12, 24, 20, false, nullptr, false},
    {IDC_UPD3_ANGLE2, K::Button, "Arrow_03", 288, 12, 24, 20, false, nullptr, false},
    {IDC_UPD3_ANGLE4, K::Button, "Arrow_05", 262, 34, 24, 20, false, nullptr, false},
    {IDC_UPD3_ANGLE6, K::Button, "Arrow_07", 288, 34, 24, 20, false, nullptr, false},
    {IDC_UPD3_LIST, K::List, "", 4, 62, 380, 80, false, nullptr, false},
    {IDC_UPD3_EDIT, K::Button, "編集(&E)", 390, 62, 40, 14, false, nullptr, false},
    {IDC_UPD3_ADD, K::Button, "追加(&T)", 390, 78, 40, 14, false, nullptr, false},
    {IDC_UPD3_DELETE, K::Button, "削除(&J)", 390, 94, 40, 14, false, nullptr, false},
    {IDC_UPD3_UP, K::Button, "上へ移動(&U)", 390, 110, 40, 14, false, nullptr, false},
    {IDC_UPD3_DOWN, K::Button, "下へ移動(&O)", 390, 126, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 418, 40, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UPD3_TEMPLATE, nullptr, 462, 147, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The limits are in tenths, as the edits show one decimal: a length runs from 10.0 to 1000.0 and a
// spacing from 0.0 to 1000.0. A typed value is multiplied by 10 before it is compared, so 12.5 is
// checked as 125.
constexpr int kLengthLo = 100, kLengthHi = 10000, kSpacingLo = 0, kSpacingHi = 10000;
// The columns: title and width in widths of "字".
struct Column {
  const char* title;
  int chars;
};
// The order of the columns is fixed by number elsewhere: FillRows writes the cells 1 to 6 by
// index, and DrawItem takes 3 and 5 as the colour columns.
const Column kColumns[7] = {{"№", 2},        {"用途", 4},       {"矢印方向", 5},    {"矢印色", 4},
                            {"矢印線幅", 5}, {"矢印先端色", 6}, {"矢印先端線幅", 7}};

CString oneDecimal(double v) {
  CString s;
  s.Format("%.1f", v);
  return s;
}

// The width is copied into a 32-bit local because B_CIfLineWidth works through a pointer to one,
// which a 16-bit field of a row could not supply.
std::string widthName(int16_t w) {
  int32_t v = w;
  return B_CIfLineWidth(&v).GetName();
}

}  // namespace

tagACD_UpDownArrowRow acdUpdnNewManualRow() {
  tagACD_UpDownArrowRow row;
  row.member = nullptr;
  row.arrowShown = 1;
  const bool airCon = BGB_sCSys.curEquip == 5;
  const char* symbol = airCon ? "SA" : "汚水ﾏｰｸ";
  std::memcpy(row.symbol, symbol, std::strlen(symbol));
  row.rise = airCon ? 1 : 0;
  row.lineColor = row.tipColor = AGB_COLOR_DEFAULT;
  row.lineWidth = row.tipWidth = agbLineWidthMm(0.3);
  return row;
}

// Each cell from the row's left edge: the colour columns draw a sample of the colour whose
// number the cell holds, the others their text centred on one line; the row stops at the first
// drawing that fails.
void ACD_UPDW_CListCtrl::DrawItem(BBATRIF_DrawItem* item) {
  // A null item or a row outside the list, such as -1, draws nothing; without this the cell texts
  // would be asked for a row that does not exist.
  if (!item || item->row < 0 || item->row >= GetItemCount()) return;
  BBATRIF_CDrawItemWrapper draw(item, 0);
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CString text = GetItemText(item->row, c);
    bool ok;
    // An empty tip colour cell, which FillRows leaves for a row without an arrow, goes to the text
    // branch; otherwise atoi would turn it into colour number 0 and a sample would appear.
    if ((c == 3 || c == 5) && !text.IsEmpty()) {
      // The cell holds the colour's management number; the sample shows that colour.
      uint32_t colour = 0;
      B_CIfColor(&colour).SetManageNo(std::atoi(text.GetString()));
      ok = draw.DrawColor(colour);
    } else ok = draw.DrawTextA(text.GetString(), 0x25);
    if (!ok) break;
  }
}

ACD_UpDownManual::ACD_UpDownManual(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent) {}

ACD_UpDownManual::~ACD_UpDownManual() {
  if (HasWindow()) DestroyWindow();
}

// Returns 1 only when a new window was made. The flag goes up before Create, so the panel already
// counts as open while its controls are being set up, and it is taken back if Create fails.
int ACD_UpDownManual::CreatePanel(HWND parent) {
  if (m_bOpen || HasWindow()) return 0;
  m_bOpen = 1;
  if (!Create(ACD_UPD3_TEMPLATE, parent)) {
    m_bOpen = 0;
    return 0;
  }
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return 1;
}

BOOL ACD_UpDownManual::DestroyWindow() {
  if (!m_bOpen || !HasWindow()) return FALSE;
  // The edits are read while they still exist; after the window is gone readEdits does nothing and
  // text typed last would be lost.
  readEdits();
  m_bOpen = 0;
  // The list is released from its C++ object before its window is destroyed, and is skipped if it
  // was never attached.
  if (m_list.m_hWnd) m_list.UnsubclassWindow();
  if (!ADL_CDialog::DestroyWindow()) {
    m_bOpen = 1;
    return FALSE;
  }
  return TRUE;
}

// Only the members are set here. The controls take them over in OnInitDialog, which is why Open
// calls this before CreatePanel.
void ACD_UpDownManual::SetValues(const tagACD_UpDownArrowSetting* v) {
  if (!v) return;
  m_length = v->length;
  m_spacing = v->spacing;
  m_angle = v->angle;
  m_leftToRight = v->leftToRight;
  m_leadColor = v->leadColor;
  m_leadWidth = v->leadWidth;
  m_horizontalLine = v->horizontalLine;
}

void ACD_UpDownManual::GetValues(tagACD_UpDownArrowSetting* v) {
  if (!v) return;
  // Text still standing in the edits counts as entered, provided it is in range; otherwise the
  // last accepted value is written.
  readEdits();
  v->length = m_length;
  v->spacing = m_spacing;
  v->angle = m_angle;
  v->leftToRight = m_leftToRight;
  v->leadColor = m_leadColor;
  v->leadWidth = m_leadWidth;
  v->horizontalLine = m_horizontalLine;
  v->throughKind = static_cast<uint32_t>(IsThroughKind());
}

void ACD_UpDownManual::Open(HWND parent, const tagACD_UpDownArrowSetting* v) {
  SetValues(v);
  CreatePanel(parent);
}

// Only the pointers are kept, and the row commands change the caller's rows directly, so the lists
// must outlive their use here. FillRows leaves the list empty while no rows are set.
void ACD_UpDownManual::SetLists(ACD_UpDownArrowRows* rows, ACD_UpdnSymbolList* duct, ACD_UpdnSymbolList* pipe) {
  m_pRows = rows;
  m_pDuctSymbols = duct;
  m_pPipeSymbols = pipe;
}

// Each edit is judged by itself, and one out of range leaves its member as it was. A length of "5"
// gives 50, below 100, and is dropped, while "12.5" gives 125 and is taken. Text that is no number
// reads as 0, which the length refuses and the spacing accepts.
void ACD_UpDownManual::readEdits() {
  if (!HasWindow()) return;
  const double l = std::atof(CtlText(IDC_UPD3_LENGTH).c_str());
  if (l * 10 >= kLengthLo && l * 10 <= kLengthHi) m_length = l;
  const double s = std::atof(CtlText(IDC_UPD3_SPACING).c_str());
  if (s * 10 >= kSpacingLo && s * 10 <= kSpacingHi) m_spacing = s;
}

double ACD_UpDownManual::GetLength() {
  readEdits();
  return m_length;
}

double ACD_UpDownManual::GetSpacing() {
  readEdits();
  return m_spacing;
}

int ACD_UpDownManual::Validate() {
  if (!HasWindow()) return 0;
  const double l = std::atof(CtlText(IDC_UPD3_LENGTH).c_str());
  if (l * 10 < kLengthLo || l * 10 > kLengthHi) {
    SetFocusCtl(IDC_UPD3_LENGTH);
    return 1;
  }
  const double s = std::atof(CtlText(IDC_UPD3_SPACING).c_str());
  // The check is stricter than the one in readEdits: a spacing of 0 is within the spin's range but
  // is refused here. The length is tested first, so when both are wrong the focus goes to the
  // length.
  if (s * 10 < kSpacingLo || s * 10 > kSpacingHi || s <= 0 || s > 1000) {
    SetFocusCtl(IDC_UPD3_SPACING);
    return 2;
  }
  readEdits();
  return 0;
}

void ACD_UpDownManual::ShowAngleButtons(uint32_t angle) {
  const int ids[4] = {IDC_UPD3_ANGLE0, IDC_UPD3_ANGLE2, IDC_UPD3_ANGLE4, IDC_UPD3_ANGLE6};
  // Only 0, 2, 4 and 6 have a button; for an odd angle or one above 6 the buttons stay as they
  // are. Angle 4 presses the third button, as 2 * 2 is 4, and releases the other three.
  if (angle > 6 || angle % 2 != 0 || !HasWindow()) return;
  for (int i = 0; i < 4; ++i) ::SendMessageA(CtlHwnd(ids[i]), BM_SETSTATE, static_cast<WPARAM>(i * 2 == int(angle)), 0);
}

void ACD_UpDownManual::RequestInputRestart() {
  // The flag is set before the line is sent, so it is already 1 for whatever the Enter sets off.
  m_bRestart = 1;
  acmdSendCommandLine("\r", true);
}

BOOL ACD_UpDownManual::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_UPD3_LENGTH, oneDecimal(m_length).GetString());
  SetCtlText(IDC_UPD3_SPACING, oneDecimal(m_spacing).GetString());
  ComboSetCurSel(IDC_UPD3_ORDER, m_leftToRight == 1 ? 0 : 1);
  CheckRadio(IDC_UPD3_HLINE_ON, IDC_UPD3_HLINE_OFF, m_horizontalLine == 1 ? IDC_UPD3_HLINE_ON : IDC_UPD3_HLINE_OFF);
  acdUpdnFillColorPicker(this, IDC_UPD3_LEAD_COLOR, m_leadColor);
  acdUpdnFillWidthPicker(this, IDC_UPD3_LEAD_WIDTH, m_leadWidth);
  ShowAngleButtons(m_angle);
  // The list must be attached before it is initialised, and its columns must exist before FillRows
  // writes cells into them. UpdateButtons comes last because it counts the items.
  m_list.SubclassDlgItem(IDC_UPD3_LIST, this);
  m_list.InitNewCtrl();
  m_list.SetOwnerDraw(true);
  const int w = m_list.GetStringWidth("字");
  for (const Column& c : kColumns) m_list.AddColumn(c.title, c.chars * w, 2);
  FillRows();
  UpdateButtons();
  return TRUE;
}

// Rebuilds the whole list from the rows, so callers select a row again and call UpdateButtons
// afterwards. The default row is added to the caller's rows themselves, even while the list has no
// window.
void ACD_UpDownManual::FillRows() {
  if (!m_pRows) return;
  // The list never shows empty: an empty row list gets one default row first.
  if (m_pRows->GetSize() == 0) m_pRows->Add(acdUpdnNewManualRow());
  if (!m_list.m_hWnd) return;
  m_list.DeleteAllItems();
  for (uint32_t i = 0; i < m_pRows->GetSize(); ++i) {
    const tagACD_UpDownArrowRow& r = (*m_pRows)[i];
    const int item = m_list.InsertItem(static_cast<int>(i), std::to_string(i + 1).c_str());
    const bool shown = r.arrowShown != 0;
    // The length is capped at 8 bytes, so a symbol that fills them all is still read within
    // bounds.
    m_list.SetItemText(item, 1, std::string(r.symbol, strnlen(r.symbol, 8)).c_str());
    m_list.SetItemText(item, 2, shown ? (r.rise ? "上" : "下") : "");
    m_list.SetItemText(item, 3, std::to_string(r.lineColor).c_str());
    m_list.SetItemText(item, 4, widthName(r.lineWidth).c_str());
    m_list.SetItemText(item, 5, shown ? std::to_string(r.tipColor).c_str() : "");
    m_list.SetItemText(item, 6, shown ? widthName(r.tipWidth).c_str() : "");
  }
}

int ACD_UpDownManual::selected() const { return m_list.m_hWnd ? m_list.GetSelectedItem() : -1; }

void ACD_UpDownManual::select(int row) {
  if (m_list.m_hWnd) m_list.SetSelectedItem(row);
}

// The states follow from the selection s and the row count n. With three rows and the first
// selected, up is off and down is on; with the last selected, 2 + 1 < 3 fails and down is off. A
// single row can be edited but neither deleted nor moved.
void ACD_UpDownManual::UpdateButtons() {
  if (!HasWindow()) return;
  const int n = m_list.m_hWnd ? m_list.GetItemCount() : 0;
  const int s = selected();
  EnableCtl(IDC_UPD3_EDIT, s >= 0);
  EnableCtl(IDC_UPD3_ADD, true);
  EnableCtl(IDC_UPD3_DELETE, s >= 0 && n >= 2);
  EnableCtl(IDC_UPD3_UP, s > 0);
  EnableCtl(IDC_UPD3_DOWN, s >= 0 && s + 1 < n);
  // Order, horizontal line and spacing matter only for several arrows.
  for (int id : {IDC_UPD3_ORDER, IDC_UPD3_HLINE_ON, IDC_UPD3_HLINE_OFF, IDC_UPD3_SPACING, IDC_UPD3_SPACING_SPIN})
    EnableCtl(id, n > 1);
}

// The row is written only after IDOK; any other result leaves it untouched and is returned as it
// is.
INT_PTR ACD_UpDownManual::EditRow(tagACD_UpDownArrowRow* row, int adding) {
  if (!row) return IDCANCEL;
  ACD_ArrowChange dlg(row->member ? bfigGetNodeZum(row->member) : nullptr, nullptr);
  if (adding) dlg.m_strTitle = "矢印追加";
  const bool secondPair = m_angle == 2 || m_angle == 3 || m_angle == 6 || m_angle == 7;
  // The direction joins the angle pair and the rise: even is rise, odd is drop, and the second
  // pair adds 2. A drop at angle 6 gives 2 + 1 = 3, and on the way back 3 % 2 is 1, so the row is
  // a drop again.
  dlg.m_nDirection = (secondPair ? 2 : 0) + (row->rise ? 0 : 1);
  dlg.m_bArrow = row->arrowShown;
  dlg.m_Color = row->lineColor;
  dlg.m_Width = row->lineWidth;
  // The tip counts as separate only when its colour differs from the arrow's; the width below is
  // treated the same way.
  if (row->tipColor != row->lineColor) {
    dlg.m_TipColor = row->tipColor;
    dlg.m_bTipColorSame = 0;
  } else {
    dlg.m_TipColor = row->lineColor;
  }
  if (row->tipWidth != row->lineWidth) {
    dlg.m_TipWidth = row->tipWidth;
    dlg.m_bTipWidthSame = 0;
  } else {
    dlg.m_TipWidth = row->lineWidth;
  }
  std::memcpy(dlg.m_szSymbol, row->symbol, sizeof dlg.m_szSymbol);
  dlg.m_nUsage = acmdUpdnUsageKind(row->symbol);
  dlg.m_bUsageFixed = 0;
  if (m_pDuctSymbols) acdUpdnCopySymbols(*m_pDuctSymbols, dlg.m_DuctSymbols);
  if (m_pPipeSymbols) acdUpdnCopySymbols(*m_pPipeSymbols, dlg.m_PipeSymbols);
  const INT_PTR result = dlg.DoModal();
  if (result != IDOK) return result;
  row->rise = dlg.m_nDirection % 2 == 0 ? 1 : 0;
  row->arrowShown = dlg.m_bArrow;
  row->lineColor = dlg.m_Color;
  row->lineWidth = dlg.m_Width;
  // With the same-colour flag set, the tip takes the arrow's new colour and the tip picker's value
  // is ignored.
  row->tipColor = dlg.m_bTipColorSame ? dlg.m_Color : dlg.m_TipColor;
  row->tipWidth = dlg.m_bTipWidthSame ? dlg.m_Width : dlg.m_TipWidth;
  // Raw bytes are copied here and, in the other direction, before the dialog, each time by the
  // size of the target, so the two arrays must keep the same length. The next line ends the text
  // at 8 bytes.
  std::memcpy(row->symbol, dlg.m_szSymbol, sizeof row->symbol);
  row->symbol[8] = '\0';
  acmdUpdnRememberUsage(row->symbol, dlg.m_nUsage);
  return result;
}

void ACD_UpDownManual::onAdd() {
  if (!m_pRows) return;
  const int s = selected();
  // The new row goes below the selected one, or to the end when none is selected: with row 1
  // selected it is inserted at 2.
  const uint32_t p = s < 0 ? rowCount() : static_cast<uint32_t>(s + 1);
  tagACD_UpDownArrowRow row = acdUpdnNewManualRow();
  if (EditRow(&row, 1) != IDOK) return;
  m_pRows->Insert(&row, p > rowCount() ? rowCount() : p);
  FillRows();
  select(static_cast<int>(p));
  UpdateButtons();
}

void ACD_UpDownManual::onEdit() {
  const int s = selected();
  // A double click gets here without passing the state of the edit button, so the selection has to
  // be checked again.
  if (!m_pRows || s < 0 || static_cast<uint32_t>(s) >= rowCount()) return;
  tagACD_UpDownArrowRow row = (*m_pRows)[static_cast<uint32_t>(s)];
  if (EditRow(&row, 0) != IDOK) return;
  (*m_pRows)[static_cast<uint32_t>(s)] = row;
  FillRows();
  select(s);
  UpdateButtons();
}

void ACD_UpDownManual::onDelete() {
  const int s = selected();
  // The last remaining row cannot be deleted, and nothing is removed unless the message box is
  // answered with yes.
  if (!m_pRows || s < 0 || static_cast<uint32_t>(s) >= rowCount() || rowCount() < 2) return;
  if (!bmsgSet(0x5004008E, 4, nullptr, 0) || bmsgDispMsgBox(0) != IDYES) return;
  m_pRows->RemoveAt(static_cast<uint32_t>(s));
  FillRows();
  const int n = static_cast<int>(rowCount());
  // The selection stays at the same position, or moves to the new last row. Deleting row 2 of
  // three leaves n = 2, and as 2 < 1 is false row 1 is selected; deleting row 0 selects the row
  // that moved up.
  select(s < n - 1 ? s : n - 1);
  UpdateButtons();
}

// Rows exchange their contents; each keeps its own layer.
void ACD_UpDownManual::onMove(int by) {
  const int s = selected();
  const int t = s + by;
  if (!m_pRows || s < 0 || t < 0 || static_cast<uint32_t>(s) >= rowCount() || static_cast<uint32_t>(t) >= rowCount())
    return;
  tagACD_UpDownArrowRow& a = (*m_pRows)[static_cast<uint32_t>(s)];
  tagACD_UpDownArrowRow& b = (*m_pRows)[static_cast<uint32_t>(t)];
  const tagACD_UpDownArrowRow copy = a;
  a = b;
  // With layers 5 and 7 the contents change places, but the upper position keeps 5 and the lower
  // 7. The layer of b has to be saved before b is overwritten.
  a.layer = copy.layer;
  const int32_t layerB = b.layer;
  b = copy;
  b.layer = layerB;
  FillRows();
  select(t);
  UpdateButtons();
}

void ACD_UpDownManual::chooseAngle(uint32_t angle) {
  // The old kind is worked out before m_angle changes. Going from 2 to 4 crosses between the kinds
  // and restarts the input; going from 4 to 6 does not.
  const bool through = angle >= 4, wasThrough = m_angle >= 4 && m_angle <= 7;
  if (through != wasThrough) RequestInputRestart();
  m_angle = angle;
  ShowAngleButtons(angle);
}

bool ACD_UpDownManual::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    if (id == IDC_UPD3_LENGTH_SPIN) acdUpdnSpinEdit(this, IDC_UPD3_LENGTH, static_cast<int>(arg), kLengthLo, kLengthHi);
    else if (id == IDC_UPD3_SPACING_SPIN)
      acdUpdnSpinEdit(this, IDC_UPD3_SPACING, static_cast<int>(arg), kSpacingLo, kSpacingHi);
    else return false;
    return true;
  }
  // The list is handled, and left, before the combo branch because LBN_SELCHANGE and CBN_SELCHANGE
  // have the same value; a row selection would otherwise be taken for a combo change.
  if (id == IDC_UPD3_LIST) {
    if (code == LBN_SELCHANGE) {
      UpdateButtons();
      return true;
    }
    // A double click edits the selected row, as "編集(&E)" does.
    if (code == static_cast<int>(NM_DBLCLK)) {
      onEdit();
      return true;
    }
    return false;
  }
  if (code == CBN_SELCHANGE) {
    const int sel = ComboGetCurSel(id);
    if (sel < 0) return false;
    // For the colour and width pickers the item data is the value itself, while the order list
    // goes by the index alone.
    const uintptr_t v = ComboItemData(id, sel);
    switch (id) {
      case IDC_UPD3_ORDER: m_leftToRight = sel == 0 ? 1 : 0; return true;
      case IDC_UPD3_LEAD_COLOR: m_leadColor = static_cast<uint32_t>(v); return true;
      case IDC_UPD3_LEAD_WIDTH: m_leadWidth = static_cast<int16_t>(v); return true;
      default: return false;
    }
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_UPD3_ANGLE0: chooseAngle(0); return true;
    case IDC_UPD3_ANGLE2: chooseAngle(2); return true;
    case IDC_UPD3_ANGLE4: chooseAngle(4); return true;
    case IDC_UPD3_ANGLE6: chooseAngle(6); return true;
    case IDC_UPD3_HLINE_ON: m_horizontalLine = 1; return true;
    case IDC_UPD3_HLINE_OFF: m_horizontalLine = 0; return true;
    case IDC_UPD3_ADD: onAdd(); return true;
    case IDC_UPD3_EDIT: onEdit(); return true;
    case IDC_UPD3_DELETE: onDelete(); return true;
    case IDC_UPD3_UP: onMove(-1); return true;
    case IDC_UPD3_DOWN: onMove(1); return true;
    default: return false;
  }
}

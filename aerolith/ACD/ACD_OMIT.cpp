// The omission settings dialog (see ACD_OMIT.h).
#include "ACD_OMIT.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ACD_CDrawPropertyPage.h"
#include "framekit.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_OMIT_TAB, K::Tab, "", 4, 4, 250, 150, false, nullptr, false},
    {IDC_OMIT_LINE_1, K::Button, "OMIT_LINE_01U", 12, 24, 50, 38, false, nullptr, false},
    {IDC_OMIT_EAR_1, K::Button, "OMIT_EAR_01U", 66, 24, 50, 38, false, nullptr, false},
    {IDC_OMIT_LINE_2, K::Button, "OMIT_LINE_02U", 12, 24, 50, 38, true, nullptr, false},
    {IDC_OMIT_EAR_2, K::Button, "OMIT_EAR_02U", 66, 24, 50, 38, true, nullptr, false},
    {IDC_OMIT_LINE_ALL, K::Button, "OMIT_LINE_ALLU", 12, 24, 50, 38, true, nullptr, false},
    {IDC_OMIT_EAR_ALL, K::Button, "OMIT_EAR_ALLU", 66, 24, 50, 38, true, nullptr, false},
    {3274, K::Static, "直管からのはみ出し長①：", 12, 70, 90, 10, false, nullptr, false},
    {IDC_OMIT_PROTRUSION, K::Edit, "", 104, 68, 30, 12, false, nullptr, false},
    {3273, K::Static, "[mm]", 138, 70, 20, 10, false, nullptr, false},
    {3246, K::Static, "角度②：", 12, 86, 90, 10, false, nullptr, false},
    {IDC_OMIT_ANGLE, K::Edit, "", 104, 84, 30, 12, false, nullptr, false},
    {3249, K::Static, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③", 12, 102, 120, 10, false, nullptr, false},
    {IDC_OMIT_RATIO, K::Edit, "", 134, 100, 30, 12, false, nullptr, false},
    {IDC_OMIT_SAME_COLOR, K::Check, "直管と同じ", 170, 70, 60, 10, false, nullptr, false},
    {IDC_OMIT_SAME_WIDTH, K::Check, "直管と同じ", 170, 86, 60, 10, false, nullptr, false},
    {IDC_OMIT_COLOR_SAME, K::ComboList, "", 170, 100, 70, 80, false, nullptr, false},
    {IDC_OMIT_COLOR, K::ComboList, "", 170, 100, 70, 80, true, nullptr, false},
    {IDC_OMIT_WIDTH_SAME, K::ComboList, "", 170, 116, 70, 80, false, nullptr, false},
    {IDC_OMIT_WIDTH, K::ComboList, "", 170, 116, 70, 80, true, nullptr, false},
    {IDC_OMIT_BULK_COLOR, K::ComboList, "", 170, 70, 70, 80, true, nullptr, false},
    {IDC_OMIT_BULK_WIDTH, K::ComboList, "", 170, 86, 70, 80, true, nullptr, false},
    {IDC_OMIT_SHOW_SYMBOL, K::Check, "シンボルを表示する(&C)", 12, 118, 100, 10, true, nullptr, false},
    {3259, K::Group, "シンボルサイズ", 8, 100, 160, 50, true, nullptr, false},
    {3260, K::Static, "ダクトサイズ", 12, 112, 50, 10, true, nullptr, false},
    {3261, K::Static, "未満：", 100, 112, 30, 10, true, nullptr, false},
    {3262, K::Static, "③：④ = 1 ：", 12, 126, 50, 10, true, nullptr, false},
    {IDC_OMIT_SIZE_RATIO, K::Edit, "", 64, 124, 30, 12, true, nullptr, false},
    {3263, K::Static, "以上：", 12, 140, 50, 10, true, nullptr, false},
    {IDC_OMIT_SIZE_ABOVE, K::Edit, "", 64, 138, 30, 12, true, nullptr, false},
    {3265, K::Static, "[mm]", 98, 140, 20, 10, true, nullptr, false},
    {IDOK, K::Button, "OK", 92, 160, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 146, 160, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 200, 160, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_OMIT_TEMPLATE, "省略端作図設定", 258, 180, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

struct Tab {
  const char* text;
  int help;
  bool single;   // a single-line kind: the protrusion must be above 0
};
constexpr Tab kTabs[] = {{"角ダクト(単線)", 4559, true},  {"角ダクト(複線)", 4560, false}, {"丸ダクト(単線)", 4561, true},
                         {"丸ダクト(複線)", 4562, false}, {"配管(単線)", 4563, true},      {"配管(複線)", 4564, false},
                         {"一括省略", 4565, false}};
constexpr int kTabCount = static_cast<int>(std::size(kTabs));

std::string fmt(const char* f, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

bool number(const std::string& t, double* v) {
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  return !t.empty() && end && *end == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(ACD_OMIT, ADL_CDialog)
  ON_NOTIFY(TCN_SELCHANGING, IDC_OMIT_TAB, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_OMIT_TAB, OnTabChanged)
END_MESSAGE_MAP()

ACD_OMIT::ACD_OMIT(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

tagZGB_OmitBlock* ACD_OMIT::BlockOfTab(tagZGB_Omit* s, int tab) {
  if (tab == 6) return &s->bulk;
  return tab >= 0 && tab < 6 ? &s->blocks[tab] : nullptr;
}

void ACD_OMIT::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_OMIT_TAB, m_tab); }

BOOL ACD_OMIT::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  data = AGB_sCSys.GetOmitData();
  m_color.Attach(CtlHwnd(IDC_OMIT_COLOR));
  m_bulkColor.Attach(CtlHwnd(IDC_OMIT_BULK_COLOR));
  for (int id : {IDC_OMIT_COLOR_SAME, IDC_OMIT_WIDTH_SAME}) EnableCtl(id, false);
  m_tab.DeleteAllItems();
  for (int i = 0; i < kTabCount; ++i) m_tab.InsertItem(i, kTabs[i].text);
  if (currentPage < 0 || currentPage >= kTabCount) currentPage = 0;
  m_tab.SetCurSel(currentPage);
  load(currentPage);
  return FALSE;
}

void ACD_OMIT::setSymbol(int kind) {
  m_symbol = static_cast<uint8_t>(kind == 1 ? 1 : 0);
  for (int id : {IDC_OMIT_LINE_1, IDC_OMIT_LINE_2, IDC_OMIT_LINE_ALL}) CheckCtl(id, m_symbol == 0);
  for (int id : {IDC_OMIT_EAR_1, IDC_OMIT_EAR_2, IDC_OMIT_EAR_ALL}) CheckCtl(id, m_symbol == 1);
  // The ear has a ratio and no angle; the line an angle and no ratio.
  for (int id : {3249, static_cast<int>(IDC_OMIT_RATIO)}) EnableCtl(id, m_symbol == 1);
  for (int id : {3246, static_cast<int>(IDC_OMIT_ANGLE)}) EnableCtl(id, m_symbol == 0);
  // A double-line member's ear reaches by the member's width, not by a protrusion.
  const bool doubleEar = m_symbol == 1 && (currentPage == 3 || currentPage == 5);
  for (int id : {3274, 3273, static_cast<int>(IDC_OMIT_PROTRUSION)}) EnableCtl(id, !doubleEar);
}

// A member kind's lists, or their placeholders while the symbol takes the straight's colour or
// width; bulk omission's own lists on its tab.
void ACD_OMIT::showPickers(int tab) {
  const bool bulk = tab == 6;
  const bool sameColour = IsCtlChecked(IDC_OMIT_SAME_COLOR) == 1, sameWidth = IsCtlChecked(IDC_OMIT_SAME_WIDTH) == 1;
  ShowCtl(IDC_OMIT_COLOR_SAME, !bulk && sameColour);
  ShowCtl(IDC_OMIT_COLOR, !bulk && !sameColour);
  EnableCtl(IDC_OMIT_COLOR, !bulk && !sameColour);
  ShowCtl(IDC_OMIT_WIDTH_SAME, !bulk && sameWidth);
  ShowCtl(IDC_OMIT_WIDTH, !bulk && !sameWidth);
  EnableCtl(IDC_OMIT_WIDTH, !bulk && !sameWidth);
  ShowCtl(IDC_OMIT_BULK_COLOR, bulk);
  ShowCtl(IDC_OMIT_BULK_WIDTH, bulk);
}

void ACD_OMIT::load(int tab) {
  const tagZGB_OmitBlock* b = BlockOfTab(&data, tab);
  if (!b) return;
  SetHelpId(kTabs[tab].help);
  const bool single = kTabs[tab].single, bulk = tab == 6;
  for (int id : {IDC_OMIT_LINE_1, IDC_OMIT_EAR_1}) ShowCtl(id, single);
  for (int id : {IDC_OMIT_LINE_2, IDC_OMIT_EAR_2}) ShowCtl(id, !single && !bulk && tab != 1);
  for (int id : {IDC_OMIT_LINE_ALL, IDC_OMIT_EAR_ALL}) ShowCtl(id, bulk);
  for (int id : {IDC_OMIT_SAME_COLOR, IDC_OMIT_SAME_WIDTH}) ShowCtl(id, !bulk);
  ShowCtl(IDC_OMIT_SHOW_SYMBOL, tab == 1);
  SetCtlText(3249, single ? "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③" : "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③");
  SetCtlText(IDC_OMIT_PROTRUSION, fmt("%.0f", static_cast<double>(static_cast<int>(b->protrusion))));
  SetCtlText(IDC_OMIT_ANGLE, fmt("%.0f", static_cast<double>(static_cast<int>(b->angle))));
  SetCtlText(IDC_OMIT_RATIO, fmt("%.2f", b->ratio));
  CheckCtl(IDC_OMIT_SAME_COLOR, b->colorFromMember ? 1 : 0);
  CheckCtl(IDC_OMIT_SAME_WIDTH, b->widthFromMember ? 1 : 0);
  CheckCtl(IDC_OMIT_SHOW_SYMBOL, b->showSymbol ? 1 : 0);
  // The lists start from the block's colour and width.
  BBATRIF_CColorComboBoxEx& colour = bulk ? m_bulkColor : m_color;
  colour.Attach(CtlHwnd(bulk ? IDC_OMIT_BULK_COLOR : IDC_OMIT_COLOR));
  if (colour.SetCurItem(b->color) < 0 && colour.InsertItem(b->color) >= 0) colour.SetCurItem(b->color);
  acdFillWidthList(this, bulk ? IDC_OMIT_BULK_WIDTH : IDC_OMIT_WIDTH, b->lineWidth);
  showPickers(tab);
  setSymbol(tab == 1 ? 0 : b->symbolKind);
  // The double-line rectangular ducts' tab has the size rule in place of the ellipse ratio.
  for (int id : {3259, 3260, 3261, 3262, static_cast<int>(IDC_OMIT_SIZE_RATIO), 3263, static_cast<int>(IDC_OMIT_SIZE_ABOVE), 3265})
    ShowCtl(id, tab == 1);
  ShowCtl(3249, tab != 1);
  if (tab == 1) {
    SetCtlText(IDC_OMIT_RATIO, std::to_string(b->sizeLimit));
    SetCtlText(IDC_OMIT_SIZE_RATIO, fmt("%.2f", b->sizeRatio));
    SetCtlText(IDC_OMIT_SIZE_ABOVE, std::to_string(b->sizeAbove));
    enableSizeRule();
  }
}

void ACD_OMIT::enableSizeRule() {
  const bool on = IsCtlChecked(IDC_OMIT_SHOW_SYMBOL) == 1;
  for (int id : {3259, 3260, 3261, 3262, static_cast<int>(IDC_OMIT_SIZE_RATIO), 3263, static_cast<int>(IDC_OMIT_SIZE_ABOVE),
                 3265, static_cast<int>(IDC_OMIT_RATIO)})
    EnableCtl(id, on);
}

// The fields of a tab into the copy; false (with the message, the focus on the field) for a
// value out of its range.
bool ACD_OMIT::collect(int tab) {
  tagZGB_OmitBlock* b = BlockOfTab(&data, tab);
  if (!b) return true;
  const bool single = kTabs[tab].single;
  auto refuse = [&](uint32_t code, const char* lo, const char* hi, int focus) {
    SetFocusCtl(focus);
    const char* texts[] = {lo, hi, nullptr};
    if (bmsgSet(code, 4, texts, 0)) bmsgDispMsgBox(0);
    return false;
  };
  // The size rule's limit (a whole number 0 to 9999) and ratio (0.01 to 0.75) are checked
  // first, shown or not.
  double sizeLimit = 0, sizeRatio = 0, sizeAbove = 0;
  if (tab == 1) {
    if (!number(CtlText(IDC_OMIT_RATIO), &sizeLimit) || sizeLimit < 0 || sizeLimit > 9999 ||
        sizeLimit != static_cast<int>(sizeLimit))
      return refuse(ACD_MSG_OMIT_RANGE, "0", "9999", IDC_OMIT_RATIO);
    if (!number(CtlText(IDC_OMIT_SIZE_RATIO), &sizeRatio) || sizeRatio < 0.01 || sizeRatio > 0.75)
      return refuse(ACD_MSG_OMIT_RANGE, "0.01", "0.75", IDC_OMIT_SIZE_RATIO);
  }
  double protrusion = 0, angle = 0, ratio = 0;
  const bool doubleEar = m_symbol == 1 && (tab == 3 || tab == 5);
  if (!doubleEar) {
    const bool ok = number(CtlText(IDC_OMIT_PROTRUSION), &protrusion);
    if (!ok || (single ? protrusion <= 0 : protrusion < 0) || protrusion > 1000)
      return refuse(ACD_MSG_OMIT_RANGE, single ? "1" : "0", "1000", IDC_OMIT_PROTRUSION);
  } else {
    protrusion = b->protrusion;
  }
  if (m_symbol == 1) {
    if (!number(CtlText(IDC_OMIT_RATIO), &ratio) || ratio < 0.01 || ratio > 1)
      return refuse(ACD_MSG_OMIT_RATIO, "0.01", "1.00", IDC_OMIT_RATIO);
  } else if (!number(CtlText(IDC_OMIT_ANGLE), &angle) || angle <= 0 || angle > 179) {
    return refuse(ACD_MSG_OMIT_RANGE, "1", "179", IDC_OMIT_ANGLE);
  }
  const bool showSymbol = tab == 1 && IsCtlChecked(IDC_OMIT_SHOW_SYMBOL) == 1;
  if (showSymbol && (!number(CtlText(IDC_OMIT_SIZE_ABOVE), &sizeAbove) || sizeAbove < 0 || sizeAbove > 1000))
    return refuse(ACD_MSG_OMIT_RANGE, "0", "1000", IDC_OMIT_SIZE_ABOVE);
  if (showSymbol) {
    b->ratio = 0;
    b->sizeLimit = static_cast<int16_t>(sizeLimit);
    b->sizeRatio = sizeRatio;
    b->sizeAbove = static_cast<int32_t>(sizeAbove);
  }
  b->protrusion = protrusion;
  // The double-line rectangular ducts' symbol is a line: its angle, no ellipse ratio.
  if (m_symbol == 1) b->ratio = ratio;
  else b->angle = angle;
  b->symbolKind = m_symbol;
  if (tab != 6) {
    b->colorFromMember = IsCtlChecked(IDC_OMIT_SAME_COLOR) == 1;
    b->widthFromMember = IsCtlChecked(IDC_OMIT_SAME_WIDTH) == 1;
  }
  // The colour and width chosen in the lists (kept also while the straight's are taken).
  const bool bulk = tab == 6;
  if (ComboGetCurSel(bulk ? IDC_OMIT_BULK_COLOR : IDC_OMIT_COLOR) >= 0)
    b->color = (bulk ? m_bulkColor : m_color).GetCurItem();
  uint32_t width = 0;
  if (acdListValue(this, bulk ? IDC_OMIT_BULK_WIDTH : IDC_OMIT_WIDTH, &width)) b->lineWidth = static_cast<int16_t>(width);
  if (tab == 1) b->showSymbol = IsCtlChecked(IDC_OMIT_SHOW_SYMBOL) == 1;
  return true;
}

bool ACD_OMIT::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_OMIT_SAME_COLOR:
    case IDC_OMIT_SAME_WIDTH: showPickers(currentPage); return true;
    case IDC_OMIT_SHOW_SYMBOL: enableSizeRule(); return true;
    case IDC_OMIT_LINE_1:
    case IDC_OMIT_LINE_2:
    case IDC_OMIT_LINE_ALL: setSymbol(0); return true;
    case IDC_OMIT_EAR_1:
    case IDC_OMIT_EAR_2:
    case IDC_OMIT_EAR_ALL: setSymbol(1); return true;
    default: return false;
  }
}

void ACD_OMIT::OnTabChanging(NMHDR*, LRESULT* result) { *result = collect(currentPage) ? 0 : 1; }

void ACD_OMIT::OnTabChanged(NMHDR*, LRESULT* result) {
  currentPage = m_tab.GetCurSel();
  load(currentPage);
  *result = 0;
}

void ACD_OMIT::OnOK() {
  currentPage = m_tab.GetCurSel();
  if (!collect(currentPage)) return;
  AGB_sCSys.SetOmitData(data);
  EndDialog(IDOK);
}

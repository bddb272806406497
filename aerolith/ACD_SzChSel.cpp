// The size-change tab panel of "slattr" step 502 (see ACD_SzChSel.h).
#include "ACD_SzChSel.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_PortLabels.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

using K = ADL_CtlKind;

// Coordinates are dialog units; the rows lie 14 apart. Each row's edit and combo share one cell
// (row ① both at 30, 33), so a page must use one or the other. Code reaches a row's control as
// base id plus row index, so the ids of a group must stay consecutive.
const ADL_CtlDef kControls[] = {
    {IDC_SZCH_TAB, K::Tab, "Tab1", 4, 4, 195, 80, false, nullptr, false},
    {IDC_SZCH_LABEL1, K::Static, "W", 40, 22, 30, 10, false, nullptr, false},
    {IDC_SZCH_LABEL2, K::Static, "H", 90, 22, 30, 10, false, nullptr, false},
    {IDC_SZCH_ROW + 0, K::Static, "①", 10, 34, 14, 10, true, nullptr, false},
    {IDC_SZCH_ROW + 1, K::Static, "②", 10, 48, 14, 10, true, nullptr, false},
    {IDC_SZCH_ROW + 2, K::Static, "③", 10, 62, 14, 10, true, nullptr, false},
    {IDC_SZCH_ROW + 3, K::Static, "④", 10, 76, 14, 10, true, nullptr, false},
    {IDC_SZCH_FIRST + 0, K::Edit, nullptr, 30, 33, 44, 11, true, nullptr, false},
    {IDC_SZCH_FIRST + 1, K::Edit, nullptr, 30, 47, 44, 11, true, nullptr, false},
    {IDC_SZCH_FIRST + 2, K::Edit, nullptr, 30, 61, 44, 11, true, nullptr, false},
    {IDC_SZCH_FIRST + 3, K::Edit, nullptr, 30, 75, 44, 11, true, nullptr, false},
    {IDC_SZCH_COMBO + 0, K::ComboEdit, nullptr, 30, 33, 44, 80, true, nullptr, false},
    {IDC_SZCH_COMBO + 1, K::ComboEdit, nullptr, 30, 47, 44, 80, true, nullptr, false},
    {IDC_SZCH_COMBO + 2, K::ComboEdit, nullptr, 30, 61, 44, 80, true, nullptr, false},
    {IDC_SZCH_COMBO + 3, K::ComboEdit, nullptr, 30, 75, 44, 80, true, nullptr, false},
    {IDC_SZCH_SECOND + 0, K::Edit, nullptr, 80, 33, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 1, K::Edit, nullptr, 80, 47, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 2, K::Edit, nullptr, 80, 61, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 3, K::Edit, nullptr, 80, 75, 44, 11, true, nullptr, false},
    {1073, K::Static, "ＦＬ：", 130, 33, 20, 10, true, nullptr, false},
    {IDC_SZCH_HBASE, K::ComboList, nullptr, 150, 32, 46, 60, true, "中心\n上端\n下端", false},
    {IDC_SZCH_CONVERT, K::Check, "丸ダクトに変換する(&M)", 30, 92, 120, 10, true, nullptr, false},
    {3355, K::Static, "ｻｲｽﾞを転送する", 150, 48, 50, 10, true, nullptr, false},
    {3357, K::Static, "ｻｲｽﾞ計算から", 150, 58, 50, 10, true, nullptr, false},
    {IDC_SZCH_TRANSFER + 0, K::Check, nullptr, 186, 70, 10, 10, true, nullptr, false},
    {IDC_SZCH_TRANSFER + 1, K::Check, nullptr, 186, 84, 10, 10, true, nullptr, false},
    {IDC_SZCH_TRANSFER + 2, K::Check, nullptr, 186, 98, 10, 10, true, nullptr, false},
    {IDC_SZCH_TRANSFER + 3, K::Check, nullptr, 186, 112, 10, 10, true, nullptr, false},
    {IDC_SZCH_BEND_GROUP, K::Group, "Ｒ表現：", 4, 126, 195, 34, true, nullptr, false},
    {IDC_SZCH_KEEP_FLANGE, K::Check, "フランジ位置を保持する", 10, 136, 120, 10, true, nullptr, false},
    {IDC_SZCH_KEEP_CURVE, K::Check, "曲率を保持する", 10, 148, 120, 10, true, nullptr, false},
    {1, K::Button, "OK", 4, 164, 36, 13, false, nullptr, false},
    {IDC_SZCH_CANCEL, K::Button, "ｷｬﾝｾﾙ", 44, 164, 36, 13, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 84, 164, 36, 13, false, nullptr, false},
    {IDC_SZCH_BS, K::Button, "BS", 124, 164, 30, 13, false, nullptr, false},
    {IDC_SZCH_SIZE_GET, K::Button, "ｻｲｽﾞ取得", 156, 164, 44, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SZCHSEL_TEMPLATE, nullptr, 203, 182, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Indexed by page number, like kHelp, present and pages: a new page needs an entry at the same
// index in all of them.
const char* const kTabText[ACD_SZCH_PAGES] = {"角ダクト", "丸ダクト", "配管", "冷媒管(ガスのみ)", "冷媒管(液のみ)",
                                              "冷媒管(ガス・液)", "角スリーブ", "丸スリーブ", "フレキ管", "ﾍﾟｱﾁｭｰﾌﾞ",
                                              "単管", "被覆銅管"};
// Not computable from the page number: pages 3 and 4 use 4583 and 4584, while page 5 goes back to
// 4575.
const int kHelp[ACD_SZCH_PAGES] = {4572, 4573, 4574, 4583, 4584, 4575, 4576, 4577, 4579, 4580, 4581, 4582};

// True for pages 3 to 5 and 9 to 11, exactly those whose object is an ACD_SzChSelRei. ShowPage
// casts on the strength of this answer, so the test and the pages array must change together.
bool isTube(int page) { return (page >= ACD_SZCH_REIB_GAS && page <= ACD_SZCH_REIB_BOTH) || page >= ACD_SZCH_PAIR; }
// The same contract for ACD_SzChSelKak: pages 0, 1, 6 and 7.
bool isDuctPage(int page) {
  return page == ACD_SZCH_RECT || page == ACD_SZCH_ROUND || page == ACD_SZCH_RECT_SLEEVE || page == ACD_SZCH_ROUND_SLEEVE;
}

// A value below 0 means "keep the end's size" and shows as an empty field. 6.35 gives "6.35" on a
// tube page and "6" on the others.
std::string text(double v, bool tube) {
  if (v < 0) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, tube ? "%.2f" : "%.0f", v);
  return buf;
}

void keyed(uint32_t key) {
  bmsgSet(key, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

// An empty text returns false and leaves *out untouched, so callers that accept an empty field
// test for it first.
bool number(const std::string& t, double* out) {
  if (t.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(t.c_str(), &end);
  // The whole text must be used up: "12a" stops at the "a" and is refused, although *out already
  // holds 12.
  return end && *end == '\0';
}

}  // namespace

void ACD_SzChPage::Reset() {
  // The comma keeps both assignments inside the loop; with a semicolon, transfer would be set
  // outside it.
  for (int r = 0; r < 4; ++r) first[r] = second[r] = -1, transfer[r] = 1;
  heightBase = 2;
  convert = convertDisabled = 0;
  keepFlange = 0;
  keepCurvature = 1;
  bendFlag = 0;
  // These counts and the member pointer describe the selection rather than user input, so ResetAll
  // saves them before this call and puts them back after it.
  rows = sizedRows = 0;
  single = nullptr;
}

BEGIN_MESSAGE_MAP(ACD_SzChSel, AIF_CForWardDialog)
  ON_NOTIFY(TCN_SELCHANGING, IDC_SZCH_TAB, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_SZCH_TAB, OnTabChanged)
END_MESSAGE_MAP()

ACD_SzChSel::ACD_SzChSel() : AIF_CForWardDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

// Binds m_tab to its window, so m_tab is usable once OnInitDialog has called UpdateData.
void ACD_SzChSel::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_SZCH_TAB, m_tab); }

// Calling this with the window already open changes nothing: a new value in present or pages shows
// up after a close and reopen. The window is shown without taking the activation from the current
// one.
bool ACD_SzChSel::Open(HWND parent) {
  if (HasWindow()) return true;
  if (!Create(ACD_SZCHSEL_TEMPLATE, parent)) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return true;
}

BOOL ACD_SzChSel::OnInitDialog() {
  AIF_CForWardDialog::OnInitDialog();
  // Must come before ShowPage, which sets the type and list of these combos.
  for (int r = 0; r < 4; ++r) m_sizeCombo[r].SubclassDlgItem(IDC_SZCH_COMBO + r, this);
  m_tabs = 0;
  m_shown = -1;
  UpdateData(FALSE);
  m_tab.DeleteAllItems();
  for (int p = 0; p < ACD_SZCH_PAGES; ++p)
    if (present[p]) {
      // The index returned by the control, not p, is the key of m_tabPage. With pages 0, 2 and 8
      // present as items 0, 1 and 2, m_tabPage begins 0, 2, 8.
      const LONG t = m_tab.InsertItem(p, kTabText[p]);
      if (t < 0 || t >= ACD_SZCH_PAGES) continue;
      m_tabPage[t] = p;
      ++m_tabs;
    }
  int first = -1;
  // rememberedTab holds a page number, not a tab index, so it survives a change in the set of
  // tabs. Below 0 it matches the first tab.
  for (int t = 0; t < m_tabs; ++t)
    if (first < 0 && (rememberedTab < 0 || m_tabPage[t] == rememberedTab)) first = t;
  // The remembered page may have no tab in the present selection; the first tab is used then.
  if (first < 0 && m_tabs > 0) first = 0;
  if (first >= 0) {
    // Setting the selection from code sends no TCN_SELCHANGE, so the page has to be shown
    // explicitly.
    m_tab.SetCurSel(first);
    ShowPage(m_tabPage[first]);
  }
  result = ACD_SZCH_OK;
  ShowEndNumbers();
  return TRUE;
}

namespace {
// Values 0 and 1 are not passed to bdspTempDel. Zeroing the handle makes a repeated call harmless.
void removeEndNumbers(BDP_HTEMP* h) {
  if (*h > 1) bdspTempDel(h);
  *h = 0;
}
}  // namespace

void acmdSlatShowEndNumbers(BDP_HTEMP* handle, const std::vector<B_FigNode*>* members) {
  if (!handle) return;
  // The old display goes first, since the handle can hold just one. If no labels result below, the
  // handle stays 0.
  removeEndNumbers(handle);
  if (!members) return;
  std::vector<B_CFormString> labels;
  for (B_FigNode* m : *members) {
    // Null entries and members no longer alive are skipped, so the list may be older than the
    // drawing.
    if (!m || bfigIsAlive(m) != 1) continue;
    Z_CBzi b(m, 1);
    std::vector<int> ends;
    for (int i = 0; i < b.GetFlngCnt(); ++i) ends.push_back(i);
    for (B_CFormString& l : acdPortNumberLabels(m, ends)) labels.push_back(std::move(l));
  }
  if (!labels.empty()) *handle = acdShowNumberLabels(BGB_sCSys.curZid, labels, 0x7F100011);
}

// Each end of the member a page was filled from is numbered as the page's rows are ("1" for row
// ①), one text height out beyond the end along the way it faces.
void ACD_SzChSel::ShowEndNumbers() {
  // Pages filled from several members have no single one and add nothing here.
  std::vector<B_FigNode*> members;
  for (int p = 0; p < ACD_SZCH_PAGES; ++p)
    if (present[p] && pages[p]->single && bfigIsAlive(pages[p]->single) == 1) members.push_back(pages[p]->single);
  if (members.empty()) {
    // Without a member the call still has to be made, to remove numbers left from before.
    acmdSlatShowEndNumbers(&m_endNumbers, nullptr);
    return;
  }
  acmdSlatShowEndNumbers(&m_endNumbers, &members);
}

BOOL ACD_SzChSel::DestroyWindow() {
  // Done before the window goes. Close ends up here too, so every button that closes the panel
  // also clears the numbers.
  removeEndNumbers(&m_endNumbers);
  return AIF_CForWardDialog::DestroyWindow();
}

// Fills the shared controls from the page's stored values and does not read them first. Whatever
// is typed but not yet stored is lost, so callers run CheckPage beforehand where fields may have
// been edited.
void ACD_SzChSel::ShowPage(int page) {
  // Set before anything else because ShowBendOptions, called at the end, decides by m_shown.
  m_shown = page;
  const ACD_SzChPage& p = *pages[page];
  const bool tube = isTube(page);
  const bool duct = isDuctPage(page);
  // Follows the target shape, not the page: a round page with the conversion ticked shows W, H and
  // the height base.
  const bool rect = duct && static_cast<const ACD_SzChSelKak&>(p).IsRectTarget();
  const bool second = tube ? static_cast<const ACD_SzChSelRei&>(p).Columns() == 2 : rect;
  // Kept within 1 to 4: a count of 0 still shows one row, and 6 shows four.
  const int rows = p.sizedRows > 0 ? std::min(4, p.sizedRows) : 1;
  // The duct pages (sleeves excepted) and the pipe page take sizes from the sizing calculator.
  const bool transfer = (duct && !static_cast<const ACD_SzChSelKak&>(p).IsSleeve()) || page == ACD_SZCH_PIPE;
  // The pipe and flexible-tube pages offer their sizes in lists: the settings of the page's one
  // member when it was filled from one, else those of the current drawing.
  const bool listed = page == ACD_SZCH_PIPE || page == ACD_SZCH_FLEX;
  // The member may have been deleted since the page was filled, so it is tested again before use.
  B_FigNode* single = p.single && bfigIsAlive(p.single) == 1 ? p.single : nullptr;
  BGB_CZum* zum = single ? bfigGetNodeZum(single) : bgbZidToPtr(BGB_sCSys.curZid);
  const ZGB_CShoki* shoki = !zum ? nullptr
                            : single ? ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(single), zum)
                                     : ZGB_sCSys.GetShoki(zum);
  for (int r = 0; r < 4; ++r) {
    AIF_CBziSizeComboBox& c = m_sizeCombo[r];
    c.SetShoki(shoki);
    // Combos of unlisted pages and of surplus rows are set to no size type, so no list from an
    // earlier page stays in them.
    if (!listed || r >= rows) {
      c.SetSizeType(AIF_SIZE_NONE, 0);
      continue;
    }
    // Cleared first, because a row storing -1 sets no size below and must appear empty.
    SetCtlText(IDC_SZCH_COMBO + r, "");
    if (page == ACD_SZCH_PIPE) {
      c.SetSizeType(AIF_SIZE_PIPE, 0);
      c.SetPipeSizeList(pipePage.sizeClass);
      // The cast fits for typed sizes: oneColumn refuses anything above 32767.
      if (p.first[r] >= 0) c.SetPipeSize(static_cast<int16_t>(p.first[r]));
    } else {
      c.SetSizeType(AIF_SIZE_FLEX, 0);
      c.SetPipeFlexSizeList(flexPage.key);
      if (p.first[r] >= 0) c.SetPipeFlexSize(static_cast<int16_t>(p.first[r]));
    }
  }
  for (int r = 0; r < 4; ++r) {
    const bool on = r < rows;
    ShowCtl(IDC_SZCH_ROW + r, on);
    ShowCtl(IDC_SZCH_FIRST + r, on && !listed);
    ShowCtl(IDC_SZCH_SECOND + r, on && second);
    SetCtlText(IDC_SZCH_FIRST + r, text(p.first[r], tube));
    SetCtlText(IDC_SZCH_SECOND + r, text(p.second[r], tube));
    ShowCtl(IDC_SZCH_TRANSFER + r, on && transfer);
    CheckCtl(IDC_SZCH_TRANSFER + r, p.transfer[r] ? BST_CHECKED : BST_UNCHECKED);
  }
  ShowCtl(3355, transfer);
  ShowCtl(3357, transfer);
  // Sleeve pages share the class of the duct pages but offer no conversion.
  const bool convertible = page == ACD_SZCH_RECT || page == ACD_SZCH_ROUND;
  // Examples: liquid only gives "L", gas only and gas with liquid "G", pair and single tubes "内",
  // and a round page converted to rectangular "W".
  SetCtlText(IDC_SZCH_LABEL1, tube ? (page == ACD_SZCH_REIB_LIQ ? "L" : page == ACD_SZCH_COPPER ? "A"
                                      : page == ACD_SZCH_PAIR || page == ACD_SZCH_SINGLE ? "内" : "G")
                                   : page == ACD_SZCH_PIPE || page == ACD_SZCH_FLEX ? "A" : rect ? "W" : "D");
  SetCtlText(IDC_SZCH_LABEL2, tube ? (page == ACD_SZCH_PAIR || page == ACD_SZCH_SINGLE ? "外" : "L") : "H");
  ShowCtl(IDC_SZCH_LABEL2, second);
  ShowCtl(1073, rect);
  ShowCtl(IDC_SZCH_HBASE, rect);
  // The combo is attached only for a rectangular target, which is why GetValues reads it only
  // while it is visible.
  if (rect) {
    m_hbase.Attach(this, IDC_SZCH_HBASE);
    m_hbase.SetDdct(1);
    m_hbase.SetHBase(p.heightBase);
  }
  ShowCtl(IDC_SZCH_CONVERT, convertible);
  if (convertible) {
    // The caption depends on the page and not on the tick: it names the shape that ticking leads
    // to.
    SetCtlText(IDC_SZCH_CONVERT, page == ACD_SZCH_RECT ? "丸ダクトに変換する(&M)" : "角ダクトに変換する(&K)");
    CheckCtl(IDC_SZCH_CONVERT, p.convert ? BST_CHECKED : BST_UNCHECKED);
    EnableCtl(IDC_SZCH_CONVERT, !p.convertDisabled);
  }
  ShowBendOptions();
  SetHelpId(kHelp[page]);
}

// The bend options "Ｒ表現：" of the rectangular duct page: shown while the selection holds a
// rectangular bend, disabled while the page converts to round; "曲率を保持する" only with the
// flange position kept.
void ACD_SzChSel::ShowBendOptions() {
  const bool on = m_shown == ACD_SZCH_RECT && rectPage.IsBendOptionActive();
  ShowCtl(IDC_SZCH_BEND_GROUP, on);
  ShowCtl(IDC_SZCH_KEEP_FLANGE, on);
  // Hiding this box leaves keepCurvature as it was, so the choice returns when the flange option
  // is ticked again.
  ShowCtl(IDC_SZCH_KEEP_CURVE, on && rectPage.keepFlange == 1);
  if (!on) return;
  const bool enabled = !rectPage.convert;
  EnableCtl(IDC_SZCH_BEND_GROUP, enabled);
  EnableCtl(IDC_SZCH_KEEP_FLANGE, enabled);
  EnableCtl(IDC_SZCH_KEEP_CURVE, enabled);
  CheckCtl(IDC_SZCH_KEEP_FLANGE, rectPage.keepFlange ? BST_CHECKED : BST_UNCHECKED);
  CheckCtl(IDC_SZCH_KEEP_CURVE, rectPage.keepCurvature ? BST_CHECKED : BST_UNCHECKED);
}

bool ACD_SzChSel::CheckPage(int page) {
  // With no page shown (-1) or no window there are no fields to read. That counts as good, and the
  // stored values stand.
  if (page < 0 || page >= ACD_SZCH_PAGES || !HasWindow()) return true;
  return pages[page]->GetValues(*this);
}

namespace {

// The text of a shown field of row r (column 0 first, 1 second); empty for a hidden field.
int fieldId(const ACD_SzChSel& panel, int column, int r) {
  // On the pipe and flexible-tube pages the first size is in the row's combo, so reading and
  // focusing must both go there.
  const int page = panel.CurrentPage();
  if (column == 0 && (page == ACD_SZCH_PIPE || page == ACD_SZCH_FLEX)) return IDC_SZCH_COMBO + r;
  return (column == 0 ? IDC_SZCH_FIRST : IDC_SZCH_SECOND) + r;
}

std::string fieldText(const ACD_SzChSel& panel, int column, int r) {
  const int id = fieldId(panel, column, r);
  // Hidden fields may hold text from another page, since the controls are shared. Reading them as
  // empty stores -1 for rows not shown.
  return panel.IsCtlVisible(id) ? panel.CtlText(id) : "";
}

// Returns false so that a check can end with "return refuse(...)". A focus of 0 leaves the focus
// where it is.
bool refuse(ACD_SzChSel& panel, uint32_t key, int focus) {
  keyed(key);
  if (focus) panel.SetFocusCtl(focus);
  return false;
}

// Reads the transfer boxes of the rows.
void readTransfer(const ACD_SzChSel& panel, uint8_t transfer[4]) {
  // A hidden box keeps its stored tick, so rows not on display are not switched off.
  for (int r = 0; r < 4; ++r)
    if (panel.IsCtlVisible(IDC_SZCH_TRANSFER + r)) transfer[r] = panel.IsCtlChecked(IDC_SZCH_TRANSFER + r) == BST_CHECKED ? 1 : 0;
}

// A pipe or flexible-tube page: one size per row, 0 to 32767.
bool oneColumn(ACD_SzChSel& panel, ACD_SzChPage& page) {
  // The first pass checks every row and the second stores them, so a bad entry in row ③ leaves all
  // of page.first unchanged.
  for (int r = 0; r < 4; ++r) {
    const std::string t = fieldText(panel, 0, r);
    if (t.empty()) continue;
    double v = -1;
    if (!number(t, &v)) return refuse(panel, 0x50040008, fieldId(panel, 0, r));
    // Refusing typed negatives reserves values below 0 for empty rows.
    if (v < 0 || v > 32767) return refuse(panel, 0x5004001D, fieldId(panel, 0, r));
  }
  for (int r = 0; r < 4; ++r) {
    double v = -1;
    const std::string t = fieldText(panel, 0, r);
    if (!t.empty()) number(t, &v);
    page.first[r] = v;
  }
  return true;
}

}  // namespace

// Accepts and stores nothing; the four page classes override it.
bool ACD_SzChPage::GetValues(ACD_SzChSel&) { return true; }

bool ACD_SzChSelKak::GetValues(ACD_SzChSel& panel) {
  // Both columns are tested for being numbers before anything is stored, so the later calls of
  // number need no check of their result.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) {
      double v = 0;
      const std::string t = fieldText(panel, c, r);
      if (!t.empty() && !number(t, &v)) return refuse(panel, 0x50040008, 0);
    }
  if (!IsSleeve()) readTransfer(panel, transfer);
  const bool rectTarget = IsRectTarget();
  for (int r = 0; r < 4; ++r) {
    const std::string ta = fieldText(panel, 0, r);
    // A round target has no second size, so its rows store -1 there.
    const std::string tb = rectTarget ? fieldText(panel, 1, r) : "";
    double a = -1, b = -1;
    if (!tb.empty()) {
      number(tb, &b);
      // Fractions are cut before the range test: "250.7" becomes 250, and "32767.9" passes as
      // 32767.
      b = std::trunc(b);
      if (b < 0 || b > 32767) return refuse(panel, 0x5004001D, IDC_SZCH_SECOND + r);
    }
    if (!ta.empty()) {
      number(ta, &a);
      a = std::trunc(a);
      if (a < 0 || a > 32767) return refuse(panel, 0x5004001D, IDC_SZCH_FIRST + r);
    }
    // Stored row by row: when row ③ is refused for its range, rows ① and ② already hold their new
    // values.
    first[r] = a;
    second[r] = b;
  }
  // While GetSekkeiMode is nonzero a row may be 0 x 0 but not 0 x 300. Rows with an empty side are
  // left out of the test.
  if (rectTarget && AGB_sCSys.GetSekkeiMode() != 0)
    for (int r = 0; r < 4; ++r)
      if (first[r] >= 0 && second[r] >= 0 && (first[r] == 0) != (second[r] == 0)) return refuse(panel, 0x500400D3, 0);
  if (rectTarget && panel.IsCtlVisible(IDC_SZCH_HBASE)) heightBase = panel.HBaseCombo().GetHBase();
  return true;
}

void ACD_SzChSelKak::ForWardSize(const tagAIF_ForWardParm& parm) {
  const bool rectTarget = IsRectTarget();
  // A size for the other shape is ignored. Conversion counts: a rectangular page converted to
  // round takes kind 2.
  if (parm.kind != (rectTarget ? 1 : 2)) return;
  // The limit is rows, not the sizedRows that ShowPage uses for display.
  for (int r = 0; r < rows && r < 4; ++r) {
    if (!transfer[r]) continue;
    first[r] = parm.size1;
    if (rectTarget) second[r] = parm.size2;
  }
}

bool ACD_SzChSelPip::GetValues(ACD_SzChSel& panel) {
  // Read before the sizes are checked, so the ticks are stored even when a size is refused.
  readTransfer(panel, transfer);
  return oneColumn(panel, *this);
}

void ACD_SzChSelPip::ForWardSize(const tagAIF_ForWardParm& parm) {
  if (parm.kind != 3) return;
  for (int r = 0; r < rows && r < 4; ++r)
    if (transfer[r]) first[r] = parm.size1;
}

// This page shows no transfer boxes, so there are none to read.
bool ACD_SzChSelFlx::GetValues(ACD_SzChSel& panel) { return oneColumn(panel, *this); }

bool ACD_SzChSelRei::GetValues(ACD_SzChSel& panel) {
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  // Zero is allowed only while GetSekkeiMode is nonzero; otherwise 0 and 0.05 are both refused,
  // with a message key of their own.
  const double lo = design ? 0 : 0.1;
  const uint32_t rangeKey = design ? 0x5004001D : 0x5004001E;
  for (int r = 0; r < 4; ++r) {
    const std::string ta = fieldText(panel, 0, r);
    const std::string tb = Columns() == 2 ? fieldText(panel, 1, r) : "";
    double a = -1, b = -1;
    if (!ta.empty() && !number(ta, &a)) return refuse(panel, 0x50040008, IDC_SZCH_FIRST + r);
    if (!tb.empty() && !number(tb, &b)) return refuse(panel, 0x50040008, IDC_SZCH_SECOND + r);
    if (!ta.empty() && (a < lo || a > 32767)) return refuse(panel, rangeKey, IDC_SZCH_FIRST + r);
    if (!tb.empty() && (b < lo || b > 32767)) return refuse(panel, rangeKey, IDC_SZCH_SECOND + r);
    // The two sizes are compared only when both are filled; a row with one empty field passes.
    if (!ta.empty() && !tb.empty()) {
      // Matters only when lo is 0, since otherwise a zero has been refused above.
      const bool oneZero = (a == 0) != (b == 0);
      // The column order is opposite in the two groups: for gas and liquid the second size may not
      // exceed the first, for inner and outer it may not be below it.
      if (m_kind == 18) {
        if (oneZero) return refuse(panel, 0x500400DB, 0);
        if (lfigCmpr1D(b, a) > 0) return refuse(panel, 0x5004000A, IDC_SZCH_FIRST + r);
      }
      if (m_kind == 0 || m_kind == 1) {
        if (oneZero) return refuse(panel, 0x500400DC, 0);
        if (lfigCmpr1D(b, a) < 0) return refuse(panel, 0x5004000B, IDC_SZCH_FIRST + r);
      }
    }
    first[r] = a;
    second[r] = b;
  }
  return true;
}

bool ACD_SzChSelRei::Normalize(ACD_SzChSel& panel) {
  // Only the shown page has its fields on the panel; the others were stored when left.
  if (!panel.HasWindow() || panel.CurrentPage() < 0 || panel.pages[panel.CurrentPage()] != this) return true;
  if (!GetValues(panel)) return false;
  for (int r = 0; r < 4; ++r) {
    // "12.7" comes back as "12.70". Empty and zero fields are left as typed, and kinds 0 to 2 are
    // not rewritten.
    if (m_kind >= 16 && first[r] > 0) panel.SetCtlText(IDC_SZCH_FIRST + r, text(first[r], true));
    if (m_kind == 18 && second[r] > 0) panel.SetCtlText(IDC_SZCH_SECOND + r, text(second[r], true));
  }
  return true;
}

bool ACD_SzChSel::GetValues() { return CheckPage(m_shown); }

bool ACD_SzChSel::SelectPage(int page) {
  for (int t = 0; t < m_tabs; ++t)
    if (m_tabPage[t] == page) {
      // Moving the tab from code sends no TCN_SELCHANGING, so the check that guards a user's tab
      // change is made here. False therefore means either a bad entry or a page without a tab.
      if (!CheckPage(m_shown)) return false;
      m_tab.SetCurSel(t);
      ShowPage(page);
      return true;
    }
  return false;
}

int ACD_SzChSel::GetSizeGetKind() {
  // Lets the next OnInitDialog open on the same page.
  rememberedTab = m_shown;
  switch (m_shown) {
    case ACD_SZCH_RECT: return rectPage.convert ? 1 : 0;
    case ACD_SZCH_ROUND: return roundPage.convert ? 0 : 1;
    // Pages from 2 up are their own kind. The two duct pages answer 0 or 1 by target shape, so a
    // converted rectangular page gives 1, as does a panel with no page shown.
    default: return m_shown >= 2 ? m_shown : 1;
  }
}

void ACD_SzChSel::ResetAll() {
  sizeGetKind = -1;
  rememberedTab = -1;
  result = ACD_SZCH_OK;
  for (int p = 0; p < ACD_SZCH_PAGES; ++p) {
    const uint8_t keepPresent = present[p];
    B_FigNode* single = pages[p]->single;
    const int rows = pages[p]->rows, sized = pages[p]->sizedRows;
    pages[p]->Reset();
    pages[p]->single = single;
    pages[p]->rows = rows;
    pages[p]->sizedRows = sized;
    present[p] = keepPresent;
  }
}

void ACD_SzChSel::Close(int32_t r) {
  // Set before the window goes and before the message is posted, so whoever handles that message
  // finds the final result.
  result = r;
  DestroyWindow();
  ::PostMessageA(accMainWnd(), 1500, 13, 0);
  accFocusMainWnd();
}

// A tab is left only when its page's values are good (the page has shown its message when not).
void ACD_SzChSel::OnTabChanging(NMHDR*, LRESULT* result) { *result = CheckPage(m_shown) ? 0 : 1; }

void ACD_SzChSel::OnTabChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  // Reached after OnTabChanging has let the change through, so the page being left is already
  // stored and its fields can be overwritten.
  const int t = m_tab.GetCurSel();
  if (t >= 0 && t < m_tabs) ShowPage(m_tabPage[t]);
}

bool ACD_SzChSel::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case 1:
      // True means the click was handled, also when a bad entry keeps the panel open.
      if (!GetValues()) return true;
      // The refrigerant pages write their sizes back in the tube format.
      for (int k = 0; k < 3; ++k)
        if (!reibPages[k].Normalize(*this)) return true;
      Close(ACD_SZCH_OK);
      return true;
    case IDC_SZCH_SIZE_GET:
      if (!GetValues()) return true;
      // Must come before Close: it reads m_shown and remembers the page for reopening.
      sizeGetKind = GetSizeGetKind();
      Close(ACD_SZCH_SIZE_GET);
      return true;
    case IDC_SZCH_BS:
      // Has to precede Close, because ResetAll sets result to ACD_SZCH_OK and would wipe the value
      // Close stores.
      ResetAll();
      Close(ACD_SZCH_BACK);
      return true;
    case IDC_SZCH_CANCEL:
      ResetAll();
      Close(ACD_SZCH_CANCELLED);
      return true;
    case IDC_SZCH_CONVERT:
      if (m_shown == ACD_SZCH_RECT || m_shown == ACD_SZCH_ROUND) {
        // Stores the typed sizes while convert still has its old value, since GetValues reads the
        // columns by the current target shape.
        CheckPage(m_shown);
        ACD_SzChSelKak& page = m_shown == ACD_SZCH_RECT ? rectPage : roundPage;
        // From here IsRectTarget gives the new shape. Ticking and then unticking a 300 x 200 row
        // gives 300 x 300, because the second size was stored as -1 while the target was round.
        page.convert = IsCtlChecked(IDC_SZCH_CONVERT) == BST_CHECKED ? 1 : 0;
        // A diameter becomes a square W x H.
        if (page.IsRectTarget())
          for (int r = 0; r < 4; ++r)
            if (page.second[r] < 0) page.second[r] = page.first[r];
        ShowPage(m_shown);
      }
      return true;
    case IDC_SZCH_KEEP_FLANGE:
    case IDC_SZCH_KEEP_CURVE: {
      const int st = IsCtlChecked(id);
      int32_t& option = id == IDC_SZCH_KEEP_FLANGE ? rectPage.keepFlange : rectPage.keepCurvature;
      // Two separate tests, so any other check state leaves the option unchanged.
      if (st == BST_CHECKED) option = 1;
      if (st == BST_UNCHECKED) option = 0;
      // Redrawn because the curvature box appears and disappears with the flange option.
      ShowBendOptions();
      return true;
    }
    default: return false;
  }
}

void ACD_SzChSel::ForWardSize(tagAIF_ForWardParm* parm) {
  if (!parm || m_shown < 0) return;
  // Runs before parm is used, so the pages get it as this call leaves it.
  AIF_ForWardSizeSuply(parm);
  if (!present[m_shown]) return;
  if (m_shown == ACD_SZCH_RECT || m_shown == ACD_SZCH_ROUND) {
    if (HasWindow()) CheckPage(m_shown);   // the transfer boxes as ticked now
    (m_shown == ACD_SZCH_RECT ? rectPage : roundPage).ForWardSize(*parm);
  } else if (m_shown == ACD_SZCH_PIPE) {
    // Also keeps typed sizes in rows that are not ticked, which the ShowPage below would otherwise
    // overwrite with older stored values.
    if (HasWindow()) CheckPage(m_shown);
    pipePage.ForWardSize(*parm);
  } else {
    // The remaining pages take no forwarded size, so they are not redrawn either.
    return;
  }
  if (HasWindow()) ShowPage(m_shown);
}

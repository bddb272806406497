// The pipe pages' shared part and the water-pipe pages of the sizing calculator.
#include "ACD_DM30.h"

#include <algorithm>
#include <cstdlib>

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "lschk.h"
#include "ventui.h"

// Sizes a water pipe from flow, unit loss and velocity limits, and sends the chosen size to the
// active window. Input events lead to CheckInputs or CheckSelection, which store accepted values;
// Pick then searches the size table and shows the row found with its loss and velocity. The pipe
// base holds the table, the chosen size and the seven-row scale window, while the water class
// supplies search, display and units. The loss is held in ㎜Aq/m throughout, and Pa/m exists just
// in the texts, at ten times the value. Settings are read in the constructor and written back by
// SaveSettings.
ACMD_SOURCE_INFO(".\\ACD_DM30.cpp");

namespace {

using K = ADL_CtlKind;

// The controls common to both page layouts, kept as a macro so that ids and positions stay the
// same in the two arrays. The two method radios lie beyond the right edge of the 257-unit compact
// template, and OnInitDialog hides them on both pages.
#define ACD_DMAS_WATER_CONTROLS                                                               \
  {IDC_DMAS_FLOW, K::ComboEdit, "", 50, 4, 50, 60, false, nullptr, false},                    \
  {IDC_DMAS_FLOW_UNIT, K::Static, "[l/min]", 102, 6, 30, 8, false, nullptr, false},           \
  {IDC_DMAS_LOSS_CHECK, K::Check, "単位圧損：", 2, 20, 46, 10, false, nullptr, false},        \
  {IDC_DMAS_LOSS, K::ComboEdit, "", 50, 20, 50, 60, false, nullptr, false},                   \
  {IDC_DMAS_LOSS_UNIT, K::Static, "[㎜Aq/m]", 102, 22, 34, 8, false, nullptr, false},         \
  {IDC_DMAS_VLIMIT_CHECK, K::Check, "", 2, 36, 10, 10, false, nullptr, false},                \
  {IDC_DMAS_VLIMIT, K::Button, "制限流速...", 14, 36, 46, 12, false, nullptr, false},         \
  {IDC_DMAS_VLIMIT_LABEL, K::Static, "", 62, 38, 24, 8, false, nullptr, false},               \
  {IDC_DMAS_VLIMIT_UNIT, K::Static, "[m/s]", 88, 38, 24, 8, false, nullptr, false},           \
  {IDC_DMAS_DETAIL, K::Button, "詳細設定...", 2, 54, 50, 14, false, nullptr, false},          \
  {IDC_DMAS_FORWARD, K::Button, "転送", 56, 54, 40, 14, false, nullptr, false},               \
  {IDC_DMAS_R, K::Static, "", 150, 54, 30, 8, false, nullptr, false},                         \
  {IDC_DMAS_PIPE_R_UNIT, K::Static, "[㎜Aq/m]", 182, 54, 34, 8, false, nullptr, false},       \
  {IDC_DMAS_PIPE_V, K::Static, "", 220, 54, 30, 8, false, nullptr, false},                    \
  {IDC_DMAS_WAY_DARCY, K::Radio, "ﾀﾞﾙｼｰ..", 260, 54, 40, 10, false, nullptr, false},          \
  {IDC_DMAS_WAY_HAZEN, K::Radio, "ﾍｰｾﾞﾝ..", 300, 54, 40, 10, false, nullptr, false}

// On the wide page IDC_DMAS_SIZE holds the whole result text, which ShowChosen and OnScaleClick
// rewrite.
const ADL_CtlDef kWideControls[] = {
    ACD_DMAS_WATER_CONTROLS,
    {IDC_DMAS_SIZE, K::Static, "", 140, 4, 110, 12, false, nullptr, false},
    {IDC_DMAS_SCALE, K::Static, "", 140, 18, 260, 34, false, nullptr, false},
    {IDC_DMAS_LEFT, K::Button, "←", 128, 28, 10, 12, false, nullptr, false},
    {IDC_DMAS_RIGHT, K::Button, "→", 402, 28, 10, 12, false, nullptr, false},
    {IDC_DMAS_ANCHOR, K::Static, "", 140, 44, 200, 8, false, nullptr, false},
};
// Here IDC_DMAS_SIZE is just a fixed caption and the size itself is in the list, which is why
// ShowChosen and Forward branch on m_compact.
const ADL_CtlDef kCompactControls[] = {
    ACD_DMAS_WATER_CONTROLS,
    {IDC_DMAS_SIZE, K::Static, "Ａ   ：", 140, 20, 20, 12, false, nullptr, false},
    {IDC_DMAS_SIZELIST, K::ComboList, "", 162, 20, 50, 80, false, nullptr, false},
};
#undef ACD_DMAS_WATER_CONTROLS

const ADL_DlgTemplate kWide{4152, "水配管", 415, 72, "ＭＳ Ｐゴシック", 9, kWideControls,
                            static_cast<int>(std::size(kWideControls))};
const ADL_DlgTemplate kCompact{4153, "水配管", 257, 72, "ＭＳ Ｐゴシック", 9, kCompactControls,
                               static_cast<int>(std::size(kCompactControls))};

const ADL_CtlDef kDetailControls[] = {ACD_DMAS_PROPS_CONTROLS(10)};
// These bounds and defaults match the checks in the ACD_CDMasMizuPipe constructor. Change them
// together: a value accepted by the dialog but outside the constructor's range would be replaced
// by the default at the next load.
const ACD_DMasProps kWaterProps{{2, 1, 2}, {0.01, 0.1, 0.01}, {99.99, 9999.9, 99.99}, {"0.30", "998.2", "1.00"}, 1e6};
const ADL_DlgTemplate kDetail{4159, "水配管詳細設定", 160, 78, "ＭＳ Ｐゴシック", 9, kDetailControls,
                              static_cast<int>(std::size(kDetailControls))};

// Index i in both arrays is row i of the dialog, from top to bottom. The ids are not consecutive,
// so loops must go through these tables and not add i to a first id.
const int kLimitSize[4] = {1537, 1539, 1541, 1533};
const int kLimitVel[4] = {1528, 1530, 1531, 1535};
const ADL_CtlDef kLimitControls[] = {
    {1537, K::Edit, "", 20, 10, 40, 12, false, nullptr, false}, {1528, K::Edit, "", 70, 10, 40, 12, false, nullptr, false},
    {1539, K::Edit, "", 20, 26, 40, 12, false, nullptr, false}, {1530, K::Edit, "", 70, 26, 40, 12, false, nullptr, false},
    {1541, K::Edit, "", 20, 42, 40, 12, false, nullptr, false}, {1531, K::Edit, "", 70, 42, 40, 12, false, nullptr, false},
    {1533, K::Edit, "", 20, 58, 40, 12, false, nullptr, false}, {1535, K::Edit, "", 70, 58, 40, 12, false, nullptr, false},
    {2044, K::Button, "初期化", 10, 76, 40, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 60, 76, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 110, 76, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kLimit{4155, "制限流速設定", 160, 94, "ＭＳ Ｐゴシック", 9, kLimitControls,
                             static_cast<int>(std::size(kLimitControls))};

// Size, then velocity in the last field, in ascending order of size. A size of 0 marks an unused
// row, which ShowLimit skips.
const MizuKansizeSeigenV kDefaultLimits[4] = {{20, 0, 1.0}, {50, 0, 2.0}, {125, 0, 3.5}, {0, 0, 0.0}};

double textValue(const std::string& t) { return std::atof(t.c_str()); }

}  // namespace

// ---- list checks of the pipe pages -----------------------------------------------------------

bool acdDMasCheckComboDecimal(ADL_CDialog* page, int combo, double* value, double lower, double upper) {
  // `value` is both input and output: it must already hold the last accepted number, because a
  // refusal writes that number back into the combo.
  const std::string t = page->CtlText(combo);
  if (!t.empty() && lschkFdigit(t.c_str())) {
    const double v = textValue(t);
    if (v >= lower && v <= upper) {
      // The text is rounded to two decimals but the stored value is not: an accepted 1.239 shows
      // as 1.24 while *value stays 1.239.
      acdDMasSelectOrInsert(page, combo, acdDMasFormat("%-.2f", v));
      *value = v;
      return true;
    }
  }
  acdDMasRangeMessage(acdDMasFormat("%-.2f", lower), acdDMasFormat("%-.2f", upper));
  page->SetCtlText(combo, acdDMasFormat("%-.2f", *value));
  page->SetFocusCtl(combo);
  return false;
}

bool acdDMasCheckSelDecimal(ADL_CDialog* page, int combo, double* value, double lower, double upper) {
  // The text comes from the list item, since during a selection change the edit part may still
  // hold the previous text. On refusal the combo and *value are left as they are.
  const std::string t = page->ComboItemText(combo, page->ComboGetCurSel(combo));
  if (!t.empty() && lschkFdigit(t.c_str())) {
    const double v = textValue(t);
    if (v >= lower && v <= upper) {
      *value = v;
      return true;
    }
  }
  acdDMasRangeMessage(acdDMasFormat("%-.2f", lower), acdDMasFormat("%-.2f", upper));
  return false;
}

// ---- the pipe pages' shared part ----------------------------------------------------------------

ACD_CDMasPipePage::ACD_CDMasPipePage(const ADL_DlgTemplate* tmpl, const char* path, int medium, bool compact)
    : ACD_CDMasPage(tmpl), m_compact(compact), m_path(path ? path : ""), m_medium(medium) {
  m_table.Create(10, 10);
}

// Ends in one of three states: the built-in table when no positive count is stored, an empty table
// with m_failed set when the count is too large, or exactly `count` rows, of which unusable ones
// are zeroed and also set m_failed.
void ACD_CDMasPipePage::LoadSizeTable(const ACD_DMeaSureDataManeger& m) {
  m_table.RemoveAll();
  int count = 0;
  if (!m.GetSizeCount(&count, m_medium)) count = 0;
  if (count < 1) {
    for (const ACD_DMasPipeRow& r : acdDMasPipeTable) m_table.Add(MizuYobikeiNaikei{r.size, 0, r.inner});
    return;
  }
  // A stored table too long to be a size table is as unusable as a bad row.
  if (count > 9999) {
    m_failed = 1;
    return;
  }
  m_table.SetSize(static_cast<uint32_t>(count));
  for (int n = 1; n <= count; ++n) {
    int size = 0;
    double inner = 0;
    // Stored rows are numbered from 1 and table rows from 0. SetSize has already made the room, so
    // the pointer refers to an existing row.
    MizuYobikeiNaikei* row = m_table.GetAt(static_cast<uint32_t>(n - 1));
    if (!m.GetPipeSize(&size, &inner, n, m_medium) || size <= 0 || size > 9999 || inner <= 0 || inner > 9999) {
      m_failed = 1;
      *row = MizuYobikeiNaikei{};
      // The loop goes on after a bad row, so later rows keep their positions and one bad entry
      // does not lose the rest.
      continue;
    }
    *row = MizuYobikeiNaikei{size, 0, inner};
  }
}

void ACD_CDMasPipePage::SaveSizeTable(const ACD_DMeaSureDataManeger& m) const {
  // An empty table writes nothing, so a stored count that LoadSizeTable refused is not overwritten
  // with 0.
  if (RowCount() == 0) return;
  m.SetSizeCount(RowCount(), m_medium);
  for (int i = 0; i < RowCount(); ++i) m.SetPipeSize(Row(i).size, Row(i).inner, i + 1, m_medium);
}

// Turns the nominal size returned by Search into a row index. With duplicate sizes the first row
// wins; -1 means the size is not in the table.
int ACD_CDMasPipePage::IndexOf(int size) const {
  for (int i = 0; i < RowCount(); ++i)
    if (Row(i).size == size) return i;
  return -1;
}

void ACD_CDMasPipePage::FillSizeList() {
  ComboReset(IDC_DMAS_SIZELIST);
  for (int i = 0; i < RowCount(); ++i) ComboAdd(IDC_DMAS_SIZELIST, acdDMasFormat("%-d", Row(i).size));
}

// `index` must be a valid row; callers check the row count first. m_chosen is set here, so Pick
// can pass it to ShowLimit afterwards.
void ACD_CDMasPipePage::ShowChosen(int index) {
  m_chosen = Row(index).size;
  if (m_compact)
    ComboSetCurSel(IDC_DMAS_SIZELIST, index);
  else
    SetCtlText(IDC_DMAS_SIZE, acdDMasFormat("Ａ        ： %d", m_chosen));
  ShowValues(index);
}

// Runs the search and resets marking, scroll position and chosen size to its result, which
// discards a size picked by hand. An empty table leaves everything unchanged.
void ACD_CDMasPipePage::Pick() {
  if (RowCount() == 0) return;
  // Typing in an input disables the transfer button; a new search enables it again.
  EnableCtl(IDC_DMAS_FORWARD, true);
  int size = 0;
  // Two things count as no fit: a nonzero search result, and a returned size that has no row in
  // the table.
  const int at = Search(&size) == 0 ? IndexOf(size) : -1;
  if (at >= 0) {
    ShowChosen(at);
    m_marked = m_recommended = at;
    // Puts the found row in the middle of the seven visible ones, held within the table. With 20
    // rows, row 10 gives first row 7 and row 18 gives 13; with 5 rows the inner minimum is
    // negative and the result is 0.
    m_first = std::max(0, std::min(at - 3, RowCount() - 7));
    ShowCtl(IDC_DMAS_ANCHOR, true);
    m_noFit = 0;
  } else {
    // Without a fit the first row is shown and chosen, and m_noFit together with the hidden anchor
    // text tells this apart from a real result.
    ShowChosen(0);
    m_marked = m_recommended = 0;
    m_first = 0;
    ShowCtl(IDC_DMAS_ANCHOR, false);
    m_noFit = 1;
  }
  ShowLimit(m_chosen);
}

// Takes a size chosen by hand in the compact list and shows its values without a search, so the
// recommendation from Pick stays as it was.
void ACD_CDMasPipePage::TakeListSelection() {
  const int sel = ComboGetCurSel(IDC_DMAS_SIZELIST);
  if (sel < 0 || sel >= RowCount()) return;
  m_chosen = Row(sel).size;
  ShowValues(sel);
  EnableCtl(IDC_DMAS_FORWARD, true);
}

RECT ACD_CDMasPipePage::ScaleRect() const {
  RECT r = CtlRect(IDC_DMAS_SCALE);
  return RECT{r.left + 28, r.top + 16, r.right - 28, r.bottom - 16};
}

void ACD_CDMasPipePage::OnScaleClick(POINT p) {
  const RECT r = ScaleRect();
  // Just the upper half of the scale reacts. The test for an empty rectangle also protects the
  // division below from a zero width.
  if (r.right <= r.left || p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= (r.top + r.bottom) / 2) return;
  // Splits the width into seven equal cells: at width 140, an offset of 65 gives 65 * 7 / 140 = 3,
  // the fourth visible row.
  const int k = m_first + static_cast<int>((p.x - r.left) * 7 / (r.right - r.left));
  // A table with fewer than seven rows leaves cells at the right with nothing behind them.
  if (k >= RowCount()) return;
  // m_marked moves but m_recommended does not, so the calculated row is still known after a manual
  // choice.
  m_marked = k;
  SetCtlText(IDC_DMAS_SIZE, acdDMasFormat("Ａ        ： %d", Row(k).size));
  ShowValues(k);
  m_chosen = Row(k).size;
  EnableCtl(IDC_DMAS_FORWARD, true);
  RedrawPanel();
}

void ACD_CDMasPipePage::OnScroll(int by) {
  if (by < 0 && m_first > 0) --m_first;
  // Stops when the last row is visible: with 20 rows m_first goes no higher than 13.
  if (by > 0 && m_first + 7 < RowCount()) ++m_first;
  RedrawPanel();
}

void ACD_CDMasPipePage::Forward() {
  int size = m_chosen;
  // The compact page rereads the list at the moment of transfer and sends nothing without a
  // selection; the wide page relies on m_chosen.
  if (m_compact) {
    const int sel = ComboGetCurSel(IDC_DMAS_SIZELIST);
    if (sel < 0 || sel >= RowCount()) return;
    size = Row(sel).size;
  }
  // The cap is the largest signed 16-bit number. Sizes accepted from a stored table are at most
  // 9999 and pass unchanged.
  acdDMasForwardPipeSize(::GetActiveWindow(), std::min(size, 32767));
}

bool ACD_CDMasPipePage::OnCtlNotify(int id, int code, intptr_t) {
  if (!m_ready) return false;
  const bool list = IsInputList(id);
  if ((list || id == IDC_DMAS_SIZELIST) && code == ADL_CBN_SETFOCUS) {
    // Remembered because Enter is handled in PreTranslateMessage, which passes this id to OnEnter
    // to say which field was being edited.
    m_focus = id;
    return true;
  }
  if (id == IDC_DMAS_SIZELIST && code == CBN_SELCHANGE) {
    TakeListSelection();
    return true;
  }
  if (list && code == CBN_SELCHANGE) {
    // A refused selection skips the search, so the earlier result stays on show.
    if (CheckSelection(id)) {
      Pick();
      RedrawPanel();
    }
    return true;
  }
  if (list && code == CBN_EDITCHANGE) {
    // While text is being edited the shown size no longer belongs to the inputs, so it cannot be
    // transferred until a check and search succeed or a size is picked by hand.
    EnableCtl(IDC_DMAS_FORWARD, false);
    RedrawPanel();
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_DMAS_DETAIL:
    case IDC_DMAS_VLIMIT:
      // Changed properties or limits affect the result, so OK leads to CheckInputs, which searches
      // again; Cancel leaves the page untouched.
      if (id == IDC_DMAS_DETAIL ? RunDetail() : RunLimit()) {
        CheckInputs();
        RedrawPanel();
      }
      return true;
    case IDC_DMAS_FORWARD:
      Forward();
      return true;
    case IDC_DMAS_LEFT:
      OnScroll(-1);
      return true;
    case IDC_DMAS_RIGHT:
      OnScroll(1);
      return true;
    default:
      return false;
  }
}

bool ACD_CDMasPipePage::PreTranslateMessage(ADL_Msg* msg) {
  if (!m_ready) return false;
  // Enter is consumed here and acts as "accept this field".
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    OnEnter(m_focus);
    return true;
  }
  if (msg->message == WM_LBUTTONDOWN && msg->ctlId == IDC_DMAS_SCALE && !m_compact) {
    // The message position is in screen coordinates, while ScaleRect and OnScaleClick work in
    // client coordinates.
    POINT p = msg->pt;
    ::ScreenToClient(m_hWnd, &p);
    OnScaleClick(p);
    return true;
  }
  return false;
}

// ---- water pipe ---------------------------------------------------------------------------------

ACD_CDMasMizuPipe::ACD_CDMasMizuPipe(const char* path) : ACD_CDMasMizuPipe(&kWide, path, false) {}
ACD_CDMasMizuPipeS::ACD_CDMasMizuPipeS(const char* path) : ACD_CDMasMizuPipe(&kCompact, path, true) {}

ACD_CDMasMizuPipe::ACD_CDMasMizuPipe(const ADL_DlgTemplate* tmpl, const char* path, bool compact)
    : ACD_CDMasPipePage(tmpl, path, ACD_DMAS_MIZU, compact) {
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  double v = 0;
  // Each property is used if it can be read and lies in range, otherwise its default applies. One
  // bad entry therefore does not affect the others.
  m_rough = m.GetMensodo(&v, ACD_DMAS_MIZU) && v >= 0.01 && v <= 99.99 ? v : 0.3;
  m_rho = m.GetMitsudo(&v, ACD_DMAS_MIZU) && v >= 0.1 && v <= 9999.9 ? v : 998.2;
  // The file and the dialog hold viscosity times 1e6, the calculation needs the plain value: a
  // stored 1.00 becomes 0.000001. SaveSettings multiplies it back.
  m_nu = (m.GetDonendo(&v, ACD_DMAS_MIZU) && v >= 0.01 && v <= 99.99 ? v : 1.0) / 1e6;
  for (int n = 1; n <= 4; ++n) {
    int size = 0;
    double vel = 0;
    // Size and velocity are accepted or replaced as a pair, so a default velocity is never
    // combined with a stored size.
    if (m.GetRyusoku(&size, &vel, n) && size >= 0 && size <= 9999 && vel >= 0 && vel <= 999.9)
      m_limits[n - 1] = MizuKansizeSeigenV{size, 0, vel};
    else
      m_limits[n - 1] = kDefaultLimits[n - 1];
  }
  LoadSizeTable(m);
  m.GetCalcWay(&m_calcWay);
  m.GetRyusokuCoef(&m_coef);
  m.GetBorderKei(&m_borderKei);
  m.GetBorderVer(&m_borderVer);
}

void ACD_CDMasMizuPipe::SaveSettings() {
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  m.SetMensodo(m_rough, ACD_DMAS_MIZU);
  m.SetMitsudo(m_rho, ACD_DMAS_MIZU);
  m.SetDonendo(m_nu * 1e6, ACD_DMAS_MIZU);
  // The count is fixed at 4 because unused limits are saved too, as rows of size 0.
  m.SetRyusokuCount(4, ACD_DMAS_MIZU);
  for (int n = 1; n <= 4; ++n) m.SetRyusoku(m_limits[n - 1].size, m_limits[n - 1].velocity, n);
  SaveSizeTable(m);
  m.SetCalcWay(m_calcWay);
  m.SetRyusokuCoef(m_coef);
  m.SetBorderKei(m_borderKei);
  m.SetBorderVer(m_borderVer);
}

BOOL ACD_CDMasMizuPipe::OnInitDialog() {
  ACD_CDMasPage::OnInitDialog();
  // The page calculates by Darcy-Weisbach alone.
  ShowCtl(IDC_DMAS_WAY_DARCY, false);
  ShowCtl(IDC_DMAS_WAY_HAZEN, false);
  // Overrides the method read from the settings, so a SaveSettings after the page has opened
  // writes 0.
  m_calcWay = 0;
  // Must come before SetUnitMode, which otherwise just records the unit and converts no texts.
  m_ready = 1;
  CheckCtl(IDC_DMAS_LOSS_CHECK, 1);
  CheckCtl(IDC_DMAS_VLIMIT_CHECK, 1);
  ComboReset(IDC_DMAS_FLOW);
  ComboAdd(IDC_DMAS_FLOW, acdDMasFormat("%d", static_cast<int>(m_q)));
  ComboSetCurSel(IDC_DMAS_FLOW, 0);
  ComboReset(IDC_DMAS_LOSS);
  ComboAdd(IDC_DMAS_LOSS, acdDMasFormat("%d", static_cast<int>(m_loss)));
  ComboSetCurSel(IDC_DMAS_LOSS, 0);
  SetCtlText(IDC_DMAS_ANCHOR, "");
  SetCtlText(IDC_DMAS_FLOW_UNIT, "[l/min]");
  SetCtlText(IDC_DMAS_LOSS_UNIT, "[㎜Aq/m]");
  SetCtlText(IDC_DMAS_PIPE_R_UNIT, "[㎜Aq/m]");
  if (m_compact) FillSizeList();
  // The combos were filled with ㎜Aq/m figures, so the unit is first declared as 1 and the recorded
  // one is then applied as a change. With a loss of 30 and recorded unit 0, the entry "30" becomes
  // "300" and the labels read Pa/m.
  const int recorded = m_unit;
  m_unit = 1;
  SetUnitMode(recorded);
  // Comes last so that the result is formatted in the final unit.
  Pick();
  return TRUE;
}

int ACD_CDMasMizuPipe::Search(int* size) {
  // A switched-off condition is passed as a loss of 0.0 or as null limits. Taking row 0 needs a
  // table with rows, which Pick checks before calling.
  return zgeoHaikansize(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, m_slopeOn ? m_loss : 0.0, m_table.GetAt(0), RowCount(),
                        m_velOn ? m_limits : nullptr, size);
}

void ACD_CDMasMizuPipe::ShowValues(int index) {
  double loss = 0, v = 0;
  // When the calculation fails both fields are blanked, so figures of the previous size do not
  // stay beside the new one.
  if (zgeoHaikanav(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, Row(index).inner, &loss, &v) == 0) {
    SetCtlText(IDC_DMAS_R, acdDMasFormat("%5.2f", m_unit == 0 ? loss * 10.0 : loss));
    SetCtlText(IDC_DMAS_PIPE_V, acdDMasFormat("%5.2f", v));
  } else {
    SetCtlText(IDC_DMAS_R, "");
    SetCtlText(IDC_DMAS_PIPE_V, "");
  }
}

// The last matching limit wins, which depends on ascending sizes; OnOK in the limit dialog sorts
// for this. With the defaults, size 80 matches 20 and 50 and shows 2.0, while size 15 matches none
// and leaves the label empty.
void ACD_CDMasMizuPipe::ShowLimit(int size) {
  std::string text;
  if (m_velOn)
    for (const MizuKansizeSeigenV& l : m_limits)
      if (l.size > 0 && l.size <= size) text = acdDMasFormat("%.1f", l.velocity);
  SetCtlText(IDC_DMAS_VLIMIT_LABEL, text);
}

void ACD_CDMasMizuPipe::SetUnitMode(int unit) {
  if (!m_ready || unit == m_unit) {
    m_unit = unit;
    return;
  }
  // Just the texts are converted. m_loss is in ㎜Aq/m in either mode and must not be scaled here.
  const bool toMmAq = unit == 1;
  auto convert = [toMmAq](double v) { return toMmAq ? v / 10.0 : v * 10.0; };
  const int sel = ComboGetCurSel(IDC_DMAS_LOSS);
  for (int i = 0; i < ComboCount(IDC_DMAS_LOSS); ++i) {
    const std::string t = acdDMasFormat("%d", static_cast<int>(convert(textValue(ComboItemText(IDC_DMAS_LOSS, i)))));
    // Deleting and inserting at the same index keeps order and count, so the loop is not
    // disturbed. The selection has to be restored afterwards.
    ComboDelete(IDC_DMAS_LOSS, i);
    ComboInsert(IDC_DMAS_LOSS, i, t);
  }
  // No selection means the loss was typed by hand, so the edit text itself is converted.
  if (sel >= 0)
    ComboSetCurSel(IDC_DMAS_LOSS, sel);
  else
    SetCtlText(IDC_DMAS_LOSS, acdDMasFormat("%d", static_cast<int>(convert(textValue(CtlText(IDC_DMAS_LOSS))))));
  // The shown loss is converted from its text without a new calculation; an empty field, left by a
  // failed calculation, stays empty.
  const std::string r = CtlText(IDC_DMAS_R);
  if (!r.empty()) SetCtlText(IDC_DMAS_R, acdDMasFormat("%5.2f", convert(textValue(r))));
  // For the flow just the spelling of the unit changes, so its numbers are not converted.
  SetCtlText(IDC_DMAS_FLOW_UNIT, toMmAq ? "[l/min]" : "[L/min]");
  SetCtlText(IDC_DMAS_LOSS_UNIT, toMmAq ? "[㎜Aq/m]" : "[Pa/m]");
  SetCtlText(IDC_DMAS_PIPE_R_UNIT, toMmAq ? "[㎜Aq/m]" : "[Pa/m]");
  m_unit = unit;
}

bool ACD_CDMasMizuPipe::CheckLossText() {
  const std::string t = CtlText(IDC_DMAS_LOSS);
  const double scale = m_unit == 0 ? 10.0 : 1.0;
  if (!t.empty() && lschkDigit(t.c_str())) {
    // Brings the entry to ㎜Aq/m before the range check: in Pa/m mode 125 becomes 12.5, and 10 to
    // 99990 is accepted. A digit string too long for 64 bits saturates in strtoll and fails the
    // range.
    const double v = std::strtoll(t.c_str(), nullptr, 10) / scale;
    if (v >= 1 && v <= 9999) {
      acdDMasSelectOrInsert(this, IDC_DMAS_LOSS, acdDMasFormat("%d", static_cast<int>(v * scale)));
      m_loss = v;
      return true;
    }
  }
  // The limits in the message and the restored text are scaled back, so the user sees them in the
  // unit on display.
  acdDMasRangeMessage(acdDMasFormat("%d", static_cast<int>(1 * scale)), acdDMasFormat("%d", static_cast<int>(9999 * scale)));
  SetCtlText(IDC_DMAS_LOSS, acdDMasFormat("%d", static_cast<int>(m_loss * scale)));
  SetFocusCtl(IDC_DMAS_LOSS);
  return false;
}

bool ACD_CDMasMizuPipe::CheckLossSelection() {
  return acdDMasCheckSelLoss(this, IDC_DMAS_LOSS, &m_loss, m_unit == 0 ? 0 : 1, 1, 9999) != 0;
}

bool ACD_CDMasMizuPipe::CheckInputs() {
  // The first refusal ends the check, so the user gets one message at a time and no search runs on
  // half-accepted input.
  if (!acdDMasCheckComboInt(this, IDC_DMAS_FLOW, &m_q, m_unit, 1, 999999) || !CheckLossText()) return false;
  Pick();
  return true;
}

BOOL ACD_CDMasMizuPipe::OnKillActive() {
  if (!m_ready) return TRUE;
  // Same checks as CheckInputs but without a search, since the page is being left. Accepted
  // entries are still stored in m_q and m_loss.
  return acdDMasCheckComboInt(this, IDC_DMAS_FLOW, &m_q, m_unit, 1, 999999) && CheckLossText();
}

void ACD_CDMasMizuPipe::OnEnter(int focus) {
  // Enter on the size list must not reach CheckInputs, whose search would replace the size just
  // picked.
  if (m_compact && focus == IDC_DMAS_SIZELIST) {
    TakeListSelection();
    return;
  }
  if (!CheckInputs()) return;
  RedrawPanel();
  // Enter moves between flow and loss. With the loss condition off, flow leads to the size list on
  // the compact page and stays on flow on the wide one.
  if (focus == IDC_DMAS_FLOW)
    SetFocusCtl(m_slopeOn ? int(IDC_DMAS_LOSS) : (m_compact ? int(IDC_DMAS_SIZELIST) : int(IDC_DMAS_FLOW)));
  else if (focus == IDC_DMAS_LOSS)
    SetFocusCtl(IDC_DMAS_FLOW);
}

bool ACD_CDMasMizuPipe::CheckSelection(int id) {
  return id == IDC_DMAS_FLOW ? acdDMasCheckSelInt(this, id, &m_q, m_unit, 1, 999999) != 0 : CheckLossSelection();
}

bool ACD_CDMasMizuPipe::RunDetail() {
  ACD_CDMasSyosaiMP dlg(this);
  return dlg.DoModal() == IDOK;
}

bool ACD_CDMasMizuPipe::RunLimit() {
  ACD_CDMasRyusokuMP dlg(this);
  return dlg.DoModal() == IDOK;
}

bool ACD_CDMasMizuPipe::OnCtlNotify(int id, int code, intptr_t arg) {
  if (m_ready && code == BN_CLICKED && (id == IDC_DMAS_LOSS_CHECK || id == IDC_DMAS_VLIMIT_CHECK)) {
    // The flag is stored before CheckInputs, because the search it starts reads m_slopeOn and
    // m_velOn.
    const int on = IsCtlChecked(id) ? 1 : 0;
    if (id == IDC_DMAS_LOSS_CHECK) {
      m_slopeOn = on;
      EnableCtl(IDC_DMAS_LOSS, on);
      EnableCtl(IDC_DMAS_LOSS_UNIT, on);
    } else {
      m_velOn = on;
      EnableCtl(IDC_DMAS_VLIMIT, on);
      EnableCtl(IDC_DMAS_VLIMIT_LABEL, on);
      EnableCtl(IDC_DMAS_VLIMIT_UNIT, on);
    }
    // A refused entry has been put back; the check runs once more with it.
    if (!CheckInputs()) CheckInputs();
    RedrawPanel();
    return true;
  }
  return ACD_CDMasPipePage::OnCtlNotify(id, code, arg);
}

// ---- detail dialog --------------------------------------------------------------------------------

ACD_CDMasSyosaiMP::ACD_CDMasSyosaiMP(ACD_CDMasMizuPipe* page)
    : ACD_CDMasDetailDialog(&kDetail, page ? page->m_hWnd : nullptr, kWaterProps, &page->m_rough, &page->m_rho,
                            &page->m_nu) {}

// ---- velocity-limit dialog ---------------------------------------------------------------------

ACD_CDMasRyusokuMP::ACD_CDMasRyusokuMP(ACD_CDMasMizuPipe* page)
    : ADL_CDialog("aerolith.DLL", 0, &kLimit, page ? page->m_hWnd : nullptr), m_page(page) {}

BOOL ACD_CDMasRyusokuMP::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int i = 0; i < 4; ++i) {
    SetCtlText(kLimitSize[i], acdDMasFormat("%-d", m_page->m_limits[i].size));
    SetCtlText(kLimitVel[i], acdDMasFormat("%-.*f", 1, m_page->m_limits[i].velocity));
  }
  return TRUE;
}

bool ACD_CDMasRyusokuMP::OnCtlNotify(int id, int code, intptr_t) {
  if (id != 2044 || code != BN_CLICKED) return false;
  // Resets the fields alone; the page's limits change when OK is pressed, so Cancel still undoes
  // this.
  for (int i = 0; i < 4; ++i) {
    SetCtlText(kLimitSize[i], acdDMasFormat("%d", kDefaultLimits[i].size));
    SetCtlText(kLimitVel[i], acdDMasFormat("%.1f", kDefaultLimits[i].velocity));
  }
  return true;
}

void ACD_CDMasRyusokuMP::OnOK() {
  struct Row {
    int size;
    double velocity;
    int at;
  };
  // Entries are gathered and checked here first, so a refusal at any step leaves the page's limits
  // as they were.
  std::vector<Row> rows;
  for (int i = 0; i < 4; ++i) {
    int size = 0;
    double vel = 0;
    if (!acdDMasDetailInt(this, kLimitSize[i], 0, 9999, &size) || !acdDMasDetailDecimal(this, kLimitVel[i], 0, 999.9, 1, &vel))
      return;
    rows.push_back({size, vel, i});
  }
  // Two limits for one size would be ambiguous. Size 0 is exempt, as several rows may be unused.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (rows[static_cast<size_t>(i)].size > 0 && rows[static_cast<size_t>(i)].size == rows[static_cast<size_t>(j)].size) {
        acdDMasRefuseRow(this, 0x50040017, 4, kLimitSize[i]);
        return;
      }
  std::erase_if(rows, [](const Row& r) { return r.size <= 0; });
  // At least one used row is required; switching limits off altogether is done with the check box
  // on the page.
  if (rows.empty()) {
    acdDMasRefuseRow(this, 0x14001A, 8, kLimitSize[0]);
    return;
  }
  // ShowLimit needs ascending sizes, whatever the order of entry.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.size != b.size ? a.size < b.size : a.velocity < b.velocity;
  });
  // Used rows move to the front and the rest are cleared: 50/2.0, 0, 20/1.0, 0 is stored as
  // 20/1.0, 50/2.0 and two zero rows.
  for (int i = 0; i < 4; ++i)
    m_page->m_limits[i] = i < static_cast<int>(rows.size())
                              ? MizuKansizeSeigenV{rows[static_cast<size_t>(i)].size, 0, rows[static_cast<size_t>(i)].velocity}
                              : MizuKansizeSeigenV{0, 0, 0.0};
  EndDialog(IDOK);
}

// The screw-in length pages of the master maintenance, their add dialog and name dialogs.
#include "ACD_MSTn.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_MSMT.h"

namespace {
// The templates, the control bindings and the command handlers all refer to controls by these ids,
// so a changed value must stay unique within its template. kInUse, kOthers, kToLeft and kToRight
// appear in both name dialog templates, which lets one dialog class serve joints and valves.
constexpr int kJointList = 2197, kJointChange = 3455, kJointGrid = 2184;
constexpr int kClass1 = 2198, kClass2 = 2199, kValveList = 3460, kValveChange = 3461, kValveGrid = 3462;
constexpr int kAddDiameter = 2011, kAddLength = 2012;
constexpr int kInUse = 3456, kOthers = 3457, kToLeft = 3458, kToRight = 3459, kShowClass1 = 3463, kShowClass2 = 3464;
constexpr const char* kAndAbove = "～";

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TUGITENEJ), "", WS_CHILD, {
    {-1, WC_STATICA, "継手名称(&N)：", 0, false, {}, {7, 7, 50, 10}},
    {kJointList, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {60, 5, 100, 120}},
    {kJointChange, WC_BUTTONA, "変更(&U)...", BS_PUSHBUTTON, false, {}, {165, 5, 48, 14}},
    {kJointGrid, WC_CELLSHEETA, "", 0, false, {}, {7, 24, 206, 239}},
}, {0, 0, 220, 270}});

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_VALVENEJ), "", WS_CHILD, {
    {-1, WC_STATICA, "バルブ分類１(&B)：", 0, false, {}, {7, 7, 60, 10}},
    {kClass1, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {70, 5, 140, 120}},
    {-1, WC_STATICA, "バルブ分類２(&C)：", 0, false, {}, {7, 23, 60, 10}},
    {kClass2, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {70, 21, 140, 120}},
    {-1, WC_STATICA, "バルブ名称(&N)：", 0, false, {}, {7, 39, 60, 10}},
    {kValveList, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {70, 37, 140, 120}},
    {kValveChange, WC_BUTTONA, "変更(&U)...", BS_PUSHBUTTON, false, {}, {215, 37, 50, 14}},
    {kValveGrid, WC_CELLSHEETA, "", 0, false, {}, {7, 56, 258, 207}},
}, {0, 0, 272, 270}});

// AddRow in the shared page opens this dialog, so joints and valves add their rows through the
// same template.
HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TUGITENEJ_ADD), "呼径／ねじ込み長追加", WS_POPUP | WS_CAPTION, {
    {-1, WC_STATICA, "呼径(&Y)：", 0, false, {}, {7, 9, 50, 10}},
    {kAddDiameter, WC_EDITA, "", 0, false, {}, {60, 7, 50, 12}},
    {-1, WC_STATICA, "ねじ込み長(&I)：", 0, false, {}, {7, 25, 50, 10}},
    {kAddLength, WC_EDITA, "", 0, false, {}, {60, 23, 50, 12}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {120, 7, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {120, 24, 50, 14}},
    {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {120, 41, 50, 14}},
}, {0, 0, 180, 62}});

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TUGITENEJ_CHANGE), "継手名称追加／削除", WS_POPUP | WS_CAPTION, {
    {-1, WC_BUTTONA, "継手名称", BS_GROUPBOX, false, {}, {7, 7, 250, 150}},
    {kInUse, WC_LISTBOXA, "", 0, false, {}, {14, 20, 100, 130}},
    {kToLeft, WC_BUTTONA, "←追加", BS_PUSHBUTTON, false, {}, {118, 50, 30, 14}},
    {kToRight, WC_BUTTONA, "削除→", BS_PUSHBUTTON, false, {}, {118, 70, 30, 14}},
    {kOthers, WC_LISTBOXA, "", 0, false, {}, {152, 20, 100, 130}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {150, 162, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {205, 162, 50, 14}},
}, {0, 0, 264, 182}});

// Compared with the joint version, this template has the two class labels in addition. The dialog
// class tests for them by id before it fills them.
HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_VALVENEJ_CHANGE), "バルブ名称追加／削除", WS_POPUP | WS_CAPTION, {
    {-1, WC_STATICA, "バルブ分類１：", 0, false, {}, {7, 7, 60, 10}},
    {kShowClass1, WC_STATICA, "", 0, false, {}, {70, 7, 180, 10}},
    {-1, WC_STATICA, "バルブ分類２：", 0, false, {}, {7, 20, 60, 10}},
    {kShowClass2, WC_STATICA, "", 0, false, {}, {70, 20, 180, 10}},
    {-1, WC_BUTTONA, "バルブ名称", BS_GROUPBOX, false, {}, {7, 33, 250, 150}},
    {kInUse, WC_LISTBOXA, "", 0, false, {}, {14, 46, 100, 130}},
    {kToLeft, WC_BUTTONA, "←追加", BS_PUSHBUTTON, false, {}, {118, 76, 30, 14}},
    {kToRight, WC_BUTTONA, "削除→", BS_PUSHBUTTON, false, {}, {118, 96, 30, 14}},
    {kOthers, WC_LISTBOXA, "", 0, false, {}, {152, 46, 100, 130}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {150, 188, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {205, 188, 50, 14}},
}, {0, 0, 264, 208}});

// The text of a diameter cell without its "and above" mark.
std::string withoutMark(std::string text) {
  // The length is counted in bytes because the mark takes more than one. A text such as "50～"
  // gives "50", and a text without the mark comes back unchanged.
  const size_t n = std::strlen(kAndAbove);
  if (text.size() >= n && text.compare(text.size() - n, n, kAndAbove) == 0) text.resize(text.size() - n);
  return text;
}

// The pointer to the code field also supplies its size N, so the same function reads joint and
// valve records although their code fields may differ in length.
template <class Rec, size_t N>
std::vector<ACD_CNejikomiPage::Row> rowsOf(const B_CAEAR<Rec>& records, const char (Rec::*code)[N]) {
  std::vector<ACD_CNejikomiPage::Row> out;
  for (uint32_t i = 0; i < records.count; ++i) {
    const Rec& r = records[i];
    ACD_CNejikomiPage::Row row;
    // strnlen stops at N, so a code that fills its field without a terminating zero is still read
    // within bounds.
    row.code.assign(r.*code, strnlen(r.*code, N));
    row.diameter = r.diameter;
    row.length = r.length;
    // The whole record is kept so that fields the page does not edit can be written back by
    // recordsOf. A record type used here must fit into the 64 bytes of raw.
    std::memcpy(row.raw.data(), &r, sizeof r);
    out.push_back(row);
  }
  return out;
}

// Records from rows: the bytes a row was read with, its code, diameter and length.
template <class Rec, size_t N>
void recordsOf(const std::vector<ACD_CNejikomiPage::Row>& rows, char (Rec::*code)[N], B_CAEAR<Rec>& out) {
  // The array is created only when it has no handle yet, then emptied. The records therefore
  // replace the former content instead of being appended to it.
  if (!out.handle) out.Create(100, 100);
  out.RemoveAll();
  for (const ACD_CNejikomiPage::Row& row : rows) {
    Rec r;
    // The kept bytes go in first and the edited fields are written over them. A row made by
    // MakeRow has raw all zero, so the other fields of its record are zero too.
    std::memcpy(&r, row.raw.data(), sizeof r);
    // The field is cleared before the copy so that no tail of a longer former code remains, and at
    // most N - 1 bytes are copied so that it ends in a zero.
    std::memset(r.*code, 0, N);
    std::memcpy(r.*code, row.code.data(), std::min(N - 1, row.code.size()));
    r.diameter = row.diameter;
    r.length = row.length;
    out.Add(&r);
  }
}
}  // namespace

// Only the letters a to z are folded, by subtracting 32, so "ab1" equals "AB1". All other bytes
// must match exactly, and codes of different length never match.
bool acdSameScrewInCode(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
  }
  return true;
}

// ---- the shared page ----------------------------------------------------------------------

ACD_CNejikomiPage::ACD_CNejikomiPage(UINT templateId, int gridId, size_t codeMax, bool applyBeforeTest)
    : CDialog(templateId, nullptr), m_gridId(gridId), m_codeMax(codeMax), m_applyBeforeTest(applyBeforeTest) {}

ACD_CNejikomiPage::~ACD_CNejikomiPage() {
  if (m_hWnd) DestroyWindow();
}

// The parent is kept because EnableApply looks up the apply button in it and OnCellChange reads
// the state of its InitButton.
BOOL ACD_CNejikomiPage::CreatePage(CWnd* parent) {
  m_parent = parent;
  return Create(m_nIDTemplate, parent);
}

void ACD_CNejikomiPage::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

void ACD_CNejikomiPage::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, m_gridId, m_grid);
}

// Rows and columns of the grid count from 1 and row 1 holds the headings. The entry with index i
// in m_shown therefore stands in grid row i + 2, a relation the other methods rely on.
void ACD_CNejikomiPage::InitGrid() {
  m_grid.SetMaxCols(2);
  m_grid.SetText(1, 1, "呼径[A]");
  m_grid.SetText(2, 1, "ねじ込み長[mm]");
  m_grid.SetEditEnterAction(CSS_ENTER_SAME);
  m_grid.SetActiveCell(1, 2);
}

bool ACD_CNejikomiPage::HasRows(const std::string& code) const {
  return std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& r) { return acdSameScrewInCode(r.code, code); });
}

void ACD_CNejikomiPage::RemoveCode(const std::string& code) {
  m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return acdSameScrewInCode(r.code, code); }),
               m_rows.end());
}

// The new row belongs to m_code, the code ShowJoint last put on the grid, so a joint or valve must
// be shown before rows are made.
ACD_CNejikomiPage::Row ACD_CNejikomiPage::MakeRow(int16_t diameter, int16_t length) const {
  Row r;
  r.code = m_code;
  r.diameter = diameter;
  r.length = length;
  return r;
}

// The mark exists in the cell text alone; m_rows and m_shown hold plain numbers. With last set, a
// diameter of 50 is displayed as "50～", otherwise as "50".
void ACD_CNejikomiPage::SetDiameterCell(int row, int16_t diameter, bool last) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", diameter);
  m_grid.SetText(1, row, last ? std::string(text) + kAndAbove : std::string(text));
  m_grid.SetAlign(1, row, 0);
  m_grid.SetBorder(1, row, 1);
}

// Copies the selected code's rows from m_rows to m_shown and from there to the grid. Without a
// selection only the heading row remains and m_code is emptied, so nothing of the previous joint
// stays behind.
void ACD_CNejikomiPage::ShowJoint() {
  m_shown.clear();
  const std::string code = SelectedCode();
  if (code.empty()) {
    m_grid.SetMaxRows(1);
    m_code.clear();
    return;
  }
  // The rows are taken in the order of m_rows and are not sorted here. The last one found gets the
  // mark, so the code's rows must already stand in ascending order of diameter.
  for (const Row& r : m_rows)
    if (acdSameScrewInCode(r.code, code)) m_shown.emplace_back(r.diameter, r.length);
  // One row more than there are entries, for the headings: three diameters need four grid rows.
  m_grid.SetMaxRows(static_cast<int>(m_shown.size()) + 1);
  for (size_t i = 0; i < m_shown.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    SetDiameterCell(row, m_shown[i].first, i + 1 == m_shown.size());
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_shown[i].second);
    m_grid.SetText(2, row, text);
  }
  m_code = code.substr(0, m_codeMax);
}

// The way back from the grid to m_rows. The code's old rows are dropped and the grid's are
// appended, so they move to the end of m_rows while other codes keep their relative order. m_shown
// is rebuilt alongside and matches the grid row by row again.
void ACD_CNejikomiPage::StoreJoint() {
  RemoveCode(m_code);
  m_shown.clear();
  for (int row = 2; row <= m_grid.GetMaxRows(); ++row) {
    Row r = MakeRow(static_cast<int16_t>(std::atoi(withoutMark(m_grid.GetText(1, row)).c_str())),
                    static_cast<int16_t>(std::atoi(m_grid.GetText(2, row).c_str())));
    m_rows.push_back(r);
    m_shown.emplace_back(r.diameter, r.length);
  }
}

// A page without a parent, or a parent without the button, is left as it is.
void ACD_CNejikomiPage::EnableApply() {
  if (CWnd* b = m_parent ? m_parent->GetDlgItem(ACD_MSM_APPLY) : nullptr) b->EnableWindow(TRUE);
}

// Checks one edited cell, then sorts and stores the whole grid. Until StoreJoint runs, m_shown
// still holds the last accepted values, and a refused entry is restored from there.
void ACD_CNejikomiPage::OnCellChange(int col, int row) {
  auto* dlg = dynamic_cast<ACD_CMSMenteBase*>(m_parent);
  // Changes are ignored while the parent reports its InitButton as pressed. A parent of another
  // type gives a null pointer and skips this test.
  if (dlg && dlg->InitButton().pressed == 1) return;
  // For the heading row this subtraction wraps to a huge index, which is why row < 2 is tested
  // before the index is used.
  const size_t at = static_cast<size_t>(row - 2);
  if (row < 2 || at >= m_shown.size()) return;
  // The valve page passes true here, so its apply button is enabled even if the value is then
  // refused. The joint page enables it only after the value has been accepted and stored.
  if (m_applyBeforeTest) EnableApply();
  const bool last = at + 1 == m_shown.size();
  if (col == 2) {
    int v = std::atoi(m_grid.GetText(2, row).c_str());
    // Zero is a valid length, and the upper limit of 30000 keeps the value within int16_t.
    if (v < 0 || v > 30000) {
      acdMsmMessage(0x50040096);
      char text[16];
      std::snprintf(text, sizeof text, "%d", m_shown[at].second);
      m_grid.SetText(2, row, text);
      return;
    }
  } else if (col == 1) {
    int v = std::atoi(withoutMark(m_grid.GetText(1, row)).c_str());
    bool duplicate = false;
    // The edited row itself is skipped, so typing its old diameter again is no duplicate. Every
    // other shown row is compared.
    for (size_t i = 0; i < m_shown.size(); ++i) duplicate = duplicate || (i != at && m_shown[i].first == v);
    if (v <= 0 || v > 9999 || duplicate) {
      // The range message takes precedence: a diameter outside 1 to 9999 never gets the duplicate
      // message.
      acdMsmMessage(v <= 0 || v > 9999 ? 0x500400EB : 0x500400F0);
      SetDiameterCell(row, m_shown[at].first, last);
      return;
    }
  }
  // Rows sorted by diameter, then stored; the last row takes the mark again.
  std::vector<std::pair<int, std::string>> rows;
  // Diameter and length are read as a pair so that a length travels with its diameter in the sort.
  // If 25 is changed to 10 in the rows 15, 20, 25, the grid becomes 10, 15, 20 and the mark moves
  // to 20.
  for (int r = 2; r <= m_grid.GetMaxRows(); ++r)
    rows.emplace_back(std::atoi(withoutMark(m_grid.GetText(1, r)).c_str()), m_grid.GetText(2, r));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < rows.size(); ++i) {
    // All rows are written without the mark first, since the row that carried it may no longer be
    // the last one.
    SetDiameterCell(static_cast<int>(i) + 2, static_cast<int16_t>(rows[i].first), false);
    m_grid.SetText(2, static_cast<int>(i) + 2, rows[i].second);
  }
  StoreJoint();
  // With the heading in row 1, the last of three sorted rows is grid row 4, hence size + 1.
  if (!rows.empty()) SetDiameterCell(static_cast<int>(rows.size()) + 1, static_cast<int16_t>(rows.back().first), true);
  EnableApply();
}

// The new row goes into m_rows, not into the grid; ShowJoint then redraws everything and moves the
// mark if needed. The shown diameters are handed to the dialog so that it can refuse one that
// already exists.
void ACD_CNejikomiPage::AddRow() {
  if (SelectedCode().empty()) return;
  std::vector<int16_t> diameters;
  for (const auto& p : m_shown) diameters.push_back(p.first);
  ACD_CTugitenejikomi_ADD add(this, diameters);
  if (add.DoModal() != IDOK) return;
  Row row = MakeRow(static_cast<int16_t>(add.diameter), static_cast<int16_t>(add.length));
  // Before the first row of the code with a larger diameter, else right after the code's last
  // row, else at the end.
  size_t pos = m_rows.size();
  // If the code has 15 and 25 at positions 4 and 5, a new 20 goes to position 5 and a new 40 to
  // position 6. A code without rows leaves pos at the end of m_rows. The search relies on the
  // code's rows being in ascending order.
  for (size_t r = 0; r < m_rows.size(); ++r) {
    if (!acdSameScrewInCode(m_rows[r].code, m_code)) continue;
    if (m_rows[r].diameter > row.diameter) {
      pos = r;
      break;
    }
    pos = r + 1;
  }
  m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(pos), row);
  ShowJoint();
  EnableApply();
}

void ACD_CNejikomiPage::DeleteRow() {
  if (SelectedCode().empty()) return;
  int col = 0, row = 0;
  m_grid.GetActiveCell(&col, &row);
  const size_t at = static_cast<size_t>(row - 2);
  // The heading row cannot be deleted, and an active cell beyond the shown rows is ignored before
  // the user is asked.
  if (row <= 1 || at >= m_shown.size()) return;
  if (acdMsmMessage(0x500400F1) == IDCANCEL) return;
  // The record is found by code and diameter because positions in m_rows differ from grid rows.
  // Only the first match is erased, and ShowJoint then gives the mark to the new last row.
  for (size_t r = 0; r < m_rows.size(); ++r)
    if (acdSameScrewInCode(m_rows[r].code, m_code) && m_rows[r].diameter == m_shown[at].first) {
      m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(r));
      break;
    }
  ShowJoint();
  EnableApply();
}

void ACD_CNejikomiPage::RestoreShown(const std::vector<Row>& factory) {
  // The page's own rows hold the edits of the other joints or valves: only the shown one's
  // rows are replaced.
  RemoveCode(m_code);
  // The factory rows of this code are appended in their own order. The grid and m_shown keep the
  // old values until ShowJoint runs.
  for (const Row& r : factory)
    if (acdSameScrewInCode(r.code, m_code)) m_rows.push_back(r);
}

// The order matters: StoreJoint reads the grid and m_code, so running it first would overwrite
// m_rows with what the grid held before.
void ACD_CNejikomiPage::ShowData() {
  ShowJoint();
  StoreJoint();
}

// Only the diameter of the last row is affected, as no other cell carries the mark. A changed
// value is left alone here, because OnCellChange writes the mark again after sorting.
void ACD_CNejikomiPage::OnCellEditMode(int col, int row, int mode, int changed) {
  if (col != 1 || row < 2 || row != m_grid.GetMaxRows()) return;
  if (mode) {
    m_grid.SetText(1, row, withoutMark(m_grid.GetText(1, row)));
    m_grid.SetCellType(1, row, CSS_CellType::Integer, 0, 9999);
  } else if (!changed) {
    // Any mark is removed before one is added, so it cannot appear twice. The cell returns to text
    // type because the mark is not part of a whole number.
    m_grid.SetText(1, row, withoutMark(m_grid.GetText(1, row)) + kAndAbove);
    m_grid.SetCellType(1, row, CSS_CellType::Text);
  }
}

BOOL ACD_CNejikomiPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  // The sender and the event code are checked before lParam is read as the grid's own structure,
  // since notifications of other controls carry different data.
  if (nm && static_cast<int>(nm->idFrom) == m_gridId && nm->code == CSS_EVENT_EDITMODE) {
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    OnCellEditMode(cell->col, cell->row, cell->mode, cell->changed);
    return TRUE;
  }
  if (nm && static_cast<int>(nm->idFrom) == m_gridId && nm->code == CSS_EVENT_CHANGE) {
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    OnCellChange(cell->col, cell->row);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

// ---- what the joint and the valve page share -------------------------------------------------

template <class Names, class Record>
ACD_CNejikomiNamedPage<Names, Record>::ACD_CNejikomiNamedPage(UINT templateId, int gridId, size_t codeMax,
                                                              bool applyBeforeTest, CWnd* parent, Reader read,
                                                              const char* factoryName)
    : ACD_CNejikomiPage(templateId, gridId, codeMax, applyBeforeTest), m_read(read), m_factoryName(factoryName) {
  m_parent = parent;
}

// Fills the data only and touches no control. OnInitDialog builds the in-use list from these names
// and rows, so the data must be set before the window is created.
template <class Names, class Record>
void ACD_CNejikomiNamedPage<Names, Record>::SetData(const Names& names, const B_CAEAR<Record>& records) {
  m_names = names;
  m_rows = rowsOf(records, &Record::code);
}

template <class Names, class Record>
void ACD_CNejikomiNamedPage<Names, Record>::GetData(B_CAEAR<Record>& records) const {
  recordsOf(m_rows, &Record::code, records);
}

// Reads the factory master into a temporary array and takes over the shown code's rows alone. The
// records returned contain all rows of the page, including edits made to other joints or valves.
// The grid is not redrawn here.
template <class Names, class Record>
int ACD_CNejikomiNamedPage<Names, Record>::ResetToDefault(B_CAEAR<Record>& records) {
  if (SelectedCode().empty()) return 0;
  B_CAEAR<Record> factory(100, 100);
  m_read(&factory, ACD_CMSMenteFiles::FactoryPath(m_factoryName).c_str());
  RestoreShown(rowsOf(factory, &Record::code));
  GetData(records);
  return 1;
}

// The list shows only part of the names, so the position in it is not an index into m_names; that
// index is stored as item data. Before the window exists, or without a selection, the result is
// empty.
template <class Names, class Record>
std::string ACD_CNejikomiNamedPage<Names, Record>::SelectedCode() const {
  int sel = m_list.m_hWnd ? m_list.GetCurSel() : -1;
  if (sel < 0) return {};
  size_t idx = static_cast<size_t>(m_list.GetItemData(sel));
  return idx < m_names.size() ? m_names[idx].code : std::string();
}

template <class Names, class Record>
void ACD_CNejikomiNamedPage<Names, Record>::MarkInUse() {
  m_inUse.clear();
  for (size_t i = 0; i < m_names.size(); ++i)
    if (HasRows(m_names[i].code)) m_inUse.push_back(static_cast<int>(i));
}

// The member functions of the template are defined in this source file, so the two variants in use
// are instantiated here for other sources to link against.
template class ACD_CNejikomiNamedPage<ZMF_CTugiteNejikomiTextArr, tagZMF_MS_TugiteNejikomi_Data>;
template class ACD_CNejikomiNamedPage<ZMF_CValveNejikomiTextArr, tagZMF_MS_ValveNejikomi_Data>;

// ---- the joint page -----------------------------------------------------------------------

ACD_CTugitenejikomiMS::ACD_CTugitenejikomiMS(CWnd* parent)
    : ACD_CNejikomiNamedPage(ACD_TMPL_TUGITENEJ, kJointGrid, 4, false, parent, &zmfReadTNMaster, "NEJTG_MS") {}

void ACD_CTugitenejikomiMS::DoDataExchange(CDataExchange* pDX) {
  ACD_CNejikomiPage::DoDataExchange(pDX);
  DDX_Control(pDX, kJointList, m_list);
}

// The base call comes first because it runs DoDataExchange, which binds the grid and the list.
// MarkInUse must precede FillNames, and ShowJoint needs the selection FillNames makes. FALSE tells
// Windows not to set the default focus.
BOOL ACD_CTugitenejikomiMS::OnInitDialog() {
  CDialog::OnInitDialog();
  InitGrid();
  MarkInUse();
  FillNames("");
  ShowJoint();
  return FALSE;
}

// The name in keep stays selected if it is still listed, otherwise the first entry is chosen. The
// combo box has no sort style, so a remembered position stays valid while further names are
// appended.
void ACD_CTugitenejikomiMS::FillNames(const std::string& keep) {
  m_list.ResetContent();
  int select = 0;
  for (int idx : m_inUse) {
    int at = m_list.AddString(m_names[static_cast<size_t>(idx)].name.c_str());
    m_list.SetItemData(at, static_cast<DWORD_PTR>(idx));
    if (!keep.empty() && m_names[static_cast<size_t>(idx)].name == keep) select = at;
  }
  m_list.SetCurSel(m_list.GetCount() > 0 ? select : -1);
}

void ACD_CTugitenejikomiMS::ChangeNames() {
  CString keep;
  if (m_list.GetCurSel() >= 0) m_list.GetLBText(m_list.GetCurSel(), keep);
  std::vector<std::pair<int, std::string>> all;
  for (size_t i = 0; i < m_names.size(); ++i) all.emplace_back(static_cast<int>(i), m_names[i].name);
  ACD_CTugitenejikomi_Change dlg(this, ACD_TMPL_TUGITENEJ_CHANGE, all, m_inUse);
  if (dlg.DoModal() != IDOK) return;
  // A joint taken out of use loses its rows at once. One newly taken into use has none until
  // AddRow is used, and since MarkInUse goes by rows, it would not count as in use if the list
  // were built again before that.
  for (int idx : m_inUse)
    if (std::find(dlg.result.begin(), dlg.result.end(), idx) == dlg.result.end()) RemoveCode(m_names[static_cast<size_t>(idx)].code);
  m_inUse = dlg.result;
  FillNames(keep.str());
  ShowJoint();
  EnableApply();
}

BOOL ACD_CTugitenejikomiMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kJointList && HIWORD(wParam) == CBN_SELCHANGE) {
    // Nothing needs saving before the switch, because accepted edits are already in m_rows.
    ShowJoint();
    return TRUE;
  }
  if (LOWORD(wParam) == kJointChange && HIWORD(wParam) == BN_CLICKED) {
    ChangeNames();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// ---- the valve page -----------------------------------------------------------------------

ACD_CValvenejikomiMS::ACD_CValvenejikomiMS(CWnd* parent)
    : ACD_CNejikomiNamedPage(ACD_TMPL_VALVENEJ, kValveGrid, 12, true, parent, &zmfReadVNMaster, "NEJVL_MS") {}

void ACD_CValvenejikomiMS::DoDataExchange(CDataExchange* pDX) {
  ACD_CNejikomiPage::DoDataExchange(pDX);
  DDX_Control(pDX, kClass1, m_class1);
  DDX_Control(pDX, kClass2, m_class2);
  DDX_Control(pDX, kValveList, m_list);
}

BOOL ACD_CValvenejikomiMS::OnInitDialog() {
  CDialog::OnInitDialog();
  InitGrid();
  MarkInUse();
  FillClass1();
  ShowJoint();
  return FALSE;
}

std::string ACD_CValvenejikomiMS::Text(const CComboBox& list) const {
  int sel = list.m_hWnd ? list.GetCurSel() : -1;
  if (sel < 0) return {};
  CString t;
  list.GetLBText(sel, t);
  return t.str();
}

// Lists each first class once, in the order of first appearance, taken from all names and not just
// those in use. Filling cascades from here: FillClass2 follows, and that calls FillNames.
void ACD_CValvenejikomiMS::FillClass1() {
  m_class1.ResetContent();
  std::vector<std::string> seen;
  for (const ZMF_ValveNejikomiText& n : m_names)
    if (std::find(seen.begin(), seen.end(), n.class1) == seen.end()) {
      seen.push_back(n.class1);
      m_class1.AddString(n.class1.c_str());
    }
  m_class1.SetCurSel(0);
  FillClass2();
}

void ACD_CValvenejikomiMS::FillClass2() {
  m_class2.ResetContent();
  const std::string c1 = Text(m_class1);
  std::vector<std::string> seen;
  for (const ZMF_ValveNejikomiText& n : m_names)
    if (n.class1 == c1 && std::find(seen.begin(), seen.end(), n.class2) == seen.end()) {
      seen.push_back(n.class2);
      m_class2.AddString(n.class2.c_str());
    }
  m_class2.SetCurSel(0);
  FillNames("");
}

// Lists the valves in use that belong to both selected classes. The former selection is recognised
// by its code, not by its name as on the joint page.
void ACD_CValvenejikomiMS::FillNames(const std::string& keepCode) {
  m_list.ResetContent();
  const std::string c1 = Text(m_class1), c2 = Text(m_class2);
  int select = 0;
  for (int idx : m_inUse) {
    const ZMF_ValveNejikomiText& n = m_names[static_cast<size_t>(idx)];
    if (n.class1 != c1 || n.class2 != c2) continue;
    int at = m_list.AddString(n.name.c_str());
    m_list.SetItemData(at, static_cast<DWORD_PTR>(idx));
    if (!keepCode.empty() && n.code == keepCode) select = at;
  }
  m_list.SetCurSel(m_list.GetCount() > 0 ? select : -1);
}

void ACD_CValvenejikomiMS::ChangeNames() {
  const std::string c1 = Text(m_class1), c2 = Text(m_class2);
  // An empty text can be a real class name, so the method gives up only if nothing is selected as
  // well.
  if (c1.empty() && m_class1.GetCurSel() < 0) return;
  if (c2.empty() && m_class2.GetCurSel() < 0) return;
  const std::string keep = SelectedCode();
  std::vector<std::pair<int, std::string>> pair;
  std::vector<int> inUse;
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i].class1 != c1 || m_names[i].class2 != c2) continue;
    pair.emplace_back(static_cast<int>(i), m_names[i].name);
    // The dialog gets only the names of the selected class pair, and inUse is the part of m_inUse
    // within that pair. Valves of other classes are thus neither shown nor removed.
    if (std::find(m_inUse.begin(), m_inUse.end(), static_cast<int>(i)) != m_inUse.end()) inUse.push_back(static_cast<int>(i));
  }
  ACD_CValvenejikomi_Change dlg(this, ACD_TMPL_VALVENEJ_CHANGE, pair, inUse);
  dlg.class1 = c1;
  dlg.class2 = c2;
  if (dlg.DoModal() != IDOK) return;
  for (int idx : inUse)
    if (std::find(dlg.result.begin(), dlg.result.end(), idx) == dlg.result.end()) RemoveCode(m_names[static_cast<size_t>(idx)].code);
  // The valves in use of the class pair are replaced by the returned ones, at the end.
  m_inUse.erase(std::remove_if(m_inUse.begin(), m_inUse.end(),
                               [&](int idx) {
                                 return std::find(inUse.begin(), inUse.end(), idx) != inUse.end();
                               }),
                m_inUse.end());
  // If m_inUse is 0, 1, 4, 7, the pair had 1 and 4 in use and the dialog returns 1 and 5, the list
  // becomes 0, 7, 1, 5.
  m_inUse.insert(m_inUse.end(), dlg.result.begin(), dlg.result.end());
  FillNames(keep);
  ShowJoint();
  EnableApply();
}

BOOL ACD_CValvenejikomiMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && (id == kClass1 || id == kClass2 || id == kValveList)) {
    // A new first class refills the second class and the names, a new second class only the names.
    // ShowJoint comes last so that it sees the final selection.
    if (id == kClass1) FillClass2();
    if (id == kClass2) FillNames("");
    ShowJoint();
    return TRUE;
  }
  if (id == kValveChange && code == BN_CLICKED) {
    ChangeNames();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// ---- the add dialog ----------------------------------------------------------------------

ACD_CTugitenejikomi_ADD::ACD_CTugitenejikomi_ADD(CWnd* parent, std::vector<int16_t> diameters)
    : BDL_CDialog("aerolith.DLL", ACD_TMPL_TUGITENEJ_ADD, parent), m_diameters(std::move(diameters)) {}

void ACD_CTugitenejikomi_ADD::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kAddDiameter, diameter);
  DDX_Text(pDX, kAddLength, length);
}

// Every refusal returns without EndDialog, so the dialog stays open with the focus on the field
// concerned. The accepted ranges also fit the int16_t values that AddRow converts to.
void ACD_CTugitenejikomi_ADD::OnOK() {
  if (!UpdateData(TRUE)) return;
  auto refuse = [this](uint32_t code, int focus) {
    acdMsmMessage(code);
    if (CWnd* w = GetDlgItem(focus)) w->SetFocus();
  };
  if (diameter < 1 || diameter > 9999) return refuse(0x500400EB, kAddDiameter);
  if (length < 0 || length > 30000) return refuse(0x50040096, kAddLength);
  if (std::find(m_diameters.begin(), m_diameters.end(), diameter) != m_diameters.end())
    return refuse(0x500400E3, kAddDiameter);
  EndDialog(IDOK);
}

// ---- the name dialog ---------------------------------------------------------------------

ACD_CTugitenejikomi_Change::ACD_CTugitenejikomi_Change(CWnd* parent, UINT templateId,
                                                       std::vector<std::pair<int, std::string>> candidates,
                                                       std::vector<int> inUse)
    : BDL_CDialog("aerolith.DLL", templateId, parent), m_candidates(std::move(candidates)), m_atOpening(std::move(inUse)) {}

BOOL ACD_CTugitenejikomi_Change::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  // The list boxes must be attached before they are filled below.
  m_left.SubclassDlgItem(kInUse, this);
  m_right.SubclassDlgItem(kOthers, this);
  if (GetDlgItem(kShowClass1)) SetDlgItemText(kShowClass1, class1.c_str());
  if (GetDlgItem(kShowClass2)) SetDlgItemText(kShowClass2, class2.c_str());
  // Each entry carries its index into the name list as item data, because the position in either
  // box changes as names are moved.
  for (const auto& [idx, name] : m_candidates) {
    bool used = std::find(m_atOpening.begin(), m_atOpening.end(), idx) != m_atOpening.end();
    CListBox& list = used ? m_left : m_right;
    int at = list.AddString(name.c_str());
    list.SetItemData(at, static_cast<DWORD_PTR>(idx));
  }
  m_left.SetCurSel(0);
  m_right.SetCurSel(0);
  return TRUE;
}

void ACD_CTugitenejikomi_Change::Move(int fromId, int toId) {
  CListBox& from = fromId == kInUse ? m_left : m_right;
  CListBox& to = toId == kInUse ? m_left : m_right;
  int sel = from.GetCurSel();
  if (sel < 0) return;
  CString text;
  from.GetText(sel, text);
  DWORD_PTR idx = from.GetItemData(sel);
  from.DeleteString(static_cast<UINT>(sel));
  // Finds the place that keeps the target list in order of index: with 0, 3 and 7 present, index 5
  // is inserted at position 2. Without a larger index the name goes to the end.
  int at = to.GetCount();
  for (int i = 0; i < to.GetCount(); ++i)
    if (to.GetItemData(i) > idx) {
      at = i;
      break;
    }
  at = to.InsertString(at, text);
  to.SetItemData(at, idx);
  // The selection stays at the same position, or on the new last entry, so repeated clicks move
  // one name after another.
  if (from.GetCount() > 0) from.SetCurSel(std::min(sel, from.GetCount() - 1));
}

BOOL ACD_CTugitenejikomi_Change::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kToLeft) {
    Move(kOthers, kInUse);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kToRight) {
    Move(kInUse, kOthers);
    return TRUE;
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

void ACD_CTugitenejikomi_Change::OnOK() {
  std::vector<int> left;
  for (int i = 0; i < m_left.GetCount(); ++i) left.push_back(static_cast<int>(m_left.GetItemData(i)));
  // Asks for confirmation only if a name in use at opening is no longer on the left, since the
  // page deletes the rows of such names. Answering no keeps the dialog open with the lists as they
  // are. Names that were merely added raise no question.
  for (int idx : m_atOpening)
    if (std::find(left.begin(), left.end(), idx) == left.end()) {
      if (acdMsmMessage(0x500400EF) == IDNO) return;
      break;   // asked once
    }
  result = left;
  EndDialog(IDOK);
}

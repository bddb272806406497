// The pipe-size table editor (see ACD_FlowSizeTableChangeDlg.h).
#include "ACD_FlowSizeTableChangeDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ACD_FlowDlg.h"
#include "ACD_FlowSizeTableDlg.h"
#include "ACC_DraftProfile.h"
#include "bfiledlg.h"
#include "cspreadsheet.h"
#include "geomkit.h"
#include "lschk.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"

namespace {

// Runs the table editor and keeps three states of one table in step: the grid cells the user types
// in, the working rows in m_rows, and the last loaded or saved state in m_map and m_savedNotes,
// with which Changed() compares. Loading goes from the file through m_rows and RebuildMap to
// FillGrid and FillNotes; saving goes back through ReadGrid to the file. Choosing another table
// passes AskBeforeLeaving first. m_known is a private copy of the shared list of known tables,
// which is written back only in OnTake and OnOK.
HS_DIALOG_TEMPLATE({ACD_FLOW_TABLE_EDIT_TEMPLATE, "配管サイズ選定テーブル編集", WS_POPUP | WS_CAPTION, {
    {-1, WC_STATICA, "配管サイズ選定テーブル：", 0, false, {}, {7, 9, 90, 10}},
    {IDC_FLOWEDIT_COMBO, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {100, 7, 150, 120}},
    {IDC_FLOWEDIT_BROWSE, WC_BUTTONA, "参照(&S)", BS_PUSHBUTTON, false, {}, {254, 7, 20, 14}},
    {IDC_FLOWEDIT_GRID, WC_CELLSHEETA, "", 0, false, {}, {7, 26, 200, 180}},
    {IDC_FLOWEDIT_ADD, WC_BUTTONA, "追加(&A)...", BS_PUSHBUTTON, false, {}, {214, 26, 60, 14}},
    {IDC_FLOWEDIT_DELETE, WC_BUTTONA, "削除(&D)", BS_PUSHBUTTON, false, {}, {214, 44, 60, 14}},
    {IDC_FLOWEDIT_TAKE, WC_BUTTONA, "属性取得(&G)", BS_PUSHBUTTON, false, {}, {214, 62, 60, 14}},
    {IDC_FLOWEDIT_SAVE, WC_BUTTONA, "保存(&N)", BS_PUSHBUTTON, false, {}, {214, 80, 60, 14}},
    {1144, WC_STATICA, "備考欄(&R)：", 0, false, {}, {7, 212, 60, 10}},
    {IDC_FLOWEDIT_NOTES, WC_EDITA, "", ES_MULTILINE, false, {}, {7, 224, 267, 50}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {110, 280, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON, false, {}, {166, 280, 50, 14}},
    {57670, WC_BUTTONA, "ヘルプ(&H)", BS_PUSHBUTTON, false, {}, {222, 280, 50, 14}},
}, {0, 0, 282, 300}});

// Grid columns; row 1 holds the headers, table row i stands in grid row i + 2.
enum { kColSize = 1, kColFlow = 2 };
constexpr int kFirstRow = 2;

constexpr const char* kNoFile = "配管サイズ選定テーブルファイルが存在しません。\n";
constexpr const char* kSystemFile = "システム提供ファイルには上書きできません。\n他のファイル名を指定して下さい。";
constexpr const char* kReadOnly = " は上書き禁止のため保存できません。\n他のファイル名を指定して下さい。";

bool exists(const CString& path) {
  CFileStatus status;
  return !path.IsEmpty() && CFile::GetStatus(path, status);
}

bool readOnly(const CString& path) {
  CFileStatus status;
  return CFile::GetStatus(path, status) && (status.m_attribute & FILE_ATTRIBUTE_READONLY);
}

// A title that stands for a file of the system, which is never written over.
bool systemTitle(const CString& title) { return acmdFlowIsSystemTitle(title) || std::strcmp(title, FLOW_JYOGAI_TITLE) == 0; }

double round2(double v) { return lcalcRoundDouble(v, 2); }

bool number(const std::string& text, double* v) {
  if (text.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(text.c_str(), &end);
  while (end && *end == ' ') ++end;
  // The whole text must be a number, trailing blanks aside. The value is stored even when the
  // answer is false: "12x" leaves 12 behind, so callers set their variable back to 0.
  return end && *end == 0;
}

std::string flowText(double flow) {
  if (flow == 0) return std::string();
  char b[48];
  std::snprintf(b, sizeof b, "%.2f", flow);
  return b;
}

}  // namespace

// ---- the editor ----------------------------------------------------------------------------------

ACD_FlowSizeTableChangeDlg::ACD_FlowSizeTableChangeDlg(CWnd* parent, const tagFLOW_MasterFileInfo& table,
                                                       const FLOW_SizeTableRows* rows, const CStringArray* notes)
    : BDL_CDialog(ADFT_MODULE_NAME, ACD_FLOW_TABLE_EDIT_TEMPLATE, parent), m_outRows(50, 10), m_current(table),
      m_rows(50, 10) {
  // Rows without storage count as not handed in. Handed-in rows leave m_map empty, so Changed() is
  // true as soon as the grid holds one row.
  if (rows && rows->handle) {
    for (uint32_t i = 0; i < rows->GetSize(); ++i) m_rows.Add((*rows)[i]);
    m_loadFromFile = false;
  }
  if (notes) m_notes.Copy(*notes);
  // Changes to the list stay in this copy, so leaving with Cancel keeps the shared list as it was.
  m_known.Copy(acmdFlowKnownTables);
}

void ACD_FlowSizeTableChangeDlg::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FLOWEDIT_GRID, m_grid);
}

BOOL ACD_FlowSizeTableChangeDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  m_grid.SetMaxCols(2);
  m_grid.SetText(kColSize, 1, "呼径[A]");
  m_grid.SetText(kColFlow, 1, "流量[L/min]");
  m_grid.SetColWidth(kColSize, 1900);
  m_grid.SetColWidth(kColFlow, 2400);
  // Rows handed in (sizes taken from the drawing) are not the file's: the table counts as changed.
  if (m_loadFromFile) LoadCurrent();
  FillGrid();
  FillNotes();
  // Read back from the control rather than built from m_notes, so that Changed() compares two
  // texts that came the same way.
  m_savedNotes = NotesText();
  FillCombo();
  EnableButtons();
  return TRUE;
}

void ACD_FlowSizeTableChangeDlg::RebuildMap() {
  m_map.clear();
  // Rounded to the two decimals that flowText shows, so that an untouched cell equals its own row:
  // a stored 25.7000008 shows as "25.70" and stands here as 25.7.
  for (uint32_t i = 0; i < m_rows.GetSize(); ++i) m_map[m_rows[i].size] = round2(m_rows[i].flow);
}

// The current table from its file: a missing or unreadable file is said and its entry removed.
void ACD_FlowSizeTableChangeDlg::LoadCurrent() {
  m_readFaults = false;
  if (!exists(m_current.path)) {
    acmdFlowShowMessage(adftMsg(0x500A8817), "\n", m_current.path);
    RemoveEntry(m_current.path);
    // Falls back to the first table left in the list; if that file is gone too, the editor goes on
    // with an empty table.
    m_current = m_known.IsEmpty() ? tagFLOW_MasterFileInfo{} : m_known[0];
    if (m_current.path.IsEmpty() || !exists(m_current.path)) {
      m_rows.RemoveAll();
      m_notes.RemoveAll();
      m_map.clear();
      return;
    }
  }
  FLOW_SizeTableRows rows(50, 10);
  CStringArray notes;
  const uint32_t r = acmdFlowReadSizeTableMaster(&rows, m_current.path, &notes);
  if (r == FLOW_ERR_OPEN) {
    acmdFlowShowMessage(adftMsg(0x500A8817), "\n", m_current.path);
    m_rows.RemoveAll();
    m_map.clear();
    RemoveEntry(m_current.path);
    return;
  }
  if (r != 0) {
    // Only a file that cannot be opened ends the loading; after other faults the rows the reader
    // did deliver are still shown.
    acmdFlowShowMessage(r);
    m_readFaults = true;
  }
  m_rows.RemoveAll();
  for (uint32_t i = 0; i < rows.GetSize(); ++i) m_rows.Add(rows[i]);
  m_notes.Copy(notes);
  RebuildMap();
  MoveToFront();
}

void ACD_FlowSizeTableChangeDlg::FillGrid() {
  // Change events raised while the cells are written must not reach ReadGrid: it would replace
  // m_rows, which the loop is still reading, by the half-filled grid.
  m_filling = true;
  m_grid.SetReDraw(false);
  m_grid.ClearData();
  m_grid.SetMaxRows(int(m_rows.GetSize()) + 1);
  for (uint32_t i = 0; i < m_rows.GetSize(); ++i) {
    const int row = kFirstRow + int(i);
    m_grid.SetCellType(kColSize, row, CSS_CellType::Integer, 1, 9999);
    m_grid.SetCellType(kColFlow, row, CSS_CellType::Float, 0, 999999, 2);
    m_grid.SetText(kColSize, row, std::to_string(m_rows[i].size));
    m_grid.SetText(kColFlow, row, flowText(m_rows[i].flow));
  }
  m_grid.SetReDraw(true);
  m_filling = false;
}

CString ACD_FlowSizeTableChangeDlg::NotesText() const {
  CString t;
  GetDlgItemText(IDC_FLOWEDIT_NOTES, t);
  return t;
}

void ACD_FlowSizeTableChangeDlg::FillNotes() {
  std::string text;
  for (INT_PTR i = 0; i < m_notes.GetSize(); ++i) {
    // "\r\n" is the line end of a multi-line edit control and the one at which Save cuts the text
    // again.
    if (i) text += "\r\n";
    text += m_notes[i].str();
  }
  SetDlgItemText(IDC_FLOWEDIT_NOTES, text.c_str());
}

void ACD_FlowSizeTableChangeDlg::FillCombo() {
  HWND combo = ::GetDlgItem(m_hWnd, IDC_FLOWEDIT_COMBO);
  if (!combo) return;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  int selected = -1;
  for (INT_PTR i = m_known.GetSize() - 1; i >= 0; --i)
    if (!exists(m_known[i].path)) m_known.RemoveAt(i);
  // The combo has no CBS_SORT, so titles keep the list's order and a combo index is also an index
  // into m_known; OnSelectTable relies on that. Without a match, selected stays -1, which clears
  // the selection.
  for (INT_PTR i = 0; i < m_known.GetSize(); ++i) {
    ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_known[i].title.GetString()));
    if (m_known[i].path.CompareNoCase(m_current.path) == 0) selected = int(i);
  }
  ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void ACD_FlowSizeTableChangeDlg::EnableButtons() {
  // The rows of a system table are not to be changed with these buttons; saving it under another
  // name stays possible.
  const bool own = !acmdFlowIsSystemTitle(m_current.title);
  for (int id : {IDC_FLOWEDIT_ADD, IDC_FLOWEDIT_DELETE, IDC_FLOWEDIT_TAKE})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(own ? TRUE : FALSE);
}

void ACD_FlowSizeTableChangeDlg::MoveToFront() {
  if (m_current.path.IsEmpty()) return;
  // Removing first keeps a path from standing in the list twice: A, B, C with C current becomes C,
  // A, B.
  RemoveEntry(m_current.path);
  m_known.InsertAt(0, m_current);
}

void ACD_FlowSizeTableChangeDlg::RemoveEntry(const CString& path) {
  // The path must not be a reference into m_known itself: removing its entry would end the string
  // while the loop still compares with it. Running backwards keeps a removal from shifting entries
  // still to be visited.
  for (INT_PTR i = m_known.GetSize() - 1; i >= 0; --i)
    if (m_known[i].path.CompareNoCase(path) == 0) m_known.RemoveAt(i);
}

// Takes the grid over into m_rows, without the rows whose cells are both empty. The rows are
// gathered locally first, so a failed order test leaves m_rows as it was. Without orderTest the
// result is true in every case, which is why those callers ignore it.
bool ACD_FlowSizeTableChangeDlg::ReadGrid(bool sorted, bool orderTest) {
  struct Row {
    int size;
    double flow;
  };
  std::vector<Row> rows;
  for (int r = kFirstRow; r <= m_grid.GetMaxRows(); ++r) {
    const std::string s = m_grid.GetText(kColSize, r), f = m_grid.GetText(kColFlow, r);
    if (s.empty() && f.empty()) continue;
    double flow = 0;
    if (!number(f, &flow)) flow = 0;   // an empty flow cell is no flow
    rows.push_back({std::atoi(s.c_str()), flow});
  }
  if (sorted) std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.size < b.size; });
  if (orderTest) {
    int lastSize = 0;
    double lastFlow = 0;
    bool first = true;
    for (const Row& r : rows) {
      // Sizes must rise strictly and flows must not fall; rows without a flow are passed over.
      // 50/147, 65/empty, 80/140 fails, because 140 is compared with 147.
      if ((!first && r.size <= lastSize) || (r.flow != 0 && lastFlow != 0 && lfigCmpr1D(r.flow, lastFlow) < 0)) {
        acmdFlowShowMessage(FLOW_MSG_ORDER);
        return false;
      }
      first = false;
      lastSize = r.size;
      if (r.flow != 0) lastFlow = r.flow;
    }
  }
  m_rows.RemoveAll();
  for (const Row& r : rows) m_rows.Add(tagFLOW_SizeTableMaster{uint16_t(r.size), r.flow});
  return true;
}

bool ACD_FlowSizeTableChangeDlg::Changed() {
  // Each grid row is looked up by its size, so the order of the rows does not count and sorting by
  // the header is no change. A flow of 150 where the map has 147 for that size is one; a deleted
  // row shows in the count at the end.
  int n = 0;
  for (int r = kFirstRow; r <= m_grid.GetMaxRows(); ++r) {
    const std::string s = m_grid.GetText(kColSize, r), f = m_grid.GetText(kColFlow, r);
    if (s.empty() && f.empty()) continue;
    ++n;
    auto it = m_map.find(std::atoi(s.c_str()));
    if (it == m_map.end()) return true;
    double flow = 0;
    if (!number(f, &flow)) flow = 0;
    if (lfigCmpr1D(flow, it->second) != 0) return true;
  }
  if (n != int(m_map.size())) return true;
  return NotesText() != m_savedNotes;
}

ACD_FlowSizeTableChangeDlg::Leave ACD_FlowSizeTableChangeDlg::AskBeforeLeaving() {
  if (!Changed()) return Leave::Go;
  const int a = acmdFlowShowMessage(adftMsg(0x5004881B), m_current.title);
  if (a == IDNO) return Leave::Go;
  // Only a clear No drops the changes. Cancel, and also the 0 of a message that could not be set
  // up, keeps the editor on its table, as does a failed Save.
  if (a != IDYES) return Leave::Stay;
  return Save() ? Leave::Go : Leave::Stay;
}

// The save-as dialog until a name is taken or the user gives up; the name taken becomes the
// current table.
bool ACD_FlowSizeTableChangeDlg::SaveAs() {
  for (;;) {
    B_CFileDialog dlg(FALSE, "csv", nullptr, OFN_OVERWRITEPROMPT, "CSVﾌｧｲﾙ (*.csv)|*.csv||", this, 0);
    CString folder;
    if (!m_current.path.IsEmpty()) {
      folder = m_current.path;
      // ReverseFind gives -1 for an absent character, so the larger result is the last separator
      // of either kind; with none the folder stays empty and the default folder is used.
      const int slash = std::max(folder.ReverseFind('\\'), folder.ReverseFind('/'));
      folder = slash >= 0 ? folder.Left(slash + 1) : CString();
    }
    if (folder.IsEmpty()) GetFlowMasterDefaultPath(&folder);
    dlg.SetInitialDir(folder);
    if (dlg.DoModal() != IDOK) return false;
    const CString title = dlg.GetFileTitle();
    if (systemTitle(title)) {
      AfxMessageBox(kSystemFile, MB_ICONEXCLAMATION);
      continue;
    }
    // Asked here, while another name can still be chosen; otherwise the write itself would refuse
    // with FLOW_ERR_ACCESS.
    if (exists(dlg.GetPathName()) && readOnly(dlg.GetPathName())) {
      AfxMessageBox(title + kReadOnly, MB_ICONEXCLAMATION);
      continue;
    }
    CreateFlowMasterFileInfoFromPath(dlg.GetPathName(), &m_current);
    return true;
  }
}

bool ACD_FlowSizeTableChangeDlg::Save() {
  // A table without a file, an existing file with a system title and a read-only file all lead to
  // the save-as dialog, the first of them without a message.
  if (m_current.path.IsEmpty() || (exists(m_current.path) && (systemTitle(m_current.title) || readOnly(m_current.path)))) {
    if (!m_current.path.IsEmpty())
      AfxMessageBox(systemTitle(m_current.title) ? CString(kSystemFile) : m_current.title + kReadOnly, MB_ICONEXCLAMATION);
    if (!SaveAs()) return false;
  }
  // A file is written in ascending order of size only, and not at all when the order test fails.
  // The refill then shows the sorted rows.
  if (!ReadGrid(true, true)) return false;
  FillGrid();
  CStringArray notes;
  const std::string text = NotesText().str();
  size_t from = 0;
  // "a\r\n\r\nb" gives the notes "a", "" and "b"; a line end at the very end adds no empty note.
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    notes.Add(text.substr(from, at - from).c_str());
  if (from < text.size()) notes.Add(text.substr(from).c_str());
  if (const uint32_t r = acmdFlowSaveSizeTableMaster(m_current.path, &m_rows, &notes)) {
    acmdFlowShowMessage(r);
    return false;
  }
  m_notes.Copy(notes);
  // The state Changed() compares with, notes text and map, is renewed only after the write has
  // succeeded.
  m_savedNotes = NotesText();
  m_readFaults = false;
  MoveToFront();
  RebuildMap();
  FillCombo();
  EnableButtons();
  return true;
}

void ACD_FlowSizeTableChangeDlg::OnSelectTable() {
  HWND combo = ::GetDlgItem(m_hWnd, IDC_FLOWEDIT_COMBO);
  const int sel = combo ? int(::SendMessageA(combo, CB_GETCURSEL, 0, 0)) : -1;
  if (AskBeforeLeaving() == Leave::Stay) {
    // The combo already shows the new choice; refilling it selects the current table again.
    FillCombo();
    return;
  }
  if (m_known.IsEmpty()) {
    // Nothing is left to choose: the built-in table is written into the default folder.
    CString path;
    GetFlowMasterDefaultPath(&path);
    path += FLOW_TITLE_400;
    path += ".csv";
    FLOW_SizeTableRows rows(50, 10);
    CStringArray notes;
    acmdFlowSetSystemSizeTable(&rows, &notes);
    if (const uint32_t r = acmdFlowSaveSizeTableMaster(path, &rows, &notes)) acmdFlowShowMessage(r);
    CreateFlowMasterFileInfoFromPath(path, &m_current);
  } else if (sel >= 0 && sel < int(m_known.GetSize())) {
    // A copy, because RemoveEntry may remove the very element that was chosen.
    const tagFLOW_MasterFileInfo chosen = m_known[sel];
    if (!exists(chosen.path)) {
      AfxMessageBox(CString(kNoFile) + chosen.path, MB_ICONERROR);
      RemoveEntry(chosen.path);
    }
    m_current = chosen;
  }
  EnableButtons();
  LoadCurrent();
  FillGrid();
  FillNotes();
  m_savedNotes = NotesText();
  // Comes after LoadCurrent, which can reorder the list and fall back to another table; the combo
  // then shows the current one.
  FillCombo();
}

void ACD_FlowSizeTableChangeDlg::OnBrowse() {
  if (AskBeforeLeaving() == Leave::Stay) return;
  // FlowSizeFileOpen starts in the folder of the first known table, so the current one is put
  // there.
  MoveToFront();
  tagFLOW_MasterFileInfo chosen;
  // Local arrays, so that cancelling or a refused file leaves the table on show untouched.
  FLOW_SizeTableRows rows(50, 10);
  CStringArray notes;
  const uint32_t r = FlowSizeFileOpen(&m_known, &chosen, &rows, &notes, 1);
  if (r == FLOW_ERR_OPEN) {
    acmdFlowShowMessage(adftMsg(0x500A8817), "\n", chosen.path);
    return;
  }
  if (r == FLOW_MSG_FORMAT) {
    acmdFlowShowMessage(r);
    return;
  }
  if (r != 0) {
    acmdFlowShowMessage(r);
    m_readFaults = true;
  }
  for (INT_PTR i = m_known.GetSize() - 1; i >= 0; --i)
    if (!exists(m_known[i].path)) m_known.RemoveAt(i);
  // Cancelling returns 0 as well; only the empty path tells it apart. A new name arrives with a
  // path but without rows and starts an empty table.
  if (chosen.path.IsEmpty()) return;   // cancelled
  m_current = chosen;
  m_rows.RemoveAll();
  for (uint32_t i = 0; i < rows.GetSize(); ++i) m_rows.Add(rows[i]);
  m_notes.Copy(notes);
  RebuildMap();
  FillGrid();
  FillNotes();
  m_savedNotes = NotesText();
  MoveToFront();
  FillCombo();
  EnableButtons();
}

void ACD_FlowSizeTableChangeDlg::OnAdd() {
  ACD_FlowYokeiFlowInputDlg dlg(m_hWnd);
  if (dlg.DoModal() != IDOK) return;
  ReadGrid(false, false);
  // The insert position: the row count means behind the last row, 0xFFFFFFFF after a hit that
  // nothing is to be inserted. With 20, 25, 40 a new 32 gets position 2, in front of 40, while a
  // new 25 only replaces the flow.
  uint32_t at = m_rows.GetSize();
  for (uint32_t i = 0; i < m_rows.GetSize(); ++i) {
    if (m_rows[i].size == dlg.m_nSize) {
      m_rows[i].flow = dlg.m_dFlow;
      at = 0xFFFFFFFFu;
      break;
    }
    if (m_rows[i].size > dlg.m_nSize) {
      at = i;
      break;
    }
  }
  if (at != 0xFFFFFFFFu) {
    const tagFLOW_SizeTableMaster row{uint16_t(dlg.m_nSize), dlg.m_dFlow};
    m_rows.Insert(&row, at == m_rows.GetSize() ? 0xFFFFFFFFu : at);
  }
  FillGrid();
}

void ACD_FlowSizeTableChangeDlg::OnDelete() {
  int col = 0, row = 0;
  m_grid.GetActiveCell(&col, &row);
  ReadGrid(false, false);
  const int i = row - kFirstRow;
  // The header row gives -1, so nothing is deleted while it is active.
  if (i < 0 || i >= int(m_rows.GetSize())) return;
  m_rows.RemoveAt(uint32_t(i));
  FillGrid();
}

// A click on the header row turns the sort order over and sorts every row by its size.
void ACD_FlowSizeTableChangeDlg::OnHeaderClick() {
  ReadGrid(false, false);
  // 1 is ascending, 2 descending; rows of equal size keep their order either way.
  m_sortOrder = m_sortOrder == 1 ? 2 : 1;
  std::vector<tagFLOW_SizeTableMaster> rows;
  for (uint32_t i = 0; i < m_rows.GetSize(); ++i) rows.push_back(m_rows[i]);
  std::stable_sort(rows.begin(), rows.end(), [this](const tagFLOW_SizeTableMaster& a, const tagFLOW_SizeTableMaster& b) {
    return m_sortOrder == 1 ? a.size < b.size : a.size > b.size;
  });
  m_rows.RemoveAll();
  for (const tagFLOW_SizeTableMaster& r : rows) m_rows.Add(r);
  FillGrid();
}

void ACD_FlowSizeTableChangeDlg::OnTake() {
  // Marks this way out as different from a plain OK; the sorted rows, saved or not, go out in
  // m_outRows. The base OnOK is called directly, past the question about unsaved changes.
  m_takeSizes = true;
  acmdFlowKnownTables.Copy(m_known);
  ReadGrid(true, false);
  m_outTable = m_current;
  m_outRows.RemoveAll();
  for (uint32_t i = 0; i < m_rows.GetSize(); ++i) m_outRows.Add(m_rows[i]);
  BDL_CDialog::OnOK();
}

void ACD_FlowSizeTableChangeDlg::OnOK() {
  if (m_readFaults || Changed()) {
    if (AskBeforeLeaving() == Leave::Stay) {
      FillCombo();
      return;
    }
    MoveToFront();
  }
  // Reached only when the dialog really closes, so a Stay leaves the shared list alone.
  acmdFlowKnownTables.Copy(m_known);
  BDL_CDialog::OnOK();
}

BOOL ACD_FlowSizeTableChangeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == IDC_FLOWEDIT_COMBO && code == CBN_SELCHANGE) {
    OnSelectTable();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_FLOWEDIT_BROWSE: OnBrowse(); return TRUE;
      case IDC_FLOWEDIT_ADD: OnAdd(); return TRUE;
      case IDC_FLOWEDIT_DELETE: OnDelete(); return TRUE;
      case IDC_FLOWEDIT_TAKE: OnTake(); return TRUE;
      case IDC_FLOWEDIT_SAVE:
        // "保存(&N)" asks for the name to save under; the name taken becomes the current table.
        if (SaveAs()) Save();
        return TRUE;
      default: break;
    }
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_FlowSizeTableChangeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_FLOWEDIT_GRID && nm->hdr.code == CSS_EVENT_CHANGE) {
    // Keeps m_rows in step with the typed cells, while events caused by FillGrid are ignored.
    // ReadGrid does not write to the grid, so it raises no new change.
    if (!m_filling) ReadGrid(false, false);
    return TRUE;
  }
  if (nm && int(nm->hdr.idFrom) == IDC_FLOWEDIT_GRID && nm->hdr.code == CSS_EVENT_CLICK && nm->row == kFirstRow - 1) {
    if (!m_filling) OnHeaderClick();
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}

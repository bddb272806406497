// The table choice bar of the pipe-size change and the list of known tables.
#include "ACD_FlowSizeTableDlg.h"
#include "ACD_FlowSizeChangeJogaiDlg.h"
#include "ACD_FlowSizeTableChangeDlg.h"
#include <string>
#include "framekit.h"
#include "mfc/afxfile.h"
#include <cstring>

// Keeps one module-wide list of pipe-size tables with the table in force at its front, and lets
// the user switch, browse and edit from a small bar. FillTableList seeds the list from the history
// or the system tables; later choices move an entry to the front only once its file has been read.
// The combo is rebuilt from the list, so combo index and list index agree. Editing can span
// several editor runs: RunEditor stores the unfinished rows and hides the bar, then HandSizes
// merges the picked sizes and runs the editor again.
FLOW_MasterFileInfoArray acmdFlowKnownTables;

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "配管サイズ選定テーブル：", 4, 6, 90, 10, false, nullptr, false},
    {IDC_FLOWTBL_COMBO, K::ComboList, "", 96, 4, 140, 120, false, nullptr, false},
    {IDC_FLOWTBL_BROWSE, K::Button, "参照(&S)", 240, 4, 20, 14, false, nullptr, false},
    {IDC_FLOWTBL_EDIT, K::Button, "編集(&U)...", 264, 4, 50, 14, false, nullptr, false},
    {IDC_FLOWTBL_JYOGAI, K::Button, "ｻｲｽﾞ変更除外設定(&E)...", 318, 4, 90, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 412, 4, 30, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_FLOW_SIZE_TABLE_TEMPLATE, nullptr, 446, 22, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(std::size(kControls))};

bool exists(const CString& path) {
  CFileStatus status;
  return !path.IsEmpty() && CFile::GetStatus(path, status);
}

tagFLOW_MasterFileInfo infoOf(const CString& path) {
  tagFLOW_MasterFileInfo info;
  CreateFlowMasterFileInfoFromPath(path, &info);
  return info;
}

CString systemTablePath(const char* title) {
  CString path;
  GetFlowMasterDefaultPath(&path);
  path += title;
  path += ".csv";
  return path;
}

}  // namespace

bool acmdFlowIsSystemTitle(const CString& title) {
  return std::strcmp(title, FLOW_TITLE_300) == 0 || std::strcmp(title, FLOW_TITLE_400) == 0 ||
         std::strcmp(title, FLOW_TITLE_500) == 0;
}

// Relies on rows that ascend by size, because the scan stops at the first larger one. With rows 20
// and 32, size 25 stops at index 1 and goes in before 32, while size 40 finds no larger row and is
// appended. The sizes themselves may come in any order, and a repeated one is found as held the
// second time.
void acmdFlowMergeSizes(FLOW_SizeTableRows& rows, const std::vector<int>& sizes) {
  if (!rows.handle) rows.Create(50, 10);
  for (int size : sizes) {
    uint32_t at = rows.GetSize();
    bool held = false;
    for (uint32_t i = 0; i < rows.GetSize(); ++i) {
      if (rows[i].size == size) {
        held = true;
        break;
      }
      if (rows[i].size > size) {
        at = i;
        break;
      }
    }
    if (held) continue;
    const tagFLOW_SizeTableMaster row{uint16_t(size), 0.0};
    // The index 0xFFFFFFFF asks Insert to append; a real index puts the row in front of the one
    // found.
    rows.Insert(&row, at == rows.GetSize() ? 0xFFFFFFFFu : at);
  }
}

ACD_FlowSizeTableDlg::ACD_FlowSizeTableDlg()
    : ADL_CDialog(ADFT_MODULE_NAME, 1, &kTemplate, nullptr), m_rows(50, 10), m_editRows(50, 10) {}

BOOL ACD_FlowSizeTableDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The bar stands at the right edge of its owner's client area, inside the desktop.
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  if (!owner) owner = ::GetParent(m_hWnd);
  RECT client{};
  if (owner && ::GetClientRect(owner, &client)) {
    POINT right{client.right, 0};
    ::ClientToScreen(owner, &right);
    RECT r = WindowRect();
    const LONG width = r.right - r.left, height = r.bottom - r.top;
    // Aligns the right edges. With the client edge at x = 2000, a bar 700 wide would start at
    // 1300; on a desktop ending at 1920 it is pushed back to 1220. The top and the size stay as
    // they were.
    LONG left = right.x - width;
    RECT desktop{};
    if (::GetWindowRect(::GetDesktopWindow(), &desktop) && desktop.right > desktop.left && left + width > desktop.right)
      left = desktop.right - width;
    MoveDialog(RECT{left, r.top, left + width, r.top + height});
  }
  return TRUE;
}

void ACD_FlowSizeTableDlg::DropMissing() {
  // Runs from the end because RemoveAt shifts the later entries down, which would make a forward
  // loop skip one.
  for (INT_PTR i = acmdFlowKnownTables.GetSize() - 1; i >= 0; --i)
    if (!exists(acmdFlowKnownTables[i].path)) acmdFlowKnownTables.RemoveAt(i);
}

void ACD_FlowSizeTableDlg::FillTableList() {
  bool have300 = false, have400 = false, have500 = false;
  auto note = [&](const CString& title) {
    have300 |= std::strcmp(title, FLOW_TITLE_300) == 0;
    have400 |= std::strcmp(title, FLOW_TITLE_400) == 0;
    have500 |= std::strcmp(title, FLOW_TITLE_500) == 0;
  };
  DropMissing();
  for (INT_PTR i = 0; i < acmdFlowKnownTables.GetSize(); ++i) note(acmdFlowKnownTables[i].title);

  if (acmdFlowKnownTables.IsEmpty()) {
    CStringArray history;
    GetFlowSizeTblHistoryFromFile(&history);   // no history is no error
    for (INT_PTR i = 0; i < history.GetSize(); ++i) {
      tagFLOW_MasterFileInfo info = infoOf(history[i]);
      note(info.title);
      if (exists(info.path)) acmdFlowKnownTables.Add(info);
    }
  }

  // Reached with an empty list only when neither the known tables nor the history gave a file that
  // still exists.
  if (acmdFlowKnownTables.IsEmpty()) {
    // The system tables in the default folder: 500, 300 and 400 each put in front when present,
    // so the list reads 400, 300, 500; the 400 table stands in for them all when none is there.
    bool any = false;
    for (const char* title : {FLOW_TITLE_500, FLOW_TITLE_300, FLOW_TITLE_400}) {
      CString path = systemTablePath(title);
      const bool present = exists(path);
      any |= present;
      if (present || (title == FLOW_TITLE_400 && !any)) acmdFlowKnownTables.InsertAt(0, infoOf(path));
    }
    // With no system file present, the loop has added just the 400 entry, so index 0 is valid
    // here. A failed save is reported, but the built-in rows still stay in force in the bar.
    if (!any) {
      // None of them exists: the built-in table is written and becomes the current table.
      tagFLOW_MasterFileInfo info = acmdFlowKnownTables[0];
      acmdFlowSetSystemSizeTable(&m_rows, &m_notes);
      if (uint32_t r = acmdFlowSaveSizeTableMaster(info.path, &m_rows, &m_notes)) acmdFlowShowMessage(r, nullptr, nullptr);
      m_current = info;
      ShowCombo();
      return;
    }
  } else {
    // The list already has entries here, so system tables not yet noted by title go to its end and
    // leave the first entry, which is read below, in place.
    const struct {
      const char* title;
      bool have;
    } missing[] = {{FLOW_TITLE_300, have300}, {FLOW_TITLE_400, have400}, {FLOW_TITLE_500, have500}};
    for (const auto& m : missing) {
      CString path = systemTablePath(m.title);
      if (!m.have && exists(path)) acmdFlowKnownTables.Add(infoOf(path));
    }
  }
  ReadTable(acmdFlowKnownTables[0].path);
  ShowCombo();
}

bool ACD_FlowSizeTableDlg::ReadTable(const CString& path) {
  // Reading goes into locals so that a file that cannot be opened leaves the members untouched.
  // Other fault codes are only reported, and the rows that were read are still taken over.
  FLOW_SizeTableRows rows(50, 10);
  CStringArray notes;
  uint32_t r = acmdFlowReadSizeTableMaster(&rows, path, &notes);
  if (r == FLOW_ERR_OPEN) {
    acmdFlowShowMessage(adftMsg(0x500A8817), "\n", path);
    return false;
  }
  if (r) acmdFlowShowMessage(r, nullptr, nullptr);
  m_rows = rows;
  m_notes.Copy(notes);
  m_current = infoOf(path);
  return true;
}

// The info must not refer to an element of the known tables, since matching entries are removed
// before it is inserted. OnSelectTable therefore works on a copy of the chosen entry.
void ACD_FlowSizeTableDlg::MoveToFront(const tagFLOW_MasterFileInfo& info) {
  for (INT_PTR i = acmdFlowKnownTables.GetSize() - 1; i >= 0; --i)
    if (acmdFlowKnownTables[i].path.CompareNoCase(info.path) == 0) acmdFlowKnownTables.RemoveAt(i);
  acmdFlowKnownTables.InsertAt(0, info);
  ShowCombo();
}

void ACD_FlowSizeTableDlg::RefillCombo() {
  DropMissing();
  if (acmdFlowKnownTables.IsEmpty()) {
    // Blanked first because FillTableList leaves m_current as it is when the table cannot be
    // opened; the entry whose file is gone must not remain current.
    m_current = tagFLOW_MasterFileInfo{};
    FillTableList();
    return;
  }
  m_current = acmdFlowKnownTables[0];
  ShowCombo();
}

void ACD_FlowSizeTableDlg::ShowCombo() {
  if (!HasWindow()) return;
  ComboReset(IDC_FLOWTBL_COMBO);
  for (INT_PTR i = 0; i < acmdFlowKnownTables.GetSize(); ++i)
    ComboAdd(IDC_FLOWTBL_COMBO, acmdFlowKnownTables[i].title.str());
  // The front entry is the current table, so the selection is index 0, or -1 for an empty list.
  ComboSetCurSel(IDC_FLOWTBL_COMBO, acmdFlowKnownTables.IsEmpty() ? -1 : 0);
}

void ACD_FlowSizeTableDlg::OnSelectTable() {
  const int sel = ComboGetCurSel(IDC_FLOWTBL_COMBO);
  if (sel < 0 || sel >= acmdFlowKnownTables.GetSize()) return;
  const tagFLOW_MasterFileInfo chosen = acmdFlowKnownTables[sel];
  CString path = chosen.path;
  // When the file is gone, the list is refilled and the path switches to the table that is now
  // current. The read below then loads that one instead of the vanished choice.
  if (!exists(path)) {
    CString text = "配管サイズ選定テーブルファイルが存在しません。\n";
    text += path;
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    RefillCombo();
    path = m_current.path;
  }
  if (ReadTable(path)) {
    MoveToFront(m_current);
    BGB_sCSys.interactionFlag = 1;
  } else {
    // The file exists but could not be opened, so RefillCombo alone would keep it. Its entry is
    // taken out by hand first, and the next one becomes current.
    for (INT_PTR i = acmdFlowKnownTables.GetSize() - 1; i >= 0; --i)
      if (acmdFlowKnownTables[i].path.CompareNoCase(path) == 0) acmdFlowKnownTables.RemoveAt(i);
    RefillCombo();
  }
}

void ACD_FlowSizeTableDlg::OnBrowse() {
  tagFLOW_MasterFileInfo chosen;
  FLOW_SizeTableRows rows(50, 10);
  CStringArray notes;
  const uint32_t r = FlowSizeFileOpen(&acmdFlowKnownTables, &chosen, &rows, &notes, 0);
  // The two tests that return here leave the bar's table as it was. Any other code is shown
  // further down and the table is used all the same, so the order of the tests matters.
  if (r == FLOW_ERR_OPEN) {
    acmdFlowShowMessage(adftMsg(0x500A8817), "\n", chosen.path);
    return;
  }
  if (r == FLOW_MSG_FORMAT) {
    acmdFlowShowMessage(r, nullptr, nullptr);
    return;
  }
  if (r) acmdFlowShowMessage(r, nullptr, nullptr);
  // An empty path means that no table was chosen; the list is still refreshed, which drops entries
  // whose files are gone.
  if (chosen.path.IsEmpty()) {
    RefillCombo();
    return;
  }
  m_rows = rows;
  m_notes.Copy(notes);
  m_current = chosen;
  MoveToFront(chosen);
  BGB_sCSys.interactionFlag = 1;
}

bool ACD_FlowSizeTableDlg::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_FLOWTBL_COMBO && code == CBN_SELCHANGE) {
    OnSelectTable();
    return true;
  }
  if (id == IDC_FLOWTBL_BROWSE && code == BN_CLICKED) {
    OnBrowse();
    return true;
  }
  if (id == IDC_FLOWTBL_EDIT && code == BN_CLICKED) {
    OnEdit();
    return true;
  }
  if (id == IDC_FLOWTBL_JYOGAI && code == BN_CLICKED) {
    OnExclusions();
    return true;
  }
  return false;
}

void ACD_FlowSizeTableDlg::SaveHistory() const {
  if (acmdFlowKnownTables.IsEmpty()) return;
  CStringArray paths;
  for (INT_PTR i = 0; i < acmdFlowKnownTables.GetSize(); ++i) paths.Add(acmdFlowKnownTables[i].path);
  SaveFlowSizeTblHistoryInFile(&paths);
}

void ACD_FlowSizeTableDlg::OnExclusions() {
  const CString path = acmdFlowJyogaiMasterPath();
  FLOW_SizeHenkoJyogaiMasterArray rows;
  if (acmdFlowReadSizeHenkoJyogaiMaster(&rows, path) != 0) {
    acmdFlowShowMessage(adftMsg(0x500A8815), "\n", path);
    return;
  }
  // The dialog gets the address of the local rows, and these same rows are what is written after
  // OK.
  ACD_FlowSizeChangeJogaiDlg dlg(CWnd::FromHandle(m_hWnd), &rows);
  const bool ok = dlg.DoModal() == IDOK;
  BGB_sCSys.interactionFlag = 1;
  // The master is written only when the settings were confirmed.
  if (ok && acmdFlowSaveSizeHenkoJyogaiMaster(&rows, path) != 0) acmdFlowShowMessage(adftMsg(0x500A8815), "\n", path);
}

// The host command that lets the running step take picks (the pipe whose sizes the editor takes).
constexpr int kCmdTakePicks = 35592;

void ACD_FlowSizeTableDlg::OnEdit() {
  // Refreshing first makes sure the editor opens on an entry still in the list, not on a table
  // whose file has gone.
  RefillCombo();
  RunEditor(m_current, nullptr);
}

void ACD_FlowSizeTableDlg::RunEditor(const tagFLOW_MasterFileInfo& table, const FLOW_SizeTableRows* rows) {
  ACD_FlowSizeTableChangeDlg dlg(CWnd::FromHandle(m_hWnd), table, rows, &m_notes);
  // Cleared before the editor runs, so that closing it without OK, or without asking for sizes,
  // leaves no wait behind.
  m_waitSizes = false;
  const bool ok = dlg.DoModal() == IDOK;
  BGB_sCSys.interactionFlag = 1;
  if (!ok) return;
  RefillCombo();
  if (!dlg.m_takeSizes) return;
  m_waitSizes = true;
  // The dialog is a local, so its table and rows are kept in members until HandSizes is called. On
  // a repeat run the arguments refer to these very members, which is why they are overwritten only
  // after the dialog has closed.
  m_editTable = dlg.m_outTable;
  m_editRows = dlg.m_outRows;
  HWND view = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : bwndGetMainFrame();
  if (view) ::SetFocus(view);
  // Posted, not sent, so the command is handled from the message loop after the bar has been
  // hidden and this call has returned.
  if (HWND main = bwndGetMainFrame()) ::PostMessageA(main, WM_COMMAND, kCmdTakePicks, 0);
  ShowWindow(SW_HIDE);
}

void ACD_FlowSizeTableDlg::HandSizes(const std::vector<int>& sizes) {
  // The wait ends before the editor opens, because the user may ask for sizes again in it and
  // RunEditor then sets the flag anew. With no sizes the editor simply reopens on the stored rows.
  m_waitSizes = false;
  ShowWindow(SW_SHOWNOACTIVATE);
  acmdFlowMergeSizes(m_editRows, sizes);
  RunEditor(m_editTable, &m_editRows);
}

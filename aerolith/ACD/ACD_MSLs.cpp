// The L-dimension page of the master maintenance.
#include "ACD_MSLs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_MSMT.h"
#include "ACD_MSMT_Builtin.h"
#include "framekit.h"

namespace {
constexpr int kKindList = 2010;
constexpr int kGrid = 2189;
constexpr int kLCols = 10;   // grid columns 2 to 11
constexpr COLORREF kGrey = 0xC0C0C0;

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_LSUNPOU), "", WS_CHILD, {
    {-1, WC_STATICA, "管材種(&N)：", 0, false, {}, {7, 7, 50, 10}},
    {kKindList, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {60, 5, 120, 120}},
    {kGrid, WC_CELLSHEETA, "", 0, false, {}, {7, 24, 290, 233}},
}, {0, 0, 304, 264}});

// Empty or non-numeric text reads as 0, which the checks below treat as a length that is not set.
int cellValue(ADL_CSpreadSheet& grid, int col, int row) { return std::atoi(grid.GetText(col, row).c_str()); }
}  // namespace

ACD_CLsunpouMS::ACD_CLsunpouMS(CWnd* parent) : CDialog(ACD_TMPL_LSUNPOU, nullptr), m_parent(parent) {}

ACD_CLsunpouMS::~ACD_CLsunpouMS() {
  if (m_hWnd) DestroyWindow();
}

// Keeps the pointer, not a copy of the blocks, so the table must outlive the page. Call it before
// CreatePage, because OnInitDialog fills the kind list from m_kinds.
void ACD_CLsunpouMS::SetData(ACD_TeijakBlock* table, const ZMF_CTyokukanMasterArr& kinds) {
  m_table = table;
  m_kinds = kinds;
}

BOOL ACD_CLsunpouMS::CreatePage(CWnd* parent) {
  m_parent = parent;
  return Create(ACD_TMPL_LSUNPOU, parent);
}

void ACD_CLsunpouMS::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

void ACD_CLsunpouMS::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kKindList, m_list);
  DDX_Control(pDX, kGrid, m_grid);
}

BOOL ACD_CLsunpouMS::OnInitDialog() {
  CDialog::OnInitDialog();
  m_shown = 0;
  // The title row of the grid: the nominal size and the ten lengths.
  m_grid.SetMaxCols(1 + kLCols);
  m_grid.SetText(1, 1, "呼径[A]");
  for (int l = 1; l <= kLCols; ++l) {
    char title[16];
    std::snprintf(title, sizeof title, "(%d)", l);
    m_grid.SetText(1 + l, 1, title);
  }
  // The list is filled in the order of m_kinds, and GetSelection passes the list position to
  // acdPipeKindCode. Sorting or filtering the list would show the lengths of another kind.
  for (uint32_t i = 0; i < m_kinds.count; ++i) {
    const tagZMF_TyokukanMaster& k = m_kinds[i];
    // A name may fill its whole field without a terminating zero, so its length is bounded by the
    // field size.
    m_list.AddString(std::string(k.name, strnlen(k.name, sizeof k.name)).c_str());
  }
  m_list.SetCurSel(0);
  m_grid.SetActiveCell(2, 2);
  ShowData();
  return FALSE;
}

// Finds the block by comparing kind codes, not by list position. The item count is clamped to the
// size of the items array, so a bad count in the data cannot send the callers' loops past it.
void ACD_CLsunpouMS::GetSelection(int* shown, int* rows, int* block) {
  m_shown = m_list.m_hWnd ? m_list.GetCurSel() : m_shown;
  if (shown) *shown = m_shown;
  const std::string code = acdPipeKindCode(m_shown);
  if (!m_table) return;
  for (int b = 0; b < ACD_TEIJAK_BLOCKS; ++b) {
    if (acdTeijakCode(m_table[b]) != code) continue;
    if (rows) *rows = std::clamp<int>(m_table[b].head.itemCount, 0, ACD_TEIJAK_ITEMS);
    if (block) *block = b;
    return;
  }
}

void ACD_CLsunpouMS::ShowData() {
  GetSelection(&m_shown, &m_rows, &m_block);
  m_grid.SetReDraw(false);
  m_grid.SetMaxRows(m_rows + 1);
  m_grid.SetProcessTab(true);
  for (int r = 0; m_table && r < m_rows; ++r) {
    const ACD_StdLenItem& it = m_table[m_block].items[r];
    // Row 1 holds the titles and column 1 the sizes, so item r is in row r + 2 and length l in
    // column l + 2: the third length of the first item is at column 4, row 2.
    const int row = r + 2;
    m_grid.SetCellType(1, row, CSS_CellType::Text);
    m_grid.SetLock(1, row, true);
    m_grid.SetAlign(1, row, 2);
    m_grid.SetBackColor(1, row, kGrey);
    m_grid.SetBorder(1, row, 1);
    char text[32];
    std::snprintf(text, sizeof text, "%d　", it.size);
    m_grid.SetText(1, row, text);
    for (int l = 0; l < kLCols; ++l) {
      std::snprintf(text, sizeof text, "%d", it.lengths[l]);
      m_grid.SetText(2 + l, row, text);
    }
  }
  m_grid.SetReDraw(true);
}

// The cast to unsigned turns a negative entry into a very large number, so one comparison refuses
// both -1 and 10001, while 0 and 10000 pass.
int ACD_CLsunpouMS::CheckInput() {
  for (int col = 2; col <= 1 + kLCols; ++col)
    for (int row = 2; row <= m_rows + 1; ++row)
      if (static_cast<unsigned>(cellValue(m_grid, col, row)) > 10000u) {
        m_grid.SetActiveCell(col, row);
        return 0;
      }
  return 1;
}

// Lengths must rise strictly from left to right, with zeros only after the last one. 1000, 2000, 0
// passes; 2000, 2000 is refused at the second cell; 1000, 0, 3000 is refused at the zero.
int ACD_CLsunpouMS::CheckOrder() {
  for (int row = 2; row <= m_rows + 1; ++row)
    for (int k = 2; k <= kLCols; ++k) {
      int a = cellValue(m_grid, k, row), b = cellValue(m_grid, k + 1, row);
      if (a != 0 && b != 0 && a >= b) {
        m_grid.SetActiveCell(k + 1, row);
        return 0;
      }
      if (a == 0 && b != 0) {
        m_grid.SetActiveCell(k, row);
        return 0;
      }
    }
  return 1;
}

void ACD_CLsunpouMS::GetData(ACD_TeijakBlock* target) {
  if (!target || !m_table || target == m_table) return;   // the page edits the dialog's buffer in place
  for (int b = 0; b < ACD_TEIJAK_BLOCKS; ++b) {
    int n = std::clamp<int>(m_table[b].head.itemCount, 0, ACD_TEIJAK_ITEMS);
    for (int r = 0; r < n; ++r)
      std::memcpy(target[b].items[r].lengths, m_table[b].items[r].lengths, sizeof target[b].items[r].lengths);
  }
}

// Writes to the block of the kind now selected in the list, so it must run while the grid still
// shows that kind. Lengths up to 10000 fit the 16-bit fields.
void ACD_CLsunpouMS::StoreGrid() {
  GetSelection(&m_shown, &m_rows, &m_block);
  if (!m_table) return;
  for (int l = 0; l < kLCols; ++l)
    for (int r = 0; r < m_rows; ++r)
      m_table[m_block].items[r].lengths[l] = static_cast<int16_t>(cellValue(m_grid, 2 + l, r + 2));
}

bool ACD_CLsunpouMS::InitButtonHeld() const {
  auto* dlg = dynamic_cast<ACD_CMSMenteBase*>(m_parent);
  return dlg && dlg->InitButton().pressed == 1;
}

// While the initialise button is held down, a change is neither checked nor stored. Otherwise the
// changed cell is tested for range and the whole grid stored at once; the order of a row is tested
// later, on a kind change, on leaving the page or on applying.
void ACD_CLsunpouMS::OnCellChange(int col, int row) {
  if (InitButtonHeld()) return;
  m_shown = m_list.GetCurSel();
  if (m_parent) m_parent->GetDlgItem(ACD_MSM_APPLY)->EnableWindow(TRUE);
  int v = cellValue(m_grid, col, row);
  if (static_cast<unsigned>(v) > 10000u) {
    acdMsmMessage(0x50040095);
    m_grid.SetEditEnterAction(CSS_ENTER_SAME);
    return;
  }
  StoreGrid();
}

// The list already has the new kind, but the grid and m_rows still belong to the old one, so the
// checks run on the old entries. A refusal puts the list back to m_shown; setting the selection by
// code sends no CBN_SELCHANGE, so this does not run again.
void ACD_CLsunpouMS::OnKindChange() {
  if (!CheckInput()) {
    acdMsmMessage(0x50040095);
    m_list.SetCurSel(m_shown);
    return;
  }
  if (!CheckOrder()) {
    acdMsmMessage(0x50040089);
    m_list.SetCurSel(m_shown);
    return;
  }
  ShowData();
}

BOOL ACD_CLsunpouMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kKindList && HIWORD(wParam) == CBN_SELCHANGE) {
    OnKindChange();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_CLsunpouMS::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && static_cast<int>(nm->idFrom) == kGrid && nm->code == CSS_EVENT_CHANGE) {
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    OnCellChange(cell->col, cell->row);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

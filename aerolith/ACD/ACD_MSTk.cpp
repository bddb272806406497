// The pipe kind symbols page of the master maintenance.
#include "ACD_MSTk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_MSMT.h"

namespace {
// Shows one grid row per pipe kind and keeps its cells in step with the records that have the same
// code. FillGrid writes the records into the grid, and StoreGrid reads the whole grid back into
// them. A changed cell is tested first and stored only when accepted, so GetData hands out the
// records without looking at the grid. CheckInput puts the same test to the edited and the locked
// columns alike.
constexpr int kGrid = 2190;
constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kLocked = 0x969696;

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TYOKKANSYU), "", WS_CHILD, {
    {kGrid, WC_CELLSHEETA, "", 0, false, {}, {7, 7, 290, 249}},
}, {0, 0, 304, 263}});

template <size_t N>
std::string field(const char (&f)[N]) {
  return std::string(f, strnlen(f, N));
}
template <size_t N>
void put(char (&f)[N], const std::string& text) {
  std::memset(f, 0, N);
  std::memcpy(f, text.data(), std::min(N - 1, text.size()));
}

// Compares the whole array, including bytes after a closing zero, so two codes match only if they
// are padded alike.
bool sameCode(const tagZMF_TyokukanMaster& a, const tagZMF_TyokukanMaster& b) {
  return std::memcmp(a.code, b.code, sizeof a.code) == 0;
}
}  // namespace

// Column 2 takes 1 to 6 characters of the set, so lower case fails; strchr also finds the closing
// zero, hence the extra test for it. Column 4 must be a number to its last character: "0.00005"
// and "10" pass, "10.5" and "0.1mm" fail.
int acdTyokkansyuCellOk(int column, const std::string& text) {
  if (column == 2) {
    if (text.empty() || text.size() > 6) return 0;
    for (char c : text)
      if (!std::strchr("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()", c) || c == 0) return 0;
    return 1;
  }
  if (column == 3) return !text.empty() && text.size() <= 4 ? 1 : 0;
  if (column == 4) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end) return 0;
    return v >= 0.00001 && v <= 10 ? 1 : 0;
  }
  return 1;
}

ACD_CTyokkansyuMS::ACD_CTyokkansyuMS(CWnd* parent) : CDialog(ACD_TMPL_TYOKKANSYU, nullptr), m_parent(parent) {}

ACD_CTyokkansyuMS::~ACD_CTyokkansyuMS() {
  if (m_hWnd) DestroyWindow();
}

int ACD_CTyokkansyuMS::SetData(const ZMF_CTyokukanMasterArr& kinds, const B_CAEAR<tagZMF_TyokukanMaster>& records,
                               int count) {
  m_kinds = kinds;
  m_records = records;
  m_count = count;
  return 1;
}

BOOL ACD_CTyokkansyuMS::CreatePage(CWnd* parent) {
  m_parent = parent;
  return Create(ACD_TMPL_TYOKKANSYU, parent);
}

void ACD_CTyokkansyuMS::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

void ACD_CTyokkansyuMS::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGrid, m_grid);
}

BOOL ACD_CTyokkansyuMS::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.SetMaxCols(4);
  const char* titles[] = {"直管種類名称", "管種記号", "管材記号", "管内面粗度"};
  for (int c = 0; c < 4; ++c) m_grid.SetText(c + 1, 1, titles[c]);
  m_grid.SetActiveCell(2, 2);
  FillGrid();
  return FALSE;
}

// Row 1 holds the titles, so kind k stands in row k + 2: three kinds need four rows and fill rows
// 2 to 4.
void ACD_CTyokkansyuMS::FillGrid() {
  m_grid.SetReDraw(false);
  m_grid.SetMaxRows(static_cast<int>(m_kinds.count) + 1);
  m_grid.SetProcessTab(true);
  for (uint32_t k = 0; k < m_kinds.count; ++k) {
    const int row = static_cast<int>(k) + 2;
    m_grid.SetText(1, row, " " + field(m_kinds[k].name));
    m_grid.SetLock(1, row, true);
    m_grid.SetBackColor(1, row, kGrey);
    m_grid.SetBorder(1, row, 1);
    m_grid.SetUpperCase(2, row, true);
    m_grid.SetUpperCase(3, row, true);
    for (int c : {3, 4}) {
      m_grid.SetLock(c, row, true);
      m_grid.SetBackColor(c, row, kLocked);
    }
    // Blanked first, so a kind without a record shows empty cells rather than earlier text.
    for (int c = 2; c <= 4; ++c) m_grid.SetText(c, row, "");
    for (uint32_t r = 0; r < m_records.count; ++r) {
      const tagZMF_TyokukanMaster& rec = m_records[r];
      if (!sameCode(rec, m_kinds[k])) continue;
      char rough[64];
      // Six decimals are enough for the lower limit: a float 0.00001 is slightly below the limit
      // as a double, but its text "0.000010" reads back as a value that passes.
      std::snprintf(rough, sizeof rough, "%f", static_cast<double>(rec.roughness));
      m_grid.SetText(2, row, field(rec.pipeSymbol));
      m_grid.SetText(3, row, field(rec.materialSymbol));
      m_grid.SetText(4, row, rough);
    }
  }
  m_grid.SetReDraw(true);
}

void ACD_CTyokkansyuMS::StoreGrid() {
  for (int col = 2; col <= 4; ++col)
    for (uint32_t k = 0; k < m_kinds.count; ++k) {
      const std::string text = m_grid.GetText(col, static_cast<int>(k) + 2);
      for (uint32_t r = 0; r < m_records.count; ++r) {
        tagZMF_TyokukanMaster& rec = m_records[r];
        if (!sameCode(rec, m_kinds[k])) continue;
        if (col == 2) put(rec.pipeSymbol, text);
        if (col == 3) put(rec.materialSymbol, text);
        if (col == 4) rec.roughness = static_cast<float>(std::strtod(text.c_str(), nullptr));
      }
    }
}

// Goes column by column, so a bad cell in column 2 of row 5 is reported before one in column 3 of
// row 2. `column` may be null.
int ACD_CTyokkansyuMS::CheckInput(int* column) {
  for (int col = 2; col <= 4; ++col)
    for (uint32_t k = 0; k < m_kinds.count; ++k) {
      const int row = static_cast<int>(k) + 2;
      if (acdTyokkansyuCellOk(col, m_grid.GetText(col, row))) continue;
      if (column) *column = col;
      m_grid.SetActiveCell(col, row);
      return 0;
    }
  return 1;
}

int ACD_CTyokkansyuMS::GetData(ZMF_CTyokukanMasterArr& kinds, B_CAEAR<tagZMF_TyokukanMaster>& records) {
  kinds = m_kinds;
  records = m_records;
  return 1;
}

void ACD_CTyokkansyuMS::ShowData() {
  // After SetData this brings the new records into the grid; the store that follows makes the
  // records equal to the text shown.
  FillGrid();
  StoreGrid();
}

void ACD_CTyokkansyuMS::OnCellChange(int col, int row) {
  auto* dlg = dynamic_cast<ACD_CMSMenteBase*>(m_parent);
  if (dlg && dlg->InitButton().pressed == 1) return;
  if (m_parent) m_parent->GetDlgItem(ACD_MSM_APPLY)->EnableWindow(TRUE);
  // A refused text stays in the grid but returns before StoreGrid, so the records keep their
  // earlier values.
  if (!acdTyokkansyuCellOk(col, m_grid.GetText(col, row))) {
    acdMsmMessage(col == 2 ? 0x5004009B : (col == 3 ? 0x5004009C : 0x5004009A));
    m_grid.SetEditEnterAction(CSS_ENTER_SAME);
    return;
  }
  StoreGrid();
}

BOOL ACD_CTyokkansyuMS::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && static_cast<int>(nm->idFrom) == kGrid && nm->code == CSS_EVENT_CHANGE) {
    // The longer structure may be read only once the id and code have shown that the grid sent
    // this notification.
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    OnCellChange(cell->col, cell->row);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

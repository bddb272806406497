// The usage priorities of design drawings' hidden lines (see ACD_CHideYoto.h).
#include "ACD_CHideYoto.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "codekit.h"
#include "cspreadsheet.h"
#include "framekit.h"
#include "win32/win32.h"
#include "zgb_hideset.h"

namespace {

HS_DIALOG_TEMPLATE({ACD_HIDEYOTO_TEMPLATE, "用途別隠線設定", WS_POPUP | WS_CAPTION, {
    {IDC_HIDEYOTO_GRID, WC_CELLSHEETA, "", 0, false, {}, {7, 7, 230, 160}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {75, 174, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {131, 174, 50, 14}},
    {IDC_HIDEYOTO_HELP, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {187, 174, 50, 14}},
}, {0, 0, 244, 195}});

// Grid row 1 holds the column heads; the usages start at row 2.
constexpr int kFirstRow = 2;
constexpr int kDucts = 20, kPipes = 60;

bool bit(const uint32_t* masks, int i) { return (masks[i / 32] >> (i % 32)) & 1u; }
void setBit(uint32_t* masks, int i, bool on) {
  const uint32_t b = 1u << (i % 32);
  masks[i / 32] = on ? masks[i / 32] | b : masks[i / 32] & ~b;
}

}  // namespace

ACD_CHideYoto::ACD_CHideYoto(CWnd* parent, ZGB_CHideSet* block, const ZGB_CShoki* rows)
    : BDL_CDialog("aerolith.DLL", ACD_HIDEYOTO_TEMPLATE, parent), m_block(block), m_rows(rows) {}

void ACD_CHideYoto::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HIDEYOTO_GRID, m_grid);
}

BOOL ACD_CHideYoto::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  m_grid.SetReDraw(false);
  m_grid.ClearData();
  m_grid.SetMaxCols(ACD_HIDEYOTO_COL_INDEX);
  int count = 0;
  if (m_rows) {
    for (const ZGB_CDuctYoto& r : m_rows->ductYoto) count += r.inUse == 1;
    for (const ZGB_CPipeYoto& r : m_rows->pipeYoto) count += r.inUse == 1;
  }
  m_grid.SetMaxRows(count + 1);
  const char* heads[] = {"用  途", "優先順位", "機器器具で隠線する", "", ""};
  const double widths[] = {1600, 900, 1500, 0, 0};
  for (int c = ACD_HIDEYOTO_COL_NAME; c <= ACD_HIDEYOTO_COL_INDEX; ++c) {
    m_grid.SetText(c, 1, heads[c - 1]);
    m_grid.SetColWidth(c, widths[c - 1]);
  }
  int row = kFirstRow;
  auto put = [&](const char* name, size_t cap, int priority, bool equip, int kind, int index) {
    m_grid.SetText(ACD_HIDEYOTO_COL_NAME, row, std::string(name, strnlen(name, cap)));
    m_grid.SetText(ACD_HIDEYOTO_COL_PRIORITY, row, std::to_string(priority));
    m_grid.SetText(ACD_HIDEYOTO_COL_EQUIP, row, equip ? "1" : "0");
    m_grid.SetText(ACD_HIDEYOTO_COL_KIND, row, std::to_string(kind));
    m_grid.SetText(ACD_HIDEYOTO_COL_INDEX, row, std::to_string(index));
    for (int c : {ACD_HIDEYOTO_COL_NAME, ACD_HIDEYOTO_COL_KIND, ACD_HIDEYOTO_COL_INDEX}) m_grid.SetLock(c, row, true);
    ++row;
  };
  if (m_rows && m_block) {
    for (int i = 0; i < kDucts; ++i)
      if (m_rows->ductYoto[i].inUse == 1)
        put(m_rows->ductYoto[i].name, sizeof m_rows->ductYoto[i].name, m_block->ductPriority[i], bit(&m_block->ductMask, i), 0, i);
    for (int i = 0; i < kPipes; ++i)
      if (m_rows->pipeYoto[i].inUse == 1)
        put(m_rows->pipeYoto[i].name, sizeof m_rows->pipeYoto[i].name, m_block->pipePriority[i], bit(m_block->pipeMask, i), 1, i);
  }
  // The ducts come before the pipes; the first priority is the cell addressed.
  m_grid.SetActiveCell(ACD_HIDEYOTO_COL_PRIORITY, kFirstRow);
  m_grid.SetReDraw(true);
  return TRUE;
}

BOOL ACD_CHideYoto::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_HIDEYOTO_GRID && nm->hdr.code == CSS_EVENT_HEADCLICK) {
    // The order turns round when the head clicked is the one the rows are sorted by (the usage
    // column stands for the kind and row keys); else it is ascending. The usage head sorts by
    // kind and row, the priority head by priority, then kind and row; another head keeps the
    // keys.
    const bool again = (nm->col == ACD_HIDEYOTO_COL_NAME && m_sortCols[0] == ACD_HIDEYOTO_COL_KIND) ||
                       (nm->col == ACD_HIDEYOTO_COL_PRIORITY && m_sortCols[0] == ACD_HIDEYOTO_COL_PRIORITY);
    m_sortDescending = again ? !m_sortDescending : false;
    if (nm->col == ACD_HIDEYOTO_COL_NAME) {
      m_sortCols[0] = ACD_HIDEYOTO_COL_KIND;
      m_sortCols[1] = ACD_HIDEYOTO_COL_INDEX;
      m_sortCols[2] = 0;
    } else if (nm->col == ACD_HIDEYOTO_COL_PRIORITY) {
      m_sortCols[0] = ACD_HIDEYOTO_COL_PRIORITY;
      m_sortCols[1] = ACD_HIDEYOTO_COL_KIND;
      m_sortCols[2] = ACD_HIDEYOTO_COL_INDEX;
    }
    std::vector<CSS_SortKey> keys;
    for (int c : m_sortCols)
      if (c > 0) keys.push_back({c, m_sortDescending});
    m_grid.SortRows(keys);
    return TRUE;
  }
  if (nm && int(nm->hdr.idFrom) == IDC_HIDEYOTO_GRID && nm->hdr.code == CSS_EVENT_LEAVECELL) {
    // A priority cell left empty, at 0 or not a number stays the cell addressed.
    if (nm->col == ACD_HIDEYOTO_COL_PRIORITY && nm->row >= kFirstRow &&
        std::atoi(m_grid.GetText(nm->col, nm->row).c_str()) == 0)
      m_grid.SetActiveCell(nm->col, nm->row);
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}

void ACD_CHideYoto::OnOK() {
  // The cell addressed last, then every other priority, must hold 1 to 100 (a priority is kept
  // in one signed byte): the first that does not is addressed and the dialog stays.
  int col = 0, row = 0;
  m_grid.GetActiveCell(&col, &row);
  auto inRange = [&](int c, int r) {
    const int v = std::atoi(m_grid.GetText(c, r).c_str());
    return v >= 1 && v <= 100;
  };
  bool bad = !inRange(col, row);
  for (int r = kFirstRow; !bad && r <= m_grid.GetMaxRows(); ++r)
    if (!inRange(ACD_HIDEYOTO_COL_PRIORITY, r)) {
      m_grid.SetActiveCell(ACD_HIDEYOTO_COL_PRIORITY, r);
      bad = true;
    }
  if (bad) {
    const char* inserts[] = {"1", "100", nullptr};
    if (bmsgSet(0x404B2, 4, inserts, 0)) bmsgDispMsgBox(0);
    return;
  }
  if (m_block)
    for (int r = kFirstRow; r <= m_grid.GetMaxRows(); ++r) {
      const int kind = std::atoi(m_grid.GetText(ACD_HIDEYOTO_COL_KIND, r).c_str());
      const int index = std::atoi(m_grid.GetText(ACD_HIDEYOTO_COL_INDEX, r).c_str());
      const int priority = std::atoi(m_grid.GetText(ACD_HIDEYOTO_COL_PRIORITY, r).c_str());
      const bool equip = std::atoi(m_grid.GetText(ACD_HIDEYOTO_COL_EQUIP, r).c_str()) != 0;
      if (kind == 0 && index >= 0 && index < kDucts) {
        m_block->ductPriority[index] = int8_t(priority);
        setBit(&m_block->ductMask, index, equip);
      } else if (kind == 1 && index >= 0 && index < kPipes) {
        m_block->pipePriority[index] = int8_t(priority);
        setBit(m_block->pipeMask, index, equip);
      }
    }
  BDL_CDialog::OnOK();
}

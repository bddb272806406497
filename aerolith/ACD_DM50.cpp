// The condensate-pipe table pages.
#include "ACD_DM50.h"

#include <sstream>
#include <string>
#include <vector>

#include "ACC_SourceInfo.h"
#include "acd_dm90.h"
#include "ventui.h"

// Shows one of five fixed condensate-pipe tables in a spreadsheet grid, chosen by five buttons
// that behave like a radio group. The tables are kept as text; a click goes through OnCtlNotify to
// Show, which has the chosen text parsed and written into the grid again from the start. The grid
// wrapper must be attached before a table can be shown and is detached when the page is destroyed.
// The unit mode changes the captions of the high-pressure buttons, never the figures in the
// tables.
ACMD_SOURCE_INFO(".\\ACD_DM50.cpp");

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kWideControls[] = {
    {IDC_DMAS_GRID, K::Static, "", 57, 2, 352, 67, false, nullptr, false},
    {IDC_DMAS_LOW_HORIZONTAL, K::Button, "低圧(横走り管)", 0, 3, 55, 13, false, nullptr, false},
    {IDC_DMAS_LOW_VERTICAL, K::Button, "低圧(立て管)", 0, 16, 55, 13, false, nullptr, false},
    {IDC_DMAS_HIGH1, K::Button, "高圧(2kgf/cm2)", 0, 29, 55, 13, false, nullptr, false},
    {IDC_DMAS_HIGH2, K::Button, "高圧(5kgf/cm2)", 0, 42, 55, 13, false, nullptr, false},
    {IDC_DMAS_HIGH3, K::Button, "高圧(10kgf/cm2)", 0, 55, 55, 13, false, nullptr, false},
};
// Uses the same ids as the wide layout, so one class serves both; the grid is narrower and the
// buttons sit one unit higher.
const ADL_CtlDef kCompactControls[] = {
    {IDC_DMAS_GRID, K::Static, "", 57, 1, 196, 69, false, nullptr, false},
    {IDC_DMAS_LOW_HORIZONTAL, K::Button, "低圧(横走り管)", 0, 2, 55, 13, false, nullptr, false},
    {IDC_DMAS_LOW_VERTICAL, K::Button, "低圧(立て管)", 0, 15, 55, 13, false, nullptr, false},
    {IDC_DMAS_HIGH1, K::Button, "高圧(2kgf/cm2)", 0, 28, 55, 13, false, nullptr, false},
    {IDC_DMAS_HIGH2, K::Button, "高圧(5kgf/cm2)", 0, 41, 55, 13, false, nullptr, false},
    {IDC_DMAS_HIGH3, K::Button, "高圧(10kgf/cm2)", 0, 54, 55, 13, false, nullptr, false},
};
const ADL_DlgTemplate kWide{4148, "還水管表", 413, 72, "ＭＳ Ｐゴシック", 10, kWideControls,
                            static_cast<int>(std::size(kWideControls))};
const ADL_DlgTemplate kCompact{4149, "還水管表", 257, 72, "ＭＳ Ｐゴシック", 10, kCompactControls,
                               static_cast<int>(std::size(kCompactControls))};

// Used both to push the right button and to recognise clicks. A button added here also needs a
// case in Show, or it would look pushed while the old table stays.
const int kButtons[5] = {IDC_DMAS_LOW_HORIZONTAL, IDC_DMAS_LOW_VERTICAL, IDC_DMAS_HIGH1, IDC_DMAS_HIGH2, IDC_DMAS_HIGH3};

// The tables, a row a line, cells between bars; the first line is the header.
const char* const kLowHorizontal =
    "圧力降下|管径(A)|20|25|32|40|50|65|80|90|100|125|150\n"
    "0.007|湿式||57|97|153|318|535|853|1,250|1,760||\n"
    "0.007|乾式||28|59|93|213|345|662|893|1,330||\n"
    "0.01|湿式||66|112|178|367|717|966|1,500|2,080||\n"
    "0.01|乾式||32|68|107|243|394|708|998|1,520||\n"
    "0.01|真空式|19|65|111|176|370|617|989|1,470|2,040|3,570|5,720\n"
    "0.014|湿式||79|136|215|454|762|1,220|1,810|2,490||\n"
    "0.014|乾式||36|76|120|261|431|794|1,130|1,700||\n"
    "0.014|真空式|45|79|136|215|454|762|1,220|1,810|2,490|4,390|7,030\n"
    "0.03|湿式||113|193|306|635|1,070|1,700|2,490|3,520||\n"
    "0.03|乾式||47|98|154|336|558|1,020|1,470|2,190||\n"
    "0.03|真空式|64|113|193|306|644|1,080|1,720|2,580|3,540|6,210|9,980\n"
    "0.06|湿式||159|272|431|907|1,520|2,430|3,630|4,990||\n"
    "0.06|乾式||52|109|171|374|617|1,130|1,620|2,440||\n"
    "0.06|真空式|91|159|272|431|907|1,520|2,430|3,630|4,990|8,800|14,100\n"
    "0.11|真空式|128|224|385|608|1,280|2,150|3,430|5,130|7,030|12,400|19,900";

// Ends at size 125, so it has 12 columns where the horizontal table has 13. The bar separates
// cells because the numbers themselves contain commas.
const char* const kLowVertical =
    "圧力降下|管径(A)|20|25|32|40|50|65|80|90|100|125\n"
    "0.007|乾式|22|51|112|170|340|||||\n"
    "0.01|乾式|22|51|112|170|340|||||\n"
    "0.01|真空式|65|111|176|370|617|989|1,470|2,040|3,570|5,720\n"
    "0.014|乾式|22|51|112|170|340|||||\n"
    "0.014|真空式|79|136|215|454|762|1,220|1,810|2,490|4,390|7,030\n"
    "0.03|乾式|22|51|112|170|340|||||\n"
    "0.03|真空式|113|193|306|644|1,080|1,720|2,580|3,540|6,210|9,980\n"
    "0.06|乾式|22|51|112|170|340|||||\n"
    "0.06|真空式|159|272|431|907|1,520|2,430|3,630|4,990|8,800|14,100\n"
    "0.11|真空式|224|385|608|1,280|2,150|3,430|5,130|7,030|12,400|19,900";

// The high-pressure tables have a single label column: the header joins both captions with a slash
// rather than a bar, which gives 11 columns and puts the first number in column 2.
const char* const kHigh1 =
    "圧力降下/管径(A)|20|25|32|40|50|65|80|100|125|150\n"
    "0.01|27|60|120|200|400|600|1,200|2,700|5,000|8,000\n"
    "0.02|40|86|180|300|600|900|1,800|4,000|7,000|12,000\n"
    "0.04|60|130|260|420|860|1,400|2,600|5,700|10,000|17,000\n"
    "0.06|75|160|320|530|1,100|1,700|3,200|7,200|13,000|21,000\n"
    "0.1|100|210|430|700|1,450|2,300|4,400|9,600|17,000|28,000\n"
    "0.2|150|310|630|1,000|2,100|2,300|6,400|14,000|26,000|41,000\n"
    "0.4|230|450|920|1,500|3,100|4,800|9,400|20,000|37,000|60,000\n"
    "0.6|280|560|1,200|1,900|4,000|6,000|12,000|26,000|46,000|76,000\n"
    "1.0|380|750|1,500|2,500|5,000|8,000|16,000|34,000|60,000|100,000";

// The trailing bars stand for empty cells and must stay. fill reads as many cells from each row as
// the header has, so a shorter row would be read past its end.
const char* const kHigh2 =
    "圧力降下/管径(A)|20|25|32|40|50|65|80|100|125|150\n"
    "0.01|30|65|140|240|480|800|1,500|3,000|5,500|9,000\n"
    "0.02|50|95|200|350|680|1,200|2,000|4,500|8,000|14,000\n"
    "0.04|75|140|300|520|1,000|1,700|3,200|6,500|12,500|20,000\n"
    "0.06|95|180|390|650|1,350|2,100|4,000|8,000|16,000|27,000\n"
    "0.1|130|250|520|880|1,750|3,000|5,500|12,000|20,000|36,000\n"
    "0.2|190|380|760|1,300|2,600|4,400|8,000|17,000|31,000|50,000\n"
    "0.4|280|540|1,200|2,000|4,000|6,200|12,500|26,000|46,000|\n"
    "0.6|370|700|1,500|2,500|5,200|8,000|16,000|33,000||\n"
    "1.0|500|900|2,000|3,400|6,900|12,000|22,000|44,000||";

const char* const kHigh3 =
    "圧力降下/管径(A)|20|25|32|40|50|65|80|100|125|150\n"
    "0.01|37|74|150|260|510|900|1,600|3,200|6,000|10,000\n"
    "0.02|57|110|240|400|800|1,400|2,400|5,000|9,200|15,000\n"
    "0.04|90|170|360|600|1,200|2,100|3,700|7,600|14,000|23,000\n"
    "0.06|110|220|460|780|1,600|2,700|4,800|10,000|18,000|30,000\n"
    "0.1|160|310|640|1,100|2,200|3,600|6,500|14,000|25,000|41,000\n"
    "0.2|240|460|1,000|1,800|3,300|5,500|10,000|21,000|38,000|63,000\n"
    "0.4|370|720|1,500|2,500|5,000|8,500|15,000|32,000|59,000|98,000\n"
    "0.6|470|920|2,000|3,200|6,400|11,000|20,000|42,000|76,000|126,000\n"
    "1.0|650|1,300|2,600|4,500|9,000|15,000|27,000|56,000|105,000|170,000\n"
    "2.0|1,000|2,000|4,100|7,000|13,000|23,000|42,000|88,000|160,000|265,000";

// Splits the text into rows and cells and keeps empty cells, since a cell's position decides which
// pipe size it belongs to.
std::vector<std::vector<std::string>> parse(const char* table) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(table);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    size_t from = 0;
    // The piece after the last bar is stored before the loop ends, so a row ending in "46,000|"
    // yields "46,000" and then an empty cell.
    for (;;) {
      const size_t bar = line.find('|', from);
      cells.push_back(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Pads on the left with blanks: "57" at width 6 gets four in front. Empty text stays empty, and
// text that already fills the width is returned unchanged rather than cut.
std::string rightAligned(const std::string& s, size_t width) {
  return s.empty() || s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Fills the grid with one table: low-pressure tables (two frozen label columns, numbers to six
// places, labels after three blanks) or high-pressure ones (one label column, numbers to seven
// places, labels after four blanks).
void fill(C_CSpreadSheet* grid, const char* table, bool low) {
  if (!grid) return;
  const auto rows = parse(table);
  // The header decides the column count for the whole table, and the row count follows from the
  // text: 16 by 13 for the low-pressure horizontal table.
  const int nRows = static_cast<int>(rows.size()), nCols = static_cast<int>(rows[0].size());
  // The width fits the longest number of each group: "19,900" takes six characters, "265,000"
  // takes seven.
  const size_t numberWidth = low ? 6 : 7;
  const int firstNumberCol = low ? 3 : 2;
  grid->SetMaxRows(nRows);
  grid->SetMaxCols(nCols);
  grid->SetRowsFrozen(1);
  grid->SetColsFrozen(low ? 2 : 1);
  for (int c = 1; c <= nCols; ++c)
    grid->SetColWidth(c, low ? (c == 1 ? 800 : c == 2 ? 700 : 600) : (c == 1 ? 1500 : 700));
  for (int r = 1; r <= nRows; ++r)
    for (int c = 1; c <= nCols; ++c) {
      // The grid works on a current cell, so row and column must be set before the type, colour
      // and text calls. It counts from 1 while the parsed rows count from 0, hence the subtraction
      // when the cell is read.
      grid->SetRow(r);
      grid->SetCol(c);
      if (r == 1 || c == 1 || c == 2) {
        grid->SetCellType(SS_CELL_TYPE_STATIC_TEXT);
        grid->SetBackColor(0xC0C0C0);
      }
      const std::string& cell = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      std::string text = cell;
      // The header's pipe sizes are padded as well, so they line up with the numbers below them.
      // Pressure drops get a fixed indent instead, "0.007" becoming three blanks and the number,
      // and the remaining labels go in as they are.
      if (c >= firstNumberCol)
        text = rightAligned(cell, numberWidth);
      else if (c == 1 && r > 1)
        text = std::string(low ? 3 : 4, ' ') + cell;
      // Empty cells are written too; otherwise a number from the table shown before would stay in
      // the grid.
      grid->SetText(text.c_str());
    }
}

}  // namespace

// The last argument must match the layout of the text: true for two label columns, false for one.
void acdKansuiFillLowHorizontal(C_CSpreadSheet* grid) { fill(grid, kLowHorizontal, true); }
void acdKansuiFillLowVertical(C_CSpreadSheet* grid) { fill(grid, kLowVertical, true); }
void acdKansuiFillHigh1(C_CSpreadSheet* grid) { fill(grid, kHigh1, false); }
void acdKansuiFillHigh2(C_CSpreadSheet* grid) { fill(grid, kHigh2, false); }
void acdKansuiFillHigh3(C_CSpreadSheet* grid) { fill(grid, kHigh3, false); }

ACD_CDMasKansuiHyou::ACD_CDMasKansuiHyou() : ACD_CDMasKansuiHyou(&kWide) {}
ACD_CDMasKansuiHyou::ACD_CDMasKansuiHyou(const ADL_DlgTemplate* tmpl) : ACD_CDMasPage(tmpl) {}
ACD_CDMasKansuiHyouS::ACD_CDMasKansuiHyouS() : ACD_CDMasKansuiHyou(&kCompact) {}

BOOL ACD_CDMasKansuiHyou::OnInitDialog() {
  ACD_CDMasPage::OnInitDialog();
  m_ready = 1;
  // Has to come before Show, which fills nothing while the wrapper has no window. If the control
  // is missing, the buttons still work without a table.
  if (HWND g = CtlHwnd(IDC_DMAS_GRID)) m_grid.Attach(g);
  Show(IDC_DMAS_LOW_HORIZONTAL);
  SetCtlText(IDC_DMAS_HIGH1, "高圧(2kgf/cm2)");
  SetCtlText(IDC_DMAS_HIGH2, "高圧(5kgf/cm2)");
  SetCtlText(IDC_DMAS_HIGH3, "高圧(10kgf/cm2)");
  // The captions now read kgf/cm2, so m_unit is set to 1 to match and the recorded unit is applied
  // as a change. Any recorded value other than 1 is taken as 0 and brings up the kPa captions.
  const int recorded = m_unit;
  m_unit = 1;
  SetUnitMode(recorded == 1 ? 1 : 0);
  return TRUE;
}

// Expects one of the five button ids. The choice is kept in m_shown even when there is no grid to
// fill.
void ACD_CDMasKansuiHyou::Show(int button) {
  for (int b : kButtons) SendDlgItemMessage(b, BM_SETSTATE, b == button ? 1 : 0);
  m_shown = button;
  if (!m_grid.m_hWnd) return;
  switch (button) {
    case IDC_DMAS_LOW_HORIZONTAL: acdKansuiFillLowHorizontal(&m_grid); break;
    case IDC_DMAS_LOW_VERTICAL: acdKansuiFillLowVertical(&m_grid); break;
    case IDC_DMAS_HIGH1: acdKansuiFillHigh1(&m_grid); break;
    case IDC_DMAS_HIGH2: acdKansuiFillHigh2(&m_grid); break;
    case IDC_DMAS_HIGH3: acdKansuiFillHigh3(&m_grid); break;
    default: break;
  }
}

// The kPa captions are rounded: 2 kgf/cm2 is about 196 kPa and is shown as 200. Before the page is
// ready the unit is just stored for OnInitDialog.
void ACD_CDMasKansuiHyou::SetUnitMode(int unit) {
  if (m_ready && unit != m_unit) {
    SetCtlText(IDC_DMAS_HIGH1, unit ? "高圧(2kgf/cm2)" : "高圧(200kPa)");
    SetCtlText(IDC_DMAS_HIGH2, unit ? "高圧(5kgf/cm2)" : "高圧(500kPa)");
    SetCtlText(IDC_DMAS_HIGH3, unit ? "高圧(10kgf/cm2)" : "高圧(1000kPa)");
  }
  m_unit = unit;
}

// Returns false for anything but a click on a table button, so the caller can tell it was not
// handled.
bool ACD_CDMasKansuiHyou::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  for (int b : kButtons)
    if (b == id) {
      Show(id);
      return true;
    }
  return false;
}

void ACD_CDMasKansuiHyou::OnPageDestroy() {
  // Lets go of the grid's window before the base class cleans up, so the wrapper does not keep a
  // handle to a destroyed window.
  if (m_grid.m_hWnd) m_grid.Detach();
  ACD_CDMasPage::OnPageDestroy();
}

// The size-change exclusion settings (see ACD_FlowSizeChangeJogaiDlg.h).
#include "ACD_FlowSizeChangeJogaiDlg.h"

#include "ACC_DraftProfile.h"
#include "cspreadsheet.h"
#include "win32/win32.h"

namespace {

// Shows the exclusion rows in a grid and edits their ticks there, leaving the caller's array alone
// until OK. Array index and grid row are tied by a fixed offset, so the array must keep its order
// and length while the dialog is open. Writes made by the code itself are bracketed by m_filling,
// which makes the change handler ignore them; only a change by the user is normalised and passed
// on to the other rows of a linked code.
HS_DIALOG_TEMPLATE({ACD_FLOW_JYOGAI_TEMPLATE, "サイズ変更除外設定", WS_POPUP | WS_CAPTION, {
    {IDC_JYOGAI_GRID, WC_CELLSHEETA, "", 0, false, {}, {7, 7, 330, 200}},
    {IDC_JYOGAI_INIT, WC_BUTTONA, "初期化(&S)", BS_PUSHBUTTON, false, {}, {7, 212, 50, 14}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {175, 212, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON, false, {}, {231, 212, 50, 14}},
    {IDC_JYOGAI_HELP, WC_BUTTONA, "ヘルプ(&H)", BS_PUSHBUTTON, false, {}, {287, 212, 50, 14}},
}, {0, 0, 344, 232}});

// Grid columns; row 1 holds the headers, exclusion row i stands in grid row i + 2.
enum { kColMember = 1, kColClass1, kColClass2, kColCode, kColTick, kCols = kColTick };
// Index 0 stands in grid row 2, and the header row gives index -1, which OnNotify turns away.
constexpr int kFirstRow = 2;

bool listed(const std::vector<std::string>& codes, const CString& code) {
  for (const std::string& c : codes)
    if (code == c.c_str()) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& acmdFlowDefaultExclusionCodes() {
  // Built once at the first call, so the returned reference stays valid between calls.
  static const std::vector<std::string> codes = {
      "ZVCAARVT00", "ZVCAARV600", "ZSENMT0000", "ZVCAPRS10S", "ZVCAPRS16S", "ZVCAPRS20S", "ZVCAPRS10F",
      "ZVCAPRS16F", "ZVCAPRW01F", "ZVCAPRW00F", "ZVCAPRW20S", "ZVCAPRW23B", "ZVCAPRH23B", "ZVCAPRW26B",
      "ZVCAPRW26C", "ZVCAPRW35S", "ZVCAPRW36S", "ZVCASFV0LT", "ZVCASFVSAF", "ZVCASFVSAS", "ZVCAHWAP00",
      "ZDPRFD210F", "ZPPRMD110F", "ZCOKPSU00F", "ZCOKTRV00F", "ZVCAFMBS3F", "ZVCAFMB1BF", "ZVCAFMB3BF",
      "ZVCAFBT00F", "ZCOKRCVCGF", "ZCOKRCVCYF", "ZPVBT01107", "ZTRPSTB11F", "ZTRPSTB50F", "ZCOKRFTF01",
      "ZVCAS2H00F", "ZVCAS3H02F", "ZVCAS3H03F", "ZVCAWW200F", "ZVCAWD100F", "ZESSEBS1P0", "ZESSEBS1PF",
      "ZTRPHDTBFF", "ZTRPSTB10C", "ZKEIWATER0", "ZKEIPFTSA1", "ZKEICM0400", "ZKEICM2000", "ZKEIOILMFF",
      "ZKEIPFTSA0", "ZKEIKGLL50", "ZKEIKGLS10", "ZKEIPRESS0", "ZKEIPRSA10", "ZFJMT01IN0", "ZFJMT01OT0",
  };
  return codes;
}

const std::vector<std::string>& acmdFlowLinkedExclusionCodes() {
  static const std::vector<std::string> codes = {"ZVCAPRW00F"};
  return codes;
}

ACD_FlowSizeChangeJogaiDlg::ACD_FlowSizeChangeJogaiDlg(CWnd* parent, FLOW_SizeHenkoJyogaiMasterArray* rows)
    : BDL_CDialog(ADFT_MODULE_NAME, ACD_FLOW_JYOGAI_TEMPLATE, parent), m_rows(rows) {}

void ACD_FlowSizeChangeJogaiDlg::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_JYOGAI_GRID, m_grid);
}

BOOL ACD_FlowSizeChangeJogaiDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  // The base call must come first, since the data exchange ties m_grid to its control. The flag
  // keeps the writes of the fill from being taken for ticks by the user.
  m_filling = true;
  FillGrid();
  m_filling = false;
  return TRUE;
}

void ACD_FlowSizeChangeJogaiDlg::FillGrid() {
  m_grid.SetReDraw(false);
  m_grid.ClearData();
  m_grid.SetMaxCols(kCols);
  const int n = m_rows ? int(m_rows->GetSize()) : 0;
  m_grid.SetMaxRows(n + 1);
  const char* headers[] = {"挿入部材", "分類1", "分類2", "部材ｺｰﾄﾞ", "変更ｻｲｽﾞ除外"};
  // The width 0 hides the part code column, which is still filled.
  const double widths[] = {1200, 1550, 2400, 0, 1350};
  for (int c = kColMember; c <= kCols; ++c) {
    m_grid.SetText(c, 1, headers[c - 1]);
    m_grid.SetColWidth(c, widths[c - 1]);
  }
  // A member (a class) is written once for a run of rows that share it: the rows below it stay
  // blank, joined to the cell above.
  CString lastMember, lastClass1, lastClass2;
  for (int i = 0; i < n; ++i) {
    const tagFLOW_SizeHenkoJyogaiMaster& r = m_rows->GetAt(i);
    const int row = kFirstRow + i;
    const bool member = r.insertMember != lastMember;
    // A change on one level forces the levels below it to be written again. After a row A, x, 1 a
    // row A, x, 2 shows only the 2, but a row B, x, 1 shows all three, although x and 1 are
    // unchanged.
    const bool class1 = member || r.class1 != lastClass1;
    const bool class2 = class1 || r.class2 != lastClass2;
    if (member) lastMember = r.insertMember;
    if (class1) lastClass1 = r.class1;
    if (class2) lastClass2 = r.class2;
    m_grid.SetText(kColMember, row, member ? std::string(r.insertMember.GetString()) : std::string());
    m_grid.SetText(kColClass1, row, class1 ? std::string(r.class1.GetString()) : std::string());
    m_grid.SetText(kColClass2, row, class2 ? std::string(r.class2.GetString()) : std::string());
    m_grid.SetText(kColCode, row, r.code.GetString());
    // Only a flag of exactly 1 shows as a tick; any other value shows as 0 and is stored as 0 on
    // OK.
    m_grid.SetText(kColTick, row, r.exclude == 1 ? "1" : "0");
    for (int c = kColMember; c <= kColCode; ++c) m_grid.SetLock(c, row, true);
    // This also writes to rows not yet filled, which get their own flag when their turn comes.
    // Rows of one linked code therefore all end with the flag of the last of them.
    ApplyLinked(r.code, r.exclude == 1);
  }
  m_grid.SetReDraw(true);
}

void ACD_FlowSizeChangeJogaiDlg::ApplyLinked(const CString& code, bool ticked) {
  if (!m_rows || !listed(acmdFlowLinkedExclusionCodes(), code)) return;
  // The former value is restored because FillGrid calls this with the flag set and OnNotify with
  // it clear. Simply clearing it would end the protection of the fill at its first linked row.
  const bool filling = m_filling;
  m_filling = true;
  for (int i = 0; i < int(m_rows->GetSize()); ++i)
    if (m_rows->GetAt(i).code == code) m_grid.SetText(kColTick, kFirstRow + i, ticked ? "1" : "0");
  m_filling = filling;
}

void ACD_FlowSizeChangeJogaiDlg::OnOK() {
  // The flags are written only here, so a cancel leaves them untouched.
  if (m_rows)
    for (int i = 0; i < int(m_rows->GetSize()); ++i)
      m_rows->ElementAt(i).exclude = m_grid.GetText(kColTick, kFirstRow + i) == "1" ? 1 : 0;
  BDL_CDialog::OnOK();
}

BOOL ACD_FlowSizeChangeJogaiDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_JYOGAI_INIT && HIWORD(wParam) == BN_CLICKED) {
    m_filling = true;
    // Rows outside the default list lose their tick. ApplyLinked is not needed, since rows with
    // the same code get the same answer from the list.
    if (m_rows)
      for (int i = 0; i < int(m_rows->GetSize()); ++i)
        m_grid.SetText(kColTick, kFirstRow + i, listed(acmdFlowDefaultExclusionCodes(), m_rows->GetAt(i).code) ? "1" : "0");
    m_filling = false;
    return TRUE;
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_FlowSizeChangeJogaiDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_JYOGAI_GRID && nm->hdr.code == CSS_EVENT_CHANGE) {
    // The event comes from the code's own writing, so it is consumed without being acted on.
    if (m_filling) return TRUE;
    const int i = nm->row - kFirstRow;
    if (nm->col == kColTick && m_rows && i >= 0 && i < int(m_rows->GetSize())) {
      // A tick is 1 or 0: any other text typed into it reads as no tick.
      const bool ticked = m_grid.GetText(kColTick, nm->row) == "1";
      m_filling = true;
      // Writing the tick back replaces text such as 2 or x by 0, so the grid shows what OnOK will
      // store.
      m_grid.SetText(kColTick, nm->row, ticked ? "1" : "0");
      m_filling = false;
      ApplyLinked(m_rows->GetAt(i).code, ticked);
    }
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}

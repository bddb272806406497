// ventlib: the damper handle dialog (see aif_dmphdl.h).
#include "aif_dmphdl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Edits a table of damper handle lengths, three to a row, one row at a time. The combo chooses the
// row, Show writes its lengths into the edits and Take checks them and writes them back. A change
// of row and OK both pass through Take, so a refused length keeps the user on the row. Rows left
// earlier are in m_table already, before OK is pressed.
HS_DIALOG_TEMPLATE({AIF_DMPHDL_TEMPLATE,
                    "ダンパハンドル寸法設定",
                    WS_POPUP | WS_CAPTION,
                    {{-1, WC_STATICA, "ダンパ(&D)：", 0},
                     {IDC_AIF_DMPHDL_ROW, WC_COMBOBOXA, "", CBS_DROPDOWNLIST},
                     {-1, WC_STATICA, "1/70未満(&1)：", 0},
                     {IDC_AIF_DMPHDL_SMALL, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "1/150未満(&2)：", 0},
                     {IDC_AIF_DMPHDL_MIDDLE, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "1/150以上(&3)：", 0},
                     {IDC_AIF_DMPHDL_LARGE, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "[mm]", 0},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON}}});

// The damper rows of the table, in its order: the rectangular dampers, then the round ones.
const char* const kRectNames[AIF_DMPHDL_RECT_ROWS] = {"ＶＤ", "ＦＤ", "ＨＦＤ", "ＦＶＤ", "ＭＤ", "ＰＤ", "ＰＦＤ",
                                                     "ＳＦＤ", "ＳＤ", "ＣＤ", "ＳＥＤ", "ＳＥＭＤ", "ＲＤ"};
// The position of a name is the row number used to index the table, so the order of the names must
// follow the order of the rows.
const char* const kRoundNames[AIF_DMPHDL_ROUND_ROWS] = {"ＶＤ", "ＦＤ", "ＨＦＤ", "ＦＶＤ", "ＭＤ",
                                                       "ＰＤ", "ＰＦＤ", "ＳＦＤ", "ＳＤ", "ＣＤ"};
// The position here is also the offset of the length within its row.
constexpr int kEdits[3] = {IDC_AIF_DMPHDL_SMALL, IDC_AIF_DMPHDL_MIDDLE, IDC_AIF_DMPHDL_LARGE};

std::string lengthText(double v) {
  char b[32];
  // Trailing zeros drop out: 125.0 shows as "125", 12.5 as "12.5".
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

}  // namespace

AIF_DmpHdl::AIF_DmpHdl(CWnd* parent) : CDialog(AIF_DMPHDL_TEMPLATE, parent) {}

void AIF_DmpHdl::SetTable(const double* values) {
  // Copies a whole table, so `values` must point to as many doubles as m_table holds; null keeps
  // the present table.
  if (values) std::memcpy(m_table, values, sizeof m_table);
}

BOOL AIF_DmpHdl::OnInitDialog() {
  CDialog::OnInitDialog();
  const HWND combo = ::GetDlgItem(GetSafeHwnd(), IDC_AIF_DMPHDL_ROW);
  for (int r = 0; r < Rows(); ++r)
    ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_mode ? kRoundNames[r] : kRectNames[r]));
  // Setting the selection by message sends no CBN_SELCHANGE, so the row is set and shown by hand.
  m_row = 0;
  ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
  Show();
  return TRUE;
}

BOOL AIF_DmpHdl::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Another damper: the lengths typed go into the row left, then the new row shows.
  if (LOWORD(wParam) == IDC_AIF_DMPHDL_ROW && HIWORD(wParam) == CBN_SELCHANGE) {
    const int r = int(::SendMessageA(::GetDlgItem(GetSafeHwnd(), IDC_AIF_DMPHDL_ROW), CB_GETCURSEL, 0, 0));
    // Choosing the same row again must not reach Show, which would overwrite lengths typed but not
    // yet taken.
    if (r < 0 || r >= Rows() || r == m_row) return TRUE;
    // Take writes to the row in m_row, so it has to run before m_row changes.
    if (!Take()) {
      ::SendMessageA(::GetDlgItem(GetSafeHwnd(), IDC_AIF_DMPHDL_ROW), CB_SETCURSEL, WPARAM(m_row), 0);
      return TRUE;
    }
    m_row = r;
    Show();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void AIF_DmpHdl::OnOK() {
  if (!Take()) return;
  CDialog::OnOK();
}

void AIF_DmpHdl::Show() {
  for (int k = 0; k < 3; ++k) ::SetDlgItemTextA(GetSafeHwnd(), kEdits[k], lengthText(m_table[Entry(m_row) + k]).c_str());
}

bool AIF_DmpHdl::Take() {
  // All three lengths are read before one is stored; a bad third length leaves the row as it was.
  double v[3];
  for (int k = 0; k < 3; ++k) {
    char buf[64] = {0};
    ::GetDlgItemTextA(GetSafeHwnd(), kEdits[k], buf, int(sizeof buf));
    char* end = nullptr;
    v[k] = std::strtod(buf, &end);
    // Refuses empty text, text after the number ("12mm"), zero, negatives and, through the negated
    // comparison, NaN; 10000 itself still passes.
    if (end == buf || *end != 0 || !(v[k] > 0) || v[k] > 10000) {
      ::MessageBoxA(GetSafeHwnd(), "ハンドル寸法は0より大きい数値で入力してください。", "ダンパハンドル寸法設定",
                    MB_OK | MB_ICONERROR);
      return false;
    }
  }
  for (int k = 0; k < 3; ++k) m_table[Entry(m_row) + k] = v[k];
  return true;
}

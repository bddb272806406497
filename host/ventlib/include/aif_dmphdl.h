// ventlib: the damper handle dialog (`AIF_DmpHdl`, template 4288 "ダンパハンドル寸法設定"): the
// handle lengths of the damper handle table, one damper row at a time. The rows are those of the
// rectangular dampers (mode 0: ＶＤ to ＲＤ, 13 rows) or of the round ones (mode 1: ＶＤ to ＣＤ,
// 10 rows); each row keeps one length per scale class of the sheet (below 1:70, below 1:150,
// from 1:150 on). The damper is chosen in combo 1001; its three lengths stand in edits 1002 to
// 1004 (millimetres, above 0). The dialog works on its own copy of the table: the caller hands
// it in, and takes it back after OK.
#pragma once

#include "mfc/afxwin.h"

constexpr int AIF_DMPHDL_TEMPLATE = 4288;
enum : int {
  IDC_AIF_DMPHDL_ROW = 1001,
  IDC_AIF_DMPHDL_SMALL = 1002,    // below 1:70
  IDC_AIF_DMPHDL_MIDDLE = 1003,   // below 1:150
  IDC_AIF_DMPHDL_LARGE = 1004,    // from 1:150 on
};
// The table: 13 rectangular rows, then 10 round ones, three lengths each.
constexpr int AIF_DMPHDL_RECT_ROWS = 13;
constexpr int AIF_DMPHDL_ROUND_ROWS = 10;
constexpr int AIF_DMPHDL_VALUES = 3 * (AIF_DMPHDL_RECT_ROWS + AIF_DMPHDL_ROUND_ROWS);

class AIF_DmpHdl : public CDialog {
 public:
  explicit AIF_DmpHdl(CWnd* parent);
  // The table the dialog edits (copied in) and the rows it shows: 0 rectangular, 1 round.
  void SetTable(const double* values);
  void SetMode(int mode) { m_mode = mode == 1 ? 1 : 0; }
  const double* GetTable() const { return m_table; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  int Rows() const { return m_mode ? AIF_DMPHDL_ROUND_ROWS : AIF_DMPHDL_RECT_ROWS; }
  // The first of the row's three entries in the table.
  int Entry(int row) const { return 3 * ((m_mode ? AIF_DMPHDL_RECT_ROWS : 0) + row); }
  void Show();
  // The three edits into the current row; false (with a message) when one is no length above 0.
  bool Take();
  double m_table[AIF_DMPHDL_VALUES] = {};
  int m_mode = 0;
  int m_row = 0;
};

// The two dialogs of the inter-sheet connections: "シート間接続付加" (connect or disconnect the
// selected members across sheets) and "シート間接続設定" (the drawing-wide setting).
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_SHCONN_SET_TEMPLATE = 4681;
constexpr int ACD_SHCONN_CHG_TEMPLATE = 4682;
enum : int {
  IDC_SHCONN_OFF = 3912,        // do not connect across sheets (setting 0)
  IDC_SHCONN_EDITED = 3913,     // the members of the edited sheet (1)
  IDC_SHCONN_ON = 3914,         // connect across sheets (2)
  IDC_SHCONN_ALL = 3915,        // the members of every sheet (3)
  IDC_SHCONN_DISCONNECT = 3916, // take the selected members' connections off
  IDC_SHCONN_CONNECT = 3917,    // connect the selected members that can be
};

class ACD_CShConnChgDlg : public ADL_CDialog {
 public:
  explicit ACD_CShConnChgDlg(HWND parent);
  int32_t m_choice = IDC_SHCONN_DISCONNECT;   // in and out: the radio checked

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

class ACD_CShConnSetDlg : public ADL_CDialog {
 public:
  explicit ACD_CShConnSetDlg(HWND parent);
  int32_t m_setting = 0;   // in and out: the inter-sheet connection setting, 0 to 3

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The warning shown when the setting becomes "do not connect across sheets".
extern const char acdShConnOffWarning[];

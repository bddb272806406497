// The small dialogs of the flow command: the flow input of the flow check (template 4401), the
// branch-flow tolerance panel shown while the flow check runs (template 4432), the nominal
// size and flow input of the pipe-size table editor (template 4419) and the choice of the sizes
// taken from a picked pipe for the editor (template 4424).
#pragma once
#include <cstdint>
#include "ACC_DraftProfile.h"
#include "adl_dialog.h"

constexpr int ACD_FLOW_INPUT_TEMPLATE = 4401;
constexpr int ACD_FLOW_CHECK_TEMPLATE = 4432;
constexpr int ACD_FLOW_YOKEI_TEMPLATE = 4419;
constexpr int ACD_FLOW_GETATT_TEMPLATE = 4424;
enum : int {
  IDC_FLOW_TOLERANCE = 1001,   // tolerance panel: the tolerance in percent
  IDC_FLOW_VALUE = 1002,       // flow input: the flow in L/min
  IDC_FLOW_YOKEI_SIZE = 1103,  // size and flow input: the nominal size
  IDC_FLOW_YOKEI_FLOW = 1104,  // size and flow input: the flow
  IDC_FLOW_GETATT_ONE = 1117,  // sizes of a picked pipe: its own nominal size
  IDC_FLOW_GETATT_ALL = 1118,  // sizes of a picked pipe: every size its pipe kind offers
  IDC_FLOW_HELP = 57670,
};

// The branch-flow tolerance in percent: 10 at load, replaced by the panel's value whenever its
// edit loses the focus, so it carries over to the next run of the flow command.
extern double acmdFlowTolerance;

// A flow as the dialogs show it: rounded and written with 2 decimals in [0, 1), 1 in [1, 100),
// whole otherwise.
CString acmdFlowFormatFlow(double flow);

// The flow input: a flow in L/min, from 0 to 999999.
class ACD_FlowInputDlg : public ADL_CDialog {
 public:
  explicit ACD_FlowInputDlg(HWND parent, double flow = 0.0);
  double m_dFlow;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The tolerance panel: a modeless bar whose edit holds the tolerance, 0 to 100 percent.
class ACD_FlowCheckDlg : public ADL_CDialog {
 public:
  ACD_FlowCheckDlg();
  double m_dTolerance;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool m_guard = false;
};

// The size and flow input of the table editor: a nominal size of 1 to 9999 A and a flow of 0 to
// 999999 L/min (an empty flow reads 0).
class ACD_FlowYokeiFlowInputDlg : public ADL_CDialog {
 public:
  explicit ACD_FlowYokeiFlowInputDlg(HWND parent);
  int m_nSize = 0;
  double m_dFlow = 0.0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// "配管直管の呼径取得": which sizes of the picked straight pipe the table editor takes.
// "全呼径取得(&A)" ends the dialog with 1 (every nominal size its pipe kind offers),
// "指定管の呼径取得(&S)" with 2 (the pipe's own nominal size); cancelled (Esc), -1: no sizes.
// Backspace hands the pick back to the host: the command window takes the focus, the host's
// main window is sent its back command (ACD_FLOW_HOST_BACK_COMMAND) and the dialog ends with -1.
constexpr UINT ACD_FLOW_HOST_BACK_COMMAND = 35594;
class ACD_FlowGetAttDlg : public ADL_CDialog {
 public:
  explicit ACD_FlowGetAttDlg(HWND parent);

 protected:
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  bool PreTranslateMessage(ADL_Msg* msg) override;
  void OnCancel() override { EndDialog(-1); }
};

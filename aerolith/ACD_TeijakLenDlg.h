// The dialog "定尺長設定" of the standard-length division: the standard length (1 to 10000 mm)
// and, for pipes, whether the lengths are taken from the pipe master instead.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_TEIJAK_LEN_TEMPLATE = 4672;
enum : int {
  IDC_TEIJAK_LEN_EDIT = 3887,
  IDC_TEIJAK_LEN_MASTER = 3888,
  IDC_TEIJAK_LEN_SPIN = 3889,
};

class ACD_TeijakLenDlg : public ADL_CDialog {
 public:
  explicit ACD_TeijakLenDlg(HWND parent);

  uint32_t m_length = 0;        // standard length in millimetres, set by the caller
  int32_t m_referMaster = 0;    // check box 3888
  int32_t m_hideMaster = 0;     // nonzero hides check box 3888
  int32_t m_spinStep = 50;      // the step of the arrows

  // The length after one press of the arrows (delta < 0 down, else up): a length between two
  // multiples of the step first goes to the neighbouring multiple and then one step further.
  static uint32_t SpinLength(uint32_t length, int delta, int32_t step);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void EnableLength();
  bool m_ready = false;
};

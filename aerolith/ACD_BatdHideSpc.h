// "単線用途記号隠線幅整理": how wide the member line is hidden before and after the usage symbols,
// either one character's space or a width of the user's own. The dialog starts from the current
// drawing's annotation string settings; OK keeps the choice in the dialog for the step to store.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_BATDHIDESPC_TEMPLATE = 4656;
enum : int {
  IDC_BATDHIDE_FIXED = 3782,
  IDC_BATDHIDE_SET = 3783,
  IDC_BATDHIDE_LABEL = 3632,
  IDC_BATDHIDE_WIDTH = 3633,
  IDC_BATDHIDE_SPIN = 3634,
};

class ACD_CBatdHidespcChgDlg : public ADL_CDialog {
 public:
  explicit ACD_CBatdHidespcChgDlg(HWND parent = nullptr);

  uint8_t hideMode = 1;     // 1 one character's space, 0 the width set
  double width = 0;         // the width hidden before and after, in millimetres on paper
  double startWidth = 0;    // the width shown at opening

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void enableWidth(bool on);
};

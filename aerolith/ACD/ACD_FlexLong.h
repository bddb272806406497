// "長尺フレキ長さ変更": one length for the long flexible ducts of the flexlong command, at least
// the caller's minimum.
#pragma once
#include <string>

#include "ACD_FxLn.h"
#include "adl_dialog.h"

constexpr int ACD_FLEXLONG_TEMPLATE = 4638;

class ACD_FlexLong : public ADL_CDialog {
 public:
  explicit ACD_FlexLong(HWND parent = nullptr);
  double length = ACD_FLEXLEN_UNSET;   // in: shown (unset: an empty box); out: accepted
  double minimum = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The session log's note of the dialog: the length it opened with and the least it takes.
  std::string GetLogDetail() const override;

 private:
  std::string m_opened;
  ACD_CFlexLenEdit m_field;
};

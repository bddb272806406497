// The sleeve placement panel of "sleb" step 501 (captionless, in the host's command bar): the
// sleeve for the placement (shape, class, size following the run or fixed W and H or A, the
// clearance "ふかし" with its spin, and "傍記付加").
#pragma once
#include <cstdint>

#include "ACD_SlbASheet.h"
#include "adl_dialog.h"

enum : int {
  ACD_SLBI_TEMPLATE = 4622,
  IDC_SLBI_CLEARANCE_SPIN = 1237,
  IDC_SLBI_SETTINGS = 3667,
};

class ACD_SlbIDlg : public ADL_CDialog {
 public:
  ACD_SlbIDlg();
  ACD_CSlbChoice choice{2, 4, 7};
  int32_t guidance = 0;   // the host guidance shown while the panel is up

  // The panel's values into the choice, and the choice into a new panel.
  void ToSpec(tagACD_SlebSpec* out) const { choice.Store(out); }
  void FromSpec(const tagACD_SlebSpec& in) { choice.Load(in); }
  // The clearance spin: a negative delta steps up, any other down, by 5 within 0 to 400, or by
  // 1 within 0 to 100 for the size-up classes.
  static int32_t SpinClearance(int32_t v, int delta, bool sizeUp);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

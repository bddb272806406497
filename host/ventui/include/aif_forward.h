// The dialog that receives sizes forwarded by the host (a member's size picked elsewhere).
#pragma once
#include <cstdint>

#include "adl_dialog.h"

// A forwarded size: kind 1 width and height, 2 diameter, 3 pipe size.
struct tagAIF_ForWardParm {
  int32_t kind;
  int16_t size1;
  int16_t size2;
};

// Completes a forwarded record before the dialog reads it; the record as handed over is
// already complete in this host, so nothing changes.
void AIF_ForWardSizeSuply(tagAIF_ForWardParm* parm);

// A bar that takes sizes forwarded by the host: a size chosen elsewhere (the sizing calculator's
// hand-over) goes to the bar of this kind that is open and shown, the one opened last when
// several are.
class AIF_CForWardDialog : public ADL_CDialog {
 public:
  AIF_CForWardDialog(const char* moduleName, int mode, const ADL_DlgTemplate* tmpl, HWND parent);
  ~AIF_CForWardDialog() override;
  virtual void ForWardSize(tagAIF_ForWardParm* parm) = 0;
  // The bar that takes a forwarded size now, or null.
  static AIF_CForWardDialog* OpenBar();
};

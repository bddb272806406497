// The dialog "用途変更" of the duct use change: the duct uses defined in the drawing's initial
// settings, by name in table order; the chosen use number.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

struct ZGB_CShoki;

constexpr int ACD_DCA1_TEMPLATE = 4137;
enum : int { IDC_DCA1_YOTO = 1017 };
// OK without a chosen use.
constexpr uint32_t ACD_DCA1_MSG_NO_YOTO = 0x500400AA;

class ACD_DCA1 : public ADL_CDialog {
 public:
  // `shoki`: the drawing's initial settings whose duct uses are listed; `yoto`: the use shown
  // chosen at the start (none when it is not listed).
  ACD_DCA1(HWND parent, const ZGB_CShoki* shoki, int16_t yoto);
  int16_t m_nYoto;   // after OK: the chosen use number (0 to 19)

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  const ZGB_CShoki* m_shoki;
};

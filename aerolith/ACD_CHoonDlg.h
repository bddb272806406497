// The insulation dialog ("保温厚設定" to put insulation on, "保温厚変更" to change it): the
// thickness typed or taken from the use settings, and whether the insulation is printed. In the
// change mode two check boxes mark what the change touches; the user can only clear them.
#pragma once
#include <cstdint>
#include <string>

#include "adl_dialog.h"

constexpr int ACD_CHOON_TEMPLATE = 4585;
enum : int {
  IDC_HOON_THICK_MARK = 3738,
  IDC_HOON_THICK_HEAD = 3743,
  IDC_HOON_USE = 3361,
  IDC_HOON_THICK = 3362,
  IDC_HOON_PRINT_MARK = 3740,
  IDC_HOON_PRINT_LABEL = 3742,
  IDC_HOON_PRINT_ON = 1548,
  IDC_HOON_PRINT_OFF = 1550,
  IDC_HOON_MATERIAL = 3360,
};
// A thickness that is no number from 1 to 9999.
constexpr uint32_t ACD_CHOON_MSG_THICK = 0x500400EB;

class ACD_CHoonDlg : public ADL_CDialog {
 public:
  ACD_CHoonDlg(HWND parent, const char* caption);
  int32_t m_bUseSettings = 0;   // 1: the thickness comes from the use settings
  int16_t m_nThick = 0;         // the thickness typed (mm); -1 or 0: none
  int16_t m_nUseThick = 0;      // the use settings' thickness; -1 or 0: none
  uint8_t m_bPrint = 0;         // 1 printed
  int32_t m_nMode = 1;          // 1 set, 0 change
  int32_t m_bThickChanged = 0;  // after OK: the thickness is to be changed
  int32_t m_bPrintChanged = 0;  // after OK: the print flag is to be changed

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowThickness();
  std::string m_caption;
  bool m_filling = false;
  int32_t m_savedUse = 0;
  int16_t m_savedThick = 0, m_savedUseThick = 0;
  uint8_t m_savedPrint = 0;
};

// The dialog "消音厚設定": the sound-lining thickness of ducts in millimetres (1 to 999), typed,
// stepped by 1, or taken over from a member picked next ("厚さ取得").
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_SYAT_TEMPLATE = 4673;
enum : int {
  IDC_SYAT_VALUE = 3892,
  IDC_SYAT_SPIN = 3893,
  IDC_SYAT_TAKE = 3,
};

class ACD_SyAt : public ADL_CDialog {
 public:
  explicit ACD_SyAt(HWND parent);
  // The thickness shown at the start; none: an empty field.
  void Preset(const double* value);
  // After OK: false when the field was left empty, else the thickness.
  bool GetResult(double* out) const;
  int32_t m_bTakeOver = 0;   // 1: closed by "厚さ取得"

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  CString m_text;
  double m_thickness = 50.0;
};

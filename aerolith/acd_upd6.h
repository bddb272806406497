// The arrow size dialog of the rise/drop command: the tip pattern, the tip length L, the apex
// angle A and the slant N of rise/drop arrows, in setting mode (the host's arrow setting) or in
// change mode (new sizes for picked arrows, a blank field keeping each arrow's own value).
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "agb_updn.h"
#include "mfc/afxstr.h"

constexpr int ACD_UPD6_TEMPLATE = 4647;
enum : int {
  IDC_UPD6_PATTERN1 = 3753,
  IDC_UPD6_PATTERN2 = 3754,
  IDC_UPD6_LENGTH = 3755,
  IDC_UPD6_APEX = 3756,
  IDC_UPD6_ANGLE = 3778,
  IDC_UPD6_GETATTR = 3752,
};
// The mark of a size that is not common to the picked arrows (or left blank): the smallest
// normal double, compared exactly.
constexpr double ACD_UPDN_SIZE_MARK = 2.2250738585072014e-308;

class ACD_UpdnArrowSize : public ADL_CDialog {
 public:
  explicit ACD_UpdnArrowSize(HWND parent);

  void SetValues(uint8_t mode, const UpdnArrowSetting* sizes);
  void GetValues(UpdnArrowSetting* sizes) const;
  int32_t GetResult() const { return m_nResult; }
  void SetEnable(int32_t flag) { m_bEnable = flag; }

  int32_t m_nPattern = -1;
  CString m_strL, m_strA, m_strN;
  int32_t m_nSpec = 0;
  double m_dLength = 0, m_dApex = 0, m_dAngle = 0;
  uint8_t m_nMode = 0;
  int32_t m_bSpecUnset = 0, m_bLUnset = 0, m_bAUnset = 0, m_bNUnset = 0;
  int32_t m_bEnable = 1;
  int32_t m_nResult = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void OnGetAttr();
  void OnKillfocusValue(int id);
  int CheckValues();
  // Reads one range-checked size; false (focus and message given) when refused.
  bool readSize(const CString& text, int32_t unset, int ctl, double lo, double hi, bool strict, uint32_t message,
                const char* loText, const char* hiText, double* out);
};

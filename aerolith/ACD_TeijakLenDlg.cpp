// The standard-length dialog (see ACD_TeijakLenDlg.h).
#include "ACD_TeijakLenDlg.h"

namespace {

using K = ADL_CtlKind;
// The edit and the spin are separate controls placed side by side; the arrows change the text only
// through OnCtlNotify.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "定尺長：", 16, 8, 30, 10, false, nullptr, false},
    {IDC_TEIJAK_LEN_EDIT, K::Edit, "", 47, 7, 39, 12, false, nullptr, false},
    {IDC_TEIJAK_LEN_SPIN, K::Spin, "", 86, 7, 9, 12, false, nullptr, false},
    {IDC_TEIJAK_LEN_MASTER, K::Check, "配管マスタを参照する", 15, 23, 95, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 37, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 58, 37, 50, 14, false, nullptr, false},
    {57670, K::Button, "ヘルプ(&H)", 110, 37, 49, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_TEIJAK_LEN_TEMPLATE, "定尺長設定", 167, 58, "MS Shell Dlg", 8,
                                   kControls, static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMin = 1, kMax = 10000;

}  // namespace

ACD_TeijakLenDlg::ACD_TeijakLenDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The quotient l / s rounds down, so a length off the grid moves past its nearest multiple. With
// step 50, 120 goes down to 50 and up to 200, while 100 goes to 50 or 150. A step of 0 or less
// counts as 1, which also avoids dividing by zero.
uint32_t ACD_TeijakLenDlg::SpinLength(uint32_t length, int delta, int32_t step) {
  const int64_t s = step > 0 ? step : 1, l = length;
  int64_t v;
  if (delta < 0) {
    // Signed 64-bit arithmetic lets this go below zero: 30 with step 50 gives -50, which is then
    // raised to 1 instead of wrapping.
    v = s * (l / s - 1);
    if (v < int64_t(kMin)) v = kMin;
  } else {
    if (l > int64_t(kMax)) return kMax;
    v = l % s == 0 ? s * (l / s + 1) : s * (l / s + 2);
    if (v > int64_t(kMax)) v = kMax;
  }
  return static_cast<uint32_t>(v);
}

void ACD_TeijakLenDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  unsigned int length = m_length;
  DDX_Text(pDX, IDC_TEIJAK_LEN_EDIT, length);
  DDV_MinMaxUInt(pDX, length, kMin, kMax);
  m_length = length;
  int check = m_referMaster;
  DDX_Check(pDX, IDC_TEIJAK_LEN_MASTER, check);
  m_referMaster = check;
}

void ACD_TeijakLenDlg::EnableLength() {
  const bool on = IsCtlChecked(IDC_TEIJAK_LEN_MASTER) != 1;
  EnableCtl(IDC_TEIJAK_LEN_EDIT, on);
  EnableCtl(IDC_TEIJAK_LEN_SPIN, on);
}

BOOL ACD_TeijakLenDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  if (HWND spin = CtlHwnd(IDC_TEIJAK_LEN_SPIN)) {
    ::SendMessageA(spin, UDM_SETPOS, 0, static_cast<LPARAM>(m_length));
    ::SendMessageA(spin, UDM_SETRANGE, 0, MAKELONG(kMax, kMin));
  }
  // Five characters are just enough for 10000; larger five-digit entries such as 99999 are left to
  // the range check in DoDataExchange.
  LimitCtlText(IDC_TEIJAK_LEN_EDIT, 5);
  if (m_hideMaster) ShowCtl(IDC_TEIJAK_LEN_MASTER, false);
  // EnableLength reads the check box, not m_referMaster, so it has to follow UpdateData(FALSE).
  if (m_referMaster) EnableLength();
  // Filling the edit raises EN_CHANGE as well; until this flag is set, OnCtlNotify does not read
  // the half-initialized controls back into the fields.
  m_ready = true;
  return TRUE;
}

bool ACD_TeijakLenDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_TEIJAK_LEN_SPIN && code == ADL_UDN_DELTAPOS) {
    m_length = SpinLength(m_length, static_cast<int>(arg), m_spinStep);
    UpdateData(FALSE);
    return true;
  }
  if (id == IDC_TEIJAK_LEN_EDIT && code == EN_CHANGE) {
    if (m_ready) UpdateData(TRUE);
    return true;
  }
  if (id == IDC_TEIJAK_LEN_MASTER && code == BN_CLICKED) {
    EnableLength();
    UpdateData(TRUE);
    return true;
  }
  return false;
}

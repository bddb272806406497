// The arrow size dialog of the rise/drop command.
#include "acd_upd6.h"

#include <cstdio>
#include <cstdlib>

#include "framekit.h"
#include "geomkit.h"

namespace {

using K = ADL_CtlKind;
// Rows with id -1 are captions and frames that the code does not address. The two pattern radios
// stand next to each other in button order, since DDX_Radio turns the checked one into index 0 or
// 1.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "矢印向き(&Y)", 6, 4, 200, 60, false, nullptr, false},
    {IDC_UPD6_PATTERN1, K::Radio, "パターン１", 12, 16, 60, 12, false, nullptr, false},
    {IDC_UPD6_PATTERN2, K::Radio, "パターン２", 110, 16, 60, 12, false, nullptr, false},
    {-1, K::Group, "矢印サイズ", 6, 68, 200, 70, false, nullptr, false},
    {-1, K::Static, "長さ(&L)：", 12, 80, 40, 10, false, nullptr, false},
    {-1, K::Static, "L=", 54, 80, 10, 10, false, nullptr, false},
    {IDC_UPD6_LENGTH, K::Edit, "", 66, 78, 40, 12, false, nullptr, false},
    {-1, K::Static, "mm", 110, 80, 16, 10, false, nullptr, false},
    {-1, K::Static, "角度(&A)：", 12, 96, 40, 10, false, nullptr, false},
    {-1, K::Static, "A=", 54, 96, 10, 10, false, nullptr, false},
    {IDC_UPD6_APEX, K::Edit, "", 66, 94, 40, 12, false, nullptr, false},
    {-1, K::Static, "度", 110, 96, 16, 10, false, nullptr, false},
    {-1, K::Static, "角度(&N)：", 12, 112, 40, 10, false, nullptr, false},
    {-1, K::Static, "N=", 54, 112, 10, 10, false, nullptr, false},
    {IDC_UPD6_ANGLE, K::Edit, "", 66, 110, 40, 12, false, nullptr, false},
    {-1, K::Static, "度", 110, 112, 16, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 212, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 212, 24, 50, 14, false, nullptr, false},
    {IDC_UPD6_GETATTR, K::Button, "属性取得", 212, 42, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 212, 60, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UPD6_TEMPLATE, "矢印サイズ変更", 268, 144, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

CString twoDecimals(double v) {
  CString s;
  s.Format("%.2f", v);
  return s;
}

// Takes the text to a number, to two decimals and back, so the range checks see what the edit
// would show: "12.346" gives 12.35, and text that is no number gives 0.
double RoundTo2(const CString& text) { return std::atof(twoDecimals(std::atof(text.GetString())).GetString()); }

void showMessage(uint32_t code, const char* a, const char* b) {
  // The insert list ends with a null pointer. When `a` is null no list is passed, which suits a
  // message without inserts.
  const char* inserts[] = {a, b, nullptr};
  if (bmsgSet(code, 4, a ? inserts : nullptr, 0)) bmsgDispMsgBox(0);
}

}  // namespace

ACD_UpdnArrowSize::ACD_UpdnArrowSize(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {
}

void ACD_UpdnArrowSize::SetValues(uint8_t mode, const UpdnArrowSetting* sizes) {
  // The mode is stored even when no sizes are given; the sizes then keep their earlier values.
  m_nMode = mode;
  if (!sizes) return;
  m_nSpec = sizes->arrowStyle;
  m_dLength = sizes->yLength;
  m_dApex = sizes->apex;
  m_dAngle = sizes->lineAngle;
}

void ACD_UpdnArrowSize::GetValues(UpdnArrowSetting* sizes) const {
  if (!sizes) return;
  sizes->arrowStyle = m_nSpec;
  sizes->yLength = m_dLength;
  sizes->apex = m_dApex;
  sizes->lineAngle = m_dAngle;
}

void ACD_UpdnArrowSize::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The exchange runs in both directions through this local; -1 stands for no button checked.
  int pattern = m_nPattern;
  DDX_Radio(pDX, IDC_UPD6_PATTERN1, pattern);
  m_nPattern = pattern;
  DDX_Text(pDX, IDC_UPD6_LENGTH, m_strL);
  DDX_Text(pDX, IDC_UPD6_APEX, m_strA);
  DDX_Text(pDX, IDC_UPD6_ANGLE, m_strN);
  // The flag is applied at each exchange, so a change made by SetEnable on an open dialog shows at
  // the next UpdateData.
  const bool on = m_bEnable != 0;
  EnableCtl(IDC_UPD6_LENGTH, on);
  EnableCtl(IDC_UPD6_APEX, on);
  EnableCtl(IDC_UPD6_PATTERN1, on);
  EnableCtl(IDC_UPD6_PATTERN2, on);
}

BOOL ACD_UpdnArrowSize::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Cancelling leaves this 0, while OK sets 1 and 属性取得 sets 2. The caller needs it because the
  // last two both close with IDOK.
  m_nResult = 0;
  if (m_nMode == 1) {
    SetWindowText("矢印サイズ設定");
    SetHelpId(4648);
    // In setting mode no field may be left blank: a blank edit reads as 0, which is below each
    // lower limit.
    m_bSpecUnset = m_bLUnset = m_bAUnset = m_bNUnset = 0;
  } else {
    SetWindowText("矢印サイズ変更");
    SetHelpId(4647);
    // In change mode a style of -1 or a size equal to the mark means the picked arrows differ. The
    // exact comparison works because the mark is copied and not calculated.
    m_bSpecUnset = m_nSpec == -1;
    m_bLUnset = m_dLength == ACD_UPDN_SIZE_MARK;
    m_bAUnset = m_dApex == ACD_UPDN_SIZE_MARK;
    m_bNUnset = m_dAngle == ACD_UPDN_SIZE_MARK;
  }
  // Any arrow style other than the two patterns checks no button.
  m_nPattern = m_bSpecUnset || (m_nSpec != 0 && m_nSpec != 1) ? -1 : m_nSpec;
  // An unset size appears as an empty edit, which readSize turns back into the mark if it stays
  // empty.
  m_strL = m_bLUnset ? CString() : twoDecimals(m_dLength);
  m_strA = m_bAUnset ? CString() : twoDecimals(m_dApex);
  m_strN = m_bNUnset ? CString() : twoDecimals(m_dAngle);
  UpdateData(FALSE);
  return TRUE;
}

// "属性取得": the dialog closes with IDOK and result 2, nothing read or checked.
void ACD_UpdnArrowSize::OnGetAttr() {
  m_nResult = 2;
  EndDialog(IDOK);
}

// A size edit left: a number shows with two decimals (text that is no number as "0.00"); an empty
// edit stays empty.
void ACD_UpdnArrowSize::OnKillfocusValue(int id) {
  const std::string text = CtlText(id);
  if (!text.empty()) SetCtlText(id, twoDecimals(std::atof(text.c_str())).GetString());
}

bool ACD_UpdnArrowSize::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_UPD6_GETATTR && code == BN_CLICKED) {
    OnGetAttr();
    return true;
  }
  // Leaving an edit just tidies its text; the limits are not tested until OK, so the user can move
  // between fields freely.
  if ((id == IDC_UPD6_LENGTH || id == IDC_UPD6_APEX || id == IDC_UPD6_ANGLE) && code == EN_KILLFOCUS) {
    OnKillfocusValue(id);
    return true;
  }
  return false;
}

// Turns one edit's text into a size. `strict` excludes the limits themselves, and *out is written
// on success, not on refusal.
bool ACD_UpdnArrowSize::readSize(const CString& text, int32_t unset, int ctl, double lo, double hi, bool strict,
                                 uint32_t message, const char* loText, const char* hiText, double* out) {
  // Blank is accepted where the size was unset when the dialog opened. A field that had a number
  // and was emptied goes on as 0 and is refused.
  if (text.IsEmpty() && unset) {
    *out = ACD_UPDN_SIZE_MARK;
    return true;
  }
  // Rounding comes before the test, so 0.496 counts as 0.50 and passes a lower limit of 0.5.
  const double v = RoundTo2(text);
  const bool below = strict ? lfigCmpr1D(v, lo) <= 0 : lfigCmpr1D(v, lo) < 0;
  const bool above = strict ? lfigCmpr1D(v, hi) >= 0 : lfigCmpr1D(v, hi) > 0;
  if (below || above) {
    SetFocusCtl(ctl);
    showMessage(message, loText, hiText);
    return false;
  }
  *out = v;
  return true;
}

// Reads the controls and checks the sizes in the order L, A, N, stopping at the first refusal so
// that one message is shown at a time.
int ACD_UpdnArrowSize::CheckValues() {
  if (!UpdateData(TRUE)) return 0;
  // With no button checked this is -1, the style that change mode treats as unset.
  m_nSpec = m_nPattern;
  if (!readSize(m_strL, m_bLUnset, IDC_UPD6_LENGTH, 0.5, 50, false, 0x5004007B, "0.50", "50.00", &m_dLength)) return 0;
  if (!readSize(m_strA, m_bAUnset, IDC_UPD6_APEX, 1, 45, false, 0x5004007B, "1.00", "45.00", &m_dApex)) return 0;
  // N is the strict one: 1.00 and 90.00 are refused, while L and A accept their limits.
  if (!readSize(m_strN, m_bNUnset, IDC_UPD6_ANGLE, 1, 90, true, 0x0004043B, "1.00", "90.00", &m_dAngle)) return 0;
  // A blank size holds the tiny mark, and comparing it would refuse good input: A of 30 against a
  // blank N would look larger than N. The test therefore needs both numbers.
  const bool nGiven = !(m_strN.IsEmpty() && m_bNUnset);
  const bool aGiven = !(m_strA.IsEmpty() && m_bAUnset);
  // The apex angle has to be smaller than the slant: 45 with 45 is refused, 30 with 60 passes.
  if (nGiven && aGiven && m_dApex >= m_dAngle) {
    SetFocusCtl(IDC_UPD6_ANGLE);
    showMessage(0x50040134, nullptr, nullptr);
    return 0;
  }
  return 1;
}

void ACD_UpdnArrowSize::OnOK() {
  // On a refusal the dialog stays open and m_nResult stays 0.
  if (!CheckValues()) return;
  m_nResult = 1;
  CDialog::OnOK();
}

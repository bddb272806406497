// The duct use dialog (see ACD_DCA1.h).
#include "ACD_DCA1.h"

#include <cstring>
#include <string>

#include "codekit.h"
#include "framekit.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "用途(&Y)：", 7, 9, 40, 10, false, nullptr, false},
    {IDC_DCA1_YOTO, K::ComboList, "", 48, 7, 100, 120, false, nullptr, false},
    {IDOK, K::Button, "OK", 156, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 156, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 156, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_DCA1_TEMPLATE, "用途変更", 212, 60, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Length of the use table; it bounds both the fill loop and the number that OnOK accepts.
constexpr int kDuctYotoCount = 20;

}  // namespace

ACD_DCA1::ACD_DCA1(HWND parent, const ZGB_CShoki* shoki, int16_t yoto)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_nYoto(yoto), m_shoki(shoki) {}

BOOL ACD_DCA1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_DCA1_YOTO);
  if (!m_shoki) return TRUE;
  for (int i = 0; i < kDuctYotoCount; ++i) {
    const ZGB_CDuctYoto& y = m_shoki->ductYoto[i];
    // Unused entries are skipped, so a row's position can differ from its use number, which
    // travels as item data. With only uses 0, 2 and 5 defined, row 1 carries 2.
    if (y.inUse != 1) continue;
    // strnlen stops at the end of the array, so a name that fills the field without a terminator
    // is read within bounds.
    const int at = ComboAdd(IDC_DCA1_YOTO, std::string(y.name, strnlen(y.name, sizeof y.name)), uintptr_t(i));
    if (i == m_nYoto) ComboSetCurSel(IDC_DCA1_YOTO, at);
  }
  return TRUE;
}

void ACD_DCA1::OnOK() {
  const int sel = ComboGetCurSel(IDC_DCA1_YOTO);
  if (sel < 0) {
    // The dialog stays open on this path, since EndDialog is not reached, and m_nYoto keeps its
    // earlier value.
    if (bmsgSet(ACD_DCA1_MSG_NO_YOTO, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  const uintptr_t yoto = ComboItemData(IDC_DCA1_YOTO, sel);
  if (yoto >= uintptr_t(kDuctYotoCount)) return;
  m_nYoto = static_cast<int16_t>(yoto);
  EndDialog(IDOK);
}

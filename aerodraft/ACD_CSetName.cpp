// The name dialog of the group naming.
#include "ACD_CSetName.h"
#include "ACC_DraftProfile.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "名称(&N)：", 6, 8, 29, 8, false, nullptr, false},
    {IDC_SETNAME_NAME, K::Edit, "", 39, 6, 134, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 25, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 64, 25, 50, 14, false, nullptr, false},
    {IDC_SETNAME_HELP, K::Button, "ヘルプ(&H)", 122, 26, 51, 14, false, nullptr, false},
};
// The control count is taken from the array, so a control added to kControls is picked up without
// a second edit.
const ADL_DlgTemplate kTemplate = {ACD_SETNAME_TEMPLATE, "名称設定", 179, 46, "ＭＳ Ｐゴシック", 10,
                                   kControls, int(std::size(kControls))};

}  // namespace

ACD_CSetName::ACD_CSetName(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kTemplate, parent) {}

void ACD_CSetName::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SETNAME_NAME, m_strName);
  // Must directly follow the DDX_Text of the same edit, since MFC reports a failed check against
  // the control exchanged last.
  DDV_MaxChars(pDX, m_strName, 20);
}

// The edit starts with the name the dialog was given.
BOOL ACD_CSetName::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_SETNAME_NAME, m_strName.GetString());
  return TRUE;
}

void ACD_CSetName::OnOK() {
  // UpdateData returns FALSE when the name is too long; the dialog then stays open for correction,
  // and the caller sees IDOK only with a name that passed.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

// The value dialog of a design-data item (see ACD_Siyo.h).
#include "ACD_Siyo.h"

#include <string>

#include "ACC_SourceInfo.h"
#include "framekit.h"

// Shows one attribute record's item, value and unit, and takes back only the value. The caller
// sets m_attr before the dialog opens; OnInitDialog builds the display texts from it, and OnOK
// joins the typed lines, checks the length and stores the result in the same record.
ACMD_SOURCE_INFO(".\\ACD_Siyo");

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "項目(&I)：", 6, 8, 40, 10, false, nullptr, false},
    {IDC_SIYOEDIT_ITEM, K::Edit, "", 48, 6, 156, 12, false, nullptr, false},
    {-1, K::Static, "値(&V)：", 6, 26, 40, 10, false, nullptr, false},
    {IDC_SIYOEDIT_VALUE, K::Edit, "", 48, 24, 156, 30, false, nullptr, false},
    {-1, K::Static, "単位(&U)：", 6, 60, 40, 10, false, nullptr, false},
    {IDC_SIYOEDIT_UNIT, K::Edit, "", 48, 58, 156, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 48, 82, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 102, 82, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 156, 82, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SIYOEDIT_TEMPLATE, "仕様属性 項目編集", 211, 103, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The lines of a text joined into one: every line break taken out.
std::string oneLine(const std::string& s) {
  // Nothing is put in place of a break: "12\r\n34" becomes "1234".
  std::string out;
  for (char c : s)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

}  // namespace

ACD_CSiyoEditDlg::ACD_CSiyoEditDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

void ACD_CSiyoEditDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SIYOEDIT_UNIT, m_editUnit);
  DDX_Control(pDX, IDC_SIYOEDIT_VALUE, m_editValue);
  DDX_Control(pDX, IDC_SIYOEDIT_ITEM, m_editItem);
}

BOOL ACD_CSiyoEditDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  // The item and the unit are shown, not edited.
  m_editItem.SetReadOnly(TRUE);
  m_editUnit.SetReadOnly(TRUE);
  // Builds the three texts read just below, so it must run before them.
  m_attr.MakeText();
  SetCtlText(IDC_SIYOEDIT_ITEM, m_attr.itemText.str());
  SetCtlText(IDC_SIYOEDIT_VALUE, m_attr.valueText.str());
  SetCtlText(IDC_SIYOEDIT_UNIT, m_attr.unitText.str());
  SetFocusCtl(IDC_SIYOEDIT_VALUE);
  // FALSE tells the dialog manager to leave the focus on the value edit, where it was just set.
  return FALSE;
}

void ACD_CSiyoEditDlg::OnOK() {
  // A record without an item has no value to edit.
  if (!m_attr.IsReady()) return;
  const std::string value = oneLine(CtlText(IDC_SIYOEDIT_VALUE));
  // Measured after the breaks are gone, in bytes: 80 pass and 81 are refused, and a double-byte
  // character counts as two.
  if (value.size() > size_t(ACD_SIYOEDIT_VALUE_LIMIT)) {
    if (bmsgSet(ACD_SIYOEDIT_MSG_TOO_LONG, 4, nullptr, 0)) bmsgDispMsgBox(0);
    SetFocusCtl(IDC_SIYOEDIT_VALUE);
    return;
  }
  // The record changes only here, so a cancelled or refused edit leaves the old value.
  m_attr.value = value.c_str();
  EndDialog(IDOK);
}

// The name dialog of a unit registration (see ACD_UnitStd.h).
#include "ACD_UnitStd.h"

#include <string>

#include "framekit.h"
#include "lschk_ank.h"

namespace {

using K = ADL_CtlKind;

// Runs the dialog that asks for a unit's name and code, and shows the keyed messages that it and
// other unit steps use. The caller's texts go into the controls at the start and are read back on
// OK. A value that is refused shows its message and takes the focus, and the dialog stays open.
const ADL_CtlDef kControls[] = {
    {IDC_UNIT_STD_CLASS, K::Static, "大分類－中分類－小分類", 8, 6, 180, 10, false, nullptr, false},
    {-1, K::Static, "ユニット名称(&N)：", 8, 24, 70, 10, false, nullptr, false},
    {IDC_UNIT_STD_NAME, K::Edit, "", 80, 22, 120, 12, false, nullptr, false},
    {-1, K::Static, "ユニットコード(&C)：", 8, 42, 70, 10, false, nullptr, false},
    {IDC_UNIT_STD_CODE, K::Edit, "", 80, 40, 120, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 207, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 207, 24, 50, 14, false, nullptr, false},
    {IDC_UNIT_STD_HELP, K::Button, "ヘルプ(&H)", 207, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UNIT_STD_TEMPLATE, "ユニット登録", 263, 94, "ＭＳ Ｐゴシック", 9,
                                   kControls, int(std::size(kControls))};

// CP932 lead bytes. The gap from 0xA1 to 0xDF holds half-width katakana, which are single bytes.
bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

bool acdUnitNameIsBlank(const char* name) {
  // A null name is treated as empty and so counts as blank.
  const std::string s = name ? name : "";
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (leadByte(c)) {
      // The full-width blank "　" is 0x81 0x40 in CP932.
      if (i + 1 < s.size() && c == 0x81 && static_cast<unsigned char>(s[i + 1]) == 0x40) {
        i += 2;
        continue;
      }
      return false;
    }
    if (c != ' ' && c != '\t') return false;
    ++i;
  }
  return true;
}

int acdUnitMessage(uint32_t code, const char* insert, const char* second) {
  // The list ends at the first null, so a missing second insert ends it after the first. Without a
  // first insert no list is passed, even when a second is given.
  const char* inserts[] = {insert, second, nullptr};
  if (!bmsgSet(adftMsg(code), 4, insert ? inserts : nullptr, 0)) return 0;
  return bmsgDispMsgBox(0);
}

ACD_UnitStd::ACD_UnitStd(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kTemplate, parent) {}

void ACD_UnitStd::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_UNIT_STD_NAME, m_strName);
  // MFC expects a DDV call right after the DDX call of its control, so that a failed check returns
  // the focus there.
  DDV_MaxChars(pDX, m_strName, 100);
  DDX_Text(pDX, IDC_UNIT_STD_CODE, m_strCode);
  DDV_MaxChars(pDX, m_strCode, 21);
}

BOOL ACD_UnitStd::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_UNIT_STD_CLASS, m_strClass.str());
  SetCtlText(IDC_UNIT_STD_NAME, m_strName.str());
  SetCtlText(IDC_UNIT_STD_CODE, m_strCode.str());
  // Stops typing at the same lengths that DoDataExchange checks when the texts are read back.
  LimitCtlText(IDC_UNIT_STD_NAME, 100);
  LimitCtlText(IDC_UNIT_STD_CODE, 21);
  return TRUE;
}

void ACD_UnitStd::OnOK() {
  // UpdateData answers FALSE when a length check fails, and the dialog stays open.
  if (!UpdateData(TRUE)) return;
  if (acdUnitNameIsBlank(m_strName)) {
    acdUnitMessage(0x50098804);
    SetFocusCtl(IDC_UNIT_STD_NAME);
    return;
  }
  // Reached only with a usable name, so when both are wrong the name is reported first.
  if (m_strCode.IsEmpty() || !lschkANK(m_strCode)) {
    acdUnitMessage(0x50098805);
    SetFocusCtl(IDC_UNIT_STD_CODE);
    return;
  }
  EndDialog(IDOK);
}

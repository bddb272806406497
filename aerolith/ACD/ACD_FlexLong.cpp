// "長尺フレキ長さ変更" (see ACD_FlexLong.h).
#include "ACD_FlexLong.h"

#include <cstdio>

#include "ACD_FlxSel.h"
#include "framekit.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_FLX_LABEL, K::Static, "長さ：", 6, 8, 24, 10, false, nullptr, false},
    {IDC_FLX_LENGTH, K::Edit, nullptr, 32, 6, 40, 12, false, nullptr, false},
    {IDC_FLX_SPIN, K::Spin, "Length", 72, 6, 10, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 90, 4, 44, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 90, 20, 44, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 90, 36, 44, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_FLEXLONG_TEMPLATE, "長尺フレキ長さ変更", 140, 56, "ＭＳ Ｐゴシック", 9,
                                   kControls, static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMsgTooShort = 0x50040123;

}  // namespace

ACD_FlexLong::ACD_FlexLong(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// allowEmpty has to be set before SetLength; otherwise an unset length would be replaced by the
// default 5000 instead of giving an empty box. The opening text is read back last, so the log note
// holds what was really shown.
BOOL ACD_FlexLong::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_field.Init(this, IDC_FLX_LENGTH, 0, 0);
  m_field.allowEmpty = 1;
  m_field.SetLength(length);
  m_opened = CtlText(IDC_FLX_LENGTH);
  return TRUE;
}

std::string ACD_FlexLong::GetLogDetail() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "length shown [%s], at least %d", m_opened.c_str(), static_cast<int>(minimum));
  return buf;
}

// Leaving the box reads it, so a number outside the limits is corrected on screen before OK.
bool ACD_FlexLong::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_FLX_LENGTH && code == EN_KILLFOCUS) {
    m_field.ReadEdit();
    return true;
  }
  return false;
}

// GetLength reads and clamps the box before the comparison: with a minimum of 3000, a typed 200
// becomes 500 and is refused, and the box then shows 500.
void ACD_FlexLong::OnOK() {
  length = m_field.GetLength();
  // The unset mark is a tiny positive number, so an empty box fails against a minimum of 1 or more
  // but passes when the minimum is 0, and length then goes out as unset.
  if (length < minimum) {
    char min[32];
    std::snprintf(min, sizeof min, "%d", static_cast<int>(minimum));
    const char* args[3] = {"\n", min, nullptr};
    if (bmsgSet(kMsgTooShort, 4, args, 0)) bmsgDispMsgBox(0);
    SetFocusCtl(IDC_FLX_LENGTH);
    return;
  }
  ADL_CDialog::OnOK();
}

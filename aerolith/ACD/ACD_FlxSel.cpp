// "置換部材の選択" (see ACD_FlxSel.h).
#include "ACD_FlxSel.h"

#include "partengine.h"
#include "partindex.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_FLXSEL_LIST, K::ComboList, nullptr, 6, 6, 150, 100, false, nullptr, false},
    {IDC_FLX_LABEL, K::Static, "長さ：", 6, 26, 24, 10, false, nullptr, false},
    {IDC_FLX_LENGTH, K::Edit, nullptr, 32, 24, 40, 12, false, nullptr, false},
    {IDC_FLX_SPIN, K::Spin, "Length", 72, 24, 10, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 162, 6, 44, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 162, 22, 44, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 162, 38, 44, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_FLXSEL_TEMPLATE, "置換部材の選択", 212, 58, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_FlxSel::ACD_FlxSel(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The length field must be bound by Init before LoadSetting can show anything, and MemberChanged
// comes last because it needs both the selection and the bound field.
BOOL ACD_FlxSel::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_FLXSEL_LIST);
  // The search conditions have to be complete before AgrreFirst starts the run through the
  // matches.
  m_search.SetCondGrp(mode != 0 ? 2 : 1);
  m_search.SetCondType(1);
  m_search.SetCondType(83);
  for (int pos = m_search.AgrreFirst(); pos >= 0; pos = m_search.AgrreNext()) {
    const char* name = m_search.GetBziName(pos);
    // A match without a name still gets an empty entry; skipping it would shift the later list
    // positions against the search results that TakeChoice looks up.
    ComboAdd(IDC_FLXSEL_LIST, name ? name : "");
  }
  // A preselected position outside the list falls back to the first entry: with 4 members, 4 or -1
  // selects 0.
  ComboSetCurSel(IDC_FLXSEL_LIST, chosen >= 0 && chosen < ComboCount(IDC_FLXSEL_LIST) ? chosen : 0);
  m_length.Init(this, IDC_FLX_LENGTH, IDC_FLX_SPIN, IDC_FLX_LABEL);
  m_length.LoadSetting();
  MemberChanged();
  return TRUE;
}

// The chosen position and its part code; an empty list keeps the code empty.
void ACD_FlxSel::TakeChoice() {
  chosen = ComboGetCurSel(IDC_FLXSEL_LIST);
  // The list position is turned into a search index first, and that index gives the part code.
  // With nothing selected, chosen is negative and no lookup is made.
  const char* c = chosen >= 0 ? m_search.GetBziCode(m_search.GetAgrreCondIndx(chosen, 0)) : nullptr;
  code = c ? c : "";
}

// Runs at opening and on each new selection. For pipe members the length controls are hidden and
// the part is not looked up.
void ACD_FlxSel::MemberChanged() {
  TakeChoice();
  if (mode != 0) {
    m_length.Show(SW_HIDE);
    return;
  }
  Z_CBziSrch srch(code.c_str());
  // The length can be edited only if the part is found and its kind is a long flexible one; OnOK
  // uses this enabled state to decide whether to read the box.
  m_length.Enable(srch.Found() && zfigIsFlexLBuzai(srch.Data().kindNo) ? 1 : 0);
}

bool ACD_FlxSel::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_FLXSEL_LIST && code == CBN_SELCHANGE) {
    MemberChanged();
    return true;
  }
  if (id == IDC_FLX_LENGTH && code == EN_KILLFOCUS) {
    m_length.ReadEdit();
    return true;
  }
  if (id == IDC_FLX_SPIN && code == ADL_UDN_DELTAPOS) {
    m_length.OnSpin(static_cast<int>(arg));
    return true;
  }
  return false;
}

// The box is read again because pressing Enter moves no focus, so EN_KILLFOCUS may not have come
// for the last typing. The length leaves the dialog through the shared setting that ReadEdit
// writes, not through a public field.
void ACD_FlxSel::OnOK() {
  TakeChoice();
  if (mode == 0 && IsCtlEnabled(IDC_FLX_LENGTH)) m_length.ReadEdit();
  ADL_CDialog::OnOK();
}

// The design drawings' hidden-line rules (see ACD_CHideSekkei.h).
#include "ACD_CHideSekkei.h"

#include <iterator>

#include "ACD_CHideYoto.h"

namespace {
using K = ADL_CtlKind;
// The note 3244 tells the user how the two rules combine: with both checked, the route decides
// only between usages of equal priority.
const ADL_CtlDef kControls[] = {
    {IDC_HIDESEKKEI_BY_USAGE, K::Check, "用途の優先順で隠線を行う", 7, 8, 120, 10, false, nullptr, false},
    {IDC_HIDESEKKEI_DETAIL, K::Button, "詳細設定...", 130, 6, 50, 14, false, nullptr, false},
    {IDC_HIDESEKKEI_BY_ROUTE, K::Check, "縦/横ルート優先で隠線を行う", 7, 28, 120, 10, false, nullptr, false},
    {IDC_HIDESEKKEI_VERTICAL, K::Radio, "縦ルート", 20, 42, 50, 10, false, nullptr, false},
    {IDC_HIDESEKKEI_HORIZONTAL, K::Radio, "横ルート", 75, 42, 50, 10, false, nullptr, false},
    {3244, K::Static, "上記２項目をチェックした場合、用途の優先順が同じ時に、縦/横ルート優先で隠線を行います。", 7, 58,
     180, 20, false, nullptr, false},
    {IDOK, K::Button, "OK", 40, 84, 45, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 90, 84, 45, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 140, 84, 45, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_HIDESEKKEI_TEMPLATE, "設計作図用隠線設定", 195, 104, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};
}  // namespace

ACD_CHideSekkei::ACD_CHideSekkei(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// Each check box governs the controls that refine it. Disabled radio buttons keep their choice,
// and OnOK stores it all the same.
void ACD_CHideSekkei::enable() {
  EnableCtl(IDC_HIDESEKKEI_DETAIL, IsCtlChecked(IDC_HIDESEKKEI_BY_USAGE) == 1);
  const bool route = IsCtlChecked(IDC_HIDESEKKEI_BY_ROUTE) == 1;
  EnableCtl(IDC_HIDESEKKEI_VERTICAL, route);
  EnableCtl(IDC_HIDESEKKEI_HORIZONTAL, route);
}

BOOL ACD_CHideSekkei::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Without a block the copy stays zeroed, which shows both rules off and the vertical route
  // chosen.
  if (block) m_copy = *block;
  CheckCtl(IDC_HIDESEKKEI_BY_USAGE, m_copy.designByUsage == 1 ? 1 : 0);
  CheckRadio(IDC_HIDESEKKEI_VERTICAL, IDC_HIDESEKKEI_HORIZONTAL,
             m_copy.designHorizontal ? IDC_HIDESEKKEI_HORIZONTAL : IDC_HIDESEKKEI_VERTICAL);
  CheckCtl(IDC_HIDESEKKEI_BY_ROUTE, m_copy.designByRoute == 1 ? 1 : 0);
  // Reads the check boxes, so it has to come after both are set.
  enable();
  return TRUE;
}

bool ACD_CHideSekkei::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && (id == IDC_HIDESEKKEI_BY_USAGE || id == IDC_HIDESEKKEI_BY_ROUTE)) {
    enable();
    return true;
  }
  // The usage priorities ("詳細設定...") edit this dialog's copy: they reach the settings with
  // this dialog's OK.
  if (code == BN_CLICKED && id == IDC_HIDESEKKEI_DETAIL) {
    // The result of DoModal is not needed, since that dialog changes the copy only in its own
    // OnOK. OnOK here sets just three fields, so the priorities and masks entered there survive.
    ACD_CHideYoto dlg(CWnd::FromHandle(m_hWnd), &m_copy, rows);
    dlg.DoModal();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CHideSekkei::OnOK() {
  m_copy.designByUsage = IsCtlChecked(IDC_HIDESEKKEI_BY_USAGE) == 1 ? 1 : 0;
  m_copy.designByRoute = IsCtlChecked(IDC_HIDESEKKEI_BY_ROUTE) == 1 ? 1 : 0;
  // Anything but a checked vertical button is stored as horizontal.
  m_copy.designHorizontal = IsCtlChecked(IDC_HIDESEKKEI_VERTICAL) == 1 ? 0 : 1;
  // The whole block is replaced, not just the design fields. The caller must therefore have stored
  // its own values before opening the dialog, or older ones would come back.
  if (block) *block = m_copy;
  ADL_CDialog::OnOK();
}

// The row-move panel of the outlet table.
#include "ACD_LstUpDn.h"

#include "framekit.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {1100, K::Group, "入替え", 2, 0, 60, 30, false, nullptr, false},
    {IDC_LISTUPDN_UP, K::Button, "１つ上に移動", 6, 12, 26, 14, false, nullptr, false},
    {IDC_LISTUPDN_DOWN, K::Button, "１つ下に移動", 34, 12, 26, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 66, 10, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_LISTUPDN_TEMPLATE, nullptr, 110, 32, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CListUpDnDlg::ACD_CListUpDnDlg() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

BOOL ACD_CListUpDnDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetSelection(nullptr);
  return TRUE;
}

void ACD_CListUpDnDlg::SetSelection(const tagACL_ListSel* sel) {
  if (sel) {
    m_sel = *sel;
  } else {
    m_sel.row = m_sel.column = -1;
    m_sel.Reset();
  }
  EnableCtl(IDC_LISTUPDN_UP, m_sel.canUp != 0);
  EnableCtl(IDC_LISTUPDN_DOWN, m_sel.canDown != 0);
}

bool ACD_CListUpDnDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && (id == IDC_LISTUPDN_UP || id == IDC_LISTUPDN_DOWN) && m_table) {
    const int moved = id == IDC_LISTUPDN_UP ? m_table->MoveUp(m_sel) : m_table->MoveDown(m_sel);
    if (moved) {
      acmdCtableOutletRedraw(1);
      BGB_sCSys.cmdBarWord = 1;
    }
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// The equipment layer display dialog (see ACD_CINET2.h).
#include "ACD_CINET2.h"

namespace {
using K = ADL_CtlKind;
// The check box ids run on without gaps from IDC_CINET2_LAYER0 and a box's offset is its index in
// m_layerOn, so the rows must keep the order of the layers.
const ADL_CtlDef kControls[] = {
    {IDC_CINET2_LAYER0 + 0, K::Check, "簡略図形(&0)", 6, 6, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 1, K::Check, "詳細図形(&1)", 6, 18, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 2, K::Check, "基準線(&2)", 6, 30, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 3, K::Check, "寸法線(&3)", 6, 42, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 4, K::Check, "注記(&4)", 6, 54, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 5, K::Check, "配置点(&5)", 6, 66, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 6, K::Check, "固定点(&6)", 6, 78, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 7, K::Check, "ﾒﾝﾃﾅﾝｽｽﾍﾟｰｽ/建築開口(&7)", 6, 90, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 8, K::Check, "その他(&8)", 6, 102, 100, 10, false, nullptr, false},
    {IDC_CINET2_LAYER0 + 9, K::Check, "シンボル図形(&9)", 6, 114, 100, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 20, 130, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 64, 130, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CINET2_TEMPLATE, "表示設定", 112, 150, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};
}  // namespace

ACD_CINET2::ACD_CINET2(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The caller must have filled m_layerOn before the dialog opens; any nonzero state is shown as
// ticked.
BOOL ACD_CINET2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) {
    CheckCtl(IDC_CINET2_LAYER0 + k, m_layerOn[k] ? 1 : 0);
    // The state at opening is kept apart, because OnOK overwrites m_layerOn and the log tells
    // both.
    m_shown[k] = m_layerOn[k];
  }
  return TRUE;
}

// m_layerOn is written back only here, as 1 or 0, so after Cancel the caller still finds the
// states it passed in.
void ACD_CINET2::OnOK() {
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) m_layerOn[k] = IsCtlChecked(IDC_CINET2_LAYER0 + k) ? 1 : 0;
  EndDialog(IDOK);
}

// One digit per layer, layer 0 first: opening with all layers on and unticking layer 1 gives
// shown=1111111111 chosen=1011111111.
std::string ACD_CINET2::GetLogDetail() const {
  std::string shown, chosen;
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) {
    shown += m_shown[k] ? '1' : '0';
    chosen += m_layerOn[k] ? '1' : '0';
  }
  return "shown=" + shown + " chosen=" + chosen;
}

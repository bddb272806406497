// "機器レイヤ移動" of "adisp 506" (see ACD_SelKikiLayerDlg.h).
#include "ACD_SelKikiLayerDlg.h"

#include <iterator>

#include "ACC_DraftProfile.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_SELKIKI_DETAIL, K::Button, "機器詳細図形レイヤへ移動", 8, 8, 120, 14, false, nullptr, false},
    {IDC_SELKIKI_BASE, K::Button, "機器基準線レイヤへ移動", 8, 26, 120, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 8, 44, 120, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SELKIKI_LAYER_TEMPLATE, "機器レイヤ移動", 136, 64, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(std::size(kControls))};

}  // namespace

ACD_SelKikiLayerDlg::ACD_SelKikiLayerDlg(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kTemplate, parent) {}

bool ACD_SelKikiLayerDlg::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED || (id != IDC_SELKIKI_DETAIL && id != IDC_SELKIKI_BASE)) return false;
  m_layer = id == IDC_SELKIKI_DETAIL ? "機器詳細図形" : "機器基準線";
  EndDialog(IDOK);
  return true;
}

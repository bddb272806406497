// The reconnection settings panel.
#include "ACD_RtEdtJoinSetting.h"
#include "ACC_DraftProfile.h"
#include "framekit.h"

int acmdRtEdtOpenEnd = 0;

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_RTEDT_GROUP, K::Group, "つなぎ直し設定", 4, 2, 142, 34, false, nullptr, false},
    {IDC_RTEDT_OPEN_END, K::Check, "開放端をつなぎ直しの対象にする", 10, 16, 132, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_RTEDT_SETTING_TEMPLATE, nullptr, 150, 39, "ＭＳ Ｐゴシック", 9,
                                   kControls, int(std::size(kControls))};
// The panel's place in the command bar, kept between showings.
RECT s_rect{};

}  // namespace

ACD_RtEdtJoinSetting::ACD_RtEdtJoinSetting() : ADL_CDialog(ADFT_MODULE_NAME, 1, &kTemplate, nullptr) {
  SetRectPtr(&s_rect);
}

int ACD_RtEdtJoinSetting::Checked() const { return IsCtlChecked(IDC_RTEDT_OPEN_END); }

BOOL ACD_RtEdtJoinSetting::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckCtl(IDC_RTEDT_OPEN_END, acmdRtEdtOpenEnd ? 1 : 0);
  BGB_sCSys.cmdBarWord = 1;
  return TRUE;
}

bool ACD_RtEdtJoinSetting::OnCtlNotify(int id, int code, intptr_t) {
  if (id != IDC_RTEDT_OPEN_END || code != BN_CLICKED) return false;
  acmdRtEdtOpenEnd = Checked();
  return true;
}

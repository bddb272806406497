// The L dimension dialog (see ACD_LSUN_EDT.h).
#include "ACD_LSUN_EDT.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "member_msgs.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "Ｌ寸法：", 7, 9, 36, 10, false, nullptr, false},
    {IDC_LSUN_EDT_VALUE, K::Edit, "", 44, 7, 60, 12, false, nullptr, false},
    {-1, K::Static, "[Ｌ]", 108, 9, 18, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 134, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 134, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 134, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_LSUN_EDT_TEMPLATE, "Ｌ寸法変更", 190, 60, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr int16_t kRouteGroup = 1284;

}  // namespace

bool acmdLsunMemberLdim(B_FigNode* member, double* out) {
  if (!member || bfigIsAlive(member) != 1) return false;
  ZFG_BziAttrQuery q;
  q.code = kRouteGroup;
  const bool has = bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count >= 1 && q.data && q.dataBytes >= sizeof(double);
  if (has) std::memcpy(out, q.data, sizeof(double));
  zfigBziAttrQueryFree(&q);
  return has;
}

ACD_LSUN_EDT::ACD_LSUN_EDT() : ADL_CDialog("aerolith.DLL", 0, &kTemplate, nullptr) {}

BOOL ACD_LSUN_EDT::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  double candidate = -1;
  bool dropped = false;
  for (B_FigNode* m : m_members) {
    double v = 0;
    if (!acmdLsunMemberLdim(m, &v)) continue;
    if (candidate == -1) {
      candidate = v;
    } else if (lfigCmpr1D(candidate, v) != 0) {
      dropped = true;
      break;
    }
  }
  std::string text;
  if (!dropped && candidate != -1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", candidate);
    text = buf;
  }
  SetCtlText(IDC_LSUN_EDT_VALUE, text);
  return TRUE;
}

void ACD_LSUN_EDT::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_LSUN_EDT_VALUE, m_dValue);
  DDV_MinMaxInt(pDX, static_cast<int>(m_dValue), 1, 1000000);
}

void ACD_LSUN_EDT::OnOK() {
  if (lschkDigit(CtlText(IDC_LSUN_EDT_VALUE).c_str()) != 1) {
    if (bmsgSet(ACD_LSUN_EDT_MSG_DIGIT, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

// The placement bar of a unit (see ACD_UnitDrawBody.h).
#include "ACD_UnitDrawBody.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ACC_DraftUi.h"
#include "zco_unitbody.h"

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kControls[] = {
    {1029, K::Group, "", 0, 0, 146, 65, true, nullptr, false},
    {-1, K::Group, "サイズ(&S)", 2, 2, 60, 50, false, nullptr, false},
    {-1, K::Static, "L：", 6, 12, 10, 10, false, nullptr, false},
    {IDC_UNIT_BAR_L, K::Edit, "", 18, 10, 40, 12, false, nullptr, false},
    {-1, K::Static, "W：", 6, 24, 10, 10, false, nullptr, false},
    {IDC_UNIT_BAR_W, K::Edit, "", 18, 22, 40, 12, false, nullptr, false},
    {-1, K::Static, "H：", 6, 36, 10, 10, false, nullptr, false},
    {IDC_UNIT_BAR_H, K::Edit, "", 18, 34, 40, 12, false, nullptr, false},
    {-1, K::Static, "FL(&F)：", 66, 4, 30, 10, false, nullptr, false},
    {IDC_UNIT_BAR_FL, K::Edit, "", 96, 2, 46, 12, false, nullptr, false},
    {IDC_UNIT_BAR_NONE, K::Edit, "", 96, 2, 46, 12, true, nullptr, false},
    {IDC_UNIT_BAR_SWITCH_LABEL, K::Static, "切替(&B)：", 66, 18, 30, 10, false, nullptr, false},
    {IDC_UNIT_BAR_SWITCH, K::ComboList, "", 96, 16, 46, 40, false, nullptr, false},
    {IDC_UNIT_BAR_MIRROR, K::Check, "ﾐﾗｰ反転(&M)", 66, 32, 60, 10, false, nullptr, false},
    {IDC_UNIT_BAR_POPIN, K::Check, "ﾎﾟｯﾌﾟｲﾝ", 66, 44, 60, 10, false, nullptr, false},
    {57670, K::Button, "ヘルプ(&H)", 96, 50, 46, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UNIT_BAR_TEMPLATE, nullptr, 146, 65, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(std::size(kControls))};

bool flText(const std::string& t, int* out) {
  if (t.empty() || t.size() > 7) return false;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  const long v = std::strtol(t.c_str(), nullptr, 10);
  if (v < -99999 || v > 999999) return false;
  *out = int(v);
  return true;
}

}  // namespace

int acdUnitRoundFL(double fl) { return int(fl >= 0 ? std::floor(fl + 0.5) : -std::floor(-fl + 0.5)); }

ACD_CCompDrawBody::ACD_CCompDrawBody() : ADL_CDialog(ADFT_MODULE_NAME, 1, &kTemplate, nullptr) {}

BOOL ACD_CCompDrawBody::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_UNIT_BAR_FL, 6);
  m_guard = true;
  if (adftSekkeiMode() != 0) {
    // In design mode the unit keeps no level of its own.
    m_nFL = 0;
    ShowCtl(IDC_UNIT_BAR_FL, false);
    ShowCtl(IDC_UNIT_BAR_NONE, true);
    SetCtlText(IDC_UNIT_BAR_NONE, "設定なし");
  } else {
    SetCtlText(IDC_UNIT_BAR_FL, std::to_string(m_nFL));
  }
  m_guard = false;
  ComboReset(IDC_UNIT_BAR_SWITCH);
  ComboAdd(IDC_UNIT_BAR_SWITCH, "基準点");
  ComboSetCurSel(IDC_UNIT_BAR_SWITCH, 0);
  for (int id : {IDC_UNIT_BAR_L, IDC_UNIT_BAR_W, IDC_UNIT_BAR_H, IDC_UNIT_BAR_SWITCH_LABEL, IDC_UNIT_BAR_SWITCH,
                 IDC_UNIT_BAR_POPIN, IDC_UNIT_BAR_MIRROR})
    EnableCtl(id, false);
  return TRUE;
}

bool ACD_CCompDrawBody::OnCtlNotify(int id, int code, intptr_t) {
  if (id != IDC_UNIT_BAR_FL || code != EN_CHANGE || m_guard) return false;
  m_nChanged = 1;
  acdUnitBarReadFL(this);
  return true;
}

int acdUnitBarInitFL(ACD_CCompDrawBody* bar, const ZCO_UnitBody& unit) {
  if (!bar) return 0;
  bar->m_dUnitFL = unit.level;
  bar->m_nFL = acdUnitRoundFL(unit.level);
  bar->m_nChanged = 0;
  return 1;
}

int acdUnitBarRestoreFL(ACD_CCompDrawBody* bar, const ZCO_UnitBody& unit, int remembered) {
  if (!bar) return 0;
  bar->m_dUnitFL = unit.level;
  if (remembered != acdUnitRoundFL(unit.level)) {
    bar->m_nFL = remembered;
    bar->m_nChanged = 1;
  } else {
    bar->m_nFL = int(std::trunc(unit.level));
  }
  return 1;
}

int acdUnitBarFL(const ACD_CCompDrawBody* bar, int* out) {
  if (!bar || !out) return 0;
  *out = bar->m_nFL;
  return 1;
}

int acdUnitBarReadFL(ACD_CCompDrawBody* bar) {
  int v = 0;
  if (bar && bar->HasWindow() && flText(bar->CtlText(IDC_UNIT_BAR_FL), &v)) bar->m_nFL = v;
  return 1;
}

int acdUnitBarApplyFL(const ACD_CCompDrawBody* bar, ZCO_UnitBody* unit) {
  if (!bar || !unit) return 0;
  unit->level = bar->m_nFL == acdUnitRoundFL(bar->m_dUnitFL) ? bar->m_dUnitFL : double(bar->m_nFL);
  return 1;
}

// The settings sheets of the placement panels of "akiki".
#include "ACD_AKS0.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framekit.h"

namespace {

using K = ADL_CtlKind;
const char kModule[] = "aerolith.DLL";

// The two captionless statics, 1032 and 1000, are filled with the load unit in
// ACD_AKS1::OnInitDialog.
const ADL_CtlDef kLoadControls[] = {
    {1702, K::Static, "冷房基準熱負荷：", 10, 12, 70, 10, false, nullptr, false},
    {1700, K::Edit, "", 82, 10, 40, 12, false, nullptr, true},
    {1032, K::Static, "", 126, 12, 50, 10, false, nullptr, false},
    {1703, K::Static, "暖房基準熱負荷：", 10, 30, 70, 10, false, nullptr, false},
    {1701, K::Edit, "", 82, 28, 40, 12, false, nullptr, true},
    {1000, K::Static, "", 126, 30, 50, 10, false, nullptr, false},
};
const ADL_DlgTemplate kLoadTemplate = {4260, "基準熱負荷設定", 200, 120, "ＭＳ Ｐゴシック", 9, kLoadControls,
                                       int(sizeof(kLoadControls) / sizeof(kLoadControls[0]))};

// The order of the combo's lines carries meaning: the index is kind * 2 + direction, with four-way
// before two-way within each kind. OnInitDialog and OnCtlNotify both rely on it, so a line added
// or moved here has to be matched there.
const ADL_CtlDef kUnitControls[] = {
    {1702, K::ComboList, "", 6, 6, 120, 80, false,
     "ﾋｰﾄﾎﾟﾝﾌﾟﾏﾙﾁ天井ｶｾｯﾄ4方向\nﾋｰﾄﾎﾟﾝﾌﾟﾏﾙﾁ天井ｶｾｯﾄ2方向\nﾌｧﾝｺｲﾙ天井ｶｾｯﾄ4方向\nﾌｧﾝｺｲﾙ天井ｶｾｯﾄ2方向", false},
    {1711, K::Static, "単位：", 132, 8, 24, 10, false, nullptr, false},
    {1710, K::Static, "", 156, 8, 40, 10, false, nullptr, false},
    {1703, K::List, "", 6, 24, 190, 90, false, nullptr, false},
};
const ADL_DlgTemplate kUnitTemplate = {4262, "機器能力一覧", 200, 120, "ＭＳ Ｐゴシック", 9, kUnitControls,
                                       int(sizeof(kUnitControls) / sizeof(kUnitControls[0]))};

const ADL_CtlDef kOutletControls[] = {
    {1337, K::ComboList, "", 6, 6, 60, 160, false, nullptr, false},
    {1711, K::Static, "単位：", 132, 8, 24, 10, false, nullptr, false},
    {1710, K::Static, "", 156, 8, 40, 10, false, nullptr, false},
    {1703, K::List, "", 6, 24, 190, 90, false, nullptr, false},
};
const ADL_DlgTemplate kOutletTemplate = {4264, "制気口一覧", 200, 120, "ＭＳ Ｐゴシック", 9, kOutletControls,
                                         int(sizeof(kOutletControls) / sizeof(kOutletControls[0]))};

const ADL_CtlDef kInfoControls[] = {
    {1775, K::Check, "情報表示する(&I)", 10, 12, 100, 10, false, nullptr, false},
    {1776, K::Check, "BOXｻｲｽﾞを表示する(&B)", 10, 28, 100, 10, true, nullptr, false},
};
const ADL_DlgTemplate kInfoTemplate = {4242, "情報表示", 200, 120, "ＭＳ Ｐゴシック", 9, kInfoControls,
                                       int(sizeof(kInfoControls) / sizeof(kInfoControls[0]))};

const ADL_CtlDef kAirControls[] = {
    {1013, K::Static, "換気回数", 10, 12, 40, 10, false, nullptr, false},
    {1012, K::Edit, "", 52, 10, 40, 12, false, nullptr, false},
    {1014, K::Static, "[回]", 96, 12, 20, 10, false, nullptr, false},
};
const ADL_DlgTemplate kAirTemplate = {4265, "換気回数", 200, 120, "ＭＳ Ｐゴシック", 9, kAirControls,
                                      int(sizeof(kAirControls) / sizeof(kAirControls[0]))};

// Formats one number with a printf pattern; the text is cut at 63 characters, ample for the short
// patterns used here.
std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// Reports an entry outside its range, with both bounds as message inserts. The box appears only
// when bmsgSet returns nonzero.
void rangeMessage(const char* low, const char* high) {
  const char* const inserts[] = {low, high, nullptr};
  if (bmsgSet(0x404B2, 0, inserts, 0)) bmsgDispMsgBox(0);
}

// A whole number of an edit within [low, high]; false (nothing stored) otherwise.
bool wholeIn(const std::string& t, long low, long high, long* out) {
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  // The whole text must be consumed, so "12a" and "12.5" fail at *end. Empty text needs its own
  // test because strtol leaves end on the terminator there. A number too large for long comes back
  // as LONG_MAX and fails the upper bound.
  if (t.empty() || *end || v < low || v > high) return false;
  *out = v;
  return true;
}

}  // namespace

// ---- 基準熱負荷設定 ----------------------------------------------------------------------------------

ACD_AKS1::ACD_AKS1() : ADL_CPropertyPage(kModule, &kLoadTemplate, 0) {}

BOOL ACD_AKS1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  const char* unit = m_bUnitKcal == 1 ? "Kcal/㎡･h" : "W/㎡";
  SetCtlText(1032, unit);
  SetCtlText(1000, unit);
  // The edits show whole numbers, so the truncated values are remembered for Take to tell an
  // edited load from an untouched one.
  m_shownCool = long(std::trunc(m_dCoolRef));
  m_shownHeat = long(std::trunc(m_dHeatRef));
  SetCtlText(1700, std::to_string(m_shownCool));
  SetCtlText(1701, std::to_string(m_shownHeat));
  return TRUE;
}

// An untouched load keeps its fraction; an edited one takes the value typed.
bool ACD_AKS1::Take() {
  // Without a window nothing can have been typed, so the loads stand and the page counts as valid.
  if (!HasWindow()) return true;
  long cool = 0, heat = 0;
  // Both edits are parsed into locals before either member changes, so a bad heating load leaves
  // the cooling load as it was too.
  for (auto [id, out] : {std::pair{1700, &cool}, std::pair{1701, &heat}}) {
    if (!wholeIn(CtlText(id), 1, 999, out)) {
      rangeMessage("1", "999");
      SetFocusCtl(id);
      return false;
    }
  }
  // A load of 120.7 is shown as 120: if the edit still reads 120 the member stays 120.7, while 121
  // stores 121.0. Retyping the same whole number also keeps the fraction.
  if (cool != m_shownCool) m_dCoolRef = double(cool);
  if (heat != m_shownHeat) m_dHeatRef = double(heat);
  // The remembered values must follow what was just stored. After 120 was changed to 121 and
  // applied, going back to 120 would otherwise look untouched and be dropped.
  m_shownCool = long(std::trunc(m_dCoolRef));
  m_shownHeat = long(std::trunc(m_dHeatRef));
  return true;
}

// Applies the same range check as Take but stores nothing; the loads change only in Take.
BOOL ACD_AKS1::OnKillActive() {
  if (!HasWindow()) return TRUE;
  long v = 0;
  for (int id : {1700, 1701}) {
    if (!wholeIn(CtlText(id), 1, 999, &v)) {
      rangeMessage("1", "999");
      SetFocusCtl(id);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL ACD_AKS1::OnApply() { return Take() ? TRUE : FALSE; }

// ---- 機器能力一覧 ------------------------------------------------------------------------------------

ACD_AKS3::ACD_AKS3() : ADL_CPropertyPage(kModule, &kUnitTemplate, 0) {}

BOOL ACD_AKS3::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The inverse of the split in OnCtlNotify: kind 1 with direction 0 selects index 2.
  ComboSetCurSel(1702, m_nKind * 2 + m_nDirection);
  SetCtlText(1710, m_bUnitKcal ? "Kcal/h" : "W");
  Fill();
  return TRUE;
}

// Rebuilds the list from the current kind and direction. The column heading is itself the first
// list item, so units start at index 1, and with no tables set the heading stands alone.
void ACD_AKS3::Fill() {
  HWND list = CtlHwnd(1703);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const std::string head = "番手\t冷房能力\t暖房能力\t部品コード";
  ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(head.c_str()));
  // Capacities are held in watts; 0.86 converts them to kcal/h, so 1000 W is listed as 860.
  const double k = m_bUnitKcal == 1 ? 0.86 : 1.0;
  if (!m_pTables) return;
  for (const tagACD_AkiUnit& u : m_pTables[m_nKind == 1 ? 1 : 0]) {
    // Bit 0 of the mask stands for four-way and bit 1 for two-way; a unit lacking the chosen
    // direction's bit is skipped. The same direction picks the part code below.
    if (!(u.dirMask & (1u << m_nDirection))) continue;
    const std::string line = "#" + std::to_string(u.number) + "\t" + fmt("%.0f", u.coolW * k) + "\t" +
                             fmt("%.0f", u.heatW * k) + "\t" + (m_nDirection == 0 ? u.partCode4 : u.partCode2);
    ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
}

bool ACD_AKS3::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == 1702 && code == CBN_SELCHANGE) {
    const int s = ComboGetCurSel(1702);
    // Index 3, for example, gives kind 1 and direction 1, the last line of the combo.
    m_nKind = s >= 2 ? 1 : 0;
    m_nDirection = int16_t(s % 2);
    Fill();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- 制気口一覧 --------------------------------------------------------------------------------------

ACD_AKS6::ACD_AKS6() : ADL_CPropertyPage(kModule, &kOutletTemplate, 0) {}

BOOL ACD_AKS6::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The combo takes the kinds in table order, since Fill uses the combo index directly as the
  // index into the table.
  if (m_pKinds)
    for (const tagACD_AkiOutletKind& k : *m_pKinds) ComboAdd(1337, k.name);
  SetCtlText(1710, m_bUnitCMH ? "CMH" : "m3/h");
  ComboSetCurSel(1337, 0);
  Fill(0);
  return TRUE;
}

void ACD_AKS6::Fill(int kind) {
  HWND list = CtlHwnd(1703);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const std::string head = "サイズ\tBOXｻｲｽﾞL\tBOXｻｲｽﾞW\tBOXｻｲｽﾞH\t標準風量\t最大風量";
  ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(head.c_str()));
  // A combo without a selection yields -1, which ends here with only the heading listed, as does a
  // missing table.
  if (!m_pKinds || kind < 0 || kind >= int(m_pKinds->size())) return;
  const std::vector<tagACD_AkiOutletKind>& kinds = *m_pKinds;
  for (const tagACD_AkiOutletSize& s : kinds[size_t(kind)].sizes) {
    // Free-size kinds (mode 3) are listed under a fixed size, the same 400 by 300 that the
    // placement panel starts with, instead of the row's own name.
    const std::string name = kinds[size_t(kind)].sizeMode == 3 ? "400*300" : s.name;
    const std::string line = name + "\t" + std::to_string(s.boxL) + "\t" + std::to_string(s.boxW) + "\t" +
                             std::to_string(s.boxH) + "\t" + std::to_string(s.stdAir) + "\t" + std::to_string(s.maxAir);
    ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
}

bool ACD_AKS6::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == 1337 && code == CBN_SELCHANGE) {
    Fill(ComboGetCurSel(1337));
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- 情報表示 ----------------------------------------------------------------------------------------

ACD_AKS7::ACD_AKS7() : ADL_CPropertyPage(kModule, &kInfoTemplate, 0) {}

BOOL ACD_AKS7::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckCtl(1775, m_bShowInfo ? 1 : 0);
  CheckCtl(1776, m_bShowBoxSize ? 1 : 0);
  // The box-size check is revealed only for a sheet that set this flag, and the page then takes
  // its own help id.
  if (m_bBoxSizeShown) {
    ShowCtl(1776, true);
    SetHelpId(4268);
  }
  return TRUE;
}

BOOL ACD_AKS7::OnApply() {
  if (HasWindow()) {
    m_bShowInfo = IsCtlChecked(1775) == 1 ? 1 : 0;
    // The check is read even while hidden; since OnInitDialog ticked it from the member, the
    // setting comes back unchanged.
    m_bShowBoxSize = IsCtlChecked(1776) == 1 ? 1 : 0;
  }
  return TRUE;
}

// ---- 換気回数 ----------------------------------------------------------------------------------------

ACD_AKS8::ACD_AKS8() : ADL_CPropertyPage(kModule, &kAirTemplate, 0) {}

BOOL ACD_AKS8::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // %g drops trailing zeros, so 10 shows as "10" and 7.5 as "7.5".
  SetCtlText(1012, fmt("%g", m_dAirChanges));
  return TRUE;
}

bool ACD_AKS8::Take() {
  if (!HasWindow()) return true;
  const std::string t = CtlText(1012);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // Both bounds are allowed. The negated form also rejects "nan", which strtod accepts but which
  // fails every comparison.
  if (t.empty() || *end || !(v >= 1.0 && v <= 99.9)) {
    rangeMessage("1", "99.9");
    SetFocusCtl(1012);
    return false;
  }
  m_dAirChanges = v;
  return true;
}

// Unlike the load page, leaving this page already stores the value, not just applying it.
BOOL ACD_AKS8::OnKillActive() { return Take() ? TRUE : FALSE; }
BOOL ACD_AKS8::OnApply() { return Take() ? TRUE : FALSE; }

// ---- the sheets ----------------------------------------------------------------------------------

ACD_AKS0::ACD_AKS0(CWnd* parent) : BDL_CPropertySheet("設定ダイアログ", parent, 0, kModule, 0, 0) {
  // The pages are members of the sheet, which passes their addresses on, so they live as long as
  // the sheet does.
  AddPage(&m_loads);
  AddPage(&m_units);
  AddPage(&m_info);
}

ACD_AKS4::ACD_AKS4(CWnd* parent) : BDL_CPropertySheet("設定ダイアログ", parent, 0, kModule, 0, 0) {
  // Has to be set before the info page's window is created, because its OnInitDialog reads the
  // flag once.
  m_info.m_bBoxSizeShown = 1;
  AddPage(&m_outlets);
  AddPage(&m_info);
  AddPage(&m_air);
}

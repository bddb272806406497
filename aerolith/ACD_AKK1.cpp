// The ceiling-unit placement panel of "akiki": the unit tables, the loads of the area, the
// minimum number of units from the cooling load, the grid fitted to it and its checks.
#include "ACD_AKK1.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_MainDataGuard.h"
#include "ACD/AcmdEquipShare.h"
#include "ACD/AcmdKiki.h"
#include "ACD_AKS0.h"
#include "figstore.h"
#include "mfc/afxcmn.h"
#include "forms.h"
#include "framekit.h"
#include "bform.h"
#include "geomkit.h"
#include "zco_compdisp.h"

namespace {

using K = ADL_CtlKind;

// The order of the combo items carries meaning: the position in the kind list becomes m_nKind and
// the position in the method list becomes m_nMethod, so items must not be reordered. The direction
// and model lists are empty here and filled at run time.
const ADL_CtlDef kControls[] = {
    {IDC_AKK1_KIND, K::ComboList, "", 4, 3, 90, 60, false, "ﾋｰﾄﾎﾟﾝﾌﾟﾏﾙﾁ天井ｶｾｯﾄ\nＦＣＵ天井ｶｾｯﾄ", false},
    {1360, K::Static, "型式(&P)：", 98, 5, 34, 10, false, nullptr, false},
    {IDC_AKK1_DIRECTION, K::ComboList, "", 132, 3, 60, 60, false, nullptr, false},
    {1361, K::Static, "型番(&F)：", 196, 5, 34, 10, false, nullptr, false},
    {IDC_AKK1_MODEL, K::ComboList, "", 230, 3, 40, 120, false, nullptr, false},
    {1362, K::Static, "縦(&A)：", 274, 5, 24, 10, false, nullptr, false},
    {IDC_AKK1_ROWS, K::Edit, "", 298, 3, 20, 12, false, nullptr, true},
    {1345, K::Spin, "", 318, 3, 8, 12, false, nullptr, false},
    {1363, K::Static, "横(&B)：", 322, 5, 24, 10, false, nullptr, false},
    {IDC_AKK1_COLS, K::Edit, "", 346, 3, 20, 12, false, nullptr, true},
    {1346, K::Spin, "", 366, 3, 8, 12, false, nullptr, false},
    {1342, K::Static, "天井高さ(&T)： FL", 370, 5, 60, 10, false, nullptr, false},
    {IDC_AKK1_CEILING, K::Edit, "", 430, 3, 36, 12, false, nullptr, false},
    {1364, K::Static, "配置方法(&P)：", 4, 21, 50, 10, false, nullptr, false},
    {IDC_AKK1_METHOD, K::ComboList, "", 54, 19, 44, 60, false, "行列\n千鳥１\n千鳥２", false},
    {1365, K::Static, "冷房熱負荷(&C)：", 102, 21, 56, 10, false, nullptr, false},
    {IDC_AKK1_COOL_LOAD, K::Edit, "", 158, 19, 40, 12, false, nullptr, false},
    {IDC_AKK1_COOL_UNIT, K::Static, "", 200, 21, 30, 10, false, nullptr, false},
    {1366, K::Static, "暖房熱負荷(&W)：", 232, 21, 56, 10, false, nullptr, false},
    {IDC_AKK1_HEAT_LOAD, K::Edit, "", 288, 19, 40, 12, false, nullptr, false},
    {IDC_AKK1_HEAT_UNIT, K::Static, "", 330, 21, 30, 10, false, nullptr, false},
    {IDC_AKK1_ROTATE, K::Button, "回転(&R)", 470, 3, 36, 14, false, nullptr, false},
    {IDC_AKK1_SETTINGS, K::Button, "設定(&S)", 470, 19, 36, 14, false, nullptr, false},
    {IDC_AKK1_AREA, K::Static, "", 4, 37, 90, 10, false, nullptr, false},
    {IDC_AKK1_MINIMUM, K::Static, "", 98, 37, 70, 10, false, nullptr, false},
    {IDC_AKK1_COUNT, K::Static, "", 172, 37, 70, 10, false, nullptr, false},
    {IDC_AKK1_UNIT_COOL, K::Static, "", 246, 37, 50, 10, false, nullptr, false},
    {IDC_AKK1_UNIT_HEAT, K::Static, "", 300, 37, 50, 10, false, nullptr, false},
    {IDC_AKK1_TOTAL_COOL, K::Static, "", 354, 37, 56, 10, false, nullptr, false},
    {IDC_AKK1_TOTAL_HEAT, K::Static, "", 414, 37, 56, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_AKK1_TEMPLATE, nullptr, 512, 50, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMsgBelowMinimum = 0x50040002, kMsgCoolShort = 0x50040003, kMsgHeatShort = 0x50040004;
constexpr uint32_t kMsgCeiling = 0x50040006, kMsgLoad = 0x50040007;
// Factor from W to the kcal unit, applied when m_bUnitKcal is 1: a unit of 2200 W then counts as
// 1892. The tables and the reference loads stay in W.
constexpr double kKcal = 0.86;

// DrawLayout tells heat-pump parts from fan-coil parts by the fourth character, 'D' here and '2'
// in the fan-coil codes, and turns them differently. A new code has to keep to this.
const char kHp4[] = "A06D3%M_P_IN_4CS", kHp2[] = "A06D2%M_P_IN_2CS";
const char kHp4Big[] = "A06D3%M_P_IN_4CS_BIG", kHp2Big[] = "A06D2%M_P_IN_2CS_BIG";
const char kFc4[] = "A0629%F_C_UNIT_4SQ", kFc2[] = "A0629%F_C_UNIT_2SQ";
const char kFc4Big[] = "A0629%F_C_UNIT_4SQ_B", kFc2Big[] = "A0629%F_C_UNIT_2SQ_B";

// Bit 0 of the mask offers the unit as 4-way, bit 1 as 2-way. Numbers from 112 use the big parts.
// y2 is the Y scale of the 2-way part in percent: hp(22, ..., 2, 73) is offered as 2-way only and
// drawn at 0.73 in Y.
tagACD_AkiUnit hp(int16_t n, double c, double h, uint8_t mask, int16_t y2) {
  const bool big = n >= 112;
  return {n, c, h, mask, big ? kHp4Big : kHp4, big ? kHp2Big : kHp2, {100, 100, 100}, {100, y2, 100}};
}
// Built like hp, but the big parts start at 1000 and the 2-way part is scaled in X instead of Y.
tagACD_AkiUnit fc(int16_t n, double c, double h, uint8_t mask, int16_t x2) {
  const bool big = n >= 1000;
  return {n, c, h, mask, big ? kFc4Big : kFc4, big ? kFc2Big : kFc2, {100, 100, 100}, {x2, 100, 100}};
}

// The model combo lists the entries in this order, and SelectModel counts through the table again
// to find the chosen one, so both must walk it the same way.
const std::vector<tagACD_AkiUnit> kHeatPump = {
    hp(22, 2200, 2500, 2, 73),    hp(28, 2800, 3200, 2, 73),    hp(36, 3600, 4000, 3, 73),
    hp(45, 4500, 5000, 3, 91),    hp(56, 5600, 6300, 3, 91),    hp(71, 7100, 8000, 3, 117),
    hp(80, 8000, 9000, 3, 117),   hp(90, 9000, 10000, 3, 117),  hp(112, 11200, 12500, 3, 100),
    hp(140, 14000, 16000, 3, 100), hp(160, 16000, 18000, 1, 100),
};
const std::vector<tagACD_AkiUnit> kFanCoil = {
    fc(200, 2100, 3400, 2, 80),   fc(300, 2800, 4700, 2, 80),    fc(400, 3800, 6600, 3, 100),
    fc(600, 5400, 8700, 3, 125),  fc(800, 7700, 12800, 3, 150),  fc(1000, 8800, 14700, 1, 150),
    fc(1200, 10000, 17400, 3, 100), fc(1400, 12200, 20900, 1, 100),
};

// The preview of the layout: one temporary figure of the units' outlines.
BDP_HTEMP s_preview = 0;
// The handle is file-wide, so it is shared by all panels. It is set to 0 afterwards so that a
// second call does not delete the same figure again.
void erasePreview() {
  if (s_preview > 1) bdspTempDel(&s_preview);
  s_preview = 0;
}

// Reads the leading number and gives 0 for a text without one, so an empty edit counts as 0.
long textLong(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }

std::string format(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

}  // namespace

const std::vector<tagACD_AkiUnit>& acdAkiUnitTable(int kind) { return kind == 1 ? kFanCoil : kHeatPump; }

ACD_AKK1::ACD_AKK1() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) { BuildUnitTables(); }

// The panel holds its own copies of the tables; OpenSettings passes the settings sheet a pointer
// to them.
void ACD_AKK1::BuildUnitTables() {
  m_tables[0] = acdAkiUnitTable(0);
  m_tables[1] = acdAkiUnitTable(1);
}

// The preview would outlive the panel because its handle is not a member, so it is erased here.
ACD_AKK1::~ACD_AKK1() {
  erasePreview();
  if (HasWindow()) ADL_CDialog::DestroyWindow();
}

// The corners are given in the area's own unturned frame; DrawLayout turns the cells by the angle
// about the origin. Size and area are worked out in OnInitDialog, so this has to be called before
// the window is created.
void ACD_AKK1::SetArea(double x1, double y1, double x2, double y2, double angle) {
  m_dMinX = x1;
  m_dMinY = y1;
  m_dMaxX = x2;
  m_dMaxY = y2;
  m_dAngle = angle;
}

BOOL ACD_AKK1::DestroyWindow() {
  // The place is noted while the window still exists; the next WM_SHOWWINDOW puts the panel back
  // there.
  if (HasWindow()) m_rcSaved = WindowRect();
  return ADL_CDialog::DestroyWindow();
}

BOOL ACD_AKK1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int spin : {1345, 1346}) ::SendMessageA(CtlHwnd(spin), UDM_SETRANGE32, 1, 99);
  // While m_busy is set, OnCtlNotify passes notifications to the base class, so filling the
  // controls does not start a new layout.
  m_busy = true;
  // CheckCeiling returns to this value when a typed height is refused.
  m_dCeilingAtOpen = m_dCeiling;
  double d[2];
  // The division by 1,000,000 gives the ㎡ shown and used for the loads; width and height stay in
  // model units for the grid.
  m_dArea = acmdAkikiAreaOf(m_dMinX, m_dMinY, m_dMaxX, m_dMaxY, d) / 1000000.0;
  m_dAreaW = d[0];
  m_dAreaH = d[1];
  SetCtlText(IDC_AKK1_AREA, format("領域面積 %8.1f㎡", m_dArea));
  SetCtlText(IDC_AKK1_COOL_UNIT, UnitText());
  SetCtlText(IDC_AKK1_HEAT_UNIT, UnitText());
  ComboReset(IDC_AKK1_DIRECTION);
  ComboAdd(IDC_AKK1_DIRECTION, "ｶｾｯﾄ型4方向");
  ComboAdd(IDC_AKK1_DIRECTION, "ｶｾｯﾄ型2方向");
  m_busy = false;
  // This needs the area and the direction items set above, and m_busy cleared. It leads on to the
  // model list, the minimum and the first layout.
  RefreshLoads();
  return TRUE;
}

LRESULT ACD_AKK1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) {
    if (wParam) {
      SetCtlText(IDC_AKK1_COOL_UNIT, UnitText());
      SetCtlText(IDC_AKK1_HEAT_UNIT, UnitText());
      if (m_rcSaved.left != -1) {
        RECT r = WindowRect();
        const LONG w = r.right - r.left, h = r.bottom - r.top;
        // Only the position is restored; the size stays that of the present window. A left of -1
        // means that nothing was saved.
        MoveDialog(RECT{m_rcSaved.left, m_rcSaved.top, m_rcSaved.left + w, m_rcSaved.top + h});
      }
      RefreshLoads();
    } else {
      // The flag 1 alone erases the preview without drawing a new one; RefreshLoads draws it again
      // when the panel is next shown.
      DrawLayout(1, -1);
    }
  }
  return ADL_CDialog::WindowProc(message, wParam, lParam);
}

// Works the loads out from the reference values, so loads typed by hand are replaced. The
// reference is cut to a whole number before the product is: 145 W in kcal is 124.7, taken as 124,
// and 10.55 ㎡ give 1308.2, stored as 1308.
void ACD_AKK1::RefreshLoads() {
  const double c = m_bUnitKcal == 1 ? m_dCoolRef * kKcal : m_dCoolRef;
  const double h = m_bUnitKcal == 1 ? m_dHeatRef * kKcal : m_dHeatRef;
  m_nCoolLoad = uint32_t(std::trunc(m_dArea * double(uint32_t(c))));
  m_nHeatLoad = uint32_t(std::trunc(m_dArea * double(uint32_t(h))));
  m_busy = true;
  ComboSetCurSel(IDC_AKK1_KIND, m_nKind);
  ComboSetCurSel(IDC_AKK1_METHOD, m_nMethod);
  ComboSetCurSel(IDC_AKK1_DIRECTION, m_nDirection);
  m_busy = false;
  FillModelList(m_nModel);
  ShowValues();
}

// A number of 0 means: keep the model selected now, if the new list has it. Its text must be read
// before the combo is reset. Going from 4-way to 2-way keeps "#56"; going from 2-way to 4-way
// loses "#22", and the first entry, "#36", is taken.
void ACD_AKK1::FillModelList(int number) {
  char keep[32];
  if (number != 0) std::snprintf(keep, sizeof keep, "#%d", number);
  else std::snprintf(keep, sizeof keep, "%s", ComboItemText(IDC_AKK1_MODEL, ComboGetCurSel(IDC_AKK1_MODEL)).c_str());
  m_busy = true;
  ComboReset(IDC_AKK1_MODEL);
  for (const tagACD_AkiUnit& u : Table()) {
    if (!(u.dirMask & (1u << m_nDirection))) continue;
    char t[16];
    std::snprintf(t, sizeof t, "#%d", u.number);
    ComboAdd(IDC_AKK1_MODEL, t);
  }
  const int at = ComboFindExact(IDC_AKK1_MODEL, keep);
  ComboSetCurSel(IDC_AKK1_MODEL, at >= 0 ? at : 0);
  m_busy = false;
  // Called directly because notifications are held back while the list is filled.
  SelectModel();
}

// The combo holds only the units of the chosen direction, so its position is not the table index:
// in the 4-way heat-pump list position 0 is "#36", index 2 of the table. If no entry matches, for
// instance without a selection, the last one of the table is used.
void ACD_AKK1::SelectModel() {
  const int s = ComboGetCurSel(IDC_AKK1_MODEL);
  const std::vector<tagACD_AkiUnit>& table = Table();
  int chosen = int(table.size()) - 1, seen = 0;
  for (int i = 0; i < int(table.size()); ++i) {
    if (!(table[size_t(i)].dirMask & (1u << m_nDirection))) continue;
    if (seen++ == s) {
      chosen = i;
      break;
    }
  }
  const tagACD_AkiUnit& u = table[size_t(chosen)];
  m_nModel = u.number;
  m_dUnitCool = m_bUnitKcal == 1 ? u.coolW * kKcal : u.coolW;
  m_dUnitHeat = m_bUnitKcal == 1 ? u.heatW * kKcal : u.heatW;
  // One is added after cutting, so 12000 over units of 5600 (2.14) gives 3, and an exact 11200
  // gives 3 as well. Only the cooling load counts here; CheckLoads also looks at the heating load.
  m_nMinCount = uint32_t(std::trunc(double(m_nCoolLoad) / m_dUnitCool)) + 1;
  AutoLayout(chosen);
  ShowMinimum();
  SetCtlText(IDC_AKK1_UNIT_COOL, format("%.0f ", m_dUnitCool) + UnitText());
  SetCtlText(IDC_AKK1_UNIT_HEAT, format("%.0f ", m_dUnitHeat) + UnitText());
  ShowValues();
}

void ACD_AKK1::ShowMinimum() { SetCtlText(IDC_AKK1_MINIMUM, format("最小台数 %3.0f 台", double(m_nMinCount))); }

// The count is passed as a double, so countFormat must hold a floating-point conversion such as
// %4.0f; an integer one would be undefined behaviour.
void ACD_AKK1::ShowTotals(const char* countFormat) {
  SetCtlText(IDC_AKK1_COUNT, format(countFormat, double(m_nCount)));
  SetCtlText(IDC_AKK1_TOTAL_COOL, format("%.0f ", m_dUnitCool * m_nCount) + UnitText());
  SetCtlText(IDC_AKK1_TOTAL_HEAT, format("%.0f ", m_dUnitHeat * m_nCount) + UnitText());
}

void ACD_AKK1::AutoLayout(int index) {
  // Columns come first in this array, in both directions. The present counts go in and the fitted
  // ones come out.
  uint32_t counts[2] = {m_nCols, m_nRows};
  m_nCount = acmdAkikiFitCounts(m_nMinCount, m_dAreaW, m_dAreaH, counts, m_nMethod);
  m_nCols = counts[0];
  m_nRows = counts[1];
  ShowTotals("配置台数 %4.0f台");
  // 0x11 erases the old preview and draws a new one. An index of -1 keeps the unit of the last
  // call.
  DrawLayout(0x11, index);
  ShowValues();
}

void ACD_AKK1::RecountLayout() {
  const uint32_t counts[2] = {m_nCols, m_nRows};
  m_nCount = acmdAkikiCapacity(counts, m_nMethod);
  ShowTotals("配置台数 %4.0f 台");
  DrawLayout(0x11, -1);
  ShowValues();
  // Arms CheckCapacity for one warning when the edit is left. A grid from AutoLayout does not arm
  // it.
  m_bCheckArmed = 1;
}

// m_busy keeps the edits' change messages from starting a recount. It is cleared at the end
// whatever it was before, so a call inside another busy section would end that section early.
void ACD_AKK1::ShowValues() {
  m_busy = true;
  SetCtlText(IDC_AKK1_ROWS, std::to_string(m_nRows));
  SetCtlText(IDC_AKK1_COLS, std::to_string(m_nCols));
  // the spin buttons count on from the numbers shown
  ::SendMessageA(CtlHwnd(1345), UDM_SETPOS32, 0, LPARAM(m_nRows));
  ::SendMessageA(CtlHwnd(1346), UDM_SETPOS32, 0, LPARAM(m_nCols));
  SetCtlText(IDC_AKK1_COOL_LOAD, std::to_string(m_nCoolLoad));
  SetCtlText(IDC_AKK1_HEAT_LOAD, std::to_string(m_nHeatLoad));
  SetCtlText(IDC_AKK1_CEILING, format("%g", m_dCeiling));
  m_busy = false;
}

// Negative numbers become 0, but no upper limits are tested; CheckLoads and CheckCeiling do that
// when their edits lose the focus.
int ACD_AKK1::TakeValues() {
  if (!HasWindow()) return 1;
  m_nRows = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK1_ROWS))));
  m_nCols = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK1_COLS))));
  m_nCoolLoad = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK1_COOL_LOAD))));
  m_nHeatLoad = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK1_HEAT_LOAD))));
  m_dCeiling = std::atof(CtlText(IDC_AKK1_CEILING).c_str());
  return 1;
}

void ACD_AKK1::CheckLoads() {
  if (!m_loadsEdited) return;
  // Cleared before any message is shown: the box and SetFocusCtl move the focus, and another
  // EN_KILLFOCUS would otherwise run the check again.
  m_loadsEdited = false;
  const long cool = textLong(CtlText(IDC_AKK1_COOL_LOAD)), heat = textLong(CtlText(IDC_AKK1_HEAT_LOAD));
  // An out-of-range load is replaced by the nearest limit, 0 by 1 and 1200000 by 999999, and the
  // focus goes back to its edit. Heating is examined only if cooling was in range, so there is one
  // message at most.
  auto report = [this](long v, uint32_t* member, int id) {
    if (v >= 1 && v <= 999999) {
      *member = uint32_t(v);
      return true;
    }
    if (bmsgSet(kMsgLoad, 4, nullptr, 0)) bmsgDispMsgBox(0);
    *member = v <= 0 ? 1 : 999999;
    ShowValues();
    SetFocusCtl(id);
    return false;
  };
  if (report(cool, &m_nCoolLoad, IDC_AKK1_COOL_LOAD)) report(heat, &m_nHeatLoad, IDC_AKK1_HEAT_LOAD);
  // The larger need decides. Cooling 12000 over 5600 gives 3 and heating 20000 over 6300 gives 4,
  // so the minimum is 4.
  const uint32_t m = std::max(uint32_t(std::trunc(m_nCoolLoad / m_dUnitCool + 1)),
                              uint32_t(std::trunc(m_nHeatLoad / m_dUnitHeat + 1)));
  // The grid is fitted again only when the minimum changes, so rows and columns typed by hand
  // otherwise stay.
  if (m != m_nMinCount) {
    m_nMinCount = m;
    ShowMinimum();
    AutoLayout(-1);
  }
}

void ACD_AKK1::CheckCapacity(int id) {
  if (!m_bCheckArmed) return;
  uint32_t key = 0;
  // Only the first shortage found is reported: too few units, then cooling, then heating.
  if (m_nCount < m_nMinCount) key = kMsgBelowMinimum;
  else if (m_nCoolLoad > m_nCount * m_dUnitCool) key = kMsgCoolShort;
  else if (m_nHeatLoad > m_nCount * m_dUnitHeat) key = kMsgHeatShort;
  if (!key) return;
  // Disarmed before the focus and the message box, which can bring another EN_KILLFOCUS to this
  // method. The next change of rows or columns arms it again.
  m_bCheckArmed = 0;
  SetFocusCtl(id);
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

void ACD_AKK1::CheckCeiling() {
  const double h = std::atof(CtlText(IDC_AKK1_CEILING).c_str());
  // Both limits are allowed. A text without a number reads as 0 and is refused; the height then
  // returns to the one at opening, not to the last one accepted.
  if (lfigCmpr1D(h, 1000) < 0 || lfigCmpr1D(h, 30000) > 0) {
    if (bmsgSet(kMsgCeiling, 4, nullptr, 0)) bmsgDispMsgBox(0);
    m_dCeiling = m_dCeilingAtOpen;
    ShowValues();
    SetFocusCtl(IDC_AKK1_CEILING);
    return;
  }
  m_dCeiling = h;
  ShowValues();
}

bool ACD_AKK1::OnCtlNotify(int id, int code, intptr_t arg) {
  // Changes made by the panel itself stop here. Without this, ShowValues would set off
  // RecountLayout, which calls ShowValues again.
  if (m_busy) return ADL_CDialog::OnCtlNotify(id, code, arg);
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_AKK1_KIND:
        m_nKind = std::max(0, ComboGetCurSel(id));
        FillModelList(0);
        return true;
      case IDC_AKK1_DIRECTION:
        m_nDirection = int16_t(std::max(0, ComboGetCurSel(id)));
        FillModelList(0);
        return true;
      case IDC_AKK1_MODEL: SelectModel(); return true;
      case IDC_AKK1_METHOD:
        m_nMethod = std::max(0, ComboGetCurSel(id));
        AutoLayout(-1);
        return true;
      default: break;
    }
  }
  if ((id == 1345 || id == 1346) && code == ADL_UDN_DELTAPOS) {
    // The spin buttons count 縦 and 横 within 1 to 99; the edit's change recounts the layout.
    const int edit = id == 1345 ? IDC_AKK1_ROWS : IDC_AKK1_COLS;
    const long v = std::clamp(textLong(CtlText(edit)) + long(arg), 1L, 99L);
    // With the focus in the edit, leaving it later runs CheckCapacity on the count set by the
    // spin.
    SetFocusCtl(edit);
    SetCtlText(edit, std::to_string(v));
    return true;
  }
  if (id == IDC_AKK1_ROWS || id == IDC_AKK1_COLS) {
    if (code == EN_CHANGE) {
      // A negative number is replaced by the stored one. An empty text or 0 is accepted as 0: the
      // count is redone and DrawLayout erases the preview without drawing another.
      if (textLong(CtlText(id)) < 0) {
        ShowValues();
      } else {
        TakeValues();
        RecountLayout();
      }
      return true;
    }
    if (code == EN_KILLFOCUS) {
      CheckCapacity(id);
      return true;
    }
  }
  if (id == IDC_AKK1_COOL_LOAD || id == IDC_AKK1_HEAT_LOAD) {
    if (code == EN_CHANGE) m_loadsEdited = true;
    if (code == EN_KILLFOCUS) CheckLoads();
    return true;
  }
  if (id == IDC_AKK1_CEILING && code == EN_KILLFOCUS) {
    CheckCeiling();
    return true;
  }
  if (id == IDC_AKK1_SETTINGS && code == BN_CLICKED) {
    OpenSettings();
    return true;
  }
  if (id == IDC_AKK1_ROTATE && code == BN_CLICKED) {
    Rotate();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// Turns each unit on its place by a quarter; the grid and the area keep their angle.
void ACD_AKK1::Rotate() {
  m_dUnitAngle = lfigNormlzAng(m_dUnitAngle + 90);
  DrawLayout(0x11, -1);
}

void ACD_AKK1::OpenSettings() {
  ACD_AKS0 sheet(CWnd::FromHandle(bwndGetMainFrame()));
  // The sheet shows the references in the unit in use, while the members stay in W: 200 goes in as
  // 172 and comes back divided by 0.86.
  const double k = m_bUnitKcal == 1 ? kKcal : 1.0;
  const double cool = m_dCoolRef * k, heat = m_dHeatRef * k;
  sheet.m_loads.m_dCoolRef = cool;
  sheet.m_loads.m_dHeatRef = heat;
  sheet.m_loads.m_bUnitKcal = m_bUnitKcal;
  sheet.m_units.m_bUnitKcal = m_bUnitKcal;
  sheet.m_units.m_nKind = m_nKind;
  sheet.m_units.m_nDirection = m_nDirection;
  sheet.m_units.m_pTables = m_tables;
  sheet.m_info.m_bShowInfo = m_bShowInfo;
  if (sheet.DoModal() != IDOK) return;
  m_bShowInfo = int16_t(sheet.m_info.m_bShowInfo);
  // Compared with the values handed in, so that closing the sheet without a change does not run
  // RefreshLoads and overwrite loads typed by hand.
  if (sheet.m_loads.m_dCoolRef != cool || sheet.m_loads.m_dHeatRef != heat) {
    m_dCoolRef = sheet.m_loads.m_dCoolRef / k;
    m_dHeatRef = sheet.m_loads.m_dHeatRef / k;
    RefreshLoads();
  }
}

// The flags combine: 1 erases the preview, 0x10 draws the outlines as a new one, 0x20 places real
// parts and notes them in m_placed. The unit index is stored before the first return, so a request
// that draws nothing still sets the unit for later calls with -1.
void ACD_AKK1::DrawLayout(int flags, int unitIndex) {
  if (unitIndex >= 0) m_unitIndex = unitIndex;
  if (!m_bDrawArmed) {
    // The request made while the panel is built draws nothing.
    m_bDrawArmed = 1;
    return;
  }
  if (flags & 1) erasePreview();
  if (!(flags & 0x30) || m_nCols == 0 || m_nRows == 0) return;
  const std::vector<tagACD_AkiUnit>& table = Table();
  if (m_unitIndex < 0 || m_unitIndex >= int(table.size())) return;
  const tagACD_AkiUnit& u = table[size_t(m_unitIndex)];
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (!sheet) return;
  // From here on each way out has to call acdSetSysNotify86(1), as the early return below does.
  acdSetSysNotify86(0);
  const char* code = m_nDirection == 0 ? u.partCode4 : u.partCode2;
  const int16_t* pct = m_nDirection == 0 ? u.scale4 : u.scale2;
  const std::string file = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "ASS00001.NCP";
  ZCO_CCompDisp disp;
  if (!disp.SeqFileToNodeLink(code, file.c_str()) || !disp.GetPartNode()) {
    acdSetSysNotify86(1);
    return;
  }
  B_FigNode* part = disp.GetPartNode();
  // Level and scale are set on the loaded part before the loop, because both the outline box and
  // the placing start from it. A percentage of 73 becomes 0.73.
  ZCO_LevelRec level;
  level.level = m_dCeiling;
  level.flag = 1;
  bobjSend(part, ZCO_MSG_LEVEL_SET, &level);
  ZCO_ScaleRec scale;
  scale.fx = pct[0] / 100.0;
  scale.fy = pct[1] / 100.0;
  scale.fz = pct[2] / 100.0;
  bobjSend(part, ZCO_MSG_SCALE, &scale);
  // The heat-pump multi parts are drawn a quarter turn ahead of the fan-coil parts.
  const double turn = m_dUnitAngle - (code[3] == 'D' ? 90.0 : 0.0) + m_dAngle;
  // The counts are above 0 here, so the divisions hold. A width of 12000 with 3 columns gives
  // steps of 4000 and centres 2000, 6000 and 10000 from the left edge.
  const double stepX = m_dAreaW / m_nCols, stepY = m_dAreaH / m_nRows;
  const tagRPT origin{0, 0};
  B_CListForm outlines;
  // m_placed holds the parts of the latest placing only; a preview leaves it alone.
  if (flags & 0x20) m_placed.clear();
  for (uint32_t c = 0; c < m_nCols; ++c) {
    for (uint32_t r = 0; r < m_nRows; ++r) {
      // The two staggered methods fill opposite cells. In a 3 by 3 grid the first leaves out the
      // corners and the centre and places 4 units, the second places 5. The count shown comes from
      // elsewhere, so its rule has to match this one.
      if (m_nMethod == ACD_AKIKI_STAGGER1 && (c + r) % 2 == 0) continue;
      if (m_nMethod == ACD_AKIKI_STAGGER2 && (c + r) % 2 == 1) continue;
      const tagRPT cell{m_dMinX + stepX / 2 + c * stepX, m_dMinY + stepY / 2 + r * stepY};
      tagRPT at;
      // The cell centre is in the unturned frame and is turned about the origin by the area's
      // angle alone; the unit's own angle goes into turn.
      ltransTurnPt(&cell, &origin, m_dAngle, &at);
      if (flags & 0x10) {
        ZCO_CCompArea box(part, nullptr);
        B_CFormVctPt f;
        f.SetDefault(56);
        const tagRPT corners[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
        for (const tagRPT& k : corners) {
          tagRPT q;
          ltransTurnPt(&k, &origin, turn, &q);
          f.Add(tagRPT3{at.x + q.x, at.y + q.y, 0});
        }
        // The first point is added again to close the outline.
        f.Add(f.GetPt(0));
        outlines.Entry(f);
      } else {
        ACC_CMainDataGuard guard(0, 1);
        if (B_FigNode* placed = disp.DrawProc(sheet, at, turn)) m_placed.push_back(placed);
      }
    }
  }
  if (flags & 0x10) {
    BDP_CTempInf info;
    info.SetLockColor(0x7f100012);
    // All outlines go into one temporary figure, so the single handle is enough to erase them.
    s_preview = bdspTempFig(zum->zid, &info, &outlines, 0);
  }
  if ((flags & 0x20) && m_bShowInfo) PlaceInfo(zum, sheet);
  acdSetSysNotify86(1);
}

// The information text at the top-left corner of the area: its area, loads and capacities and
// the chosen unit.
void ACD_AKK1::PlaceInfo(BGB_CZum* zum, BGB_CSheet* sheet) {
  const std::string unit = UnitText();
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "領域面積   %8.1f㎡\n冷房熱負荷  %6u %s\n暖房熱負荷  %6u %s\n全冷房熱量  %6.0f %s\n全暖房熱量  %6.0f %s\n"
                "型式         %s\n             %s\n",
                m_dArea, m_nCoolLoad, unit.c_str(), m_nHeatLoad, unit.c_str(), m_dUnitCool * m_nCount, unit.c_str(),
                m_dUnitHeat * m_nCount, unit.c_str(), m_nKind == 0 ? "ﾋｰﾄﾎﾟﾝﾌﾟﾏﾙﾁ" : "ﾌｧﾝｺｲﾙﾕﾆｯﾄ",
                m_nDirection == 0 ? "ｶｾｯﾄ型4方向" : "ｶｾｯﾄ型2方向");
  std::string text = buf;
  const int sel = ComboGetCurSel(IDC_AKK1_MODEL);
  // Without a selected model this line is left out of the text.
  if (sel >= 0) text += "型番         " + ComboItemText(IDC_AKK1_MODEL, sel);
  // The smallest X and largest Y give the top-left corner in the unturned frame; it is turned like
  // the units so that the text stays at the area.
  const tagRPT origin{0, 0}, corner{m_dMinX, m_dMaxY};
  tagRPT at;
  ltransTurnPt(&corner, &origin, m_dAngle, &at);
  B_CFormString str(text);
  str.attr.SetCurrent(FIG_KIND_TEXT, zum, 1);
  str.str.x = at.x;
  str.str.y = at.y;
  str.str.angle = m_dAngle;
  str.str.height = 2.5;
  str.str.width = 2.5;
  // The old bits under the mask are cleared first, as they would otherwise mix with the new
  // alignment.
  str.str.flags = (str.str.flags & ~0xF0000u) | BSTR_ALIGN_TOP | BSTR_MULTILINE;
  ACC_CMainDataGuard guard(0, 1);
  if (B_FigNode* made = bobjCreate(sheet, FIG_KIND_TEXT, 5, &str, 1)) acdTextTakeUserStringAttr(made, str.attr);
}

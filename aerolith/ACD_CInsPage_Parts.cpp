// The child dialogs of the insert page (see ACD_CInsPage_Parts.h).
#include "ACD_CInsPage_Parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACD_CDrawPropertyPage.h"
#include "acd_dm90.h"
#include "framekit.h"
#include "ventui.h"

namespace {
using K = ADL_CtlKind;
constexpr const char* kModule = "aerolith.DLL";

// One numeric row: an edit, its up-down and a unit text. The up-down's id must be the edit's plus
// 1, because OnCtlNotify finds the edit as spin id minus 1: spin 3718 changes edit 3717.
#define SPIN_ROW(edit, unit, x, y, unitText)                                              \
  {edit, K::Edit, "", x, y, 40, 12, false, nullptr, false},                             \
      {edit + 1, K::Spin, "", x + 40, y, 10, 12, false, nullptr, false},                \
      {unit, K::Static, unitText, x + 53, y + 2, 40, 8, false, nullptr, false}

const ADL_CtlDef kParts1[] = {
    {3671, K::Group, "インサート間隔（ダクト）", 0, 0, 180, 150, false, nullptr, false},
    {3085, K::Static, "サイズ(&Z)", 6, 12, 60, 8, false, nullptr, false},
    SPIN_ROW(3711, 3673, 6, 22, "[mm]以下"),
    SPIN_ROW(3713, 3675, 6, 36, "[mm]以下"),
    SPIN_ROW(3715, 3677, 6, 50, "[mm]以下"),
    {3086, K::Static, "インサート間隔(&D)", 100, 12, 70, 8, false, nullptr, false},
    SPIN_ROW(3717, 3683, 100, 22, "[mm]"),
    SPIN_ROW(3719, 3685, 100, 36, "[mm]"),
    SPIN_ROW(3721, 3687, 100, 50, "[mm]"),
    SPIN_ROW(3723, 3689, 100, 64, "[mm]"),
};
// The ids of the caption, unit texts and spacing rows repeat those of kParts1, so the Parts1 code
// serves both tables; the thresholds differ, at 3672, 3674 and 3676 with no up-downs.
const ADL_CtlDef kParts2[] = {
    {3671, K::Group, "インサート間隔（配管）", 0, 0, 180, 150, false, nullptr, false},
    {3085, K::Static, "サイズ[A](&Z)", 6, 12, 60, 8, false, nullptr, false},
    {3672, K::ComboEdit, nullptr, 6, 22, 45, 100, false, nullptr, false},
    {3673, K::Static, "以下", 55, 24, 30, 8, false, nullptr, false},
    {3674, K::ComboEdit, nullptr, 6, 36, 45, 100, false, nullptr, false},
    {3675, K::Static, "以下", 55, 38, 30, 8, false, nullptr, false},
    {3676, K::ComboEdit, nullptr, 6, 50, 45, 100, false, nullptr, false},
    {3677, K::Static, "以下", 55, 52, 30, 8, false, nullptr, false},
    {3086, K::Static, "インサート間隔(&D)", 100, 12, 70, 8, false, nullptr, false},
    SPIN_ROW(3717, 3683, 100, 22, "[mm]"),
    SPIN_ROW(3719, 3685, 100, 36, "[mm]"),
    SPIN_ROW(3721, 3687, 100, 50, "[mm]"),
    SPIN_ROW(3723, 3689, 100, 64, "[mm]"),
};
const ADL_CtlDef kParts3[] = {
    {3709, K::Group, "インサート配置位置", 0, 0, 180, 150, false, nullptr, false},
    {1664, K::Button, "", 120, 10, 55, 55, false, nullptr, false},
    {3678, K::Static, "", 6, 12, 100, 8, false, nullptr, false},
    SPIN_ROW(3713, 3693, 6, 22, "[mm]"),
    {3679, K::Static, "", 6, 38, 100, 8, false, nullptr, false},
    SPIN_ROW(3715, 3694, 6, 48, "[mm]"),
    {3680, K::Static, "③末端部からの寸法", 6, 64, 100, 8, false, nullptr, false},
    SPIN_ROW(3717, 3695, 6, 74, "[mm]"),
    {3681, K::Static, "④インサート間隔最小値", 6, 90, 100, 8, false, nullptr, false},
    SPIN_ROW(3719, 3696, 6, 100, "[mm]"),
    {3700, K::Static, "⑤ダクトからの離れ", 6, 116, 100, 8, false, nullptr, false},
    SPIN_ROW(3721, 3697, 6, 126, "[mm]"),
};
const ADL_CtlDef kParts4[] = {
    {3709, K::Group, "インサート配置位置（吊り）", 0, 0, 180, 150, false, nullptr, false},
    {1664, K::Button, "", 120, 10, 55, 55, false, nullptr, false},
    {3701, K::Static, "①吊りの点数", 6, 12, 60, 8, false, nullptr, false},
    {3702, K::ComboList, nullptr, 6, 22, 60, 80, false, nullptr, false},
    {3703, K::Static, "②吊り位置", 6, 40, 60, 8, false, nullptr, false},
    SPIN_ROW(3721, 3705, 6, 50, "[mm]"),
    {3706, K::Static, "③離れ", 6, 66, 60, 8, false, nullptr, false},
    SPIN_ROW(3723, 3708, 6, 76, "[mm]"),
};
const ADL_CtlDef kReibai[] = {
    {3671, K::Group, "インサート間隔（冷媒管）", 0, 0, 180, 150, false, nullptr, false},
    {3085, K::Static, "ガス管サイズ[G](&Z)", 6, 12, 70, 8, false, nullptr, false},
    {3672, K::ComboEdit, nullptr, 6, 22, 45, 100, false, nullptr, false},
    {3673, K::Static, "以下", 55, 24, 30, 8, false, nullptr, false},
    {3674, K::ComboEdit, nullptr, 6, 36, 45, 100, false, nullptr, false},
    {3675, K::Static, "以下", 55, 38, 30, 8, false, nullptr, false},
    {3086, K::Static, "インサート間隔(&D)", 100, 12, 70, 8, false, nullptr, false},
    SPIN_ROW(3717, 3683, 100, 22, "[mm]"),
    SPIN_ROW(3719, 3685, 100, 36, "[mm]"),
    SPIN_ROW(3721, 3687, 100, 50, "[mm]"),
};
#undef SPIN_ROW
#define TEMPLATE(name, id, ctls) \
  const ADL_DlgTemplate name{id, "", 185, 155, "ＭＳ Ｐゴシック", 9, ctls, static_cast<int>(std::size(ctls))}
TEMPLATE(kParts1Template, ACD_INSPARTS1_TEMPLATE, kParts1);
TEMPLATE(kParts2Template, ACD_INSPARTS2_TEMPLATE, kParts2);
TEMPLATE(kParts3Template, ACD_INSPARTS3_TEMPLATE, kParts3);
TEMPLATE(kParts4Template, ACD_INSPARTS4_TEMPLATE, kParts4);
TEMPLATE(kReibaiTemplate, ACD_INSREIBAI_TEMPLATE, kReibai);
#undef TEMPLATE

std::string fmtInt(int v) { return std::to_string(v); }
std::string fmtTenth(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}
// The range is kept in the control itself; acdInsSpinStep reads it back from there to clamp, so an
// up-down needs this call before its first step.
void spinSetup(ADL_CDialog* d, int spin, int lo, int hi) {
  ::SendMessageA(d->CtlHwnd(spin), UDM_SETRANGE32, static_cast<WPARAM>(lo), hi);
  ::SendMessageA(d->CtlHwnd(spin), UDM_SETBASE, 10, 0);
}
void fillPipeSizes(ADL_CDialog* d, std::initializer_list<int> combos) {
  ACD_DMeaSureDataManeger dm;
  dm.SetFileName((std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_DMEASURE_INI).c_str());
  int count = 0;
  dm.GetSizeCount(&count, ACD_DMAS_MIZU);
  for (int n = 1; n <= count; ++n) {
    int size = 0;
    double inner = 0;
    if (!dm.GetPipeSize(&size, &inner, n, ACD_DMAS_MIZU)) continue;
    for (int id : combos) d->ComboInsert(id, n - 1, fmtInt(size));
  }
}
// The spacing edits and their up-downs (spacing k at 3717 + 2k).
constexpr int kSpacing[4] = {3717, 3719, 3721, 3723};
}  // namespace

// Steps to the next multiple of step instead of just adding it: with step 10, 23 goes up to 30 and
// down to 20, while 20 goes to 30 or 10. A null dialog or a step of 0 or less changes nothing.
void acdInsSpinStep(ADL_CDialog* dlg, int spin, int edit, int step, int delta) {
  if (!dlg || step <= 0) return;
  const int v = std::atoi(dlg->CtlText(edit).c_str());
  int lo = 0, hi = 0;
  ::SendMessageA(dlg->CtlHwnd(spin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
  int n;
  // A value outside the range goes to the nearer bound whatever the direction. Integer division
  // drops toward zero, so stepping down from a negative value has its own formula: -7 with step 5
  // gives -12 / 5 = -2 and so -10.
  if (v < lo) n = lo;
  else if (v > hi) n = hi;
  else if (delta > 0) n = step * ((v + step) / step);
  else if (v % step == 0) n = v - step;
  else n = v >= 0 ? v - v % step : step * ((v - step) / step);
  // A multiple can fall outside the range: with a lower bound of 1, stepping down from 10 gives 0,
  // which becomes 1.
  if (n < lo) n = lo;
  if (n > hi) n = hi;
  dlg->SetCtlText(edit, fmtInt(n));
}

ACD_CInsPart::ACD_CInsPart(const ADL_DlgTemplate* tmpl, ACD_CDrawPropertyPage* page)
    : ADL_CDialog(kModule, 1, tmpl, nullptr), m_page(page) {}

void ACD_CInsPart::markModified() {
  if (m_page) m_page->SetModified(TRUE);
}

void ACD_CInsPart::setWhole(int id, int v) { SetCtlText(id, fmtInt(v)); }

// Stores the number in dst if it lies within lo to hi. An out-of-range number in a hidden or
// disabled control is no error: the result is true and dst keeps its value, so rows not in use
// cannot block the others. For a usable control the message names both bounds, the control gets
// the focus and the result is false.
bool ACD_CInsPart::readWhole(int id, int16_t* dst, int lo, int hi) {
  // atoi gives 0 for empty or non-numeric text, so a lower bound of 1 also turns away an empty
  // edit.
  const int v = std::atoi(CtlText(id).c_str());
  if (v >= lo && v <= hi) {
    *dst = static_cast<int16_t>(v);
    return true;
  }
  if (!IsCtlVisible(id) || !IsCtlEnabled(id)) return true;
  const std::string a = fmtInt(lo), b = fmtInt(hi);
  const char* inserts[] = {a.c_str(), b.c_str(), nullptr};
  if (bmsgSet(ACD_MSG_INS_RANGE, 4, inserts, 0)) bmsgDispMsgBox(0);
  SetFocusCtl(id);
  return false;
}

// Follows the same rules as readWhole for numbers with a fraction; the message shows the bounds to
// one decimal place.
bool ACD_CInsPart::readDecimal(int id, double* dst, double lo, double hi) {
  const double v = std::atof(CtlText(id).c_str());
  if (v >= lo && v <= hi) {
    *dst = v;
    return true;
  }
  if (!IsCtlVisible(id) || !IsCtlEnabled(id)) return true;
  const std::string a = fmtTenth(lo), b = fmtTenth(hi);
  const char* inserts[] = {a.c_str(), b.c_str(), nullptr};
  if (bmsgSet(ACD_MSG_INS_RANGE, 4, inserts, 0)) bmsgDispMsgBox(0);
  SetFocusCtl(id);
  return false;
}

bool ACD_CInsPart::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    // Here id is the up-down's and arg the signed delta; the new value goes to the edit one id
    // below.
    acdInsSpinStep(this, id, id - 1, stepOf(id), static_cast<int>(arg));
    markModified();
    return true;
  }
  if (code == EN_CHANGE || code == CBN_EDITCHANGE || code == CBN_SELCHANGE) {
    markModified();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- duct and pipe spacing --------------------------------------------------------------------

ACD_CInsPage_Parts1::ACD_CInsPage_Parts1(ACD_CDrawPropertyPage* page) : ACD_CInsPart(&kParts1Template, page) {}
ACD_CInsPage_Parts1::ACD_CInsPage_Parts1(const ADL_DlgTemplate* tmpl, ACD_CDrawPropertyPage* page)
    : ACD_CInsPart(tmpl, page) {}

// The same dialog with the thresholds in lists of the water-pipe sizes.
ACD_CInsPage_Parts2::ACD_CInsPage_Parts2(ACD_CDrawPropertyPage* page) : ACD_CInsPage_Parts1(&kParts2Template, page) {}

// Threshold 2 is at 3711 + 4 = 3715 here and at 3672 + 4 = 3676 in Parts2, where the ids in
// between hold unit texts and not up-downs.
int ACD_CInsPage_Parts1::thresholdCtl(int k) const { return 3711 + 2 * k; }
int ACD_CInsPage_Parts2::thresholdCtl(int k) const { return 3672 + 2 * k; }

BOOL ACD_CInsPage_Parts1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The tops rise by one so that three ascending sizes still fit into 16 bits: with the first at
  // 32765, 32766 and 32767 remain for the others.
  const int hi[3] = {32765, 32766, 32767};
  for (int k = 0; k < 3; ++k) spinSetup(this, thresholdCtl(k) + 1, 1, hi[k]);
  for (int id : kSpacing) spinSetup(this, id + 1, 1, 32767);
  return TRUE;
}

BOOL ACD_CInsPage_Parts2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int id : kSpacing) spinSetup(this, id + 1, 1, 32767);
  fillPipeSizes(this, {3672, 3674, 3676});
  return TRUE;
}

// An entry with count limits uses count + 1 spacings: count 1 shows one limit and two spacings,
// count 3 shows three and four. The first limit and the first two spacings are not switched here.
void ACD_CInsPage_Parts1::showRows(int count) {
  const bool two = count >= 2, three = count >= 3;
  for (int id : {thresholdCtl(1), 3675, 3721, 3722, 3687}) ShowCtl(id, two);
  if (TemplateId() == ACD_INSPARTS1_TEMPLATE) ShowCtl(3714, two);
  for (int id : {thresholdCtl(2), 3677, 3723, 3724, 3689}) ShowCtl(id, three);
  if (TemplateId() == ACD_INSPARTS1_TEMPLATE) ShowCtl(3716, three);
}

// Must run before ReadEntry, which starts from the copy kept in shown and takes from it what the
// controls do not supply.
void ACD_CInsPage_Parts1::ShowEntry(const char* caption, int idx, const ZGB_CInsertSizeTable& entry) {
  SetCtlText(3671, caption ? caption : "");
  index = idx;
  shown = entry;
  if (TemplateId() == ACD_INSPARTS1_TEMPLATE) SetCtlText(3085, idx == 0 ? "Wサイズ(&Z)" : "サイズ(&Z)");
  showRows(entry.count);
  for (int k = 0; k < 3; ++k) setWhole(thresholdCtl(k), entry.limit[k]);
  for (int k = 0; k < 4; ++k) setWhole(kSpacing[k], entry.pitch[k]);
}

// Works on a copy and hands it to out only once the fields have passed, so a refused input leaves
// out untouched. A member with no control, such as count, comes back as it was shown.
int ACD_CInsPage_Parts1::ReadEntry(ZGB_CInsertSizeTable* out) {
  ZGB_CInsertSizeTable e = shown;
  if (!readWhole(thresholdCtl(0), &e.limit[0], 1, 32765)) return 0;
  // Each limit must exceed the one before it: a first limit of 300 makes 301 the least second one.
  // The order of the reads matters, as each bound uses the limit just read.
  if (!readWhole(thresholdCtl(1), &e.limit[1], e.limit[0] + 1, 32766)) return 0;
  if (!readWhole(thresholdCtl(2), &e.limit[2], e.limit[1] + 1, 32767)) return 0;
  for (int k = 0; k < 4; ++k)
    if (!readWhole(kSpacing[k], &e.pitch[k], 1, 32767)) return 0;
  *out = e;
  return 1;
}

// ---- placement --------------------------------------------------------------------------------

ACD_CInsPage_Parts3::ACD_CInsPage_Parts3(ACD_CDrawPropertyPage* page) : ACD_CInsPart(&kParts3Template, page) {}

// Spin 3716 moves edit 3715 by 50 and spin 3722 moves edit 3721 by 5; the others move by 10.
int ACD_CInsPage_Parts3::stepOf(int spin) const { return spin == 3716 ? 50 : spin == 3722 ? 5 : 10; }

BOOL ACD_CInsPage_Parts3::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int id : {3714, 3716, 3718, 3720}) spinSetup(this, id, 1, 32767);
  // This row alone takes negative numbers, down to -999; ReadEntry checks the same bounds.
  spinSetup(this, 3722, -999, 32767);
  return TRUE;
}

// The entry of ACD_INS_REIBAI_PLACEMENT is kept in shownReibai and the others in shown, so showing
// one kind does not overwrite the copy of the other. ReadEntry picks the copy by the index set
// here.
void ACD_CInsPage_Parts3::ShowEntry(const char* caption, int idx, const ACD_InsPlacement& entry) {
  SetCtlText(3709, caption ? caption : "");
  index = idx;
  const bool reibai = idx == ACD_INS_REIBAI_PLACEMENT;
  (reibai ? shownReibai : shown) = entry;
  SetCtlText(3678, reibai ? "①曲部での間隔1" : idx == 0 ? "①継手接続口からの寸法" : "①継手中心点からの寸法");
  SetCtlText(3679, reibai ? "②曲部での間隔2" : "②曲部での間隔");
  // The fifth row belongs to placement 0 only and is hidden elsewhere.
  for (int id : {3700, 3721, 3722, 3697}) ShowCtl(id, !reibai && idx == 0);
  const int edits[5] = {3713, 3715, 3717, 3719, 3721};
  for (int k = 0; k < 5; ++k) setWhole(edits[k], entry.v[k]);
}

int ACD_CInsPage_Parts3::ReadEntry(ACD_InsPlacement* out) {
  ACD_InsPlacement e = index == ACD_INS_REIBAI_PLACEMENT ? shownReibai : shown;
  const int edits[4] = {3713, 3715, 3717, 3719};
  for (int k = 0; k < 4; ++k)
    if (!readWhole(edits[k], &e.v[k], 1, 32767)) return 0;
  // The visibility test is needed because readWhole would store an in-range number even from a
  // hidden edit; without the row v[4] stays as it was shown.
  if (IsCtlVisible(3721) && !readWhole(3721, &e.v[4], -999, 32767)) return 0;
  *out = e;
  return 1;
}

// ---- hanging placement ------------------------------------------------------------------------

namespace {
struct HangRow {
  std::initializer_list<const char*> points;
};
// Row i holds the choices for placement i + 5: placement 7 gets the third row, with 2, 4, 6 and 8
// points. The texts must begin with their digit, as pointsOf and the search in ShowEntry rely on
// it.
const HangRow kHang[6] = {
    {{"1点吊り", "2点吊り", "3点吊り"}},           {{"1点吊り", "2点吊り", "3点吊り", "4点吊り"}},
    {{"2点吊り", "4点吊り", "6点吊り", "8点吊り"}}, {{"2点吊り", "4点吊り"}},
    {{"2点吊り", "4点吊り"}},                       {{"2点吊り", "4点吊り"}},
};
// Only the first character is read, so a count has one digit: "4点吊り" gives 4. Empty text or
// another first character gives 0.
int pointsOf(const std::string& text) { return text.empty() ? 0 : (text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0); }
}  // namespace

ACD_CInsPage_Parts4::ACD_CInsPage_Parts4(ACD_CDrawPropertyPage* page) : ACD_CInsPart(&kParts4Template, page) {}

// The step of spin 3724 depends on index, so ShowEntry has to run before the first step.
int ACD_CInsPage_Parts4::stepOf(int spin) const { return spin == 3724 && index != 10 ? 5 : 10; }

BOOL ACD_CInsPage_Parts4::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  return TRUE;
}

// The position row needs at least 3 points and stays disabled in placement 5; the distance row
// needs 2. In placement 7, choosing 2 points enables only the distance row and choosing 4 enables
// both.
void ACD_CInsPage_Parts4::enableRows(int points) {
  for (int id : {3703, 3721, 3722, 3705}) EnableCtl(id, points >= 3 && index != 5);
  for (int id : {3706, 3723, 3724, 3708}) EnableCtl(id, points >= 2);
}

void ACD_CInsPage_Parts4::ShowEntry(const char* caption, int idx, const ACD_InsPlacement& entry) {
  SetCtlText(3709, caption ? caption : "");
  index = idx;
  shown = entry;
  const bool equip = idx == 10;
  // The ranges depend on the placement, so they are set at each showing and not in OnInitDialog.
  for (int id : {3722, 3724}) spinSetup(this, id, equip ? -999 : 1, 32767);
  SetCtlText(3706, equip ? "③吊り位置" : "③離れ");
  ComboReset(3702);
  if (idx >= 5 && idx <= 10)
    for (const char* t : kHang[idx - 5].points) ComboAdd(3702, t);
  int at = 0;
  const std::string want = fmtInt(entry.v[7]);
  // Looks for the line that begins with the stored count: v[7] = 4 in placement 7 finds the second
  // line. With no match the first line is selected.
  for (int i = 0; i < ComboCount(3702); ++i)
    if (ComboItemText(3702, i).compare(0, want.size(), want) == 0) {
      at = i;
      break;
    }
  ComboSetCurSel(3702, at);
  enableRows(entry.v[7]);
  setWhole(3721, entry.v[5]);
  setWhole(3723, entry.v[6]);
}

bool ACD_CInsPage_Parts4::OnCtlNotify(int id, int code, intptr_t arg) {
  // A new point count also changes which rows can be used, which the base class does not handle,
  // so it is taken here first.
  if (id == 3702 && code == CBN_SELCHANGE) {
    markModified();
    const int sel = ComboGetCurSel(3702);
    enableRows(pointsOf(sel >= 0 ? ComboItemText(3702, sel) : ""));
    return true;
  }
  return ACD_CInsPart::OnCtlNotify(id, code, arg);
}

int ACD_CInsPage_Parts4::ReadEntry(ACD_InsPlacement* out) {
  ACD_InsPlacement e = shown;
  const int sel = ComboGetCurSel(3702);
  const std::string text = sel >= 0 ? ComboItemText(3702, sel) : "";
  if (!text.empty()) e.v[7] = static_cast<int16_t>(pointsOf(text));
  const int lo = index == 10 ? -999 : 1;
  // A disabled row is not read, so choosing fewer points keeps the position or distance that was
  // shown.
  if (IsCtlEnabled(3721) && !readWhole(3721, &e.v[5], lo, 32767)) return 0;
  if (IsCtlEnabled(3723) && !readWhole(3723, &e.v[6], lo, 32767)) return 0;
  *out = e;
  return 1;
}

// ---- refrigerant spacing ----------------------------------------------------------------------

ACD_CInsPage_Reibai::ACD_CInsPage_Reibai(ACD_CDrawPropertyPage* page) : ACD_CInsPart(&kReibaiTemplate, page) {}

BOOL ACD_CInsPage_Reibai::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int id : {3718, 3720, 3722}) spinSetup(this, id, 1, 32767);
  for (uint32_t i = 0; i < AGB_sCSys.gasList.GetSize(); ++i)
    for (int id : {3672, 3674}) ComboAdd(id, fmtTenth(AGB_sCSys.gasList[static_cast<int>(i)]));
  return TRUE;
}

void ACD_CInsPage_Reibai::ShowEntry(const char* caption, const ZGB_CInsertReibaiTable& entry) {
  SetCtlText(3671, caption ? caption : "");
  shown = entry;
  SetCtlText(3672, fmtTenth(entry.limit[0]));
  SetCtlText(3674, fmtTenth(entry.limit[1]));
  for (int k = 0; k < 3; ++k) setWhole(kSpacing[k], entry.pitch[k]);
}

// Starts from the entry last given to ShowEntry and writes out only after both sizes and the three
// spacings have passed.
int ACD_CInsPage_Reibai::ReadEntry(ZGB_CInsertReibaiTable* out) {
  ZGB_CInsertReibaiTable e = shown;
  if (!readDecimal(3672, &e.limit[0], 0.1, 32766.8)) return 0;
  // The size just read sets the floor of the second, a tenth above it, and the first one's top of
  // 32766.8 leaves room for that tenth.
  if (!readDecimal(3674, &e.limit[1], e.limit[0] + 0.1, 32766.9)) return 0;
  for (int k = 0; k < 3; ++k)
    if (!readWhole(kSpacing[k], &e.pitch[k], 1, 32767)) return 0;
  *out = e;
  return 1;
}

// The single-line symbol sheet of "bremake" step 501 (see ACD_DlgBrmk01.h).
#include "ACD_DlgBrmk01.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ACD_CDrawPropertyPage.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
// Edits the single-line symbol dimensions by scale band and member kind, on an air-conditioning
// and a sanitary page. DoModal sorts the members onto the pages, clears flags that cannot apply
// and lends each page its set of rows. A page shows one kind of one band, and m_band, m_kindSel
// and m_modeSel remember which. When a combo moves, the edits are checked and stored under the
// remembered selection before the new one is loaded. UpdateOk then enables OK if some row has a
// flag set.
enum : int {
  kLabelA = 3295, kLabelB = 3522, kLabelC = 3523,
  kUnitA = 3530, kUnitB = 3531, kUnitC = 3532, kUnitRadius = 3536, kUnitReib = 3540,
  kLabelRadius = 3533,
};

// Labels and units of the dimension and radius fields have ids of their own, so that enableByMode
// can hide or disable them together with their edits.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "縮尺(&S)： 1/", 7, 8, 45, 10, false, nullptr, false},
    {IDC_BRMK01_BAND, K::ComboList, "", 55, 6, 60, 80, false, nullptr, false},
    {-1, K::Static, "部材種類：", 7, 24, 45, 10, false, nullptr, false},
    {IDC_BRMK01_KIND, K::ComboList, "", 55, 22, 90, 80, false, nullptr, false},
    {IDC_BRMK01_APPLY, K::Check, "表示(&D)：", 7, 40, 45, 10, false, nullptr, false},
    {IDC_BRMK01_MODE, K::ComboList, "", 55, 38, 60, 60, false, nullptr, false},
    {kLabelA, K::Static, "Ａ：", 7, 58, 20, 10, false, nullptr, false},
    {IDC_BRMK01_A, K::Edit, "", 30, 56, 30, 12, false, nullptr, false},
    {IDC_BRMK01_A_SPIN, K::Spin, "", 60, 56, 10, 12, false, nullptr, false},
    {kUnitA, K::Static, "[㎜]", 72, 58, 20, 10, false, nullptr, false},
    {kLabelB, K::Static, "Ｂ：", 7, 74, 20, 10, false, nullptr, false},
    {IDC_BRMK01_B, K::Edit, "", 30, 72, 30, 12, false, nullptr, false},
    {IDC_BRMK01_B_SPIN, K::Spin, "", 60, 72, 10, 12, false, nullptr, false},
    {kUnitB, K::Static, "[㎜]", 72, 74, 20, 10, false, nullptr, false},
    {kLabelC, K::Static, "Ｃ：", 7, 90, 20, 10, false, nullptr, false},
    {IDC_BRMK01_C, K::Edit, "", 30, 88, 30, 12, false, nullptr, false},
    {IDC_BRMK01_C_SPIN, K::Spin, "", 60, 88, 10, 12, false, nullptr, false},
    {kUnitC, K::Static, "[㎜]", 72, 90, 20, 10, false, nullptr, false},
    {IDC_BRMK01_NOTE, K::Static, "※Ａ：0[㎜]時、配管参照", 7, 104, 100, 10, true, nullptr, false},
    {kLabelRadius, K::Static, "ダクト単線Ｒ指定：", 7, 118, 70, 10, false, nullptr, false},
    {IDC_BRMK01_RADIUS, K::Edit, "", 80, 116, 30, 12, false, nullptr, false},
    {IDC_BRMK01_RADIUS_SPIN, K::Spin, "", 110, 116, 10, 12, false, nullptr, false},
    {kUnitRadius, K::Static, "[㎜]", 122, 118, 20, 10, false, nullptr, false},
    {IDC_BRMK01_REIB_CHECK, K::Check, "冷媒管Ｒ指定：", 7, 134, 70, 10, false, nullptr, false},
    {IDC_BRMK01_REIB, K::Edit, "", 80, 132, 30, 12, false, nullptr, false},
    {IDC_BRMK01_REIB_SPIN, K::Spin, "", 110, 132, 10, 12, false, nullptr, false},
    {kUnitReib, K::Static, "[㎜]", 122, 134, 20, 10, false, nullptr, false},
    {IDC_BRMK01_REDUCER_CHECK, K::Check, "", 7, 152, 10, 10, false, nullptr, false},
    {IDC_BRMK01_REDUCER, K::ComboList, "", 20, 150, 130, 60, false, nullptr, false},
    {IDC_BRMK01_PICTURE, K::Button, "", 100, 40, 50, 50, false, nullptr, false},
};
const ADL_DlgTemplate kTmpl{ACD_BRMK01_TEMPLATE, "空調", 155, 174, "ＭＳ Ｐゴシック", 10, kControls,
                            static_cast<int>(std::size(kControls))};

// One decimal is what the fields show: 2.34 becomes 2.3. Zero is returned without rounding.
double round1(double v) { return v != 0 ? lcalcRoundDouble(v, 1) : 0; }

std::string fmt1(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.1lf", v);
  return b;
}

// A number typed into an edit; false for text that is none.
bool number(const std::string& t, double* v) {
  if (t.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  while (end && *end == ' ') ++end;
  // After the number nothing but blanks may follow: "2.5 " passes, "2.5mm" fails.
  return end && *end == 0;
}

// The dimension fields of a kind within a row (null where the kind has none).
struct KindFields {
  // The pointers lead into the row handed to fieldsOf, so writing through them changes that row.
  // Loading shows a substitute for a null field, and storing skips it.
  double* a;
  double* b;
  double* c;
  double* radius;
};
KindFields fieldsOf(tagACD_BrmkTansenRow& r, int kind) {
  switch (kind) {
    case ACD_BRMK_RECT: return {&r.rectA, &r.rectB, &r.rectC, &r.rectRadius};
    case ACD_BRMK_ROUND: return {&r.roundA, &r.roundB, nullptr, &r.roundRadius};
    case ACD_BRMK_PIPE: return {&r.pipeA, &r.pipeB, nullptr, nullptr};
    case ACD_BRMK_CAST: return {&r.castA, nullptr, nullptr, nullptr};
    case ACD_BRMK_REIB: return {&r.reibA, nullptr, nullptr, nullptr};
    default: return {nullptr, nullptr, nullptr, nullptr};
  }
}

// Shown and entered A of a kind: the cast-iron pipe's A is kept divided by 1.5.
double shownA(int kind, double stored) { return kind == ACD_BRMK_CAST ? stored * 1.5 : stored; }
// The inverse of shownA: a cast-iron A typed as 3.0 is stored as 2.0 and shown as 3.0 again.
double storedA(int kind, double shown) { return kind == ACD_BRMK_CAST ? shown / 1.5 : shown; }

// What enableByMode needs for a kind: the picture for fixed and for actual size, which field
// groups exist, and the lower ends of the A and B spin ranges.
struct PictureRow {
  int kind, fixed, actual;
  bool b, c, radius, reib;
  int aLo, bLo;
};
constexpr PictureRow kPictures[] = {
    {ACD_BRMK_RECT, 5008, 5007, true, true, true, false, 1, 1},
    {ACD_BRMK_ROUND, 5009, 5010, true, false, true, false, 1, 1},
    {ACD_BRMK_PIPE, 228, 229, true, false, false, false, 1, 0},
    {ACD_BRMK_CAST, 5013, 5012, false, false, false, false, 0, 1},
    {ACD_BRMK_REIB, 5015, 5014, false, false, false, true, 0, 1},
};

// The bounds come as texts so that the message shows them with the decimals of the fields.
void rangeMessage(const char* lo, const char* hi) {
  const char* bounds[] = {lo, hi, nullptr};
  if (bmsgSet(0x5004007B, 4, bounds, 0)) bmsgDispMsgBox(0);
}

void plainMessage(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

}  // namespace

// ---- page --------------------------------------------------------------------------------------

ACD_CDlgBrmk01TansenPage::ACD_CDlgBrmk01TansenPage() : ADL_CPropertyPage("aerolith.DLL", &kTmpl, 0) {}

// Gives the item data of the selection, not its position, because the two pages fill their combos
// differently. With nothing selected it gives -1.
int ACD_CDlgBrmk01TansenPage::curData(int combo) const {
  const int i = ComboGetCurSel(combo);
  return i >= 0 ? static_cast<int>(static_cast<intptr_t>(ComboItemData(combo, i))) : -1;
}

BOOL ACD_CDlgBrmk01TansenPage::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  // m_kind is 1 on the air-conditioning page and 0 on the sanitary page; DoModal sets it before
  // the page is created.
  if (!m_kind) SetHelpId(4649);
  // Four characters hold "25.0" or "99.9"; the upper limit of A, B and C is typed as "100".
  for (int id : std::initializer_list<int>{IDC_BRMK01_A, IDC_BRMK01_B, IDC_BRMK01_C, IDC_BRMK01_RADIUS, IDC_BRMK01_REIB}) LimitCtlText(id, 4);
  // The spin ranges are ten times the limits of the checks: 1 to 1000 against 0.1 to 100, and 1 to
  // 250 against 0.1 to 25.0 for the radii.
  for (int id : std::initializer_list<int>{IDC_BRMK01_A_SPIN, IDC_BRMK01_B_SPIN, IDC_BRMK01_C_SPIN})
    ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 1, 1000);
  for (int id : std::initializer_list<int>{IDC_BRMK01_RADIUS_SPIN, IDC_BRMK01_REIB_SPIN}) ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 1, 250);
  // The same kind can carry a different text on each page, as ACD_BRMK_ROUND does, so the code
  // compares the item data. The reducer items carry the value stored in reducerMode.
  if (m_kind) {
    ComboAdd(IDC_BRMK01_KIND, "角ダクト", ACD_BRMK_RECT);
    ComboAdd(IDC_BRMK01_KIND, "丸ダクト", ACD_BRMK_ROUND);
    ComboAdd(IDC_BRMK01_KIND, "配管", ACD_BRMK_PIPE);
    ComboAdd(IDC_BRMK01_KIND, "冷媒管・フレキ管", ACD_BRMK_REIB);
    ComboAdd(IDC_BRMK01_REDUCER, "ﾚｼﾞｭｰｻ･ﾎｯﾊﾟを単線表現しない", 1);
    ComboAdd(IDC_BRMK01_REDUCER, "ﾚｼﾞｭｰｻ･ﾎｯﾊﾟを単線表現する", 0);
  } else {
    ComboAdd(IDC_BRMK01_KIND, "配管", ACD_BRMK_PIPE);
    ComboAdd(IDC_BRMK01_KIND, "鋳鉄管(汚水管)", ACD_BRMK_CAST);
    ComboAdd(IDC_BRMK01_KIND, "ダクト", ACD_BRMK_ROUND);
    ComboAdd(IDC_BRMK01_KIND, "フレキ管", ACD_BRMK_REIB);
    ComboAdd(IDC_BRMK01_REDUCER, "レジューサを単線表現しない", 1);
    ComboAdd(IDC_BRMK01_REDUCER, "レジューサを単線表現する", 0);
  }
  ComboAdd(IDC_BRMK01_MODE, "実寸", ZFG_SYMBOL_ACTUAL);
  ComboAdd(IDC_BRMK01_MODE, "固定", ZFG_SYMBOL_FIXED);
  // One band item per band that holds members of the page, smallest first.
  std::vector<int> bands = acdBrmkBandsOf(m_members, m_kind ? 0x500 : 0x600, m_shoki);
  // The labels below depend on this order. Scales 50, 100 and 200 read "～50", "100" and "200～"; a
  // single band gets the leading mark alone.
  std::sort(bands.begin(), bands.end());
  for (size_t i = 0; i < bands.size(); ++i) {
    std::string text = std::to_string(m_shoki ? m_shoki->scaleRows[bands[i]].scale : 0);
    if (i == 0) text = "～" + text;
    if (i + 1 == bands.size() && i != 0) text += "～";
    ComboAdd(IDC_BRMK01_BAND, text, static_cast<uintptr_t>(bands[i]));
  }
  // Fills the rest of the page through selectKind and loadRow, so the combos must have their items
  // by now.
  selectBand();
  return TRUE;
}

void ACD_CDlgBrmk01TansenPage::selectBand() {
  // The set's reference band wins; without one (-1) the band of the page's first member is taken.
  int band = m_set && m_set->refBand != -1 ? m_set->refBand : -1;
  if (band < 0 && !m_members.empty()) band = acdBrmkBandOf(m_members.front(), m_shoki);
  // A band that is not in the list falls back to the first item, and m_band is then read back from
  // the combo so that both agree.
  int item = 0;
  for (int i = 0; i < ComboCount(IDC_BRMK01_BAND); ++i)
    if (static_cast<int>(ComboItemData(IDC_BRMK01_BAND, i)) == band) item = i;
  ComboSetCurSel(IDC_BRMK01_BAND, item);
  m_band = curData(IDC_BRMK01_BAND);
  // An empty combo gives -1. The fallback keeps m_band a valid index into the rows, which later
  // code uses without checking.
  if (m_band < 0 || m_band >= ACD_BRMK_BANDS) m_band = band >= 0 && band < ACD_BRMK_BANDS ? band : 0;
  selectKind();
}

void ACD_CDlgBrmk01TansenPage::selectKind() {
  // The kind is chosen like the band: the set's reference class, then the class of the first
  // member, then pipe. As this also runs after a band change, the kind returns to the reference
  // there.
  int kind = m_set && m_set->refClass != -1 ? m_set->refClass : -1;
  if (kind < 0) kind = m_members.empty() ? ACD_BRMK_PIPE : acdBrmkMemberClass(m_members.front());
  if (kind < 0) kind = ACD_BRMK_PIPE;
  int item = -1;
  for (int i = 0; i < ComboCount(IDC_BRMK01_KIND); ++i)
    if (static_cast<int>(ComboItemData(IDC_BRMK01_KIND, i)) == kind) item = i;
  // A kind the page does not offer, such as cast iron on the air-conditioning page, selects the
  // first item.
  ComboSetCurSel(IDC_BRMK01_KIND, item < 0 ? 0 : item);
  loadRow();
}

// Mode, enabling, picture, values and check boxes of the selected kind in the selected band.
void ACD_CDlgBrmk01TansenPage::loadRow() {
  if (!m_set) return;
  // Filling the edits would otherwise count as typing and tick the apply boxes through
  // OnCtlNotify.
  m_loading = true;
  tagACD_BrmkTansenRow& r = m_set->rows[m_band];
  const int kind = curData(IDC_BRMK01_KIND);
  // Without a selected kind there is no mode or apply byte to read, so the page shows actual size
  // and an unticked box.
  const bool known = kind >= 0 && kind <= ACD_BRMK_REIB;
  const uint8_t mode = known ? acdBrmkTansenModeByte(r, kind) : 0;
  ComboSetCurSel(IDC_BRMK01_MODE, mode == ZFG_SYMBOL_FIXED ? 1 : 0);
  // Reads the mode and kind combos, so the mode must be selected before this call.
  enableByMode();
  loadDimensions();
  CheckCtl(IDC_BRMK01_APPLY, known && acdBrmkTansenApplyByte(r, kind) ? 1 : 0);
  CheckCtl(IDC_BRMK01_REIB_CHECK, r.reibRadiusGiven ? 1 : 0);
  double reib = round1(r.reibRadius);
  // A radius never set or out of range is shown as 0.1, the smallest value radiusCheck accepts.
  if (reib < 0.1 || reib > 100) reib = 0.1;
  SetCtlText(IDC_BRMK01_REIB, fmt1(reib));
  CheckCtl(IDC_BRMK01_REDUCER_CHECK, r.reducerGiven ? 1 : 0);
  int item = 0;
  for (int i = 0; i < ComboCount(IDC_BRMK01_REDUCER); ++i)
    if (static_cast<int>(ComboItemData(IDC_BRMK01_REDUCER, i)) == r.reducerMode) {
      item = i;
      break;
    }
  ComboSetCurSel(IDC_BRMK01_REDUCER, item);
  // Remembered once the controls show the row; the store methods and ShownRow write under these
  // values.
  m_kindSel = kind;
  m_modeSel = curData(IDC_BRMK01_MODE);
  // updateOk does nothing while loading, so the flag has to be dropped first.
  m_loading = false;
  updateOk();
}

void ACD_CDlgBrmk01TansenPage::loadDimensions() {
  tagACD_BrmkTansenRow& r = m_set->rows[m_band];
  const int kind = curData(IDC_BRMK01_KIND);
  const KindFields f = fieldsOf(r, kind);
  // Fields the kind lacks count as 0 here, and a missing radius ends as 0.1 below.
  double a = f.a ? round1(shownA(kind, *f.a)) : 0, b = f.b ? round1(*f.b) : 0, c = f.c ? round1(*f.c) : 0;
  double radius = f.radius ? round1(*f.radius) : 0;
  // A bad A also resets B, as B is limited by A; a bad B resets just itself. A cast-iron A stored
  // as 80 would show as 120 and so becomes 0.
  if (a < 0 || a > 100) a = b = 0;
  else if (b < 0 || b > 100) b = 0;
  if (c < 0 || c > 100) c = 0;
  if (radius < 0.1 || radius > 100) radius = 0.1;
  SetCtlText(IDC_BRMK01_A, fmt1(a));
  SetCtlText(IDC_BRMK01_B, fmt1(b));
  SetCtlText(IDC_BRMK01_C, fmt1(c));
  SetCtlText(IDC_BRMK01_RADIUS, fmt1(radius));
}

void ACD_CDlgBrmk01TansenPage::enableByMode() {
  // Fixed size enables A, B and C and disables the duct radius; actual size does the reverse.
  const bool fixed = curData(IDC_BRMK01_MODE) == ZFG_SYMBOL_FIXED;
  const int kind = curData(IDC_BRMK01_KIND);
  ShowCtl(IDC_BRMK01_NOTE, false);
  for (int id : std::initializer_list<int>{kLabelA, IDC_BRMK01_A, IDC_BRMK01_A_SPIN, kUnitA, kLabelB, IDC_BRMK01_B, IDC_BRMK01_B_SPIN, kUnitB, kLabelC,
                 IDC_BRMK01_C, IDC_BRMK01_C_SPIN, kUnitC})
    EnableCtl(id, fixed);
  for (int id : std::initializer_list<int>{kLabelRadius, IDC_BRMK01_RADIUS, IDC_BRMK01_RADIUS_SPIN, kUnitRadius}) EnableCtl(id, !fixed);
  const PictureRow* p = nullptr;
  for (const PictureRow& row : kPictures)
    if (row.kind == kind) p = &row;
  // Without a matching kind all groups are hidden. The refrigerant radius also needs the
  // air-conditioning page.
  const bool a = p != nullptr, b = p && p->b, c = p && p->c, radius = p && p->radius, reib = p && p->reib && m_kind;
  for (int id : std::initializer_list<int>{kLabelA, IDC_BRMK01_A, IDC_BRMK01_A_SPIN, kUnitA}) ShowCtl(id, a);
  for (int id : std::initializer_list<int>{kLabelB, IDC_BRMK01_B, IDC_BRMK01_B_SPIN, kUnitB}) ShowCtl(id, b);
  for (int id : std::initializer_list<int>{kLabelC, IDC_BRMK01_C, IDC_BRMK01_C_SPIN, kUnitC}) ShowCtl(id, c);
  for (int id : std::initializer_list<int>{kLabelRadius, IDC_BRMK01_RADIUS, IDC_BRMK01_RADIUS_SPIN, kUnitRadius}) ShowCtl(id, radius);
  for (int id : std::initializer_list<int>{IDC_BRMK01_REIB_CHECK, IDC_BRMK01_REIB, IDC_BRMK01_REIB_SPIN, kUnitReib}) ShowCtl(id, reib);
  // These two kinds accept 0 for A in dimensionCheck, and the note tells what 0 means.
  if (p && (kind == ACD_BRMK_CAST || kind == ACD_BRMK_REIB)) ShowCtl(IDC_BRMK01_NOTE, true);
  if (p) {
    ::SendMessageA(CtlHwnd(IDC_BRMK01_A_SPIN), UDM_SETRANGE32, static_cast<WPARAM>(p->aLo), 1000);
    ::SendMessageA(CtlHwnd(IDC_BRMK01_B_SPIN), UDM_SETRANGE32, static_cast<WPARAM>(p->bLo), 1000);
  }
  // The picture follows both kind and mode: a rectangular duct uses 5008 for fixed and 5007 for
  // actual size.
  m_picture = p ? (fixed ? p->fixed : p->actual) : 0;
}

// The two radius edits hold 0.1 to 25.0.
bool ACD_CDlgBrmk01TansenPage::radiusCheck() {
  // Both edits are tested whatever kind is shown. A kind without a radius passes because
  // loadDimensions filled its hidden edit with 0.1.
  for (int id : std::initializer_list<int>{IDC_BRMK01_RADIUS, IDC_BRMK01_REIB}) {
    double v = 0;
    if (!number(CtlText(id), &v) || v < 0.1 || v > 25.0) {
      rangeMessage("0.1", "25.0");
      SetFocusCtl(id);
      // Selecting the whole text lets the next key typed replace the rejected value.
      SetEditSel(id, 0, -1);
      return false;
    }
  }
  return true;
}

// The dimensions of the remembered kind in their ranges, A not below B and C.
bool ACD_CDlgBrmk01TansenPage::dimensionCheck() {
  struct Range {
    int id;
    double lo, hi;
    const char* loText;
  };
  std::vector<Range> ranges;
  // Goes by m_kindSel because the combo may already stand on the new kind while the edits still
  // hold the old one.
  switch (m_kindSel) {
    case ACD_BRMK_RECT:
      ranges = {{IDC_BRMK01_A, 0.1, 100, "0.1"}, {IDC_BRMK01_B, 0.1, 100, "0.1"}, {IDC_BRMK01_C, 0.1, 100, "0.1"}};
      break;
    case ACD_BRMK_ROUND: ranges = {{IDC_BRMK01_A, 0.1, 100, "0.1"}, {IDC_BRMK01_B, 0.1, 100, "0.1"}}; break;
    case ACD_BRMK_PIPE: ranges = {{IDC_BRMK01_A, 0.1, 100, "0.1"}, {IDC_BRMK01_B, 0, 100, "0.0"}}; break;
    case ACD_BRMK_CAST:
    case ACD_BRMK_REIB: ranges = {{IDC_BRMK01_A, 0, 100, "0.0"}}; break;
    default: return true;
  }
  // The values follow the order of the ranges, A, B, C, which the comparisons below rely on.
  double v[3] = {0, 0, 0};
  for (size_t i = 0; i < ranges.size(); ++i) {
    const Range& g = ranges[i];
    if (!number(CtlText(g.id), &v[i]) || v[i] < g.lo || v[i] > g.hi) {
      rangeMessage(g.loText, "100.0");
      SetFocusCtl(g.id);
      SetEditSel(g.id, 0, -1);
      return false;
    }
  }
  // Equal values pass; A 2.0 with B 3.0 is refused, and the focus goes to A.
  if (ranges.size() >= 2 && v[0] < v[1]) {
    plainMessage(0x5004002A);
    SetFocusCtl(IDC_BRMK01_A);
    SetEditSel(IDC_BRMK01_A, 0, -1);
    return false;
  }
  if (ranges.size() >= 3 && v[0] < v[2]) {
    plainMessage(0x500400DD);
    SetFocusCtl(IDC_BRMK01_A);
    SetEditSel(IDC_BRMK01_A, 0, -1);
    return false;
  }
  return true;
}

// The refrigerant radius and the reducer choice into the remembered band's row.
void ACD_CDlgBrmk01TansenPage::storeCommon() {
  tagACD_BrmkTansenRow& r = m_set->rows[m_band];
  r.reibRadiusGiven = IsCtlChecked(IDC_BRMK01_REIB_CHECK) == 1 ? 1 : 0;
  double v = 0;
  // Text that is no number leaves the stored radius as it was.
  if (number(CtlText(IDC_BRMK01_REIB), &v)) r.reibRadius = round1(v);
  r.reducerGiven = IsCtlChecked(IDC_BRMK01_REDUCER_CHECK) == 1 ? 1 : 0;
  const int d = curData(IDC_BRMK01_REDUCER);
  // The item data is the stored mode itself; with nothing selected the old mode stays.
  if (d >= 0) r.reducerMode = static_cast<uint8_t>(d);
}

void ACD_CDlgBrmk01TansenPage::storeMode() {
  // Writes the remembered mode, not the combo's, so a mode just picked reaches the row at a later
  // store, once m_modeSel has taken it.
  if (m_kindSel < 0 || m_kindSel > ACD_BRMK_REIB || m_modeSel < 0) return;
  acdBrmkTansenModeByte(m_set->rows[m_band], m_kindSel) = static_cast<uint8_t>(m_modeSel);
}

// The apply check and the edits into the remembered kind's fields.
void ACD_CDlgBrmk01TansenPage::storeDimensions() {
  // Without a valid remembered kind there is no field set to write to.
  if (m_kindSel < 0 || m_kindSel > ACD_BRMK_REIB) return;
  tagACD_BrmkTansenRow& r = m_set->rows[m_band];
  acdBrmkTansenApplyByte(r, m_kindSel) = IsCtlChecked(IDC_BRMK01_APPLY) == 1 ? 1 : 0;
  const KindFields f = fieldsOf(r, m_kindSel);
  double v = 0;
  // Fields the kind lacks and texts that are no number are skipped. A goes through storedA, so 4.5
  // typed for cast iron is stored as 3.0.
  if (f.a && number(CtlText(IDC_BRMK01_A), &v)) *f.a = storedA(m_kindSel, v);
  if (f.b && number(CtlText(IDC_BRMK01_B), &v)) *f.b = v;
  if (f.c && number(CtlText(IDC_BRMK01_C), &v)) *f.c = v;
  if (f.radius && number(CtlText(IDC_BRMK01_RADIUS), &v)) *f.radius = round1(v);
}

void ACD_CDlgBrmk01TansenPage::updateOk() {
  // Skipped while a row is loading, when the controls are a mix of old and new values; loadRow
  // calls it again at its end.
  if (m_sheet && !m_loading) m_sheet->UpdateOk();
}

// What the page's check boxes show for its selected band and kind, over the rows it keeps.
void ACD_CDlgBrmk01TansenPage::ShownRow(tagACD_BrmkTansenSet* set) const {
  // Writes into the set the caller passes, a copy in UpdateOk, so looking at the check boxes does
  // not store anything in the page's own rows.
  if (!m_set || m_band < 0 || m_kindSel < 0 || m_kindSel > ACD_BRMK_REIB) return;
  tagACD_BrmkTansenRow& r = set->rows[m_band];
  acdBrmkTansenApplyByte(r, m_kindSel) = IsCtlChecked(IDC_BRMK01_APPLY) == 1 ? 1 : 0;
  if (m_kindSel == ACD_BRMK_REIB) r.reibRadiusGiven = IsCtlChecked(IDC_BRMK01_REIB_CHECK) == 1 ? 1 : 0;
  r.reducerGiven = IsCtlChecked(IDC_BRMK01_REDUCER_CHECK) == 1 ? 1 : 0;
}

bool ACD_CDlgBrmk01TansenPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (!m_set) return false;
  if (code == CBN_SELCHANGE && id == IDC_BRMK01_BAND) {
    // A refused change puts the combo back on the remembered band, and the rows stay untouched.
    if (!radiusCheck() || !dimensionCheck()) {
      for (int i = 0; i < ComboCount(id); ++i)
        if (static_cast<int>(ComboItemData(id, i)) == m_band) ComboSetCurSel(id, i);
      return true;
    }
    // The three stores write to rows[m_band], so they must run before m_band takes the new band.
    storeCommon();
    storeMode();
    storeDimensions();
    m_band = curData(id);
    if (m_band < 0 || m_band >= ACD_BRMK_BANDS) m_band = 0;
    selectKind();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_BRMK01_KIND) {
    if (!dimensionCheck()) {
      for (int i = 0; i < ComboCount(id); ++i)
        if (static_cast<int>(ComboItemData(id, i)) == m_kindSel) ComboSetCurSel(id, i);
      return true;
    }
    storeMode();
    storeDimensions();
    // loadRow is called directly, because selectKind would choose the reference kind again in
    // place of the one just picked.
    loadRow();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_BRMK01_MODE) {
    if (!dimensionCheck()) {
      for (int i = 0; i < ComboCount(id); ++i)
        if (static_cast<int>(ComboItemData(id, i)) == m_modeSel) ComboSetCurSel(id, i);
      return true;
    }
    // Stores the mode being left; the new one is remembered in m_modeSel below and written when
    // the kind, band or page changes.
    storeMode();
    enableByMode();
    // Choosing a mode counts as an edit, so the kind is marked to be applied.
    CheckCtl(IDC_BRMK01_APPLY, 1);
    m_modeSel = curData(id);
    updateOk();
    return true;
  }
  // Typing ticks the box that belongs to the field: the kind's apply box, or the refrigerant
  // radius box.
  if (code == EN_CHANGE && !m_loading) {
    if (id == IDC_BRMK01_A || id == IDC_BRMK01_B || id == IDC_BRMK01_C || id == IDC_BRMK01_RADIUS) {
      CheckCtl(IDC_BRMK01_APPLY, 1);
      updateOk();
      return true;
    }
    if (id == IDC_BRMK01_REIB) {
      CheckCtl(IDC_BRMK01_REIB_CHECK, 1);
      updateOk();
      return true;
    }
  }
  if (code == CBN_SELCHANGE && id == IDC_BRMK01_REDUCER) {
    CheckCtl(IDC_BRMK01_REDUCER_CHECK, 1);
    updateOk();
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_BRMK01_APPLY || id == IDC_BRMK01_REIB_CHECK || id == IDC_BRMK01_REDUCER_CHECK)) {
    updateOk();
    return true;
  }
  if (code == ADL_UDN_DELTAPOS) {
    // Each spin is paired with its edit here; other ids are left unhandled.
    int editId = 0;
    switch (id) {
      case IDC_BRMK01_A_SPIN: editId = IDC_BRMK01_A; break;
      case IDC_BRMK01_B_SPIN: editId = IDC_BRMK01_B; break;
      case IDC_BRMK01_C_SPIN: editId = IDC_BRMK01_C; break;
      case IDC_BRMK01_RADIUS_SPIN: editId = IDC_BRMK01_RADIUS; break;
      case IDC_BRMK01_REIB_SPIN: editId = IDC_BRMK01_REIB; break;
      default: return false;
    }
    CSpinButtonCtrl spin;
    CWnd edit;
    if (spin.Attach(CtlHwnd(id)) && edit.Attach(CtlHwnd(editId))) {
      // The handler is given just the delta, so the notification record is rebuilt from it and the
      // spin's current position.
      NMUPDOWN note{};
      note.iPos = static_cast<int>(::SendMessageA(CtlHwnd(id), UDM_GETPOS32, 0, 0));
      note.iDelta = static_cast<int>(arg);
      acdSpinDecimalEdit(&note, &spin, &edit);
    }
    // The wrappers are detached before they go out of scope, since a CWnd destroyed with its
    // handle still attached would destroy the dialog's control.
    spin.Detach();
    edit.Detach();
    return true;
  }
  return false;
}

BOOL ACD_CDlgBrmk01TansenPage::OnKillActive() {
  // A page that was not created has no edits to check or store.
  if (!m_set || !PageWnd()) return BDL_CSheetPage::OnKillActive();
  // Returning FALSE keeps the page active, so bad input holds up both a page switch and OK.
  if (!radiusCheck() || !dimensionCheck()) return FALSE;
  storeCommon();
  storeMode();
  storeDimensions();
  return BDL_CSheetPage::OnKillActive();
}

// ---- sheet -------------------------------------------------------------------------------------

ACD_CDlgBrmk01TansenSheet::ACD_CDlgBrmk01TansenSheet(const char* caption, CWnd* parent, UINT startPage)
    : BDL_CPropertySheet(caption, parent, startPage, "aerolith.DLL", 1, 0) {}

INT_PTR ACD_CDlgBrmk01TansenSheet::DoModal() {
  // The page lists are rebuilt on each run, so members of an earlier run do not stay behind.
  m_air.m_members.clear();
  m_san.m_members.clear();
  for (B_FigNode* m : m_members) {
    // The low 16 bits decide the page; members of other kinds go to neither.
    const uint32_t k = m->kind & 0xFFFF;
    if (k == 0x500) m_air.m_members.push_back(m);
    else if (k == 0x600) m_san.m_members.push_back(m);
  }
  // Bands without members of the page change nothing; the air-conditioning page has no
  // cast-iron pipes, the sanitary page no rectangular ducts and no refrigerant radius.
  auto clearBands = [](tagACD_BrmkTansenSet& set, const std::vector<B_FigNode*>& members, const ZGB_CShoki* shoki) {
    const std::vector<int> bands = acdBrmkBandsOf(members, members.empty() ? 0 : (members.front()->kind & 0xFFFF), shoki);
    for (int b = 0; b < ACD_BRMK_BANDS; ++b)
      if (std::find(bands.begin(), bands.end(), b) == bands.end()) {
        tagACD_BrmkTansenRow& r = set.rows[b];
        // The flags alone are cleared; the dimensions stay in the row.
        r.applyPipe = r.applyRect = r.applyRound = r.applyCast = r.applyReib = r.reibRadiusGiven = r.reducerGiven = 0;
      }
  };
  clearBands(m_airSet, m_air.m_members, m_airShoki);
  clearBands(m_sanSet, m_san.m_members, m_sanShoki);
  // These flags go in all bands, also those with members, because the page has no control to
  // untick them.
  for (tagACD_BrmkTansenRow& r : m_airSet.rows) r.applyCast = 0;
  for (tagACD_BrmkTansenRow& r : m_sanSet.rows) r.applyRect = r.reibRadiusGiven = 0;
  m_air.m_sheet = m_san.m_sheet = this;
  m_air.m_zum = m_san.m_zum = m_zum;
  m_air.m_shoki = m_airShoki, m_san.m_shoki = m_sanShoki;
  m_air.m_kind = 1, m_san.m_kind = 0;
  // The pages work directly on the sheet's own sets, so what they store is in m_airSet and
  // m_sanSet without copying back.
  m_air.m_set = &m_airSet, m_san.m_set = &m_sanSet;
  const bool air = !m_air.m_members.empty(), san = !m_san.m_members.empty();
  // A page without members is left out, but with no members at all both conditions hold and both
  // pages are added.
  if (air || !san) AddPage(&m_air);
  if (san || !air) AddPage(&m_san);
  m_take = 0;
  return BDL_CPropertySheet::DoModal();
}

BOOL ACD_CDlgBrmk01TansenSheet::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  // The Apply button serves as the take button and is enabled from the start.
  if (CWnd* b = GetSheetButton(BDL_SHEET_APPLY_ID)) {
    b->SetWindowText("取得(&G)");
    b->EnableWindow(TRUE);
  }
  UpdateOk();
  return TRUE;
}

BOOL ACD_CDlgBrmk01TansenSheet::OnSheetCommand(int id) {
  if (id != BDL_SHEET_APPLY_ID) return BDL_CPropertySheet::OnSheetCommand(id);
  // Set before the press, so that once the sheet closes by way of OK the caller can tell a take
  // from a plain OK.
  m_take = 1;
  PressButton(PSBTN_OK);
  return TRUE;
}

void ACD_CDlgBrmk01TansenSheet::UpdateOk() {
  // Copies, so that the state of the check boxes can be laid over the stored rows without changing
  // them.
  tagACD_BrmkTansenSet air = m_airSet, san = m_sanSet;
  // The active page alone can be ahead of its rows; the other one stored its values in
  // OnKillActive when it was left.
  if (GetActivePage() == &m_air) m_air.ShownRow(&air);
  if (GetActivePage() == &m_san) m_san.ShownRow(&san);
  bool any = false;
  for (const tagACD_BrmkTansenSet* s : {&air, &san})
    for (const tagACD_BrmkTansenRow& r : s->rows)
      any = any || r.applyPipe || r.applyRect || r.applyRound || r.applyCast || r.applyReib || r.reibRadiusGiven ||
            r.reducerGiven;
  // One flag in any band of either set is enough, also in a band or on a page not shown at the
  // moment.
  if (CWnd* ok = GetSheetButton(IDOK)) ok->EnableWindow(any ? TRUE : FALSE);
}

// The route settings dialog of "froute" (see ACD_FRT2.h).
#include "ACD_FRT2.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ACD_ROT1_Kmt.h"
#include "Acd_RotD.h"
#include "codekit.h"
#include "framekit.h"

namespace {

using K = ADL_CtlKind;
// The D and A groups sit on the same spot as W and H, so ShowSizeControls must leave just one
// group visible at a time.
const ADL_CtlDef kControls[] = {
    {1066, K::Static, "種類：", 6, 6, 30, 10, false, nullptr, false},
    {IDC_FRT2_KIND, K::ComboList, nullptr, 40, 4, 70, 60, false, nullptr, false},
    {1067, K::Static, "用途：", 6, 22, 30, 10, false, nullptr, false},
    {IDC_FRT2_USAGE, K::ComboList, nullptr, 40, 20, 90, 120, false, nullptr, false},
    {1099, K::Static, "W:", 6, 40, 12, 10, false, nullptr, false},
    {IDC_FRT2_W, K::Edit, nullptr, 20, 38, 36, 12, false, nullptr, false},
    {IDC_FRT2_WSPIN, K::Spin, nullptr, 56, 38, 10, 12, false, nullptr, false},
    {1100, K::Static, "H:", 70, 40, 12, 10, false, nullptr, false},
    {IDC_FRT2_H, K::Edit, nullptr, 84, 38, 36, 12, false, nullptr, false},
    {IDC_FRT2_HSPIN, K::Spin, nullptr, 120, 38, 10, 12, false, nullptr, false},
    {1107, K::Static, "D:", 6, 40, 12, 10, true, nullptr, false},
    {IDC_FRT2_D, K::Edit, nullptr, 20, 38, 36, 12, true, nullptr, false},
    {IDC_FRT2_DSPIN, K::Spin, nullptr, 56, 38, 10, 12, true, nullptr, false},
    {1105, K::Static, "A:", 6, 40, 12, 10, true, nullptr, false},
    {IDC_FRT2_A, K::ComboEdit, nullptr, 20, 38, 46, 80, true, nullptr, false},
    {IDOK, K::Button, "OK", 140, 4, 44, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 140, 20, 44, 14, false, nullptr, false},
    {57670, K::Button, "ヘルプ(&H)", 140, 36, 44, 14, false, nullptr, false},
};
// The row count is worked out from the array, so a control added to kControls needs no second
// change here.
const ADL_DlgTemplate kTemplate = {ACD_FRT2_TEMPLATE, "追加部材の設定", 190, 60, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMsgHalfSize = 0x500400D3;

// Rounds to the nearest whole number for display: 249.6 shows as "250".
std::string fmt0(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// Reads the leading number and ignores what follows, so "200mm" gives 200; an empty box or plain
// text gives 0, which OnOK relies on for its zero test.
double number(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

// The cast drops const just to make the GetShoki call; the callers here test the result for null
// before they read a table through it.
const ZGB_CShoki* shokiOf(const BGB_CZum* zum) {
  return ZGB_sCSys.GetShoki(const_cast<BGB_CZum*>(zum));
}

// Selects the settings table of a route kind: 0 and 1 use the 20 duct rows, and the functions
// below send other kinds to the 60 pipe rows.
bool isDuct(int32_t kind) { return kind == 0 || kind == 1; }

}  // namespace

// Kinds outside 0 to 3 are refused first, because isDuct alone would send them to the pipe table.
// The row is checked against the table's size before it is used as an index.
bool acdFRutUsageUsable(const BGB_CZum* zum, int32_t kind, int32_t row) {
  const ZGB_CShoki* s = shokiOf(zum);
  if (!s || row < 0 || kind < 0 || kind > 3) return false;
  if (isDuct(kind)) {
    if (row >= 20) return false;
    const ZGB_CDuctYoto& y = s->ductYoto[row];
    return y.inUse == 1 && acdRouteKindAllows(kind, y.code);
  }
  if (row >= 60) return false;
  const ZGB_CPipeYoto& y = s->pipeYoto[row];
  return y.inUse == 1 && acdRouteKindAllows(kind, y.code);
}

// Missing settings or a kind outside 0 to 3 make every row unusable, so the loop runs out and the
// answer is -1.
int32_t acdFRutFirstUsage(const BGB_CZum* zum, int32_t kind) {
  for (int32_t r = 0; r < (isDuct(kind) ? 20 : 60); ++r)
    if (acdFRutUsageUsable(zum, kind, r)) return r;
  return -1;
}

// Does not test inUse, so a row that has been switched off still gives its name. Missing settings
// or a row outside the table give an empty string.
std::string acdFRutUsageName(const BGB_CZum* zum, int32_t kind, int32_t row) {
  const ZGB_CShoki* s = shokiOf(zum);
  if (!s || row < 0) return "";
  // The length is capped at 20 because a name that fills its field may have no terminator.
  if (isDuct(kind)) return row < 20 ? std::string(s->ductYoto[row].name, strnlen(s->ductYoto[row].name, 20)) : "";
  return row < 60 ? std::string(s->pipeYoto[row].name, strnlen(s->pipeYoto[row].name, 20)) : "";
}

// Picks the table the same way as acdFRutUsageName and, like it, does not ask whether the row is
// in use.
double acdFRutUsageLevel(const BGB_CZum* zum, int32_t kind, int32_t row) {
  const ZGB_CShoki* s = shokiOf(zum);
  if (!s || row < 0) return 0;
  if (isDuct(kind)) return row < 20 ? s->ductYoto[row].level : 0;
  return row < 60 ? s->pipeYoto[row].level : 0;
}

ACD_FRT2::ACD_FRT2(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The caller sets mode, route, caption and zum before the dialog opens, since all of them are read
// here. The lists are filled and selected first, and the mode and the usage lock then disable
// controls on top of that.
BOOL ACD_FRT2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ::SetWindowTextA(m_hWnd, caption.c_str());
  // Five characters allow at most 99999, the same ceiling that Spin keeps.
  for (int id : {IDC_FRT2_W, IDC_FRT2_H, IDC_FRT2_D}) LimitCtlText(id, 5);
  ComboReset(IDC_FRT2_KIND);
  // Kinds are added in the order 0 to 3, so the list position is the kind itself; OnSelchangeKind
  // and the selection below depend on that.
  for (int k = 0; k < 4; ++k) ComboAdd(IDC_FRT2_KIND, accFRutKindName(k), static_cast<uintptr_t>(k));
  ComboSetCurSel(IDC_FRT2_KIND, route.kind);
  ShowSizeControls();
  FillUsages();
  ShowSizes();
  if (mode == 1)
    for (int id : {IDC_FRT2_KIND, IDC_FRT2_USAGE, IDC_FRT2_A, IDC_FRT2_W, IDC_FRT2_H, IDC_FRT2_D, IDC_FRT2_WSPIN,
                   IDC_FRT2_HSPIN, IDC_FRT2_DSPIN})
      EnableCtl(id, false);
  if (mode == 2) EnableCtl(IDC_FRT2_KIND, false);
  // The drawing fixes the usage: it is not chosen here.
  if (acdFRutUsageLocked(zum)) EnableCtl(IDC_FRT2_USAGE, false);
  return TRUE;
}

// A null drawing or one without settings counts as not locked.
bool acdFRutUsageLocked(const BGB_CZum* zum) {
  const ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(const_cast<BGB_CZum*>(zum)) : nullptr;
  return shoki && shoki->general.usageLock != 0;
}

// Kind 0 shows W and H, kind 1 shows D, and kinds 2 and 3 show the nominal size A. It must run
// after each change of route.kind, or the boxes would not match the fields that OnOK reads.
void ACD_FRT2::ShowSizeControls() {
  const int k = route.kind;
  for (int id : std::initializer_list<int>{1099, IDC_FRT2_W, IDC_FRT2_WSPIN, 1100, IDC_FRT2_H, IDC_FRT2_HSPIN}) ShowCtl(id, k == 0);
  for (int id : std::initializer_list<int>{1107, IDC_FRT2_D, IDC_FRT2_DSPIN}) ShowCtl(id, k == 1);
  for (int id : std::initializer_list<int>{1105, IDC_FRT2_A}) ShowCtl(id, k == 2 || k == 3);
}

// If the route's own usage is not among the usable rows, nothing is selected here; OnSelchangeKind
// then picks the first entry itself.
void ACD_FRT2::FillUsages() {
  ComboReset(IDC_FRT2_USAGE);
  const int rows = isDuct(route.kind) ? 20 : 60;
  for (int r = 0; r < rows; ++r) {
    if (!acdFRutUsageUsable(zum, route.kind, r)) continue;
    // Unusable rows are skipped, so list position and table row differ. With rows 0, 3 and 5
    // usable, position 1 carries 3 as its item data, and that value is what goes into route.usage.
    const int i = ComboAdd(IDC_FRT2_USAGE, acdFRutUsageName(zum, route.kind, r), static_cast<uintptr_t>(r));
    if (r == route.usage) ComboSetCurSel(IDC_FRT2_USAGE, i);
  }
}

// size1 serves as W, as the diameter or as the nominal size depending on the kind; size2 is used
// for H alone.
void ACD_FRT2::ShowSizes() {
  switch (route.kind) {
    case 0:
      SetCtlText(IDC_FRT2_W, fmt0(route.size1));
      SetCtlText(IDC_FRT2_H, fmt0(route.size2));
      break;
    case 1: SetCtlText(IDC_FRT2_D, fmt0(route.size1)); break;
    default: FillNominalSizes(); break;
  }
}

// The nominal sizes of the usage's pipe kind from the standard-length master, without 175 and 90;
// a master that cannot be read leaves the list as it is.
void ACD_FRT2::FillNominalSizes() {
  // A route whose usage is not usable borrows the pipe family of the first usable row, so the list
  // can still be filled; route.usage itself stays as it is.
  int32_t row = acdFRutUsageUsable(zum, route.kind, route.usage) ? route.usage : acdFRutFirstUsage(zum, route.kind);
  const ZGB_CShoki* s = shokiOf(zum);
  if (row >= 0 && s) {
    const std::string path =
        std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_KMT_FOLDER + ACD_KMT_TEIJAK_NAME;
    std::vector<int16_t> sizes;
    // ShowSizes keeps kinds 0 and 1 away from here, so a row of 0 or more has passed the pipe
    // table's limit of 60 and is a valid index.
    const ZGB_CPipeYoto& y = s->pipeYoto[row];
    // The family field is cut at four characters, as it may fill its space without a terminator.
    const std::string family(y.pipeFamily, strnlen(y.pipeFamily, 4));
    // The old list is cleared only after a successful read, which is why the reset stands inside
    // this test.
    if (acdReadStdLengthSizes(path, family.c_str(), sizes) == AcdStdLenRead::Found) {
      ComboReset(IDC_FRT2_A);
      for (int16_t v : sizes)
        if (v != 175 && v != 90) ComboAdd(IDC_FRT2_A, fmt0(v));
    }
  }
  const std::string t = fmt0(route.size1);
  // Both sides were formatted by fmt0, so comparing text is enough: 50.0 finds "50". A size that
  // is not in the list is put in the edit part as if typed, so the route's value is still shown.
  const int i = ComboFindExact(IDC_FRT2_A, t);
  if (i >= 0) ComboSetCurSel(IDC_FRT2_A, i);
  else SetCtlText(IDC_FRT2_A, t);
}

// The step size comes from the stored route size, while the number being stepped comes from the
// box, so a value typed but not yet stored is the starting point. Without settings there are no
// steps and nothing changes.
void ACD_FRT2::Spin(int edit, double* value, int delta, bool round, bool second) {
  const ZGB_CShoki* s = shokiOf(zum);
  if (!s || !value) return;
  const ZGB_CMarume& m = s->marume;
  // The step by the stored size; it is applied to the number in the box.
  const int16_t stored = static_cast<int16_t>(second ? route.size2 : route.size1);
  // The comparisons are strict, so a size equal to a threshold belongs to the next range: with
  // roundThreshold1 at 200, a stored 199 uses roundStep1 and a stored 200 uses roundStep2.
  double step;
  if (round)
    step = stored < m.roundThreshold1 ? m.roundStep1 : stored < m.roundThreshold2 ? m.roundStep2 : m.roundStep3;
  else
    step = stored < m.rectThreshold ? m.rectStepBelow : m.rectStepFrom;
  double v = number(CtlText(edit));
  // A negative delta is the up arrow of a Windows up-down control. A step that would leave 0 to
  // 99999 is taken back rather than cut to the limit: 30 stepped down by 50 gives -20 and returns
  // to 30.
  if (delta < 0) {
    v += step;
    if (v > 99999) v -= step;
  } else {
    v -= step;
    if (v < 0) v += step;
  }
  *value = v;
  // The boxes are rewritten from the route, so the new value has to be stored before this call.
  ShowSizes();
}

// The usage rows belong to the kind, so the old usage cannot be kept: the list is rebuilt and its
// first entry taken.
void ACD_FRT2::OnSelchangeKind() {
  route.kind = ComboGetCurSel(IDC_FRT2_KIND);
  ShowSizeControls();
  FillUsages();
  ComboSetCurSel(IDC_FRT2_USAGE, 0);
  // In Win32, selecting an entry from code sends no CBN_SELCHANGE, so route.usage is set by hand;
  // -1 stands for a kind without a usable usage.
  route.usage = ComboCount(IDC_FRT2_USAGE) > 0 ? static_cast<int32_t>(ComboItemData(IDC_FRT2_USAGE, 0)) : -1;
  ShowSizes();
}

void ACD_FRT2::OnSelchangeUsage() {
  const int i = ComboGetCurSel(IDC_FRT2_USAGE);
  if (i >= 0) route.usage = static_cast<int32_t>(ComboItemData(IDC_FRT2_USAGE, i));
  // For pipe kinds the nominal sizes depend on the usage's family, so the list is read again.
  ShowSizes();
}

void ACD_FRT2::OnSelchangeNominal() {
  const int i = ComboGetCurSel(IDC_FRT2_A);
  // The text is taken from the list entry because the edit part of a combo box still holds the old
  // text when CBN_SELCHANGE arrives. A typed size is picked up later by OnOK.
  if (i >= 0) route.size1 = number(ComboItemText(IDC_FRT2_A, i));
}

// W and D both step size1; the round flag decides whether the rectangular or the round steps
// apply.
void ACD_FRT2::OnSpinW(int delta) { Spin(IDC_FRT2_W, &route.size1, delta, false, false); }
void ACD_FRT2::OnSpinH(int delta) { Spin(IDC_FRT2_H, &route.size2, delta, false, true); }
void ACD_FRT2::OnSpinD(int delta) { Spin(IDC_FRT2_D, &route.size1, delta, true, false); }

// Returns true only for the notifications handled here; for spins, arg carries the signed delta.
bool ACD_FRT2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_FRT2_KIND: OnSelchangeKind(); return true;
      case IDC_FRT2_USAGE: OnSelchangeUsage(); return true;
      case IDC_FRT2_A: OnSelchangeNominal(); return true;
      default: return false;
    }
  }
  if (code == ADL_UDN_DELTAPOS) {
    const int delta = static_cast<int>(arg);
    switch (id) {
      case IDC_FRT2_WSPIN: OnSpinW(delta); return true;
      case IDC_FRT2_HSPIN: OnSpinH(delta); return true;
      case IDC_FRT2_DSPIN: OnSpinD(delta); return true;
      default: return false;
    }
  }
  return false;
}

// Typed sizes reach the route here, since typing alone triggers no handler. The route must be
// filled before the base OnOK runs.
void ACD_FRT2::OnOK() {
  switch (route.kind) {
    case 0: {
      const double w = number(CtlText(IDC_FRT2_W)), h = number(CtlText(IDC_FRT2_H));
      // W and H must be both given or both zero. With W 300 and H 0 the message appears, the focus
      // goes to H and the return keeps the route's old sizes, as both are assigned only after this
      // test.
      if ((w == 0) != (h == 0)) {
        if (bmsgSet(kMsgHalfSize, 4, nullptr, 0)) bmsgDispMsgBox(0);
        SetFocusCtl(w == 0 ? IDC_FRT2_W : IDC_FRT2_H);
        return;
      }
      route.size1 = w;
      route.size2 = h;
      break;
    }
    case 1: route.size1 = number(CtlText(IDC_FRT2_D)); break;
    default: route.size1 = number(CtlText(IDC_FRT2_A)); break;
  }
  ADL_CDialog::OnOK();
}

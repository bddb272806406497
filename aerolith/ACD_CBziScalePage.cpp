// The member representation by scale page of the drawing-settings sheet (see ACD_CBziScalePage.h).
#include "ACD_CBziScalePage.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACD_CDrawSheet.h"
#include "acd_dm90.h"
#include "figstore.h"
#include "framekit.h"
#include "zgb_scalerow.h"

namespace {
using K = ADL_CtlKind;

// An edit of width 30 and its up-down at x + 30, so the two touch. The up-down takes the edit's id
// plus one, and OnCtlNotify counts on that when it finds the edit as id - 1.
#define SPINEDIT(id, x, y) {id, K::Edit, "", x, y, 30, 11, false, nullptr, false}, {id + 1, K::Spin, "", x + 30, y, 10, 11, false, nullptr, false}
const ADL_CtlDef kControls[] = {
    {1196, K::Static, "縮尺：", 7, 9, 30, 8, false, nullptr, false},
    {IDC_BZISCALE_SCALE, K::ComboList, nullptr, 40, 7, 60, 100, false, nullptr, false},
    {1743, K::Static, "角ダクト：", 7, 27, 40, 8, false, nullptr, false},
    {IDC_BZISCALE_REPR_RECT, K::ComboList, nullptr, 50, 25, 70, 60, false, nullptr, false},
    {1202, K::Static, "境界Ｗ：", 125, 27, 30, 8, false, nullptr, false},
    {IDC_BZISCALE_BOUND_RECT, K::Edit, "", 160, 25, 30, 11, false, nullptr, true},
    {1204, K::Spin, "", 190, 25, 10, 11, false, nullptr, false},
    {1744, K::Static, "丸ダクト：", 7, 41, 40, 8, false, nullptr, false},
    {IDC_BZISCALE_REPR_ROUND, K::ComboList, nullptr, 50, 39, 70, 60, false, nullptr, false},
    {1205, K::Static, "境界径：", 125, 41, 30, 8, false, nullptr, false},
    {IDC_BZISCALE_BOUND_ROUND, K::Edit, "", 160, 39, 30, 11, false, nullptr, true},
    {1207, K::Spin, "", 190, 39, 10, 11, false, nullptr, false},
    {1745, K::Static, "配管：", 7, 55, 40, 8, false, nullptr, false},
    {IDC_BZISCALE_REPR_PIPE, K::ComboList, nullptr, 50, 53, 70, 60, false, nullptr, false},
    {1208, K::Static, "境界径：", 125, 55, 30, 8, false, nullptr, false},
    {IDC_BZISCALE_BOUND_PIPE, K::ComboEdit, nullptr, 160, 53, 40, 100, false, nullptr, false},
    {1809, K::Static, "", 7, 69, 40, 8, true, nullptr, false},
    {1810, K::ComboList, nullptr, 50, 67, 70, 60, true, nullptr, false},
    {1811, K::Static, "", 125, 69, 30, 8, true, nullptr, false},
    {1812, K::ComboEdit, nullptr, 160, 67, 40, 100, true, nullptr, false},
    {1209, K::Edit, "", 205, 67, 30, 11, true, nullptr, true},
    {1210, K::Spin, "", 235, 67, 10, 11, true, nullptr, false},
    {IDC_BZISCALE_FLANGE, K::Check, "フランジ表示", 7, 85, 60, 10, false, nullptr, false},
    {1223, K::Static, "フランジ幅：", 70, 86, 45, 8, false, nullptr, false},
    SPINEDIT(IDC_BZISCALE_FLANGE_WIDTH, 120, 84),
    {1226, K::Static, "[㎜]", 165, 86, 20, 8, false, nullptr, false},
    {1228, K::Group, "単線シンボル", 7, 100, 245, 100, false, nullptr, false},
    {IDC_BZISCALE_KIND, K::ComboList, nullptr, 12, 112, 80, 60, false, nullptr, false},
    {IDC_BZISCALE_DISP, K::ComboList, nullptr, 100, 112, 50, 60, false, nullptr, false},
    {1219, K::Static, "Ａ：", 12, 130, 15, 8, false, nullptr, false},
    SPINEDIT(IDC_BZISCALE_A, 30, 128),
    {1221, K::Static, "[㎜]", 72, 130, 20, 8, false, nullptr, false},
    {1220, K::Static, "Ｂ：", 12, 144, 15, 8, false, nullptr, false},
    SPINEDIT(IDC_BZISCALE_B, 30, 142),
    {1222, K::Static, "[㎜]", 72, 144, 20, 8, false, nullptr, false},
    {1231, K::Static, "Ｃ：", 12, 158, 15, 8, false, nullptr, false},
    SPINEDIT(IDC_BZISCALE_C, 30, 156),
    {1234, K::Static, "[㎜]", 72, 158, 20, 8, false, nullptr, false},
    {3283, K::Static, "ダクトＲ指定：", 12, 174, 50, 8, false, nullptr, false},
    SPINEDIT(IDC_BZISCALE_DUCT_RADIUS, 65, 172),
    {3284, K::Static, "[㎜]", 107, 174, 20, 8, false, nullptr, false},
    {3105, K::Static, "", 12, 188, 50, 8, false, nullptr, false},
    {IDC_BZISCALE_REIBAI_RADIUS, K::Edit, "", 65, 186, 30, 11, false, nullptr, false},
    {3107, K::Spin, "", 95, 186, 10, 11, false, nullptr, false},
    {IDC_BZISCALE_PICTURE, K::Button, "", 160, 112, 80, 60, false, nullptr, false},
    {3492, K::Static, "※Ａ：0[㎜]時、配管参照", 130, 175, 110, 8, false, nullptr, false},
    {IDC_BZISCALE_NO_SINGLE_REDUCER, K::Check, "レデューサ・ホッパーを単線表現しない", 7, 205, 170, 10, false, nullptr, false},
};
#undef SPINEDIT
const ADL_DlgTemplate kTemplate{ACD_BZISCALEPAGE_TEMPLATE, "部材表現（縮尺毎）", 260, 220, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// Each form array is indexed by band and so is m_rows. The 21-byte copies from formRect are three
// members times seven bands, which relies on formRound and formPipe lying directly behind
// formRect.
constexpr int kBands = 7;
// Position 0 is rectangular duct, 1 round duct and 2 pipe, the same order as in kBoundIds,
// kBoundRows, formOf and m_reprSel. One index runs through all of them, so they must be reordered
// together.
constexpr int kReprIds[3] = {IDC_BZISCALE_REPR_RECT, IDC_BZISCALE_REPR_ROUND, IDC_BZISCALE_REPR_PIPE};
constexpr int kBoundIds[3] = {IDC_BZISCALE_BOUND_RECT, IDC_BZISCALE_BOUND_ROUND, IDC_BZISCALE_BOUND_PIPE};
// The labels, edits and up-downs of each boundary, enabled only for "境界径に依存".
constexpr int kBoundRows[3][3] = {{1202, IDC_BZISCALE_BOUND_RECT, 1204},
                                  {1205, IDC_BZISCALE_BOUND_ROUND, 1207},
                                  {1208, IDC_BZISCALE_BOUND_PIPE, 0}};
constexpr int kRowB[] = {1220, IDC_BZISCALE_B, IDC_BZISCALE_B + 1, 1222};
constexpr int kRowC[] = {1231, IDC_BZISCALE_C, IDC_BZISCALE_C + 1, 1234};
// All rows of A, B and C, enabled or disabled as one. Whether the B and C rows are visible is
// decided separately through kRowB and kRowC.
constexpr int kSymbolCtls[] = {1219, IDC_BZISCALE_A, IDC_BZISCALE_A + 1, 1221, 1220, IDC_BZISCALE_B, IDC_BZISCALE_B + 1,
                               1222, 1231, IDC_BZISCALE_C, IDC_BZISCALE_C + 1, 1234};
constexpr int kDuctRadius[] = {3283, IDC_BZISCALE_DUCT_RADIUS, IDC_BZISCALE_DUCT_RADIUS + 1, 3284};
constexpr int kReibaiRadius[] = {3105, IDC_BZISCALE_REIBAI_RADIUS, 3107};

// A value shown with one decimal, and one stored with one decimal.
double shown(double v) { return static_cast<int>(v * 10 + 0.0001) / 10.0; }
// Rounds to the nearest tenth, while shown cuts off after it: 0.25 is stored as 0.3 but shown as
// 0.2. The 0.0001 in shown keeps a product just under a whole tenth from dropping to the one
// below.
double stored(double v) { return static_cast<int>(v * 10 + 0.5) / 10.0; }

// Returns the array inside g itself, so storeBand writes through the result. Any member other than
// 0 or 1 gives the pipe array.
uint8_t* formOf(ZGB_CGeneral& g, int member) { return member == 0 ? g.formRect : member == 1 ? g.formRound : g.formPipe; }

void message(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}
}  // namespace

// Mode matters only as 3 or not 3: 3 leaves the up-down alone, for the pipe row, which has none. A
// null wrapper or one without a window is skipped.
void acdFillReprCombo(CWnd* combo, CWnd* spin, int mode) {
  if (combo && combo->GetSafeHwnd()) {
    const HWND h = combo->GetSafeHwnd();
    ::SendMessageA(h, CB_RESETCONTENT, 0, 0);
    const char* texts[3] = {"境界径に依存", "単線図", "複線図"};
    for (int i = 0; i < 3; ++i) {
      // The item data goes to the position the list box returns, so it stays with its text
      // wherever that lands. These values 0, 1 and 2 are what storeBand writes into the form
      // arrays.
      const LRESULT at = ::SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
      ::SendMessageA(h, CB_SETITEMDATA, static_cast<WPARAM>(at), i);
    }
  }
  if (mode != 3 && spin && spin->GetSafeHwnd()) {
    ::SendMessageA(spin->GetSafeHwnd(), UDM_SETRANGE32, 0, 9999);
    ::SendMessageA(spin->GetSafeHwnd(), UDM_SETBASE, 10, 0);
  }
}

ACD_CBziScalePage::ACD_CBziScalePage() : ACD_CDrawPropertyPage(&kTemplate) {}

// Turns the list position into the kind number used by the load, store and rule code. The fourth
// entry is kind 4, so kind 3 does not occur; a negative index passes through unchanged.
int ACD_CBziScalePage::kindAt(int index) const { return index == 3 ? 4 : index; }

void ACD_CBziScalePage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  // Each range check directly follows the exchange of its own control, so that a failed check
  // refers to that control.
  auto real = [pDX](int id, double& v, double lo, double hi) {
    DDX_Text(pDX, id, v);
    DDV_MinMaxDouble(pDX, v, lo, hi);
  };
  auto whole = [pDX](int id, int& v) {
    DDX_Text(pDX, id, v);
    DDV_MinMaxInt(pDX, v, 0, 9999);
  };
  real(IDC_BZISCALE_DUCT_RADIUS, ductRadius, 0.1, 25);
  real(IDC_BZISCALE_REIBAI_RADIUS, reibaiRadius, 0.1, 25);
  whole(IDC_BZISCALE_BOUND_RECT, boundRect);
  whole(IDC_BZISCALE_BOUND_ROUND, boundRound);
  whole(IDC_BZISCALE_BOUND_PIPE, boundPipe);
  real(IDC_BZISCALE_FLANGE_WIDTH, flangeWidth, 0, 99.9);
  // The lower limits follow the kind because loadSymbol puts 0 into the sizes a kind does not
  // have. With a fixed minimum of 0.1, a pipe's hidden C of 0 would fail every exchange. Kind 4
  // also accepts A = 0, which the note in control 3492 explains to the user. So kind must still be
  // the kind on display when the fields are read.
  real(IDC_BZISCALE_A, symA, kind == 4 ? 0 : 0.1, 100);
  real(IDC_BZISCALE_B, symB, kind == 0 || kind == 1 ? 0.1 : 0, 100);
  real(IDC_BZISCALE_C, symC, kind == 0 ? 0.1 : 0, 100);
}

BOOL ACD_CBziScalePage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  // The page edits its own copies, m_general and m_rows. The working record changes only in
  // StoreSettings and LoadSettings.
  if (m_workGeneral) std::memcpy(m_general.formRect, m_workGeneral->formRect, 21);
  if (m_workRows) std::memcpy(static_cast<void*>(m_rows), m_workRows, sizeof m_rows);
  for (int i = 0; i < 3; ++i) {
    CWnd combo, spin;
    // The wrappers only borrow the dialog's controls and give them up again below, before they go
    // out of scope.
    combo.Attach(CtlHwnd(kReprIds[i]));
    if (kBoundRows[i][2]) spin.Attach(CtlHwnd(kBoundRows[i][2]));
    acdFillReprCombo(&combo, kBoundRows[i][2] ? &spin : nullptr, kBoundRows[i][2] ? i : 3);
    combo.Detach();
    spin.Detach();
  }
  SetCtlText(1744, "丸ダクト：");
  SetCtlText(1745, "配管：");
  // The pipe boundary list: the nominal sizes of the calculator's water-pipe table.
  ACD_DMeaSureDataManeger dm;
  dm.SetFileName((std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_DMEASURE_INI).c_str());
  int count = 0;
  dm.GetSizeCount(&count, ACD_DMAS_MIZU);
  // Table entries count from 1, and one that cannot be read is left out of the list.
  for (int n = 1; n <= count; ++n) {
    int size = 0;
    double inner = 0;
    if (!dm.GetPipeSize(&size, &inner, n, ACD_DMAS_MIZU)) continue;
    ComboAdd(IDC_BZISCALE_BOUND_PIPE, std::to_string(size));
    ComboAdd(1812, std::to_string(size));
  }
  // The order must match kindAt, which maps the fourth text to kind 4. The page opens on the
  // third, the pipe.
  for (const char* t : {"角ダクト", "丸ダクト", "配管", "冷媒管・フレキ管"}) ComboAdd(IDC_BZISCALE_KIND, t);
  m_kindSel = 2;
  // The item data is the stored byte: 0 for real size, 2 for fixed. loadSymbol takes any nonzero
  // byte as fixed, so a record holding 1 is written back as 2.
  ComboAdd(IDC_BZISCALE_DISP, "実寸", 0);
  ComboAdd(IDC_BZISCALE_DISP, "固定", 2);
  // The up-down ranges are ten times the limits in DoDataExchange: 1 to 1000 against 0.1 to 100, 1
  // to 250 against 0.1 to 25, and 0 to 999 against 0 to 99.9.
  for (int id : {IDC_BZISCALE_A + 1, IDC_BZISCALE_B + 1, IDC_BZISCALE_C + 1})
    ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 1, 1000);
  for (int id : {IDC_BZISCALE_DUCT_RADIUS + 1, 3107}) ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 1, 250);
  ::SendMessageA(CtlHwnd(IDC_BZISCALE_FLANGE_WIDTH + 1), UDM_SETRANGE32, 0, 999);
  // The first and last bands are open-ended and carry the wave mark on the open side: a first
  // scale of 20 reads "～20", a last one of 500 reads "500～".
  for (int k = 0; k < kBands; ++k) {
    char b[32];
    const int scale = m_rows[k].scale;
    if (k == 0) std::snprintf(b, sizeof b, "～%d", scale);
    else if (k == kBands - 1) std::snprintf(b, sizeof b, "　 %d～", scale);
    else std::snprintf(b, sizeof b, "　 %d", scale);
    ComboAdd(IDC_BZISCALE_SCALE, b, static_cast<uintptr_t>(k));
  }
  // Opens on the band that fits the current drawing, or on the first one if there is no drawing.
  band = 0;
  if (BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid)) {
    double a = 1, den = zum->scaleDen;
    if (BGB_CSheet* s = zum->firstSheet) bgbSheetScalePair(s, &a, &den);
    // The band lookup is a member of ZGB_CShoki, so the page's rows are put into a scratch record
    // for it. The scale passed is den / a, for example 100 for the pair 1 and 100; a zero a leaves
    // den as it is.
    ZGB_CShoki scratch{};
    std::memcpy(static_cast<void*>(scratch.scaleRows), m_rows, sizeof m_rows);
    band = scratch.GetShowScaleFract(a != 0 ? den / a : den);
    if (band >= kBands) band = kBands - 1;
  }
  ComboSetCurSel(IDC_BZISCALE_SCALE, band);
  ShowCtl(1196, false);
  // Four characters are enough for 9999, the largest boundary, and for a decimal such as 99.9.
  for (int id : std::initializer_list<int>{IDC_BZISCALE_BOUND_RECT, IDC_BZISCALE_BOUND_ROUND, 1209, IDC_BZISCALE_C, IDC_BZISCALE_B, IDC_BZISCALE_A,
                 IDC_BZISCALE_FLANGE_WIDTH, IDC_BZISCALE_DUCT_RADIUS, IDC_BZISCALE_REIBAI_RADIUS, IDC_BZISCALE_BOUND_PIPE})
    LimitCtlText(id, 4);
  // The order counts here: showBand loads the symbol of the current kind, applyRules reads the
  // selections showBand has set, and the closing UpdateData brings the loaded members into the
  // edits.
  kind = kindAt(m_kindSel);
  showBand(band);
  applyRules();
  for (int id : {1810, 1812, 1809, 1811}) ShowCtl(id, false);
  SetCtlText(3105, "冷媒管Ｒ指定：");
  EnableCtl(IDC_BZISCALE_FLANGE, false);
  UpdateData(FALSE);
  return TRUE;
}

// Loads a band into the lists, checks and members, but not into the edits that go through
// DoDataExchange; for those the caller runs UpdateData(FALSE) afterwards. A band out of range
// changes nothing.
void ACD_CBziScalePage::showBand(int b) {
  if (b < 0 || b >= kBands) return;
  for (int i = 0; i < 3; ++i) {
    const uint8_t v = formOf(m_general, i)[b];
    // Any byte above 1 is shown as the double-line entry, and storeBand then writes it back as 2.
    m_reprSel[i] = v == 0 ? 0 : v == 1 ? 1 : 2;
    ComboSetCurSel(kReprIds[i], m_reprSel[i]);
  }
  const ZGB_CScaleRow& r = m_rows[b];
  boundRect = r.rectBoundary;
  boundRound = r.roundBoundary;
  boundPipe = r.pipeBoundary;
  const std::string pipeText = std::to_string(r.pipeBoundary);
  // A boundary that is not a nominal size in the list gives -1, which clears the selection. The
  // text is set after that, since clearing the selection would also clear the edit part.
  const int at = ComboFindExact(IDC_BZISCALE_BOUND_PIPE, pipeText);
  ComboSetCurSel(IDC_BZISCALE_BOUND_PIPE, at);
  if (at < 0) SetCtlText(IDC_BZISCALE_BOUND_PIPE, pipeText);
  if (kind < 0) {
    m_kindSel = 0;
    kind = 0;
  }
  ComboSetCurSel(IDC_BZISCALE_KIND, m_kindSel);
  loadSymbol(kind, b);
  ductRadius = shown(r.ductBendRadius);
  reibaiRadius = shown(r.bandValue);
  CheckCtl(IDC_BZISCALE_NO_SINGLE_REDUCER, r.noSingleReducer == 1 ? 1 : 0);
  flangeWidth = shown(r.flangeWidth);
  CheckCtl(IDC_BZISCALE_FLANGE, r.noFlange == 0 ? 1 : 0);
}

// Fills the shared A, B and C members from the fields of one kind and sets those the kind lacks to
// 0, so they pass the range checks and symbolCheck.
void ACD_CBziScalePage::loadSymbol(int k, int b) {
  const ZGB_CScaleRow& r = m_rows[b];
  uint8_t disp = 0;
  switch (k) {
    case 0: disp = r.rectSymbol, symA = r.rectSymbolA, symB = r.rectSymbolB, symC = r.rectSymbolC; break;
    case 1: disp = r.roundSymbol, symA = r.roundSymbolA, symB = r.roundSymbolB, symC = 0; break;
    // The record holds half of a pipe symbol's A, and the user sees the whole: 1.5 in the record
    // shows as 3.0.
    case 2: disp = r.pipeSymbol, symA = r.pipeSymbolHalfA * 2, symB = r.pipeSymbolB, symC = 0; break;
    default: disp = zgbScaleRowReibaiDisp(r), symA = r.takeOutLength, symB = 0, symC = 0; break;
  }
  symA = shown(symA);
  symB = shown(symB);
  symC = shown(symC);
  m_dispSel = disp ? 1 : 0;
  ComboSetCurSel(IDC_BZISCALE_DISP, m_dispSel);
}

// The reverse of loadSymbol. It reads the members and not the edits, so a successful
// UpdateData(TRUE) must come first, and k must be the kind those members were loaded for.
void ACD_CBziScalePage::storeSymbol(int k, int b) {
  ZGB_CScaleRow& r = m_rows[b];
  const double a = stored(symA), bb = stored(symB), c = stored(symC);
  const int sel = ComboGetCurSel(IDC_BZISCALE_DISP);
  const uint8_t d = static_cast<uint8_t>(sel >= 0 ? ComboItemData(IDC_BZISCALE_DISP, sel) : 0);
  switch (k) {
    case 0: r.rectSymbolA = a, r.rectSymbol = d, r.rectSymbolB = bb, r.rectSymbolC = c; break;
    case 1: r.roundSymbolA = a, r.roundSymbol = d, r.roundSymbolB = bb; break;
    case 2:
      // A pipe's A is kept both halved and whole, and its display byte twice; all of them are
      // written together so they agree. An A of 3.0 gives 1.5 and 3.0.
      r.pipeSymbolHalfA = a / 2, r.pipeSymbol = d, r.pipeSymbolA = a, r.pipeSymbol2 = d, r.pipeSymbolB = bb;
      std::memset(r.reserved80, 0, sizeof r.reserved80);
      break;
    case 4: r.takeOutLength = a, zgbScaleRowReibaiDisp(r) = d; break;
    default: break;
  }
}

// Writes the controls and members into the page's own copies for band b; StoreSettings carries
// them on to the working record. As with storeSymbol, the members must be up to date. A negative
// b, as from a list without a selection, stores nothing.
void ACD_CBziScalePage::storeBand(int b) {
  if (b < 0 || b >= kBands) return;
  for (int i = 0; i < 3; ++i) {
    const int sel = ComboGetCurSel(kReprIds[i]);
    formOf(m_general, i)[b] = static_cast<uint8_t>(sel >= 0 ? ComboItemData(kReprIds[i], sel) : 0);
  }
  ZGB_CScaleRow& r = m_rows[b];
  // The exchange limits boundaries to 9999, so the narrowing to 16 bits loses nothing.
  r.rectBoundary = static_cast<int16_t>(boundRect);
  r.roundBoundary = static_cast<int16_t>(boundRound);
  r.pipeBoundary = static_cast<int16_t>(boundPipe);
  storeSymbol(kind, b);
  r.ductBendRadius = stored(ductRadius);
  r.bandValue = stored(reibaiRadius);
  r.noSingleReducer = IsCtlChecked(IDC_BZISCALE_NO_SINGLE_REDUCER) == 1 ? 1 : 0;
  // The record holds the negative, so a set check is stored as 0.
  r.noFlange = IsCtlChecked(IDC_BZISCALE_FLANGE) == 1 ? 0 : 1;
  r.flangeWidth = flangeWidth;
}

// B must not exceed A, nor a rectangular duct symbol's C its A.
int ACD_CBziScalePage::symbolCheck() {
  // A field that cannot be read or is out of range ends the check before the sizes are compared.
  // Equal sizes pass: with A at 2.0, a B of 2.0 is accepted and 2.1 is refused, with the focus
  // moved to B and its text selected.
  if (!UpdateData(TRUE)) return 0;
  if (symB > symA) {
    message(ACD_MSG_BZISCALE_B_OVER_A);
    SetFocusCtl(IDC_BZISCALE_B);
    SetEditSel(IDC_BZISCALE_B, 0, -1);
    return 0;
  }
  if (kind == 0 && symC > symA) {
    message(ACD_MSG_BZISCALE_C_OVER_A);
    SetFocusCtl(IDC_BZISCALE_C);
    SetEditSel(IDC_BZISCALE_C, 0, -1);
    return 0;
  }
  return 1;
}

// Works from m_reprSel, m_dispSel and kind rather than from the lists, so handlers update those
// first. That way a refused choice never reaches the controls.
void ACD_CBziScalePage::applyRules() {
  // The flange width follows the flange check, which the user cannot change.
  const bool flange = IsCtlChecked(IDC_BZISCALE_FLANGE) == 1;
  for (int id : std::initializer_list<int>{1223, IDC_BZISCALE_FLANGE_WIDTH, IDC_BZISCALE_FLANGE_WIDTH + 1, 1226}) EnableCtl(id, flange);
  for (int i = 0; i < 3; ++i)
    for (int id : kBoundRows[i])
      if (id) EnableCtl(id, m_reprSel[i] == 0);
  for (int id : kRowB) ShowCtl(id, kind != 4);
  for (int id : kRowC) ShowCtl(id, kind == 0);
  // This is the list position, not the stored byte: position 1 is the fixed size. The symbol sizes
  // can be edited only then, and the duct bend radius only at real size.
  const bool fixed = m_dispSel == 1;
  for (int id : kSymbolCtls) EnableCtl(id, fixed);
  for (int id : kDuctRadius) EnableCtl(id, !fixed);
  for (int id : kDuctRadius) ShowCtl(id, kind == 0 || kind == 1);
  for (int id : kReibaiRadius) ShowCtl(id, kind == 4);
  ShowCtl(3492, fixed && kind == 4);
}

// The list has already moved when this runs, while the fields still hold the old band. They are
// checked and stored under the old band before band changes: going from 2 to 4 saves row 2, then
// shows row 4. If the check fails, the list goes back to the old band.
void ACD_CBziScalePage::onScale() {
  const int next = ComboGetCurSel(IDC_BZISCALE_SCALE);
  if (!symbolCheck()) {
    ComboSetCurSel(IDC_BZISCALE_SCALE, band);
    return;
  }
  storeBand(band);
  band = next < 0 ? band : next;
  showBand(band);
  applyRules();
  ShowCtl(1196, false);
  UpdateData(FALSE);
}

// Follows the same order as onScale, but stores and loads only the symbol. The other fields were
// read into their members by symbolCheck, so the closing UpdateData(FALSE) writes them back as the
// user left them.
void ACD_CBziScalePage::onKind() {
  const int next = ComboGetCurSel(IDC_BZISCALE_KIND);
  if (!symbolCheck()) {
    ComboSetCurSel(IDC_BZISCALE_KIND, m_kindSel);
    return;
  }
  storeSymbol(kind, band);
  m_kindSel = next < 0 ? m_kindSel : next;
  kind = kindAt(m_kindSel);
  loadSymbol(kind, band);
  applyRules();
  UpdateData(FALSE);
}

void ACD_CBziScalePage::onDisp() {
  SetModified(TRUE);
  const int next = ComboGetCurSel(IDC_BZISCALE_DISP);
  bool ok = UpdateData(TRUE) != 0;
  // Real size disables A, B and C, so inconsistent sizes have to be refused while the user can
  // still correct them. Switching to fixed needs no such comparison, as the fields are then open
  // for editing.
  if (ok && next == 0) {
    // Back to the real size: the sizes must still be consistent.
    if (symB > symA) {
      message(ACD_MSG_BZISCALE_B_OVER_A);
      ok = false;
    } else if (kind == 0 && symC > symA) {
      message(ACD_MSG_BZISCALE_C_OVER_A);
      ok = false;
    }
  }
  if (!ok) {
    ComboSetCurSel(IDC_BZISCALE_DISP, m_dispSel);
    return;
  }
  m_dispSel = next < 0 ? m_dispSel : next;
  applyRules();
}

// Only the boundary-dependent choice keeps the boundary field enabled. Before either other choice
// disables it, its content must be a number from 0 to 9999; otherwise the list returns to the
// previous choice.
void ACD_CBziScalePage::onRepr(int id) {
  SetModified(TRUE);
  const int i = id == IDC_BZISCALE_REPR_RECT ? 0 : id == IDC_BZISCALE_REPR_ROUND ? 1 : 2;
  const int next = ComboGetCurSel(id);
  if (next == 1 || next == 2) {
    CWnd edit;
    edit.Attach(CtlHwnd(kBoundIds[i]));
    int16_t v = 0;
    // The value read is not used here, only whether reading succeeded. The pipe boundary is a
    // combo box with an edit part and has its own reader.
    const int got = i == 2 ? acdGetEditShortInRangeB(this, &edit, &v, 0, 9999) : acdGetEditShortInRange(this, &edit, &v, 0, 9999);
    edit.Detach();
    if (!got) {
      ComboSetCurSel(id, m_reprSel[i]);
      return;
    }
  }
  m_reprSel[i] = next < 0 ? m_reprSel[i] : next;
  applyRules();
}

bool ACD_CBziScalePage::OnCtlNotify(int id, int code, intptr_t arg) {
  // Changing the scale or the kind only moves the view and does not mark the page as modified;
  // every other list does, the display and representation lists even when the new choice is then
  // refused.
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_BZISCALE_SCALE: onScale(); return true;
      case IDC_BZISCALE_KIND: onKind(); return true;
      case IDC_BZISCALE_DISP: onDisp(); return true;
      case IDC_BZISCALE_REPR_RECT:
      case IDC_BZISCALE_REPR_ROUND:
      case IDC_BZISCALE_REPR_PIPE: onRepr(id); return true;
      default: SetModified(TRUE); return true;
    }
  }
  if (code == ADL_UDN_DELTAPOS) {
    // These up-downs step values with a decimal, which acdSpinDecimalEdit handles. The
    // whole-number boundary up-downs skip the block and only mark the page as modified.
    const bool decimal = id == IDC_BZISCALE_DUCT_RADIUS + 1 || id == 3107 || id == IDC_BZISCALE_FLANGE_WIDTH + 1 ||
                         id == IDC_BZISCALE_A + 1 || id == IDC_BZISCALE_B + 1 || id == IDC_BZISCALE_C + 1;
    if (decimal) {
      CSpinButtonCtrl spin;
      CWnd edit;
      // 3107 is the one decimal up-down whose id is not its edit's id plus one.
      const int editId = id == 3107 ? IDC_BZISCALE_REIBAI_RADIUS : id - 1;
      if (spin.Attach(CtlHwnd(id)) && edit.Attach(CtlHwnd(editId))) {
        // The notification arrives here only as a step in arg, so the structure the helper takes
        // is rebuilt from the control's current position and that step.
        NMUPDOWN note{};
        note.iPos = static_cast<int>(::SendMessageA(CtlHwnd(id), UDM_GETPOS32, 0, 0));
        note.iDelta = static_cast<int>(arg);
        acdSpinDecimalEdit(&note, &spin, &edit);
      }
      spin.Detach();
      edit.Detach();
    }
    SetModified(TRUE);
    return false;
  }
  if (code == EN_CHANGE || code == BN_CLICKED || code == CBN_EDITCHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

BOOL ACD_CBziScalePage::OnKillActive() {
  // Keeps the user on the page while B or C is larger than allowed. StoreSettings runs only the
  // range checks of the fields, not this comparison.
  if (!symbolCheck()) return FALSE;
  return ADL_CPropertyPage::OnKillActive();
}

// Returns 0 only when a field fails its exchange; without a working record there is nothing to
// store and the result is 1. The bands left earlier were stored by onScale, so only the band on
// display still has to be read from the controls.
int ACD_CBziScalePage::StoreSettings() {
  if (!m_workGeneral || !m_workRows) return 1;
  if (HasWindow()) {
    if (!UpdateData(TRUE)) return 0;
    storeBand(ComboGetCurSel(IDC_BZISCALE_SCALE));
  }
  // Only the representation bytes go back, so the rest of the working general block stays as it
  // is.
  std::memcpy(m_workGeneral->formRect, m_general.formRect, 21);
  std::memcpy(static_cast<void*>(m_workRows), m_rows, sizeof m_rows);
  return 1;
}

void ACD_CBziScalePage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_workGeneral || !m_workRows) return;
  std::memcpy(static_cast<void*>(m_rows), record->scaleRows, sizeof m_rows);
  // The record may be the working record itself, as it can be in OnReset; the pointer tests avoid
  // copying a block onto itself, which memcpy does not allow.
  if (m_workRows != record->scaleRows) std::memcpy(static_cast<void*>(m_workRows), record->scaleRows, sizeof m_rows);
  m_general = record->general;
  if (m_workGeneral != &record->general) *m_workGeneral = record->general;
  // Before the window exists only the data is taken over. Otherwise the band and kind on display
  // are kept and shown with the new values.
  if (!HasWindow()) return;
  showBand(band);
  applyRules();
}

void ACD_CBziScalePage::OnReset() {
  if (sheet) LoadSettings(&sheet->working);
  // LoadSettings has refreshed the lists, checks and members; this brings the members into the
  // edits.
  UpdateData(FALSE);
}

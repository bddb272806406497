// The sleeve and box page of the drawing-settings sheet (see ACD_CSlebPage.h).
#include "ACD_CSlebPage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACD_CDrawSheet.h"
#include "bbatrif_sample.h"
#include "bgb_colorlayer.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"

namespace {
using K = ADL_CtlKind;

// Several controls share one place on the page: the two value edits with their spins and units at
// the top, and each colour or width list with its placeholder. refreshKind shows one of each pair
// and hides the other, so a control that is moved must take its partner along.
const ADL_CtlDef kControls[] = {
    {1100, K::Static, "スリーブ名称：", 7, 7, 60, 8, false, nullptr, false},
    {IDC_SLEB_TREE, K::Tree, "", 7, 17, 110, 150, false, nullptr, false},
    {IDC_SLEB_HUKASHI_LABEL, K::Static, "ふかし(&F)：", 125, 9, 45, 8, false, nullptr, false},
    {IDC_SLEB_HUKASHI, K::Edit, "", 172, 7, 30, 12, false, nullptr, true},
    {IDC_SLEB_HUKASHI_SPIN, K::Spin, "", 202, 7, 10, 12, false, nullptr, false},
    {IDC_SLEB_MM, K::Static, "[㎜]", 214, 9, 40, 8, false, nullptr, false},
    {IDC_SLEB_SIZEUP, K::Edit, "", 172, 7, 30, 12, true, nullptr, true},
    {IDC_SLEB_SIZEUP_SPIN, K::Spin, "", 202, 7, 10, 12, true, nullptr, false},
    {IDC_SLEB_SIZEUP_LABEL, K::Static, "[ｻｲｽﾞｱｯﾌﾟ]", 214, 9, 40, 8, true, nullptr, false},
    {IDC_SLEB_COLOR_LABEL, K::Static, "色種(&C)：", 125, 27, 45, 8, false, nullptr, false},
    {IDC_SLEB_COLOR, K::ComboList, nullptr, 172, 25, 70, 100, false, nullptr, false},
    {IDC_SLEB_PLACE_COLOR, K::ComboList, nullptr, 172, 25, 70, 100, true, nullptr, false},
    {IDC_SLEB_WIDTH_GROUP, K::Group, "線幅", 122, 45, 130, 85, false, nullptr, false},
    {IDC_SLEB_SCALE_LABEL, K::Static, "縮尺(&S)： 1/", 127, 59, 45, 8, false, nullptr, false},
    {IDC_SLEB_SCALE, K::ComboList, nullptr, 172, 57, 70, 100, false, nullptr, false},
    {IDC_SLEB_LINEW_LABEL, K::Static, "外形線(&W)：", 127, 75, 45, 8, false, nullptr, false},
    {IDC_SLEB_LINEW, K::ComboList, nullptr, 172, 73, 70, 100, false, nullptr, false},
    {IDC_SLEB_PLACE_LINEW, K::ComboList, nullptr, 172, 73, 70, 100, true, nullptr, false},
    {IDC_SLEB_LINEM_LABEL, K::Static, "ハッチ(&H)：", 127, 91, 45, 8, false, nullptr, false},
    {IDC_SLEB_LINEM, K::ComboList, nullptr, 172, 89, 70, 100, false, nullptr, false},
    {IDC_SLEB_PLACE_LINEM, K::ComboList, nullptr, 172, 89, 70, 100, true, nullptr, false},
    {IDC_SLEB_HATCH_LABEL, K::Static, "ハッチ幅(&B)：", 127, 109, 45, 8, false, nullptr, false},
    {IDC_SLEB_HATCH, K::Edit, "", 172, 107, 30, 12, false, nullptr, false},
    {IDC_SLEB_HATCH_SPIN, K::Spin, "", 202, 107, 10, 12, false, nullptr, false},
    {IDC_SLEB_HATCH_MM, K::Static, "[㎜]", 214, 109, 30, 8, false, nullptr, false},
    {IDC_SLEB_PICTURE, K::Button, "", 190, 135, 60, 60, false, nullptr, false},
    {1101, K::Group, "連動", 7, 172, 180, 28, false, nullptr, false},
    {IDC_SLEB_WITH_ROUTE, K::Check, "ルート移動でスリーブも同時に移動する", 12, 184, 170, 10, false, nullptr, false},
    {IDC_SLEB_FLANGE_LABEL, K::Static, "外フランジＬ寸(&L)：", 125, 135, 60, 8, true, nullptr, false},
    {IDC_SLEB_FLANGE, K::Edit, "", 125, 145, 30, 12, true, nullptr, true},
    {IDC_SLEB_FLANGE_SPIN, K::Spin, "", 155, 145, 10, 12, true, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_SLEBPAGE_TEMPLATE, "スリーブ・箱", 260, 210, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// The tree: a group item carries no kind; the leaves carry their kind.
struct TreeRow {
  const char* text;
  // Also the index into the parents array of OnInitDialog, which has four places, so it must stay
  // within 0 to 3.
  int depth;
  int kind;
};
// Order matters: a row hangs under the nearest earlier row that is one level up, so parents come
// before their children and the depth may grow by only one from row to row.
constexpr TreeRow kTree[] = {
    {"角", 0, ACD_SLEB_NO_KIND},
    {"箱", 1, ZGB_SLEB_BOX},
    {"実管スリーブ(内フランジ)", 1, ZGB_SLEB_RECT_INNER},
    {"丸", 0, ACD_SLEB_NO_KIND},
    {"スリーブ", 1, ZGB_SLEB_ROUND},
    {"実管スリーブ", 1, ACD_SLEB_NO_KIND},
    {"ダクト用", 2, ZGB_SLEB_REAL_DUCT},
    {"配管用", 2, ACD_SLEB_NO_KIND},
    {"ツバなし", 3, ZGB_SLEB_REAL_PIPE},
    {"ツバあり", 3, ZGB_SLEB_REAL_PIPE_COLLAR},
    {"梁貫通スリーブ", 1, ZGB_SLEB_BEAM},
    {"その他", 0, ACD_SLEB_NO_KIND},
    {"その他", 1, ZGB_SLEB_OTHER},
};

// Rounds to one decimal, the precision the hatch edit shows: 1.26 becomes 12.6, then 13, then 1.3.
double roundTenth(double v) { return std::round(v * 10.0) / 10.0; }

// The controls a kind's values use, disabled while no kind is chosen.
constexpr int kValueControls[] = {IDC_SLEB_HUKASHI_LABEL, IDC_SLEB_HUKASHI,    IDC_SLEB_HUKASHI_SPIN, IDC_SLEB_SIZEUP,
                                  IDC_SLEB_SIZEUP_SPIN,   IDC_SLEB_SIZEUP_LABEL, IDC_SLEB_WIDTH_GROUP, IDC_SLEB_SCALE_LABEL,
                                  IDC_SLEB_SCALE,         IDC_SLEB_LINEW_LABEL, IDC_SLEB_LINEM_LABEL,  IDC_SLEB_COLOR_LABEL,
                                  IDC_SLEB_HATCH_LABEL,   IDC_SLEB_HATCH,       IDC_SLEB_HATCH_SPIN,   IDC_SLEB_HATCH_MM,
                                  IDC_SLEB_MM};
}  // namespace

ACD_CSlebPage::ACD_CSlebPage() : ACD_CDrawPropertyPage(&kTemplate) {}

// Each range check directly follows the transfer of its own field, the MFC order that ties a
// failed check to the edit it belongs to.
void ACD_CSlebPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SLEB_HUKASHI, hukashi);
  DDV_MinMaxUInt(pDX, hukashi, 0, ZGB_SLEB_HUKASHI_MAX);
  DDX_Text(pDX, IDC_SLEB_SIZEUP, sizeUp);
  DDV_MinMaxUInt(pDX, sizeUp, 0, ZGB_SLEB_SIZEUP_MAX);
  // The hatch width counts only while a kind is chosen (its edit is enabled).
  if (IsCtlEnabled(IDC_SLEB_HATCH)) {
    // This skip works in both directions: with the edit disabled, its text is neither checked on
    // the way in nor rewritten on the way out. Controls must therefore be enabled before
    // UpdateData(FALSE) is to show a width.
    DDX_Text(pDX, IDC_SLEB_HATCH, hatchWid);
    DDV_MinMaxDouble(pDX, hatchWid, ZGB_SLEB_HATCH_MIN, ZGB_SLEB_HATCH_MAX);
  }
}

BOOL ACD_CSlebPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  // The page edits this copy, and the working record sees nothing of it until StoreSettings or
  // ReloadFrom writes it back.
  if (const ZGB_CDrawSlb* w = zgbDrawSlb(m_whole)) copy = *w;
  ::SendMessageA(CtlHwnd(IDC_SLEB_HUKASHI_SPIN), UDM_SETRANGE32, 0, ZGB_SLEB_HUKASHI_MAX);
  ::SendMessageA(CtlHwnd(IDC_SLEB_HUKASHI_SPIN), UDM_SETBASE, 10, 0);
  ::SendMessageA(CtlHwnd(IDC_SLEB_SIZEUP_SPIN), UDM_SETRANGE32, 0, ZGB_SLEB_SIZEUP_MAX);
  ::SendMessageA(CtlHwnd(IDC_SLEB_SIZEUP_SPIN), UDM_SETBASE, 10, 0);
  m_tree.SubclassDlgItem(IDC_SLEB_TREE, this);
  // parents[d] is the item under which a row of depth d goes. After "配管用" at depth 2 is inserted,
  // it sits in parents[3], so the two rows of depth 3 that follow become its children.
  HTREEITEM parents[4] = {TVI_ROOT, nullptr, nullptr, nullptr};
  HTREEITEM first = nullptr;
  for (const TreeRow& r : kTree) {
    const bool group = r.kind == ACD_SLEB_NO_KIND;
    // Groups take image 1, or 2 while selected; leaves use image 0 for both.
    HTREEITEM h = m_tree.InsertItem(r.text, group ? 1 : 0, group ? 2 : 0, parents[r.depth]);
    m_tree.SetItemData(h, static_cast<DWORD_PTR>(r.kind));
    // A row at depth 3 has no place for children, and the test keeps the write inside the array.
    if (r.depth + 1 < 4) parents[r.depth + 1] = h;
    if (!first) first = h;
  }
  // "その他" stays collapsed.
  for (const char* path : {"角", "丸/実管スリーブ", "丸/実管スリーブ/配管用", "丸"})
    if (HTREEITEM h = m_tree.FindItem(path)) m_tree.Expand(h, TVE_EXPAND);
  // The width lists draw their samples in standard colour 5 until a kind gives its colour.
  showSamples(5);
  ShowCtl(IDC_SLEB_MM, true);
  ShowCtl(IDC_SLEB_SIZEUP_LABEL, false);
  fillScaleCombo();
  // Puts the page in its state without a kind: placeholders shown, lists hidden and value controls
  // disabled.
  refreshKind(ACD_SLEB_NO_KIND);
  CheckCtl(IDC_SLEB_WITH_ROUTE, zgbSlebWithRoute(m_whole));
  LimitCtlText(IDC_SLEB_HUKASHI, 3);
  LimitCtlText(IDC_SLEB_SIZEUP, 3);
  LimitCtlText(IDC_SLEB_HATCH, 4);
  LimitCtlText(IDC_SLEB_FLANGE, 4);
  hatchWid = 1.5;
  UpdateData(FALSE);
  // The first row is a group, so the page opens with no kind chosen and nothing to edit until a
  // leaf is picked.
  m_tree.SelectItem(first);
  return TRUE;
}

// The seven display-scale bands of the working record; the band of the drawing's scale is chosen.
void ACD_CSlebPage::fillScaleCombo() {
  ComboReset(IDC_SLEB_SCALE);
  for (int k = 0; k < ZGB_SLEB_BAND_COUNT; ++k) {
    const int scale = m_whole ? m_whole->scaleRows[k].scale : 0;
    char b[32];
    // The end bands are open and marked so: a first scale of 20 reads "～20", a last one of 500
    // reads "500～", and those between show the bare number.
    if (k == 0) std::snprintf(b, sizeof b, "～%d", scale);
    else if (k == ZGB_SLEB_BAND_COUNT - 1) std::snprintf(b, sizeof b, "　 %d～", scale);
    else std::snprintf(b, sizeof b, "　 %d", scale);
    ComboAdd(IDC_SLEB_SCALE, b, static_cast<uintptr_t>(k));
  }
  int band = 0;
  BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid);
  if (m_whole && zum) {
    double a = 1, den = zum->scaleDen;
    if (BGB_CSheet* s = zum->firstSheet) bgbSheetScalePair(s, &a, &den);
    // The pair is brought to the form 1/n: 1 and 50 give 50, 2 and 100 also give 50. A zero
    // numerator would divide by zero, so the denominator is then used alone.
    band = m_whole->GetShowScaleFract(a != 0 ? den / a : den);
    if (band >= ZGB_SLEB_BAND_COUNT) band = ZGB_SLEB_BAND_COUNT - 1;
  }
  ComboSetCurSel(IDC_SLEB_SCALE, band);
  // curScale must match the combo, because widths are stored under curScale and not under what the
  // combo shows at that moment.
  curScale = band;
}

// The line widths and the hatch width of a kind at a band into their controls.
void ACD_CSlebPage::showWidths(int kind, int band) {
  // The lists are filled at once, but the hatch width goes only into the member; the caller has to
  // bring it into the edit, by UpdateData(FALSE) or by setting the text.
  acdFillWidthList(this, IDC_SLEB_LINEW, copy.GetLineW(kind, band));
  acdFillWidthList(this, IDC_SLEB_LINEM, copy.GetLineM(kind, band));
  hatchWid = roundTenth(copy.GetHatchWid(kind, band));
}

// Switches the controls over to a kind and loads its values from the copy. It reads curScale for
// the widths, so the band must be settled first, and it leaves the edits to the caller's
// UpdateData(FALSE).
void ACD_CSlebPage::refreshKind(int kind) {
  const bool on = kind != ACD_SLEB_NO_KIND;
  for (int id : kValueControls) EnableCtl(id, on);
  for (int id : {IDC_SLEB_PLACE_LINEW, IDC_SLEB_PLACE_LINEM, IDC_SLEB_PLACE_COLOR}) {
    ShowCtl(id, !on);
    EnableCtl(id, false);
  }
  ShowCtl(IDC_SLEB_COLOR, on);
  EnableCtl(IDC_SLEB_COLOR, on);
  ShowCtl(IDC_SLEB_LINEW, on);
  EnableCtl(IDC_SLEB_LINEW, on);
  ShowCtl(IDC_SLEB_LINEM, on);
  EnableCtl(IDC_SLEB_LINEM, on);
  if (!on) return;
  // Mode 0 means the kind takes its allowance in millimetres; other modes show the size-up edit in
  // the same place.
  const bool mm = copy.GetHukasiMode(kind) == 0;
  for (int id : {IDC_SLEB_HUKASHI, IDC_SLEB_HUKASHI_SPIN, IDC_SLEB_MM}) ShowCtl(id, mm);
  for (int id : {IDC_SLEB_SIZEUP, IDC_SLEB_SIZEUP_SPIN, IDC_SLEB_SIZEUP_LABEL}) ShowCtl(id, !mm);
  // Both values are loaded although one edit is hidden, because storeKind writes both back and
  // would otherwise give this kind the previous one's hidden value.
  hukashi = copy.GetHukashi(kind);
  sizeUp = copy.GetSizeUp(kind);
  ::SendMessageA(CtlHwnd(IDC_SLEB_HUKASHI_SPIN), UDM_SETPOS32, 0, static_cast<LPARAM>(hukashi));
  ::SendMessageA(CtlHwnd(IDC_SLEB_SIZEUP_SPIN), UDM_SETPOS32, 0, static_cast<LPARAM>(sizeUp));
  acdFillColorList(this, IDC_SLEB_COLOR, copy.GetColor(kind));
  showWidths(kind, curScale);
  showSamples(copy.GetColor(kind));
}

// The outline and hatch width lists draw their samples in the colour: a real colour as it is; a
// sleeve kind has no layer of its own in the settings, so a by-layer colour finds no layer colour.
void ACD_CSlebPage::showSamples(uint32_t colour) {
  BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid);
  const uint32_t sample = bgbColorOnLayer(zum, colour, -1);
  bbatrifSetSampleColor(CtlHwnd(IDC_SLEB_LINEW), sample);
  bbatrifSetSampleColor(CtlHwnd(IDC_SLEB_LINEM), sample);
}

// Expects UpdateData(TRUE) to have passed, as both callers see to, since the hatch text is read
// here again without a range check. A list that yields no value leaves the stored width as it was.
void ACD_CSlebPage::storeWidths(int kind, int band) {
  uint32_t v = 0;
  if (acdListValue(this, IDC_SLEB_LINEW, &v)) copy.SetLineW(kind, band, static_cast<int32_t>(v));
  if (acdListValue(this, IDC_SLEB_LINEM, &v)) copy.SetLineM(kind, band, static_cast<int32_t>(v));
  hatchWid = roundTenth(std::atof(CtlText(IDC_SLEB_HATCH).c_str()));
  copy.SetHatchWid(kind, band, hatchWid);
}

// Returns 0 only when the entries fail validation, and then nothing has been written to the copy.
// Having no kind counts as success, so leaving a group row is not held up.
int ACD_CSlebPage::storeKind(int kind) {
  if (kind == ACD_SLEB_NO_KIND) return 1;
  if (!UpdateData(TRUE)) return 0;
  copy.SetHukashi(kind, hukashi);
  copy.SetSizeUp(kind, sizeUp);
  uint32_t c = 0;
  if (acdListValue(this, IDC_SLEB_COLOR, &c)) copy.SetColor(kind, c);
  storeWidths(kind, curScale);
  return 1;
}

int ACD_CSlebPage::selectedKind() const {
  HTREEITEM h = m_tree.GetSelectedItem();
  return h ? static_cast<int>(m_tree.GetItemData(h)) : ACD_SLEB_NO_KIND;
}

void ACD_CSlebPage::onScaleChanged() {
  const int band = ComboGetCurSel(IDC_SLEB_SCALE);
  // The combo has already moved when this runs. If the entries are not valid, the old band is
  // selected again so that combo and curScale still agree.
  if (!UpdateData(TRUE)) {
    ComboSetCurSel(IDC_SLEB_SCALE, curScale);
    return;
  }
  // The controls still hold the widths of the old band, so they are stored before curScale
  // changes. Going from band 2 to band 4 saves under 2 and then shows what 4 holds; the reverse
  // order would overwrite band 4.
  storeWidths(curKind, curScale);
  curScale = band < 0 ? curScale : band;
  showWidths(curKind, curScale);
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", hatchWid);
  SetCtlText(IDC_SLEB_HATCH, b);
}

// The hatch width steps by a tenth; the up-down keeps its default range, whose up arrow gives a
// negative step.
void ACD_CSlebPage::onHatchSpin(int delta) {
  // An up click arrives as -1, so 1.5 becomes 1.5 + 0.1 = 1.6. The limits are applied before the
  // text is written, and the one-decimal format drops floating-point residue.
  double v = std::atof(CtlText(IDC_SLEB_HATCH).c_str()) - delta * 0.1;
  if (lfigCmpr1D(v, ZGB_SLEB_HATCH_MIN) < 0) v = ZGB_SLEB_HATCH_MIN;
  if (lfigCmpr1D(v, ZGB_SLEB_HATCH_MAX) > 0) v = ZGB_SLEB_HATCH_MAX;
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  SetCtlText(IDC_SLEB_HATCH, b);
  SetModified(TRUE);
}

// A nonzero result for TVN_SELCHANGING makes the tree refuse the move, so an entry out of range
// keeps its kind selected until it is corrected.
BOOL ACD_CSlebPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->code == TVN_SELCHANGING && static_cast<int>(hdr->idFrom) == IDC_SLEB_TREE) {
    // The kind being left must take its entries before another is chosen.
    if (result) *result = storeKind(curKind) ? 0 : 1;
    return TRUE;
  }
  return ACD_CDrawPropertyPage::OnNotify(wParam, lParam, result);
}

bool ACD_CSlebPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SLEB_TREE && code == static_cast<int>(TVN_SELCHANGED)) {
    // The tree has moved on, but curKind and the controls still belong to the kind being left, so
    // this must come before curKind is reassigned.
    storeKind(curKind);
    auto h = reinterpret_cast<HTREEITEM>(arg);
    curKind = h ? static_cast<int32_t>(m_tree.GetItemData(h)) : ACD_SLEB_NO_KIND;
    refreshKind(curKind);
    // Comes after refreshKind, which loads the members and enables the hatch edit; a disabled edit
    // would be passed over and keep its old text.
    UpdateData(FALSE);
    return true;
  }
  if (code == ADL_UDN_DELTAPOS) {
    if (id == IDC_SLEB_HUKASHI_SPIN || id == IDC_SLEB_SIZEUP_SPIN) {
      CSpinButtonCtrl spin;
      CWnd edit;
      if (spin.Attach(CtlHwnd(id)) && edit.Attach(CtlHwnd(id == IDC_SLEB_HUKASHI_SPIN ? IDC_SLEB_HUKASHI : IDC_SLEB_SIZEUP))) {
        NMUPDOWN note{};
        note.iPos = static_cast<int>(::SendMessageA(CtlHwnd(id), UDM_GETPOS32, 0, 0));
        note.iDelta = static_cast<int>(arg);
        acdSpinIntEdit(&note, &spin, &edit);
      }
      // The wrappers only borrow the page's windows. As in MFC, a CWnd destroyed while still
      // attached would destroy its window too, so both are released whether or not attaching
      // succeeded.
      spin.Detach();
      edit.Detach();
    } else if (id == IDC_SLEB_HATCH_SPIN) {
      onHatchSpin(static_cast<int>(arg));
      return true;
    }
    SetModified(TRUE);
    return false;
  }
  if (id == IDC_SLEB_SCALE && code == CBN_SELCHANGE) {
    onScaleChanged();
    return true;
  }
  if (id == IDC_SLEB_COLOR && code == CBN_SELCHANGE) {
    SetModified(TRUE);
    uint32_t c = 0;
    // Redraws the samples straight away, while the copy takes the new colour only when the kind is
    // stored.
    if (acdListValue(this, IDC_SLEB_COLOR, &c)) showSamples(c);
    return true;
  }
  if (code == CBN_SELCHANGE || code == EN_CHANGE || code == BN_CLICKED) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

int ACD_CSlebPage::StoreSettings() {
  if (!m_whole) return 1;
  // Collects the entries of the kind on show, since kinds left earlier were stored as the
  // selection moved. A page without a window has no controls to read, and its copy is written as
  // it stands.
  if (HasWindow()) storeKind(selectedKind());
  *zgbDrawSlb(m_whole) = copy;
  if (HasWindow()) zgbSetSlebWithRoute(m_whole, IsCtlChecked(IDC_SLEB_WITH_ROUTE) == 1 ? 1 : 0);
  return 1;
}

// Replaces the copy and the working record's sleeve and general settings with those of the record,
// dropping entries not yet stored. The 0 returned without a window does not mean failure: the data
// has been taken over by then.
int ACD_CSlebPage::ReloadFrom(const ZGB_CShoki& record) {
  if (!m_whole) return 0;
  copy = *zgbDrawSlb(&record);
  *zgbDrawSlb(m_whole) = copy;
  // OnReset passes the working record itself, which needs no copying onto itself.
  if (&record != m_whole) m_whole->general = record.general;
  if (!HasWindow()) return 0;
  // The band is chosen first because refreshKind shows the widths for curScale; the edits are
  // filled last, from the members refreshKind has set.
  fillScaleCombo();
  refreshKind(curKind);
  CheckCtl(IDC_SLEB_WITH_ROUTE, zgbSlebWithRoute(m_whole));
  return UpdateData(FALSE);
}

void ACD_CSlebPage::LoadSettings(ZGB_CShoki* record) {
  if (record) ReloadFrom(*record);
}

void ACD_CSlebPage::OnReset() {
  // Edits wait in the copy until they are stored, so reading the working record again is enough to
  // undo them.
  if (m_whole) ReloadFrom(*m_whole);
}

// The equipment-number page of the drawing-settings sheet (see ACD_CKibanPage.h).
#include "ACD_CKibanPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACD_CDrawSheet.h"
#include "ACD_WordStyle.h"
#include "bgb_layername.h"
#include "bgb_layertable.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "lschk.h"

namespace {
using K = ADL_CtlKind;

// The lists are filled at run time, by OnInitDialog and LoadKiban. The frame radios must keep
// consecutive ids (3562 to 3564), since the kind is worked out as the distance from the first.
// Buttons 3574 to 3576 share one spot, and fillEdits shows the one that fits the kind.
const ADL_CtlDef kControls[] = {
    {3560, K::Group, "絵柄(&D)：", 7, 4, 120, 70, false, nullptr, false},
    {IDC_KIBAN_CIRCLE, K::Radio, "円", 12, 16, 30, 10, false, nullptr, false},
    {IDC_KIBAN_ELLIPSE, K::Radio, "楕円", 45, 16, 30, 10, false, nullptr, false},
    {IDC_KIBAN_HEXAGON, K::Radio, "六角形", 80, 16, 40, 10, false, nullptr, false},
    {3565, K::Static, "Ａ：", 12, 32, 15, 8, false, nullptr, false},
    {IDC_KIBAN_A, K::Edit, "", 30, 30, 50, 12, false, nullptr, false},
    {3566, K::Static, "Ｂ：", 12, 46, 15, 8, false, nullptr, false},
    {IDC_KIBAN_B, K::Edit, "", 30, 44, 50, 12, false, nullptr, false},
    {3567, K::Static, "Ｃ：", 12, 60, 15, 8, false, nullptr, false},
    {IDC_KIBAN_C, K::Edit, "", 30, 58, 50, 12, false, nullptr, false},
    {3571, K::Group, "イメージ", 130, 4, 120, 70, false, nullptr, false},
    {3574, K::Button, "", 140, 14, 100, 55, false, nullptr, false},
    {3575, K::Button, "", 140, 14, 100, 55, true, nullptr, false},
    {3576, K::Button, "", 140, 14, 100, 55, true, nullptr, false},
    {1021, K::Static, "色種(&C)：", 7, 82, 40, 8, false, nullptr, false},
    {IDC_KIBAN_COLOR, K::ComboList, nullptr, 50, 80, 70, 100, false, nullptr, false},
    {1049, K::Static, "線幅(&W)：", 130, 82, 40, 8, false, nullptr, false},
    {IDC_KIBAN_WIDTH, K::ComboList, nullptr, 172, 80, 70, 100, false, nullptr, false},
    {1291, K::Group, "ﾚｲﾔ指定(&L)：", 7, 96, 245, 30, false, nullptr, false},
    {IDC_KIBAN_LAYER_DRAW, K::Radio, "作図ﾚｲﾔ", 12, 108, 45, 10, false, nullptr, false},
    {IDC_KIBAN_LAYER_SET, K::Radio, "指定ﾚｲﾔ", 60, 108, 45, 10, false, nullptr, false},
    {IDC_KIBAN_LAYER, K::ComboList, nullptr, 108, 106, 110, 100, false, nullptr, false},
    {1286, K::Button, "...", 222, 106, 15, 13, false, nullptr, false},
    {1105, K::Static, "文字ﾊﾟﾀｰﾝ(&P)：", 7, 134, 55, 8, false, nullptr, false},
    {IDC_KIBAN_PATTERN, K::ComboList, nullptr, 65, 132, 70, 100, false, nullptr, false},
    {1111, K::Static, "ﾌｫﾝﾄ(&F)：", 140, 134, 35, 8, false, nullptr, false},
    {IDC_KIBAN_FONT, K::ComboEdit, nullptr, 178, 132, 75, 100, false, nullptr, false},
    {1112, K::Static, "高さ(&Y)：", 7, 152, 35, 8, false, nullptr, false},
    {IDC_KIBAN_HEIGHT, K::ComboEdit, nullptr, 45, 150, 50, 100, false, nullptr, false},
    {1113, K::Static, "幅(&X)：", 100, 152, 30, 8, false, nullptr, false},
    {IDC_KIBAN_TEXT_WIDTH, K::ComboEdit, nullptr, 130, 150, 50, 100, false, nullptr, false},
    {1114, K::Static, "間隔(&S)：", 7, 170, 35, 8, false, nullptr, false},
    {IDC_KIBAN_SPACING, K::ComboEdit, nullptr, 45, 168, 50, 100, false, nullptr, false},
    {1115, K::Static, "傾斜(&I)：", 100, 170, 30, 8, false, nullptr, false},
    {IDC_KIBAN_SLANT, K::ComboEdit, nullptr, 130, 168, 50, 100, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_KIBANPAGE_TEMPLATE, "機番", 260, 190, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// Item data of the " 設定色" and " 設定線幅" entries. It fits 32 bits, so it still compares equal after
// acdListValue hands it back as a uint32_t; a real colour or width must not use this value.
constexpr uintptr_t kCustom = 0xFFFFFFFFu;

// Two decimals, the form of the frame sizes in the edits: 12.346 gives "12.35".
std::string fmt2(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}
// The order is shared with m_values: rememberText and OnCtlNotify pair the two arrays by index, so
// a change here must keep height, width, spacing, slant.
const int kNumbers[4] = {IDC_KIBAN_HEIGHT, IDC_KIBAN_TEXT_WIDTH, IDC_KIBAN_SPACING, IDC_KIBAN_SLANT};

// A value shown in a number list: its item is selected, added when missing.
void showNumber(ADL_CDialog* d, int id, const std::string& text) {
  // bclbCheckWordCombo gives the index of the text's item, which is then selected.
  d->ComboSetCurSel(id, bclbCheckWordCombo(d->CtlHwnd(id), text.c_str()));
}

// The list index of a stored text pattern: patterns 9 to 12 (and any other) are "任意".
int patternIndex(int8_t pattern) { return pattern >= 1 && pattern <= 8 ? pattern : 0; }

// A font name shown in the font list, a leading "@" being vertical writing.
void showFont(ADL_CDialog* d, const std::string& name) {
  // For "@ＭＳ Ｐゴシック" the list is asked for "ＭＳ Ｐゴシック" with the vertical flag set; an empty name is
  // passed on as it is.
  const bool vertical = !name.empty() && name[0] == '@';
  acdSelectFont(d, IDC_KIBAN_FONT, vertical ? name.substr(1) : name, vertical);
}
}  // namespace

// The patterns are read once, before there is a window; OnInitDialog and applyPattern rely on them
// being there.
ACD_CKibanPage::ACD_CKibanPage() : ACD_CDrawPropertyPage(&kTemplate) { acdLoadWordPatterns(m_patterns); }

void ACD_CKibanPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  // Only the way from the controls to the members is handled. LoadKiban, applyPattern and
  // fillEdits write the controls themselves, so an UpdateData(FALSE) does not touch their texts.
  if (!pDX->m_bSaveAndValidate) return;
  // The text sizes above 0 (a spacing down to minus half the width), the slant within 89
  // degrees either way, and the frame's sizes from 0.01 to 10000.
  DDX_Text(pDX, IDC_KIBAN_HEIGHT, height);
  DDV_MinMaxDouble(pDX, height, 0.0001, 399999999);
  DDX_Text(pDX, IDC_KIBAN_TEXT_WIDTH, width);
  DDV_MinMaxDouble(pDX, width, 0.0001, 399999999);
  DDX_Text(pDX, IDC_KIBAN_SPACING, spacing);
  // The lower limit depends on the width, which must therefore be exchanged first: a width of 4
  // allows a spacing down to -2.
  DDV_MinMaxDouble(pDX, spacing, -width / 2, 399999999);
  DDX_Text(pDX, IDC_KIBAN_SLANT, slant);
  DDV_MinMaxDouble(pDX, slant, -89, 89);
  DDX_Text(pDX, IDC_KIBAN_A, a);
  DDV_MinMaxDouble(pDX, a, 0.01, 10000);
  // B and C are checked only for the kinds that use them; fillEdits leaves them empty and disabled
  // for the others. The comparison relies on the ellipse and hexagon constants following the
  // circle's.
  if (kind >= ZGB_KIBAN_ELLIPSE) {
    DDX_Text(pDX, IDC_KIBAN_B, b);
    DDV_MinMaxDouble(pDX, b, 0.01, 10000);
  }
  if (kind == ZGB_KIBAN_HEXAGON) {
    DDX_Text(pDX, IDC_KIBAN_C, c);
    DDV_MinMaxDouble(pDX, c, 0.01, 10000);
  }
}

// Fills the lists that do not depend on the record, then lets LoadKiban show the record.
// SetWorking has to come first: with no record the page opens with its lists but no values.
BOOL ACD_CKibanPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  LimitCtlText(IDC_KIBAN_FONT, 32);
  for (int id : {IDC_KIBAN_HEIGHT, IDC_KIBAN_TEXT_WIDTH, IDC_KIBAN_SPACING, IDC_KIBAN_A, IDC_KIBAN_B, IDC_KIBAN_C})
    LimitCtlText(id, 12);
  // Three characters are just enough for "-89", the lowest slant allowed.
  LimitCtlText(IDC_KIBAN_SLANT, 3);
  // The fonts; "任意" (offering the record's own values when it writes with no pattern) and the
  // patterns with their values; the slant 15; the number lists sorted by value.
  acdFillFontList(this, IDC_KIBAN_FONT, m_patterns);
  // "任意" must be the first item, so that the list index of each pattern equals its number in
  // m_patterns and the number stored by SetSzType.
  ComboAdd(IDC_KIBAN_PATTERN, "任意");
  const ZGB_CKiban* k = m_whole ? zgbKiban(m_whole) : nullptr;
  const auto offer = [this](double h, double w, double s, int slant) {
    bclbCheckWordCombo(CtlHwnd(IDC_KIBAN_HEIGHT), acdWordLengthText(h).c_str());
    bclbCheckWordCombo(CtlHwnd(IDC_KIBAN_TEXT_WIDTH), acdWordLengthText(w).c_str());
    bclbCheckWordCombo(CtlHwnd(IDC_KIBAN_SPACING), acdWordLengthText(s).c_str());
    bclbCheckWordCombo(CtlHwnd(IDC_KIBAN_SLANT), std::to_string(slant).c_str());
  };
  if (k && k->GetSzType() == 0) offer(k->GetHeight(), k->GetWidth(), k->GetColuSpc(), k->GetItalics());
  // Starts at 1 because index 0 of the list is already taken by "任意".
  for (size_t i = 1; i < m_patterns.size(); ++i) {
    ComboAdd(IDC_KIBAN_PATTERN, m_patterns[i].name);
    offer(m_patterns[i].height, m_patterns[i].width, m_patterns[i].spacing, m_patterns[i].slant);
  }
  bclbCheckWordCombo(CtlHwnd(IDC_KIBAN_SLANT), "15");
  // Sorted once all values are in and before LoadKiban makes its selections; a value missing then
  // is added by showNumber.
  for (int id : kNumbers) acdSortWordCombo(this, id);
  if (k) {
    LoadKiban(k);
    // On opening, a stored pattern is applied after all, so its present font and values replace
    // those shown from the record. A later LoadKiban, as from OnReset, shows the record's own
    // values instead.
    if (m_pattern >= 1) applyPattern(m_pattern);
  }
  return TRUE;
}

// Takes the texts back from the controls rather than from the values, so that OnCtlNotify later
// compares like with like. It has to run after each programmed change of the font or number lists.
void ACD_CKibanPage::rememberText() {
  m_font = CtlText(IDC_KIBAN_FONT);
  for (int i = 0; i < 4; ++i) m_values[i] = CtlText(kNumbers[i]);
}

// Index 0 ("任意") and a number beyond the loaded patterns change nothing, so the values already
// shown stay. Only the controls are written here; the record follows in StoreSettings.
void ACD_CKibanPage::applyPattern(int index) {
  if (index < 1 || size_t(index) >= m_patterns.size()) return;
  const BCD_WordPattern& p = m_patterns[size_t(index)];
  acdSelectFont(this, IDC_KIBAN_FONT, p.font, false);
  showNumber(this, IDC_KIBAN_HEIGHT, acdWordLengthText(p.height));
  showNumber(this, IDC_KIBAN_TEXT_WIDTH, acdWordLengthText(p.width));
  showNumber(this, IDC_KIBAN_SPACING, acdWordLengthText(p.spacing));
  showNumber(this, IDC_KIBAN_SLANT, std::to_string(int(p.slant)));
  rememberText();
}

// Shows the sizes of the current kind. The kinds share the three edits but not their slots in
// sizes: A is slot 0 for a circle, 1 for an ellipse and 3 for a hexagon, matching keepSizes.
void ACD_CKibanPage::fillEdits() {
  const double* s = sizes;
  SetCtlText(IDC_KIBAN_A, fmt2(kind == ZGB_KIBAN_CIRCLE ? s[0] : kind == ZGB_KIBAN_ELLIPSE ? s[1] : s[3]));
  SetCtlText(IDC_KIBAN_B, kind == ZGB_KIBAN_CIRCLE ? "" : fmt2(kind == ZGB_KIBAN_ELLIPSE ? s[2] : s[4]));
  SetCtlText(IDC_KIBAN_C, kind == ZGB_KIBAN_HEXAGON ? fmt2(s[5]) : "");
  ShowCtl(3574, kind == ZGB_KIBAN_CIRCLE);
  ShowCtl(3575, kind == ZGB_KIBAN_ELLIPSE);
  ShowCtl(3576, kind == ZGB_KIBAN_HEXAGON);
  for (int id : std::initializer_list<int>{3566, IDC_KIBAN_B}) EnableCtl(id, kind != ZGB_KIBAN_CIRCLE);
  for (int id : std::initializer_list<int>{3567, IDC_KIBAN_C}) EnableCtl(id, kind == ZGB_KIBAN_HEXAGON);
}

// Takes over the sizes of all three kinds, not just the current one, so that switching the kind
// can show them without going back to the record. LoadKiban has checked the record before calling.
void ACD_CKibanPage::showFrame() {
  const ZGB_CKiban* k = zgbKiban(m_whole);
  const double s[6] = {k->GetCir_r_OfDbl(), k->GetEll_lr_OfDbl(), k->GetEll_sr_OfDbl(),
                       k->GetHex_ld_OfDbl(), k->GetHex_sd_OfDbl(), k->GetHex_side_OfDbl()};
  for (int i = 0; i < 6; ++i) sizes[i] = s[i];
  // A figure number past the hexagon is shown as a circle, which keeps the radio id computed below
  // inside its group.
  kind = k->GetFigure() <= ZGB_KIBAN_HEXAGON ? static_cast<int32_t>(k->GetFigure()) : static_cast<int32_t>(ZGB_KIBAN_CIRCLE);
  CheckRadio(IDC_KIBAN_CIRCLE, IDC_KIBAN_HEXAGON, IDC_KIBAN_CIRCLE + kind);
  fillEdits();
}

// The edits of the kind being left into the kept sizes.
void ACD_CKibanPage::keepSizes() {
  // Must run while kind still names the frame being left, or the texts would land in another
  // kind's slots. An empty edit reads as 0, and a kind of -1 keeps nothing.
  const double ea = std::atof(CtlText(IDC_KIBAN_A).c_str()), eb = std::atof(CtlText(IDC_KIBAN_B).c_str()),
               ec = std::atof(CtlText(IDC_KIBAN_C).c_str());
  if (kind == ZGB_KIBAN_CIRCLE) sizes[0] = ea;
  else if (kind == ZGB_KIBAN_ELLIPSE) sizes[1] = ea, sizes[2] = eb;
  else if (kind == ZGB_KIBAN_HEXAGON) sizes[3] = ea, sizes[4] = eb, sizes[5] = ec;
}

// Without a window only the copy into the working record is made, and OnInitDialog shows it later.
// When source is the working record itself, the copy is skipped and the call just shows it again.
void ACD_CKibanPage::LoadKiban(const ZGB_CKiban* source) {
  ZGB_CKiban* k = zgbKiban(m_whole);
  if (!k || !source) return;
  if (source != k) *k = *source;
  if (!HasWindow()) return;
  acdFillColorListByLayer(this, IDC_KIBAN_COLOR, k->GetColor(0));
  ComboInsert(IDC_KIBAN_COLOR, 0, " 設定色", kCustom);
  // The entry just inserted at index 0 stands for the flag. It is also the fallback when the
  // record's colour is not in the list.
  if (k->GetColorFlag() == 1 || !acdSelectListData(this, IDC_KIBAN_COLOR, k->GetColor(0))) ComboSetCurSel(IDC_KIBAN_COLOR, 0);
  acdFillWidthListByLayer(this, IDC_KIBAN_WIDTH, k->GetLineWidth(0));
  ComboInsert(IDC_KIBAN_WIDTH, 0, " 設定線幅", kCustom);
  // The width passes through uint32_t so that a negative one is not sign-extended to 64 bits: -2
  // is looked up as 0xFFFFFFFE.
  if (k->GetLineWidthFlag() == 1 ||
      !acdSelectListData(this, IDC_KIBAN_WIDTH, static_cast<uintptr_t>(static_cast<uint32_t>(k->GetLineWidth(0)))))
    ComboSetCurSel(IDC_KIBAN_WIDTH, 0);
  showNumber(this, IDC_KIBAN_HEIGHT, acdWordLengthText(k->GetHeight()));
  showNumber(this, IDC_KIBAN_TEXT_WIDTH, acdWordLengthText(k->GetWidth()));
  showNumber(this, IDC_KIBAN_SPACING, acdWordLengthText(k->GetColuSpc()));
  showNumber(this, IDC_KIBAN_SLANT, std::to_string(k->GetItalics()));
  showFont(this, k->GetFont());
  rememberText();
  // The stored pattern shown, not applied: the values stay the record's.
  m_pattern = patternIndex(k->GetSzType());
  ComboSetCurSel(IDC_KIBAN_PATTERN, m_pattern);
  showFrame();
  BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid);
  // The list is filled first in the condition, so it has its items even when the flag already
  // decides for "作図ﾚｲﾔ". If filling gives false, the drawing layer is chosen too.
  const bool drawLayer = !acdFillLayerList(this, IDC_KIBAN_LAYER, zum, k->GetKibanLayer()) || k->GetLayerFlag() == 1;
  CheckRadio(IDC_KIBAN_LAYER_DRAW, IDC_KIBAN_LAYER_SET, drawLayer ? IDC_KIBAN_LAYER_DRAW : IDC_KIBAN_LAYER_SET);
  EnableCtl(IDC_KIBAN_LAYER, !drawLayer);
  EnableCtl(1286, !drawLayer);
  // Last, because the samples depend on the layer radio and on all three lists.
  showSamples();
}

void ACD_CKibanPage::showSamples() {
  // The by-layer reference: the drawing's current layer with "作図ﾚｲﾔ", else the layer chosen.
  BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid);
  const ZGB_CKiban* k = zgbKiban(m_whole);
  uint32_t v = 0;
  // The record's layer serves when the layer list yields no value.
  int32_t layer = k ? k->GetKibanLayer() : 0;
  if (IsCtlChecked(IDC_KIBAN_LAYER_DRAW) == 1) layer = bgbLayerGetActive(zum);
  else if (acdListValue(this, IDC_KIBAN_LAYER, &v)) layer = static_cast<int32_t>(v);
  acdShowListSamples(this, IDC_KIBAN_COLOR, IDC_KIBAN_WIDTH, zum, layer, static_cast<uint32_t>(kCustom));
}

// Passes the working record as its own source, so nothing is copied and the controls return to
// what was last stored.
void ACD_CKibanPage::OnReset() {
  if (m_whole) LoadKiban(zgbKiban(m_whole));
}

// Gives 0 when an input is refused or no layer is chosen, and 1 otherwise, also when there is no
// record or window and so nothing to store. Both refusals come before the first write, so the
// record is then unchanged.
int ACD_CKibanPage::StoreSettings() {
  ZGB_CKiban* k = zgbKiban(m_whole);
  if (!k || !HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  // With "作図ﾚｲﾔ" only the flag is set; the layer number in the record stays for a later switch
  // back.
  if (IsCtlChecked(IDC_KIBAN_LAYER_DRAW) == 1) {
    k->SetLayerFlag(1);
  } else {
    uint32_t v = 0;
    if (!acdListValue(this, IDC_KIBAN_LAYER, &v)) return 0;
    k->SetLayerFlag(0);
    k->SetKibanLayer(static_cast<int32_t>(v));
  }
  // The sizes are read from the edits here; a, b and c serve the range checks of DoDataExchange.
  keepSizes();
  // A circle's radius is kept to two decimals.
  if (kind == ZGB_KIBAN_CIRCLE) {
    SetCtlText(IDC_KIBAN_A, fmt2(sizes[0]));
    sizes[0] = std::atof(CtlText(IDC_KIBAN_A).c_str());
  }
  k->SetFigure(static_cast<uint8_t>(kind));
  // The sizes of all kinds are stored, so those of the kinds not chosen last beyond this session
  // of the page.
  k->SetCir_r_OfDbl(sizes[0]);
  k->SetEll_lr_OfDbl(sizes[1]);
  k->SetEll_sr_OfDbl(sizes[2]);
  k->SetHex_ld_OfDbl(sizes[3]);
  k->SetHex_sd_OfDbl(sizes[4]);
  k->SetHex_side_OfDbl(sizes[5]);
  uint32_t v = 0;
  if (acdListValue(this, IDC_KIBAN_COLOR, &v)) {
    // The special entry sets just the flag and leaves the record's colour alone; a real colour
    // clears the flag.
    if (v == kCustom) k->SetColorFlag(1);
    else k->SetColor(v), k->SetColorFlag(0);
  }
  if (acdListValue(this, IDC_KIBAN_WIDTH, &v)) {
    if (v == kCustom) k->SetLineWidthFlag(1);
    else k->SetLineWidth(static_cast<int32_t>(v)), k->SetLineWidthFlag(0);
  }
  // No selection (-1) is stored as 0, "任意".
  m_pattern = std::max(ComboGetCurSel(IDC_KIBAN_PATTERN), 0);
  k->SetSzType(static_cast<int8_t>(m_pattern));
  // the font by its name, as the host takes it
  k->SetFont(CtlText(IDC_KIBAN_FONT).c_str());
  rememberText();
  k->SetHeight(bdlRoundDouble(height, 4));
  k->SetWidth(bdlRoundDouble(width, 4));
  k->SetColuSpc(bdlRoundDouble(spacing, 4));
  k->SetItalics(static_cast<int8_t>(slant));
  return 1;
}

// The order of the tests matters: the particular controls come first, then the general tests for
// clicks and changes, which would otherwise swallow their messages. What is left goes to the base
// page.
bool ACD_CKibanPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id >= IDC_KIBAN_CIRCLE && id <= IDC_KIBAN_HEXAGON) {
    // The sizes are saved under the old kind before the new one is set and shown: a click on id
    // 3564 gives kind 2.
    keepSizes();
    kind = id - IDC_KIBAN_CIRCLE;
    fillEdits();
    SetModified(TRUE);
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_KIBAN_LAYER_DRAW || id == IDC_KIBAN_LAYER_SET)) {
    EnableCtl(IDC_KIBAN_LAYER, id == IDC_KIBAN_LAYER_SET);
    EnableCtl(1286, id == IDC_KIBAN_LAYER_SET);
    showSamples();
    SetModified(TRUE);
    return true;
  }
  if (code == BN_CLICKED && id == 1286) {
    if (acdChooseLayer(this, IDC_KIBAN_LAYER)) {
      showSamples();
      SetModified(TRUE);
    }
    return true;
  }
  if (code == CBN_SELCHANGE && (id == IDC_KIBAN_COLOR || id == IDC_KIBAN_LAYER)) {
    showSamples();
    SetModified(TRUE);
    return true;
  }
  // Other clicks, such as those on the sample buttons, end here without marking the page as
  // changed.
  if (code == BN_CLICKED) return true;
  // The text style: a value that is not the one shown last is no pattern's ("任意").
  for (int i = 0; i < 4; ++i) {
    if (id != kNumbers[i] || (code != CBN_SELCHANGE && code != CBN_EDITCHANGE)) continue;
    const int at = ComboGetCurSel(id);
    // On CBN_SELCHANGE the edit part of a combo still holds the old text, so the text is taken
    // from the list item; for typed input it is read from the control.
    const std::string text = code == CBN_SELCHANGE && at >= 0 ? ComboItemText(id, at) : CtlText(id);
    // Texts are compared, not numbers: with "3" remembered, "3.0" counts as a different value and
    // the pattern goes to "任意".
    if (text != m_values[i]) {
      ComboSetCurSel(IDC_KIBAN_PATTERN, 0);
      SetModified(TRUE);
    } else if (id == IDC_KIBAN_SLANT) {
      SetModified(TRUE);
    }
    return true;
  }
  if (id == IDC_KIBAN_FONT && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)) {
    const int at = ComboGetCurSel(id);
    const std::string text = code == CBN_SELCHANGE && at >= 0 ? ComboItemText(id, at) : CtlText(id);
    if (text != m_font) {
      if (code == CBN_SELCHANGE) ComboSetCurSel(IDC_KIBAN_PATTERN, 0);
      SetModified(TRUE);
    }
    return true;
  }
  if (id == IDC_KIBAN_FONT && code == ADL_CBN_KILLFOCUS) {
    // Done when the focus leaves, not at each change, so that a half-typed name is left alone.
    acdSettleFontText(this, IDC_KIBAN_FONT);
    return true;
  }
  if (id == IDC_KIBAN_PATTERN && code == CBN_SELCHANGE) {
    const int at = ComboGetCurSel(id);
    if (at != m_pattern) SetModified(TRUE);
    m_pattern = std::max(at, 0);
    // Applied even when the same pattern is picked again, which brings its values back after they
    // were edited.
    if (at > 0) applyPattern(at);
    return true;
  }
  if (code == EN_CHANGE || code == CBN_SELCHANGE || code == CBN_EDITCHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

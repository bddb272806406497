// The foundation page and the rows it shares with the steel page (see ACD_CFoundationPage.h).
#include "ACD_CFoundationPage.h"

#include <iterator>

#include "ACD_CDrawSheet.h"
#include "bgb_layertable.h"
#include "codekit.h"
#include "bgb_iflayer.h"
#include "figstore.h"
#include "framekit.h"

namespace {
using K = ADL_CtlKind;

// Edits colour, line width, layer and paint for three kinds of figure, one row of controls per
// kind. ACD_CFigStylePage does the row handling and reaches the data only through TakeBlock,
// KindValues, StoreKind and initialPaint, which ACD_CFoundationPage supplies over its settings
// block. Loading runs from record to block to ACD_FigStyle to controls, and storing runs from the
// controls back to the block. `m_layer` keeps each row's layer for the by-layer samples, so it has
// to follow each change of a layer list.
#define ROW(k, group, y, c, w, p, l)                                                                  \
  {1000 + k, K::Group, group, 7, y, 345, 60, false, nullptr, false},                                  \
      {1004 + 4 * k, K::Static, c, 12, y + 12, 55, 8, false, nullptr, false},                          \
      {IDC_FIGSTYLE_COLOR + k, K::ComboList, nullptr, 70, y + 10, 80, 100, false, nullptr, false},      \
      {1005 + 4 * k, K::Static, w, 160, y + 12, 55, 8, false, nullptr, false},                         \
      {IDC_FIGSTYLE_WIDTH + k, K::ComboList, nullptr, 218, y + 10, 80, 100, false, nullptr, false},     \
      {1006 + 4 * k, K::Static, p, 12, y + 30, 55, 8, false, nullptr, false},                          \
      {IDC_FIGSTYLE_PAINT + k, K::ComboList, nullptr, 70, y + 28, 80, 100, false, nullptr, false},      \
      {1007 + 4 * k, K::Static, l, 160, y + 30, 55, 8, false, nullptr, false},                         \
      {IDC_FIGSTYLE_LAYER + k, K::ComboList, nullptr, 218, y + 28, 110, 100, false, nullptr, false},    \
      {IDC_FIGSTYLE_LAYER_BUTTON + k, K::Button, "...", 330, y + 28, 15, 13, false, nullptr, false}
// The row number is added to each control id, so row 2 has its colour list at IDC_FIGSTYLE_COLOR +
// 2. Labels take four ids per row from 1004 on (row 1: 1008 to 1011), clear of the group boxes at
// 1000 to 1002. The rows are 60 high and start 64 apart.
const ADL_CtlDef kControls[] = {
    ROW(0, "設備基礎", 4, "色種(&1)：", "線幅(&2)：", "ペイント色(&3)：", "レイヤ(&4)："),
    ROW(1, "防振架台", 68, "色種(&5)：", "線幅(&6)：", "ペイント色(&7)：", "レイヤ(&8)："),
    ROW(2, "メンテナンススペース", 132, "色種(&9)：", "線幅(&0)：", "ペイント色(&A)：", "レイヤ(&B)："),
};
#undef ROW
const ADL_DlgTemplate kTemplate{ACD_FOUNDATIONPAGE_TEMPLATE, "基礎・防振架台", 359, 201, "ＭＳ Ｐゴシック", 10, kControls,
                                static_cast<int>(std::size(kControls))};

// The custom entries of the colour and width lists.
constexpr uintptr_t kCustom = 0xFFFFFFFFu;
// One colour per row, in the order of the table above.
constexpr uint32_t kInitialPaint[3] = {0xB54A4A, 0xAAAAAA, 0x6895C1};

// The drawing the sheet edits.
BGB_CZum* sheetZum(const ACD_CDrawPropertyPage* page) {
  // A page without a sheet falls back to the current drawing.
  return bgbZidToPtr(page->sheet ? page->sheet->zid : BGB_sCSys.curZid);
}

}  // namespace

// `rows` bounds every loop over the controls, so it must agree with the rows in the template and
// fit the `m_paint` and `m_layer` arrays.
ACD_CFigStylePage::ACD_CFigStylePage(const ADL_DlgTemplate* tmpl, int rows) : ACD_CDrawPropertyPage(tmpl), m_rows(rows) {}

ACD_CFoundationPage::ACD_CFoundationPage() : ACD_CFigStylePage(&kTemplate, 3) {}

// A row outside 0 to 2 gets the first colour: k = 3 gives 0xB54A4A.
uint32_t ACD_CFoundationPage::initialPaint(int k) const { return k >= 0 && k < 3 ? kInitialPaint[k] : kInitialPaint[0]; }

// The row number is cast straight to the kind, so the rows of the template and the values of
// ZGB_FoundationKind must keep the same order. The braces fill ACD_FigStyle by position, which
// ties them to the order of its fields. Without a block, or for an unknown kind, the default
// values come back.
ACD_FigStyle ACD_CFoundationPage::KindValues(int k) const {
  ACD_FigStyle v;
  if (!m_block) return v;
  const ZGB_CFoundation& b = *m_block;
  switch (static_cast<ZGB_FoundationKind>(k)) {
    case ZGB_FoundationKind::Foundation:
      v = {b.GetFoundationColor(0), b.GetFoundationColorFlag(), b.GetFoundationLineWidth(0), b.GetFoundationLineWidthFlag(),
           b.GetFoundationLayer(), b.GetFoundationPaintFlg(), b.GetFoundationPaintRGB(), b.GetFoundationEffect()};
      break;
    case ZGB_FoundationKind::BousinKadai:
      v = {b.GetBousinKadaiColor(0), b.GetBousinKadaiColorFlag(), b.GetBousinKadaiLineWidth(0),
           b.GetBousinKadaiLineWidthFlag(), b.GetBousinKadaiLayer(), b.GetBousinKadaiPaintFlg(),
           b.GetBousinKadaiPaintRGB(), b.GetBousinKadaiEffect()};
      break;
    case ZGB_FoundationKind::MainteSpc:
      v = {b.GetMainteSpcColor(0), b.GetMainteSpcColorFlag(), b.GetMainteSpcLineWidth(0), b.GetMainteSpcLineWidthFlag(),
           b.GetMainteSpcLayer(), b.GetMainteSpcPaintFlg(), b.GetMainteSpcPaintRGB(), b.GetMainteSpcEffect()};
      break;
  }
  return v;
}

// The counterpart of KindValues. An attribute added to one has to be added to the other, or an
// edit of it would be lost between showing and storing.
void ACD_CFoundationPage::StoreKind(int k, const ACD_FigStyle& v) {
  if (!m_block) return;
  ZGB_CFoundation& b = *m_block;
  switch (static_cast<ZGB_FoundationKind>(k)) {
    case ZGB_FoundationKind::Foundation:
      b.SetFoundationColor(v.color);
      b.SetFoundationColorFlag(v.colorFlag);
      b.SetFoundationLineWidth(v.lineWidth);
      b.SetFoundationLineWidthFlag(v.widthFlag);
      b.SetFoundationLayer(v.layer);
      b.SetFoundationPaintFlg(v.paintFlg);
      b.SetFoundationPaintRGB(v.paintRGB);
      b.SetFoundationEffect(v.effect);
      break;
    case ZGB_FoundationKind::BousinKadai:
      b.SetBousinKadaiColor(v.color);
      b.SetBousinKadaiColorFlag(v.colorFlag);
      b.SetBousinKadaiLineWidth(v.lineWidth);
      b.SetBousinKadaiLineWidthFlag(v.widthFlag);
      b.SetBousinKadaiLayer(v.layer);
      b.SetBousinKadaiPaintFlg(v.paintFlg);
      b.SetBousinKadaiPaintRGB(v.paintRGB);
      b.SetBousinKadaiEffect(v.effect);
      break;
    case ZGB_FoundationKind::MainteSpc:
      b.SetMainteSpcColor(v.color);
      b.SetMainteSpcColorFlag(v.colorFlag);
      b.SetMainteSpcLineWidth(v.lineWidth);
      b.SetMainteSpcLineWidthFlag(v.widthFlag);
      b.SetMainteSpcLayer(v.layer);
      b.SetMainteSpcPaintFlg(v.paintFlg);
      b.SetMainteSpcPaintRGB(v.paintRGB);
      b.SetMainteSpcEffect(v.effect);
      break;
  }
}

// Copies the foundation part of `record` into the page's block, or refuses when either is missing.
// When both are the same object, as when the page loads from the record its block lies in, there
// is nothing to copy.
bool ACD_CFoundationPage::TakeBlock(ZGB_CShoki* record) {
  const ZGB_CFoundation* from = zgbFoundation(record);
  if (!m_block || !from) return false;
  if (from != m_block) *m_block = *from;
  return true;
}

BOOL ACD_CFigStylePage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  for (int k = 0; k < m_rows; ++k) {
    // The new box object with the row's initial colour is assigned before Attach, since assigning
    // afterwards would overwrite the attached one. LoadSettings comes after the loop because
    // showRow sets the paint of these boxes.
    m_paint[k] = AIF_CPaintColorComboBox(initialPaint(k));
    m_paint[k].Attach(CtlHwnd(IDC_FIGSTYLE_PAINT + k));
  }
  if (sheet) LoadSettings(&sheet->working);
  return TRUE;
}

// Fills one row from `s`. The custom entry is put at index 0 after the list is filled and before
// anything is selected, so that index 0 reliably means the custom entry.
void ACD_CFigStylePage::showRow(int k, const ACD_FigStyle& s) {
  const int colour = IDC_FIGSTYLE_COLOR + k, width = IDC_FIGSTYLE_WIDTH + k, layer = IDC_FIGSTYLE_LAYER + k;
  acdFillColorListByLayer(this, colour, s.color);
  ComboInsert(colour, 0, " 設定色", kCustom);
  // A colour that is not in the list is shown as the custom entry too. The next store then sets
  // its flag to 1 but keeps the colour number.
  if (s.colorFlag == 1 || !acdSelectListData(this, colour, s.color)) ComboSetCurSel(colour, 0);
  acdFillWidthListByLayer(this, width, s.lineWidth);
  ComboInsert(width, 0, " 設定線幅", kCustom);
  // The width goes through uint32_t so that a negative value is not sign-extended in a 64-bit
  // build: -2 is looked up as 0xFFFFFFFE and not as 0xFFFFFFFFFFFFFFFE.
  if (s.widthFlag == 1 || !acdSelectListData(this, width, static_cast<uintptr_t>(static_cast<uint32_t>(s.lineWidth))))
    ComboSetCurSel(width, 0);
  // The layers of the sheet's drawing.
  m_layer[k] = s.layer;
  acdFillLayerList(this, layer, sheetZum(this), s.layer);
  // Has to follow the assignment of `m_layer[k]`, which the samples are drawn from.
  showSamples(k);
  B_FigAttrPaint paint;
  paint.flags = s.paintFlg == 1 ? uint32_t(BFIG_PAINT_PEN) : 0u;
  paint.penColor = s.paintRGB;
  paint.pattern = s.effect;
  m_paint[k].SetPaint(paint);
}

void ACD_CFigStylePage::showSamples(int k) {
  // The page's layer of the row is the lists' by-layer reference.
  acdShowListSamples(this, IDC_FIGSTYLE_COLOR + k, IDC_FIGSTYLE_WIDTH + k, sheetZum(this), m_layer[k],
                     static_cast<uint32_t>(kCustom));
}

// Ignored without a window, because there are no lists to fill; OnInitDialog loads the page once
// they exist.
void ACD_CFigStylePage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !HasWindow() || !TakeBlock(record)) return;
  for (int k = 0; k < m_rows; ++k) showRow(k, KindValues(k));
  UpdateData(FALSE);
}

// Returns 1 when everything was stored or the page has no window, and 0 on a refusal. Rows are
// stored one at a time and not taken back: if row 2 is refused, rows 0 and 1 are already in the
// block.
int ACD_CFigStylePage::StoreSettings() {
  if (!HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  // The chosen layer of a row, when it is one the current drawing defines.
  auto layerOf = [&](int k, int32_t* out) {
    uint32_t v = 0;
    if (!acdListValue(this, IDC_FIGSTYLE_LAYER + k, &v)) return false;
    BGB_CIfLayer layer;
    layer.SetEntity(zum, static_cast<int32_t>(v));
    if (layer.IsUndefined()) return false;
    *out = layer.GetNumber();
    return true;
  };
  for (int k = 0; k < m_rows; ++k) {
    // Starts from the stored values, so whatever a list gives no value for stays as it was.
    ACD_FigStyle s = KindValues(k);
    int32_t layer = 0;
    // layerFirst() decides what a refused layer leaves behind: checked here, nothing of this row
    // is stored; checked after the lists, its colour and width are.
    if (layerFirst() && !layerOf(k, &layer)) return 0;
    uint32_t v = 0;
    if (acdListValue(this, IDC_FIGSTYLE_COLOR + k, &v)) {
      // The custom entry sets only the flag and keeps the number. With colour 3 stored, choosing
      // it leaves colour 3 with flag 1; choosing colour 5 gives colour 5 with flag 0.
      if (v == kCustom) s.colorFlag = 1;
      else s.color = v, s.colorFlag = 0;
    }
    if (acdListValue(this, IDC_FIGSTYLE_WIDTH + k, &v)) {
      if (v == kCustom) s.widthFlag = 1;
      else s.lineWidth = static_cast<int32_t>(v), s.widthFlag = 0;
    }
    if (!layerFirst() && !layerOf(k, &layer)) {
      // The colour and width of this kind stay stored, as everything of the kinds before it.
      StoreKind(k, s);
      return 0;
    }
    s.layer = layer;
    m_layer[k] = layer;
    B_FigAttrPaint paint;
    m_paint[k].GetPaint(&paint);
    // Keeps the masked bit itself, while showRow compares the flag with 1, so the two agree only
    // as long as BFIG_PAINT_PEN is 1.
    s.paintFlg = static_cast<uint8_t>(paint.flags & BFIG_PAINT_PEN);
    s.paintRGB = paint.penColor;
    s.effect = paint.pattern;
    StoreKind(k, s);
  }
  return 1;
}

// A change in any list marks the page as modified, the width and paint lists included, though only
// colour and layer lead to new samples.
bool ACD_CFigStylePage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == CBN_SELCHANGE) {
    for (int k = 0; k < m_rows; ++k) {
      // A layer chosen becomes the row's by-layer reference.
      uint32_t v = 0;
      // `m_layer` is updated before the samples are redrawn in the same pass, or they would still
      // show the previous layer.
      if (id == IDC_FIGSTYLE_LAYER + k && acdListValue(this, id, &v)) m_layer[k] = static_cast<int32_t>(v);
      // A colour or layer chosen redraws the row's samples.
      if (id == IDC_FIGSTYLE_COLOR + k || id == IDC_FIGSTYLE_LAYER + k) showSamples(k);
    }
    SetModified(TRUE);
    return true;
  }
  // "...": the layer box's own chooser; a layer chosen there counts as a change of the list.
  if (code == BN_CLICKED && id >= IDC_FIGSTYLE_LAYER_BUTTON && id < IDC_FIGSTYLE_LAYER_BUTTON + m_rows) {
    const int k = id - IDC_FIGSTYLE_LAYER_BUTTON;
    // A cancelled chooser changes nothing. The steps of a list change are repeated here because
    // Windows sends no CBN_SELCHANGE when a program sets the selection.
    if (acdChooseLayer(this, IDC_FIGSTYLE_LAYER + k)) {
      uint32_t v = 0;
      if (acdListValue(this, IDC_FIGSTYLE_LAYER + k, &v)) m_layer[k] = static_cast<int32_t>(v);
      showSamples(k);
      SetModified(TRUE);
    }
    return true;
  }
  // Other button clicks end here and do not reach the base class.
  if (code == BN_CLICKED) return true;
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

// The foundation page and the rows it shares with the steel page (see ACD_CFoundationPage.h).
#include "ACD_CFoundationPage.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "ACD_CDrawSheet.h"
#include "bgb_layertable.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"

namespace {
using K = ADL_CtlKind;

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
const ADL_CtlDef kControls[] = {
    ROW(0, "設備基礎", 4, "色種(&1)：", "線幅(&2)：", "ペイント色(&3)：", "レイヤ(&4)："),
    ROW(1, "防振架台", 68, "色種(&5)：", "線幅(&6)：", "ペイント色(&7)：", "レイヤ(&8)："),
    ROW(2, "メンテナンススペース", 132, "色種(&9)：", "線幅(&0)：", "ペイント色(&A)：", "レイヤ(&B)："),
};
#undef ROW
const ADL_DlgTemplate kTemplate{ACD_FOUNDATIONPAGE_TEMPLATE, "基礎・防振架台", 359, 201, "ＭＳ Ｐゴシック", 10, kControls,
                                static_cast<int>(std::size(kControls))};

// The custom entries of the colour and width lists, and the paint list's "no paint".
constexpr uintptr_t kCustom = 0xFFFFFFFFu;
constexpr uintptr_t kNoPaint = 0xFFFFFFFFu;
constexpr uint32_t kInitialPaint[3] = {0xB54A4A, 0xAAAAAA, 0x6895C1};

std::string rgbText(uint32_t rgb) {
  char b[16];
  std::snprintf(b, sizeof b, "#%06X", rgb & 0xFFFFFFu);
  return b;
}

// Selects the item of a list whose data is `data`; false when none has it.
}  // namespace

ACD_CFigStylePage::ACD_CFigStylePage(const ADL_DlgTemplate* tmpl, int rows) : ACD_CDrawPropertyPage(tmpl), m_rows(rows) {}

ACD_CFoundationPage::ACD_CFoundationPage() : ACD_CFigStylePage(&kTemplate, 3) {}

int32_t ACD_CFigStylePage::rowLayer(int k) const {
  const ZGB_CFigStyle* s = m_whole ? styleOf(m_whole, k) : nullptr;
  return s ? s->layer : 0;
}

ZGB_CFigStyle* ACD_CFoundationPage::styleOf(ZGB_CShoki* record, int k) const {
  ZGB_CFoundation* f = zgbFoundation(record);
  return f && k >= 0 && k < 3 ? &f->kinds[k] : nullptr;
}

BOOL ACD_CFigStylePage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  if (sheet) LoadSettings(&sheet->working);
  return TRUE;
}

void ACD_CFigStylePage::showRow(int k, const ZGB_CFigStyle& s) {
  const int colour = IDC_FIGSTYLE_COLOR + k, width = IDC_FIGSTYLE_WIDTH + k, paint = IDC_FIGSTYLE_PAINT + k,
            layer = IDC_FIGSTYLE_LAYER + k;
  acdFillColorListByLayer(this, colour, s.color);
  ComboInsert(colour, 0, " 設定色", kCustom);
  if (s.colorFlag == 1 || !acdSelectListData(this, colour, s.color)) ComboSetCurSel(colour, 0);
  acdFillWidthListByLayer(this, width, s.lineWidth);
  ComboInsert(width, 0, " 設定線幅", kCustom);
  if (s.widthFlag == 1 || !acdSelectListData(this, width, static_cast<uintptr_t>(static_cast<uint32_t>(s.lineWidth))))
    ComboSetCurSel(width, 0);
  ComboReset(paint);
  ComboAdd(paint, "なし", kNoPaint);
  const uint32_t initial = m_rows == 3 ? kInitialPaint[k] : kInitialPaint[0];
  ComboAdd(paint, rgbText(initial), initial);
  if (s.paintRGB != initial) ComboAdd(paint, rgbText(s.paintRGB), s.paintRGB);
  if (s.paintFlg != 1 || !acdSelectListData(this, paint, s.paintRGB)) ComboSetCurSel(paint, 0);
  // The layers of the sheet's drawing.
  acdFillLayerList(this, layer, bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid), s.layer);
  showSamples(k, s.layer);
}

void ACD_CFigStylePage::showSamples(int k, int32_t storedLayer) {
  // The layer chosen in the row (the stored one while the list shows none) is the lists'
  // by-layer reference.
  uint32_t v = 0;
  const int32_t layer = acdListValue(this, IDC_FIGSTYLE_LAYER + k, &v) ? static_cast<int32_t>(v) : storedLayer;
  BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid);
  acdShowListSamples(this, IDC_FIGSTYLE_COLOR + k, IDC_FIGSTYLE_WIDTH + k, zum, layer, static_cast<uint32_t>(kCustom));
}

void ACD_CFigStylePage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_whole || !HasWindow()) return;
  for (int k = 0; k < m_rows; ++k) {
    ZGB_CFigStyle* to = styleOf(m_whole, k);
    const ZGB_CFigStyle* from = styleOf(record, k);
    if (!to || !from) continue;
    if (to != from) *to = *from;
    showRow(k, *to);
  }
  UpdateData(FALSE);
}

int ACD_CFigStylePage::StoreSettings() {
  if (!m_whole || !HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  BGB_CZum* zum = bgbZidToPtr(sheet ? sheet->zid : BGB_sCSys.curZid);
  const BGB_CLayerTable table = BGB_CZumLayer(zum).GetLayerTable();
  // The chosen layer of a row, when the drawing defines it.
  auto layerOf = [&](int k, int32_t* out) {
    uint32_t v = 0;
    if (!acdListValue(this, IDC_FIGSTYLE_LAYER + k, &v)) return false;
    for (const BGB_LayerEntry& e : table.layers)
      if (e.number == static_cast<int32_t>(v) && !e.name.empty()) {
        *out = e.number;
        return true;
      }
    return false;
  };
  for (int k = 0; k < m_rows; ++k) {
    ZGB_CFigStyle* s = styleOf(m_whole, k);
    if (!s) continue;
    int32_t layer = 0;
    if (layerFirst() && !layerOf(k, &layer)) return 0;
    uint32_t v = 0;
    if (acdListValue(this, IDC_FIGSTYLE_COLOR + k, &v)) {
      if (v == kCustom) s->colorFlag = 1;
      else s->color = v, s->colorFlag = 0;
    }
    if (acdListValue(this, IDC_FIGSTYLE_WIDTH + k, &v)) {
      if (v == kCustom) s->widthFlag = 1;
      else s->lineWidth = static_cast<int32_t>(v), s->widthFlag = 0;
    }
    if (!layerFirst() && !layerOf(k, &layer)) return 0;
    s->layer = layer;
    if (acdListValue(this, IDC_FIGSTYLE_PAINT + k, &v)) {
      if (v == kNoPaint) s->paintFlg = 0;
      else s->paintFlg = 1, s->paintRGB = v;
    }
  }
  return 1;
}

bool ACD_CFigStylePage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == CBN_SELCHANGE) {
    // A colour or layer chosen redraws the row's samples.
    for (int k = 0; k < m_rows; ++k)
      if (id == IDC_FIGSTYLE_COLOR + k || id == IDC_FIGSTYLE_LAYER + k) showSamples(k, rowLayer(k));
    SetModified(TRUE);
    return true;
  }
  // "...": the layer box's own chooser; a layer chosen there counts as a change of the list.
  if (code == BN_CLICKED && id >= IDC_FIGSTYLE_LAYER_BUTTON && id < IDC_FIGSTYLE_LAYER_BUTTON + m_rows) {
    const int k = id - IDC_FIGSTYLE_LAYER_BUTTON;
    if (acdChooseLayer(this, IDC_FIGSTYLE_LAYER + k)) {
      showSamples(k, rowLayer(k));
      SetModified(TRUE);
    }
    return true;
  }
  if (code == BN_CLICKED) return true;
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

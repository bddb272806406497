// The steel page of the drawing-settings sheet (see ACD_CSteelPage.h).
#include "ACD_CSteelPage.h"

#include <iterator>

namespace {
using K = ADL_CtlKind;
// The rows use the shared IDC_FIGSTYLE ids, and this file holds no handlers for them: the page
// supplies values through KindValues and StoreKind.
const ADL_CtlDef kControls[] = {
    {1010, K::Static, "色種(&C)：", 7, 10, 60, 8, false, nullptr, false},
    {IDC_FIGSTYLE_COLOR, K::ComboList, nullptr, 70, 8, 80, 100, false, nullptr, false},
    {1011, K::Static, "線幅(&W)：", 7, 28, 60, 8, false, nullptr, false},
    {IDC_FIGSTYLE_WIDTH, K::ComboList, nullptr, 70, 26, 80, 100, false, nullptr, false},
    {1012, K::Static, "ペイント色(&P)：", 7, 46, 60, 8, false, nullptr, false},
    {IDC_FIGSTYLE_PAINT, K::ComboList, nullptr, 70, 44, 80, 100, false, nullptr, false},
    {1013, K::Static, "レイヤ(&L)：", 7, 64, 60, 8, false, nullptr, false},
    {IDC_FIGSTYLE_LAYER, K::ComboList, nullptr, 70, 62, 120, 100, false, nullptr, false},
    {IDC_FIGSTYLE_LAYER_BUTTON, K::Button, "...", 195, 62, 15, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_STEELPAGE_TEMPLATE, "鋼材", 301, 201, "ＭＳ Ｐゴシック", 10, kControls,
                                static_cast<int>(std::size(kControls))};
}  // namespace

ACD_CSteelPage::ACD_CSteelPage() : ACD_CFigStylePage(&kTemplate, 1) {}

// The kind index is ignored because the page has a single steel block. Until SetWorking has handed
// one over, the result is a default ACD_FigStyle.
ACD_FigStyle ACD_CSteelPage::KindValues(int) const {
  ACD_FigStyle v;
  if (!m_block) return v;
  const ZGB_CSteel& b = *m_block;
  v.color = b.GetColor(0);
  v.colorFlag = b.GetColorFlag();
  v.lineWidth = b.GetLineWidth(0);
  v.widthFlag = b.GetLineWidthFlag();
  v.layer = b.GetLayer();
  v.paintFlg = b.GetSteelPaintFlg();
  v.paintRGB = b.GetSteelPaintRGB();
  v.effect = b.GetSteelEffect();
  return v;
}

// Mirror of KindValues: the same eight values go back into the block. A value added to one must be
// added to the other, or an edit to it is lost.
void ACD_CSteelPage::StoreKind(int, const ACD_FigStyle& v) {
  if (!m_block) return;
  ZGB_CSteel& b = *m_block;
  b.SetColor(v.color);
  b.SetColorFlag(v.colorFlag);
  b.SetLineWidth(v.lineWidth);
  b.SetLineWidthFlag(v.widthFlag);
  b.SetLayer(v.layer);
  b.SetSteelPaintFlg(v.paintFlg);
  b.SetSteelPaintRGB(v.paintRGB);
  b.SetSteelEffect(v.effect);
}

// False means nothing was copied, for want of a block on either side. When the record's block is
// the page's own, the copy is skipped but the result is still true.
bool ACD_CSteelPage::TakeBlock(ZGB_CShoki* record) {
  const ZGB_CSteel* from = zgbSteel(record);
  if (!m_block || !from) return false;
  if (from != m_block) *m_block = *from;
  return true;
}

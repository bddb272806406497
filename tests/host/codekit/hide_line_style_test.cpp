// The style of stretches given the hidden-line style, as a drawing's initial settings give it: a
// new drawing's stretches take the drawing's hidden line type and keep their figure's width and
// colour; the settings switch each.
#include <gtest/gtest.h>

#include "bform.h"
#include "codekit.h"
#include "zgb_hideset.h"

namespace {

TEST(HideLineStyle, NewDrawingAndEachSwitch) {
  ZGB_CShoki* s = new ZGB_CShoki;
  s->SetDefaults();
  int16_t width = -1;
  uint32_t color = 7;
  EXPECT_EQ(s->GetHideLineType(), B_CIfLineType::Hidden());
  EXPECT_EQ(s->GetHideLineWidth(&width), 0);
  EXPECT_EQ(width, B_CIfLineWidth::Normal());
  EXPECT_EQ(s->GetHideLineColor(&color), 0);
  EXPECT_EQ(color, B_CIfColor::Undefined());
  // The clearances beside the style keep their meaning.
  EXPECT_EQ(s->bziDisp.hideClearance[0], 1.0);

  ZGB_CHideSet* h = zgbHideSet(s);
  const struct {
    uint8_t kind, ownWidth, ownColor;
    int16_t type;
    int widthMode;
    int16_t width;
    int colorMode;
    uint32_t color;
  } cases[] = {
      {0, 1, 1, 97, 0, 0, 0, B_CIfColor::Undefined()},
      {2, 0, 1, 97, 2, 35, 0, B_CIfColor::Undefined()},
      {1, 1, 0, B_CIfLineType::Hidden(), 0, 0, 2, 5},
      {1, 0, 0, B_CIfLineType::Hidden(), 2, 35, 2, 5},
  };
  h->lineWidth = 35;
  h->color = 5;
  for (const auto& c : cases) {
    s->bziDisp.hideLineKind = c.kind;
    h->ownWidth = c.ownWidth;
    h->ownColor = c.ownColor;
    EXPECT_EQ(s->GetHideLineType(), c.type) << int(c.kind);
    EXPECT_EQ(s->GetHideLineWidth(&width), c.widthMode);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(s->GetHideLineColor(&color), c.colorMode);
    EXPECT_EQ(color, c.color);
  }
  delete s;
}

}  // namespace

// A stretch given the hidden-line style keeps the style the request names: its line type, and its
// width and colour where their modes give them; what the flag word cannot hold falls back to the
// normal width or the member's own colour.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "zhid_autohide.h"

namespace {

class HideLineStyle : public PartDrawing {};

TEST_F(HideLineStyle, TheStretchKeepsTheRequestedStyle) {
  const struct {
    const char* name;
    int16_t lineType;
    uint8_t widthMode;
    int16_t width;
    uint8_t colorMode;
    uint32_t color;
    int16_t wantType;
    int16_t wantWidth;
    uint32_t wantColor;
  } cases[] = {
      {"the drawing's hidden line, own width and colour", B_CIfLineType::Hidden(), 0, 0, 0, B_CIfColor::Undefined(),
       B_CIfLineType::Hidden(), 0, B_CIfColor::Undefined()},
      {"dashed font, width and colour given", 97, 2, 35, 2, 5, 97, 35, 5},
      {"widest width and last standard colour", 97, 2, 255, 2, 255, 97, 255, 255},
      {"width past the flag word, colour by layer", 97, 2, 256, 2, 0x100, 97, 0, B_CIfColor::Undefined()},
      {"a width given in mode 0 is not taken", B_CIfLineType::Hidden(), 0, 35, 0, 5, B_CIfLineType::Hidden(), 0,
       B_CIfColor::Undefined()},
  };
  for (const auto& c : cases) {
    B_FigNode* m = duct({0, 0, 2000}, {4000, 0, 2000});
    ASSERT_NE(m, nullptr);
    tagACD_HideLineReq req;
    tagACD_HideLineReq::Stretch s{{1000, 0}, {3000, 0}};
    req.points = &s;
    req.lineType = c.lineType;
    req.widthMode = c.widthMode;
    req.lineWidth = c.width;
    req.colorMode = c.colorMode;
    req.color = c.color;
    ASSERT_EQ(bobjSend(m, ZHID_MSG_HIDDEN_LINE, &req), 1) << c.name;
    ZOB_HidePartsParm p;
    ASSERT_EQ(bobjSend(m, ZHID_MSG_HIDDEN_PARTS, &p), 0);
    ASSERT_EQ(p.parts.size(), 1u) << c.name;
    EXPECT_EQ(p.parts[0].flags & ZHID_PART_STYLE, ZHID_PART_STYLE) << c.name;
    EXPECT_NEAR(p.parts[0].from.x, 1000, 1e-6) << c.name;
    EXPECT_NEAR(p.parts[0].to.x, 3000, 1e-6) << c.name;
    const tagZOB_HidePartStyle st = zhidPartStyle(p.parts[0].flags);
    EXPECT_EQ(st.lineType, c.wantType) << c.name;
    EXPECT_EQ(st.width, c.wantWidth) << c.name;
    EXPECT_EQ(st.color, c.wantColor) << c.name;
  }
  // A part hidden under another member carries no style.
  const tagZOB_HidePartStyle none = zhidPartStyle(0);
  EXPECT_EQ(none.lineType, B_CIfLineType::Hidden());
  EXPECT_EQ(none.color, B_CIfColor::Undefined());
}

}  // namespace

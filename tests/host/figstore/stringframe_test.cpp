// The extent of a text as its four corners: the box the text figure would take, in the text's
// own frame, turned with the text about its insertion point.
#include <gtest/gtest.h>

#include "bform.h"
#include "bwo_stringframe.h"

namespace {

TEST(StringFrame, CornersOfTheTextsBoxTurnedWithIt) {
  // Two lines of two bytes, 2.5 high and wide: 2.5 wide (a byte is half a character) and
  // 2 x 2.5 x 1.5 = 7.5 high at scale 1, from the insertion point (100, 50) up and right.
  struct Case {
    double angle, scale;
    tagRPT want[4];   // top left, top right, bottom right, bottom left
  } cases[] = {
      {0, 1, {{100, 57.5}, {102.5, 57.5}, {102.5, 50}, {100, 50}}},
      {90, 1, {{92.5, 50}, {92.5, 52.5}, {100, 52.5}, {100, 50}}},
      {0, 2, {{100, 65}, {105, 65}, {105, 50}, {100, 50}}},
  };
  for (const Case& c : cases) {
    B_CFormString s("ab\ncd");
    s.str.x = 100;
    s.str.y = 50;
    s.str.height = 2.5;
    s.str.width = 2.5;
    s.str.angle = c.angle;
    tagRPT box[4];
    ASSERT_EQ(bwoExistString(&s, box, c.scale, 0), 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(box[i].x, c.want[i].x, 1e-9) << c.angle << " corner " << i;
      EXPECT_NEAR(box[i].y, c.want[i].y, 1e-9) << c.angle << " corner " << i;
    }
  }
  B_CFormString empty;
  tagRPT box[4] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
  EXPECT_EQ(bwoExistString(&empty, box, 1, 0), 0);
  EXPECT_EQ(box[0].x, 7);
  EXPECT_EQ(bwoExistString(nullptr, box, 1, 0), 0);
}

}  // namespace

// The input-mode word: kept as set, back at 0 for a new session; with the vertex bit a click on a
// figure is caught on the nearest vertex of its drawn form within the aperture.
#include <gtest/gtest.h>

#include "bgb_inputmode.h"
#include "part_drawing.h"

namespace {

class InputMode : public PartDrawing {};

TEST_F(InputMode, TheVertexBitCatchesAClickOnTheNearestVertex) {
  EXPECT_EQ(bgbGetSysInputMode(), 0);
  B_FigNode* d = duct({0, 0, 2650}, {3000, 0, 2650});
  ASSERT_TRUE(d);
  struct Case {
    int16_t mode;
    tagRPT3 click;
    bool caught;
    double x, y;
  };
  const Case cases[] = {
      {0, {2995, 4, 0}, false, 2995, 4},    // no catch without the bit
      {40, {2995, 4, 0}, true, 3000, 0},    // the far end
      {56, {6, -7, 0}, true, 0, 0},         // the first end
      {40, {1500, 0, 0}, false, 1500, 0},   // no vertex within the aperture
      {0x30, {2995, 4, 0}, false, 2995, 4}, // the other bits catch nothing
  };
  for (const Case& c : cases) {
    bgbSetSysInputMode(c.mode);
    EXPECT_EQ(bgbGetSysInputMode(), c.mode);
    tagRPT3 out;
    EXPECT_EQ(bgbInputCatchVertex(d, c.click, 10, &out), c.caught) << c.mode << " " << c.click.x;
    EXPECT_NEAR(out.x, c.x, 1e-9);
    EXPECT_NEAR(out.y, c.y, 1e-9);
    EXPECT_EQ(out.z, c.click.z);
  }
  tagRPT3 out;
  bgbSetSysInputMode(40);
  EXPECT_FALSE(bgbInputCatchVertex(nullptr, {0, 0, 0}, 10, &out));
  bgbSetSysInputMode(0);
}

}  // namespace

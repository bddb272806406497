// The host's snap mode: kept and read back, and a given point caught on the nearest end, middle
// or crossing of the parts' axes that the mode asks for, within the drawing's pick aperture (10
// here); the orientation point after a part's vertices makes no line.
#include <gtest/gtest.h>

#include "bgb_snap.h"
#include "part_drawing.h"

namespace {

class Snap : public PartDrawing {};

TEST_F(Snap, PointsCaughtAsTheModeAsks) {
  ASSERT_TRUE(duct({0, 0, 0}, {3000, 0, 0}));
  ASSERT_TRUE(duct({1000, -2000, 0}, {1000, 2000, 0}));
  EXPECT_EQ(bgbGetSnapMode(), 0);
  struct Case {
    const char* what;
    int16_t mode;
    tagRPT3 given;
    bool caught;
    tagRPT3 at;
  } cases[] = {
      {"no mode", 0, {2996, 3, 7}, false, {2996, 3, 7}},
      {"an end", BGB_SNAP_END_MID_CROSS, {2996, 3, 7}, true, {3000, 0, 7}},
      {"a middle", BGB_SNAP_END_MID_CROSS, {1496, 3, 0}, true, {1500, 0, 0}},
      {"a crossing", BGB_SNAP_END_MID_CROSS, {1003, -4, 0}, true, {1000, 0, 0}},
      {"at the aperture", BGB_SNAP_END_MID_CROSS, {2994, 8, 0}, true, {3000, 0, 0}},
      {"beyond the aperture", BGB_SNAP_END_MID_CROSS, {2994, 9, 0}, false, {2994, 9, 0}},
      {"middles not asked", BGB_SNAP_END | BGB_SNAP_CROSS, {1496, 3, 0}, false, {1496, 3, 0}},
      {"ends not asked", BGB_SNAP_MID, {2996, 3, 0}, false, {2996, 3, 0}},
      {"a crossing alone", BGB_SNAP_CROSS, {1003, -4, 0}, true, {1000, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bgbSetSnapMode(c.mode);
    EXPECT_EQ(bgbGetSnapMode(), c.mode);
    tagRPT3 at{};
    EXPECT_EQ(bgbSnapPoint(zum, c.given, &at), c.caught);
    EXPECT_DOUBLE_EQ(at.x, c.at.x);
    EXPECT_DOUBLE_EQ(at.y, c.at.y);
    EXPECT_DOUBLE_EQ(at.z, c.at.z);
  }
  bgbSetSnapMode(BGB_SNAP_END_MID_CROSS);
  tagRPT3 at{};
  EXPECT_FALSE(bgbSnapPoint(nullptr, {0, 0, 0}, &at));
}

}  // namespace

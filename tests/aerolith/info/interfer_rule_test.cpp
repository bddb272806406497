// The cloud rectangle and line width rules of the interference check.
#include <gtest/gtest.h>

#include "AcmdInterfer.h"

namespace {

// Checks, over tables of cases, the rectangle grown in place from an overlap and the line width
// chosen by drawing scale.
TEST(InterferCloud, RectangleFromOverlap) {
  struct Case {
    const char* what;
    double s;
    tagRAREA in;
    // The sides are one and a half times the widened overlap: 3000 x 100 is first raised to 3000 x
    // 1000, giving 4500 x 1500.
    double w, h;   // expected width and height of the cloud
  } cases[] = {
      {"small overlap widened to 500 x 300", 1, {0, 0, 10, 10}, 750, 450},
      {"flat overlap gets a third of its width", 1, {0, 0, 3000, 100}, 4500, 1500},
      {"tall overlap gets a third of its height", 1, {0, 0, 100, 3000}, 1500, 4500},
      {"a point at view scale 2", 2, {5, 5, 5, 5}, 1500, 900},
      {"exactly a third stays", 1, {0, 0, 900, 300}, 1350, 450},
  };
  for (const Case& c : cases) {
    // The call rewrites its argument, and the centre checks still need the input.
    tagRAREA a = c.in;
    ASSERT_EQ(acmdInterferCloudRect(c.s, &a), 1) << c.what;
    EXPECT_DOUBLE_EQ(a.x2 - a.x1, c.w) << c.what;
    EXPECT_DOUBLE_EQ(a.y2 - a.y1, c.h) << c.what;
    EXPECT_DOUBLE_EQ((a.x1 + a.x2) / 2, (c.in.x1 + c.in.x2) / 2) << c.what << ": centre kept";
    EXPECT_DOUBLE_EQ((a.y1 + a.y2) / 2, (c.in.y1 + c.in.y2) / 2) << c.what << ": centre kept";
  }
  // An all-zero rectangle is refused, though a point at 5, 5 is accepted.
  tagRAREA none{0, 0, 0, 0};
  EXPECT_EQ(acmdInterferCloudRect(1, &none), 0);
}

// Each limit belongs to the thinner width: 69.9 gives 1.0, 70 gives 0.5.
TEST(InterferCloud, LineWidthByDrawingScale) {
  const struct {
    double scale, width;
  } cases[] = {{50, 1.0}, {69.9, 1.0}, {70, 0.5}, {100, 0.5}, {149.9, 0.5}, {150, 0.2}, {200, 0.2}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(acmdInterferCloudWidth(c.scale), c.width) << "1:" << c.scale;
}

}  // namespace

// The preview of "akiki 502" shows each outlet by its own part: the plan outline of the outlet
// part of the equipment component file at every cell of the layout, and with a box the box's
// outline around it, turned with the outlet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing_view.h"
#include "session_runner.h"

namespace {

// The extents of the shapes the last live temporary display showed.
struct Extent {
  double x1, y1, x2, y2;
};
std::vector<Extent> lastPreview() {
  std::vector<Extent> out;
  const std::vector<hs::test::TempDisplayView> shown = hs::test::tempDisplays();
  const hs::test::TempDisplayView* last = nullptr;
  for (const hs::test::TempDisplayView& d : shown)
    if (d.live) last = &d;
  if (!last) return out;
  for (const std::vector<tagRPT3>& s : last->shapes) {
    Extent e{1e300, 1e300, -1e300, -1e300};
    for (const tagRPT3& p : s) {
      e.x1 = std::min(e.x1, p.x), e.y1 = std::min(e.y1, p.y);
      e.x2 = std::max(e.x2, p.x), e.y2 = std::max(e.y2, p.y);
    }
    out.push_back(e);
  }
  return out;
}

TEST(AkikiPreview, EachOutletByItsPartsOutlineAndItsBox) {
  hs::test::SessionRunner runner;
  runner.session().setDataDir(HS_EXAMPLE_DATA);
  ASSERT_TRUE(runner.run("bar", "load aerolith\nnew\nrun akiki 502\npoint 0 0\npoint 10000 10000\n"));
  // The room of 10000 x 10000 takes three outlets across and two down: cells 10000 / 3 wide
  // and 5000 high, the outlets at their centres. The bar's first outlet, the C2 of the third
  // size with its box, is a face of 350 in the example data; its box is the default box-size
  // master's row of that size, 450 x 450.
  const std::vector<Extent> shown = lastPreview();
  ASSERT_EQ(shown.size(), 12u);
  size_t i = 0;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) {
      const double x = 10000.0 / 6 + c * 10000.0 / 3, y = 2500 + r * 5000.0;
      for (double half : {175.0, 225.0}) {
        const Extent& e = shown[i++];
        EXPECT_NEAR(e.x1, x - half, 1e-6) << c << " " << r << " " << half;
        EXPECT_NEAR(e.x2, x + half, 1e-6) << c << " " << r << " " << half;
        EXPECT_NEAR(e.y1, y - half, 1e-6) << c << " " << r << " " << half;
        EXPECT_NEAR(e.y2, y + half, 1e-6) << c << " " << r << " " << half;
      }
    }
  ASSERT_TRUE(runner.run("end", "key escape\nkey escape\nkey escape\n"));
}

}  // namespace

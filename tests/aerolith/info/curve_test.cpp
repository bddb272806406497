// The points "acurve" keeps of the points as picked.
#include <gtest/gtest.h>

#include <vector>

#include "BCMDCURV.h"
#include "figstore.h"
#include "bgbsys.h"
#include "host_test.h"

namespace {

// Runs tables of cases through the point filter and the nearness test of the curve command. The
// filter's lists are built from x values alone, y being 0 at x 0 and 10 elsewhere, so equal
// numbers in a table mean equal points.
std::vector<tagRPT3> pts(std::initializer_list<double> xs) {
  std::vector<tagRPT3> out;
  for (double x : xs) out.push_back({x, x == 0 ? 0.0 : 10.0, 0});
  return out;
}

TEST(CurvePoints, RepeatsAndSpikesLeftOut) {
  struct Case {
    const char* what;
    // In 0, 1, 0, 2 the return to 0 drops both the tip 1 and the second 0, leaving 0, 2.
    std::vector<tagRPT3> in, out;
  } cases[] = {
      {"plain run", pts({0, 1, 2, 3}), pts({0, 1, 2, 3})},
      {"a point repeated", pts({0, 1, 1, 2}), pts({0, 1, 2})},
      {"a spike out and back", pts({0, 1, 0, 2}), pts({0, 2})},
      {"a spike alone", pts({0, 1, 0}), pts({0})},
      {"last two equal", pts({0, 1, 2, 2}), pts({0, 1, 2})},
      {"two points", pts({0, 1}), pts({0, 1})},
      {"two equal points", pts({5, 5}), pts({5})},
      {"one point", pts({3}), pts({3})},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<tagRPT3> got = acmdCurveKeptPoints(c.in);
    // A size mismatch ends the test here, before the loop could index past the shorter list.
    ASSERT_EQ(got.size(), c.out.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, c.out[i].x) << c.what << " #" << i;
      EXPECT_EQ(got[i].y, c.out[i].y) << c.what << " #" << i;
    }
  }
}

class CurveNear : public HostTest {};

// Near means within 5 window units either way: at the drawing's 2000 window units a drawing
// unit, 0.0025 drawing units.
TEST_F(CurveNear, WithinFiveWindowUnits) {
  BGB_CZum* z = bgbZidToPtr(BGB_sCSys.curZid);
  ASSERT_TRUE(z);
  // The cursor offsets below hold only at this scale: 0.002 is 4 window units and near, 0.0026 is
  // 5.2 and not.
  ASSERT_DOUBLE_EQ(z->coord.unitX, 2000);
  const struct {
    tagRPT cursor;
    int near;
  } cases[] = {{{0.002, 0}, 1}, {{0, -0.002}, 1}, {{0.0026, 0}, 0}, {{0.002, 0.003}, 0}, {{0, 0}, 1}};
  for (const auto& c : cases) EXPECT_EQ(acmdCurveNearPoint({0, 0}, c.cursor, BGB_sCSys.curZid), c.near) << c.cursor.x << "," << c.cursor.y;
  EXPECT_EQ(acmdCurveNearPoint({0, 0}, {0, 0}, 999), 0) << "no such drawing";
}

}  // namespace

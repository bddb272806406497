// The segment of a polyline nearest a point, as the insertion's pick on a bent member asks it.
// The polylines are drawn by hand: an L from the origin along x to (3000, 0) and up y to
// (3000, 2000), and the same with its corner point doubled.
#include <gtest/gtest.h>

#include <vector>

#include "ACD/AcmdBEdit01.h"

namespace {

const std::vector<tagRPT3> kEll = {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}};
const std::vector<tagRPT3> kDoubled = {{0, 0, 0}, {3000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}};

TEST(BeditNearSeg, TheNearestSegmentOrTheDoubledPointUnderTheCursor) {
  const struct {
    const char* name;
    const std::vector<tagRPT3>* form;
    tagRPT p;
    int expected;
  } cases[] = {
      {"beside the first leg", &kEll, {1000, 40}, 0},
      {"beside the second leg", &kEll, {3050, 1500}, 1},
      {"nearer the second leg by a little", &kEll, {2990, 20}, 1},
      {"at the corner: the end of the first counts for the second", &kEll, {3000, 0}, 1},
      {"beyond the last point", &kEll, {3000, 2500}, 2},
      {"on the doubled corner: its index before any distance", &kDoubled, {3000, 0}, 1},
      {"beside the doubled corner's second leg", &kDoubled, {3050, 1000}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(acmdBziSounyuNearSeg(*c.form, c.p), c.expected);
  }
}

TEST(BeditNearSeg, APolylineWithoutLengthHasNoSegment) {
  EXPECT_EQ(acmdBziSounyuNearSeg({{5, 5, 0}, {5, 5, 10}}, {0, 0}), -1);
  EXPECT_EQ(acmdBziSounyuNearSeg({{5, 5, 0}}, {0, 0}), -1);
  EXPECT_EQ(acmdBziSounyuNearSeg({}, {0, 0}), -1);
}

}  // namespace

// The plan foot of a perpendicular on a segment's line: on the line even beyond the segment's
// ends, with where it falls; none for a segment without length.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "lvert_seg.h"

namespace {

TEST(VertToSeg, TheFootLiesOnTheSegmentsLineWithItsPosition) {
  struct Case {
    tagRPT p;
    uint32_t code;
    tagRPT foot;
  } cases[] = {
      {{5, 3}, LFIG_POS_ON, {5, 0}},
      {{0, -2}, LFIG_POS_AT_S, {0, 0}},
      {{10, 7}, LFIG_POS_AT_E, {10, 0}},
      {{-4, 1}, LFIG_POS_BEFORE, {-4, 0}},
      {{14, -1}, LFIG_POS_BEYOND, {14, 0}},
  };
  const tagRSEG seg{{0, 0}, {10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.x);
    tagRPT foot{99, 99};
    EXPECT_EQ(lptVertToSeg(&c.p, &seg, &foot), c.code);
    EXPECT_NEAR(foot.x, c.foot.x, 1e-9);
    EXPECT_NEAR(foot.y, c.foot.y, 1e-9);
  }
  // a slanted segment: the foot of (0, 10) on y = x is (5, 5)
  const tagRSEG slant{{0, 0}, {2, 2}};
  const tagRPT p{0, 10};
  tagRPT foot{};
  EXPECT_EQ(lptVertToSeg(&p, &slant, &foot), LFIG_POS_BEYOND);
  EXPECT_NEAR(foot.x, 5, 1e-9);
  EXPECT_NEAR(foot.y, 5, 1e-9);
  // no length: no foot, the output untouched
  const tagRSEG dot{{3, 3}, {3, 3}};
  tagRPT kept{7, 7};
  EXPECT_EQ(lptVertToSeg(&p, &dot, &kept), LFIG_POS_FAILED);
  EXPECT_EQ(kept.x, 7);
}

}  // namespace

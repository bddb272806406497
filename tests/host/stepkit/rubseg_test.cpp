// The rubber band gathered from segments: drawn together in the drawing's window as one band,
// the gathering then starting anew; nothing is drawn when nothing was gathered or the drawing
// does not exist.
#include <gtest/gtest.h>

#include "bclb_rubseg.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class RubSeg : public PartDrawing {};

TEST_F(RubSeg, GatheredSegmentsShowAsOneBand) {
  const tagRPT a{0, 0}, b{300, 0}, c{300, 400};
  ASSERT_EQ(bclbAddRubSeg(&a, &b), 1);
  ASSERT_EQ(bclbAddRubSeg(&b, &c), 1);
  EXPECT_EQ(bclbAddRubSeg(&a, nullptr), 0);
  ASSERT_EQ(bclbRubExecute(zum->zid), 1);
  const auto band = hs::fig::lastRubberBandIn(zum->zid);
  ASSERT_EQ(band.size(), 2u);
  EXPECT_DOUBLE_EQ(band[0][0].x, 0);
  EXPECT_DOUBLE_EQ(band[0][1].x, 300);
  EXPECT_DOUBLE_EQ(band[1][0].y, 0);
  EXPECT_DOUBLE_EQ(band[1][1].y, 400);
  // The next gathering starts empty: one segment makes a band of one.
  EXPECT_EQ(bclbRubExecute(zum->zid), 0);
  ASSERT_EQ(bclbAddRubSeg(&c, &a), 1);
  ASSERT_EQ(bclbRubExecute(zum->zid), 1);
  ASSERT_EQ(hs::fig::lastRubberBandIn(zum->zid).size(), 1u);
}

TEST_F(RubSeg, ADrawingThatIsGoneDropsWhatWasGathered) {
  const tagRPT a{0, 0}, b{10, 10};
  ASSERT_EQ(bclbAddRubSeg(&a, &b), 1);
  EXPECT_EQ(bclbRubExecute(int16_t(zum->zid + 999)), 0);
  EXPECT_EQ(bclbRubExecute(zum->zid), 0);
  EXPECT_TRUE(hs::fig::lastRubberBandIn(zum->zid).empty());
}

}  // namespace

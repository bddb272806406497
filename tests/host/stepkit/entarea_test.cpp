// The pick area about a point: the picking drawing's aperture about it; none for a drawing that
// does not exist.
#include <gtest/gtest.h>

#include "bclb_entarea.h"
#include "bgbsys.h"
#include "figstore.h"
#include "part_drawing.h"

namespace {

class EntArea : public PartDrawing {};

TEST_F(EntArea, TheApertureSquareAboutThePointInAnExistingDrawing) {
  zum->pickAperture = 10;
  const tagRPT at{500, -200};
  tagRAREA area{};
  ASSERT_EQ(bclbExchgEntArea(&area, &at, zum->zid, zum->zid), 1);
  EXPECT_DOUBLE_EQ(area.x1, 490);
  EXPECT_DOUBLE_EQ(area.y1, -210);
  EXPECT_DOUBLE_EQ(area.x2, 510);
  EXPECT_DOUBLE_EQ(area.y2, -190);
  // A drawing that does not exist gives no area.
  tagRAREA kept{1, 2, 3, 4};
  EXPECT_EQ(bclbExchgEntArea(&kept, &at, zum->zid, static_cast<int16_t>(zum->zid + 999)), 0);
  EXPECT_EQ(kept.x1, 1);
  EXPECT_EQ(bclbExchgEntArea(&kept, &at, static_cast<int16_t>(zum->zid + 999), zum->zid), 0);
}

}  // namespace

// The pick area around a point: the drawing sought in, the aperture of the window the point was
// given in, the point; refused for a window that does not exist.
#include <gtest/gtest.h>

#include "bclb_entarea.h"
#include "bgbsys.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

class EntArea : public HostTest {};

TEST_F(EntArea, TheAreaTakesTheApertureOfTheWindowThePointWasGivenIn) {
  BGB_CZum* plan = hs::fig::currentDrawing();
  BGB_CZum* other = hs::fig::addDrawing();
  plan->pickAperture = 10;
  other->pickAperture = 25;
  const tagRPT p{100, 200};
  tagBCLB_EntArea a;
  ASSERT_EQ(bclbExchgEntArea(&a, &p, plan->zid, 0), 1);
  EXPECT_EQ(a.zid, plan->zid);
  EXPECT_EQ(a.aperture, 10);
  EXPECT_DOUBLE_EQ(a.point.x, 100);
  EXPECT_DOUBLE_EQ(a.point.y, 200);
  ASSERT_EQ(bclbExchgEntArea(&a, &p, plan->zid, other->zid), 1);
  EXPECT_EQ(a.zid, plan->zid);
  EXPECT_EQ(a.aperture, 25);
  tagBCLB_EntArea kept;
  kept.aperture = 99;
  EXPECT_EQ(bclbExchgEntArea(&kept, &p, 999, 0), 0);
  EXPECT_EQ(bclbExchgEntArea(&kept, &p, plan->zid, 999), 0);
  EXPECT_EQ(bclbExchgEntArea(&kept, nullptr, plan->zid, 0), 0);
  EXPECT_EQ(kept.aperture, 99);
}

}  // namespace

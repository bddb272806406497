// The base-point mark of the group move and turn: a temporary point in the host's point-mark
// colour, at the point given, in the drawing given; a drawing that is gone shows nothing.
#include <gtest/gtest.h>
#include "ACD_HGroupStep.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "framekit.h"
#include "host_test.h"

namespace {

class HGroupMark : public HostTest {};

TEST_F(HGroupMark, MarksTheBasePointInItsDrawing) {
  hs::test::newDrawing();
  BGB_CZum* second = hs::test::addDrawing();
  ASSERT_NE(second, nullptr);
  const int16_t zid = second->zid;
  const size_t before = hs::test::tempDisplays().size();
  BDP_HTEMP h = acmdHGroupTempMark(1500, -200, zid);
  ASSERT_NE(h, BDP_HTEMP(0));
  ASSERT_NE(h, BDP_HTEMP(1));
  const std::vector<hs::test::TempDisplayView> shown = hs::test::tempDisplays();
  ASSERT_EQ(shown.size(), before + 1);
  const hs::test::TempDisplayView& mark = shown.back();
  EXPECT_EQ(mark.handle, h);
  EXPECT_EQ(mark.zid, zid);
  EXPECT_EQ(mark.color, 0x7F100011u);
  EXPECT_TRUE(mark.live);
  ASSERT_EQ(mark.shapes.size(), 1u);
  ASSERT_EQ(mark.shapes[0].size(), 1u);
  EXPECT_DOUBLE_EQ(mark.shapes[0][0].x, 1500);
  EXPECT_DOUBLE_EQ(mark.shapes[0][0].y, -200);
  EXPECT_EQ(bdspTempDel(&h), 1);
  EXPECT_FALSE(hs::test::tempDisplays().back().live);
}

TEST_F(HGroupMark, NoMarkInADrawingThatIsGone) {
  hs::test::newDrawing();
  const size_t before = hs::test::tempDisplays().size();
  EXPECT_EQ(acmdHGroupTempMark(0, 0, 999), BDP_HTEMP(1));
  EXPECT_EQ(hs::test::tempDisplays().size(), before);
}

}  // namespace

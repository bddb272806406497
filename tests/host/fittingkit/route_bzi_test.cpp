// The route-member search: the upright plane facing the direction through the member's first
// axis point, and the members of its run that lie in it.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "partengine.h"
#include "zfg_routebzi.h"

namespace {

class RouteSearch : public PartDrawing {};

TEST_F(RouteSearch, MembersInThePlaneFacingTheDirection) {
  B_FigNode* a = duct({0, 500, 0}, {1000, 500, 0});
  B_FigNode* b = duct({1000, 500, 0}, {2000, 500, 0});
  ASSERT_TRUE(a && b);
  for (B_FigNode* n : {a, b}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  tagZFG_RouteBziResult r;
  const tagRPT3 across{0, 1000, 0};
  ASSERT_EQ(zfigGetRouteBzi(a, &across, &r, 6.5f, 0xFFFFFFFFu), 0);
  EXPECT_EQ(r.plane, 2);
  EXPECT_DOUBLE_EQ(r.b, 1.0);
  EXPECT_DOUBLE_EQ(r.d, -500.0);
  EXPECT_DOUBLE_EQ(r.angle, 90.0);
  ASSERT_EQ(r.list.GetSize(), 2);
  EXPECT_EQ(r.state, 2);
  EXPECT_EQ(r.list[0].node, a);
  EXPECT_EQ(r.list[0].status, ZFG_ROUTE_START);
  EXPECT_EQ(r.list[1].node, b);
  EXPECT_EQ(r.list[1].status, 0);
  // Facing along the run: the plane x = 0 holds no member whole.
  const tagRPT3 along{1000, 0, 0};
  ASSERT_EQ(zfigGetRouteBzi(a, &along, &r, 6.5f, 0xFFFFFFFFu), 0);
  EXPECT_EQ(r.plane, 1);
  EXPECT_EQ(r.list.GetSize(), 0);
  // A wide tolerance takes in the member reaching 1000 from the plane.
  ASSERT_EQ(zfigGetRouteBzi(a, &along, &r, 1000.0f, 0xFFFFFFFFu), 0);
  ASSERT_EQ(r.list.GetSize(), 1);
  EXPECT_EQ(r.list[0].node, a);
}

TEST_F(RouteSearch, RefusedSearchesFindNothing) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  ASSERT_NE(a, nullptr);
  const tagRPT3 dir{0, 1, 0}, none{0, 0, 5};
  tagZFG_RouteBziResult r;
  EXPECT_EQ(zfigGetRouteBzi(nullptr, &dir, &r, 1, 0), -1);
  EXPECT_EQ(zfigGetRouteBzi(a, &none, &r, 1, 0), -1);
  EXPECT_EQ(zfigGetRouteBzi(a, &dir, &r, -1, 0), -1);
  EXPECT_EQ(r.list.GetSize(), 0);
}

}  // namespace

// The legs beside a flexible duct's section, on a duct laid by "reproute" over a round duct run
// drawn by "route": the duct's centre line as the part engine answers it, the second leg from
// each end of the duct, and a dragged section that slides along its two neighbour legs when
// they are parallel and level (a section across them at an angle moves along them, not square
// to itself).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RMov.h"
#include "corekit.h"
#include "drawing_view.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zfg_centreline.h"
#include "../../support/route_session.h"

namespace {

bool near(const tagRPT3& a, double x, double y) { return std::fabs(a.x - x) < 1e-6 && std::fabs(a.y - y) < 1e-6; }

class FlexLegs : public RouteSessionTest {
 protected:
  // A 200 round duct through the plan points, its middle turned into one flexible duct from the
  // first pick to the second.
  B_FigNode* flexDuct(const std::vector<tagRPT>& pts, tagRPT from, tagRPT to) {
    std::ostringstream s;
    s << "new\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 200\n";
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i) s << "move " << pts[i].x << " " << pts[i].y << "\n";
      s << "point " << pts[i].x << " " << pts[i].y << "\n";
    }
    s << "key escape\nkey escape\nexpect idle\nrun reproute\npick " << from.x << " " << from.y
      << "\ndialog 4170 set 1001 \"#0\"\ndialog 4170 ok\npick " << to.x << " " << to.y << "\nkey escape\nexpect idle\n";
    std::ostringstream err;
    EXPECT_TRUE(session->runText("flex", s.str(), err)) << err.str();
    for (B_FigNode* n : hs::test::figures())
      if (accIsMemberKind(accFigNodeKind(n)) && bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) return n;
    return nullptr;
  }
};

TEST_F(FlexLegs, TheCentreLineStartsWithTheDuctsStartThenItsVertices) {
  B_FigNode* flex = flexDuct({{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, {1000, 0}, {5000, 3000});
  ASSERT_NE(flex, nullptr);
  tagACC_BziPolyParm line;
  ASSERT_EQ(bobjSend(flex, ZFG_MSG_CENTRE_LINE, &line), 0);
  ASSERT_EQ(line.count, 5);
  EXPECT_TRUE(near(line.points[0], 1000, 0));
  const double want[4][2] = {{1000, 0}, {3000, 0}, {3000, 3000}, {5000, 3000}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(line.points[i + 1], want[i][0], want[i][1])) << i;
  acdFreeAttachedMem(&line);
  EXPECT_EQ(line.points, nullptr);
  acdFreeAttachedMem(&line);   // nothing left to give back
  // From its start the duct's other leg is its second (along y), from its end the mirror.
  tagRVCT3 leg{};
  ASSERT_EQ(accBziGetOtherLeg(flex, 0, &leg), 1);
  EXPECT_TRUE(near(leg.s, 3000, 0));
  EXPECT_TRUE(near(leg.e, 3000, 3000));
  ASSERT_EQ(accBziGetOtherLeg(flex, 1, &leg), 1);
  EXPECT_TRUE(near(leg.s, 3000, 3000));
  EXPECT_TRUE(near(leg.e, 3000, 0));
}

TEST_F(FlexLegs, AnInnerSectionSlidesAlongParallelLevelLegs) {
  // The middle section runs at an angle between two legs along x.
  B_FigNode* flex = flexDuct({{0, 0}, {2000, 0}, {3000, 2000}, {6000, 2000}}, {1000, 0}, {5000, 2000});
  ASSERT_NE(flex, nullptr);
  ACC_CRouteMove move;
  ASSERT_EQ(accRMoveSetSection(move, flex, 1, nullptr), 1);
  tagRVCT3 seg{};
  move.GetSectionSeg(&seg);
  ASSERT_TRUE(near(seg.s, 2000, 0));
  ASSERT_TRUE(near(seg.e, 3000, 2000));
  // The vertical plane through the cursor along the section meets the leg's line y = 0 at
  // x = 3000: the section moves 1000 along x (square to itself it would move (800, -400)).
  tagRVCT3 out{};
  accRMoveSectionShift(move, seg, {3500, 1000, seg.s.z}, nullptr, &out);
  EXPECT_TRUE(near(out.s, 2000, 0));
  EXPECT_TRUE(near(out.e, 3000, 0));
  // Moved by a vector it keeps the square move.
  const tagRPT3 v{100, 0, 0};
  accRMoveSectionShift(move, seg, {3500, 1000, seg.s.z}, &v, &out);
  EXPECT_TRUE(near(out.e, 2800, -400));
}

}  // namespace

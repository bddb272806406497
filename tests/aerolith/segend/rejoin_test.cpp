// A member replaced in the drawing hands its neighbours to its replacement: the neighbours'
// ports meet the new member, under the re-attachment type word, which comes back afterwards.
#include <gtest/gtest.h>
#include "AcmdRootJoin.h"
#include "codekit.h"
#include "figstore.h"
#include "partengine.h"
#include "part_view.h"
#include "../route/route_drawing.h"
#include "drawing_view.h"

namespace {

class Rejoin : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override { open(); }
  void TearDown() override { hs::resetAll(); }
  // Matches on x alone, within 1e-6, so it suits only ducts laid along the x axis; a free port at
  // that x gives null, just like no port there.
  B_FigNode* partnerAt(B_FigNode* n, double x) {
    for (const hs::test::PortView& p : hs::test::portsOf(n))
      if (std::fabs(p.pos.x - x) < 1e-6 && p.partner) return bfigNode(zum, p.partner);
    return nullptr;
  }
};

TEST_F(Rejoin, NeighboursOfADeletedMemberJoinItsReplacement) {
  B_FigNode* left = rectDuct({-800, 0, 0}, {0, 0, 0}, 400, 300, 0, true);
  B_FigNode* old = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300, 0, true);
  B_FigNode* right = rectDuct({1000, 0, 0}, {1600, 0, 0}, 400, 300, 0, true);
  ASSERT_EQ(partnerAt(left, 0), old);
  std::vector<tagACD_MemberConnect> noted;
  // The notes are read from the old member's connections, so they have to be taken while it still
  // exists, before the delete below.
  acmdCollectMemberConnections(old, &noted);
  ASSERT_EQ(noted.size(), 2u);
  // A noted neighbour without a port number stays as it is.
  B_FigNode* loose = rectDuct({1000, 0, 0}, {1000, 700, 0});
  // The loose duct starts at (1000,0,0), exactly where the replacement ends, so position alone
  // would not keep it out of the join.
  noted.push_back({loose, 0xFFFF, 0});
  ASSERT_EQ(bobjDelete(old, 0), 0);
  B_FigNode* fresh = rectDuct({0, 0, 0}, {1000, 0, 0});
  ZGB_sCSys.statusWord = 1;
  // Emptied after the ducts are built, so the log compared below holds only what the re-attachment
  // adds: one entry each for left and right, none for loose.
  hs::test::rejoinTypeWords().clear();
  acmdRouteReattachNoted(noted, {fresh}, 1);
  EXPECT_EQ(ZGB_sCSys.statusWord, 1);
  EXPECT_EQ(hs::test::rejoinTypeWords(), (std::vector<int32_t>{ZGB_SYS_TYPE_REJOIN, ZGB_SYS_TYPE_REJOIN}));
  EXPECT_EQ(partnerAt(left, 0), fresh);
  EXPECT_EQ(partnerAt(right, 1000), fresh);
  // A join shows on both members, so the links are read from the replacement's side too.
  EXPECT_EQ(partnerAt(fresh, 0), left);
  EXPECT_EQ(partnerAt(fresh, 1000), right);
  for (const hs::test::PortView& p : hs::test::portsOf(loose)) EXPECT_EQ(p.partner, 0u);
}

TEST_F(Rejoin, NothingNotedLeavesTheTypeWordAlone) {
  B_FigNode* fresh = rectDuct({0, 0, 0}, {1000, 0, 0});
  ZGB_sCSys.statusWord = 7;
  hs::test::rejoinTypeWords().clear();
  acmdRouteReattachNoted({}, {fresh}, 1);
  EXPECT_TRUE(hs::test::rejoinTypeWords().empty());
  EXPECT_EQ(ZGB_sCSys.statusWord, 7);
  // A dead neighbour is skipped.
  B_FigNode* gone = rectDuct({-800, 0, 0}, {0, 0, 0});
  ASSERT_EQ(bobjDelete(gone, 0), 0);
  // The note carries port number 0 rather than 0xFFFF, so the deletion is what rules this
  // neighbour out.
  acmdRouteReattachNoted({{gone, 0, 0}}, {fresh}, 1);
  EXPECT_TRUE(hs::test::rejoinTypeWords().empty());
  EXPECT_EQ(ZGB_sCSys.statusWord, 7);
}

}  // namespace

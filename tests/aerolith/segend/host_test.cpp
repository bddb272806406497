// The host's cut of a straight into two joined pieces and the re-attachment of a neighbour to
// the members of a node array, checked against the lines drawn and the ports read back.
#include <gtest/gtest.h>
#include "codekit.h"
#include "figstore.h"
#include "partengine.h"
#include "part_view.h"
#include "../route/route_drawing.h"
#include "drawing_view.h"

namespace {

double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }

class HostJoins : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override { open(); }
  void TearDown() override { hs::resetAll(); }
  hs::test::PortView port(B_FigNode* n, int i) { return hs::test::port(n, static_cast<size_t>(i)); }
  // The port of a that lies at p is joined to a port of b lying there too.
  void expectJoinedAt(B_FigNode* a, B_FigNode* b, const tagRPT3& p) {
    bool found = false;
    for (const hs::test::PortView& q : hs::test::portsOf(a)) {
      if (dist(q.pos, p) > 1e-6) continue;
      found = true;
      ASSERT_EQ(q.partner, b->id);
      EXPECT_LT(dist(port(b, q.partnerPort).pos, p), 1e-6);
      EXPECT_EQ(port(b, q.partnerPort).partner, a->id);
    }
    EXPECT_TRUE(found);
  }
  double length(B_FigNode* n) { return dist(port(n, 0).pos, port(n, 1).pos); }
};

TEST_F(HostJoins, CutKeepsBothNeighboursAndJoinsThePieces) {
  B_FigNode* before = rectDuct({-800, 0, 0}, {0, 0, 0}, 400, 300, 0, true);
  B_FigNode* mid = rectDuct({0, 0, 0}, {1200, 0, 0}, 400, 300, 0, true);
  B_FigNode* after = rectDuct({1200, 0, 0}, {2000, 0, 0}, 400, 300, 0, true);
  ASSERT_TRUE(before && mid && after);
  B_FigNode *a = nullptr, *b = nullptr;
  const tagRPT3 cut{450, 0, 0};
  ASSERT_EQ(zfigBziCutStraight(mid, &cut, &a, &b), 1);
  EXPECT_EQ(a, mid);
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(length(a), 450, 1e-6);
  EXPECT_NEAR(length(b), 750, 1e-6);
  expectJoinedAt(before, a, {0, 0, 0});
  expectJoinedAt(a, b, cut);
  expectJoinedAt(b, after, {1200, 0, 0});
  EXPECT_EQ(hs::test::codeOf(b), hs::test::codeOf(a));
  EXPECT_EQ(port(b, 0).size[0], 400);
  EXPECT_EQ(port(b, 0).size[1], 300);
}

TEST_F(HostJoins, CutRefusesPointsThatLeaveNoTwoPieces) {
  B_FigNode* s = rectDuct({0, 0, 0}, {1000, 0, 0});
  ASSERT_NE(s, nullptr);
  const size_t n = hs::test::figures(zum).size();
  const tagRPT3 bad[] = {{0, 0, 0}, {1000, 0, 0}, {1000.005, 0, 0}, {500, 50, 0}, {1500, 0, 0}, {-1, 0, 0}};
  for (const tagRPT3& p : bad) {
    B_FigNode *a = reinterpret_cast<B_FigNode*>(1), *b = reinterpret_cast<B_FigNode*>(1);
    EXPECT_EQ(zfigBziCutStraight(s, &p, &a, &b), 0) << p.x << " " << p.y;
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(hs::test::figures(zum).size(), n);
    EXPECT_NEAR(length(s), 1000, 1e-9);
  }
  EXPECT_EQ(zfigBziCutStraight(nullptr, &bad[0], nullptr, nullptr), 0);
}

TEST_F(HostJoins, ReattachJoinsOnlyMembersOfTheNodeArray) {
  // Two candidates meet the neighbour's free end; only the one handed in the array is joined.
  B_FigNode* neighbour = rectDuct({-800, 0, 0}, {0, 0, 0});
  B_FigNode* other = rectDuct({0, 0, 0}, {600, 0, 0});
  B_FigNode* wanted = rectDuct({0, 0, 0}, {900, 0, 0});
  ASSERT_TRUE(neighbour && other && wanted);
  ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
  B_FigNode* nodes[] = {wanted, nullptr};
  EXPECT_EQ(zfigSetBziSetugoInfo(neighbour, 0, 0, nodes, nullptr), 1);
  ZGB_sCSys.statusWord = 0;
  expectJoinedAt(neighbour, wanted, {0, 0, 0});
  for (const hs::test::PortView& q : hs::test::portsOf(other)) EXPECT_EQ(q.partner, 0u);
  ASSERT_EQ(hs::test::rejoinTypeWords().size(), 1u);
  EXPECT_EQ(hs::test::rejoinTypeWords()[0], ZGB_SYS_TYPE_REJOIN);
  // An empty array joins nothing; a join without an array is no re-attachment.
  B_FigNode* lone = rectDuct({-800, 500, 0}, {0, 500, 0});
  B_FigNode* touching = rectDuct({0, 500, 0}, {400, 500, 0});
  B_FigNode* none[] = {nullptr};
  EXPECT_EQ(zfigSetBziSetugoInfo(lone, 0, 0, none, nullptr), 1);
  for (const hs::test::PortView& q : hs::test::portsOf(lone)) EXPECT_EQ(q.partner, 0u);
  EXPECT_EQ(zfigSetBziSetugoInfo(lone, 0, 0, nullptr, nullptr), 1);
  expectJoinedAt(lone, touching, {0, 500, 0});
  EXPECT_EQ(hs::test::rejoinTypeWords().size(), 2u);
}

}  // namespace

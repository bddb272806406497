// The straight run rebuilt round a part: new straights of the part's family laid over the
// segments at the size and level of the part's port (in standard lengths, each joined to the one
// before and the first to the part), and straights given laid as copies, the originals kept.
#include <gtest/gtest.h>

#include <vector>

#include "ACMDSBST.h"
#include "drawing_view.h"
#include "part_drawing.h"

namespace {

using hs::test::axisOf;
using hs::test::codeOf;
using hs::test::port;

class StraightRebuild : public PartDrawing {};

TEST_F(StraightRebuild, APartWithNoStraightsLaysNewOnesFromItsPort) {
  // A damper 500 x 250 from (0, 0) to (1000, 0) at level 2650.
  B_FigNode* damper = part("DDCTDMP0VD", {0, 0, 2650}, {1000, 0, 2650}, 500, 250);
  ASSERT_NE(damper, nullptr);
  const tagRPT segs[4] = {{1000, 0}, {14000, 0}, {14000, 0}, {14000, 0}};
  std::vector<B_FigNode*> members, made;
  B_FigNode* first = acmdSbsReplaceBzi(damper, segs, &members, &made, nullptr, 0);
  ASSERT_NE(first, nullptr);
  // 13000 in the rectangular duct's standard lengths of 6000: 6000, 6000 and 1000.
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made.front(), first);
  const double ends[4] = {1000, 7000, 13000, 14000};
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(codeOf(made[i]), "DDCTD01STT");
    EXPECT_NEAR(axisOf(made[i])[0].x, ends[i], 1e-6) << i;
    EXPECT_NEAR(axisOf(made[i])[1].x, ends[i + 1], 1e-6) << i;
    EXPECT_NEAR(axisOf(made[i])[0].z, 2650, 1e-6) << i;
    EXPECT_EQ(port(made[i], 0).size[0], 500) << i;
    EXPECT_EQ(port(made[i], 0).size[1], 250) << i;
  }
  // Each piece joined to the one before, the first to the damper's port.
  EXPECT_EQ(port(made[0], 0).partner, damper->id);
  EXPECT_EQ(port(made[1], 0).partner, made[0]->id);
  EXPECT_EQ(port(made[2], 0).partner, made[1]->id);
  EXPECT_EQ(port(made[2], 1).partner, 0u);
  EXPECT_TRUE(members.empty());
}

TEST_F(StraightRebuild, SegmentsOfOnePointLayNothing) {
  B_FigNode* damper = part("DDCTDMP0VD", {0, 0, 2650}, {1000, 0, 2650}, 500, 250);
  const tagRPT segs[4] = {{1000, 0}, {1000, 0}, {3000, 0}, {3000, 0}};
  std::vector<B_FigNode*> made;
  EXPECT_EQ(acmdSbsReplaceBzi(damper, segs, nullptr, &made, nullptr, 0), nullptr);
  EXPECT_TRUE(made.empty());
}

TEST_F(StraightRebuild, TheStraightParametersOfAPartFollowItsFamilyAndPort) {
  B_FigNode* damper = part("DDCTDMP0VD", {0, 0, 2650}, {1000, 0, 2650}, 500, 250);
  B_FigNode* pipe = part("PIPEPSGP", {0, 3000, 2400}, {2000, 3000, 2400}, 80, 0, 0);
  const tagRPT seg[2] = {{1000, 0}, {5000, 0}};
  tagACMD_SbsStraightParm p;
  ASSERT_EQ(acmdSbsStraightParm(damper, seg, &p), 1);
  EXPECT_STREQ(p.rec.code, "DDCTD01STT");
  EXPECT_EQ(p.sizeCount, 2);
  EXPECT_EQ(p.sizes.wh[3][0], 500);
  EXPECT_EQ(p.sizes.wh[3][1], 250);
  EXPECT_EQ(p.rec.attr, &p.sizes);
  EXPECT_NEAR(p.rec.start.z, 2650, 1e-6);
  EXPECT_NEAR(p.rec.pts[0].x, 5000, 1e-6);
  // A straight keeps its own code; its size is its port's.
  const tagRPT pseg[2] = {{2000, 3000}, {4000, 3000}};
  ASSERT_EQ(acmdSbsStraightParm(pipe, pseg, &p), 1);
  EXPECT_STREQ(p.rec.code, "PIPEPSGP");
  EXPECT_EQ(p.sizeCount, 1);
  EXPECT_EQ(p.sizes.pipe[7], 80);
  EXPECT_NEAR(p.rec.start.z, 2400, 1e-6);
}

TEST_F(StraightRebuild, CopiesAreLaidAndTheStraightsGivenStay) {
  B_FigNode* a = duct({0, 0, 2650}, {3000, 0, 2650});
  B_FigNode* b = duct({3000, 0, 2650}, {6000, 0, 2650});
  const size_t before = hs::test::figures().size();
  // The run cut between 2000 and 4000.
  const tagRPT segs[4] = {{0, 0}, {2000, 0}, {4000, 0}, {6000, 0}};
  std::vector<B_FigNode*> members{a, b}, made;
  B_FigNode* first = acmdSbsReplaceBzi(a, segs, &members, &made, nullptr, 0, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(made.size(), 2u);
  for (B_FigNode* m : made) {
    EXPECT_NE(m, a);
    EXPECT_NE(m, b);
  }
  EXPECT_NEAR(axisOf(made[0])[1].x, 2000, 1e-6);
  EXPECT_NEAR(axisOf(made[1])[0].x, 4000, 1e-6);
  // The originals as they were.
  ASSERT_EQ(bfigIsAlive(a), 1);
  ASSERT_EQ(bfigIsAlive(b), 1);
  EXPECT_NEAR(axisOf(a)[1].x, 3000, 1e-6);
  EXPECT_NEAR(axisOf(b)[0].x, 3000, 1e-6);
  EXPECT_EQ(hs::test::figures().size(), before + 2);
}

}  // namespace

// The placements "bchange" offers a cross whose branches are free. A 50 screwed pipe along x to
// 5000 with a branch taken off it by route step 506 at x = 2000 (the tee #3 between the run's
// straights #5 and #7), the branch straight deleted; a cross of the tee's family then takes the
// tee's place, its run ends joined to #5 and #7 and both branches free. Given the welded joint kind, the
// cross waits at its placement: the first choice key turns its branches back a quarter about the
// run (one above, one below it), the run ends as they were; the fourth lays it end for end with
// its branches as they were. Enter makes the placement shown, joined at both run ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codekit.h"
#include "figstore.h"
#include "drawing_view.h"
#include "figure_by_code.h"
#include "bzicreate.h"
#include "partengine.h"
#include "session.h"

namespace {

const char* kDrawing = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#2"
panel 1669 50
point 0 0
move 5000 0
point 5000 0
key escape
key escape
expect idle
run route 506
pick 1
hold shift
point 2000 -2500
hold none
key enter
panel 3178 1
key enter
expect status 0x2000022
key escape
expect idle
run bedit 502
pick 2000 -1500
expect figures 3
key escape
expect idle
)";

std::vector<hs::test::PortView> portsOf(B_FigNode* n) { return hs::test::portsOf(n); }

// The tee taken out and a cross of its family made in its place: its centre, run ends and the two
// branch ends square to the run on either side, every end of 50, joined where its run ends meet
// the straights.
B_FigNode* crossForTee(B_FigNode* tee) {
  const std::vector<tagRPT3> axis = hs::test::axisOf(tee);
  BGB_CZum* zum = bfigGetNodeZum(tee);
  if (axis.size() != 4 || !zum) return nullptr;
  const tagRPT3 c = axis[0], b = axis[3];
  const tagRPT3 opposite{2 * c.x - b.x, 2 * c.y - b.y, 2 * c.z - b.z};
  bobjDelete(tee, 0);
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  rec.unsetMarker = 255;
  std::strncpy(rec.code, "JNEJT93L00", 12);
  rec.segCount = 4;
  rec.start = c;
  const tagRPT3 pts[4] = {axis[1], axis[2], opposite, b};
  for (int k = 0; k < 4; ++k) rec.pts[k] = pts[k];
  for (int k = 0; k < 8; ++k) attr.pipe[k] = 50;
  rec.attr = &attr;
  rec.sheet = zum->firstSheet;
  rec.zum = zum;
  B_FigNode* cross = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (cross) zfigSetBziSetugoInfo(cross, 0, 0, nullptr, nullptr);
  return cross;
}

struct Placed {
  const char* keys;
  int firstPartner, secondPartner;   // the figures joined at the run ends
  double firstX;                     // the first run end along x
  double branchY, branchDz;          // the first branch end: across the run, and above it
};

class CrossPlacement : public ::testing::TestWithParam<Placed> {};

TEST_P(CrossPlacement, TheChoiceKeyGoesThroughTheTurnsOfOneWayRoundFirst) {
  const Placed& c = GetParam();
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", kDrawing, err)) << err.str();
  B_FigNode* tee = figureWithCode(hs::test::drawing(), "JNEJT92LFR");
  ASSERT_TRUE(tee);
  B_FigNode* made = crossForTee(tee);
  ASSERT_TRUE(made);
  ASSERT_EQ(portsOf(made).size(), 4u);
  ASSERT_EQ(portsOf(made)[0].partner, 5u);
  ASSERT_EQ(portsOf(made)[1].partner, 7u);
  const double level = portsOf(made)[0].pos.z;
  const double arm = std::fabs(portsOf(made)[2].pos.y);
  ASSERT_GT(arm, 1.0);
  ASSERT_NEAR(portsOf(made)[2].pos.y, -arm, 1e-9);
  ASSERT_TRUE(session->runText("change", std::string("run bchange\ndialog 4228 set 1678 \"JTSP\"\ndialog 4228 ok\n"
                                                     "pick 2010 0\n") + c.keys +
                                             "key enter\nexpect status 0x2000022\nkey escape\nexpect idle\n",
                               err))
      << err.str();
  B_FigNode* cross = figureWithCode(hs::test::drawing(), "JTSPT93L00");
  ASSERT_TRUE(cross) << c.keys;
  const std::vector<hs::test::PortView>& ps = portsOf(cross);
  ASSERT_EQ(ps.size(), 4u);
  EXPECT_NEAR(ps[0].pos.x, c.firstX, 1e-6) << c.keys;
  EXPECT_EQ(ps[0].partner, static_cast<uint32_t>(c.firstPartner)) << c.keys;
  EXPECT_EQ(ps[1].partner, static_cast<uint32_t>(c.secondPartner)) << c.keys;
  // Both branches free, on opposite sides, at the arm's reach from the run.
  EXPECT_EQ(ps[2].partner, static_cast<uint32_t>(0));
  EXPECT_EQ(ps[3].partner, static_cast<uint32_t>(0));
  EXPECT_NEAR(ps[2].pos.x, 2000, 1e-6);
  EXPECT_NEAR(ps[2].pos.y, c.branchY * arm, 1e-6) << c.keys;
  EXPECT_NEAR(ps[2].pos.z - level, c.branchDz * arm, 1e-6) << c.keys;
  EXPECT_NEAR(ps[3].pos.y, -c.branchY * arm, 1e-6) << c.keys;
  EXPECT_NEAR(ps[3].pos.z - level, -c.branchDz * arm, 1e-6) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(Keys, CrossPlacement,
                         ::testing::Values(Placed{"", 5, 7, 1943.7, -1, 0},
                                           Placed{"key choice\nmove 2500 500\n", 5, 7, 1943.7, 0, 1},
                                           Placed{"key choice\nkey choice\nkey choice\nkey choice\n", 7, 5, 2056.3, -1, 0}));

}  // namespace

// "bedit" step 504 beyond its sessions: a cap that closes the free end of the section's first
// member goes with the section, and the section still moves along its one end joint. The run is
// drawn by "route" through the host's session engine; the cap is laid by the route library's
// end cap (no command puts one at an open end yet).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AcmdRootContext.h"
#include "ACC_FigNode.h"
#include "ACMDSRCH.h"
#include "AcmdBEdit03.h"
#include "AcmdRootCap.h"
#include "AcmdRunKind.h"
#include "figstore.h"
#include "partengine.h"
#include "session_runner.h"
#include "wizard.h"
#include "drawing_view.h"

namespace {

namespace wz = hs::wizard;

class SectionMove : public hs::test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    wz::end();
    acmdSteps_route.stepNo = 0;
    acmdSteps_bedit.stepNo = 0;
    SessionTest::TearDown();
  }
  bool run(const std::string& text, std::string* err) { return !runner->fails("run", text, err); }
  B_FigNode* fig(uint32_t id) { return bfigNode(zum, id); }
  std::vector<ZFG_PortEntry> ports(uint32_t id) { return accPortList(fig(id)); }
  bool joined(B_FigNode* a, B_FigNode* b) {
    for (const ZFG_PortEntry& p : accPortList(a))
      if (p.joinedId == static_cast<int32_t>(b->id)) return true;
    return false;
  }
  BGB_CZum* zum = nullptr;
};

// A 50 pipe run from (0, 0) to (4000, 0) and up to (4000, 3000): straight #1, elbow #3, straight
// #5, with a cap on #1's free end at x = 0. The section from #1 to the elbow moves up along its one
// end joint by 1000: the cap goes with it, #5 shortens, and every joint holds.
TEST_F(SectionMove, ACapOnTheSectionsFreeEndGoesWithIt) {
  std::string err;
  ASSERT_TRUE(run("new\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\n"
                  "move 4000 0\npoint 4000 0\nmove 4000 3000\npoint 4000 3000\nkey escape\nkey escape\n"
                  "expect idle\nexpect figures 3\n",
                  &err))
      << err;
  zum = hs::test::drawing();
  tagRVCT3 seg{{0, 0, 2650}, {-100, 0, 2650}};
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize size{};
  size.size1 = 50;
  char style = 2;
  ASSERT_EQ(acmdRouteMakePipeEndCap(acmdRootContext, zum->firstSheet, &seg, &up, &size, nullptr, 1, 0, ACD_RUN_PIPE,
                                    0, &style, -1, -1,
                                    nullptr),
            1u);
  B_FigNode* cap = hs::test::figures(zum).back();
  zfigSetBziSetugoInfo(cap, 0, 0, nullptr, nullptr);
  ASSERT_TRUE(joined(cap, fig(1)));
  const tagRPT3 capAt = accPortList(cap)[0].point;
  const double elbowY = ports(3)[1].point.y;
  ASSERT_TRUE(run("run bedit 504\npick 1\npick 3\nmove 4000 500\npoint 4000 " + std::to_string(elbowY + 1000) +
                      "\nexpect status 0x2000022\nkey escape\nexpect idle\n",
                  &err))
      << err;
  EXPECT_DOUBLE_EQ(ports(1)[0].point.y, 1000);
  EXPECT_DOUBLE_EQ(ports(1)[1].point.y, 1000);
  EXPECT_DOUBLE_EQ(ports(3)[1].point.y, elbowY + 1000);
  EXPECT_DOUBLE_EQ(ports(5)[0].point.y, elbowY + 1000);
  EXPECT_DOUBLE_EQ(ports(5)[1].point.y, 3000);
  EXPECT_DOUBLE_EQ(accPortList(cap)[0].point.x, capAt.x);
  EXPECT_DOUBLE_EQ(accPortList(cap)[0].point.y, capAt.y + 1000);
  EXPECT_TRUE(joined(cap, fig(1)));
  EXPECT_TRUE(joined(fig(1), fig(3)));
  EXPECT_TRUE(joined(fig(3), fig(5)));
}

// A move line is clipped to the drawing's paper area (0, 0)-(21000, 14850): the crossing nearer
// the line's start replaces it, each end at the height the sloped line has there; a line that is
// upright in plan, one that misses the area and one of no drawing stay as they are.
TEST_F(SectionMove, TheMoveLineIsClippedToThePaperArea) {
  std::string err;
  ASSERT_TRUE(run("new\n", &err)) << err;
  zum = hs::test::drawing();
  ASSERT_NE(zum, nullptr);
  zum->SetPaperArea({0, 0, 21000, 14850}, false);
  struct Case {
    tagRVCT3 in;
    int clipped;
    tagRVCT3 out;
  } cases[] = {
      // along -x, rising 1 per 100: x = 0 lies nearer the start (2000 against 19000).
      {{{2000, 5000, 490}, {1000, 5000, 500}}, 1, {{0, 5000, 510}, {21000, 5000, 300}}},
      // the move line far both ways keeps its sense.
      {{{-90000, 7000, 100}, {90000, 7000, 100}}, 1, {{0, 7000, 100}, {21000, 7000, 100}}},
      // along y at constant height.
      {{{300, 100, 0}, {300, 200, 0}}, 1, {{300, 0, 0}, {300, 14850, 0}}},
      // upright in plan.
      {{{300, 100, 0}, {300, 100, 900}}, 0, {{300, 100, 0}, {300, 100, 900}}},
      // outside the area.
      {{{0, -100, 0}, {50, -100, 0}}, 0, {{0, -100, 0}, {50, -100, 0}}},
  };
  for (const Case& c : cases) {
    tagRVCT3 out;
    EXPECT_EQ(acmdBMvClipLineToSheet(zum->zid, &c.in, &out), c.clipped);
    EXPECT_NEAR(out.s.x, c.out.s.x, 1e-6);
    EXPECT_NEAR(out.s.y, c.out.s.y, 1e-6);
    EXPECT_NEAR(out.s.z, c.out.s.z, 1e-6);
    EXPECT_NEAR(out.e.x, c.out.e.x, 1e-6);
    EXPECT_NEAR(out.e.y, c.out.e.y, 1e-6);
    EXPECT_NEAR(out.e.z, c.out.e.z, 1e-6);
  }
  tagRVCT3 out;
  const tagRVCT3 any{{0, 0, 0}, {1, 1, 0}};
  EXPECT_EQ(acmdBMvClipLineToSheet(-1, &any, &out), 0);
}

}  // namespace

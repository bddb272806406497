// "bedit" step 504 beyond its sessions: a cap that closes the free end of the section's first
// member goes with the section, and the section still moves along its one end joint. The run is
// drawn by "route" through the host's session engine; the cap is laid by the route library's
// end cap (no command puts one at an open end yet).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACMDSRCH.h"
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
  ASSERT_EQ(acmdRouteMakePipeEndCap(zum->firstSheet, &seg, &up, &size, nullptr, 1, 0, ACD_RUN_PIPE, 0, &style, -1, -1,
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

}  // namespace

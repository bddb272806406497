// "slchang" on a run joined to a duct of another sheet, through the host's session engine: a
// change that loses that joint is made, and the host's inter-sheet connection report is asked
// for once through the one handler of its connection table; a change that keeps it asks for
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACMDSRCH.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "level_session.h"
#include "member_msgs.h"
#include "part_record.h"
#include "partengine.h"
#include "session.h"
#include "stepkit.h"
#include "wizard.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

namespace {

// A rectangular run of 400 x 300 drawn by "route": straights 1 and 10, elbows 3 and 5, the riser
// 7; the upper straight 10 ends open at (2800, 3000, 5000).
constexpr const char* kRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4800\nmove 3000 3000\npoint 3000 3000\nkey escape\n"
    "key escape\nexpect idle\n";

class LevelSheets : public LevelSession {
 protected:
  // The run, and a duct on a second sheet joined to the upper straight's open end.
  void draw() {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", kRun, err)) << err.str();
    zum = hs::test::drawing();
    ZGB_sCSys.GetShoki(zum)->general.interSheet = 1;
    BGB_CSheet* other = binitSheetCreate(zum, false, "2");
    ASSERT_TRUE(other);
    upper = bfigNode(zum, 10);
    ASSERT_TRUE(upper);
    const tagRPT3 end = hs::test::port(upper, 1).pos;
    ASSERT_NEAR(end.y, 3000, 1e-6);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, other, "DDCTD01STT", end, {{end.x, end.y + 2000, end.z}, {end.x, end.y, end.z + 1}});
    attr.sysKind = 2;
    for (auto& p : attr.wh) p[0] = 300, p[1] = 400;
    beyond = bobjCreate(other, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(beyond);
    zfigSetBziSetugoInfo(beyond, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::test::port(beyond, 0).partner, upper->id);
  }
  static std::vector<ZFG_CShConnMessageConnect*> reports() {
    std::vector<ZFG_CShConnMessageConnect*> out;
    for (int i = 0; BFG_CConnect* e = bfigGetConnectTbl(i); ++i)
      if (e->MessageId() == ZFG_SHCONN_MESSAGE) out.push_back(static_cast<ZFG_CShConnMessageConnect*>(e));
    return out;
  }
  BGB_CZum* zum = nullptr;
  B_FigNode* upper = nullptr;
  B_FigNode* beyond = nullptr;
};

TEST_F(LevelSheets, AJointToAnotherSheetLostByTheChangeIsReportedOnce) {
  draw();
  ASSERT_TRUE(reports().empty());
  // The upper elbow and straight raised by 1000: the riser follows, the duct of the other sheet
  // keeps its level and its joint is lost.
  ASSERT_TRUE(run("run slchang 502\npick 5\npick 10\npanel 3622 1000\npanel 902 press\nkey escape\nexpect idle\n"));
  EXPECT_NEAR(hs::test::port(upper, 1).pos.z, 6000, 1e-6);
  EXPECT_NEAR(hs::test::port(beyond, 0).pos.z, 5000, 1e-6);
  EXPECT_EQ(hs::test::port(beyond, 0).partner, 0u);
  EXPECT_EQ(hs::test::port(upper, 1).partner, 0u);
  std::vector<ZFG_CShConnMessageConnect*> r = reports();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->Parameter(), 2);
  EXPECT_EQ(r[0]->zid, zum->zid);
  // A second change that loses nothing more leaves the one report as it is.
  ASSERT_TRUE(run("run slchang 502\npick 10\npanel 3622 1000\npanel 902 press\nkey escape\nexpect idle\n"));
  EXPECT_EQ(reports().size(), 1u);
}

TEST_F(LevelSheets, AJointToAnotherSheetThatHoldsAsksForNoReport) {
  draw();
  // The duct of the other sheet goes up with the upper elbow and straight: the joint holds.
  ASSERT_TRUE(run("run slchang 502\npick 5\npick 10\npick " + std::to_string(beyond->id) +
                  "\npanel 3622 1000\npanel 902 press\nkey escape\nexpect idle\n"));
  EXPECT_NEAR(hs::test::port(beyond, 0).pos.z, 6000, 1e-6);
  EXPECT_EQ(hs::test::port(beyond, 0).partner, upper->id);
  EXPECT_TRUE(reports().empty());
}

}  // namespace

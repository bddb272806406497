// "slchang" step 501 on a flexible duct whose bends have radii of their own ("rmnt 502"), through
// the host's session engine: the duct gains vertices at the spots, and each bend keeps its radius.
#include <gtest/gtest.h>

#include <vector>

#include "bend_arc.h"
#include "bziattr.h"
#include "figstore.h"
#include "level_session.h"
#include "member_msgs.h"
#include "drawing_view.h"

namespace {

// A round run of 200 drawn by "route" along x to (3000, 0), up y to (3000, 3000) and on to
// (6000, 3000), turned by "reproute" into a flexible duct (figure 11) from (1000, 0) through both
// corners to (5000, 3000).
constexpr const char* kRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 200\npoint 0 0\n"
    "move 3000 0\npoint 3000 0\nmove 3000 3000\npoint 3000 3000\nmove 6000 3000\npoint 6000 3000\n"
    "key escape\nkey escape\nexpect idle\nrun reproute\npick 1000 0\ndialog 4170 set 1001 \"#0\"\n"
    "dialog 4170 ok\npick 5000 3000\nkey escape\nexpect idle\n";

class LevelFlexBend : public LevelSession {};

TEST_F(LevelFlexBend, EachBendKeepsItsRadiusWhenTheDuctIsSplit) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* flex = bfigNode(hs::test::drawing(), 11);
  ASSERT_TRUE(flex);
  // The first bend, at (3000, 0), 600; the second, at (3000, 3000), 450.
  ASSERT_EQ(sendBendRadii(flex, {{1, 0, 600}, {2, 0, 450}}), 0);
  // Picked at 1500 and 2500, up by 400 (upright rises): four vertices come in before the bends.
  ASSERT_TRUE(run("run slchang 501\npick 1500 0\ndialog 4184 press 3192\ndialog 4184 set 1072 400\n"
                  "dialog 4184 ok\npick 2500 0\nkey escape\nexpect idle\n"));
  ZFG_BziAttrQuery q;
  q.code = BZA_VERTEX;
  ASSERT_EQ(bobjSend(flex, ZFG_MSG_ATTR_QUERY, &q), 0);
  ASSERT_EQ(q.count, 6);
  const auto* v = static_cast<const ZBA_Vertex*>(q.data);
  const struct {
    double x, y, radius;
  } want[] = {{1500, 0, 0}, {1500, 0, 0}, {2500, 0, 0}, {2500, 0, 0}, {3000, 0, 600}, {3000, 3000, 450}};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(v[k].x, want[k].x, 1e-6);
    EXPECT_NEAR(v[k].y, want[k].y, 1e-6);
    EXPECT_DOUBLE_EQ(v[k].radius, want[k].radius);
  }
  zfigBziAttrQueryFree(&q);
}

}  // namespace

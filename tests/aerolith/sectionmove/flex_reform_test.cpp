// The flexible re-form of a slide move: a flexible duct (laid by "reproute" over a round duct run
// drawn by "route") that meets a moved joint at one of its ends gets its end there, its other
// vertices kept; a move off the line of its first stretch keeps the old end as a vertex, a move
// onto its first vertex drops that vertex; read from its last end the edits come in its own order.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RMov.h"
#include "AcmdBEdit03.h"
#include "drawing_view.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "zob_records.h"
#include "../../support/route_session.h"

namespace {

class FlexReform : public RouteSessionTest {
 protected:
  // A 200 round duct through (0, 0), (3000, 0), (3000, 3000), (6000, 3000), turned into one
  // flexible duct from (1000, 0) to (5000, 3000).
  B_FigNode* flexDuct() {
    std::ostringstream s;
    s << "new\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 200\npoint 0 0\nmove 3000 0\n"
         "point 3000 0\nmove 3000 3000\npoint 3000 3000\nmove 6000 3000\npoint 6000 3000\nkey escape\nkey escape\n"
         "expect idle\nrun reproute\npick 1000 0\ndialog 4170 set 1001 \"#0\"\ndialog 4170 ok\npick 5000 3000\n"
         "key escape\nexpect idle\n";
    std::ostringstream err;
    EXPECT_TRUE(session->runText("flex", s.str(), err)) << err.str();
    for (B_FigNode* n : hs::test::figures())
      if (accIsMemberKind(accFigNodeKind(n)) && bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) return n;
    return nullptr;
  }
};

TEST_F(FlexReform, TheEndAtTheJointGoesToTheMovedJoint) {
  B_FigNode* flex = flexDuct();
  ASSERT_NE(flex, nullptr);
  B_CFormVctPt form;
  ASSERT_EQ(bobjGetForm(flex, &form), 1);
  const std::vector<tagRPT3> before = form.Points();
  ASSERT_EQ(before.size(), 5u);   // four vertices and the orientation point
  const double z = before[0].z;
  const tagRPT3 orient{before[4].x - before[3].x, before[4].y - before[3].y, before[4].z - before[3].z};
  struct Case {
    const char* what;
    tagRPT3 joint, to;
    std::vector<std::pair<double, double>> want;   // the vertices in the duct's own order
    int edits;
  } cases[] = {
      {"along the first stretch", {1000, 0, z}, {1500, 0, z}, {{1500, 0}, {3000, 0}, {3000, 3000}, {5000, 3000}}, 1},
      {"off its line", {1000, 0, z}, {1000, 500, z}, {{1000, 500}, {1000, 0}, {3000, 0}, {3000, 3000}, {5000, 3000}}, 2},
      {"onto the first vertex", {1000, 0, z}, {3000, 0, z}, {{3000, 0}, {3000, 3000}, {5000, 3000}}, 2},
      {"from the last end", {5000, 3000, z}, {4500, 3000, z}, {{1000, 0}, {3000, 0}, {3000, 3000}, {4500, 3000}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagACD_BMvSlideWork work;
    tagACD_BMvSlideCand& cand = work.cand[0];
    cand.itemCount = 1;
    cand.items[0].reform = flex;
    cand.items[0].joint = c.joint;
    cand.items[0].gapSeg = {c.joint, c.to};
    ZOB_CVectChangeInfo change;
    ASSERT_EQ(acmdBMvFlexReform(1, &work, &cand, 0, &change), 1);
    const std::vector<tagRPT3> pts = change.form.Points();
    ASSERT_EQ(pts.size(), c.want.size() + 1);
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_NEAR(pts[i].x, c.want[i].first, 1e-6) << i;
      EXPECT_NEAR(pts[i].y, c.want[i].second, 1e-6) << i;
    }
    const tagRPT3& last = pts[c.want.size() - 1];
    EXPECT_NEAR(pts.back().x - last.x, orient.x, 1e-6);
    EXPECT_NEAR(pts.back().y - last.y, orient.y, 1e-6);
    EXPECT_EQ(change.bytes.GetSize(), c.edits);
    // Nothing in the drawing changed.
    B_CFormVctPt now;
    ASSERT_EQ(bobjGetForm(flex, &now), 1);
    EXPECT_EQ(now.GetNum(), before.size());
  }
  // No flexible member at the item, or a joint at neither end: nothing made.
  tagACD_BMvSlideWork work;
  tagACD_BMvSlideCand& cand = work.cand[0];
  cand.itemCount = 1;
  cand.items[0].reform = flex;
  cand.items[0].joint = {2000, 0, z};
  ZOB_CVectChangeInfo change;
  EXPECT_EQ(acmdBMvFlexReform(1, &work, &cand, 0, &change), 0);
  EXPECT_EQ(acmdBMvFlexReform(0, &work, &cand, 0, &change), 0);
  EXPECT_EQ(acmdBMvFlexReform(1, &work, &cand, 1, &change), 0);
}

}  // namespace

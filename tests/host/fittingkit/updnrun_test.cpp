// The taps of a vertical run for its UP/DN annotation: the tap a rise goes on through, the tap
// nearest a point, the face of a tap, the test of a connection that ends a run of members, and
// the UP/DN text of a run by its level reference and options.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figstore.h"
#include "part_drawing.h"
#include "zbo_updn.h"
#include "zbo_updnrun.h"
#include "zbzi.h"
#include "figstore_internal.h"

namespace {

class UpDnRun : public PartDrawing {
 protected:
  // A 400 x 300 duct elbow at (3000, 0, 1000) turning the level run from x 0 upwards.
  B_FigNode* riseElbow() {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTD91L00", {3000, 0, 1000}, {{0, 0, 1000}, {3000, 0, 4000}});
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static const FigPort& port(B_FigNode* n, int i) { return hs::fig::data(n)->ports[size_t(i)]; }
};

TEST_F(UpDnRun, TheRiseGoesOnThroughTheOtherTap) {
  B_FigNode* elbow = riseElbow();
  B_FigNode* straight = duct({0, 5000, 0}, {2000, 5000, 0});
  ASSERT_TRUE(elbow && straight);
  ASSERT_LT(port(elbow, 0).dir.x, -0.999);   // the level end
  ASSERT_GT(port(elbow, 1).dir.z, 0.999);    // the end going up
  struct Case {
    B_FigNode* member;
    int16_t from;
    int answer;
    int16_t to;
  } cases[] = {{elbow, 0, 1, 1}, {elbow, 1, 1, 0}, {straight, 0, 1, 1}, {elbow, 2, 0, 2}, {elbow, -1, 0, -1},
               {nullptr, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    int16_t tap = c.from;
    EXPECT_EQ(zboGetMultiUpDnCtr(c.member, &tap), c.answer);
    EXPECT_EQ(tap, c.to);
  }
}

TEST_F(UpDnRun, TheNearestTapOfAPointInPlan) {
  B_FigNode* straight = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_TRUE(straight);
  struct Case {
    tagRPT3 at;
    int16_t tap;
  } cases[] = {{{100, 300, 0}, 0}, {{1900, -300, 0}, 1}, {{1000, 0, 0}, 0} /* halfway: the first */};
  for (const Case& c : cases) {
    tagZFG_NearTapQuery q;
    q.point = c.at;
    EXPECT_EQ(bobjSend(straight, ZFG_MSG_NEAR_TAP, &q), 0);
    EXPECT_EQ(q.tap, c.tap);
  }
  tagZFG_NearTapQuery q;
  EXPECT_EQ(bobjSend(figure(), ZFG_MSG_NEAR_TAP, &q), FIG_MSG_REFUSED);
}

// A level tap's face stands upright across its axis, 400 wide and 300 high; a vertical tap's
// face lies level, its corners round it in plan.
TEST_F(UpDnRun, TheFaceOfATap) {
  B_FigNode* elbow = riseElbow();
  ASSERT_TRUE(elbow);
  Z_CBzi bzi(elbow, 1);
  tagZOB_BziTapInf inf;
  ASSERT_EQ(bzi.GetBziTapInf(0, 1, 0, 0, &inf), 1);
  const tagRPT3 c = port(elbow, 0).pos;
  EXPECT_EQ(inf.tap, 0);
  EXPECT_EQ(bzi.ChkTate(0, 0), 0);
  EXPECT_EQ(bzi.ChkTate(1, 0), 1);
  EXPECT_NEAR(inf.pt[8].z - c.z, 150, 1e-6);    // top
  EXPECT_NEAR(inf.pt[2].z - c.z, -150, 1e-6);   // bottom
  EXPECT_NEAR(std::fabs(inf.pt[6].y - inf.pt[4].y), 400, 1e-6);   // across, level
  EXPECT_NEAR(inf.pt[6].z, c.z, 1e-6);
  for (int i : {1, 3, 7, 9}) EXPECT_NEAR(inf.pt[i].x, c.x, 1e-6);
  ASSERT_EQ(bzi.GetBziTapInf(1, 1, 0, 0, &inf), 1);
  const tagRPT3 top = port(elbow, 1).pos;
  for (int i : {1, 3, 7, 9}) EXPECT_NEAR(inf.pt[i].z, top.z, 1e-6);
  EXPECT_EQ(bzi.GetBziTapInf(2, 1, 0, 0, &inf), 0);
}

TEST_F(UpDnRun, AConnectionToAPartEndsTheRun) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* b = duct({2000, 0, 0}, {4000, 0, 0});
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  Z_CBziComn comn(a);
  ASSERT_EQ(comn.GetConnectNum(), 1);
  EXPECT_EQ(comn.GetConnectSetugo(0), 0);   // a member goes on
  EXPECT_EQ(comn.GetConnectSetugo(1), -1);  // no such connection
}

TEST_F(UpDnRun, TheUpDnTextByReferenceAndOptions) {
  B_FigNode* elbow = riseElbow();
  ASSERT_TRUE(elbow);
  const double z = port(elbow, 0).pos.z;
  ASSERT_NEAR(z, 1000, 1e-6);
  struct Case {
    uint8_t reference, append, tcb;
    const char* text;
    double value;
  } cases[] = {
      {0, 0, 0, "UP 下端FL+850", 850},  {1, 0, 0, "UP 上端FL+1150", 1150}, {2, 0, 0, "UP 中心FL+1000", 1000},
      {0, 1, 0, "下端FL+850 UP", 850},  {1, 1, 1, "天FL+1150 UP", 1150},   {2, 0, 1, "UP 芯FL+1000", 1000},
      {0, 1, 1, "地FL+850 UP", 850},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZBO_CUpDnMakeTextParm make;
    make.member = elbow;
    make.startTap = 0;
    make.endTap = 1;
    make.reference = c.reference;
    make.append = c.append;
    make.topCentreBottom = c.tcb;
    ASSERT_EQ(zboUpDnMakeText(&make), 1);
    EXPECT_EQ(std::string(make.text), c.text);
    EXPECT_DOUBLE_EQ(make.value, c.value);
    EXPECT_EQ(make.rise, 1);
  }
  // From the top the run falls; a level straight neither climbs nor falls.
  ZBO_CUpDnMakeTextParm down;
  down.member = elbow;
  down.startTap = 1;
  ASSERT_EQ(zboUpDnMakeText(&down), 1);
  EXPECT_EQ(down.rise, -1);
  EXPECT_EQ(std::string(down.text).substr(0, 3), "DN ");
  ZBO_CUpDnMakeTextParm level;
  level.member = duct({0, 3000, 0}, {2000, 3000, 0});
  level.startTap = 0;
  EXPECT_EQ(zboUpDnMakeText(&level), 0);
  EXPECT_EQ(level.text[0], 0);
}

}  // namespace

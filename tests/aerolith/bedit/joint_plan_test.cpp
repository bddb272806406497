// Where the pair flanges of an inserted part go: a valve of 100A between pipes (and beside a
// pair flange or open), the joint the end matching chose walked first, and a part of the sanitary
// figure kind, whose open ports all take one.
#include "part_drawing.h"

#include <vector>

#include "ACD/AcmdBEdit01.h"
#include "acl_flange.h"
#include "partengine.h"

namespace {

class JointPlan : public PartDrawing {
 protected:
  B_FigNode* pipe(double a, double b) { return part("PIPEPSGP", {a, 0, 0}, {b, 0, 0}, 100, 0, 0); }
  B_FigNode* valve(double a, double b, uint32_t kind = FIG_KIND_MEMBER) {
    return part("ZVCAS2H01F", {a, 0, 0}, {b, 0, 0}, 100, 0, 0, 0, kind);
  }
  static void join(std::vector<B_FigNode*> figs) {
    for (B_FigNode* f : figs) zfigSetBziSetugoInfo(f, 0, 0, nullptr, nullptr);
  }
  void SetUp() override {
    PartDrawing::SetUp();
    acmdBziSounyuWork.code.bFlange = 1;   // the selection asks for pair flanges
  }
  void TearDown() override {
    acmdBziSounyuWork.lastIndex = -1;
    acmdBziSounyuWork.code.bFlange = 0;
    PartDrawing::TearDown();
  }
};

TEST_F(JointPlan, JointsInOrderTheChosenOneFirst) {
  B_FigNode* left = pipe(0, 2000);
  B_FigNode* v = valve(2000, 2250);
  B_FigNode* right = pipe(2250, 4000);
  ASSERT_TRUE(left && v && right);
  join({left, v, right});
  struct Case {
    int lastIndex;
    std::vector<int16_t> order;
  } cases[] = {{-1, {0, 1}}, {1, {1, 0}}, {0, {0, 1}}, {5, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastIndex);
    acmdBziSounyuWork.lastIndex = c.lastIndex;
    tagACD_BziJointFinish plan;
    acmdBziSounyuJointPlan(v, &plan);
    EXPECT_EQ(plan.jointOrder, c.order);
    EXPECT_EQ(plan.pairTaps, c.order);   // both neighbours are plain straights
    EXPECT_EQ(plan.flangeFlag, 1);
  }
}

TEST_F(JointPlan, OpenPortsFirstAndNoneAgainstAFlange) {
  // Port 0 joined to a pair flange, port 1 open.
  B_FigNode* flange = part("ZFLGPLT10S", {1980, 0, 0}, {2000, 0, 0}, 100, 0, 0);
  B_FigNode* v = valve(2000, 2250);
  ASSERT_TRUE(flange && v);
  join({flange, v});
  tagACD_BziJointFinish plan;
  acmdBziSounyuJointPlan(v, &plan);
  EXPECT_EQ(plan.jointOrder, std::vector<int16_t>{0});
  EXPECT_EQ(plan.pairTaps, std::vector<int16_t>{1});
  EXPECT_EQ(plan.flangeFlag, 1);
}

TEST_F(JointPlan, ASanitaryPartTakesThemAtEveryOpenPort) {
  B_FigNode* v = valve(0, 250, FIG_KIND_MEMBER_600);
  ASSERT_NE(v, nullptr);
  tagACD_BziJointFinish plan;
  acmdBziSounyuJointPlan(v, &plan);
  EXPECT_EQ(plan.flangeFlag, 2);
  EXPECT_TRUE(plan.jointOrder.empty());
  EXPECT_EQ(aclBziPairFlangCreateAll(v, 1), 2);
}

}  // namespace

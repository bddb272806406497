// The branch-group services of the route drag: a tee in a run of pipes, its branch two pipes
// long ending at a unit. The group of the tee, stopped at its run ports, is the tee and its
// branch; the unit stays and its joint is listed; the cut frees the run's joints only.
#include <gtest/gtest.h>

#include "acmd_vrxgroup.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class GroupMove : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT92S00", {1000, 0, 0}, {{0, 0, 0}, {2000, 0, 0}, {1000, 1000, 0}});
    sizes(&attr, 50, 0, 0, 0);
    tee = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(tee);
    const std::vector<FigPort> tp = hs::fig::data(tee)->ports;
    ASSERT_EQ(tp.size(), 3u);
    a = pipe({0, 0, 0}, tp[0].pos);
    b = pipe(tp[1].pos, {2000, 0, 0});
    c = pipe(tp[2].pos, {1000, 600, 0});
    d = pipe({1000, 600, 0}, {1000, 1200, 0});
    ASSERT_TRUE(a && b && c && d);
    unit = hs::fig::createFigure(sheet, 0x50120);
    FigPort p = hs::fig::data(d)->ports[1];
    p.dir = {0, -1, 0};
    p.partner = 0;
    p.partnerPort = -1;
    hs::fig::data(unit)->ports = {p};
    hs::fig::createFigure(sheet, FIG_KIND_PORT, unit);
    for (B_FigNode* n : {tee, a, b, c, d, unit}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(d)->ports[1].partner, unit->id);
    ASSERT_EQ(hs::fig::data(tee)->ports[2].partner, c->id);
  }
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) { return part("PIPEPSGP", s, e, 50, 0, 0); }
  B_FigNode *tee = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *unit = nullptr;
};

TEST_F(GroupMove, TheGroupOfATeeStoppedAtItsRunIsTheTeeAndItsBranch) {
  ACC_CmpMvMap moved;
  const std::set<int32_t> stops{0, 1};
  const int32_t flags[4] = {1, 1, 1, 1};
  EXPECT_EQ(acmdVRXGroupGetMoveNodeInfo(tee, &moved, flags, &stops, 0), 3);
  ASSERT_EQ(moved.size(), 3u);
  ASSERT_TRUE(moved.count(tee) && moved.count(c) && moved.count(d));
  EXPECT_EQ(moved[tee].front().skip, 1);   // the caller moves the start member itself
  EXPECT_EQ(moved[tee].front().kind, 1);
  EXPECT_EQ(moved[c].front().skip, 0);
  EXPECT_EQ(moved[c].front().node, c);
  EXPECT_EQ(moved[d].front().depth, 2);
  // The unit stays: its joint to the branch is listed with both tap points.
  std::vector<tagACC_CmpReJointNodeInfo> joints;
  EXPECT_EQ(acmdVRXGroupGetJointNodeInfo(&moved, &joints), 1);
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0].a, d);
  EXPECT_EQ(joints[0].tapA, 1);
  EXPECT_EQ(joints[0].b, unit);
  EXPECT_EQ(joints[0].tapB, 0);
  EXPECT_DOUBLE_EQ(joints[0].pointA.y, 1200);
  EXPECT_DOUBLE_EQ(joints[0].pointB.y, 1200);
  // The cut frees the tee from the run and keeps the branch and the unit joined.
  std::vector<tagACC_CmpReJointNodeInfo> cut;
  EXPECT_EQ(acmdVRXGroupCutMoveNodeInfo(&moved, &cut), 2);
  EXPECT_EQ(cut.size(), 2u);
  EXPECT_EQ(hs::fig::data(tee)->ports[0].partner, 0u);
  EXPECT_EQ(hs::fig::data(tee)->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, 0u);
  EXPECT_EQ(hs::fig::data(tee)->ports[2].partner, c->id);
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, unit->id);
}

TEST_F(GroupMove, WithoutStopsTheGroupIsTheWholeRunAndADeadStartHasNone) {
  ACC_CmpMvMap moved;
  EXPECT_EQ(acmdVRXGroupGetMoveNodeInfo(tee, &moved, nullptr, nullptr, 0), 5);
  EXPECT_TRUE(moved.count(a) && moved.count(b));
  EXPECT_FALSE(moved.count(unit));
  // Started from the branch pipe, stopped towards the tee: the branch beyond it only.
  const std::set<int32_t> towardsTee{0};
  EXPECT_EQ(acmdVRXGroupGetMoveNodeInfo(c, &moved, nullptr, &towardsTee, 0), 2);
  EXPECT_TRUE(moved.count(c) && moved.count(d));
  ASSERT_EQ(bobjDelete(d, 0), 0);
  EXPECT_EQ(acmdVRXGroupGetMoveNodeInfo(d, &moved, nullptr, nullptr, 0), 0);
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(acmdVRXGroupCutMoveNodeInfo(nullptr, nullptr), 0);
  EXPECT_EQ(acmdVRXGroupGetJointNodeInfo(&moved, nullptr), 0);
}

}  // namespace

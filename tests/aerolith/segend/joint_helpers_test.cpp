// The route command's joint helpers at a run end, read back from the drawing: the joint member
// laid again for a new incoming leg, the outline of an end, the tapered size change of a
// rectangular run, and the small geometry and part-object helpers they stand on.
#include <cmath>
#include "../fittings/fit_fixture.h"
#include "ACC_BziAccess.h"
#include "ACC_Geom.h"
#include "AcmdRootDrv.h"
#include "AcmdRootJoin.h"
#include "zbzi.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class JointHelpers : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    acmdRouteEndInit(&end);
    for (auto& r : shoki->scaleRows) r.flangeWidth = 0;
    shoki->marume.transByLength = 0;
    AGB_sCSys.transAngle = 30;
    AGB_sCSys.levelRef = 0;
    acmdRouteBindContext();
  }
  void TearDown() override {
    acmdRootRun.list1 = nullptr;
    routeContextAtLoad();
    hs::resetAll();
  }
  // The two axis ends of a straight, from its ports.
  std::pair<tagRPT3, tagRPT3> ends(B_FigNode* n) {
    const auto& p = hs::test::portsOf(n);
    return {p.at(0).pos, p.at(1).pos};
  }
  bool joined(B_FigNode* a, B_FigNode* b) {
    for (const hs::test::PortView& p : hs::test::portsOf(a))
      if (p.partner == b->id) return true;
    return false;
  }
  tagACD_RootMember end;
};

TEST_F(JointHelpers, CrossPerpendicularStartsAtTheSegmentStart) {
  const tagRVCT3 r = accSeg3CrossPerp({{1, 1, 1}, {3, 1, 1}}, {{5, 5, 5}, {5, 8, 5}});
  expectSameLine(r, {{1, 1, 1}, {1, 1, 7}});
  // Parallel lines leave a line of no length.
  const tagRVCT3 z = accSeg3CrossPerp({{0, 0, 0}, {1, 0, 0}}, {{0, 2, 0}, {-4, 2, 0}});
  EXPECT_LT(z.Length(), 1e-12);
}

TEST_F(JointHelpers, DestroyedPartObjectReadsNothing) {
  B_FigNode* duct = rectDuct({0, 0, 0}, {1000, 0, 0});
  Z_CBzi bzi(duct, 1);
  ASSERT_EQ(bzi.GetFlngCnt(), 2);
  accDestroyBzi(&bzi);
  EXPECT_EQ(bzi.GetNode(), nullptr);
  EXPECT_EQ(bzi.GetFlngCnt(), 0);
  accDestroyBzi(nullptr);
}

// The run leaves the open end of a straight at (0,0,0); the elbow's incoming leg ends 300 back
// inside the member, at the elbow's first port.
TEST_F(JointHelpers, RebuiltJointEndsWhereTheNewLegStarts) {
  B_FigNode* far = rectDuct({-2000, 0, 0}, {-1000, 0, 0}, 400, 300, 0, true);
  B_FigNode* member = rectDuct({-1000, 0, 0}, {0, 0, 0}, 400, 300, 0, true);
  ASSERT_TRUE(joined(far, member));
  end.node = member;
  end.sheet = sheet;
  end.endState = ACD_END_OPEN;
  end.axisVectors.axisUp = {0, 0, 1};
  const tagRVCT3 old{{0, 0, 0}, {0, 1000, 0}};
  struct Row {
    int32_t mode;
    tagRPT3 legStart;
    double openX;   // where the member's open end lies afterwards
  } rows[] = {
      {ACD_BUILD_COMMIT, {-300, 0, 0}, -300},
      {ACD_BUILD_RELAY_COMMIT, {-300, 0, 0}, -300},
      {ACD_BUILD_PREVIEW, {-300, 0, 0}, 0},
      {ACD_BUILD_RELAY_PREVIEW, {-300, 0, 0}, 0},
      {ACD_BUILD_COMMIT, {-300, 80, 0}, 0},     // off the axis
      {ACD_BUILD_PREVIEW, {-1200, 0, 0}, 0},    // beyond the member's far end, previewed
      {ACD_BUILD_COMMIT, {-2300, 0, 0}, 0},     // beyond the run laid before it
      {ACD_BUILD_COMMIT, {200, 0, 0}, 0},       // ahead of its open end
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    SCOPED_TRACE(r.legStart.x);
    open();
    far = rectDuct({-2000, 0, 0}, {-1000, 0, 0}, 400, 300, 0, true);
    member = rectDuct({-1000, 0, 0}, {0, 0, 0}, 400, 300, 0, true);
    end.node = member;
    end.sheet = sheet;
    const size_t before = hs::test::figures(zum).size();
    tagRVCT3 leg{{r.legStart.x - 1000, r.legStart.y, 0}, r.legStart};
    const tagRVCT3 legIn = leg;
    B_FigNode* joint = acmdRouteRebuildJoint(acmdRootContext, zum, &end, &old, &leg, r.mode);
    expectSameLine(leg, legIn);
    ASSERT_NE(joint, nullptr);
    ASSERT_TRUE(bfigIsAlive(joint));
    auto [a, b] = ends(joint);
    const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    EXPECT_NEAR(lo, -1000, 1e-6);
    EXPECT_NEAR(hi, r.openX, 1e-6);
    EXPECT_TRUE(joined(far, joint));
    if (r.openX == 0) {
      EXPECT_EQ(joint, member);
      EXPECT_EQ(hs::test::figures(zum).size(), before);
    }
  }
  // No member at the end: nothing to rebuild.
  tagACD_RootMember none;
  acmdRouteEndInit(&none);
  tagRVCT3 leg{{-1300, 0, 0}, {-300, 0, 0}};
  EXPECT_EQ(acmdRouteRebuildJoint(acmdRootContext, zum, &none, &old, &leg, ACD_BUILD_COMMIT), nullptr);
}

// A leg ending behind the member, in the straight the run laid before it: the member gives way
// and that straight's open end moves back to the leg's end (or stays, when the leg ends there).
TEST_F(JointHelpers, RebuiltJointReachesIntoTheStraightLaidBefore) {
  const tagRVCT3 old{{0, 0, 0}, {0, 1000, 0}};
  for (const double x : {-1200.0, -1000.0}) {
    SCOPED_TRACE(x);
    open();
    B_FigNode* first = rectDuct({-3000, 0, 0}, {-2000, 0, 0}, 400, 300, 0, true);
    B_FigNode* far = rectDuct({-2000, 0, 0}, {-1000, 0, 0}, 400, 300, 0, true);
    B_FigNode* member = rectDuct({-1000, 0, 0}, {0, 0, 0}, 400, 300, 0, true);
    ASSERT_TRUE(joined(first, far));
    ASSERT_TRUE(joined(far, member));
    end.node = member;
    end.sheet = sheet;
    end.endState = ACD_END_OPEN;
    end.axisVectors.axisUp = {0, 0, 1};
    tagRVCT3 leg{{x - 1000, 0, 0}, {x, 0, 0}};
    B_FigNode* joint = acmdRouteRebuildJoint(acmdRootContext, zum, &end, &old, &leg, ACD_BUILD_COMMIT);
    ASSERT_TRUE(joint && bfigIsAlive(joint));
    EXPECT_FALSE(bfigIsAlive(member));
    EXPECT_EQ(end.node, joint);
    auto [a, b] = ends(joint);
    EXPECT_NEAR(std::min(a.x, b.x), -2000, 1e-6);
    EXPECT_NEAR(std::max(a.x, b.x), x, 1e-6);
    EXPECT_TRUE(joined(first, joint));
  }
}

TEST_F(JointHelpers, OutlineOnlyAtAnOpenEndOfTheRunsKindWhenCommitting) {
  B_FigNode* member = rectDuct({-1000, 0, 0}, {0, 0, 0});
  B_CListForm form;
  acmdRootRun.list1 = &form;
  end.node = member;
  end.sheet = sheet;
  end.axisVectors.axisUp = {0, 0, 1};
  end.runKind = ACD_RUN_RECT;
  const tagRVCT3 line{{0, 0, 0}, {600, 0, 0}};
  const tagACD_RouteSize s = size(400, 300);
  struct Row {
    uint8_t meeting;
    int32_t mode;
    uint8_t runKind;
    int drawn;
  } rows[] = {
      {ACD_END_OPEN, ACD_BUILD_COMMIT, ACD_RUN_RECT, 1},   {ACD_END_OPEN, ACD_BUILD_RELAY_COMMIT, ACD_RUN_RECT, 1},
      {ACD_END_BEND93, ACD_BUILD_COMMIT, ACD_RUN_RECT, 1}, {ACD_END_OPEN, ACD_BUILD_PREVIEW, ACD_RUN_RECT, 0},
      {ACD_END_OPEN, ACD_BUILD_RELAY_PREVIEW, ACD_RUN_RECT, 0}, {ACD_END_SIDE, ACD_BUILD_COMMIT, ACD_RUN_RECT, 0},
      {ACD_END_POINT, ACD_BUILD_COMMIT, ACD_RUN_RECT, 0},  {ACD_END_OPEN, ACD_BUILD_COMMIT, ACD_RUN_ROUND, 0},
  };
  const size_t figures = hs::test::figures(zum).size();
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.meeting) * 100 + r.mode * 10 + r.runKind);
    form.DelAll();
    end.endState = r.meeting;
    EXPECT_EQ(acmdRouteMakeOutlineForm(acmdRootContext, sheet, &end, &s, line, r.runKind, 0, r.mode), r.drawn);
    const std::vector<tagRPT3> pts = points(form);
    EXPECT_EQ(!pts.empty(), r.drawn == 1);
    for (const tagRPT3& p : pts) {
      EXPECT_GE(p.x, -1e-6);
      EXPECT_LE(p.x, 600 + 1e-6);
      EXPECT_LE(std::fabs(p.y), 200 + 1e-6);
    }
  }
  // The drawing itself never changes.
  EXPECT_EQ(hs::test::figures(zum).size(), figures);
  acmdRootRun.list1 = nullptr;
  end.endState = ACD_END_OPEN;
  EXPECT_EQ(acmdRouteMakeOutlineForm(acmdRootContext, sheet, &end, &s, line, ACD_RUN_RECT, 0, ACD_BUILD_COMMIT), 0);
}

// A 600 x 300 end meets a 400 x 300 run: a taper of 200 over 30 degrees, centred:
// 200 / (2 tan 15) = 373.2; one-sided (flush towards a side): 200 / tan 30 = 346.4.
TEST_F(JointHelpers, RectangularSizeChangeTapersAndKeepsTheAlignment) {
  struct Row {
    uint8_t side;
    double length;
    double offset;   // sideways shift of the run's far end
  } rows[] = {{0, 200 / (2 * std::tan(M_PI / 12)), 0}, {1, 200 / std::tan(M_PI / 6), 100},
              {2, 200 / std::tan(M_PI / 6), -100}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.side);
    open();
    for (auto& row : shoki->scaleRows) row.flangeWidth = 0;
    shoki->marume.transByLength = 0;
    tagRVCT3 seg{{0, 0, 0}, {100, 0, 0}};
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize e = size(600, 300), run = size(400, 300);
    acmdRootRun.lastCreated = nullptr;
    double level = -1;
    acmdRouteJointGeometry(acmdRootContext, sheet, &seg, &up, &e, &run, 10.0, ACD_RUN_RECT, 0, 0, r.side, nullptr, -1,
                           -1,
                           ACD_BUILD_COMMIT, 0, &level, 0);
    B_FigNode* t = acmdRootRun.lastCreated;
    ASSERT_NE(t, nullptr);
    const auto& ports = hs::test::portsOf(t);
    ASSERT_EQ(ports.size(), 2u);
    const hs::test::PortView& wide = ports[0].size[0] > ports[1].size[0] ? ports[0] : ports[1];
    const hs::test::PortView& narrow = &wide == &ports[0] ? ports[1] : ports[0];
    EXPECT_LT(dist(wide.pos, {100, 0, 0}), 1e-6);
    EXPECT_EQ(wide.size[0], 600);
    EXPECT_EQ(narrow.size[0], 400);
    EXPECT_NEAR(narrow.pos.x, 100 + r.length, 1e-6);
    EXPECT_NEAR(std::fabs(narrow.pos.y), std::fabs(r.offset), 1e-6);
    // The run goes on from the narrow end, straight ahead.
    EXPECT_LT(dist(seg.e, narrow.pos), 1e-6);
    EXPECT_NEAR(seg.s.y, seg.e.y, 1e-9);
    EXPECT_GT(seg.e.x, seg.s.x);
    EXPECT_NEAR(level, 0, 1e-9);
  }
  // A preview makes nothing but hands the same line back; equal sizes do nothing at all.
  open();
  for (auto& row : shoki->scaleRows) row.flangeWidth = 0;
  shoki->marume.transByLength = 0;
  const size_t before = hs::test::figures(zum).size();
  tagRVCT3 seg{{0, 0, 0}, {100, 0, 0}};
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize e = size(600, 300), run = size(400, 300);
  B_CListForm form;
  acmdRouteJointGeometry(acmdRootContext, sheet, &seg, &up, &e, &run, 10.0, ACD_RUN_RECT, 0, 0, 0, &form, -1, -1,
                         ACD_BUILD_PREVIEW, 0, nullptr, 0);
  EXPECT_EQ(hs::test::figures(zum).size(), before);
  EXPECT_FALSE(points(form).empty());
  EXPECT_NEAR(seg.e.x, 100 + 200 / (2 * std::tan(M_PI / 12)), 1e-6);
  tagRVCT3 same{{0, 0, 0}, {100, 0, 0}};
  tagACD_RouteSize a = size(400, 300), b = size(400, 300);
  acmdRouteJointGeometry(acmdRootContext, sheet, &same, &up, &a, &b, 10.0, ACD_RUN_RECT, 0, 0, 0, nullptr, -1, -1,
                         ACD_BUILD_COMMIT,
                         0, nullptr, 0);
  expectSameLine(same, {{0, 0, 0}, {100, 0, 0}});
  EXPECT_EQ(hs::test::figures(zum).size(), before);
}

}  // namespace

namespace {

// Round ducts and pipes: the reducing socket at the end of a straight of the end's size, both
// ways round; the run goes on from its far port. Equivalent pipe sizes need a socket only when
// the caller forces one.
TEST_F(JointHelpers, RoundAndPipeSizeChangeLaysTheSocketAtTheRunEnd) {
  struct Row {
    uint8_t kind;
    int16_t endSize, runSize;
    int force;
    const char* code;   // null: no socket
  } rows[] = {
      {ACD_RUN_ROUND, 250, 200, 0, "DSPID01SCT"}, {ACD_RUN_ROUND, 200, 250, 0, "DSPID01SCT"},
      {ACD_RUN_PIPE, 50, 40, 0, "JNEJT01SCT"},    {ACD_RUN_PIPE, 40, 50, 0, "JNEJT01SCT"},
      {ACD_RUN_DRAIN, 65, 50, 0, "JNEJT01SCT"},   {ACD_RUN_DRAIN, 50, 65, 0, "JNEJT01SCT"},
      {ACD_RUN_PIPE, 15, 13, 0, nullptr},         {ACD_RUN_PIPE, 13, 15, 1, "JNEJT01SCT"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << int(r.kind) << " " << r.endSize << "->" << r.runSize << " force "
                                    << r.force);
    hs::resetAll();
    open();
    acmdRouteBindContext();
    setFamily(0, "JNEJ");
    B_FigNode* member = straight({{-1000, 0, 0}, {100, 0, 0}}, r.kind, size(r.endSize));
    ASSERT_NE(member, nullptr);
    const size_t before = hs::test::figures(zum).size();
    tagRVCT3 seg{{0, 0, 0}, {100, 0, 0}};
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize e = size(r.endSize), run = size(r.runSize);
    double level = -1;
    acmdRootRun.lastCreated = nullptr;
    acmdRouteJointGeometry(acmdRootContext, sheet, &seg, &up, &e, &run, 10.0, r.kind, 0, 0, 0, nullptr, -1, -1,
                           ACD_BUILD_COMMIT,
                           r.force, &level, 0);
    if (!r.code) {
      EXPECT_EQ(hs::test::figures(zum).size(), before);
      EXPECT_EQ(e.size1, r.runSize);   // the end takes the run's designation
      expectSameLine(seg, {{0, 0, 0}, {100, 0, 0}});
      continue;
    }
    ASSERT_EQ(hs::test::figures(zum).size(), before + 1);
    B_FigNode* t = acmdRootRun.lastCreated;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(hs::test::codeOf(t), r.code);
    const auto& ports = hs::test::portsOf(t);
    ASSERT_EQ(ports.size(), 2u);
    const hs::test::PortView& near = dist(ports[0].pos, {100, 0, 0}) < dist(ports[1].pos, {100, 0, 0}) ? ports[0] : ports[1];
    const hs::test::PortView& far = &near == &ports[0] ? ports[1] : ports[0];
    // The socket meets the straight at the run end with the end's size.
    EXPECT_LT(dist(near.pos, {100, 0, 0}), 1e-6);
    EXPECT_EQ(near.size[0], r.endSize);
    EXPECT_EQ(near.partner, member->id);
    const hs::test::PortView& partner = hs::test::port(member, near.partnerPort);
    EXPECT_LT(dist(partner.pos, near.pos), 1e-6);
    EXPECT_LT(dot(partner.dir, near.dir), -0.9999);
    // Its far port has the run's size, ahead on the run, and the run goes on from it.
    EXPECT_EQ(far.size[0], r.runSize);
    EXPECT_GT(far.pos.x, 100);
    EXPECT_NEAR(far.pos.y, 0, 1e-9);
    EXPECT_LT(dist(seg.e, far.pos), 1e-6);
    EXPECT_GT(seg.e.x, seg.s.x);
    EXPECT_EQ(run.size1, r.runSize);
    EXPECT_NEAR(level, 0, 1e-9);
  }
}

}  // namespace

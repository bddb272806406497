// The cap joint of a pipe run on a real drawing: the joint piece at the run end, its sizes and
// ports read back from the drawing, the trial equal to the creation, the size change that asks for it,
// and the failures that make nothing.
#include "fit_fixture.h"
#include "AcmdRootSize.h"
#include "AcmdRouteDispatch.h"
#include "drawing_view.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

class CapJoint : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    acmdRootContext = ctx;
    shoki->general.divideStraight = 0;
  }
  void TearDown() override { routeContextAtLoad(); }
  int cap(tagRVCT3* l1, tagRVCT3* l2, tagACD_RouteSize* a, tagACD_RouteSize* b, int32_t mode, B_CListForm* list) {
    tagRPT3 dir{0, 0, 1};
    return acmdRouteMakeCapJoint(sheet, l1, l2, &dir, a, b, list, list ? 1 : 0, mode, ACD_RUN_PIPE, 0, &ctx, 0, -1,
                                 -1, 0);
  }
  size_t figureCount() { return hs::test::figures(zum).size(); }
};

TEST_F(CapJoint, TheJointSitsAtTheRunEndAndTheTrialEqualsTheCreation) {
  for (int16_t s : {20, 50}) {
    SCOPED_TRACE(s);
    Fittings::SetUp();
    acmdRootContext = ctx;
    const tagRVCT3 run{{0, 0, 0}, {1000, 0, 0}}, beyond{{1000, 0, 0}, {1500, 0, 0}};
    tagRVCT3 t1 = run, t2 = beyond, m1 = run, m2 = beyond;
    tagACD_RouteSize ta = size(s), tb = size(s), ma = size(s), mb = size(s);
    B_CListForm list;
    ASSERT_EQ(cap(&t1, &t2, &ta, &tb, 1, &list), 1);
    EXPECT_GT(list.GetEntryNum(), 0u);
    EXPECT_EQ(figureCount(), 0u);
    ASSERT_EQ(cap(&m1, &m2, &ma, &mb, 0, nullptr), 1);
    ASSERT_EQ(figureCount(), 1u);
    EXPECT_EQ(lastCode(), "JTMRT01CAP");
    expectSameLine(t1, m1);
    expectSameLine(t2, m2);
    EXPECT_EQ(ma.size1, s);
    EXPECT_EQ(mb.size1, s);
    // The lines come back as the joint's legs: its ports on the run's line short of the run
    // end and on the line beyond it, each of the run's size, each joined by a run laid up to it.
    const hs::test::FigureView dView = hs::test::view(work.lastCreated);
    const hs::test::FigureView* d = &dView;
    ASSERT_EQ(d->ports.size(), 2u);
    for (const hs::test::PortView& p : d->ports) {
      EXPECT_NEAR(p.pos.y, 0, 1e-6);
      EXPECT_NEAR(p.pos.z, 0, 1e-6);
      EXPECT_EQ(p.size[0], s);
    }
    EXPECT_GT(m1.s.x, 0);
    EXPECT_LT(m1.s.x, 1000);
    EXPECT_GT(m2.e.x, 1000);
    EXPECT_LT(m2.e.x, 1500);
    ASSERT_NE(straight({run.s, m1.s}, ACD_RUN_PIPE, size(s)), nullptr);
    ASSERT_NE(straight({m2.e, beyond.e}, ACD_RUN_PIPE, size(s)), nullptr);
    expectPortsMeet(work.lastCreated, 2);
  }
}

// A pipe size change of the cap style joins the two sizes with the cap joint at the run end.
TEST_F(CapJoint, TheSizeChangeOfTheCapStyleMakesTheCapJoint) {
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
  tagRPT3 dir{0, 0, 1};
  tagACD_RouteSize from = size(50), to = size(40);
  B_CListForm forms;
  acmdRouteMakeSizeChange(acmdRootContext, sheet, &seg, &dir, &from, &to, 10.0, ACD_RUN_PIPE, 0, 2, 0, &forms, -1, -1,
                          0, 0, nullptr, 0);
  ASSERT_EQ(figureCount(), 1u);
  EXPECT_EQ(lastCode(), "JTMRT01CAP");
  // The joint starts at the run end with the run's size and ends where the run goes on, with
  // the new size.
  const hs::test::FigureView dView = hs::test::view(work.lastCreated);
    const hs::test::FigureView* d = &dView;
  ASSERT_EQ(d->ports.size(), 2u);
  const hs::test::PortView& near = d->ports[0].pos.x < d->ports[1].pos.x ? d->ports[0] : d->ports[1];
  const hs::test::PortView& far = &near == &d->ports[0] ? d->ports[1] : d->ports[0];
  EXPECT_NEAR(near.pos.x, 1000, 1e-6);
  EXPECT_NEAR(near.pos.y, 0, 1e-6);
  EXPECT_EQ(near.size[0], 50);
  EXPECT_GT(far.pos.x, 1000);
  EXPECT_NEAR(far.pos.y, 0, 1e-6);
  EXPECT_EQ(far.size[0], 40);
  EXPECT_EQ(to.size1, 40);
  EXPECT_LT(dist(seg.e, far.pos), 1e-6);
  ASSERT_NE(straight({{0, 0, 0}, near.pos}, ACD_RUN_PIPE, size(50)), nullptr);
  ASSERT_NE(straight({far.pos, {2000, 0, 0}}, ACD_RUN_PIPE, size(40)), nullptr);
  expectPortsMeet(work.lastCreated, 2);
}

// No sheet, no line or no size: nothing made, the lines as they came.
TEST_F(CapJoint, BadInputMakesNothing) {
  const tagRVCT3 run{{0, 0, 0}, {1000, 0, 0}}, beyond{{1000, 0, 0}, {1500, 0, 0}};
  tagRPT3 dir{0, 0, 1};
  for (int32_t mode : {0, 1}) {
    tagRVCT3 a = run, b = beyond;
    tagACD_RouteSize s1 = size(50), s2 = size(50);
    B_CListForm list;
    EXPECT_EQ(acmdRouteMakeCapJoint(nullptr, &a, &b, &dir, &s1, &s2, &list, 1, mode, ACD_RUN_PIPE, 0, &ctx, 0, -1, -1, 0), 0);
    EXPECT_EQ(acmdRouteMakeCapJoint(sheet, nullptr, &b, &dir, &s1, &s2, &list, 1, mode, ACD_RUN_PIPE, 0, &ctx, 0, -1, -1, 0), 0);
    EXPECT_EQ(acmdRouteMakeCapJoint(sheet, &a, nullptr, &dir, &s1, &s2, &list, 1, mode, ACD_RUN_PIPE, 0, &ctx, 0, -1, -1, 0), 0);
    EXPECT_EQ(acmdRouteMakeCapJoint(sheet, &a, &b, &dir, nullptr, &s2, &list, 1, mode, ACD_RUN_PIPE, 0, &ctx, 0, -1, -1, 0), 0);
    expectSameLine(a, run);
    expectSameLine(b, beyond);
    EXPECT_EQ(list.GetEntryNum(), 0u);
  }
  EXPECT_EQ(figureCount(), 0u);
}

}  // namespace

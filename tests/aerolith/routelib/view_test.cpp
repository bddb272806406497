// Route library: plan and section views (plan lists, the plan behind a section, the section
// transform and linked figures).
#include <gtest/gtest.h>

#include "bgb_danmen.h"
#include <cmath>

#include "Acmdrolb.h"
#include "figstore.h"
#include "framekit.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "AcmdRouteSizeRec.h"

namespace {

class Views : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plan = hs::test::drawing();
    plan->scale1 = 1.0;
    plan->baseX = 100;
    plan->baseY = 50;
    section = hs::test::addDrawing();
    section->scale1 = 2.0;
    section->side.SetKindOfPlan(BGB_PLAN_SECTION);
    tagBGB_Danmen dm;
    dm.plan = plan;
    dm.kind = 1;
    dm.axis = {{0, 0, 0}, {1000, 1000, 0}};
    section->side.SetDanmenInf(&dm);
    plan->side.AddHeimenInf({section->zid});
  }
  BGB_CZum* plan = nullptr;
  BGB_CZum* section = nullptr;
};

TEST_F(Views, PlanListsAndThePlanBehindASection) {
  BGB_CZum* other = hs::test::addDrawing();
  EXPECT_EQ(acmdIsSameOrPlanSheet(plan->zid, plan->zid), 1);
  EXPECT_EQ(acmdIsSameOrPlanSheet(plan->zid, section->zid), 1);
  EXPECT_EQ(acmdIsSameOrPlanSheet(plan->zid, other->zid), 0);
  EXPECT_EQ(acmdIsSameOrPlanSheet(plan->zid, 99), 0);
  EXPECT_EQ(acmdSheetHasLinkedView(plan), 1);
  EXPECT_EQ(acmdSheetHasLinkedView(section), 1);
  EXPECT_EQ(acmdSheetHasLinkedView(other), 0);
  EXPECT_EQ(acmdSheetHasLinkedView(nullptr), 0);
  int16_t id = -1;
  acmdGetPlanSheetId(section->zid, &id);
  EXPECT_EQ(id, plan->zid);
  acmdGetPlanSheetId(other->zid, &id);
  EXPECT_EQ(id, other->zid);
  // A section without a base plan names itself.
  tagBGB_Danmen lone;
  other->side.SetKindOfPlan(BGB_PLAN_SECTION);
  other->side.SetDanmenInf(&lone);
  acmdGetPlanSheetId(other->zid, &id);
  EXPECT_EQ(id, other->zid);
  other->side.SetKindOfPlan(7);   // other kinds leave the output alone
  id = 42;
  acmdGetPlanSheetId(other->zid, &id);
  EXPECT_EQ(id, 42);
}

// A point carried between a plan and its section lands where the host carries the plan's
// figures: a front section shows a plan point (x, y, z) as (x, z, -y), a right side section as
// (-z, y, x); carried back, the point is the plan's again. A plan drawing copies the point.
TEST_F(Views, SectionPointsAreCarriedInTheHostsSectionFrame) {
  const tagRPT3 p{1234.5, -600, 2800};
  struct Case {
    int kind;
    tagRPT3 want;
  } const cases[] = {{1, {1234.5, 2800, 600}}, {2, {-2800, -600, 1234.5}}};
  tagBGB_Danmen* dm = section->side.GetDanmenInf();
  ASSERT_NE(dm, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    dm->kind = c.kind;
    tagRPT3 q{}, back{};
    ASSERT_EQ(acmdRouteFromSectionCoords(section, section->firstSheet, &p, &q), 1);
    EXPECT_NEAR(q.x, c.want.x, 1e-6);
    EXPECT_NEAR(q.y, c.want.y, 1e-6);
    EXPECT_NEAR(q.z, c.want.z, 1e-6);
    tagRPT3 host{};
    bgbDanmenToSection(dm, &p, &host);
    EXPECT_NEAR(q.x, host.x, 1e-9);
    EXPECT_NEAR(q.y, host.y, 1e-9);
    EXPECT_NEAR(q.z, host.z, 1e-9);
    ASSERT_EQ(acmdRouteToSectionCoords(section, section->firstSheet, &q, &back), 1);
    EXPECT_NEAR(back.x, p.x, 1e-6);
    EXPECT_NEAR(back.y, p.y, 1e-6);
    EXPECT_NEAR(back.z, p.z, 1e-6);
  }
  tagRPT3 same{};
  acmdRouteToSectionCoords(plan, plan->firstSheet, &p, &same);
  EXPECT_EQ(same.x, p.x);
  EXPECT_EQ(same.z, p.z);
}

TEST_F(Views, LinkedFigureOfAMemberInAView) {
  B_FigNode* member = hs::test::makeFigure(plan->firstSheet, FIG_KIND_MEMBER);
  B_FigNode* copy = hs::test::makeFigure(section->firstSheet, FIG_KIND_MEMBER);
  // A plan member asked for a plan view is itself; for a section without a link: none.
  EXPECT_EQ(acmdRouteFindConnectedNode(member, plan->zid), member);
  EXPECT_EQ(acmdRouteFindConnectedNode(member, section->zid), nullptr);
  bfigSetConnect(member, BFG_LINK_SECTION_FIRST + 3, copy);
  bfigSetConnect(copy, BFG_LINK_PLAN, member);
  EXPECT_EQ(acmdRouteFindConnectedNode(member, section->zid), copy);
  // From the section copy: back to the plan member, and on to the copy in a section.
  EXPECT_EQ(acmdRouteFindConnectedNode(copy, plan->zid), member);
  EXPECT_EQ(acmdRouteFindConnectedNode(copy, section->zid), copy);
  bfigSetConnect(copy, BFG_LINK_PLAN, nullptr);
  EXPECT_EQ(acmdRouteFindConnectedNode(copy, plan->zid), nullptr);
}

TEST_F(Views, LevelRunsThatTurnDoNotMoveInASection) {
  tagRVCT3 l{{0, 0, 1000}, {1000, 0, 1000}};
  tagRVCT3 m{{1000, 0, 1000}, {1000, 1000, 1000}};
  tagACD_RouteSize sl, sm;
  sl.size1 = 600;
  sl.size2 = 400;
  sm.size1 = 300;
  sm.size2 = 200;
  tagRPT3 side{0, 1, 0};
  tagRVCT3 before = m;
  acmdRouteShiftForView(section->firstSheet, &l, &m, &sl, &sm, &side, 0);
  EXPECT_EQ(m.s.z, before.s.z);
  EXPECT_EQ(m.e.x, before.e.x);
}

}  // namespace

// Route library: plan and section views (plan lists, the plan behind a section, the section
// transform and linked figures).
#include <gtest/gtest.h>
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

TEST_F(Views, SectionTransformRoundTripsAndUsesTheSheetsPlacements) {
  BGB_CSheet* s1 = section->firstSheet;
  s1->name = "A";
  s1->place = {500, 200, 0};
  BGB_CSheet* s2 = plan->firstSheet;
  s2->name = "A";
  s2->place = {-300, 40, 10};
  tagRPT3 p{1234.5, -600, 2800}, q, back;
  ASSERT_EQ(acmdRouteToSectionCoords(section, s1, &p, &q), 1);
  EXPECT_GT(std::fabs(q.x - p.x) + std::fabs(q.y - p.y) + std::fabs(q.z - p.z), 1.0);   // it moved
  ASSERT_EQ(acmdRouteFromSectionCoords(section, s1, &q, &back), 1);
  EXPECT_NEAR(back.x, p.x, 1e-6);
  EXPECT_NEAR(back.y, p.y, 1e-6);
  EXPECT_NEAR(back.z, p.z, 1e-6);

  // Without a sheet of the name in the plan the base point comes from the plan's depth point:
  // another answer, and the two directions still undo each other.
  s2->name = "B";
  plan->side.SetDepth(300);
  tagRPT3 q2, back2;
  acmdRouteToSectionCoords(section, s1, &p, &q2);
  EXPECT_GT(std::fabs(q2.x - q.x) + std::fabs(q2.y - q.y) + std::fabs(q2.z - q.z), 1.0);
  acmdRouteFromSectionCoords(section, s1, &q2, &back2);
  EXPECT_NEAR(back2.x, p.x, 1e-6);
  EXPECT_NEAR(back2.y, p.y, 1e-6);
  EXPECT_NEAR(back2.z, p.z, 1e-6);

  // A plan drawing copies the point.
  tagRPT3 same;
  acmdRouteToSectionCoords(plan, s2, &p, &same);
  EXPECT_EQ(same.x, p.x);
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

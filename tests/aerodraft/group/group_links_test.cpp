// A group change repeated on the linked drawings: made on a plan, the figures of its two sections
// linked to the plan's figures form groups there too; dissolved from one section, the plan's
// figures and then those of the other section lose theirs. The common name of a selection. A
// member picked for a new group on a locked layer is refused.
#include <gtest/gtest.h>
#include "ACD_HGroup.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "figplace.h"
#include "framekit.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "host_test.h"

namespace {

class GroupLinks : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plan = hs::test::newDrawing();
    for (int i = 0; i < 2; ++i) {
      sections[i] = hs::test::addDrawing();
      sections[i]->side.SetKindOfPlan(BGB_PLAN_SECTION);
      tagBGB_Danmen d;
      d.plan = plan;
      sections[i]->side.SetDanmenInf(&d);
      plan->side.AddHeimenInf({sections[i]->zid, 0});
    }
    for (int k = 0; k < 2; ++k) {
      planFigs[k] = hs::test::makeFigure(plan->firstSheet, FIG_KIND_MEMBER);
      for (int i = 0; i < 2; ++i) {
        secFigs[i][k] = hs::test::makeFigure(sections[i]->firstSheet, FIG_KIND_MEMBER);
        bfigSetConnect(planFigs[k], BFG_LINK_SECTION_FIRST + uint32_t(i), secFigs[i][k]);
        bfigSetConnect(secFigs[i][k], BFG_LINK_PLAN, planFigs[k]);
      }
    }
  }
  static uint32_t group(B_FigNode* n) { return acmdHGroupOf(n); }

  BGB_CZum* plan = nullptr;
  BGB_CZum* sections[2] = {};
  B_FigNode* planFigs[2] = {};
  B_FigNode* secFigs[2][2] = {};
};

TEST_F(GroupLinks, AGroupMadeOnThePlanReachesItsSectionsAndADissolveFromASectionReachesAll) {
  ACD_HGroupSelMap sel{{planFigs[0], 0}, {planFigs[1], 0}};
  BPG_CPlaceGroup::Instance()->SetMode(1);
  for (const auto& e : sel) bpgPlaceGroupAttrSet(e.first, "");
  acmdHGroupPropagate(sel, true, false);
  BPG_CPlaceGroup::DeleteInstance();
  ASSERT_NE(group(planFigs[0]), 0u);
  EXPECT_EQ(group(planFigs[0]), group(planFigs[1]));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(group(secFigs[i][0]), 0u);
    EXPECT_EQ(group(secFigs[i][0]), group(secFigs[i][1]));
  }
  // Dissolved on the first section: the plan first, then from the plan's figures the other section.
  ACD_HGroupSelMap fromSection{{secFigs[0][0], group(secFigs[0][0])}, {secFigs[0][1], group(secFigs[0][1])}};
  for (const auto& e : fromSection) bpgPlaceGroupAttrDel(e.first);
  acmdHGroupPropagate(fromSection, false, false);
  for (B_FigNode* n : {planFigs[0], planFigs[1], secFigs[1][0], secFigs[1][1]}) EXPECT_EQ(group(n), 0u);
}

TEST_F(GroupLinks, TheCommonNameIsTheOneEveryPickedGroupBears) {
  B_FigNode* a = planFigs[0];
  B_FigNode* b = planFigs[1];
  BGB_sCSys.execStatus.SetSelPlaceGroup(1, 1);
  struct Case {
    const char* nameA;
    const char* nameB;
    const char* expected;
  };
  for (const Case& c : {Case{"甲", "甲", "甲"}, Case{"甲", "乙", ""}, Case{"甲", nullptr, "甲"}}) {
    SCOPED_TRACE(c.expected);
    bpgPlaceGroupAttrDel(a);
    bpgPlaceGroupAttrDel(b);
    bpgPlaceGroupAttrSet(a, c.nameA);
    if (c.nameB) bpgPlaceGroupAttrSet(b, c.nameB);
    bselExecSelFreeAll();
    bselExecSelect(plan->zid, a, 1);
    bselExecSelect(plan->zid, b, 1);
    EXPECT_STREQ(acmdHGroupCommonName().GetString(), c.expected);
  }
}

TEST_F(GroupLinks, AMemberOnALockedLayerIsRefusedForANewGroup) {
  B_FigNode* member = planFigs[0];
  const int32_t layer = bgbLayerAdd(plan, 5, "配管");
  ASSERT_GT(layer, 0);
  hs::test::setLayer(member, layer);
  struct Case {
    uint8_t state;
    int accepted;
  };
  for (const Case c : {Case{3, 1}, Case{1, 0}, Case{0, 1}}) {
    ASSERT_EQ(bgbLayerSetState(plan, layer, c.state), 1);
    BGB_CIfLayer out;
    const BGB_CIfLayer got = acmdHGroupFigLayer(&out, member);
    EXPECT_EQ(got.GetNumber(), layer) << int(c.state);
    EXPECT_EQ(out.GetNumber(), layer) << int(c.state);
    EXPECT_EQ(got.GetState(), c.state);
    EXPECT_EQ(acmdHGroupCheckCreate(member, nullptr), c.accepted) << "layer state " << int(c.state);
  }
}

}  // namespace

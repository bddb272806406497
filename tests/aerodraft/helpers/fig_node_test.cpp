// The figure-node and sheet helpers over figures of the host's drawing database.
#include <gtest/gtest.h>
#include <vector>
#include "ACC_DraftFigNode.h"
#include "ACD_SheetIter.h"
#include "bgb_layername.h"
#include "framekit.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "host_test.h"

namespace {

class DraftFigNode : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::newDrawing();
    first = zum->firstSheet;
    second = hs::test::addSheet(zum, "2");
    third = hs::test::addSheet(zum, "3");
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet *first = nullptr, *second = nullptr, *third = nullptr;
};

TEST_F(DraftFigNode, TheKindCodeJoinsTheExtensionToTheKind) {
  EXPECT_EQ(acdFigNodeKind(nullptr), 0u);
  struct Case {
    uint32_t word;
    uint32_t code;
  };
  // The node keeps the extension in bits 18-21: 0x50070 is stored as 0x140070.
  const Case cases[] = {{0x0550, 0x0550}, {0x140070, 0x50070}, {0x3C0500, 0xF0500}, {0x400500, 0x0500}};
  for (const Case& c : cases) {
    B_FigNode node{};
    node.kind = c.word;
    EXPECT_EQ(acdFigNodeKind(&node), c.code) << std::hex << c.word;
  }
}

TEST_F(DraftFigNode, ANodeFindsItsSheetAndDrawingAlsoBelowAnotherFigure) {
  B_FigNode* top = hs::test::makeFigure(second, FIG_KIND_GROUP);
  B_FigNode* child = hs::test::makeFigure(second, FIG_KIND_TEXT, top);
  B_FigNode* grandchild = hs::test::makeFigure(second, FIG_KIND_TEXT, child);
  for (B_FigNode* n : {top, child, grandchild}) {
    EXPECT_EQ(acdFigNodeSheet(n), second);
    EXPECT_EQ(acdFigNodeZum(n), zum);
    EXPECT_EQ(acdFigNodeOwnerZum(n), zum);
  }
  EXPECT_EQ(acdFigNodeSheet(nullptr), nullptr);
  EXPECT_EQ(acdFigNodeZum(nullptr), nullptr);
}

TEST_F(DraftFigNode, DeletionTellsAlternateFiguresFromOthers) {
  B_FigNode* plain = hs::test::makeFigure(first, FIG_KIND_TEXT);
  B_FigNode* alternate = hs::test::makeFigure(first, FIG_KIND_TEXT);
  hs::test::setFigureFlags(alternate, alternate->flags | ACD_NODE_ALTERNATE);
  EXPECT_EQ(acdFigNodeDelete(alternate, 0), 0);
  EXPECT_FALSE(bfigIsAlive(alternate));
  EXPECT_EQ(acdFigNodeDelete(plain, 0), 0);
  EXPECT_FALSE(bfigIsAlive(plain));
  EXPECT_NE(acdFigNodeDelete(nullptr, 0), 0);   // the host refuses a missing figure
}

TEST_F(DraftFigNode, TheSheetIteratorSkipsSheetsOfAnotherGroupWhenFiltering) {
  first->grpId.w[0] = 7;
  second->grpId.w[0] = 8;
  third->grpId.w[0] = 7;
  ACD_CSheetIter all(zum);
  EXPECT_EQ(all.current, first);
  EXPECT_EQ(all.Next(), second);
  EXPECT_EQ(all.Next(), third);
  EXPECT_EQ(all.Next(), nullptr);
  EXPECT_EQ(all.Next(), nullptr);   // stays at the end

  ACD_CSheetIter group(zum);
  group.filterOn = 1;
  group.groupId = first->GetGrpID();
  EXPECT_EQ(group.Next(), third);
  EXPECT_EQ(group.Next(), nullptr);
}

TEST_F(DraftFigNode, AWalkStartsAtTheDrawingsOrTheSheetsFirstFigure) {
  B_FigNode* a = hs::test::makeFigure(first, FIG_KIND_TEXT);
  B_FigNode* b = hs::test::makeFigure(third, FIG_KIND_TEXT);
  B_FigNode* c = hs::test::makeFigure(third, FIG_KIND_TEXT);
  tagACD_WalkTop walk{c, 0};
  EXPECT_EQ(acdWalkTopFirst(&walk), a);
  EXPECT_EQ(walk.node, a);
  walk = {c, 1};
  EXPECT_EQ(acdWalkTopFirst(&walk), b);
  walk = {c, 2};
  EXPECT_EQ(acdWalkTopFirst(&walk), nullptr);
  EXPECT_EQ(walk.node, c);
  walk = {nullptr, 0};
  EXPECT_EQ(acdWalkTopFirst(&walk), nullptr);
}

}  // namespace

namespace {

// The layer object of a drawing's layer named by a layer number's view reads that layer of that
// drawing; the pick mode goes to the first selection condition.
TEST_F(DraftFigNode, TheLayerObjectOfADrawingsLayerAndThePickMode) {
  int32_t number = bgbLayerAdd(zum, 4, "配管");
  ASSERT_GE(number, 0);
  ASSERT_EQ(bgbLayerSetState(zum, number, 1), 1);
  const BGB_CIfLayer layer = acdZumLayer(zum, B_CIfLayer(&number));
  EXPECT_EQ(layer.GetZum(), zum);
  EXPECT_EQ(layer.GetNumber(), number);
  EXPECT_EQ(layer.GetState(), 1);
  int32_t none = 9999;
  EXPECT_EQ(acdZumLayer(zum, B_CIfLayer(&none)).GetState(), 0);
  acdSelCndSetMode(3);
  EXPECT_EQ(BGB_sCSel.pickMode, 3);
  acdSelCndSetMode(0);
  EXPECT_EQ(BGB_sCSel.pickMode, 0);
}

// A layer made by name and group with its attributes: a new one takes them and its number is
// given; one of that name in that group is kept with its own attributes and number; an empty name
// or no drawing make nothing.
TEST_F(DraftFigNode, ALayerIsMadeOnceWithItsAttributes) {
  const int32_t before = int32_t(bgbLayerNumbers(zum).size());
  int32_t number = -1;
  ASSERT_EQ(acdZumCreateLayer(zum, &number, BGB_CLayerAttr(1, 5), 4, "機器詳細図形"), 1);
  EXPECT_EQ(number, bgbLayerFind(zum, 4, "機器詳細図形"));
  EXPECT_GT(number, 0);
  EXPECT_EQ(BGB_CIfLayer(zum, number).GetState(), 1);
  int32_t again = -1;
  ASSERT_EQ(acdZumCreateLayer(zum, &again, BGB_CLayerAttr(0, 7), 4, "機器詳細図形"), 1);
  EXPECT_EQ(again, number);
  EXPECT_EQ(BGB_CIfLayer(zum, number).GetState(), 1);
  int32_t other = -1;
  ASSERT_EQ(acdZumCreateLayer(zum, &other, BGB_CLayerAttr(), 5, "機器詳細図形"), 1);   // another group
  EXPECT_NE(other, number);
  EXPECT_EQ(BGB_CIfLayer(zum, other).GetState(), 3);
  int32_t untouched = 42;
  EXPECT_EQ(acdZumCreateLayer(zum, &untouched, BGB_CLayerAttr(), 4, ""), 0);
  EXPECT_EQ(acdZumCreateLayer(nullptr, &untouched, BGB_CLayerAttr(), 4, "x"), 0);
  EXPECT_EQ(untouched, 42);
  EXPECT_EQ(int32_t(bgbLayerNumbers(zum).size()), before + 2);
}

// The linked node of a section's figure is the plan figure it was cut from; a figure without
// one, no figure and an alternate figure (even with the link set) have none.
TEST_F(DraftFigNode, TheLinkedNodeIsThePlanFigureOfASectionFigure) {
  B_FigNode* plan = hs::test::makeFigure(first, FIG_KIND_TEXT);
  B_FigNode* cut = hs::test::makeFigure(second, FIG_KIND_TEXT);
  ASSERT_EQ(bfigSetConnect(cut, BFG_LINK_PLAN, plan), 1);
  EXPECT_EQ(acdFigNodeLink(cut), plan);
  EXPECT_EQ(acdFigNodeLink(plan), nullptr);
  EXPECT_EQ(acdFigNodeLink(nullptr), nullptr);
  hs::test::setFigureFlags(cut, cut->flags | ACD_NODE_ALTERNATE);
  EXPECT_EQ(acdFigNodeLink(cut), nullptr);
}

}  // namespace

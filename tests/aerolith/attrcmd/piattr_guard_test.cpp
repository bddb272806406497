// The joint-family switch of a drawing while "piattr" makes a joint: off in both drawing-global
// records for as long as the guard lives, back to each record's own value after it.
#include <gtest/gtest.h>

#include "ACD/Acd_PipeWickChg.h"
#include "codekit.h"
#include "figure_maker.h"
#include "part_drawing.h"

namespace {

class PipeAttrFlagGuard : public PartDrawing {};

TEST_F(PipeAttrFlagGuard, SwitchOffWhileItLivesAndBackAfter) {
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(pair->first, nullptr);
  ASSERT_NE(pair->second, nullptr);
  pair->first->shoki.bziDisp.jointSwitchOn = 1;
  pair->second->shoki.bziDisp.jointSwitchOn = 2;
  {
    ACD_CZumFlagGuard guard(zum);
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 0);
    EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 0);
    // Restored early, the guard writes nothing more when it goes.
    guard.Restore();
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 1);
    EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 2);
    pair->first->shoki.bziDisp.jointSwitchOn = 5;
  }
  EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 5);
  {
    ACD_CZumFlagGuard guard(zum);
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 0);
  }
  EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 5);
  EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 2);
}

TEST_F(PipeAttrFlagGuard, NoDrawingNoRecords) {
  ACD_CZumFlagGuard guard(nullptr);
  guard.Restore();
}

// The side of a piece whose ends stand one over the other is read from its drawing-line
// children (kind 1283): the first child that has a line, a line along x before one along y
// before a slanted one; children of other kinds and lines without length are passed over.
TEST_F(PipeAttrFlagGuard, TheSideComesFromTheFirstDrawingLineChildWithALine) {
  using namespace hs::test;
  B_FigNode* piece = makeFigure(sheet, 0x600);
  B_FigNode* other = makeFigure(sheet, 56, piece);
  setPoints(other, {{0, 0, 0}, {0, 100, 0}});
  B_FigNode* empty = makeFigure(sheet, 1283, piece);
  setPoints(empty, {{5, 5, 0}, {5, 5, 0}});
  B_FigNode* lines = makeFigure(sheet, 1283, piece);
  // A slanted line, one along y (downwards), then one along x (to the left).
  setPoints(lines, {{0, 0, 0}, {30, 40, 0}, {30, -60, 0}, {-70, -60, 0}});
  B_FigNode* later = makeFigure(sheet, 1283, piece);
  setPoints(later, {{0, 0, 0}, {0, 0, 100}, {0, 0, 0}});
  tagRPT3 side{9, 9, 9};
  ASSERT_TRUE(Acd_CPipeWickChg::SideVector(piece, &side));
  EXPECT_NEAR(side.x, -1, 1e-12);
  EXPECT_NEAR(side.y, 0, 1e-12);
  EXPECT_NEAR(side.z, 0, 1e-12);
  // Without the line along x the one along y; with only the slant, the slant.
  setPoints(lines, {{0, 0, 0}, {30, 40, 0}, {30, -60, 0}});
  ASSERT_TRUE(Acd_CPipeWickChg::SideVector(piece, &side));
  EXPECT_NEAR(side.y, -1, 1e-12);
  setPoints(lines, {{0, 0, 0}, {30, 40, 0}});
  ASSERT_TRUE(Acd_CPipeWickChg::SideVector(piece, &side));
  EXPECT_NEAR(side.x, 0.6, 1e-12);
  EXPECT_NEAR(side.y, 0.8, 1e-12);
  // No child with a plan line: none (a rising line has no side).
  setPoints(lines, {{1, 1, 0}, {1, 1, 0}});
  side = {9, 9, 9};
  EXPECT_FALSE(Acd_CPipeWickChg::SideVector(piece, &side));
  EXPECT_EQ(side.x, 9);
  EXPECT_FALSE(Acd_CPipeWickChg::SideVector(nullptr, &side));
}

}  // namespace

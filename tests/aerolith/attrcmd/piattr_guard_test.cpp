// The joint-family switch of a drawing while "piattr" makes a joint: off in both drawing-global
// records for as long as the guard lives, back to each record's own value after it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ACD/Acd_PipeWickChg.h"
#include "codekit.h"
#include "figure_maker.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_sizechg.h"
#include "zgb_bzidraw.h"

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

// The member joined at the refitted end is a fitting (here a joint): a straight of the piece's
// usage, the usage's pipe ("PIPE" and the usage row's pipe family), 50 long from the joint point
// along the joint axis and in the usage's pipe colour, drives the move. A straight needs none.
TEST_F(PipeAttrFlagGuard, AStubStraightStandsBesideAFittingOnly) {
  B_FigNode* joint = part("JNEJT01SCT", {0, 0, 0}, {100, 0, 0}, 100, 0, 0, 0);
  ASSERT_NE(joint, nullptr);
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(shoki, nullptr);
  ZGB_CBziColor(shoki).SetColorWPipe(0, 5);
  Acd_CPipeWickChg w;
  w.piece = joint;
  w.jointPt = {100, 0, 0};
  w.jointAxis = {-1, 0, 0};
  B_FigNode* stub = w.MakeStub(joint);
  ASSERT_NE(stub, nullptr);
  EXPECT_EQ(bobjSend(stub, ZFG_MSG_IS_STRAIGHT, nullptr), 1);
  char code[16] = {0};
  ASSERT_EQ(zfigBziGetBziCode(stub, code), 1);
  const std::string family(shoki->pipeYoto[0].pipeFamily, strnlen(shoki->pipeYoto[0].pipeFamily, 4));
  EXPECT_EQ(std::string(code), "PIPE" + family);
  tagRPT3 a{}, b{};
  ASSERT_EQ(Z_CBzi(stub, 1).GetCtrPos(0, &a), 1);
  ASSERT_EQ(Z_CBzi(stub, 1).GetCtrPos(1, &b), 1);
  EXPECT_NEAR(a.x, 100, 1e-6);
  EXPECT_NEAR(b.x, 50, 1e-6);
  EXPECT_NEAR(b.y, 0, 1e-6);
  B_CFormVctPt form;
  ASSERT_TRUE(bobjGetForm(stub, &form));
  EXPECT_EQ(form.color, 5u);
  EXPECT_EQ(w.MakeStub(stub), nullptr);
  EXPECT_EQ(w.MakeStub(nullptr), nullptr);
}

// The members that keep other sheets' members joined: the sleeves of the piece's drawing on the
// sheets of its scale, not its straights or fittings.
TEST_F(PipeAttrFlagGuard, TheLinkedMembersAreTheSleevesOfTheDrawing) {
  B_FigNode* joint = part("JNEJT01SCT", {0, 0, 0}, {100, 0, 0}, 100, 0, 0, 0);
  B_FigNode* duct1 = duct({0, 1000, 0}, {2000, 1000, 0});
  B_FigNode* sleeve = part("SLEBDCT160", {500, 1000, 0}, {700, 1000, 0}, 400, 300);
  ASSERT_NE(joint, nullptr);
  ASSERT_NE(duct1, nullptr);
  ASSERT_NE(sleeve, nullptr);
  EXPECT_EQ(sleeve->kind & 0xFFFF, 0x500u);
  EXPECT_EQ(bobjSend(sleeve, ZFG_MSG_IS_RECT_SLEEVE, nullptr), 1);
  Acd_CPipeWickChg w;
  w.piece = joint;
  CArray<B_FigNode*> linked;
  w.CollectLinked(&linked);
  ASSERT_EQ(linked.GetSize(), 1);
  EXPECT_EQ(linked[0], sleeve);
}

}  // namespace

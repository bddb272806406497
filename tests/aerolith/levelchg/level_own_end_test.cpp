// The members of step 502's selection that take the level change in themselves: an end piece
// between one selected member and one outside is marked, and its end toward the selection moves
// alone. On runs drawn by "route": a rectangular run stepping sideways through an offset socket,
// and a run turning through a right-angle elbow.
#include <gtest/gtest.h>

#include <string>

#include "ACD/acmdslch.h"
#include "ACD/acmdslch_cut.h"
#include "acd_slch2.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"

namespace {

// Along x to (3000, 0), then to (3000, 900) and on to (6000, 900): a step of 900 that an offset
// socket takes (figures 1, 7 and 9), or a turn up y to (3000, 3000) through an elbow.
std::string run3(int toY) {
  return "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\n"
         "panel 1032 300\npoint 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 " + std::to_string(toY) + "\npoint 3000 " +
         std::to_string(toY) + "\nmove 6000 " + std::to_string(toY) + "\npoint 6000 " + std::to_string(toY) +
         "\nkey escape\nkey escape\nexpect idle\n";
}

ACD_Slch2SelList selection(std::initializer_list<B_FigNode*> nodes) {
  ACD_Slch2SelList list;
  for (B_FigNode* n : nodes) {
    tagACD_Slch2SelData e;
    e.node = n;
    list.push_back(e);
  }
  acmdSlch2GetConnections(&list, nullptr);
  acmdSlch2MarkFittingEnds(&list, ACD_SLCH2_MODE_MOVE);
  return list;
}

class LevelOwnEnd : public LevelSession {};

TEST_F(LevelOwnEnd, AnEndPieceBetweenTheSelectionAndOutsideTakesTheChangeAtItsInnerEnd) {
  ASSERT_TRUE(run(run3(900)));
  B_FigNode* near = hs::test::figureById(1);
  B_FigNode* socket = hs::test::figureById(7);
  B_FigNode* far = hs::test::figureById(9);
  ASSERT_TRUE(near && socket && far);
  ASSERT_EQ(hs::test::codeOf(socket), "DDCTD01SCV");
  // Selected with the far straight: marked, its joint there its own end (state 2), the joint to
  // the near straight outside no more (no fitting goes there).
  ACD_Slch2SelList list = selection({far, socket});
  ASSERT_EQ(list.size(), 2u);
  const tagACD_Slch2SelData& s = list[1];
  EXPECT_EQ(s.ownFitting, 1);
  ASSERT_EQ(s.setuInfo.size(), 2u);
  for (const tagACD_Slch2SetuInfo& c : s.setuInfo) EXPECT_EQ(c.cnctState, c.node == far ? 2 : 0);
  EXPECT_EQ(list[0].ownFitting, 0) << "a straight moves whole";
  // Alone (both joints outside) or with both neighbours (both inside): not marked.
  EXPECT_EQ(selection({socket})[0].ownFitting, 0);
  EXPECT_EQ(selection({near, socket, far})[1].ownFitting, 0);
  // Its own end moves by the change; the end at the near straight keeps its place and joint.
  tagACD_Slch2PanelData state;
  state.fitting = 0;
  std::vector<B_FigNode*> made;
  ASSERT_EQ(acmdSlch2MoveOwnEnd(&list[1], &state, 250, &made), 1);
  const hs::test::PortView p0 = hs::test::port(socket, 0), p1 = hs::test::port(socket, 1);
  EXPECT_DOUBLE_EQ(p0.pos.x, 2200);
  EXPECT_DOUBLE_EQ(p0.pos.z, 2650);
  EXPECT_EQ(p0.partner, near->id);
  EXPECT_DOUBLE_EQ(p1.pos.x, 2800);
  EXPECT_DOUBLE_EQ(p1.pos.y, 1100);
  EXPECT_DOUBLE_EQ(p1.pos.z, 2900);
  // An entry without an end of its own to move is left as it is.
  tagACD_Slch2SelData none = list[1];
  for (tagACD_Slch2SetuInfo& c : none.setuInfo) c.cnctState = 0;
  EXPECT_EQ(acmdSlch2MoveOwnEnd(&none, &state, 250, &made), 0);
  none = list[1];
  for (tagACD_Slch2SetuInfo& c : none.setuInfo)
    if (c.cnctState == 2) c.ownNo = -1;
  EXPECT_EQ(acmdSlch2MoveOwnEnd(&none, &state, 250, &made), 0);
  EXPECT_DOUBLE_EQ(hs::test::port(socket, 1).pos.z, 2900);
}

TEST_F(LevelOwnEnd, TheMembersThatCanTakeARiseAsAnEndPart) {
  // The socket of a step and the elbow of a turn (a bend given by its R expression) can; a
  // straight, the offset run's straight and what is no member cannot.
  ASSERT_TRUE(run(run3(900)));
  EXPECT_EQ(acmdSlchIsEndPartKind(hs::test::figureById(7)), 1) << "the offset socket";
  EXPECT_EQ(acmdSlchIsEndPartKind(hs::test::figureById(1)), 0) << "a straight";
  EXPECT_EQ(acmdSlchIsEndPartKind(nullptr), 0);
  ASSERT_TRUE(run(run3(3000)));
  EXPECT_EQ(acmdSlchIsEndPartKind(hs::test::figureWithCode("DDCTD91L00")), 1) << "a right-angle elbow";
}

TEST_F(LevelOwnEnd, AnElbowMovesWhole) {
  ASSERT_TRUE(run(run3(3000)));
  B_FigNode* elbow = hs::test::figureWithCode("DDCTD91L00");
  B_FigNode* far = nullptr;
  for (B_FigNode* n : hs::test::figures())
    if (hs::test::codeOf(n) == "DDCTD01STT" && hs::test::axisOf(n).front().y > 100) far = n;
  ASSERT_TRUE(elbow && far);
  EXPECT_EQ(selection({far, elbow})[1].ownFitting, 0);
}

}  // namespace

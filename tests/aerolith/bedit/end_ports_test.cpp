// The ports of an inserted part that face the two sides of the picked member, by the selection's
// option bytes, the part's turn against the member's axis and the piece the pick lies on.
#include <gtest/gtest.h>

#include "ACD/AcmdBEdit01.h"

namespace {

// Every byte defaults to 0, so a case written as {} is a part with no option set. The cases name
// only the bytes they need, and designated initialisers must follow the order of declaration here,
// so moving a field can stop the table from compiling.
struct Opts {
  uint8_t optA = 0, opt2B = 0, opt2F = 0, opt30 = 0, opt31 = 0, opt32 = 0, opt34 = 0, sq = 0, rd = 0, sleeve = 0;
};

// Loads the global work record that acmdBziSounyuEndPorts reads. The whole record is reset first,
// so nothing set by an earlier case carries over. Fields without a parameter here, such as
// reversed, sleeveSide and bentPick, must therefore be set after this call.
void setUp(const Opts& o, bool flip, bool turn, int piece) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  w = tagACD_BziSounyuWork{};
  w.optA = o.optA;
  w.opt2B = o.opt2B;
  w.opt2F = o.opt2F;
  w.opt30 = o.opt30;
  w.opt31 = o.opt31;
  w.opt32 = o.opt32;
  w.opt34 = o.opt34;
  w.sqSleeve = o.sq;
  w.rdSleeve = o.rd;
  w.sleevePage = o.sleeve;
  w.insFlip = flip ? 1 : 0;
  w.turnFlag = turn ? 1 : 0;
  w.memberPieceNo = static_cast<uint8_t>(piece);
}

TEST(BeditEndPorts, TheFirstRowThatFitsChoosesThePorts) {
  const struct {
    const char* name;
    Opts o;
    // For most parts flip swaps the two sides: the angle valve's -1, 1 becomes 1, -1. A round
    // sleeve on piece 2 differs: 0, -1 becomes 1, -1, so the open side stays and the port number
    // changes.
    bool flip, turn;
    // Expected port index for each side, with -1 for a side that gets no port. An end part on
    // piece 1 gives -1, 0 and on piece 0 gives 0, -1.
    int piece, a, b;
  } cases[] = {
      {"a plain part along the axis", {}, false, false, 1, 0, 1},
      {"a plain part turned end for end", {}, true, false, 1, 1, 0},
      {"an end part leading on the straight", {.opt34 = 1}, false, false, 1, -1, 0},
      {"an end part on a pick through a sleeve", {.opt34 = 1}, false, false, 0, 0, -1},
      {"an end part turned", {.opt34 = 1}, true, false, 1, 0, -1},
      {"an angle valve, turned state", {.opt2F = 1}, false, true, 1, -1, 0},
      {"an angle valve, turned state, flipped", {.opt2F = 1}, true, true, 1, 0, -1},
      {"an angle valve, plain state", {.opt2F = 1}, false, false, 1, -1, 1},
      {"an angle valve, plain state, flipped", {.opt2F = 1}, true, false, 1, 1, -1},
      {"a tap, turned state: its third port", {.opt30 = 1}, false, true, 1, -1, 2},
      {"a tap, plain state", {.opt30 = 1}, false, false, 2, 1, -1},
      {"an angle tap as the angle valve", {.opt31 = 1}, true, true, 0, -1, 0},
      {"a roof part", {.opt32 = 1}, false, false, 1, 0, 1},
      {"a roof part off the first piece", {.opt32 = 1}, false, false, 0, 1, 0},
      {"a part of one end kind: as the turned angle valve", {.opt2B = 1}, false, false, 1, -1, 0},
      {"a closing plate", {.optA = 1, .opt2B = 1}, false, false, 1, -1, 0},
      {"a closing plate turned", {.optA = 1, .opt2B = 1}, true, false, 1, 0, -1},
      {"a mounted part without end kind", {.optA = 1}, false, false, 1, 1, 0},
      {"a mounted part without end kind, off the first piece", {.optA = 1}, false, false, 0, 0, 1},
      {"a square sleeve of the sleeve page", {.sq = 1, .sleeve = 1}, false, false, 1, -1, 1},
      {"a round sleeve on a second piece", {.rd = 1, .sleeve = 1}, false, false, 2, 0, -1},
      {"a round sleeve on a second piece, flipped", {.rd = 1, .sleeve = 1}, true, false, 2, 1, -1},
      {"a round sleeve flipped", {.rd = 1, .sleeve = 1}, true, false, 1, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setUp(c.o, c.flip, c.turn, c.piece);
    // No case expects 9, so an output left unwritten fails the comparison.
    int a = 9, b = 9;
    EXPECT_EQ(acmdBziSounyuEndPorts(&a, &b), 1);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST(BeditEndPorts, LaidAgainstTheAxisCountsAsTurnedAndTheFlipTurnsItBack) {
  setUp({}, false, false, 1);
  acmdBziSounyuWork.reversed = 1;
  int a = 0, b = 0;
  acmdBziSounyuEndPorts(&a, &b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // reversed is still 1, as setUp has not run again; the two turns cancel and the plain order 0, 1
  // returns.
  acmdBziSounyuWork.insFlip = 1;
  acmdBziSounyuEndPorts(&a, &b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(BeditEndPorts, ASleeveLevelAcrossASlopeMatchesNothing) {
  setUp({.sq = 1, .sleeve = 1}, false, false, 1);
  acmdBziSounyuWork.sleeveSide = 1;
  // Starting from 5 shows that both outputs are overwritten with -1 even when nothing matches.
  int a = 5, b = 5;
  EXPECT_EQ(acmdBziSounyuEndPorts(&a, &b), 0);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  // On an upright stretch the level rule plays no part: matched as a sleeve.
  acmdBziSounyuWork.bentPick = 1;
  // sleeveSide is still 1, so bentPick alone changes the answer. Just the return value is checked
  // here, not the ports.
  EXPECT_EQ(acmdBziSounyuEndPorts(&a, &b), 1);
}

}  // namespace

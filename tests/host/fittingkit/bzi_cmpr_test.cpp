// The comparison of two parts at a joint: the plain-ends bit holds only where both parts are
// straight pieces or flexible members of one port class, so that the joint needs a socket.
#include <gtest/gtest.h>

#include "zfg_bzicmpr.h"
#include "part_drawing.h"

namespace {

class BziCmpr : public PartDrawing {};

TEST_F(BziCmpr, PlainEndsOnlyBetweenStraightsAndFlexibleMembersOfOneClass) {
  // One end of a joint as the arguments for part(); size is the diameter of round parts and pipes
  // and the width of the rectangular duct.
  struct Side {
    const char* code;
    uint16_t size;
    uint8_t sysKind;
  };
  struct Case {
    const char* what;
    Side a, b;
    // Compared with the whole result, so a stray extra bit fails a case as much as a missing one.
    uint32_t bits;
  };
  const Side roundStraight{"DSPID01STT", 200, 2}, roundFlex{"DFLXDFL001", 200, 2}, socket{"DSPID01SCT", 200, 2},
      collar{"DSPID01CAL", 200, 2}, pipeStraight{"PIPEPSGP", 50, 0}, pipeFlex{"PFLXPFL001", 50, 0},
      rectStraight{"DDCTD01STT", 400, 2};
  const Case cases[] = {
      {"round straight and flexible duct", roundStraight, roundFlex, ZFG_CMPR_PLAIN_ENDS},
      {"flexible duct and round straight", roundFlex, roundStraight, ZFG_CMPR_PLAIN_ENDS},
      {"two round straights", roundStraight, roundStraight, ZFG_CMPR_PLAIN_ENDS},
      {"two flexible ducts", roundFlex, roundFlex, ZFG_CMPR_PLAIN_ENDS},
      {"pipe straight and flexible pipe", pipeStraight, pipeFlex, ZFG_CMPR_PLAIN_ENDS},
      {"flexible duct and a socket", roundFlex, socket, 0},
      {"round straight and a collar", roundStraight, collar, 0},
      {"flexible duct and a pipe straight (other class)", roundFlex, pipeStraight, 0},
      {"round straight and a rectangular straight (other class)", roundStraight, rectStraight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second character picks out the rectangular duct: "DDCTD01STT" has D there and gets 300
    // as its second size, while DSPI, DFLX, PIPE and PFLX codes get 0.
    B_FigNode* a = part(c.a.code, {0, 0, 0}, {1000, 0, 0}, c.a.size, c.a.code[1] == 'D' ? 300 : 0, c.a.sysKind);
    // Starts at x = 1000, where the first part ends, so the two share a joint point.
    B_FigNode* b = part(c.b.code, {1000, 0, 0}, {2000, 0, 0}, c.b.size, c.b.code[1] == 'D' ? 300 : 0, c.b.sysKind);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(zfigBziCmpr(a, b), c.bits);
  }
}

TEST_F(BziCmpr, NoPartAnswersNothing) {
  // Two round straights, a pairing that sets the bit in the table above, so each 0 below comes
  // from the operand that is no live part.
  B_FigNode* a = part("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 200);
  B_FigNode* b = part("DSPID01STT", {1000, 0, 0}, {2000, 0, 0}, 200);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(zfigBziCmpr(a, nullptr), 0u);
  EXPECT_EQ(zfigBziCmpr(nullptr, b), 0u);
  EXPECT_EQ(zfigBziCmpr(a, figure()), 0u);
  // Deleted last, since the null check above needs b alive; the stale pointer must then also
  // answer 0.
  ASSERT_EQ(bobjDelete(b, 0), 0);
  EXPECT_EQ(zfigBziCmpr(a, b), 0u);
}

}  // namespace

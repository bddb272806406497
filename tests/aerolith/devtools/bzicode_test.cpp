// The member creation by code: a run longer than the standard length is laid as whole standard
// lengths and the rest; a rest within 0.0002 is none, and a run within 0.0002 of one standard
// length, or below it, is one piece.
#include <gtest/gtest.h>

#include "ACMDBZC1.h"

namespace {

TEST(BziCodePieces, ARunIsLaidInStandardLengthsAndTheRest) {
  struct Case {
    double total, standard;
    int whole;
    double rest;
  };
  const Case cases[] = {
      {6000, 6000, 1, 0},              // exactly one standard length
      {6000.0001, 6000, 1, 0},         // within the tolerance of one
      {5999.9999, 6000, 1, 0},
      {15000, 6000, 2, 3000},          // 2.5 standard lengths: two and a half piece
      {12000.0001, 6000, 2, 0},        // two and a rest within the tolerance: two pieces
      {12000.001, 6000, 2, 0.001},     // a rest beyond it is a piece of its own
      {4000, 6000, 1, 0},              // shorter: one piece of the run's length
      {14000, 0, 1, 0},                // no standard length
  };
  for (const Case& c : cases) {
    const tagACMD_BziCodePieces p = acmdBziCodePieces(c.total, c.standard);
    EXPECT_EQ(p.whole, c.whole) << c.total << " / " << c.standard;
    EXPECT_NEAR(p.rest, c.rest, 1e-6) << c.total << " / " << c.standard;
  }
}

TEST(BziCodePieces, AnEndLineIsClearedWhole) {
  tagACD_BziEndLine line{1, {1, 2}, {3, 4}};
  acmdBziEndLineClear(&line);
  EXPECT_EQ(line.valid, 0);
  EXPECT_EQ(line.a.x, 0);
  EXPECT_EQ(line.b.y, 0);
  acmdBziEndLineClear(nullptr);
}

}  // namespace

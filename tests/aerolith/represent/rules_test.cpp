// The rules of the representation commands that a table shows best: the standard-length cut of
// a run in its three ways of dividing (one case at each threshold), the arrows of the
// standard-length dialog and the order in which rebuilt members have their joints made again.
#include <gtest/gtest.h>

#include <vector>

#include "ACD/AcmdBtei.h"
#include "ACD_BsdLib.h"
#include "ACD_TeijakLenDlg.h"

namespace {

TEST(TeijakCut, PiecesAndEndMoveByMode) {
  struct Case {
    double total, unit;
    int mode;
    std::vector<double> pieces;
    double shift;
  };
  const Case cases[] = {
      // exactly one standard length: one piece in every mode, the end stays
      {4000, 4000, 0, {4000}, 0},
      {4000, 4000, 1, {4000}, 0},
      {4000, 4000, 2, {4000}, 0},
      // one millimetre more: a piece of 1, a second whole piece reaching 3999 past the end, or
      // the millimetre left off
      {4001, 4000, 0, {4000, 1}, 0},
      {4001, 4000, 1, {4000, 4000}, 3999},
      {4001, 4000, 2, {4000}, -1},
      // 4.5 lengths
      {4500, 1000, 0, {1000, 1000, 1000, 1000, 500}, 0},
      {4500, 1000, 1, {1000, 1000, 1000, 1000, 1000}, 500},
      {4500, 1000, 2, {1000, 1000, 1000, 1000}, -500},
      // an exact multiple, and a rest within 0.0002 of it, give whole pieces only
      {3000, 1000, 1, {1000, 1000, 1000}, 0},
      {3000.0002, 1000, 0, {1000, 1000, 1000}, 0},
      {3000.0003, 1000, 0, {1000, 1000, 1000, 0.0003}, 0},
      // shorter than one length: kept whole, stretched to one, or nothing (the end onto the start)
      {600, 1000, 0, {600}, 0},
      {600, 1000, 1, {1000}, 400},
      {600, 1000, 2, {}, -600},
  };
  for (const Case& c : cases) {
    const tagACD_TeijakCut cut = acdTeijakCut(c.total, c.unit, c.mode);
    ASSERT_EQ(cut.pieces.size(), c.pieces.size()) << c.total << " by " << c.unit << " mode " << c.mode;
    for (size_t i = 0; i < c.pieces.size(); ++i) EXPECT_NEAR(cut.pieces[i], c.pieces[i], 1e-6);
    EXPECT_NEAR(cut.shift, c.shift, 1e-6) << c.total << " by " << c.unit << " mode " << c.mode;
  }
}

TEST(TeijakLenDlg, ArrowsStepToTheNeighbouringMultiple) {
  struct Case {
    uint32_t length;
    int delta;
    uint32_t result;
  };
  const Case cases[] = {{175, 1, 250},  {175, -1, 100}, {200, 1, 250},   {200, -1, 150},
                        {60, -1, 1},    {1, -1, 1},     {10000, 1, 10000}, {9990, 1, 10000},
                        {12000, 1, 10000}, {50, -1, 1}, {49, 1, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(ACD_TeijakLenDlg::SpinLength(c.length, c.delta, 50), c.result) << c.length << " " << c.delta;
}

TEST(TeijakMemberKind, FromTheUsageGroup) {
  EXPECT_EQ(acdTeijakMemberKind(0), 3);
  EXPECT_EQ(acdTeijakMemberKind(2), 1);
  EXPECT_EQ(acdTeijakMemberKind(3), 2);
  EXPECT_EQ(acdTeijakMemberKind(1), 0);
}

TEST(JointCheckPass, FittingsBeforeStraights) {
  struct Case {
    uint16_t kind;
    int pass;
  };
  const Case cases[] = {{0x40, 0},   {0x3030, 0}, {0x2090, 0}, {0x10, 2},   {0x3010, 2},  {0x2160, 2},
                        {0x0000, 3}, {0x1000, 3}, {0x2000, 3}, {0x7060, 3}, {0x2070, 1}, {0xFFFF, 1}};
  for (const Case& c : cases) EXPECT_EQ(acdJointCheckPass(c.kind), c.pass) << std::hex << c.kind;
}

}  // namespace

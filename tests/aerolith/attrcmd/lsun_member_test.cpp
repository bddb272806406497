// The members "lsun" sets an L dimension on: dampers and air-volume units of rectangular and
// round ducts, not other duct or pipe members; figures that are no part always.
#include <gtest/gtest.h>

#include "part_drawing.h"

int acmdLsunQualifies(B_FigNode* node);

namespace {

class LsunMembers : public PartDrawing {};

TEST_F(LsunMembers, DampersAndUnitsCarryAnLDimension) {
  struct Case {
    const char* code;
    uint8_t sysKind;
    int qualifies;
  } cases[] = {
      {"DDCTDMP0VD", 2, 1}, {"DDCTDMP0RD", 2, 1}, {"DDCTDMPVAV", 2, 1}, {"DDCTDMPCAV", 2, 1},
      {"DSPIDMP0VD", 3, 1}, {"DSPIDMPCAV", 3, 1}, {"DDCTD01STT", 2, 0}, {"DDCTD91L00", 2, 0},
      {"DSPID01STT", 3, 0}, {"PIPEPSGP", 0, 0},   {"JNEJT91L00", 0, 0},
  };
  double y = 0;
  for (const Case& c : cases) {
    B_FigNode* n = part(c.code, {0, y, 2500}, {300, y, 2500}, c.sysKind == 0 ? 50 : 400, c.sysKind == 2 ? 300 : 0,
                        c.sysKind);
    y += 2000;
    ASSERT_NE(n, nullptr) << c.code;
    EXPECT_EQ(acmdLsunQualifies(n), c.qualifies) << c.code;
  }
  EXPECT_EQ(acmdLsunQualifies(figure(16)), 1);   // no part
}

}  // namespace

// The services the equipment commands share: the host's model index of the line outlets of the
// auto-placement bar at each threshold of its skipped lengths, and a length on paper on an
// unscaled and on a scaled sheet.
#include <gtest/gtest.h>

#include "ACD/AcmdEquipShare.h"
#include "figstore.h"
#include "framekit.h"
#include "drawing_view.h"
#include "host_test.h"

namespace {

TEST(EquipShare, LineOutletModelIndexSkipsTheLengthsTheBarDoesNotList) {
  struct Case {
    int kind, index, want;
  } cases[] = {{4, 0, 0},   {4, 3, 3},   {4, 4, 8},   {4, 7, 11},  {4, 8, 16},  {4, 27, 35},
               {5, 0, 0},   {5, 12, 12}, {5, 13, 26}, {5, 25, 38}, {5, 26, 52}, {5, 90, 116},
               {0, 5, 0},   {6, 30, 0}};
  for (const Case& c : cases) EXPECT_EQ(acdLineOutletKataban(c.kind, c.index), c.want) << c.kind << " " << c.index;
}

class EquipShareSheet : public HostTest {};

TEST_F(EquipShareSheet, APaperLengthIsScaledOnlyOnAScaledSheet) {
  BGB_CZum* zum = hs::test::drawing();
  BGB_sCSys.curZid = zum->zid;
  EXPECT_DOUBLE_EQ(acdAkiToDrawLength(200), 200);
  zum->firstSheet->flagA = true;
  zum->scale1 = 2;
  zum->scale2 = 3;
  EXPECT_DOUBLE_EQ(acdAkiToDrawLength(200), 1200);
}

}  // namespace

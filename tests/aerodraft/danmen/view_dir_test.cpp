// The side a section drawing is seen from, for every direction of the classifier and at the
// point where a view point meets the section line.
#include <gtest/gtest.h>
#include "ACD_DanmenDir.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "host_test.h"

namespace {

// Runs a table of section lines through acmdDanmenViewDirOf, then puts the same record on a new
// drawing and expects acmdDanmenViewDir to give the same number. Sides are numbered 0 to 3, and -1
// stands for no side, which is also the answer for a null drawing.
class DanmenViewDir : public HostTest {};

TEST_F(DanmenViewDir, EveryKindAndLineGivesItsSide) {
  struct Case {
    const char* name;
    int32_t kind;
    tagRPT p1, p2, p3;
    int dir;
  };
  // For kind 3, p1 and p2 give the line and p3 the view point: against a line at y 100, y 101
  // gives 0 and y 99 gives 2. A point on the line counts as 0 along x and 3 along y.
  const Case cases[] = {
      {"front section", 1, {0, 0}, {0, 0}, {0, 0}, 0},
      {"front section, any points", 1, {3, 4}, {7, -1}, {-5, 2}, 0},
      {"right side section", 2, {3, 4}, {7, -1}, {-5, 2}, 1},
      {"line along x, looking toward +y", 3, {0, 100}, {10, 100}, {5, 101}, 0},
      {"line along x, looking toward -y", 3, {0, 100}, {10, 100}, {5, 99}, 2},
      {"line along x, view point on the line", 3, {0, 100}, {10, 100}, {5, 100}, 0},
      {"line along y, looking toward -x", 3, {50, 0}, {50, 10}, {49, 5}, 1},
      {"line along y, looking toward +x", 3, {50, 0}, {50, 10}, {51, 5}, 3},
      {"line along y, view point on the line", 3, {50, 0}, {50, 10}, {50, 5}, 3},
      {"oblique line", 3, {0, 0}, {10, 10}, {0, 10}, -1},
      {"oblique line, view point on it", 3, {0, 0}, {10, 1e-12}, {5, 5e-13}, -1},
      {"kind 0 with a line along x", 0, {0, 0}, {1, 0}, {0, -1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagBGB_Danmen d;
    d.kind = c.kind;
    d.p1 = c.p1;
    d.p2 = c.p2;
    d.p3 = c.p3;
    EXPECT_EQ(acmdDanmenViewDirOf(d), c.dir);
    BGB_CZum* zum = hs::test::newDrawing();
    zum->side.SetDanmenInf(&d);
    EXPECT_EQ(acmdDanmenViewDir(zum), c.dir);
  }
}

TEST_F(DanmenViewDir, ADrawingWithoutASectionEntryHasNoSide) {
  EXPECT_EQ(acmdDanmenViewDir(nullptr), -1);
  EXPECT_EQ(acmdDanmenViewDir(hs::test::newDrawing()), -1);
}

}  // namespace

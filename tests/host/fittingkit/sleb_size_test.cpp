// The real size of a sleeve part: a real pipe sleeve by its size-up steps over the nominal pipe
// sizes, any other sleeve by its margin on both sides.
#include <gtest/gtest.h>

#include "zfg_slebsize.h"

namespace {

struct Case {
  uint8_t mode;
  int16_t w, h, margin, sizeUp;
  int answer;
  int16_t result1, result2;
};

TEST(SlebSize, RealPipeSleevesStepUpTheNominalSizesOthersTakeTheMarginTwice) {
  const Case cases[] = {
      // size-up steps from a nominal size, from between two, none, past the largest
      {1, 50, 50, 0, 2, 1, 80, 80},
      {1, 50, 50, 0, 0, 1, 50, 50},
      {1, 60, 60, 0, 1, 1, 80, 80},
      {1, 150, 100, 0, 1, 1, 200, 125},
      {1, 500, 500, 0, 3, 1, 600, 600},
      {1, 700, 700, 0, 2, 1, 700, 700},
      // the margin on both sides, stopping at the largest size a part takes
      {0, 400, 300, 25, 0, 1, 450, 350},
      {0, 32700, 300, 50, 0, 1, 32767, 400},
      // refused: no such mode, a negative size or count
      {2, 50, 50, 0, 0, 0, -1, -1},
      {1, -5, 50, 0, 0, 0, -1, -1},
      {1, 50, 50, 0, -1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.w) + " " + std::to_string(c.sizeUp));
    tagZFG_SlebSizeParm p;
    p.mode = c.mode;
    p.w = c.w;
    p.h = c.h;
    p.margin = c.margin;
    p.sizeUp = c.sizeUp;
    p.result1 = p.result2 = -1;
    EXPECT_EQ(zfigGetSlebRealSize(&p), c.answer);
    EXPECT_EQ(p.result1, c.result1);
    EXPECT_EQ(p.result2, c.result2);
  }
  EXPECT_EQ(zfigGetSlebRealSize(nullptr), 0);
}

}  // namespace

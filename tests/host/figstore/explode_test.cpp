// A figure broken into its pieces: a group's own figures freed onto its sheet, and a part member
// replaced by plain figures of its outline that keep its layer and colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "bobj_explode.h"
#include "drawing_view.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class Explode : public PartDrawing {};

TEST_F(Explode, AMemberBecomesPlainFiguresOfItsOutline) {
  B_FigNode* member = duct({0, 0, 0}, {2000, 0, 0}, 400, 300);
  ASSERT_NE(member, nullptr);
  hs::fig::data(member)->layer = 3;
  hs::fig::data(member)->color = 174;
  const int made = bobjExplode(member, 1);
  ASSERT_GT(made, 0);
  EXPECT_NE(bfigIsAlive(member), 1);
  const std::vector<B_FigNode*> figs = hs::test::figures(zum);
  ASSERT_EQ(figs.size(), size_t(made));
  double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
  for (B_FigNode* f : figs) {
    EXPECT_TRUE((f->kind & 0xFFFFu) == 56 || (f->kind & 0xFFFFu) == 72) << f->kind;
    EXPECT_EQ(hs::fig::data(f)->layer, 3);
    EXPECT_EQ(hs::fig::data(f)->color, 174u);
    for (const tagRPT3& p : hs::fig::data(f)->points) {
      x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
  }
  // The duct's band: its length along x, its width across.
  EXPECT_NEAR(x1, 0, 1e-6);
  EXPECT_NEAR(x2, 2000, 1e-6);
  EXPECT_NEAR(y1, -200, 1e-6);
  EXPECT_NEAR(y2, 200, 1e-6);
}

TEST_F(Explode, APlainFigureOrADeadOneStays) {
  B_FigNode* line = figure(56);
  hs::fig::data(line)->points = {{0, 0, 0}, {100, 0, 0}};
  EXPECT_EQ(bobjExplode(line, 1), 0);
  EXPECT_EQ(bfigIsAlive(line), 1);
  EXPECT_EQ(bobjExplode(nullptr, 1), 0);
}

}  // namespace

// The selection area of a window: the box the selected figures take, in the user's axes, and the
// enumerator that walks the selection.
#include <gtest/gtest.h>

#include <cmath>

#include "bclb_selarea.h"
#include "bform.h"
#include "bgbsys.h"
#include "bsel.h"
#include "bsel_enum.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class SelArea : public PartDrawing {
 protected:
  B_FigNode* line(tagRPT3 a, tagRPT3 b) {
    B_FigNode* n = figure(0x10);
    hs::fig::data(n)->points = {a, b};
    return n;
  }
  void TearDown() override {
    BGB_sCSys.coordAngle = 0;
    BGB_sCSys.coordAngleOn = 0;
    PartDrawing::TearDown();
  }
};

// Two segments whose extents are not symmetric about their common centre: the box in turned axes
// has another centre than the box in the drawing's axes.
TEST_F(SelArea, BoxOfTheSelectionInTheUsersAxes) {
  B_FigNode* a = line({0, 0, 0}, {100, 100, 0});
  B_FigNode* b = line({1000, 0, 0}, {1100, 1000, 0});
  B_CEntRegion r;
  EXPECT_EQ(bclbGetSelArea(zum->zid, &r, false), 0);   // nothing selected
  ASSERT_EQ(bselExecSelect(zum->zid, a, 1), 1);
  ASSERT_EQ(bselExecSelect(zum->zid, b, 1), 1);
  ASSERT_EQ(bclbGetSelArea(zum->zid, &r, false), 1);
  tagRAREA box;
  ASSERT_EQ(r.GetArea(&box), 1);
  EXPECT_EQ(r.GetType(), BENT_REGION_BOX);
  EXPECT_DOUBLE_EQ(box.x1, 0);
  EXPECT_DOUBLE_EQ(box.y1, 0);
  EXPECT_DOUBLE_EQ(box.x2, 1100);
  EXPECT_DOUBLE_EQ(box.y2, 1000);

  // With the axes turned by 45 degrees it is a turned box that holds every corner of both
  // extents.
  BGB_sCSys.coordAngle = 45;
  BGB_sCSys.coordAngleOn = 1;
  ASSERT_EQ(bclbGetSelArea(0, &r, false), 1);
  EXPECT_EQ(r.GetType(), BENT_REGION_TURNED_BOX);
  ASSERT_EQ(r.GetNum(), 4);
  const double s = std::sqrt(0.5);
  // In the turned axes u = (x + y) s, v = (y - x) s: u runs 0 .. 2100 s, v -1100 s .. 100 s
  // (the corner (1100, 0) gives v = -1100 s, the corner (0, 100) 100 s). Its centre,
  // (775, 275), is not the centre of the drawing's box.
  double umin = 1e9, umax = -1e9, vmin = 1e9, vmax = -1e9;
  for (int i = 0; i < 4; ++i) {
    const double u = (r[i].x + r[i].y) * s, v = (r[i].y - r[i].x) * s;
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  EXPECT_NEAR(umin, 0, 1e-9);
  EXPECT_NEAR(umax, 2100 * s, 1e-9);
  EXPECT_NEAR(vmin, -1100 * s, 1e-9);
  EXPECT_NEAR(vmax, 100 * s, 1e-9);
  // A step that sets the angle to 0 for the call reads the drawing's own box again.
  const double angle = BGB_sCSys.GetCoordAngle();
  BGB_sCSys.SetCoordAngle(0);
  ASSERT_EQ(bclbGetSelArea(0, &r, false), 1);
  BGB_sCSys.SetCoordAngle(angle);
  ASSERT_EQ(r.GetArea(&box), 1);
  EXPECT_DOUBLE_EQ((box.x1 + box.x2) / 2, 550);
  EXPECT_DOUBLE_EQ((box.y1 + box.y2) / 2, 500);
  EXPECT_DOUBLE_EQ(BGB_sCSys.GetCoordAngle(), 45);
  EXPECT_EQ(bclbGetSelArea(999, &r, false), 0);   // no such drawing
}

TEST_F(SelArea, EnumeratorWalksTheSelectionAsItStood) {
  B_FigNode* a = line({0, 0, 0}, {100, 0, 0});
  B_FigNode* b = line({0, 100, 0}, {100, 100, 0});
  B_FigNode* c = line({0, 200, 0}, {100, 200, 0});
  for (B_FigNode* n : {b, a, c}) ASSERT_EQ(bselExecSelect(zum->zid, n, 1), 1);
  std::unique_ptr<BSL_CSelEnum> e = bselCreateEnum();
  EXPECT_EQ(e->Top(), nullptr);
  ASSERT_EQ(e->Begin(0, 1, nullptr), 0);
  bobjDelete(a, 0);   // deleted during the walk: passed over
  std::vector<B_FigNode*> seen;
  for (B_FigNode* f = e->Top(); f; e->Next(1), f = e->Top()) seen.push_back(f);
  EXPECT_EQ(seen, (std::vector<B_FigNode*>{b, c}));
  EXPECT_NE(e->Next(1), 0);
}

}  // namespace

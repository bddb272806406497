// The placement panel's clearance spin at its thresholds, the runs each panel sleeve serves, and
// the area of a wall stretch picked on one face.
#include <gtest/gtest.h>

#include "ACD/ACMDSLEB.h"
#include "ACD_SlbIDlg.h"

namespace {

TEST(SlebPanel, ClearanceSpinSteps) {
  struct Case {
    int32_t v;
    int delta;
    bool sizeUp;
    int32_t want;
  } cases[] = {
      {397, -1, false, 400}, {394, -1, false, 399}, {395, -1, false, 400}, {50, -1, false, 55},
      {4, 1, false, 0},      {5, 1, false, 0},      {6, 1, false, 1},      {401, 1, false, 400}, {400, 1, false, 395},
      {98, -1, true, 99},    {99, -1, true, 100},   {100, -1, true, 100},  {1, 1, true, 0},
      {2, 1, true, 1},       {101, 1, true, 100},   {50, 1, true, 49},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ACD_SlbIDlg::SpinClearance(c.v, c.delta, c.sizeUp), c.want) << c.v << " " << c.delta << " " << c.sizeUp;
}

TEST(SlebPanel, TheRunsEachSleeveServes) {
  tagACD_SlebSpec box{}, casing{}, round{}, rectInline{};
  box.kindCode = 0x4000;          // a box of category 0
  casing.kindCode = 0x4000;       // a box that is a casing
  casing.category = 1;
  round.kindCode = 0x5000;
  rectInline.kindCode = 0x0000;   // a short rectangular pipe
  struct Case {
    const tagACD_SlebSpec* choice;
    int rect, roundDuct, pipe, refr;
  } cases[] = {{&box, 1, 0, 0, 0}, {&casing, 1, 1, 1, 1}, {&round, 0, 1, 1, 1}, {&rectInline, 1, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(acmdSlebPanelRunFilter(ACD_SLEB_RECT, *c.choice), c.rect);
    EXPECT_EQ(acmdSlebPanelRunFilter(ACD_SLEB_ROUND, *c.choice), c.roundDuct);
    EXPECT_EQ(acmdSlebPanelRunFilter(ACD_SLEB_PIPE, *c.choice), c.pipe);
    EXPECT_EQ(acmdSlebPanelRunFilter(ACD_SLEB_REFR, *c.choice), c.refr);
    EXPECT_EQ(acmdSlebPanelRunFilter(ACD_SLEB_TWIN, *c.choice), c.refr);   // refrigerant pipe lines as pipes
    EXPECT_EQ(acmdSlebPanelRunFilter(static_cast<int16_t>(0x8000), *c.choice), 0);
  }
}

TEST(SlebPanel, AreaOfAPickedWallStretch) {
  tagACD_SlebElemPick wall;
  wall.cls = 2;
  wall.faceLine = {{2900, -4000}, {2900, 4000}};
  wall.inward = {1, 0};
  wall.thickness = 200;
  tagRLINE e[4];
  ASSERT_EQ(acmdSlebRegionEdges(wall, {2905, -500}, {2600, 2500}, e), 1);
  // L1 along the picked face between the picks' feet, L2 across, L3 the other face, L4 back.
  EXPECT_DOUBLE_EQ(e[0].s.x, 2900);
  EXPECT_DOUBLE_EQ(e[0].s.y, -500);
  EXPECT_DOUBLE_EQ(e[0].e.y, 2500);
  EXPECT_DOUBLE_EQ(e[1].e.x, 3100);
  EXPECT_DOUBLE_EQ(e[2].e.x, 3100);
  EXPECT_DOUBLE_EQ(e[2].e.y, -500);
  EXPECT_DOUBLE_EQ(e[3].e.x, 2900);
  // Both picks at one place along the face: no area.
  EXPECT_EQ(acmdSlebRegionEdges(wall, {2900, 100}, {3000, 100}, e), 0);
  // Without an element: the rectangle of the two picks.
  tagACD_SlebElemPick none;
  ASSERT_EQ(acmdSlebRegionEdges(none, {0, 0}, {100, 50}, e), 1);
  EXPECT_DOUBLE_EQ(e[0].e.x, 100);
  EXPECT_DOUBLE_EQ(e[0].e.y, 0);
  EXPECT_EQ(acmdSlebRegionEdges(none, {0, 0}, {100, 0}, e), 0);
}

}  // namespace

// The trial change of a member through its part object: the part the engine would make with
// other sizes or points, worked out while the member in the drawing stays as it is.
#include <gtest/gtest.h>

#include "forms.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class BziTrial : public PartDrawing {};

TEST_F(BziTrial, ATrialGivesTheAlteredPartAndLeavesTheMemberAlone) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  ASSERT_NE(pipe, nullptr);
  Z_CBzi bzi(pipe, 1);
  // Nothing to change before the trial is begun.
  EXPECT_EQ(bzi.SetAltSize(0, 80, -1), 0);
  ASSERT_EQ(bzi.SetAltInit(), 1);
  tagRPT3 p;
  EXPECT_EQ(bzi.GetAltVct(0, &p), 0) << "nothing prepared yet";
  EXPECT_EQ(bzi.SetAltSize(4, 80, -1), 0);
  ASSERT_EQ(bzi.SetAltSize(0, 80, -1), 1);
  ASSERT_EQ(bzi.SetAltSize(1, 80, -1), 1);
  const tagRPT3 to{600, 0, 0};
  ASSERT_EQ(bzi.SetAltVct(bzi.GetCtrNo(1), &to), 1);
  EXPECT_EQ(bzi.SetAltVct(99, &to), 0);
  ASSERT_EQ(bzi.BziPreAlt(nullptr), 1);
  EXPECT_EQ(bzi.GetAltSize(0), 80);
  EXPECT_EQ(bzi.GetAltSize(1), 80);
  ASSERT_EQ(bzi.GetAltVct(bzi.GetCtrNo(1), &p), 1);
  EXPECT_NEAR(p.x, 600, 1e-9);
  ASSERT_EQ(bzi.GetAltVct(bzi.GetCtrNo(0), &p), 1);
  EXPECT_NEAR(p.x, 0, 1e-9);
  B_CListForm list;
  EXPECT_EQ(bzi.GetPreForm(&list), 1);
  EXPECT_GT(list.GetEntryNum(), 0u);
  // The member itself is as it was.
  EXPECT_EQ(bzi.GetPipeSize(0), 50);
  ASSERT_EQ(bzi.GetVectPoi(bzi.GetCtrNo(1), &p), 1);
  EXPECT_NEAR(p.x, 1000, 1e-9);
  // A change to the trial clears what was prepared; binding another member ends the trial.
  ASSERT_EQ(bzi.SetAltSize(0, 65, -1), 1);
  EXPECT_EQ(bzi.GetAltSize(0), 0);
  B_FigNode* other = part("PIPEPSGP", {0, 500, 0}, {1000, 500, 0}, 50, 0, 0);
  ASSERT_EQ(bzi.SetNode(other), 1);
  EXPECT_EQ(bzi.SetAltSize(0, 80, -1), 0);
}

TEST_F(BziTrial, PointsThatMakeNoPartAreRefused) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  Z_CBzi bzi(pipe, 1);
  ASSERT_EQ(bzi.SetAltInit(), 1);
  const tagRPT3 start{0, 0, 0};
  ASSERT_EQ(bzi.SetAltVct(bzi.GetCtrNo(1), &start), 1);
  EXPECT_EQ(bzi.BziPreAlt(nullptr), 0);
  B_CListForm list;
  EXPECT_EQ(bzi.GetPreForm(&list), 0);
}

}  // namespace

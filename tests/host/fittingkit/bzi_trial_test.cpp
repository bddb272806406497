// The alternate form of a member through its part object: the part the engine would make with
// other sizes or points, worked out while the member in the drawing stays as it is, and the
// member made through its alternate vertices (set one by one, moved, or laid onto a plane).
#include <gtest/gtest.h>

#include <vector>

#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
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
  ASSERT_EQ(bzi.GetAltVct(bzi.GetCtrNo(1), &p), 1) << "before a trial, the vertex as the member has it";
  EXPECT_NEAR(p.x, 1000, 1e-9);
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

TEST_F(BziTrial, AStraightIsMadeAgainThroughItsAlternateVertices) {
  B_FigNode* n = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_NE(n, nullptr);
  const uint32_t id = n->id;
  Z_CBzi bzi(n, 0);
  const tagRPT3 up{0, 2000, 0};
  EXPECT_EQ(bzi.SetAltVct(1, &up), 0) << "nothing is set before the start";
  EXPECT_EQ(bzi.BziAlt(), -1);
  ASSERT_EQ(bzi.SetAltInit(), 1);
  // Its alternate vertices start as its form points, the orientation point past the axis.
  int count = 0;
  for (tagRPT3 p{}; bzi.GetAltVct(count, &p) == 1;) ++count;
  EXPECT_GE(count, bzi.GetVectPoiNum());
  // Turned a quarter about the start: along y, the orientation point turned with it.
  tagRPT3 orient{};
  ASSERT_EQ(bzi.GetAltVct(count - 1, &orient), 1);
  ASSERT_EQ(bzi.SetAltVct(1, &up), 1);
  EXPECT_EQ(bzi.SetAltVct(count, &up), 0) << "a vertex the form has not";
  ASSERT_EQ(bzi.BziAlt(), 0);
  ASSERT_EQ(bfigIsAlive(n), 1);
  EXPECT_EQ(n->id, id);
  Z_CBzi after(n, 0);
  tagRPT3 a{}, b{};
  ASSERT_EQ(after.GetVectPoi(0, &a), 1);
  ASSERT_EQ(after.GetVectPoi(1, &b), 1);
  EXPECT_NEAR(a.x, 0, 1e-9);
  EXPECT_NEAR(a.y, 0, 1e-9);
  EXPECT_NEAR(b.x, 0, 1e-9);
  EXPECT_NEAR(b.y, 2000, 1e-9);
  EXPECT_EQ(after.GetDdctSizeW(), 400);
  EXPECT_EQ(after.GetDdctSizeH(), 300);
}

TEST_F(BziTrial, AMemberIsMovedAndLaidOntoALevelByItsFace) {
  // A 400 x 300 duct at z 3000 and a pipe at z 2500, both level.
  B_FigNode* duct1 = duct({0, 0, 3000}, {2000, 0, 3000});
  B_FigNode* pipe = part("PIPEPSGP", {0, 1000, 2500}, {1000, 1000, 2500}, 50, 0, 0);
  ASSERT_NE(duct1, nullptr);
  ASSERT_NE(pipe, nullptr);
  const tagRMEN3 level{0, 0, 1, -2800};   // z = 2800
  const tagRPT3 top{0, 0, 1}, bottom{0, 0, -1}, centre{0, 0, 0}, slant{1, 0, 0};
  struct Case {
    B_FigNode* node;
    const tagRPT3* base;
    double z;   // the centre line's level afterwards
  } cases[] = {{duct1, &top, 2800 - 150}, {duct1, &bottom, 2800 + 150}, {duct1, &centre, 2800},
               {pipe, &top, 2800}, {pipe, &bottom, 2800}};
  for (const Case& c : cases) {
    Z_CBzi bzi(c.node, 1);
    EXPECT_EQ(bzi.SetAltFaceArrng(&level, c.base), 0) << "nothing to lay before the start";
    ASSERT_EQ(bzi.SetAltInit(), 1);
    EXPECT_EQ(bzi.SetAltFaceArrng(&level, &slant), 0) << "a base direction that is none of the three";
    ASSERT_EQ(bzi.SetAltFaceArrng(&level, c.base), 1);
    for (int i = 0; i < 2; ++i) {
      tagRPT3 p{}, own{};
      ASSERT_EQ(bzi.GetAltVct(i, &p), 1);
      ASSERT_EQ(bzi.GetVectPoi(i, &own), 1);
      EXPECT_NEAR(p.z, c.z, 1e-9);
      EXPECT_NEAR(p.x, own.x, 1e-9) << "laid straight down onto the level";
      EXPECT_NEAR(p.y, own.y, 1e-9);
    }
  }
  // A move by a vector, then made: the duct's ends where the vector puts them.
  Z_CBzi bzi(duct1, 1);
  ASSERT_EQ(bzi.SetAltInit(), 1);
  const tagRPT3 d{100, 50, -500};
  EXPECT_EQ(bzi.AltVctTransMove(&d, 0), 0);
  ASSERT_EQ(bzi.AltVctTransMove(&d, 1), 1);
  ASSERT_EQ(bzi.BziAlt(), 0);
  Z_CBzi after(duct1, 1);
  tagRPT3 s{}, e{};
  ASSERT_EQ(after.GetVectPoi(0, &s), 1);
  ASSERT_EQ(after.GetVectPoi(1, &e), 1);
  EXPECT_NEAR(s.x, 100, 1e-9);
  EXPECT_NEAR(s.y, 50, 1e-9);
  EXPECT_NEAR(s.z, 2500, 1e-9);
  EXPECT_NEAR(e.x, 2100, 1e-9);
  EXPECT_NEAR(e.z, 2500, 1e-9);
}

}  // namespace

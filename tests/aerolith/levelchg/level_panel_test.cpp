// The panel of "slchang" step 501 on the member it shows: the face plane it lays the member's
// level on (the top, centre or bottom face of a rectangular section at its level end; the
// level plane through a pipe's centre line; none for a riser), the bases a duct's take-offs
// leave it (a take-off rising from the top holds the top, one leaving the bottom the bottom,
// and the base combo is then disabled), and the gas and liquid sizes of a refrigerant pipe.
#include <gtest/gtest.h>

#include <cmath>

#include "acd_slch.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class LevelPanel : public PartDrawing {
 protected:
  // A rectangular branch piece on a main along x at height z, its take-off leaving toward `to`.
  B_FigNode* branch(double z, tagRPT3 to) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const tagRPT3 f{500, 0, z};
    partRecord(&rec, &attr, zum, sheet, "DDCTD92L00", f, {{0, 0, z}, f, {1000, 0, z}, f, to});
    sizes(&attr, 400, 300, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // The height of the face plane the panel made (a level plane: c x + d = 0 at z).
  static double level(const tagRMEN3& m) { return -m.d / m.c; }
};

TEST_F(LevelPanel, TheFacePlaneLiesAtTheChosenBaseOfARectangularSection) {
  B_FigNode* d = duct({0, 0, 3000}, {2000, 0, 3000}, 400, 300);
  ASSERT_NE(d, nullptr);
  struct Case {
    int16_t base;
    double z;
  } cases[] = {{0, 3000}, {1, 3150}, {2, 2850}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    ACD_SLCHG panel;
    panel.SetupMember(d, 0x0000, acdSlchMemberHeight(d, 0), 3000, c.base);
    EXPECT_EQ(panel.GetAllowedBases(), 7);
    EXPECT_EQ(panel.GetTopBase(), c.base);
    ASSERT_EQ(panel.MakeFace(), 1);
    const tagRMEN3 m = panel.GetFace();
    EXPECT_NEAR(m.a, 0, 1e-9);
    EXPECT_NEAR(m.b, 0, 1e-9);
    ASSERT_GT(std::fabs(m.c), 0.5);
    EXPECT_NEAR(level(m), c.z, 1e-6);
  }
}

TEST_F(LevelPanel, APipeIsLaidByItsCentreLineAndARiserHasNoFace) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 500, 2400}, {2000, 500, 2400}, 50, 0, 0);
  ACD_SLCHG panel;
  panel.SetupMember(pipe, 0x2000, 0, 2400, 1);
  EXPECT_EQ(panel.GetAllowedBases(), 1);
  ASSERT_EQ(panel.MakeFace(), 1);
  EXPECT_NEAR(level(panel.GetFace()), 2400, 1e-6);
  B_FigNode* riser = duct({3000, 0, 0}, {3000, 0, 2000}, 400, 300);
  ACD_SLCHG up;
  up.SetupMember(riser, 0x0000, 0, 1000, 0);
  EXPECT_EQ(up.FindLevelConnect(), 0);
  EXPECT_EQ(up.MakeFace(), 0);
  const tagRMEN3 none = up.GetFace();
  EXPECT_EQ(none.a, 0);
  EXPECT_EQ(none.c, 0);
}

TEST_F(LevelPanel, ATakeOffOnATopOrBottomFaceHoldsThatBase) {
  struct Case {
    const char* what;
    tagRPT3 to;
    int allowed;       // bit 0 centre, bit 1 top, bit 2 bottom
    int16_t base;      // the base asked for the centre, as the panel takes it
    double z;
  } cases[] = {
      {"rising from the top", {500, 0, 3800}, 2, 1, 3150},
      {"leaving the bottom", {500, 0, 2200}, 4, 2, 2850},
      {"at the side", {500, 900, 3000}, 7, 0, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* n = branch(3000, c.to);
    ASSERT_NE(n, nullptr);
    ACD_SLCHG panel;
    panel.SetupMember(n, 0x0000, acdSlchMemberHeight(n, 0), 3000, 0);
    EXPECT_EQ(panel.GetAllowedBases(), c.allowed);
    EXPECT_EQ(panel.GetTopBase(), c.base);
    ASSERT_EQ(panel.MakeFace(), 1);
    EXPECT_NEAR(level(panel.GetFace()), c.z, 1e-6);
  }
}

TEST_F(LevelPanel, ARefrigerantPipeShowsItsGasAndLiquidSizes) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "JREIR01STT", {0, 0, 2500}, {{1800, 0, 2500}, {0, 0, 2501}});
  sizes(&attr, 20, 20, 4, 0);
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  B_FigNode* reib = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(reib, nullptr);
  ACD_SLCHG panel;
  panel.SetupMember(reib, 0x7000, 0, 2500, 0);
  EXPECT_DOUBLE_EQ(panel.GetReibSizeG(), 15.88);
  EXPECT_DOUBLE_EQ(panel.GetReibSizeL(), 9.52);
  // A duct has none.
  ACD_SLCHG duct1;
  duct1.SetupMember(duct({0, 900, 0}, {1000, 900, 0}), 0x0000, 300, 0, 0);
  EXPECT_EQ(duct1.GetReibSizeG(), 0);
}

}  // namespace

namespace {

TEST_F(LevelPanel, ABoxIsAsHighAsItsBoxDataSays) {
  // A level box and a sound chamber take the second item of their box data as their height (they
  // have no connection that rises); a rectangular duct keeps its section height, an anemostat
  // (an outlet of another kind) has none.
  auto outlet = [&](const char* code) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const tagRPT3 c{1000, 500, 2600};
    partRecord(&rec, &attr, zum, sheet, code, c, {{c.x - 100, c.y, c.z}, {c.x + 100, c.y, c.z}});
    sizes(&attr, 0, 0, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  struct Case {
    B_FigNode* node;
    int box;        // acdSlchBoxHeight's answer
    int16_t height;
  };
  const Case cases[] = {
      {outlet("DFKOBOX450"), 1, 450},
      {outlet("DFKOSCH600"), 1, 400},
      {outlet("DFKOANC250"), 0, 0},
      {duct({0, 0, 3000}, {2000, 0, 3000}, 400, 300), 0, 300},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.node, nullptr);
    SCOPED_TRACE(Z_CBziComn(c.node).GetBziKind());
    int16_t h = -1;
    EXPECT_EQ(acdSlchBoxHeight(Z_CBziComn(c.node), &h), c.box);
    if (c.box) {
      EXPECT_EQ(h, c.height);
    }
    EXPECT_EQ(acdSlchMemberHeight(c.node, 0), c.height);
  }
}

}  // namespace

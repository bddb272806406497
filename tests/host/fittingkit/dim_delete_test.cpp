// An offset dimension goes with a deleted member it measures when the part system's switch says
// so: when the undo unit closes, a dimension point that lay on a port of a deleted member and
// lies on no port now takes its dimension along. Checked on a leg along y, an elbow at
// (0, 2000) and a section along x to (1000, 2000), against the ports the parts were made with.
#include <gtest/gtest.h>

#include "bob_dimlink.h"
#include "figstore_internal.h"
#include "figure_maker.h"
#include "part_drawing.h"
#include "zbzi.h"
#include "zgb_offsetdim.h"

namespace {

class DimDelete : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT91L00", {0, 2000, 1000}, {{0, 0, 1000}, {1000, 2000, 1000}});
    sizes(&attr, 50, 0, 0, 0);
    elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(elbow, nullptr);
    legJoint = hs::fig::data(elbow)->ports[0].pos;
    joint = hs::fig::data(elbow)->ports[1].pos;
    leg = part("PIPEPSGP", {0, 0, 1000}, legJoint, 50, 0, 0);
    section = part("PIPEPSGP", joint, {1000, 2000, 1000}, 50, 0, 0);
    ASSERT_TRUE(leg && section);
    for (B_FigNode* n : hs::fig::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    burPartition();
  }
  void TearDown() override {
    zgbSetOffsetDimDelete(0);
    PartDrawing::TearDown();
  }
  // An offset dimension of the points, its line along x through (0, 3000).
  B_FigNode* dimension(std::vector<tagRPT> pts) {
    B_FigNode* dim = hs::test::makeOffsetDimension(sheet, pts, {0, 3000}, {1, 0});
    burPartition();
    return dim;
  }
  B_FigNode *elbow = nullptr, *leg = nullptr, *section = nullptr;
  tagRPT3 joint{}, legJoint{};
};

TEST_F(DimDelete, ADimensionGoesWithTheMemberItMeasuresOnlyWhenTheSwitchIsOn) {
  enum What { Section, Leg, SectionLaidAgain };
  struct Case {
    const char* name;
    int on;
    What what;
    bool farEnd;   // the dimension measures the section's open end (else a point off the run)
    bool kept;
  };
  const Case cases[] = {
      {"switch on, the measured section deleted", 1, Section, true, false},
      {"switch off, the measured section deleted", 0, Section, true, true},
      {"switch on, a member it does not measure deleted", 1, Leg, true, true},
      {"switch on, the section laid again in its place", 1, SectionLaidAgain, true, true},
      {"switch on, a dimension of the joint only: the elbow still there", 1, Section, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    zgbSetOffsetDimDelete(k.on);
    const tagRPT second = k.farEnd ? tagRPT{1000, 2000} : tagRPT{joint.x, joint.y};
    B_FigNode* dim = dimension({{joint.x - 500, 2500}, second});
    ASSERT_NE(dim, nullptr);
    ASSERT_EQ(bobjDelete(k.what == Leg ? leg : section, 0), 0);
    if (k.what == SectionLaidAgain) {
      ASSERT_NE(part("PIPEPSGP", joint, {1000, 2000, 1000}, 50, 0, 0), nullptr);
    }
    EXPECT_EQ(bfigIsAlive(dim), 1) << "before the unit closes";
    burPartition();
    EXPECT_EQ(bfigIsAlive(dim), k.kept ? 1 : 0);
  }
}

TEST_F(DimDelete, UndoBringsTheMemberAndItsDimensionBack) {
  zgbSetOffsetDimDelete(1);
  B_FigNode* dim = dimension({{0, 0}, {1000, 2000}});
  ASSERT_NE(dim, nullptr);
  ASSERT_EQ(bobjDelete(leg, 0), 0);
  burPartition();
  ASSERT_EQ(bfigIsAlive(dim), 0);
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(bfigIsAlive(leg), 1);
  EXPECT_EQ(bfigIsAlive(dim), 1);
}

}  // namespace

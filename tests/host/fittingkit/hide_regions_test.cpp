// The hide regions of a member (0x527E7): one per segment of its path, reaching the record's
// first clearance beyond its outline across the axis and the second beyond each end; and the
// hiding checks of ventlib, with the drawing's hide clearances where the initial settings keep
// them.
#include <gtest/gtest.h>

#include <vector>

#include "asl_hidecheck.h"
#include "codekit.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zgb_hideset.h"
#include "zhid_autohide.h"

namespace {

class HideRegions : public PartDrawing {};

TEST_F(HideRegions, OnePerPathSegmentWithTheClearances) {
  // A flexible duct of 200 from (0, 0) along x to (2000, 0) and up to (2000, 2000).
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", {0, 0, 0}, {{2000, 0, 0}, {2000, 2000, 0}, {2000, 2000, 1}});
  sizes(&attr, 200, 0, 3, 0);
  B_FigNode* flex = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(flex);
  struct Case {
    double across, along;
    tagRAREA first, second;
  };
  const Case cases[] = {
      {0, 0, {0, -100, 2000, 100}, {1900, 0, 2100, 2000}},
      {50, 30, {-30, -150, 2030, 150}, {1850, -30, 2150, 2030}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.across);
    tagZOB_BziHideInfoPrm info;
    info.clearance[0] = k.across;
    info.clearance[1] = k.along;
    ASSERT_EQ(bobjSend(flex, ZHID_MSG_HIDE_REGIONS, &info), 0);
    ASSERT_EQ(info.regions.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
      tagRAREA box;
      ASSERT_EQ(info.regions[i].GetArea(&box), 1);
      const tagRAREA& want = i ? k.second : k.first;
      EXPECT_NEAR(box.x1, want.x1, 1e-9);
      EXPECT_NEAR(box.y1, want.y1, 1e-9);
      EXPECT_NEAR(box.x2, want.x2, 1e-9);
      EXPECT_NEAR(box.y2, want.y2, 1e-9);
    }
  }
  tagZOB_BziHideInfoPrm info;
  EXPECT_EQ(bobjSend(hs::fig::createFigure(sheet, FIG_KIND_TEXT), ZHID_MSG_HIDE_REGIONS, &info), FIG_MSG_REFUSED);
}

TEST_F(HideRegions, TheHidingChecksAndTheClearancesOfANewDrawing) {
  B_FigNode* duct = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  B_FigNode* unit = hs::fig::createFigure(sheet, 0x50120);
  B_FigNode* text = hs::fig::createFigure(sheet, FIG_KIND_TEXT);
  ASSERT_TRUE(duct && unit && text);
  EXPECT_EQ(pASL_HideBziComp(duct, nullptr), 1);
  EXPECT_EQ(pASL_HideBziComp(unit, nullptr), 1);
  EXPECT_EQ(pASL_HideBziComp(text, nullptr), 0);
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  ASSERT_TRUE(s);
  EXPECT_EQ(pASL_NotCompHide(unit, nullptr), 1);
  zgbHideSet(s)->target[ZGB_HIDE_EQUIPMENT] = 0;
  EXPECT_EQ(pASL_NotCompHide(unit, nullptr), 0);
  EXPECT_EQ(pASL_NotCompHide(duct, nullptr), 1);
  // the clearances lie at 0x8270 and 0x8278 of the initial settings, 1 mm each in a new drawing
  double at[2];
  std::memcpy(at, reinterpret_cast<const uint8_t*>(s) + 0x8270, sizeof at);
  EXPECT_EQ(at[0], 1.0);
  EXPECT_EQ(at[1], 1.0);
}

}  // namespace

// The region set of a part member (figure message 0x52722): asked with its request byte set, a
// member answers the area of its body in plan; asked without it, or of a figure without a body
// area, the answer byte stays 0.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "zfg_bziregionset.h"

namespace {

class BziRegionSet : public PartDrawing {};

TEST_F(BziRegionSet, AnAskedMemberAnswersItsBodyInPlan) {
  const struct {
    const char* what;
    const char* code;
    uint16_t w, h;
    uint8_t request;
    uint8_t answer;
    double across;   // half the body across the axis
  } cases[] = {
      {"a rectangular duct 400 wide", "DDCTD01STT", 400, 300, 1, 1, 200},
      {"a round duct of 250", "DSPID01STT", 250, 0, 1, 1, 125},
      {"not asked", "DDCTD01STT", 400, 300, 0, 0, 0},
  };
  double y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    y += 1000;
    B_FigNode* m = part(c.code, {1000, y, 2800}, {3000, y, 2800}, c.w, c.h, 2);
    ASSERT_NE(m, nullptr);
    tagZFG_BziRegionSet set;
    set.request = c.request;
    set.answer = 7;   // the message writes it in every case
    EXPECT_EQ(bobjSend(m, ZFG_MSG_BZI_REGION_SET, &set), 0);
    EXPECT_EQ(set.answer, c.answer);
    if (!c.answer) continue;
    tagRAREA box{};
    ASSERT_EQ(set.outline.GetArea(&box), 1);
    EXPECT_NEAR(box.x1, 1000, 1e-6);
    EXPECT_NEAR(box.x2, 3000, 1e-6);
    EXPECT_NEAR(box.y1, y - c.across, 1e-6);
    EXPECT_NEAR(box.y2, y + c.across, 1e-6);
  }
  // A figure the part engine did not make answers nothing; a message without a set is ignored.
  tagZFG_BziRegionSet set;
  set.request = 1;
  EXPECT_EQ(bobjSend(figure(), ZFG_MSG_BZI_REGION_SET, &set), 0);
  EXPECT_EQ(set.answer, 0);
  EXPECT_EQ(bobjSend(duct({0, 0, 0}, {1000, 0, 0}), ZFG_MSG_BZI_REGION_SET, nullptr), 0);
}

}  // namespace

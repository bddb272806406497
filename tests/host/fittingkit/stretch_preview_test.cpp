// The part engine's preview of a hidden-line stretch (0xC00001FE): the line on the member's axis
// between the feet of the first point and the cursor, kept within the member, for members along
// and across the sheet; a figure that is no member, or no list, fills nothing.
#include <gtest/gtest.h>

#include "forms.h"
#include "part_drawing.h"
#include "zhid_stretchpreview.h"

namespace {

class StretchPreview : public PartDrawing {};

TEST_F(StretchPreview, TheAxisBetweenTheFeetOfTheTwoPoints) {
  B_FigNode* along = part("PIPEPSGP", {0, 0, 2650}, {4000, 0, 2650}, 50, 0, 0);
  B_FigNode* across = duct({1000, -2000, 3000}, {1000, 2000, 3000}, 400, 300);
  ASSERT_TRUE(along && across);
  struct Case {
    B_FigNode* member;
    tagRPT first, cursor;
    tagRPT3 from, to;
  };
  const Case cases[] = {
      {along, {1000, 0}, {2500, 300}, {1000, 0, 2650}, {2500, 0, 2650}},     // the cursor's foot
      {along, {1000, 0}, {5000, 0}, {1000, 0, 2650}, {4000, 0, 2650}},       // stopped at the end
      {along, {1000, 0}, {400, -200}, {400, 0, 2650}, {1000, 0, 2650}},      // behind the pick
      {across, {1200, -500}, {900, 1500}, {1000, -500, 3000}, {1000, 1500, 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor.x);
    B_CListForm list;
    tagACD_HideLinePreviewReq req;
    req.first = c.first;
    req.cursor = c.cursor;
    req.list = &list;
    ASSERT_EQ(bobjSend(c.member, ZHID_MSG_STRETCH_PREVIEW, &req), 1);
    ASSERT_EQ(list.GetEntryNum(), 1u);
    const std::vector<tagRPT3> pts = list.GetFirstNode()->form->Points();
    ASSERT_EQ(pts.size(), 2u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR((&pts[0].x)[k], (&c.from.x)[k], 1e-9);
      EXPECT_NEAR((&pts[1].x)[k], (&c.to.x)[k], 1e-9);
    }
  }
  // No list to fill: nothing answered.
  tagACD_HideLinePreviewReq none;
  EXPECT_EQ(bobjSend(along, ZHID_MSG_STRETCH_PREVIEW, &none), 0);
}

}  // namespace

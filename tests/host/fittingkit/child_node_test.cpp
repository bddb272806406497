// A member's child of one kind: the path child (104) of a member made by the part engine, which
// shows the member's axis; none past the last, none of a kind the member has not, none for a
// dead member.
#include <gtest/gtest.h>

#include "forms.h"
#include "part_drawing.h"
#include "zlfig_child.h"

namespace {

class ChildNode : public PartDrawing {};

TEST_F(ChildNode, ThePathChildShowsTheAxis) {
  B_FigNode* a = part("PIPEPSGP", {100, 0, 0}, {900, 0, 0}, 50, 0, 0);
  ASSERT_NE(a, nullptr);
  B_FigNode* path = zlfigGetChildNode(FIG_KIND_PATH, a, 0);
  ASSERT_NE(path, nullptr);
  B_CFormVctPt form;
  ASSERT_EQ(bobjGetForm(path, &form), 1);
  ASSERT_GE(form.GetNum(), 2u);
  EXPECT_NEAR(form.GetPt(0).x, 100, 1e-6);
  EXPECT_NEAR(form.GetPt(1).x, 900, 1e-6);
  EXPECT_EQ(zlfigGetChildNode(FIG_KIND_PATH, a, 1), nullptr);
  EXPECT_EQ(zlfigGetChildNode(0x7777, a, 0), nullptr);
  EXPECT_EQ(zlfigGetChildNode(FIG_KIND_PATH, a, -1), nullptr);
  bobjDelete(a, 0);
  EXPECT_EQ(zlfigGetChildNode(FIG_KIND_PATH, a, 0), nullptr);
}

}  // namespace

// The kept attributes of a member's ends: stored by one straight and handed back to the port of
// another that faces the same way as the kept end.
#include <gtest/gtest.h>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "zfg_keepattr.h"
#include "zfg_reibai.h"

namespace {

class KeepAttr : public PartDrawing {};

TEST_F(KeepAttr, TheJointOfAKeptEndGoesToThePortFacingItsWay) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {2000, 0, 0}, {3000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(a && b);
  a->data->ports[1].joint = 7;
  tagACD_BMoveKeepAtr r;
  r.kind = ZFG_KEEP_STORE;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_DISPLAY_CONTROL, &r), 0);
  ASSERT_NE(r.data, nullptr);
  EXPECT_EQ(r.owner, 1u);
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(r.head, a->id & 0x7FFFFFFu);
  // The end kept: a's end at x = 1000, its inner point at 0 (facing +x).
  r.end = {1000, 0, 0};
  r.inner = {0, 0, 0};
  r.kind = ZFG_KEEP_TAKE;
  ASSERT_EQ(bobjSend(b, ZFG_MSG_DISPLAY_CONTROL, &r), 0);
  EXPECT_EQ(b->data->ports[1].joint, 7);
  EXPECT_NE(b->data->ports[0].joint, 7);
  // An end point where nothing was stored: refused, nothing changes.
  r.end = {500, 0, 0};
  EXPECT_EQ(bobjSend(b, ZFG_MSG_DISPLAY_CONTROL, &r), FIG_MSG_REFUSED);
  zfigKeepAtrDataFree(r.data);
}

}  // namespace

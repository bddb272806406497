// The rebuild of a member from an outline and sizes (0x5275C): a rectangular duct made again at
// a new size on its form moved up, joined to the duct beyond it where they meet; a record not sent
// or without an outline changes nothing.
#include <gtest/gtest.h>

#include "figstore_internal.h"
#include "forms.h"
#include "part_drawing.h"
#include "zfg_sizechg.h"

namespace {

class Refit : public PartDrawing {};

TEST_F(Refit, AMemberIsMadeAgainAtItsSizesOnTheOutline) {
  B_FigNode* d = duct({0, 0, 3000}, {2000, 0, 3000}, 400, 300);
  // The duct beyond already stands 50 higher, at the size the first one takes.
  B_FigNode* beyond = duct({2000, 0, 3050}, {4000, 0, 3050}, 500, 400);
  ASSERT_TRUE(d && beyond);
  B_CFormVctPt outline;
  for (const tagRPT3& p : hs::fig::data(d)->points) outline.Add({p.x, p.y, p.z + 50});
  tagACD_SlatRefitParm r;
  r.outline = &outline;
  for (int k = 0; k < 4; ++k) r.sizes[2 * k] = 500, r.sizes[2 * k + 1] = 400;
  r.prepared = 1;
  // Not sent: refused, nothing changed.
  EXPECT_EQ(bobjSend(d, ZFG_MSG_REFIT, &r), FIG_MSG_REFUSED);
  EXPECT_DOUBLE_EQ(hs::fig::data(d)->ports[0].pos.z, 3000);
  EXPECT_DOUBLE_EQ(hs::fig::data(d)->ports[0].size[0], 400);
  r.send = 1;
  ASSERT_EQ(bobjSend(d, ZFG_MSG_REFIT, &r), 0);
  for (const FigPort& p : hs::fig::data(d)->ports) {
    EXPECT_DOUBLE_EQ(p.pos.z, 3050);
    EXPECT_DOUBLE_EQ(p.size[0], 500);
    EXPECT_DOUBLE_EQ(p.size[1], 400);
  }
  EXPECT_DOUBLE_EQ(hs::fig::data(d)->ports[1].pos.x, 2000);
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, beyond->id);
  tagACD_SlatRefitParm none;
  none.send = 1;
  EXPECT_EQ(bobjSend(d, ZFG_MSG_REFIT, &none), FIG_MSG_REFUSED);
}

}  // namespace

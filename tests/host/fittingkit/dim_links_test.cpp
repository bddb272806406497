// The dimension links of a member (0xC0052EE8): the points of the drawing's dimensions that
// measure the member, dimension by dimension; none for a member no dimension measures, nor
// for a figure that is no member.
#include <gtest/gtest.h>

#include "bob_dimension.h"
#include "figstore_internal.h"
#include "figure_maker.h"
#include "part_drawing.h"
#include "zdm_bzidimlink.h"

namespace {

class DimLinks : public PartDrawing {
 protected:
  // An offset dimension of the points, its line through `at` along `dir`.
  B_FigNode* dimension(std::vector<tagRPT> pts, tagRPT at, tagRPT dir) {
    return hs::test::makeOffsetDimension(sheet, pts, at, dir);
  }
};

TEST_F(DimLinks, ListThePointsThatMeasureTheMember) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {0, 2000, 0}, {1000, 2000, 0}, 50, 0, 0);
  B_FigNode* c = part("PIPEPSGP", {0, 4000, 0}, {1000, 4000, 0}, 50, 0, 0);
  ASSERT_TRUE(a && b && c);
  B_FigNode* d1 = dimension({{0, 0}, {500, 500}, {1000, 0}}, {0, -500}, {1, 0});
  B_FigNode* d2 = dimension({{1000, 2000}, {1000, 0}}, {1500, 0}, {0, 1});
  ASSERT_TRUE(d1 && d2);
  Z_CDimBziGetLinkAttr la, lb, lc;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_DIM_LINKS, &la), 0);
  ASSERT_EQ(la.GetSize(), 3);
  const int32_t want[3][2] = {{int32_t(d1->id), 0}, {int32_t(d1->id), 2}, {int32_t(d2->id), 1}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(la[i].dimension, want[i][0]);
    EXPECT_EQ(la[i].point, want[i][1]);
    EXPECT_EQ(la[i].kind, 1);
    EXPECT_EQ(la[i].member, int32_t(a->id));
  }
  ASSERT_EQ(bobjSend(b, ZFG_MSG_DIM_LINKS, &lb), 0);
  ASSERT_EQ(lb.GetSize(), 1);
  EXPECT_EQ(lb[0].dimension, int32_t(d2->id));
  ASSERT_EQ(bobjSend(c, ZFG_MSG_DIM_LINKS, &lc), 0);
  EXPECT_EQ(lc.GetSize(), 0);
  Z_CDimBziGetLinkAttr none;
  bobjSend(d1, ZFG_MSG_DIM_LINKS, &none);
  EXPECT_EQ(none.GetSize(), 0);   // a dimension is no member: nothing listed
}

}  // namespace

// The vertex values of a member: its inner vertices with its family's default when none are
// stored, the values a rebuild hands on taken over where the vertices coincide, stored while
// one differs from the default and removed when all equal it again; a stored 0 reads as the
// default.
#include <gtest/gtest.h>
#include <vector>

#include "ACC_VertexValue.h"
#include "bziattr.h"
#include "part_drawing.h"

namespace {

class VertexValues : public PartDrawing {
 protected:
  // A flexible duct through (0,0) (1000,0) (1000,1000) (2000,1000) with a default radius of 150.
  B_FigNode* flex() {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", {0, 0, 0},
               {{1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}, {2000, 1000, 1}});
    sizes(&attr, 200, 0, 3, 0);
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ZBA_Duct duct{};
    for (float& r : duct.radius) r = -1;
    duct.radius[0] = 150;
    if (n) put(n, BZA_DUCT, duct);
    return n;
  }
  static bool stored(B_FigNode* n) { return hs::test::hasAttrGroup(n, BZA_VERTEX); }
};

TEST_F(VertexValues, InnerVerticesTakeTheDefaultUntilValuesAreStored) {
  B_FigNode* n = flex();
  ASSERT_NE(n, nullptr);
  std::vector<tagACC_BziVertexValue> list;
  double def = 0;
  EXPECT_FALSE(accGetBziVertexValues(n, &list, &def));
  EXPECT_EQ(def, 150);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].x, 1000);
  EXPECT_EQ(list[0].y, 0);
  EXPECT_EQ(list[1].y, 1000);
  EXPECT_EQ(list[1].value, 150);
  // A value handed on at one vertex (and one at a point that is no vertex of it) is kept.
  accMergeBziVertexValues({{1000, 1000, 0, 300}, {5000, 0, 0, 999}}, n);
  ASSERT_TRUE(stored(n));
  list.clear();
  EXPECT_TRUE(accGetBziVertexValues(n, &list, nullptr));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].value, 150);
  EXPECT_EQ(list[1].value, 300);
  // Back to the default everywhere: the member keeps no values.
  accMergeBziVertexValues({{1000, 1000, 0, 150}}, n);
  EXPECT_FALSE(stored(n));
  // A stored 0 reads as the default.
  put(n, BZA_VERTEX, tagACC_BziVertexValue{1000, 0, 0, 0.0});
  list.clear();
  EXPECT_TRUE(accGetBziVertexValues(n, &list, nullptr));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].value, 150);
  // Values equal to what is stored change nothing.
  accMergeBziVertexValues({{1000, 0, 0, 150}}, n);
  EXPECT_TRUE(stored(n));
}

TEST_F(VertexValues, AStraightHasNoInnerVertexAndAPartWithoutFamilyDataNone) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(d, nullptr);
  std::vector<tagACC_BziVertexValue> list;
  EXPECT_FALSE(accGetBziVertexValues(d, &list, nullptr));
  EXPECT_TRUE(list.empty());
  // A figure that is no part answers nothing.
  list.push_back({0, 0, 0, 1});
  EXPECT_FALSE(accGetBziVertexValues(figure(0x38), &list, nullptr));
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace

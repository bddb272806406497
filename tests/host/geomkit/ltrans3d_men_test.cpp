// A plane moved by a vector: the points of the plane, moved, lie on the moved plane.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "lmen3d.h"
#include "ltrans3d_men.h"

namespace {

tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

TEST(PlaneMove, ThePointsOfThePlaneMovedLieOnTheMovedPlane) {
  // The level plane z = 2500 (normal up, and the same plane written with its normal down and
  // scaled), and the slanted plane x + y = 1000 from three of its points.
  tagRMEN3 slanted;
  const tagRPT3 a{1000, 0, 0}, b{0, 1000, 0}, c{0, 1000, 5};
  ASSERT_EQ(lfig3dMakeMen(&a, &b, &c, &slanted), 0);
  struct Case {
    tagRMEN3 plane;
    tagRPT3 on[2];     // two points of the plane
    tagRPT3 by;
    tagRPT3 off;       // a point the moved plane no longer holds (one of `on`, unmoved)
  } cases[] = {
      {{0, 0, 1, -2500}, {{0, 0, 2500}, {700, -40, 2500}}, {0, 0, 150}, {0, 0, 2500}},
      {{0, 0, -3, 7500}, {{0, 0, 2500}, {700, -40, 2500}}, {0, 0, -150}, {0, 0, 2500}},
      {slanted, {{1000, 0, 0}, {250, 750, -90}}, {200, 100, 40}, {1000, 0, 0}},
  };
  for (const Case& k : cases) {
    tagRMEN3 m = k.plane;
    ltrans3dMoveMen(&m, &k.by, 0);
    EXPECT_EQ(m.a, k.plane.a);
    EXPECT_EQ(m.b, k.plane.b);
    EXPECT_EQ(m.c, k.plane.c);
    for (const tagRPT3& p : k.on) {
      const tagRPT3 moved = add(p, k.by);
      EXPECT_EQ(lchkpos3dPtMen(&moved, &m), 1) << moved.x << " " << moved.y << " " << moved.z;
    }
    EXPECT_EQ(lchkpos3dPtMen(&k.off, &m), 0);
  }
}

TEST(PlaneMove, AMoveAlongThePlaneLeavesIt) {
  tagRMEN3 m{0, 0, 1, -2500};
  const tagRPT3 along{400, -300, 0};
  ltrans3dMoveMen(&m, &along, 0);
  EXPECT_EQ(m.d, -2500);
  ltrans3dMoveMen(nullptr, &along, 0);   // nothing to move
  ltrans3dMoveMen(&m, nullptr, 0);
  EXPECT_EQ(m.d, -2500);
}

}  // namespace

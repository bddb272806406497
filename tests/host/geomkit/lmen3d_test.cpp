// Planes in space: made ready and points tested on them.
#include <gtest/gtest.h>

#include <cmath>

#include "geomkit.h"
#include "lmen3d.h"

namespace {

// The plane x + y = 1000 (through (1000, 0, 0), (0, 1000, 0) and (0, 1000, 5)).
tagRMEN3 slanted() {
  const tagRPT3 a{1000, 0, 0}, b{0, 1000, 0}, c{0, 1000, 5};
  tagRMEN3 m;
  EXPECT_EQ(lfig3dMakeMen(&a, &b, &c, &m), 0);
  return m;
}

TEST(Planes, APointOnThePlaneAndOff) {
  tagRMEN3 m = slanted();
  // Scaled coefficients are the same plane once made ready.
  const tagRMEN3 big{m.a * 7, m.b * 7, m.c * 7, m.d * 7};
  tagRMEN3 ready;
  ASSERT_EQ(lfig3dOptMen(&big, &ready), 0);
  EXPECT_NEAR(std::hypot(ready.a, ready.b, ready.c), 1, 1e-12);
  EXPECT_EQ(ready.c, 0);   // the vertical plane's normal has no z
  struct Case {
    tagRPT3 p;
    int on;
  } cases[] = {{{500, 500, -300}, 1}, {{250, 750, 9000}, 1}, {{500, 500.01, 0}, 0}, {{0, 0, 0}, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(lchkpos3dPtMen(&c.p, &ready), c.on) << c.p.x << " " << c.p.y;
    EXPECT_EQ(lchkpos3dPtMen(&c.p, &big), c.on);
  }
  const tagRMEN3 none{0, 0, 0, 5};
  tagRMEN3 out{1, 2, 3, 4};
  EXPECT_EQ(lfig3dOptMen(&none, &out), 1);
  EXPECT_EQ(out.d, 4);
  EXPECT_EQ(lchkpos3dPtMen(&cases[0].p, &none), 0);
}

}  // namespace

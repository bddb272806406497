// The crossings of an unbounded line with an ellipse and the position code of each against the
// segment that gives the line.
#include <gtest/gtest.h>

#include <cmath>

#include "lxpt_lineell.h"

namespace {

TEST(LineEll, CrossingsAndTheirPlaceOnTheSegment) {
  struct Case {
    const char* name;
    tagRLINE line;
    tagLXPT_Ellipse ell;
    int n;
    tagRPT first, second;
    int code1, code2;
  } const cases[] = {
      // An ellipse 200 x 100 about the origin; the segment from its centre out along x.
      {"from the centre outwards", {{0, 0}, {500, 0}}, {{0, 0}, 200, 100, 0}, 2, {-200, 0}, {200, 0},
       LXPT_BEFORE_START, LXPT_ON_SEGMENT},
      {"from the centre, short of the ellipse", {{0, 0}, {50, 0}}, {{0, 0}, 200, 100, 0}, 2, {-200, 0}, {200, 0},
       LXPT_BEFORE_START, LXPT_BEYOND_END},
      {"along the minor axis", {{0, 0}, {0, -300}}, {{0, 0}, 200, 100, 0}, 2, {0, 100}, {0, -100},
       LXPT_BEFORE_START, LXPT_ON_SEGMENT},
      // Turned by 90 degrees the major radius lies along y.
      {"turned a quarter", {{10, 10}, {10, 500}}, {{10, 10}, 200, 100, 90}, 2, {10, -190}, {10, 210},
       LXPT_BEFORE_START, LXPT_ON_SEGMENT},
      {"ending on the ellipse counts as on it", {{0, 0}, {200, 0}}, {{0, 0}, 200, 100, 0}, 2, {-200, 0}, {200, 0},
       LXPT_BEFORE_START, LXPT_ON_SEGMENT},
      {"touching: once", {{-300, 100}, {300, 100}}, {{0, 0}, 200, 100, 0}, 1, {0, 100}, {}, LXPT_ON_SEGMENT, 0},
      {"missing", {{-300, 150}, {300, 150}}, {{0, 0}, 200, 100, 0}, 0, {}, {}, 0, 0},
      {"no minor radius", {{0, 0}, {500, 0}}, {{0, 0}, 200, 0, 0}, 0, {}, {}, 0, 0},
      {"no length", {{5, 5}, {5, 5}}, {{0, 0}, 200, 100, 0}, 0, {}, {}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    tagRPT out[2] = {};
    int codes[2] = {};
    ASSERT_EQ(lxptLineEll(&k.line, &k.ell, out, codes), k.n);
    if (k.n >= 1) {
      EXPECT_NEAR(out[0].x, k.first.x, 1e-9);
      EXPECT_NEAR(out[0].y, k.first.y, 1e-9);
      EXPECT_EQ(codes[0], k.code1);
    }
    if (k.n == 2) {
      EXPECT_NEAR(out[1].x, k.second.x, 1e-9);
      EXPECT_NEAR(out[1].y, k.second.y, 1e-9);
      EXPECT_EQ(codes[1], k.code2);
    }
  }
}

// A sloped line through a turned ellipse: each crossing lies on the ellipse.
TEST(LineEll, CrossingsOfATurnedEllipseLieOnIt) {
  const tagLXPT_Ellipse e{{100, -50}, 300, 120, 30};
  const tagRLINE l{{100, -50}, {400, 250}};
  tagRPT out[2];
  ASSERT_EQ(lxptLineEll(&l, &e, out, nullptr), 2);
  const double r = 30 * 3.14159265358979323846 / 180;
  for (const tagRPT& p : out) {
    const double x = p.x - 100, y = p.y + 50;
    const double u = x * std::cos(r) + y * std::sin(r), v = -x * std::sin(r) + y * std::cos(r);
    EXPECT_NEAR(u * u / (300.0 * 300) + v * v / (120.0 * 120), 1.0, 1e-9);
  }
}

}  // namespace

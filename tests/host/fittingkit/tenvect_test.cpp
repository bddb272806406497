// The tap-vector request: where two taps of a part stand when it is made on given points.
#include <gtest/gtest.h>

#include <cstring>

#include "part_drawing.h"
#include "zfg_tenvect.h"

namespace {

class TenVect : public PartDrawing {};

void expectAt(const tagRPT3& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
  EXPECT_NEAR(p.z, z, 1e-6);
}

// Tap 0 stands at the first point given and tap 1 at the second, while vect follows the order of
// req.tap: asked for 1 then 0, vect[0] is (3000, 0, 2650) and vect[1] is (0, 0, 2650).
TEST_F(TenVect, TheTapsOfAStraightStandAtItsEndsInTheOrderAsked) {
  struct Case {
    tagRPT3 a, b;
    uint16_t first, second;
  };
  const Case cases[] = {
      {{0, 0, 2650}, {3000, 0, 2650}, 0, 1},
      {{0, 0, 2650}, {3000, 0, 2650}, 1, 0},
      {{500, 500, 0}, {500, 500, 1800}, 0, 1},   // upright
  };
  for (const Case& c : cases) {
    tagZFG_BziTenVect req;
    std::strcpy(req.code, "DDCTD01STT");
    const tagRPT3 pts[] = {c.a, c.b};
    ASSERT_TRUE(zfigBziTenVectSetPoints(&req, pts, 2));
    req.tap[0] = c.first;
    req.tap[1] = c.second;
    ASSERT_EQ(zfigBziGetTenVect(&req), 1);
    // Picking by the first tap alone is enough, as the cases ask for taps 0 and 1 only, one of
    // each.
    const tagRPT3& p = c.first == 0 ? c.a : c.b;
    const tagRPT3& q = c.first == 0 ? c.b : c.a;
    expectAt(req.vect[0], p.x, p.y, p.z);
    expectAt(req.vect[1], q.x, q.y, q.z);
    zfigBziTenVectFree(&req);
    EXPECT_EQ(req.pts, nullptr);
    EXPECT_EQ(req.count, 0);
  }
}

TEST_F(TenVect, NoAnswerWithoutAPartOrATapItHas) {
  const tagRPT3 pts[] = {{0, 0, 0}, {1000, 0, 0}};
  struct Case {
    const char* code;
    int n;
    uint16_t tap1;
  };
  // In turn: an unknown code, a single point for a straight, and two tap numbers beyond its taps 0
  // and 1.
  const Case cases[] = {{"NOSUCHPART", 2, 1}, {"DDCTD01STT", 1, 1}, {"DDCTD01STT", 2, 2}, {"DDCTD01STT", 2, 0xFFFF}};
  for (const Case& c : cases) {
    tagZFG_BziTenVect req;
    std::strcpy(req.code, c.code);
    ASSERT_TRUE(zfigBziTenVectSetPoints(&req, pts, c.n));
    req.tap[0] = 0;
    req.tap[1] = c.tap1;
    // A marker that must survive the refusal: even where tap 0 could be answered and only the
    // second tap is wrong, vect[0] stays unwritten.
    req.vect[0] = {7, 7, 7};
    EXPECT_EQ(zfigBziGetTenVect(&req), 0) << c.code << " " << c.n << " " << c.tap1;
    expectAt(req.vect[0], 7, 7, 7);
    zfigBziTenVectFree(&req);
  }
  EXPECT_EQ(zfigBziGetTenVect(nullptr), 0);
}

}  // namespace

// The host's 3-D transform record: identity, turns about Y and Z by a segment's plan angle,
// moves, the inverse and the carrying of points and segments.
#include <gtest/gtest.h>

#include <cmath>

#include "zlm_trans3d.h"

namespace {

void expectNear(const tagRPT3& a, const tagRPT3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST(Trans3d, OperationsCarryPointsAsTheirGeometrySays) {
  const tagRVCT3 alongY{{5, 5, 0}, {5, 9, 7}};      // plan angle 90 degrees (its height is not looked at)
  const tagRVCT3 diagonal{{0, 0, 0}, {-3, -3, 0}};  // 225 degrees
  const tagRVCT3 upright{{1, 1, 0}, {1, 1, 9}};     // no plan length: no turn
  const tagRPT3 p{10, 0, 2};
  const tagRPT3 move{100, 200, 300};
  const double h = std::sqrt(50.0);
  struct Case {
    const char* what;
    void (*op)(ZLM_Trans3d&, const tagRVCT3*, const tagRPT3*);
    const tagRVCT3* seg;
    tagRPT3 expected;   // where p goes
  } cases[] = {
      {"identity", [](ZLM_Trans3d&, const tagRVCT3*, const tagRPT3*) {}, nullptr, {10, 0, 2}},
      {"turn about Z by 90", [](ZLM_Trans3d& t, const tagRVCT3* s, const tagRPT3*) { t.OpeTurnZ(s); }, &alongY,
       {0, 10, 2}},
      {"turn about Z by 225", [](ZLM_Trans3d& t, const tagRVCT3* s, const tagRPT3*) { t.OpeTurnZ(s); }, &diagonal,
       {-h, -h, 2}},
      {"turn about Y by 90", [](ZLM_Trans3d& t, const tagRVCT3* s, const tagRPT3*) { t.OpeTurnY(s); }, &alongY,
       {2, 0, -10}},
      {"upright axis", [](ZLM_Trans3d& t, const tagRVCT3* s, const tagRPT3*) { t.OpeTurnZ(s); }, &upright,
       {10, 0, 2}},
      {"move", [](ZLM_Trans3d& t, const tagRVCT3*, const tagRPT3* m) { t.OpeMove(m, 1); }, nullptr, {110, 200, 302}},
      {"turn, then move", [](ZLM_Trans3d& t, const tagRVCT3* s, const tagRPT3* m) {
         t.OpeTurnZ(s);
         t.OpeMove(m, 1);
       }, &alongY, {100, 210, 302}},
      {"move, then turn", [](ZLM_Trans3d& t, const tagRVCT3* s, const tagRPT3* m) {
         t.OpeMove(m, 1);
         t.OpeTurnZ(s);
       }, &alongY, {-200, 110, 302}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZLM_Trans3d t;
    t.SetIdentity();
    c.op(t, c.seg, &move);
    tagRPT3 out;
    ASSERT_EQ(t.TransPt(&p, &out), 0);
    expectNear(out, c.expected);
    // The inverse brings the point back; a segment goes end by end.
    ZLM_Trans3d inv = t;
    ASSERT_EQ(inv.Inverse(), 0);
    tagRPT3 back;
    inv.TransPt(&out, &back);
    expectNear(back, p);
    const tagRVCT3 seg{p, {0, 0, 0}};
    tagRVCT3 moved;
    ASSERT_EQ(t.TransSeg(&seg, &moved), 0);
    expectNear(moved.s, c.expected);
    tagRPT3 origin;
    t.TransPt(&seg.e, &origin);
    expectNear(moved.e, origin);
  }
}

TEST(Trans3d, NewRecordIsTheIdentityAndASingularOneIsKept) {
  ZLM_Trans3d t;
  double m[12];
  t.GetCurMatx(m);
  const double id[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m[i], id[i]) << i;
  std::memset(t.words, 0, sizeof t.words);   // all zeros: no inverse
  EXPECT_EQ(t.Inverse(), 1);
  t.GetCurMatx(m);
  for (double v : m) EXPECT_EQ(v, 0);
  EXPECT_EQ(t.TransPt(nullptr, nullptr), -1);
}

}  // namespace

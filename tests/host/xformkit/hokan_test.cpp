// The polyline of a point spline: it meets each of the spline's points and keeps to the line of
// points that lie in line.
#include <gtest/gtest.h>

#include "forms.h"
#include "zlm_hokan.h"

namespace {

TEST(Hokan, TheCurveMeetsEveryPointAndKeepsAStraightLineStraight) {
  const struct {
    const char* name;
    std::vector<tagRPT3> points;
    bool inLine;
  } cases[] = {
      {"two points", {{0, 0, 0}, {80, 40, 0}}, true},
      {"points in line", {{0, 0, 0}, {10, 10, 0}, {30, 30, 0}, {40, 40, 0}}, true},
      {"an ear", {{0, 0, 0}, {-5, 25, 0}, {0, 50, 0}, {5, 75, 0}, {0, 100, 0}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    B_CFormVctPt spline, out;
    spline.kind = ZLM_SPLINE_KIND;
    for (const tagRPT3& p : c.points) spline.Add(p);
    ASSERT_EQ(zlmHokan(nullptr, &spline, &out, 0), 1);
    ASSERT_EQ(out.GetNum(), 1 + (c.points.size() - 1) * ZLM_HOKAN_STEPS);
    EXPECT_EQ(out.kind, ZLM_SPLINE_KIND);
    EXPECT_EQ(out.closed, 0);
    for (size_t i = 0; i < c.points.size(); ++i) {
      const tagRPT3 q = out.GetPt(static_cast<uint32_t>(i * ZLM_HOKAN_STEPS));
      EXPECT_NEAR(q.x, c.points[i].x, 1e-9) << i;
      EXPECT_NEAR(q.y, c.points[i].y, 1e-9) << i;
    }
    if (c.inLine) {
      const tagRPT3 a = c.points.front(), b = c.points.back();
      for (uint32_t i = 0; i < out.GetNum(); ++i) {
        const tagRPT3 q = out.GetPt(i);
        EXPECT_NEAR((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x), 0, 1e-6) << i;
      }
    } else {
      // Between the middle point and the bulge, the curve leaves the chord on the bulge's side.
      EXPECT_LT(out.GetPt(ZLM_HOKAN_STEPS / 2).x, 0);
      EXPECT_GT(out.GetPt(3 * ZLM_HOKAN_STEPS - ZLM_HOKAN_STEPS / 2).x, 0);
    }
  }
}

TEST(Hokan, ASplineOfOnePointOrNoneIsRefused) {
  B_CFormVctPt spline, out;
  out.Add({1, 2, 3});
  EXPECT_EQ(zlmHokan(nullptr, &spline, &out, 0), 0);
  spline.Add({0, 0, 0});
  EXPECT_EQ(zlmHokan(nullptr, &spline, &out, 0), 0);
  EXPECT_EQ(zlmHokan(nullptr, nullptr, &out, 0), 0);
  EXPECT_EQ(out.GetNum(), 1u);
}

}  // namespace

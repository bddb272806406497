// The panel source's support builder through the route library's support creator: which part
// each support kind makes, where its two point pairs lie and which sizes reach it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AcmdRootSvc.h"
#include "figstore.h"
#include "partengine.h"
#include "../route/route_drawing.h"
#include "drawing_view.h"
#include "part_view.h"

namespace {

class SupportsAlong : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override { open(); }

  // The six attribute words a caller hands over for a size record.
  struct Words {
    int32_t w[6];
  };
  static Words words(int16_t s1, int16_t s2, double a = 0, double b = 0) {
    tagACD_RouteSize s;
    s.size1 = s1;
    s.size2 = s2;
    s.sizeA = a;
    s.sizeB = b;
    Words r;
    static_assert(sizeof r.w == sizeof s);
    std::memcpy(r.w, &s, sizeof s);
    return r;
  }
  int make(int32_t kind, const Words& w, tagRVCT3 a, tagRVCT3 b, tagRPT3 offset = {0, 0, 0}) {
    return acmdRouteMakeSupportOnLegs(sheet, 12345, a, b, kind, w.w[0], w.w[1], w.w[2], w.w[3], w.w[4], w.w[5],
                                      offset);
  }
  static void expectAt(const tagRPT3& got, const tagRPT3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
  }
};

// A segment along x and one slanted in plan (3-4-5) and rising: each pair is the end point one
// unit back toward its start, then the end point.
const tagRVCT3 kAlongX{{0, 0, 0}, {1000, 0, 0}};
const tagRVCT3 kSlanted{{-300, -400, 2700}, {0, 0, 2700}};

TEST_F(SupportsAlong, EachKindMakesItsPartAtTheSegmentEndsWithTheGivenSizes) {
  struct Case {
    int32_t kind;
    const char* code;
  };
  const Case cases[] = {{0, "DSNTD01SED"}, {1, "DSNTD01SEC"}, {2, "ZPMPT01SEP"}, {3, "ZPMPT01SEP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    open();
    ASSERT_EQ(make(c.kind, words(400, 300), kAlongX, kSlanted), 1);
    auto figs = hs::test::figures(zum);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(hs::test::codeOf(figs[0]), c.code);
    const hs::test::PartView st = hs::test::partOf(figs[0]);
    ASSERT_TRUE(st.built);
    ASSERT_GE(st.in.pts.size(), 4u);
    expectAt(st.in.pts[0], {999, 0, 0});
    expectAt(st.in.pts[1], {1000, 0, 0});
    expectAt(st.in.pts[2], {-0.6, -0.8, 2700});
    expectAt(st.in.pts[3], {0, 0, 2700});
    switch (c.kind) {
      case 0:
        for (const auto& p : st.in.wh) {
          EXPECT_EQ(p[0], 400);
          EXPECT_EQ(p[1], 300);
        }
        break;
      case 1:
        EXPECT_EQ(st.in.dia[0], 400);
        break;
      default:
        EXPECT_EQ(st.in.pipe[0], 400);
        break;
    }
  }
}

// The rectangular support takes the second size too and its last point is the first end point
// moved by the offset; the value the caller passes ahead of the segments changes nothing.
TEST_F(SupportsAlong, RectangularSupportTakesBothSizesAndTheOffset) {
  ASSERT_EQ(make(0, words(600, 250), kAlongX, kSlanted, {0, 0, -125}), 1);
  auto figs = hs::test::figures(zum);
  ASSERT_EQ(figs.size(), 1u);
  const hs::test::PartView st = hs::test::partOf(figs[0]);
  ASSERT_TRUE(st.built);
  ASSERT_GE(st.in.pts.size(), 5u);
  expectAt(st.in.pts[4], {1000, 0, -125});
  EXPECT_EQ(st.in.wh[3][0], 600);
  EXPECT_EQ(st.in.wh[3][1], 250);
}

// No part is made, and 0 answered, for a kind without a support part and for no sheet.
TEST_F(SupportsAlong, FailureAnswersZeroAndLeavesTheDrawingEmpty) {
  EXPECT_EQ(make(4, words(400, 300), kAlongX, kSlanted), 0);
  EXPECT_EQ(make(-1, words(400, 300), kAlongX, kSlanted), 0);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  EXPECT_EQ(acmdRouteMakeSupportOnLegs(nullptr, 0, kAlongX, kSlanted, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}), 0);
  EXPECT_TRUE(hs::test::figures(zum).empty());
}
}  // namespace

// The cut segment of the pipe-size change across a straight pipe: where it is made, how long it
// is, and where no cut is possible.
#include <gtest/gtest.h>

#include <cmath>

#include "ACD_FlowSizeMas.h"
#include "part_drawing.h"

namespace {

class FlowCutSeg : public PartDrawing {};

TEST_F(FlowCutSeg, AcrossAStraightAtThePoint) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 2500}, {3000, 0, 2500}, 50);
  ASSERT_TRUE(pipe);
  struct Case {
    const char* why;
    tagRPT at;
    int result;
    double footX;   // where the segment crosses the axis
  };
  const Case cases[] = {
      {"a point on the axis", {1000, 0}, 0, 1000},
      {"a point beside the axis: its foot", {1000, 300}, 0, 1000},
      {"the pipe's start", {0, 0}, 2, -1},
      {"the pipe's end", {3000, 0}, 2, -1},
      {"beyond the end: made at the end, but no cut", {4000, 0}, 2, 3000},
  };
  for (const Case& c : cases) {
    tagRSEG seg{{9, 9}, {9, 9}};
    EXPECT_EQ(acmdFlowGetCutChknSeg(pipe, &c.at, &seg), c.result) << c.why;
    if (c.footX < 0) continue;
    // Square across the axis, the pipe's size (50) to each side of the foot.
    EXPECT_NEAR(seg.s.x, c.footX, 1e-6) << c.why;
    EXPECT_NEAR(seg.e.x, c.footX, 1e-6) << c.why;
    EXPECT_NEAR(std::fabs(seg.s.y - seg.e.y), 100, 1e-6) << c.why;
    EXPECT_NEAR(seg.s.y + seg.e.y, 0, 1e-6) << c.why;
  }
}

TEST_F(FlowCutSeg, NoCutOfAnElbowOrOfNothing) {
  B_FigNode* elbow = part("JNEJT91L00", {0, 0, 2500}, {1000, 0, 2500}, 50);
  ASSERT_TRUE(elbow);
  tagRSEG seg{};
  const tagRPT at{500, 0};
  EXPECT_EQ(acmdFlowGetCutChknSeg(elbow, &at, &seg), 2);
  EXPECT_EQ(acmdFlowGetCutChknSeg(nullptr, &at, &seg), 2);
}

}  // namespace

// End connections of the point step at a pipe's end: the pair of bends that crosses an offset
// ahead, the crank that steps the run sideways, mirror images by the way, with the members read
// back from the drawing.
#include "dispatch_fixture.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class EndConn : public Dispatcher {
 protected:
  void SetUp() override {
    Dispatcher::SetUp();
    fresh();
  }
  // A pipe from (0, 0) to (2000, 0), the run starting on its end at (2000, 0).
  void fresh() {
    reset();
    AGB_sCSys.block.kind = ACD_SYS_PIPING;
    AGB_sCSys.SetAllLevels(0);
    tagACD_RouteSize p = size(50);
    member = straight({{0, 0, 0}, {2000, 0, 0}}, ACD_RUN_PIPE, p);
    ASSERT_TRUE(member);
    ASSERT_EQ(acmdRouteClassifyStart(zum->zid, zum->zid, 2000, 0, nullptr, 1, 0, nullptr, sheet, 0), 3);
    ASSERT_EQ(end().node, member);
    seg = end().seg;
  }
  int count(const char* kindPart) {
    int n = 0;
    for (B_FigNode* f : parts()) n += hs::test::codeOf(f).find(kindPart) != std::string::npos;
    return n;
  }
  B_FigNode* member = nullptr;
  tagRVCT3 seg;
};

TEST_F(EndConn, BendPairsCrossTheOffsetAhead) {
  struct Case {
    uint8_t code;
    double offset;
    const char* elbow;   // the kind of both bends
    int bends;
  };
  const Case cases[] = {{4, 500, "T41", 2}, {19, -500, "T41", 2}, {17, 500, "TX1", 2}, {0, 500, "T41", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " offset " << c.offset);
    fresh();
    tagRPT3 dir{0, 0, 1};
    tagRPT pick{6000, 0};
    tagACD_RouteSize run = size(50);
    acmdRouteOffsetEndHandler(sheet, &seg, &dir, &pick, c.offset, c.code, nullptr, ACD_RUN_PIPE, 0, ACD_BUILD_COMMIT,
                              &end(), &run, 0, 0, nullptr, 0);
    EXPECT_EQ(count(c.elbow), c.bends);
    if (c.bends) {
      // The run goes on past the bends at the offset, in the run's direction.
      EXPECT_NEAR(seg.s.z, c.offset, 0.5);
      EXPECT_NEAR(seg.e.z, c.offset, 0.5);
      EXPECT_GT(seg.e.x, seg.s.x);
      expectMeetingPortsJoined();
    }
  }
}

TEST_F(EndConn, CranksToEitherSideAreMirrorImages) {
  double ys[2] = {0, 0};
  int i = 0;
  for (int way : {2, 0}) {
    SCOPED_TRACE(way);
    fresh();
    tagRPT3 dir{0, 0, 1};
    tagRPT pick{2000, way == 2 ? -3000.0 : 3000.0};
    tagACD_RouteSize run = size(50);
    acmdRouteEndHandlerB(sheet, &seg, &dir, &pick, 0, 0, nullptr, ACD_RUN_PIPE, 0, way, ACD_BUILD_COMMIT, &end(), &run,
                         0, 0, nullptr, 0);
    EXPECT_EQ(count("T91"), 1);
    expectMeetingPortsJoined();
    ys[i++] = seg.e.y;
    EXPECT_NEAR(seg.e.x, seg.s.x, 0.5);   // the run leaves sideways
  }
  EXPECT_NEAR(ys[0], -ys[1], 0.5);
  EXPECT_LT(ys[0], 0);   // way 2: the axis turned 90 degrees about its end, to the right of the run
}

TEST_F(EndConn, CrankWithARiseClimbsBetweenTwoElbows) {
  tagRPT3 dir{0, 0, 1};
  tagRPT pick{2000, 3000};
  tagACD_RouteSize run = size(50);
  acmdRouteEndHandlerB(sheet, &seg, &dir, &pick, 800, 0, nullptr, ACD_RUN_PIPE, 0, 0, ACD_BUILD_COMMIT, &end(), &run, 0,
                       0, nullptr, 0);
  EXPECT_EQ(count("T91"), 2);
  expectMeetingPortsJoined();
  EXPECT_NEAR(seg.s.z, 800, 0.5);
  EXPECT_GT(seg.e.y, seg.s.y);
}

}  // namespace

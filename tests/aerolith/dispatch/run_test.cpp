// A rectangular duct run's first segment through the dispatcher and the straight handler it hands
// to: the preview leaves the drawing as it was; the commit lays the pieces along the drawn line
// as the section's edge (half the width to the chosen side), joined to each other.
#include "dispatch_fixture.h"
#include "AcmdRunKind.h"

namespace {

TEST_F(Dispatcher, RectangularDuctFirstSegmentLaysJoinedPiecesBesideTheLine) {
  struct Case {
    tagRPT pick;
    double y;   // of the pieces' axis: half the width to the side of the pick
  };
  const Case cases[] = {{{3000, 0}, 200}, {{-3000, 0}, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick.x);
    reset();
    start(ACD_RUN_RECT, size(400, 300), {0, 0});
    dispatch(c.pick, ACD_BUILD_PREVIEW);
    EXPECT_TRUE(parts().empty());
    dispatch(c.pick, ACD_BUILD_COMMIT);
    ASSERT_FALSE(parts().empty());
    expectMeetingPortsJoined();
    const auto open = openPorts();
    ASSERT_EQ(open.size(), 2u);
    for (const tagRPT3& p : open) EXPECT_NEAR(std::fabs(p.y), c.y * ratio, 0.5);
    EXPECT_NEAR(std::min(open[0].x, open[1].x), std::min(0.0, c.pick.x), 0.5);
    EXPECT_NEAR(std::max(open[0].x, open[1].x), std::max(0.0, c.pick.x), 0.5);
  }
}

}  // namespace

// The dispatcher's end reference point: where the new segment's plan reference lies against the
// member at the run's end, checked against the member's drawn axis, and the point left as it came
// where no rule moves it or the records are missing.
#include "../dispatch/dispatch_fixture.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class EndRef : public Dispatcher {
 protected:
  // A member of the kind met at the meeting, its axis from (500, -800) to (500, 800).
  tagACD_RootMember member(uint8_t runKind, uint8_t meeting, tagACD_RouteSize s) {
    tagACD_RootMember m;
    acmdRouteEndInit(&m);
    m.sheet = sheet;
    m.runKind = runKind;
    m.endState = meeting;
    m.size = s;
    m.seg = m.figAxis = {{500, -800, 0}, {500, 800, 0}};
    m.seg2 = {m.seg.e, m.seg.s};
    m.axisVectors.axisUp = {0, 0, 1};
    return m;
  }
};

TEST_F(EndRef, AMemberMetAtItsSideGivesItsAxisStart) {
  struct Case {
    const char* name;
    uint8_t kind;
    uint8_t segClass;
    tagACD_RouteSize s;
  };
  const Case cases[] = {
      {"pipe", ACD_RUN_PIPE, 0, size(50)},
      {"drain pipe", ACD_RUN_DRAIN, 0, size(50)},
      {"round duct", ACD_RUN_ROUND, 0, size(200)},
      {"refrigerant", ACD_RUN_REFR, 1, size(0, 0, 15.88, 9.52)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    acmdRootRun.curSeg = {{0, 0, 0}, {500, 0, 0}};
    tagACD_RootMember m = member(c.kind, ACD_END_SIDE, c.s);
    tagACD_RouteSize rs = c.s;
    tagRPT picked{2000, 0}, used{500, 0};
    acmdRouteEndRefPoint(sheet, sheet, &picked, &used, c.segClass, 0, &m, &rs, c.kind, 0, ACD_BUILD_COMMIT, 0);
    EXPECT_NEAR(used.x, 500, 1e-9);
    EXPECT_NEAR(used.y, -800, 1e-9);
    EXPECT_EQ(picked.x, 2000);   // a commit leaves the pick
    EXPECT_EQ(picked.y, 0);
  }
}

TEST_F(EndRef, NothingToMoveOrNothingToReadLeavesThePoint) {
  acmdRootRun.curSeg = {{0, 0, 0}, {500, 0, 0}};
  tagACD_RootMember m = member(ACD_RUN_RECT, ACD_END_OPEN, size(400, 300));
  tagACD_RouteSize rs = size(400, 300);
  tagRPT picked{2000, 0}, used{500, 0};
  // A rectangular run without a side on a rectangular end.
  acmdRouteEndRefPoint(sheet, sheet, &picked, &used, 0, 0, &m, &rs, ACD_RUN_RECT, 0, ACD_BUILD_COMMIT, 0);
  EXPECT_EQ(used.x, 500);
  EXPECT_EQ(used.y, 0);
  // Missing records.
  tagACD_RootMember side = member(ACD_RUN_PIPE, ACD_END_SIDE, size(50));
  tagACD_RouteSize ps = size(50);
  acmdRouteEndRefPoint(sheet, sheet, &picked, &used, 0, 0, nullptr, &ps, ACD_RUN_PIPE, 0, ACD_BUILD_COMMIT, 0);
  acmdRouteEndRefPoint(sheet, sheet, &picked, &used, 0, 0, &side, nullptr, ACD_RUN_PIPE, 0, ACD_BUILD_COMMIT, 0);
  acmdRouteEndRefPoint(nullptr, nullptr, &picked, &used, 0, 0, &side, &ps, ACD_RUN_PIPE, 0, ACD_BUILD_COMMIT, 0);
  acmdRouteEndRefPoint(sheet, sheet, &picked, nullptr, 0, 0, &side, &ps, ACD_RUN_PIPE, 0, ACD_BUILD_COMMIT, 0);
  EXPECT_EQ(used.x, 500);
  EXPECT_EQ(used.y, 0);
  EXPECT_EQ(picked.x, 2000);
}

}  // namespace

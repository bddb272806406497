// The rise/drop leg of a rectangular run with two 45-degree elbows, read back from the drawing:
// the incline between the elbows climbs (or drops) by the level value, and the run goes on level
// after the upper elbow.
#include <cmath>
#include <set>
#include "../fittings/fit_fixture.h"
#include "AcmdRootDrv.h"
#include "AcmdRouteSegEnd.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class Leg45 : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    routeResetRecords();
    acmdRouteBindContext();
    shoki->general.divideStraight = 0;
    acmdRouteEndInit(&end);
    end.size = size(400, 300);
  }
  void TearDown() override {
    routeResetRecords();
    routeContextAtLoad();
    hs::resetAll();
  }
  void leg(double level, int32_t mode) {
    for (B_FigNode* f : hs::test::figures(zum)) before.insert(f->id);
    seg = {{0, 0, 0}, {1000, 0, 0}};
    const tagRPT3 n{0, 0, 1};
    first = size(400, 300);
    second = size(400, 300);
    extended = 1;
    joined = 0;
    acmdRouteLevelLeg45(acmdRootContext, sheet, &seg, &n, &first, level, 4, &forms, &extended, &joined, mode, &end,
                        &second, 0);
  }
  std::vector<B_FigNode*> made(const char* code) {
    std::vector<B_FigNode*> r;
    for (B_FigNode* f : hs::test::figures(zum))
      if (!before.count(f->id) && hs::test::codeOf(f) == code) r.push_back(f);
    return r;
  }
  tagACD_RootMember end;
  tagRVCT3 seg;
  tagACD_RouteSize first, second;
  uint8_t extended = 0, joined = 0;
  B_CListForm forms;
  std::set<uint32_t> before;
};

TEST_F(Leg45, InclineClimbsOrDropsByTheLevelValue) {
  for (double level : {600.0, -600.0, 400.0}) {
    SCOPED_TRACE(level);
    open();
    shoki->general.divideStraight = 0;
    before.clear();
    leg(level, ACD_BUILD_COMMIT);
    EXPECT_EQ(extended, 0);
    const std::vector<B_FigNode*> elbows = made("DDCTD41L00");
    const std::vector<B_FigNode*> incline = made("DDCTD01STT");
    ASSERT_EQ(elbows.size(), 2u);
    ASSERT_EQ(incline.size(), 1u);
    // The lower elbow turns the run into the 45-degree incline at its corner (0 high); the
    // incline, joined to both elbows, takes the run to the upper elbow, whose corner lies the
    // level value above (or below) the lower one's, where the run goes on level.
    const auto& ip = hs::test::portsOf(incline[0]);
    const hs::test::PortView& lowEnd = std::fabs(ip[0].pos.z) < std::fabs(ip[1].pos.z) ? ip[0] : ip[1];
    const hs::test::PortView& highEnd = &lowEnd == &ip[0] ? ip[1] : ip[0];
    EXPECT_NEAR(std::fabs(highEnd.pos.z - lowEnd.pos.z), std::fabs(highEnd.pos.x - lowEnd.pos.x), 1e-6);
    EXPECT_EQ(highEnd.pos.z > lowEnd.pos.z, level > 0);
    for (const hs::test::PortView& p : ip) {
      ASSERT_NE(p.partner, 0u);
      B_FigNode* e = bfigNode(zum, p.partner);
      EXPECT_TRUE(e == elbows[0] || e == elbows[1]);
    }
    EXPECT_NEAR(seg.e.z, level, 1e-6);
    EXPECT_NEAR(seg.s.z, seg.e.z, 1e-9);
    EXPECT_GT(seg.e.x, seg.s.x);
    // The segment comes back ending at the upper elbow's free port, where the run goes on.
    bool atUpper = false;
    for (B_FigNode* e : elbows)
      for (const hs::test::PortView& p : hs::test::portsOf(e)) atUpper = atUpper || (dist(p.pos, seg.e) < 1e-6 && !p.partner);
    EXPECT_TRUE(atUpper);
    // The lower elbow sits on the run's own level, its corner where the segment ended.
    double lowest = 1e9;
    for (const hs::test::PortView& p : hs::test::portsOf(lowEnd.partner == elbows[0]->id ? elbows[0] : elbows[1]))
      lowest = std::min(lowest, std::fabs(p.pos.z));
    EXPECT_NEAR(lowest, 0, 1e-6);
  }
}

TEST_F(Leg45, PreviewAddsOnlyTheUpperElbowAndMakesNothing) {
  leg(600, ACD_BUILD_PREVIEW);
  EXPECT_TRUE(made("DDCTD41L00").empty());
  EXPECT_TRUE(made("DDCTD01STT").empty());
  EXPECT_FALSE(points(forms).empty());
  EXPECT_NEAR(seg.s.z, seg.e.z, 1e-9);
}

}  // namespace

// Rise or drop at a run end (segment classes 12 and 13) on a drawing, the snap of its turn
// angle, and the deletion of a cap left unconnected at the end by the handlers.
#include "endconn_fixture.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Rise : public EndConnDrawing {};

TEST_F(Rise, TurnAngleSnap) {
  const struct {
    double in, out;
  } cases[] = {{180, 180}, {-180, -180}, {179, 90}, {90.5, 90}, {89, 89}, {89.0001, 90}, {200, 270},
               {270.9, 270}, {271, 271}, {-120, -90}, {-89, -89}, {-200, -270}, {-271, -271}, {45, 45}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(acmdRouteSnapRiseDropTurn(c.in), c.out) << c.in;
}

// A sloped pipe met at its upper end: the segment is cut at the level 1000 above, its last 100
// units become the incoming leg, and the corner fitting turns the run onto the level towards the
// picked point: 45 degrees, 90 degrees or any angle by the corner between the two legs.
TEST_F(Rise, CornerFittingAtTheLevel) {
  struct Case {
    double slopeDeg, pickDeg;   // the segment's climb, the picked point's plan angle from the cut
    uint8_t segClass;
    const char* kind;
  } cases[] = {
      {45, 0, 12, "T41"},     // straight on: the corner is the climb
      {30, 0, 13, "TX1"},
      {45, 90, 13, "T91"},    // a square turn in plan
      {30, 150, 13, "T91"},   // snapped to 90
      {45, 200, 12, "T91"},   // snapped to 270
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slopeDeg << " / " << c.pickDeg);
    fresh();
    const double a = c.slopeDeg * M_PI / 180;
    const tagRPT3 top{1000, 0, 0}, bottom{1000 - 1000 * std::cos(a), 0, -1000 * std::sin(a)};
    B_FigNode* pipe = straight({bottom, top}, ACD_RUN_PIPE, size(50));
    ASSERT_NE(pipe, nullptr);
    endAt(pipe, ACD_RUN_PIPE, ACD_END_OPEN, size(50));
    const double level = 1000;
    const tagRPT3 P{1000 + level / std::tan(a), 0, level};
    const double p = c.pickDeg * M_PI / 180;
    const tagRPT pick{P.x + 2000 * std::cos(p), 2000 * std::sin(p)};
    tagRVCT3 seg{bottom, top};
    tagRPT3 axis{0, 1, 0};
    tagACD_RouteSize es = size(50), rs = size(50);
    uint8_t continues = 9, joined = 9;
    B_CListForm f1, f2;
    mark();
    acmdRouteBuildRunSub(acmdRootContext, sheet, &seg, &axis, &pick, &es, ACD_RUN_PIPE, 0, &f1, 3, level, c.segClass, 0,
                         &continues, &joined, 0, &end, &rs, 0, &f2, 0);
    const std::vector<B_FigNode*> made = added();
    ASSERT_EQ(made.size(), 2u);
    B_FigNode* corner = codeOf(made[0]).substr(0, 4) == "PIPE" ? made[1] : made[0];
    B_FigNode* climb = corner == made[0] ? made[1] : made[0];
    EXPECT_EQ(codeOf(corner).substr(4, 3), c.kind);
    // The corner lies at the cut point on the level.
    EXPECT_LT(dist(accFigPoints(corner)[0], P), 1e-6);
    // The climbing straight runs on the segment's line from the member's end to the corner.
    const std::vector<tagRPT3> cp = accFigPoints(climb);
    EXPECT_LT(dist(cp[0], top), 1e-6);
    EXPECT_NEAR((cp[1].z - cp[0].z) / std::hypot(cp[1].x - cp[0].x, cp[1].y - cp[0].y), std::tan(a), 1e-9);
    for (B_FigNode* n : {corner, climb}) {
      for (const hs::test::PortView& q : hs::test::portsOf(n)) EXPECT_EQ(q.size[0], 50);
      expectJoinedPortsMeet(n);
    }
    // The climb joins the member and the corner; the corner's other end waits for the run.
    EXPECT_EQ(joinedPorts(climb), 2u);
    EXPECT_EQ(joinedPorts(corner), 1u);
    // The run goes on from the corner on the level, about the vertical.
    EXPECT_NEAR(seg.s.z, level, 1e-6);
    EXPECT_NEAR(seg.e.z, level, 1e-6);
    EXPECT_LT(dist(axis, {0, 0, 1}), 1e-12);
    EXPECT_EQ(continues, 0);
  }
}

// On a section sheet the legs are measured in the section's frame. A right-side section turns
// its frame about Y by its line's plan angle: along a line in y, a level leg along x stands
// upright there, so the climbing run of class 13 takes the 90-degree corner instead of one of
// any angle; a front section along x keeps the leg level and the corner as it is.
TEST_F(Rise, SectionSheetSquaresAnUprightLegInItsFrame) {
  struct Case {
    const char* what;
    int32_t sectionKind;   // 0: a plan
    tagRVCT3 line;
    const char* kind;
  } cases[] = {
      {"plan", 0, {}, "TX1"},
      {"front section", 1, {{0, 0, 0}, {1000, 0, 0}}, "TX1"},
      {"right-side section", 2, {{0, 0, 0}, {0, 1000, 0}}, "T91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.sectionKind) {
      zum->side.SetKindOfPlan(BGB_PLAN_SECTION);
      tagBGB_Danmen dm;
      dm.kind = c.sectionKind;
      dm.axis = c.line;
      zum->side.SetDanmenInf(&dm);
    }
    const double a = 45 * M_PI / 180;
    const tagRPT3 top{1000, 0, 0}, bottom{1000 - 1000 * std::cos(a), 0, -1000 * std::sin(a)};
    B_FigNode* pipe = straight({bottom, top}, ACD_RUN_PIPE, size(50));
    ASSERT_NE(pipe, nullptr);
    endAt(pipe, ACD_RUN_PIPE, ACD_END_OPEN, size(50));
    tagRVCT3 seg{bottom, top};
    tagRPT3 axis{0, 1, 0};
    tagACD_RouteSize es = size(50), rs = size(50);
    uint8_t continues = 9, joined = 9;
    B_CListForm f1, f2;
    const tagRPT pick{5000, 0};
    mark();
    acmdRouteBuildRunSub(acmdRootContext, sheet, &seg, &axis, &pick, &es, ACD_RUN_PIPE, 0, &f1, 4, 1000, 13, 0,
                         &continues, &joined, 0, &end, &rs, 0, &f2, 0);
    const std::vector<B_FigNode*> made = added();
    ASSERT_EQ(made.size(), 2u);
    B_FigNode* corner = codeOf(made[0]).substr(0, 4) == "PIPE" ? made[1] : made[0];
    EXPECT_EQ(codeOf(corner).substr(4, 3), c.kind);
  }
}

// A cap left at the run's end without connections goes once the run is built; anything else at
// the end stays, and a preview deletes nothing.
TEST_F(Rise, UnconnectedCapAtTheEndIsDeleted) {
  struct Case {
    const char* what;
    bool cap, capJoined;
    int32_t mode;
    bool deleted;
  } cases[] = {
      {"lone cap", true, false, 0, true},
      {"lone cap, re-layout", true, false, 3, true},
      {"lone cap, preview", true, false, 1, false},
      {"cap on a pipe", true, true, 0, false},
      {"straight", false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    B_FigNode* member = nullptr;
    if (c.cap) {
      if (c.capJoined) straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
      member = pipePart("JTMRT01CO1", {1000, 0, 0}, {1100, 0, 0}, 50);
      ASSERT_NE(member, nullptr);
      if (c.capJoined) zfigSetBziSetugoInfo(member, 0, 0, nullptr, nullptr);
      ASSERT_EQ(hs::test::portCount(member), 1u);
      EXPECT_EQ(joinedPorts(member), c.capJoined ? 1u : 0u);
    } else {
      member = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
    }
    ASSERT_NE(member, nullptr);
    const uint32_t id = member->id;
    endAt(member, ACD_RUN_PIPE, ACD_END_POINT, size(50));
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 normal{0, 0, 1};
    tagACD_RouteSize run = size(50);
    const tagRPT pick{2000, 1000};
    B_CListForm f1, f2;
    acmdRouteEndTurnAny(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, 3, c.mode, &end, &run,
                        0, 0, &f2, 0);
    EXPECT_EQ(bfigNode(zum, id) == nullptr, c.deleted);
  }
}

}  // namespace

// The level elbow of a rectangular duct and the segment point adjustments against the member
// met, with the members made read back and the points checked against the geometry of the run.
#include "dispatch_fixture.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Adjust : public Dispatcher {};

TEST_F(Adjust, LevelElbowTurnsTheDuctOnItsSideOnlyStrictlyBetween45And135Degrees) {
  // The base climbs from z 0 to 500; the elbow is 3000 up, the run leaves along x.
  struct Case {
    double refDeg;   // angle of the reference segment against the out segment
    bool exchanged;
  };
  const Case cases[] = {{45, false}, {135, false}, {90, true}, {60, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refDeg);
    reset();
    const double r = c.refDeg * M_PI / 180;
    tagRVCT3 base{{0, 0, 0}, {0, 0, 500}}, ref{{0, 0, 0}, {std::cos(r), std::sin(r), 0}};
    tagRVCT3 out{{0, 0, 0}, {1, 0, 0}};
    tagACD_RouteSize s = size(400, 300);
    B_CListForm list;
    acmdRouteMakeLevelElbow(sheet, &base, &ref, &s, &out, 3000, 1, &list, ACD_BUILD_COMMIT, 0);
    EXPECT_EQ(s.size1, c.exchanged ? 300 : 400);
    EXPECT_EQ(s.size2, c.exchanged ? 400 : 300);
    // An elbow and the straight pieces from the base end up to it (cut into standard lengths),
    // joined.
    const auto figs = parts();
    int elbows = 0;
    for (B_FigNode* n : figs) elbows += hs::test::codeOf(n).find("D91") != std::string::npos;
    EXPECT_EQ(elbows, 1);
    EXPECT_GE(figs.size(), 2u);
    expectMeetingPortsJoined();
    std::vector<tagRPT3> open = openPorts();
    ASSERT_EQ(open.size(), 2u);
    bool atBase = false;
    for (const tagRPT3& p : open)
      if (dist(p, base.e) < 0.01) atBase = true;
    EXPECT_TRUE(atBase);
    // The run goes on level at 3000 along x from the elbow.
    EXPECT_NEAR(out.s.z, 3000, 1e-6);
    EXPECT_NEAR(out.e.z, 3000, 1e-6);
    EXPECT_GT(out.e.x, out.s.x);
  }
}

TEST_F(Adjust, LevelElbowPreviewStartsAtTheBaseEndWhenItDoesNotFit) {
  // The level lies only 100 above the base start: the elbow cannot begin below the base end.
  tagRVCT3 base{{0, 0, 0}, {0, 0, 500}}, ref{{0, 0, 0}, {0, 1, 0}}, out{{0, 0, 0}, {1, 0, 0}};
  tagACD_RouteSize s = size(400, 300);
  B_CListForm list;
  acmdRouteMakeLevelElbow(sheet, &base, &ref, &s, &out, 100, 1, &list, ACD_BUILD_PREVIEW, 0);
  EXPECT_TRUE(parts().empty());
  EXPECT_GT(list.GetEntryNum(), 0u);
  EXPECT_GE(out.s.z, 500 - 1e-6);   // the second leg starts at or above the base end
  // In commit mode no such shift: nothing but the elbow, no straight below the base end.
  tagRVCT3 out2{{0, 0, 0}, {1, 0, 0}};
  tagACD_RouteSize s2 = size(400, 300);
  acmdRouteMakeLevelElbow(sheet, &base, &ref, &s2, &out2, 100, 1, &list, ACD_BUILD_COMMIT, 0);
  EXPECT_NEAR(out2.s.z, 100, 1e-6);
}

class EndPoint : public Dispatcher {
 protected:
  // The member: a rectangular duct met at its open end, its segment along x ending at (1000, 0).
  void SetUp() override {
    Dispatcher::SetUp();
    acmdRouteEndInit(&m);
    m.runKind = ACD_RUN_RECT;
    m.endState = ACD_END_OPEN;
    m.size = size(400, 300);
    m.seg = {{0, 0, 0}, {1000, 0, 0}};
    m.axisVectors.axisUp = {0, 0, 1};
    m.sheet = sheet;
  }
  // The picked end at a plan angle from the member's direction, 1000 from the start point.
  tagRPT run(double deg, uint8_t code, uint8_t side = 1) {
    const double r = deg * M_PI / 180;
    pick = {1000 + 1000 * std::cos(r), 1000 * std::sin(r)};
    tagRPT st{1000, 0};
    seg = m.seg;
    const tagRPT3 o{0, 0, 1};
    const tagACD_RouteSize rs = size(400, 300);
    acmdRouteAdjustEndPoint(sheet, &seg, &o, &pick, &st, &projected, 200 * ratio, arrow, code, 0, &m, &rs, 0, side);
    return pick;
  }
  tagACD_RootMember m;
  tagRPT pick;
  tagRVCT3 seg, projected;
  tagRPT3 arrow[3];
};

TEST_F(EndPoint, TurnBandsTakeTheirBoundsAsThePartsTableGives) {
  // Member along +x ending at P2 = (1000, 0); side 1 puts the side line J-K at y = -offset.
  const double off = 200 * ratio;
  const double c45 = (std::sqrt(2.0) - 1) * off;
  enum Band { kStraightOn, kBack, kOn, k45, kGeneral };
  struct Case {
    double deg;
    Band band;
  };
  // Bounds: 225 and 271 belong to the band that moves back along the member, 135 to the one that
  // moves on (not to the opposite band); 46 falls to the general case.
  const Case cases[] = {{0.5, kStraightOn}, {225, kBack},    {271, kBack},    {-135, kBack},   {-89, kBack},
                        {89, kOn},          {135, kOn},      {-271, kOn},     {-225, kOn},     {44, k45},
                        {45.5, k45},        {46, kGeneral},  {60, kGeneral},  {-45, k45},      {315, k45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg);
    const double r = c.deg * M_PI / 180;
    const tagRPT3 p1{1000 + 1000 * std::cos(r), 1000 * std::sin(r), 0}, p2{1000, 0, 0};
    const tagRPT got = run(c.deg, 0);
    // Without the continue flag the candidate end is the pick moved by the foot of P2 on the
    // side line drawn in the pick's direction.
    const tagRPT3 sh{std::cos(r), std::sin(r), 0}, k{1100, -off, 0};
    const double t = (p2.x - k.x) * sh.x + (p2.y - k.y) * sh.y;
    const tagRPT3 foot{k.x + sh.x * t, k.y + sh.y * t, 0};
    tagRPT want{p1.x + foot.x - p2.x, p1.y + foot.y - p2.y};
    if (c.band == kStraightOn) want = {p1.x, -off};
    if (c.band == kBack) want = {p1.x - off, p1.y};
    if (c.band == kOn) want = {p1.x + off, p1.y};
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
    EXPECT_LT(dist(seg.e, m.seg.e), 1e-9);   // without the continue flag the member stays
  }
  // With the continue flag (a straight run of the member's size) the member's end moves: by
  // (sqrt 2 - 1) times the offset in the 45-degree band, by the offset in the right-angle bands.
  acmdRootRun.straightCont = 1;
  struct Moved {
    double deg, dx;
  };
  const Moved moved[] = {{45, c45}, {-45, -c45}, {90, off}, {270, -off}, {0.5, 0}};
  for (const Moved& c : moved) {
    SCOPED_TRACE(testing::Message() << "continued " << c.deg);
    run(c.deg, 0);
    EXPECT_NEAR(seg.e.x, 1000 + c.dx, 1e-6);
    EXPECT_NEAR(seg.e.y, 0, 1e-6);
  }
}

// A straight run of the member's size whose corner falls behind the member's own start: the
// member segment then starts on the straight joined behind it, and ends at the corner.
TEST_F(EndPoint, ACornerBehindTheMemberStartsOnTheStraightJoinedBehindIt) {
  const double off = 200 * ratio;
  const tagRPT3 joint{1000 - off / 2, 0, 0};
  B_FigNode* behind = straight({{0, 0, 0}, joint}, ACD_RUN_RECT, size(400, 300));
  B_FigNode* member = straight({joint, {1000, 0, 0}}, ACD_RUN_RECT, size(400, 300));
  ASSERT_TRUE(behind && member);
  zfigSetBziSetugoInfo(member, 0, 0, nullptr, nullptr);
  m.node = member;
  m.seg = {joint, {1000, 0, 0}};
  acmdRootRun.straightCont = 1;
  struct Case {
    double deg;
    double cornerX;   // where the run turns
    double startX;    // where the member segment starts afterwards
  };
  const Case cases[] = {
      {270, 1000 - off, 0},          // back by the offset: behind the member, on the straight behind
      {90, 1000 + off, joint.x},     // on by the offset: the member itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg);
    run(c.deg, 0);
    EXPECT_NEAR(seg.e.x, c.cornerX, 1e-6);
    EXPECT_NEAR(seg.s.x, c.startX, 1e-6);
    EXPECT_NEAR(seg.s.y, 0, 1e-6);
  }
}

TEST_F(EndPoint, CodeOneKeepsTheEndAndTheMemberButGivesTheArrow) {
  const tagRPT before{1000, 1000};
  pick = before;
  tagRPT st{1000, 0};
  seg = m.seg;
  const tagRPT3 o{0, 0, 1};
  const tagACD_RouteSize rs = size(400, 300);
  acmdRouteAdjustEndPoint(sheet, &seg, &o, &pick, &st, &projected, 200 * ratio, arrow, 1, 0, &m, &rs, 0, 1);
  EXPECT_EQ(pick.x, before.x);
  EXPECT_EQ(pick.y, before.y);
  EXPECT_LT(dist(seg.e, m.seg.e), 1e-9);
  // The arrow: its tip half the member's width beside the member's end (side 1: turned 90), the
  // two others 70 back along the member, 30 degrees either side.
  EXPECT_NEAR(arrow[0].x, 1000, 1e-6);
  EXPECT_NEAR(arrow[0].y, 200 * ratio, 1e-6);
  EXPECT_NEAR(dist(arrow[1], arrow[0]), 70 * ratio, 1e-6);
  EXPECT_NEAR(dist(arrow[2], arrow[0]), 70 * ratio, 1e-6);
  EXPECT_NEAR(arrow[1].y - arrow[0].y, -(arrow[2].y - arrow[0].y), 1e-6);
}

TEST_F(EndPoint, MeetingAtTheSideTipsTheArrowOnTheMemberEnd) {
  m.endState = ACD_END_SIDE;
  for (uint8_t j : {0, 1}) {
    m.joint1 = j;
    run(90, 1);
    EXPECT_LT(dist(arrow[0], j ? m.seg.s : m.seg.e), 1e-9);
  }
}

TEST_F(Adjust, StartPointWithoutSideKeepsTheRunsCurrentPoint) {
  acmdRootRun.curSeg = {{0, 0, 0}, {1000, 0, 0}};
  tagACD_RootMember m;
  acmdRouteEndInit(&m);
  m.runKind = ACD_RUN_RECT;
  m.endState = ACD_END_OPEN;
  m.size = size(400, 300);
  m.seg = {{0, 0, 0}, {1000, 0, 0}};
  m.axisVectors.axisUp = {0, 0, 1};
  tagACD_RouteSize rs = size(400, 300);
  tagRPT picked{2000, 0}, adj{-1, -1};
  acmdRouteAdjustStartPoint(sheet, &picked, &adj, 0, 0, &m, &rs, ACD_RUN_RECT, 0, 0, 0);
  EXPECT_EQ(adj.x, -1);   // nothing moved the point: nothing written
  // With a side the start lies half the run's width beside the member's end.
  for (uint8_t side : {1, 2}) {
    SCOPED_TRACE(int(side));
    adj = {-1, -1};
    acmdRouteAdjustStartPoint(sheet, &picked, &adj, 0, 0, &m, &rs, ACD_RUN_RECT, side, 0, 0);
    const double half = 200 * ratio;
    EXPECT_NEAR(std::hypot(adj.x - 1000, adj.y), half, 1e-6);
    EXPECT_NEAR(adj.y, side == 1 ? half : -half, 1e-6);
  }
  // A round run on a round member met at its end with code 1 and a run of the member's size,
  // the run's current point short of the member's end: the start moves one size beyond it.
  acmdRootRun.curSeg = {{0, 0, 0}, {1500, 0, 0}};
  m.runKind = ACD_RUN_ROUND;
  m.size = size(200);
  tagACD_RouteSize r = size(200);
  adj = {-1, -1};
  acmdRouteAdjustStartPoint(sheet, &picked, &adj, 1, 0, &m, &r, ACD_RUN_ROUND, 0, 0, 0);
  EXPECT_NEAR(adj.x, 1700, 1e-6);
  EXPECT_NEAR(adj.y, 0, 1e-6);
}

}  // namespace

namespace {

// The point used as the segment's plan reference, through the dispatcher: on a rectangular run
// under way with a side, the start of the next segment lies on the drawn edge, half the run's
// width from the member segment's end, turned to the run's side.
TEST_F(Dispatcher, TheNextSegmentStartsOnTheDrawnEdgeAtTheSide) {
  for (const tagRPT second : {tagRPT{3000, 3000}, tagRPT{3000, -3000}}) {
    SCOPED_TRACE(second.y);
    reset();
    start(ACD_RUN_RECT, size(400, 300), {0, 0});
    fix({3000, 0});
    const uint8_t side = acmdRootData.variantLow;
    ASSERT_TRUE(side == 1 || side == 2);
    const tagRVCT3 memberSeg = end().seg;
    dispatch(second, ACD_BUILD_PREVIEW);
    // Half the width beyond the member segment's end, turned by 90 degrees (side 1) or 270
    // (side 2) about the vertical through that end.
    const double half = 400 * ratio * 0.5;
    const tagRPT3 u = memberSeg.e.Sub(memberSeg.s);
    const double l = std::hypot(u.x, u.y);
    ASSERT_GT(l, 0);
    const double sgn = side == 1 ? 1 : -1;
    const tagRPT want{memberSeg.e.x - sgn * u.y / l * half, memberSeg.e.y + sgn * u.x / l * half};
    EXPECT_NEAR(usedOut.x, want.x, 1e-6);
    EXPECT_NEAR(usedOut.y, want.y, 1e-6);
  }
}

}  // namespace

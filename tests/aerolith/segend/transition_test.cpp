// The rectangular-to-round transition at a run end: its length from the size difference, the
// taper angle, the length setting and the allowance, and where its round end sits; read back
// from the transition made in the drawing.
#include "../fittings/fit_fixture.h"
#include "Acmdrolb.h"
#include "drawing_view.h"

namespace {

class Transition : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    shoki->marume.transByLength = 0;
    for (auto& r : shoki->scaleRows) r.flangeWidth = 0;
    AGB_sCSys.transAngle = 30;
    AGB_sCSys.transLength = 300;
    AGB_sCSys.levelRef = 0;
    state.upAxis = {{-1000, 0, 0}, {0, 0, 0}};
    acmdRouteEndInit(&end);
    end.figAxis = {{0, 0, 0}, {0, 1000, 0}};
    end.endState = 1;
  }
  void TearDown() override { hs::resetAll(); }
  void allowance(double k) {
    for (auto& r : shoki->scaleRows) r.flangeWidth = k;
  }
  // Makes the transition at the end of the line (0,0,0)-(1000,0,0) and reads back its
  // rectangular and round ports.
  void make(tagACD_RouteSize a, tagACD_RouteSize b, uint8_t roundFlag, uint8_t hAlign, int32_t mode = 0) {
    this->a = a;
    this->b = b;
    run = {{0, 0, 0}, {1000, 0, 0}};
    work.lastCreated = nullptr;
    before = hs::test::figures(zum).size();
    acmdRouteMakeTransition(ctx, sheet, &end, &run, &up, &this->a, &this->b, roundFlag, hAlign, nullptr, mode);
    node = work.lastCreated;
    if (!node) {
      for (const hs::Event& ev : hs::events()) ADD_FAILURE() << ev.kind << ": " << ev.text;
      return;
    }
    const std::vector<hs::test::PortView>& ports = hs::test::portsOf(node);
    ASSERT_EQ(ports.size(), 2u);
    // The port at the run's end is the member's side of the piece.
    const bool firstAtEnd = dist(ports[0].pos, {1000, 0, 0}) < dist(ports[1].pos, {1000, 0, 0});
    const hs::test::PortView& atEnd = ports[firstAtEnd ? 0 : 1];
    const hs::test::PortView& beyond = ports[firstAtEnd ? 1 : 0];
    rectPort = roundFlag ? beyond : atEnd;
    roundPort = roundFlag ? atEnd : beyond;
  }
  tagACD_RootMember end;
  tagRPT3 up{0, 0, 1};
  tagRVCT3 run;
  tagACD_RouteSize a, b;
  B_FigNode* node = nullptr;
  hs::test::PortView rectPort, roundPort;
  size_t before = 0;
};

// Length: rectangular side A into round side B (flag 0), round port measured from the run end.
TEST_F(Transition, LengthFromTaperSettingAndAllowance) {
  const double t15 = std::tan(15 * M_PI / 180), t30 = std::tan(30 * M_PI / 180);
  struct Case {
    const char* what;
    int16_t w, h, d;
    uint8_t byLength, hAlign, vAlign;
    double allowance, lengthSetting, expected;
  } cases[] = {
      {"centred taper", 600, 300, 300, 0, 0, 0, 0, 300, 300 / (2 * t15)},
      {"flush on the wider difference", 600, 300, 300, 0, 1, 0, 0, 300, 300 / t30},
      {"flush sideways, taper upright", 300, 600, 300, 0, 1, 0, 0, 300, 300 / (2 * t15)},
      {"flush upright on the taller difference", 300, 600, 300, 0, 0, 1, 0, 300, 300 / t30},
      {"allowance added", 600, 300, 300, 0, 0, 0, 40, 300, 300 / (2 * t15) + 40},
      {"no difference: the length setting", 300, 300, 300, 0, 0, 0, 180, 200, 200},
      {"length below the allowance", 300, 300, 300, 0, 0, 0, 250, 200, 300},
      {"length mode ignores the taper", 600, 300, 300, 1, 0, 0, 0, 450, 450},
      {"short taper held at 100", 320, 300, 300, 0, 0, 0, 0, 300, 100},
      {"short length held at 100", 300, 300, 300, 0, 0, 0, 0, 60, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shoki->marume.transByLength = c.byLength;
    AGB_sCSys.levelRef = c.vAlign;
    AGB_sCSys.transLength = c.lengthSetting;
    allowance(c.allowance);
    make(size(c.w, c.h), size(c.d), 0, c.hAlign);
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(rectPort.pos.x, 1000, 1e-6);
    EXPECT_NEAR(roundPort.pos.x - 1000, c.expected, 1e-6);
    // The run goes on from the round end.
    EXPECT_NEAR(dist(run.e, roundPort.pos), 0, 1e-6);
    EXPECT_NEAR(run.e.x - run.s.x, c.expected / 2, 1e-6);
  }
}

// Placement of the round end against the run line for the alignments.
TEST_F(Transition, RoundEndSitsWhereTheAlignmentsPutIt) {
  struct Case {
    const char* what;
    uint8_t hAlign, vAlign, meeting;
    double sideways, upright;   // |offset| of the round end from the run line
  } cases[] = {
      {"centred", 0, 0, 1, 0, 0},
      {"flush one side", 1, 0, 1, 150, 0},
      {"flush other side", 2, 0, 1, 150, 0},
      {"flush top", 0, 1, 1, 0, 100},
      {"flush bottom", 0, 2, 1, 0, 100},
      // On the side of a straight lying along the previous segment nothing is moved.
      {"on a parallel straight's side", 1, 1, 2, 0, 0},
  };
  double seen[3] = {0, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AGB_sCSys.levelRef = c.vAlign;
    end.endState = c.meeting;
    end.figAxis = c.meeting == 2 ? tagRVCT3{{-500, 0, 0}, {500, 0, 0}} : tagRVCT3{{0, 0, 0}, {0, 1000, 0}};
    make(size(600, 500), size(300), 0, c.hAlign);
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(std::fabs(roundPort.pos.y), c.sideways, 1e-6);
    EXPECT_NEAR(std::fabs(roundPort.pos.z), c.upright, 1e-6);
    EXPECT_NEAR(rectPort.pos.y, 0, 1e-6);
    EXPECT_NEAR(rectPort.pos.z, 0, 1e-6);
    EXPECT_NEAR(dist(run.e, roundPort.pos), 0, 1e-6);
    if (c.hAlign && c.meeting == 1) seen[c.hAlign] = roundPort.pos.y;
    if (c.vAlign == 1) seen[0] = roundPort.pos.z;
    if (c.vAlign == 2) {
      EXPECT_NEAR(roundPort.pos.z, -seen[0], 1e-6);
    }
  }
  EXPECT_NEAR(seen[1], -seen[2], 1e-6);
  EXPECT_NE(seen[1], 0);
}

// A round member end met by a rectangular run (flag 1): the transition runs from the member's
// end, its rectangular end moved by the alignments so that the duct's side, top or bottom is
// flush with the round duct's, and the run goes on from that rectangular end.
TEST_F(Transition, RoundSideAOnTheMember) {
  struct Case {
    const char* what;
    int16_t w, h;
    uint8_t hAlign, vAlign;
    double sideways, z;   // the rectangular end against the member's axis: |y| and z
  } cases[] = {
      {"centred", 600, 300, 0, 0, 0, 0},
      {"flush one side", 600, 300, 1, 0, 150, 0},
      {"flush other side", 600, 300, 2, 0, 150, 0},
      {"flush top, lower duct", 600, 200, 0, 1, 0, 50},
      {"flush bottom, lower duct", 600, 200, 0, 2, 0, -50},
      {"flush top, taller duct", 400, 500, 0, 1, 0, -100},
  };
  double seen[3] = {0, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AGB_sCSys.levelRef = c.vAlign;
    make(size(300), size(c.w, c.h), 1, c.hAlign);
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(roundPort.pos.x, 1000, 1e-6);
    EXPECT_NEAR(roundPort.pos.y, 0, 1e-6);
    EXPECT_NEAR(roundPort.pos.z, 0, 1e-6);
    EXPECT_NEAR(std::fabs(rectPort.pos.y), c.sideways, 1e-6);
    EXPECT_NEAR(rectPort.pos.z, c.z, 1e-6);
    // The run line is the piece's far half, level with its rectangular end: the run goes on
    // from there along the member's direction.
    EXPECT_NEAR(dist(run.e, rectPort.pos), 0, 1e-6);
    EXPECT_NEAR(run.e.y, run.s.y, 1e-6);
    EXPECT_NEAR(run.e.z, run.s.z, 1e-6);
    EXPECT_GT(run.e.x, run.s.x);
    EXPECT_EQ(b.size1, c.w);
    EXPECT_EQ(b.size2, c.h);
    seen[c.hAlign] = rectPort.pos.y;
  }
  EXPECT_NEAR(seen[1], -seen[2], 1e-6);
  // The length of the flush taper on the wider difference.
  AGB_sCSys.levelRef = 1;
  make(size(300), size(600, 300), 1, 1);
  EXPECT_NEAR(rectPort.pos.x, 1000 + 300 / std::tan(30 * M_PI / 180), 1e-6);
}

TEST_F(Transition, PreviewCreatesNothing) {
  make(size(600, 300), size(300), 0, 0, 1);
  EXPECT_EQ(hs::test::figures(zum).size(), before);
  EXPECT_NEAR(run.s.x, 1000 + 300 / (2 * std::tan(15 * M_PI / 180)) / 2, 1e-6);
  make(size(600, 300), size(300), 0, 0, 0);
  EXPECT_EQ(hs::test::figures(zum).size(), before + 1);
}

}  // namespace

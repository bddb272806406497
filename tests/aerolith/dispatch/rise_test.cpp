// The rise or drop at a corner of a rectangular run (segment class 1): the lower elbow into the
// vertical, the riser, the upper elbow into the new plan direction, read back from the drawing.
#include "dispatch_fixture.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "member_msgs.h"
#include "zbo_updn.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "AcmdRootData.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class RiseCorner : public Dispatcher {
 protected:
  void fresh() {
    reset();
    AGB_sCSys.block.kind = ACD_SYS_RECT;
    AGB_sCSys.SetAllLevels(0);
    tagACD_RouteSize s = size(400, 300);
    member = straight({{0, 0, 0}, {3000, 0, 0}}, ACD_RUN_RECT, s);
    ASSERT_TRUE(member);
    ASSERT_EQ(acmdRouteClassifyStart(zum->zid, zum->zid, 3000, 0, nullptr, 1, 0, nullptr, sheet, 0), 3);
    seg = end().seg;
  }
  int count(const char* k) {
    int n = 0;
    for (B_FigNode* f : parts()) n += hs::test::codeOf(f).find(k) != std::string::npos;
    return n;
  }
  B_FigNode* member = nullptr;
  tagRVCT3 seg;
};

TEST_F(RiseCorner, TurnCodesByTheTurnAngle) {
  struct Case {
    double turn, level;
    double dx, dy;   // plan direction of the new leg
  };
  // 45 keeps the plan direction, 135 and 225 send the leg back, 46 and 90 turn it by a right angle.
  // The rises leave room for both elbows (each takes 600 of a 400-wide duct).
  const Case cases[] = {{45, 2000, 1, 0},  {315, -1600, 1, 0}, {135, 2000, -1, 0}, {225, 2000, -1, 0},
                        {90, 2000, 0, 1},  {46, 2000, 0, 1},   {-90, 2000, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << c.turn << " level " << c.level);
    fresh();
    tagRPT3 n{0, 0, 1};
    tagRPT pick{3000 + 3000 * c.dx, 3000 * c.dy};
    tagACD_RouteSize run = size(400, 300);
    B_CListForm form;
    acmdRouteSegRiseCorner(acmdRootContext, sheet, &seg, &n, &pick, c.turn, c.level, 1, &form, 6, ACD_BUILD_COMMIT,
                           &end(), &run, 0, 1, 0);
    EXPECT_EQ(count("D91"), 2) << dumpParts();
    expectMeetingPortsJoined();
    // The new leg runs level, the level value above (or below) the run it left, in the plan
    // direction of the turn code.
    EXPECT_NEAR(seg.s.z, seg.e.z, 1e-6);
    EXPECT_NEAR(seg.s.z, c.level, 1e-6);
    const tagRPT3 d = seg.e.Sub(seg.s);
    const double l = std::hypot(d.x, d.y);
    ASSERT_GT(l, 0);
    EXPECT_NEAR(d.x / l, c.dx, 1e-6);
    EXPECT_NEAR(d.y / l, c.dy, 1e-6);
  }
}

TEST_F(RiseCorner, PreviewLeavesTheDrawing) {
  fresh();
  const auto before = parts().size();
  tagRPT3 n{0, 0, 1};
  tagRPT pick{3000, 3000};
  tagACD_RouteSize run = size(400, 300);
  B_CListForm form;
  acmdRouteSegRiseCorner(acmdRootContext, sheet, &seg, &n, &pick, 90, 1000, 1, &form, 6, ACD_BUILD_PREVIEW, &end(),
                         &run, 0, 1, 0);
  EXPECT_EQ(parts().size(), before);
  EXPECT_GT(form.GetEntryNum(), 0u);
  // After a right angle the panel's pair is the size turned on edge; the swap flag says so.
  EXPECT_EQ(acmdRootData.swapFlag, 1);
}

}  // namespace

namespace {

// A rectangular run whose next point lies at another level, driven as the point step drives the
// dispatcher: the corner rises with two elbows and a riser; in commit mode, with the settings'
// rise/drop text switch on, the text hangs on the two elbows.
class RiseThroughDispatcher : public Dispatcher {
 protected:
  std::vector<B_FigNode*> ofCode(const char* k) {
    std::vector<B_FigNode*> r;
    for (B_FigNode* f : parts())
      if (hs::test::codeOf(f).find(k) != std::string::npos) r.push_back(f);
    return r;
  }
  std::vector<B_FigNode*> texts() {
    std::vector<B_FigNode*> r;
    for (B_FigNode* f : hs::test::figures(zum))
      if (!hs::test::textOf(f).empty()) r.push_back(f);
    return r;
  }
};

TEST_F(RiseThroughDispatcher, ARiseAtACornerGetsItsTextOnlyWhenTheSettingsAskForIt) {
  for (uint8_t textOn : {1, 0}) {
    SCOPED_TRACE(int(textOn));
    reset();
    AGB_sCSys.block.kind = ACD_SYS_RECT;
    AGB_sCSys.SetAllLevels(0);
    acmdShokiOfMutable(zum)->general.riseDropSymbol = textOn;
    start(ACD_RUN_RECT, size(400, 300), {0, 0});
    fix({3000, 0});
    level = 6000;
    dispatch({3000, 3000}, ACD_BUILD_PREVIEW);
    EXPECT_TRUE(texts().empty()) << "a preview placed a text";
    dispatch({3000, 3000}, ACD_BUILD_COMMIT);
    const auto elbows = ofCode("D91");
    ASSERT_EQ(elbows.size(), 2u) << dumpParts();
    B_FigNode* lower = hs::test::port(elbows[0], 0).pos.z < hs::test::port(elbows[1], 0).pos.z
                           ? elbows[0] : elbows[1];
    B_FigNode* upper = lower == elbows[0] ? elbows[1] : elbows[0];
    // The run goes on level at the level given, the riser between the elbows' ports.
    EXPECT_NEAR(segOut.s.z, segOut.e.z, 1e-6);
    EXPECT_NEAR(segOut.e.z, 6000 * ratio, 1e-6) << dumpParts();
    // Joined throughout: only the run's two ends are open.
    expectMeetingPortsJoined();
    EXPECT_EQ(openPorts().size(), 2u) << dumpParts();
    const auto ts = texts();
    if (!textOn) {
      EXPECT_TRUE(ts.empty());
      continue;
    }
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_EQ(bfigGetConnect(ts[0], ZBO_LINK_FIRST), lower);
    EXPECT_EQ(bfigGetConnect(ts[0], ZBO_LINK_SECOND), upper);
  }
}

// The rise text takes the size type (word pattern) of the drawing's annotation text settings.
TEST_F(RiseThroughDispatcher, TheRiseTextTakesTheWordPatternOfTheDrawingsTextSettings) {
  for (uint32_t sizeType : {2u, 0u}) {
    SCOPED_TRACE(sizeType);
    reset();
    AGB_sCSys.block.kind = ACD_SYS_RECT;
    AGB_sCSys.SetAllLevels(0);
    ZGB_CShoki* shoki = acmdShokiOfMutable(zum);
    shoki->general.riseDropSymbol = 1;
    ZGB_CBoki_String_Attr attr;
    attr.SetSzType(sizeType);
    attr.SetHeight(4.5);
    zgbStoreBokiText(shoki, attr);
    start(ACD_RUN_RECT, size(400, 300), {0, 0});
    fix({3000, 0});
    level = 6000;
    dispatch({3000, 3000}, ACD_BUILD_COMMIT);
    const auto ts = texts();
    ASSERT_EQ(ts.size(), 1u) << dumpParts();
    ZBO_TextFormat f;
    ASSERT_EQ(bobjSend(ts[0], ZBO_MSG_TEXT_FORMAT, &f), 0);
    EXPECT_EQ(f.pattern, sizeType);
  }
}

}  // namespace

namespace {

// A smaller rise at the corner takes the leg with two 45-degree elbows: the incline climbs
// between them, and the run goes on at the level given from the upper elbow up to the pick, each
// piece joined to the next.
TEST_F(RiseThroughDispatcher, AShortRiseClimbsBetweenTwo45DegreeElbowsAndGoesOnToThePick) {
  AGB_sCSys.block.kind = ACD_SYS_RECT;
  AGB_sCSys.SetAllLevels(0);
  start(ACD_RUN_RECT, size(400, 300), {0, 0});
  fix({3000, 0});
  level = 1000;
  fix({3000, 5000});
  const auto elbows = ofCode("D41");
  ASSERT_EQ(elbows.size(), 2u) << dumpParts();
  B_FigNode* lower = hs::test::port(elbows[0], 0).pos.z < hs::test::port(elbows[1], 0).pos.z
                         ? elbows[0] : elbows[1];
  B_FigNode* upper = lower == elbows[0] ? elbows[1] : elbows[0];
  // The upper elbow's ports: one joined to the incline, one to the run on at the new height.
  for (const hs::test::PortView& p : hs::test::portsOf(upper)) EXPECT_NE(p.partner, 0u) << dumpParts();
  for (const hs::test::PortView& p : hs::test::portsOf(lower))
    if (p.pos.z > 1) {
      EXPECT_NE(p.partner, 0u) << dumpParts();
    }
  EXPECT_NEAR(segOut.e.z, 1000 * ratio, 1e-6) << dumpParts();
  // Joined throughout, from the run's start to the pick: only those two ends are open.
  expectMeetingPortsJoined();
  EXPECT_EQ(openPorts().size(), 2u) << dumpParts();
  EXPECT_NEAR(segOut.s.z, segOut.e.z, 1e-6);
  // The drawn line (x 3000) is the duct's edge: the axis runs half the width beside it.
  EXPECT_NEAR(segOut.e.x, 2800, 1e-6);
  EXPECT_NEAR(segOut.e.y, 5000, 1e-6);
  // Level beyond the upper elbow and on towards the pick.
  for (B_FigNode* f : parts()) {
    const auto& p = hs::test::portsOf(f);
    if (f == upper || p.size() != 2 || p[0].pos.z < 1000 * ratio - 1) continue;
    EXPECT_NEAR(p[0].pos.z, p[1].pos.z, 1e-6) << dumpParts();
    EXPECT_GE(std::min(p[0].pos.y, p[1].pos.y), hs::test::port(upper, 1).pos.y - 1e-6) << dumpParts();
  }
}

}  // namespace

namespace {

// Rises around the point where two right-angle elbows take over from the 45-degree incline: each
// rise either fits its two right-angle elbows, joined through the riser, or climbs the incline
// between two 45-degree elbows; the run goes on level at the level given either way.
TEST_F(RiseThroughDispatcher, EveryRiseAtACornerFitsTheFormItTakes) {
  struct Case {
    const char* turn;
    tagRPT pick;  // from the corner at (3000, 0)
    double rise;
  };
  // A 400 x 300 run: each right-angle elbow of the duct as it lies takes 600, of the duct turned
  // on edge 450. After a right-angle turn the upper elbow is turned on edge (1050 for the pair);
  // straight on or back it is not (1200).
  const Case cases[] = {
      {"left", {3000, 3000}, 1000},      {"left", {3000, 3000}, 1100},      {"left", {3000, 3000}, 1250},
      {"left", {3000, 3000}, 2200},      {"left", {3000, 3000}, -1100},     {"right", {3000, -3000}, 1000},
      {"right", {3000, -3000}, 1100},    {"right", {3000, -3000}, 2200},    {"straight on", {6000, 0}, 1100},
      {"straight on", {6000, 0}, 1150},  {"straight on", {6000, 0}, -1100}, {"straight on", {6000, 0}, 1250},
      {"straight on", {6000, 0}, 2200},  {"back", {0, 1}, 1250},            {"back", {0, 1}, 2200},
  };
  for (uint8_t align : {0, 1, 2})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.turn << " alignment " << int(align) << " rise " << c.rise);
      reset();
      AGB_sCSys.block.kind = ACD_SYS_RECT;
      AGB_sCSys.SetAllLevels(0);
      AGB_sCSys.levelRef = align;
      start(ACD_RUN_RECT, size(400, 300), {0, 0});
      fix({3000, 0});
      level = c.rise;
      fix(c.pick);
      const size_t square = ofCode("D91").size(), incline = ofCode("D41").size();
      // Two right-angle elbows up the riser, or the two 45-degree elbows of the incline (after
      // the plan corner's right-angle elbow when the run turns).
      EXPECT_TRUE((square == 2 && incline == 0) || (square <= 1 && incline == 2)) << dumpParts();
      // No two parts overlap: every port that meets another part's port is joined to it, and
      // only the run's two ends are open.
      expectMeetingPortsJoined();
      EXPECT_EQ(openPorts().size(), 2u) << dumpParts();
      // The run goes on level, the rise above (or below) the run it left, measured at the side
      // the alignment names: the duct's axis moves by half the height it gains when the two
      // right-angle elbows turn it on edge (300 -> 400) against the top or the bottom.
      EXPECT_NEAR(segOut.s.z, segOut.e.z, 1e-6);
      const auto open = openPorts();
      ASSERT_EQ(open.size(), 2u);
      const bool turned = c.pick.x == 3000 && square == 2;
      const double gain = turned ? 50 : 0, shift = align == 1 ? -gain : align == 2 ? gain : 0;
      EXPECT_NEAR(std::fabs(open[0].z - open[1].z), std::fabs((c.rise + shift) * ratio), 1e-6) << dumpParts();
    }
}

}  // namespace

// "bedit" step 503 beyond its sessions: the slide move that the host's 3-D view asks through its
// request record (the step takes no input, moves the member by the requested vector along its own
// axis and answers in the record), and the hidden group of a straight that fills a gap. The run
// is drawn by "route" through the host's session engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AcmdRootContext.h"
#include "ACC_FigNode.h"
#include "member_outlines.h"
#include "ACMDSRCH.h"
#include "AcmdRootCap.h"
#include "AcmdRunKind.h"
#include "partengine.h"
#include "figstore.h"
#include "framekit.h"
#include "session_runner.h"
#include "propkit.h"
#include "syskit.h"
#include "zfg_hgroup.h"
#include "wizard.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

namespace {

namespace wz = hs::wizard;

class SlideMove : public hs::test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    CCD_sCThreeDGbl.Clear();
    wz::end();
    acmdSteps_route.stepNo = 0;
    acmdSteps_bedit.stepNo = 0;
    SessionTest::TearDown();
  }
  bool run(const std::string& text, std::string* err = nullptr) { return !runner->fails("run", text, err); }
  // A 50 pipe run along x to (10000, 0), then up to (10000, 3000), with straights cut at 4000:
  // #1 (0..4000), #3 (4000..8000), #5 (8000..9909.25), elbow #7, straight #9.
  void drawRun() {
    std::string err;
    ASSERT_TRUE(run("new\nset divideStraight 1\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\n"
                    "move 10000 0\npoint 10000 0\nmove 10000 3000\npoint 10000 3000\nkey escape\nkey escape\n"
                    "expect idle\n",
                    &err))
        << err;
    zum = hs::test::drawing();
  }
  B_FigNode* fig(uint32_t id) { return bfigNode(zum, id); }
  std::vector<tagRPT3> axis(uint32_t id) { return accFigPoints(fig(id)); }
  void request(B_FigNode* member, tagRPT3 dir, double distance) {
    CCD_sCThreeDGbl.Clear();
    CCD_sCThreeDGbl.mode = 1;
    CCD_sCThreeDGbl.member = member;
    CCD_sCThreeDGbl.direction = dir;
    CCD_sCThreeDGbl.distance = distance;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(SlideMove, TheRequestedVectorMovesTheMemberAlongItsAxisAndTheRecordSaysDone) {
  drawRun();
  // Asked along (1, 1): only the part along the member's axis (x) moves it.
  struct Case {
    tagRPT3 dir;
    double distance;
    double start;   // #3's new start
  };
  for (const Case c : {Case{{1, 0, 0}, 1000, 5000}, Case{{-1, 0, 0}, 500, 4500}, Case{{1, 1, 0}, 300, 4800}}) {
    SCOPED_TRACE(c.start);
    const double before = axis(3)[0].x;
    request(fig(3), c.dir, c.distance);
    std::string err;
    ASSERT_TRUE(run("run bedit 503\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n", &err)) << err;
    EXPECT_EQ(CCD_sCThreeDGbl.result, 2);
    EXPECT_EQ(CCD_sCThreeDGbl.resultNode, fig(3));
    EXPECT_DOUBLE_EQ(axis(3)[0].x, c.start);
    EXPECT_DOUBLE_EQ(axis(3)[1].x, c.start + 4000);
    // The neighbours meet it again.
    EXPECT_DOUBLE_EQ(axis(1)[1].x, c.start);
    EXPECT_DOUBLE_EQ(axis(5)[0].x, c.start + 4000);
    EXPECT_NE(before, c.start);
  }
}

TEST_F(SlideMove, AMissingMemberOrOneThatCannotSlideFailsWithItsMessage) {
  drawRun();
  struct Case {
    B_FigNode* member;
    const char* message;
  };
  // The elbow's two ends do not lie on one line: it has no slide of its own here.
  for (const Case c : {Case{nullptr, "*指示部材が見つかりません。"}, Case{fig(7), "*移動できないパターンです。"}}) {
    SCOPED_TRACE(c.message);
    request(c.member, {1, 0, 0}, 1000);
    std::string err;
    ASSERT_TRUE(run("run bedit 503\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n", &err)) << err;
    EXPECT_EQ(CCD_sCThreeDGbl.result, 1);
    EXPECT_EQ(CCD_sCThreeDGbl.message, c.message);
    EXPECT_DOUBLE_EQ(axis(3)[0].x, 4000);
  }
}

// The cursor's preview draws, as one rubber band, the moved straight and the two neighbours by
// their outlines (the pipe's two sides each) at their new extents, and changes nothing. Beyond the
// range the last straight is used up: the moved straight, the one behind it at its longest (5500)
// and the new straight that fills the rest of the gap are drawn.
TEST_F(SlideMove, TheCursorPreviewsTheMovedStraightAndBothNeighboursWithoutChangingThem) {
  drawRun();
  std::string err;
  ASSERT_TRUE(run("run bedit 503\npick 5000 0\n", &err)) << err;
  struct Case {
    const char* at;
    int64_t lines;
  };
  for (const Case c : {Case{"move 5500 0\n", 6}, Case{"move 9000 0\n", 6}}) {
    SCOPED_TRACE(c.at);
    hs::clearEvents();
    ASSERT_TRUE(run(c.at, &err)) << err;
    int64_t lines = -1;
    for (const hs::Event& e : hs::events())
      if (e.text == "rubber band") lines = e.code;
    EXPECT_EQ(lines, c.lines);
    // Relative input starts from the held point: the straight's start, nearest the pick.
    EXPECT_DOUBLE_EQ(BGB_sCSys.coordSet.GetHoldBase(zum->zid).x, 4000);
    EXPECT_DOUBLE_EQ(axis(3)[0].x, 4000);
    EXPECT_DOUBLE_EQ(axis(1)[1].x, 4000);
    EXPECT_DOUBLE_EQ(axis(5)[0].x, 8000);
  }
  ASSERT_TRUE(run("key escape\nkey escape\nexpect idle\n", &err)) << err;
}

// The preview is what the move makes: the outlines shown at the cursor are those of the three
// straights once the point is given there.
TEST_F(SlideMove, ThePreviewShowsTheOutlinesTheMoveMakes) {
  drawRun();
  std::string err;
  ASSERT_TRUE(run("run bedit 503\npick 5000 0\nmove 5500 0\n", &err)) << err;
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_TRUE(run("point 5500 0\nkey escape\nexpect idle\n", &err)) << err;
  std::vector<std::vector<tagRPT3>> made;
  for (uint32_t id : {1u, 3u, 5u}) {
    B_FigNode* n = bfigNode(zum, id);
    ASSERT_TRUE(n && bfigIsAlive(n) == 1) << id;
    hs::test::addOutline(n, &made);
  }
  hs::test::expectSameForms(made, shown);
}

// Beside a fitting and beside a flexible duct the preview is still what the move makes: the
// straights that fill the gap a straight leaves at the elbow, and the flexible duct that gives way
// to a socket, drawn as the parts they become (not as lines).
TEST_F(SlideMove, ThePreviewDrawsTheGapPiecesAndTheFlexibleDuctAsTheyWillBe) {
  struct Case {
    const char* what;
    const char* drawing;
    const char* pick;
    const char* at;
    std::vector<uint32_t> made;
  } cases[] = {
      {"a gap at the elbow",
       "new\nset divideStraight 1\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\nmove 10000 0\n"
       "point 10000 0\nmove 10000 3000\npoint 10000 3000\nkey escape\nkey escape\nexpect idle\n",
       "pick 8500 0\n", "7500 0", {3, 5, 11}},
      {"a flexible duct giving way",
       "new\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 200\npoint 0 0\nmove 3000 0\n"
       "point 3000 0\npanel 1014 4000\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\nexpect idle\n"
       "run reproute\npick 1000 0\ndialog 4170 set 1001 \"#0\"\ndialog 4170 ok\npick 5000 0\nkey escape\n",
       "pick 950 0\n", "700 0", {1, 12, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string err;
    ASSERT_TRUE(run(c.drawing, &err)) << err;
    zum = hs::test::drawing();
    ASSERT_TRUE(run(std::string("run bedit 503\n") + c.pick + "move " + c.at + "\n", &err)) << err;
    const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
    ASSERT_TRUE(run(std::string("point ") + c.at + "\nexpect status 0x2000022\nkey escape\nexpect idle\n", &err)) << err;
    std::vector<std::vector<tagRPT3>> made;
    for (uint32_t id : c.made) {
      B_FigNode* n = bfigNode(zum, id);
      ASSERT_TRUE(n && bfigIsAlive(n) == 1) << id;
      hs::test::addOutline(n, &made);
    }
    hs::test::expectSameForms(made, shown);
  }
}

// The drag image is the moving set: the picked straight alone, or an elbow with the run it
// carries (elbow, straight, elbow); it is gone when the step is left.
TEST_F(SlideMove, TheDragImageHoldsTheMovingSet) {
  std::string err;
  ASSERT_TRUE(run("new\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\nmove 5000 0\n"
                  "point 5000 0\nmove 5000 4000\npoint 5000 4000\nmove 9000 4000\npoint 9000 4000\nkey escape\n"
                  "key escape\nexpect idle\n",
                  &err))
      << err;
  struct Case {
    const char* pick;
    uint32_t figures;
  };
  for (const Case c : {Case{"pick 2000 0\n", 1}, Case{"pick 5000 0\n", 3}}) {
    SCOPED_TRACE(c.pick);
    ASSERT_TRUE(run(std::string("run bedit 503\n") + c.pick, &err)) << err;
    EXPECT_EQ(bdragEntryCount(), c.figures);
    ASSERT_TRUE(run("key escape\nkey escape\nexpect idle\n", &err)) << err;
    EXPECT_EQ(bdragEntryCount(), 0u);
  }
}

// A cap on the free end of the first straight goes with it: that end is open, so the straight
// slides back past the run's start, the cap still on it, and the straight beyond lengthens.
TEST_F(SlideMove, ACapOnAFreeEndTravelsWithTheStraight) {
  drawRun();
  tagRVCT3 seg{{0, 0, 2650}, {-100, 0, 2650}};
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize size{};
  size.size1 = 50;
  char style = 2;
  ASSERT_EQ(acmdRouteMakePipeEndCap(acmdRootContext, zum->firstSheet, &seg, &up, &size, nullptr, 1, 0, ACD_RUN_PIPE,
                                    0, &style, -1, -1,
                                    nullptr),
            1u);
  B_FigNode* cap = hs::test::figures(zum).back();
  zfigSetBziSetugoInfo(cap, 0, 0, nullptr, nullptr);
  auto capJoined = [&] {
    for (const ZFG_PortEntry& p : accPortList(cap))
      if (p.joinedId == static_cast<int32_t>(fig(1)->id)) return true;
    return false;
  };
  ASSERT_TRUE(capJoined());
  const tagRPT3 capAt = accPortList(cap)[0].point;
  std::string err;
  ASSERT_TRUE(run("run bedit 503\npick 1000 0\npoint -500 0\nexpect status 0x2000022\nkey escape\nexpect idle\n", &err))
      << err;
  EXPECT_DOUBLE_EQ(axis(1)[0].x, -500);
  EXPECT_DOUBLE_EQ(axis(1)[1].x, 3500);
  EXPECT_DOUBLE_EQ(axis(3)[0].x, 3500);
  EXPECT_DOUBLE_EQ(axis(3)[1].x, 8000);
  EXPECT_DOUBLE_EQ(accPortList(cap)[0].point.x, capAt.x - 500);
  EXPECT_TRUE(capJoined());
}

// A gap beside the elbow is filled by a new straight that joins the moved member's hidden group.
TEST_F(SlideMove, TheStraightThatFillsAGapJoinsTheMovedMembersHiddenGroup) {
  drawRun();
  const uint8_t block[] = {9, 4, 0, 2};
  BFG_AttrInfo info;
  info.length = sizeof block;
  info.kind = ZFG_ALT_HGROUP;
  ASSERT_EQ(bfigAltAttrAdd(fig(5), &info, block), 1);
  std::string err;
  ASSERT_TRUE(run("run bedit 503\npick 8500 0\npoint 7500 0\nexpect status 0x2000022\nkey escape\nexpect idle\n", &err))
      << err;
  B_FigNode* filler = fig(11);
  ASSERT_NE(filler, nullptr);
  EXPECT_DOUBLE_EQ(axis(11)[0].x, 9909.25);
  BFG_AttrInfo got;
  const void* b = bfigAttr(filler, ZFG_ALT_HGROUP, &got);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(got.length, sizeof block);
  EXPECT_EQ(std::memcmp(b, block, sizeof block), 0);
  // The straight beyond, which only shortened, was given nothing.
  EXPECT_EQ(bfigAttr(fig(3), ZFG_ALT_HGROUP, nullptr), nullptr);
}

}  // namespace

// The member creation by code: a run longer than the standard length is laid as whole standard
// lengths and the rest; a rest within 0.0002 is none, and a run within 0.0002 of one standard
// length, or below it, is one piece.
#include <gtest/gtest.h>

#include "ACMDBZC1.h"

namespace {

TEST(BziCodePieces, ARunIsLaidInStandardLengthsAndTheRest) {
  struct Case {
    double total, standard;
    int whole;
    double rest;
  };
  const Case cases[] = {
      {6000, 6000, 1, 0},              // exactly one standard length
      {6000.0001, 6000, 1, 0},         // within the tolerance of one
      {5999.9999, 6000, 1, 0},
      {15000, 6000, 2, 3000},          // 2.5 standard lengths: two and a half piece
      {12000.0001, 6000, 2, 0},        // two and a rest within the tolerance: two pieces
      {12000.001, 6000, 2, 0.001},     // a rest beyond it is a piece of its own
      {4000, 6000, 1, 0},              // shorter: one piece of the run's length
      {14000, 0, 1, 0},                // no standard length
  };
  for (const Case& c : cases) {
    const tagACMD_BziCodePieces p = acmdBziCodePieces(c.total, c.standard);
    EXPECT_EQ(p.whole, c.whole) << c.total << " / " << c.standard;
    EXPECT_NEAR(p.rest, c.rest, 1e-6) << c.total << " / " << c.standard;
  }
}

TEST(BziCodePieces, AnEndLineIsClearedWhole) {
  tagACD_BziEndLine line{1, {1, 2}, {3, 4}};
  acmdBziEndLineClear(&line);
  EXPECT_EQ(line.valid, 0);
  EXPECT_EQ(line.a.x, 0);
  EXPECT_EQ(line.b.y, 0);
  acmdBziEndLineClear(nullptr);
}

}  // namespace

#include <memory>
#include <sstream>
#include <string>

#include "AcmdSearch.h"
#include "drawing_view.h"
#include "route_session.h"
#include "session.h"
#include "wizard.h"

namespace {

namespace wz = hs::wizard;

int bziCodeDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdBziCodeStepTable); }
const tagACMD_CmdEntry kTable[] = {{"bzicode", bziCodeDriver}};
int16_t g_state = 0;
int bziCodeSearch(BCD_CmdSearchItem* r) {
  return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), kTable, 1, &g_state);
}

// The points input's callbacks on a rectangular run drawn by "route" (axis y = 200, its open end
// at x = 3000): the rubber band from the last point to the cursor, kept on the run's line after a
// first point at the run's end; and the points given shown as a polyline.
class BziCodeCallbacks : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    wz::addLookup("bzicode", bziCodeSearch);
    ASSERT_TRUE(run("new\nset divideStraight 0\nrun route\npanel 1031 400\npanel 1032 300\npoint 0 0\n"
                    "move 3000 0\npoint 3000 0\nkey escape\nkey escape\nexpect idle\n"))
        << last;
  }
  void TearDown() override {
    while (wz::active()) run("key escape\n");
    RouteSessionTest::TearDown();
    acmdBziCodeStepTable.stepNo = 0;
    acmdBziCodeStepTable.status = 1;
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("bzicode", text, err);
    last = err.str();
    return ok;
  }
  static std::string lastRubberSegment() {
    std::string out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "display" && e.text == "rubber segment") out = e.detail;
    return out;
  }
  std::string last;
};

TEST_F(BziCodeCallbacks, TheRubberBandKeepsToTheLineOfTheRunPickedAt) {
  ASSERT_TRUE(run("run bzicode 503\nvalue \"DDCT\"\nvalue \"D01STT\"\nkey enter\n")) << last;
  hs::clearEvents();
  ASSERT_TRUE(run("move 2000 -900\n")) << last;
  EXPECT_EQ(lastRubberSegment(), "") << "no point given yet: no band";
  ASSERT_TRUE(run("point 3050 250\nmove 6000 900\n")) << last;
  const std::string band = lastRubberSegment();
  EXPECT_NE(band.find("3000.000000,200.000000 6000.000000,200.000000"), std::string::npos) << band;
}

TEST_F(BziCodeCallbacks, ThePointsGivenAreShownAsAPolyline) {
  ASSERT_TRUE(run("run bzicode\nvalue \"DSNT\"\nvalue \"D01SED\"\nkey enter\npoint 3000 0\n")) << last;
  hs::test::clearPreviewForms();
  ASSERT_TRUE(run("move 3000 -200\n")) << last;
  EXPECT_TRUE(hs::test::previewForms().empty()) << "one point: no polyline";
  ASSERT_TRUE(run("point 3000 -300\nmove 3000 500\n")) << last;
  const auto& forms = hs::test::previewForms();
  ASSERT_EQ(forms.size(), 1u);
  ASSERT_EQ(forms[0].size(), 2u);
  EXPECT_NEAR(forms[0][0].y, 0, 1e-6);
  EXPECT_NEAR(forms[0][1].y, -300, 1e-6);
}

}  // namespace

// The previews of the member insertion are built in a work drawing beside the user's drawing: on
// a rectangular duct drawn by "route" from (0, 0) to (6000, 0) (centre line y = 200), the damper
// picked at x = 2000 and dragged towards +x stands in the work drawing from 2000 on, the user's
// drawing keeps its one straight until the confirmation, and the work drawing is gone after it;
// the flange mark's preview is the straight split at the pick into 0-2500 and 2500-6000 there,
// and the cut follows the split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/route_session.h"
#include "ACC_FigNode.h"
#include "ACD/AcmdBEdit01.h"
#include "bgb_sheetcontrol.h"
#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "zbzi.h"

namespace {

class BEditWorkDrawing : public RouteSessionTest {
 protected:
  // The sheet's choices start as at load (a damper on the rectangular duct page).
  void SetUp() override {
    RouteSessionTest::SetUp();
    acmdBziSounyuParm = tagACD_BziSounyuParm();
    acmdBziSounyuWork = tagACD_BziSounyuWork();
  }
  void run(const std::string& text) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", text, err)) << err.str();
  }
  // The live top figures of a drawing, with the plan x of each axis's ends.
  static std::vector<std::pair<double, double>> spans(BGB_CZum* zum) {
    std::vector<std::pair<double, double>> out;
    for (B_FigNode* f : hs::test::figures(zum)) {
      tagRPT3 a{}, b{};
      Z_CBziComn bzi(f);
      if (bfigIsAlive(f) == 1 && bzi.GetVectPoi(0, &a) && bzi.GetVectPoi(1, &b)) out.push_back({a.x, b.x});
    }
    return out;
  }
  static constexpr const char* kDuct =
      "new\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
      "point 0 0\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\n";
};

TEST_F(BEditWorkDrawing, ThePartIsPreviewedThereAndTheDrawingGoesWithTheInsertion) {
  run(kDuct);
  BGB_CZum* own = hs::test::drawing();
  run("dialog 4121 set 3642 0\ndialog 4121 ok\nrun bedit\nkey enter\npick 2000 200\nmove 2600 350\n");
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ASSERT_NE(w.workZumId, 0);
  BGB_CZum* work = bgbZidToPtr(w.workZumId);
  ASSERT_TRUE(work);
  const int16_t workZid = work->zid;
  EXPECT_NE(work, own);
  ASSERT_TRUE(w.previewNode && bfigIsAlive(w.previewNode) == 1);
  EXPECT_EQ(bfigGetNodeZum(w.previewNode), work);
  // (one preview part at a time, however often the cursor moves)
  run("move 2800 300\n");
  const auto preview = spans(work);
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_NEAR(preview[0].first, 2000, 1e-6);
  EXPECT_GT(preview[0].second, 2000);
  EXPECT_EQ(spans(own).size(), 1u);
  // The end point given keeps the projection of the point snapped onto the member.
  run("point 2600 350\n");
  EXPECT_NEAR(w.insEndKeep.x, 2600, 1e-6);
  EXPECT_NEAR(w.insEndKeep.y, 200, 1e-6);
  run("key enter\n");
  EXPECT_EQ(w.workZumId, 0);
  EXPECT_EQ(w.previewNode, nullptr);
  EXPECT_EQ(bgbZidToPtr(workZid), nullptr);
  EXPECT_EQ(spans(own).size(), 3u);
  run("key escape\nkey escape\nexpect idle\n");
}

TEST_F(BEditWorkDrawing, TheEndsAreMatchedOnThePartBuiltThere) {
  // A duct drawn by "route" from (0, 0) along x and turned at (3000, 0) up along y: its straight
  // ends where the elbow's leg starts. The damper (300 long) picked 100 before that end would
  // reach into the elbow; the end matching slides it back by the ports of the part built in the
  // work drawing so that its far port stands on the straight's end, and it is built again there.
  // Its placement points are its own: its base and axis point on the duct's axis at its span's ends.
  run("new\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
      "point 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 3000\npoint 3000 3000\nkey escape\nkey escape\n");
  B_FigNode* straight = hs::test::figures(hs::test::drawing()).front();
  tagRPT3 s0{}, s1{};
  Z_CBziComn bzi(straight);
  ASSERT_TRUE(bzi.GetVectPoi(0, &s0) && bzi.GetVectPoi(1, &s1));
  const double runEnd = std::max(s0.x, s1.x);
  const std::string pick = std::to_string(runEnd - 100);
  run("dialog 4121 set 3642 0\ndialog 4121 ok\nrun bedit\nkey enter\npick " + pick + " 200\nmove " + pick +
      " 350\npoint " + std::to_string(runEnd - 50) + " 350\nmove 1000 300\n");
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ASSERT_TRUE(w.previewNode && bfigIsAlive(w.previewNode) == 1);
  const std::vector<ZFG_PortEntry> ports = accPortList(w.previewNode);
  ASSERT_EQ(ports.size(), 2u);
  const double far = std::max(ports[0].point.x, ports[1].point.x);
  const double near = std::min(ports[0].point.x, ports[1].point.x);
  EXPECT_NEAR(far, runEnd, 1e-6);
  EXPECT_NEAR(near, runEnd - 300, 1e-6);
  EXPECT_NEAR(ports[0].point.y, 200, 1e-6);
  std::vector<tagRPT3> matched;
  ASSERT_TRUE(acmdBziSounyuPartPorts(&matched));
  ASSERT_EQ(matched.size(), 2u);
  EXPECT_NEAR(std::max(matched[0].x, matched[1].x), runEnd, 1e-6);
  // (its base and the point its axis runs to: the span's two ends)
  EXPECT_NEAR(std::min(w.previewPts[0].x, w.previewPts[1].x), near, 1e-6);
  EXPECT_NEAR(std::max(w.previewPts[0].x, w.previewPts[1].x), far, 1e-6);
  EXPECT_NEAR(w.previewPts[0].y, 200, 1e-6);
  run("key escape\nkey escape\nkey escape\nexpect idle\n");
}

TEST_F(BEditWorkDrawing, TheFlangeMarkIsPreviewedAsTheRunSplitInTwo) {
  run(kDuct);
  BGB_CZum* own = hs::test::drawing();
  run("dialog 4121 set 1049 \"#3\"\ndialog 4121 ok\nrun bedit\nkey enter\npick 2500 200\nmove 3000 200\n"
      "point 3000 200\nmove 3100 200\n");
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ASSERT_NE(w.workZumId, 0);
  BGB_CZum* work = bgbZidToPtr(w.workZumId);
  ASSERT_TRUE(work);
  auto pieces = spans(work);
  ASSERT_EQ(pieces.size(), 2u);
  std::sort(pieces.begin(), pieces.end());
  EXPECT_NEAR(pieces[0].first, 0, 1e-6);
  EXPECT_NEAR(pieces[0].second, 2500, 1e-6);
  EXPECT_NEAR(pieces[1].first, 2500, 1e-6);
  EXPECT_NEAR(pieces[1].second, 6000, 1e-6);
  EXPECT_NEAR(w.endMatchA.port.x, 2500, 1e-6);
  EXPECT_NEAR(w.endMatchB.join.x, 2500, 1e-6);
  EXPECT_EQ(w.previewNode, nullptr);
  EXPECT_EQ(spans(own).size(), 1u);
  run("key enter\n");
  EXPECT_EQ(w.workZumId, 0);
  auto cut = spans(own);
  ASSERT_EQ(cut.size(), 2u);
  std::sort(cut.begin(), cut.end());
  EXPECT_NEAR(cut[0].second, 2500, 1e-6);
  EXPECT_NEAR(cut[1].first, 2500, 1e-6);
  run("key escape\nkey escape\nexpect idle\n");
}

// Escape at the end point goes back to the sheet and drops the work drawing with its preview.
TEST_F(BEditWorkDrawing, EscapeAtTheEndPointDropsIt) {
  run(kDuct);
  run("dialog 4121 set 3642 0\ndialog 4121 ok\nrun bedit\nkey enter\npick 2000 200\nmove 2600 350\n");
  const int16_t zid = acmdBziSounyuWork.workZumId;
  ASSERT_NE(zid, 0);
  run("dialog 4121 cancel\nkey escape\n");
  EXPECT_EQ(acmdBziSounyuWork.workZumId, 0);
  EXPECT_EQ(bgbZidToPtr(zid), nullptr);
}

}  // namespace

namespace {

// The placement points of the preview, worked out from the part's outline by the selection's
// rule, on the duct drawn from (0, 0) to (6000, 0) (centre line y = 200): the base point on the
// pick's foot on the axis, the axis point the damper's length (300) along the duct toward the end
// drawn (back toward the start when the end is drawn behind the pick), at the duct's height; a box of the sleeve page
// (200 long, laid over the duct without an end point) from the pick on along the duct.
TEST_F(BEditWorkDrawing, ThePlacementPointsLieOnTheRunTowardTheEndDrawn) {
  const struct {
    const char* name;
    const char* sheet;
    const char* input;
    double baseX, farMin, farMax;
  } cases[] = {
      {"a damper drawn forward", "dialog 4121 set 3642 0\ndialog 4121 ok\n", "move 2600 350\n", 2000, 2299.999, 2300.001},
      {"a damper drawn backward", "dialog 4121 set 3642 0\ndialog 4121 ok\n", "move 1400 350\n", 2000, 1699.999, 1700.001},
      {"a box of the sleeve page", "dialog 4121 set 12320 \"#3\"\ndialog 4121 set 2008 \"#1\"\ndialog 4121 ok\n",
       "move 2600 350\n", 2000, 2199.999, 2200.001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(kDuct);
    B_FigNode* duct = hs::test::figures(hs::test::drawing()).front();
    tagRPT3 a{};
    Z_CBziComn bzi(duct);
    ASSERT_TRUE(bzi.GetVectPoi(0, &a));
    run(std::string(c.sheet) + "run bedit\nkey enter\npick 2000 200\n" + c.input);
    const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
    EXPECT_NEAR(w.previewPts[0].x, c.baseX, 1e-6);
    EXPECT_NEAR(w.previewPts[0].y, 200, 1e-6);
    EXPECT_NEAR(w.previewPts[0].z, a.z, 1e-6);
    EXPECT_GE(w.previewPts[1].x, c.farMin);
    EXPECT_LE(w.previewPts[1].x, c.farMax);
    EXPECT_NEAR(w.previewPts[1].y, 200, 1e-6);
    EXPECT_NEAR(w.previewPts[1].z, a.z, 1e-6);
    run("key escape\nkey escape\nexpect idle\n");
  }
}

}  // namespace

namespace {

// On a round duct of 250 drawn by "route" from (0, 0) to (5000, 0) (centre line y = 0), the fire
// damper of the round page (350 long) picked at 3000 and drawn back toward the start: its base on
// the pick, its axis point 350 back along the duct, both at the duct's height.
TEST_F(BEditWorkDrawing, ThePlacementPointsOfARoundDuctPart) {
  run("new\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 0\nmove 5000 0\n"
      "point 5000 0\nkey escape\nkey escape\n");
  B_FigNode* duct = hs::test::figures(hs::test::drawing()).front();
  tagRPT3 a{};
  Z_CBziComn bzi(duct);
  ASSERT_TRUE(bzi.GetVectPoi(0, &a));
  run("dialog 4121 set 12320 \"#1\"\ndialog 4121 set 1052 \"#1\"\ndialog 4121 set 3642 0\ndialog 4121 ok\n"
      "run bedit\nkey enter\npick 3000 0\nmove 2000 0\n");
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  EXPECT_NEAR(w.previewPts[0].x, 3000, 1e-6);
  EXPECT_NEAR(w.previewPts[1].x, 2650, 1e-6);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(w.previewPts[k].y, 0, 1e-6);
    EXPECT_NEAR(w.previewPts[k].z, a.z, 1e-6);
  }
  run("key escape\nkey escape\nexpect idle\n");
}

// The sleeve page's short round piece (class 6, 200 long) picked at 1000 on a round duct of 250
// from (0, 3000) to (5000, 3000): laid by the axis pair from its second outline point, which
// stands on the pick, its first point 200 on along the duct.
TEST_F(BEditWorkDrawing, TheShortRoundPieceOfTheSleevePageIsLaidFromItsSecondPoint) {
  run("new\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 3000\nmove 5000 3000\n"
      "point 5000 3000\nkey escape\nkey escape\n");
  B_FigNode* duct = hs::test::figures(hs::test::drawing()).front();
  tagRPT3 a{};
  Z_CBziComn bzi(duct);
  ASSERT_TRUE(bzi.GetVectPoi(0, &a));
  run("dialog 4121 set 12320 \"#3\"\ndialog 4121 set 2009 \"#1\"\ndialog 4121 set 2008 \"#6\"\ndialog 4121 ok\n"
      "run bedit\nkey enter\npick 1000 3000\nmove 1600 3000\n");
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  EXPECT_NEAR(w.previewPts[0].x, 1200, 1e-6);
  EXPECT_NEAR(w.previewPts[1].x, 1000, 1e-6);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(w.previewPts[k].y, 3000, 1e-6);
    EXPECT_NEAR(w.previewPts[k].z, a.z, 1e-6);
  }
  run("key escape\nkey escape\nexpect idle\n");
}

}  // namespace

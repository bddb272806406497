// "bsubset" run in a section view of a plan that is open, through the host's session engine with
// the built module loaded: the preview under the cursor is shown in the section's own frame, a
// pick on an open end the section shows snaps to the plan member's end, and the member made lies
// in the plan and is shown in the section. The round duct that "route" draws runs in the plan from
// (0, -1000) to (1000, -1000) at 2650; the front section is cut along y = -2000, so the duct lies
// 1000 in front of the cut line and the section shows a plan point (X, Y, Z) at (X, Z, -Y).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bgb_danmen.h"
#include "data_program.h"
#include "figstore.h"
#include "host_test.h"
#include "session.h"
#include "temp_folder.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "win32/win32_internal.h"

namespace {

using nlohmann::json;

const char* const kPlanAndSection =
    "load aerolith\nnew\nrun route\npanel 1039 \"#1\"\npanel 1040 200\npanel 1014 2650\npoint 0 -1000\n"
    "move 1000 -1000\npoint 1000 -1000\nkey escape\nkey escape\nexpect idle\nsection 1 0 -2000\n";

std::string choose(const char* code) {
  return std::string("dialog 4105 set 301 ZBZ0000001\ndialog 4105 set 601 ") + code +
         "\ndialog 4105 ok\nrun bsubset\nkey enter\n";
}

// The sessions' data folder (member libraries), written once by its own program.
const std::string& dataDir() {
  static TempFolder folder{"hs_bsubset_section"};
  static const std::string path = writeDataWith("subset_make_library", folder.path + "/lib");
  return path;
}

class BsubsetSection : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(dataDir().empty()) << "the data folder is written";
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(dataDir());
  }
  void TearDown() override {
    session.reset();
    HostTest::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("section", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  // The live figures of a part code in the current drawing.
  static std::vector<json> withCode(const char* code) {
    std::vector<json> out;
    const json j = json::parse(hs::test::drawingJson());
    for (const json& f : j["figures"])
      if (f.contains("code") && f["code"] == code) out.push_back(f);
    return out;
  }
  static bool near(const json& p, double x, double y, double z) {
    return std::fabs(p[0].get<double>() - x) < 1e-6 && std::fabs(p[1].get<double>() - y) < 1e-6 &&
           std::fabs(p[2].get<double>() - z) < 1e-6;
  }
  // Whether a point of the preview shown lies at (x, y) of the section's sheet.
  static bool shownAt(const std::vector<std::vector<tagRPT3>>& band, double x, double y, double tol) {
    for (const std::vector<tagRPT3>& f : band)
      for (const tagRPT3& p : f)
        if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol) return true;
    return false;
  }
  // Whether a point of a preview lies at (x, y, z).
  static bool shownAt3(const std::vector<std::vector<tagRPT3>>& band, double x, double y, double z, double tol) {
    for (const std::vector<tagRPT3>& f : band)
      for (const tagRPT3& p : f)
        if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol && std::fabs(p.z - z) <= tol) return true;
    return false;
  }
  // The preview last shown in the window of the plan that the current section is cut from.
  static std::vector<std::vector<tagRPT3>> planBand() {
    BGB_CZum* section = hs::test::drawing();
    const tagBGB_Danmen* d = section ? section->GetSide()->GetDanmenInf() : nullptr;
    EXPECT_TRUE(d && d->plan) << "the current drawing is a section of a plan";
    return d && d->plan ? hs::test::previewFormsIn(d->plan->zid) : std::vector<std::vector<tagRPT3>>{};
  }
  // Whether the height field of the size bar open in the command bar takes input.
  static bool heightEditable() {
    HWND panel = hs::app::openPanel();
    HWND field = panel ? hs::findControl(panel, 1006) : nullptr;
    EXPECT_TRUE(field) << "the size bar with its height field is open";
    return field && IsWindowEnabled(field);
  }
  std::unique_ptr<hs::app::Session> session;
};

// A flexible duct started on the duct's open end as the section shows it: the start snaps to the
// plan duct's end (1000 in front of the cut line), the preview follows the cursor in the section's
// frame squared onto the duct's line, later points keep the depth of the path, and the duct made
// in the plan is joined to the route's duct and shown in the section.
TEST_F(BsubsetSection, FlexibleDuctSnapsToTheEndTheSectionShowsAndPreviewsThere) {
  ASSERT_TRUE(run(std::string(kPlanAndSection) + choose("DFLXDFL001") + "panel 1001 200\npoint 990 2655\n"
                  "move 1800 2760\n"));
  const std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
  ASSERT_FALSE(band.empty()) << "a preview is drawn in the section";
  // In the section's frame: at the height (y 2650, not the plan's y of -1000), from the end at
  // x 1000 to the cursor squared onto the duct's line, and 1000 toward the viewer.
  EXPECT_TRUE(shownAt(band, 1000, 2650, 110));
  EXPECT_TRUE(shownAt(band, 1800, 2650, 110));
  for (const std::vector<tagRPT3>& f : band)
    for (const tagRPT3& p : f) {
      EXPECT_GT(p.y, 2650 - 150) << "a preview point at the plan's coordinates";
      EXPECT_NEAR(p.z, 1000, 150) << "a preview point off the duct's depth";
    }
  // The plan's window shows the same path where it lies in the plan: along the route's duct at
  // y -1000 and 2650, from its end at x 1000 to the cursor's 1800.
  std::vector<std::vector<tagRPT3>> plan = planBand();
  ASSERT_FALSE(plan.empty()) << "the path is previewed in the plan's window too";
  EXPECT_TRUE(shownAt3(plan, 1000, -1000, 2650, 110));
  EXPECT_TRUE(shownAt3(plan, 1800, -1000, 2650, 110));
  for (const std::vector<tagRPT3>& f : plan)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.y, -1000, 110) << "a plan preview point off the duct's line";
      EXPECT_NEAR(p.z, 2650, 110) << "a plan preview point off the duct's level";
    }
  ASSERT_TRUE(run("point 1800 2760\nmove 1800 3500\n"));
  EXPECT_TRUE(shownAt(hs::test::previewForms(), 1800, 3500, 110)) << "the preview follows the cursor up";
  // In the plan the path rises at (1800, -1000) from 2650 to the cursor's 3500.
  plan = planBand();
  EXPECT_TRUE(shownAt3(plan, 1000, -1000, 2650, 110));
  EXPECT_TRUE(shownAt3(plan, 1800, -1000, 3500, 110));
  for (const std::vector<tagRPT3>& f : plan)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.y, -1000, 110) << "a plan preview point off the plane the path is drawn in";
      EXPECT_GT(p.z, 2650 - 110) << "a plan preview point at the section's coordinates";
    }
  ASSERT_TRUE(run("point 1800 3500\nkey enter\nkey escape\nexpect idle\n"));
  // The section shows the new duct where it lies in the plan.
  const std::vector<json> shown = withCode("DFLXDFL001");
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_GE(shown[0]["axis"].size(), 3u);
  EXPECT_TRUE(near(shown[0]["axis"][0], 1000, 2650, 1000)) << shown[0]["axis"];
  ASSERT_TRUE(run("view 1 activate\n"));
  const std::vector<json> made = withCode("DFLXDFL001");
  ASSERT_EQ(made.size(), 1u);
  const json& axis = made[0]["axis"];
  ASSERT_GE(axis.size(), 3u);
  EXPECT_TRUE(near(axis[0], 1000, -1000, 2650)) << axis;
  EXPECT_TRUE(near(axis[1], 1800, -1000, 2650)) << axis;
  EXPECT_TRUE(near(axis[2], 1800, -1000, 3500)) << axis;
  const std::vector<json> duct = withCode("DSPID01STT");
  ASSERT_EQ(duct.size(), 1u);
  bool joined = false;
  for (const json& port : made[0]["ports"])
    joined = joined || (port.contains("partner") && port["partner"] == duct[0]["id"]);
  EXPECT_TRUE(joined) << "the flexible duct is joined to the route's duct: " << made[0]["ports"];
}

// A path away from the open end: the plan's window shows it on the section's cut line (y -2000),
// at the heights picked, and drawing it does not take the section's own preview away.
TEST_F(BsubsetSection, PathAwayFromTheEndIsPreviewedInThePlanOnTheCutLine) {
  ASSERT_TRUE(run(std::string(kPlanAndSection) + choose("DFLXDFL001") +
                  "panel 1001 200\npoint 1500 2650\npoint 2500 2650\nmove 2500 3650\n"));
  const std::vector<std::vector<tagRPT3>> plan = planBand();
  ASSERT_FALSE(plan.empty());
  EXPECT_TRUE(shownAt3(plan, 1500, -2000, 2650, 110));
  EXPECT_TRUE(shownAt3(plan, 2500, -2000, 3650, 110));
  for (const std::vector<tagRPT3>& f : plan)
    for (const tagRPT3& p : f) EXPECT_NEAR(p.y, -2000, 110) << "a plan preview point off the cut line";
  EXPECT_TRUE(shownAt(hs::test::previewForms(), 2500, 3650, 110)) << "the section still shows its preview";
  EXPECT_FALSE(shownAt(hs::test::previewForms(), 2500, -2000, 110)) << "the section shows the plan's frame";
  ASSERT_TRUE(run("key escape\nkey escape\nkey escape\nkey escape\nexpect idle\n"));
}

// A path started in the section is previewed when the cursor moves over the plan: the plan's
// window shows it from the path's points to the cursor at the plan's coordinates, the section
// shows the same path in its own frame; over the plan the bar's height is free and starts at the
// level of the path's last point, in the section it is locked again.
TEST_F(BsubsetSection, PathStartedInTheSectionIsPreviewedOverThePlan) {
  ASSERT_TRUE(run(std::string(kPlanAndSection) + choose("DFLXDFL001") +
                  "panel 1001 200\npoint 1500 2650\npoint 2500 3650\nmove 2500 3000\n"));
  EXPECT_FALSE(heightEditable()) << "in the section the height comes from the cursor";
  BGB_CZum* sectionZum = hs::test::drawing();
  ASSERT_TRUE(sectionZum);
  const int16_t sectionZid = sectionZum->zid;
  ASSERT_TRUE(run("view 1 activate\nmove 3000 -500\n"));
  const std::vector<std::vector<tagRPT3>> plan = hs::test::previewFormsIn(1);
  ASSERT_FALSE(plan.empty()) << "the path is previewed in the plan's window";
  // The path's points on the cut line, then the cursor at the level of the path's last point.
  EXPECT_TRUE(shownAt3(plan, 1500, -2000, 2650, 110));
  EXPECT_TRUE(shownAt3(plan, 2500, -2000, 3650, 110));
  EXPECT_TRUE(shownAt3(plan, 3000, -500, 3650, 110));
  for (const std::vector<tagRPT3>& f : plan)
    for (const tagRPT3& p : f) EXPECT_GT(p.y, -2000 - 110) << "a plan preview point at the section's coordinates";
  EXPECT_TRUE(heightEditable()) << "over the plan the bar's height is used";
  EXPECT_EQ(hs::app::openPanel() ? hs::app::controlValue(hs::findControl(hs::app::openPanel(), 1006)) : "", "3650");
  // The section shows the path in its frame: the cursor's plan point (3000, -500) at x 3000 and
  // 3650, 1500 behind the cut line (depth 500); the first point on the cut line (depth 2000).
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewFormsIn(sectionZid);
  EXPECT_TRUE(shownAt3(shown, 3000, 3650, 500, 110));
  EXPECT_TRUE(shownAt3(shown, 1500, 2650, 2000, 110));
  // A point picked over the plan, at a height given on the bar, goes on the path where it lies.
  ASSERT_TRUE(run("panel 1006 3000\npoint 3000 -500\n"));
  // Back in the section the height is locked again and the preview follows the section's cursor
  // from the point picked over the plan.
  ASSERT_TRUE(run("view " + std::to_string(sectionZid) + " activate\nmove 3000 2200\n"));
  EXPECT_FALSE(heightEditable());
  const std::vector<std::vector<tagRPT3>> back = hs::test::previewFormsIn(sectionZid);
  EXPECT_TRUE(shownAt3(back, 3000, 3000, 500, 110));
  EXPECT_TRUE(shownAt3(back, 3000, 2200, 500, 110)) << "the next point keeps the depth of the point before";
  ASSERT_TRUE(run("key enter\nkey escape\nexpect idle\nview 1 activate\n"));
  const std::vector<json> made = withCode("DFLXDFL001");
  ASSERT_EQ(made.size(), 1u);
  const json& axis = made[0]["axis"];
  ASSERT_GE(axis.size(), 3u);
  EXPECT_TRUE(near(axis[0], 1500, -2000, 2650)) << axis;
  EXPECT_TRUE(near(axis[1], 2500, -2000, 3650)) << axis;
  EXPECT_TRUE(near(axis[2], 3000, -500, 3000)) << axis;
}

// A path that reached an open end goes no farther: in the plan, after its point snapped to the
// route duct's end at (1000, -1000), the preview ends there wherever the cursor goes.
TEST_F(BsubsetSection, PathThatReachedAnOpenEndIsPreviewedAsItStands) {
  ASSERT_TRUE(run("load aerolith\nnew\nrun route\npanel 1039 \"#1\"\npanel 1040 200\npanel 1014 2650\n"
                  "point 0 -1000\nmove 1000 -1000\npoint 1000 -1000\nkey escape\nkey escape\nexpect idle\n" +
                  choose("DFLXDFL001") + "panel 1001 200\npanel 1006 2650\npoint 2000 1000\nmove 1500 0\n"));
  EXPECT_TRUE(shownAt3(hs::test::previewForms(), 1500, 0, 2650, 110)) << "the preview follows the cursor";
  ASSERT_TRUE(run("point 1005 -1000\nmove 3000 3000\n"));
  const std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
  ASSERT_FALSE(band.empty());
  EXPECT_TRUE(shownAt3(band, 2000, 1000, 2650, 110));
  EXPECT_TRUE(shownAt3(band, 1000, -1000, 2650, 110)) << "the path ends on the duct's end";
  for (const std::vector<tagRPT3>& f : band)
    for (const tagRPT3& p : f) EXPECT_LT(p.y, 1000 + 110) << "a preview point toward the cursor";
  ASSERT_TRUE(run("key enter\nkey escape\nexpect idle\n"));
  EXPECT_EQ(withCode("DFLXDFL001").size(), 1u);
}

// A point that meets no open end stays where it is picked, on the cut line: no snap to the plan
// duct far from the pick.
TEST_F(BsubsetSection, FlexibleDuctPickedAwayFromTheEndStaysOnTheCutLine) {
  ASSERT_TRUE(run(std::string(kPlanAndSection) + choose("DFLXDFL001") +
                  "panel 1001 200\npoint 1500 2650\npoint 2500 2650\npoint 2500 3650\nkey enter\nkey escape\n"
                  "expect idle\nview 1 activate\n"));
  const std::vector<json> made = withCode("DFLXDFL001");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(near(made[0]["axis"][0], 1500, -2000, 2650)) << made[0]["axis"];
  EXPECT_TRUE(near(made[0]["axis"][2], 2500, -2000, 3650)) << made[0]["axis"];
}

// A straight duct and an area picked in the section: the preview from the first pick to the
// cursor is the plan's preview carried into the section's frame, on the cut line (2000 toward
// the viewer), and the members lie in the plan where the preview showed them.
TEST_F(BsubsetSection, StraightAndAreaPreviewInTheSectionsFrame) {
  ASSERT_TRUE(run(std::string(kPlanAndSection) + choose("DDCTD01STT") +
                  "panel 1001 400\npanel 1002 300\npoint 1000 3500\nmove 3000 3500\n"));
  std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
  ASSERT_FALSE(band.empty());
  EXPECT_TRUE(shownAt(band, 1000, 3500, 210));
  EXPECT_TRUE(shownAt(band, 3000, 3500, 210));
  for (const std::vector<tagRPT3>& f : band)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.y, 3500, 210) << "a preview point off the height picked";
      EXPECT_NEAR(p.z, 2000, 210) << "a preview point off the cut line";
    }
  ASSERT_TRUE(run("point 3000 3500\nkey escape\nexpect idle\n" + choose("DSNTKOZIP0") +
                  "point 4000 0\npoint 5000 0\nmove 5000 800\n"));
  band = hs::test::previewForms();
  ASSERT_EQ(band.size(), 1u);
  EXPECT_TRUE(shownAt(band, 4000, 0, 1e-6));
  EXPECT_TRUE(shownAt(band, 5000, 800, 1e-6));
  ASSERT_TRUE(run("key escape\nkey escape\nkey escape\nkey escape\nexpect idle\nview 1 activate\n"));
  const std::vector<json> made = withCode("DDCTD01STT");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(near(made[0]["axis"][0], 1000, -2000, 3500)) << made[0]["axis"];
  EXPECT_TRUE(near(made[0]["axis"][1], 3000, -2000, 3500)) << made[0]["axis"];
}

// A damper picked beside a rectangular run of 400 x 300 (its axis at (X, -800, 2800) in the plan,
// 800 toward the viewer and at 2800 in the section): the preview from the first pick to the
// cursor lies on the run's axis as the section shows it, squared onto the run's line.
TEST_F(BsubsetSection, InlinePartPreviewsOnTheRunTheSectionShows) {
  ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\n"
                  "panel 1032 300\npanel 1014 2650\npoint 0 -1000\nmove 6000 -1000\npoint 6000 -1000\nkey escape\n"
                  "key escape\nexpect idle\nsection 1 0 -2000\ndialog 4105 set 301 ZBZ0000002\n"
                  "dialog 4105 set 601 DDCTDMP0VD\ndialog 4105 ok\nrun bsubset\nkey enter\npoint 2000 2750\n"
                  "move 2500 3000\n"));
  const std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
  ASSERT_FALSE(band.empty());
  EXPECT_TRUE(shownAt(band, 2000, 2800, 1e-6));
  EXPECT_TRUE(shownAt(band, 2500, 2800, 1e-6));
  for (const std::vector<tagRPT3>& f : band)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.y, 2800, 210) << "a preview point off the run's height";
      EXPECT_NEAR(p.z, 800, 210) << "a preview point off the run's depth";
    }
  ASSERT_TRUE(run("key escape\nkey escape\nkey escape\nexpect idle\n"));
}

}  // namespace

// The preview of a fitting of "bsubset" under the cursor, through the host's session engine with
// the built module loaded: before its last pick the preview shows the part that pick would make
// (its second end where the part made there has it), and a cursor that gives no part (the third
// point on the first leg's line) shows nothing new. The rectangular run of 400 x 300 that
// "route" draws from (0, 0) to (3000, 0) has its centre line at y 200 and height 2650.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data_program.h"
#include "drawing_view.h"
#include "host_test.h"
#include "hostapp.h"
#include "session.h"
#include "temp_folder.h"

namespace {

using nlohmann::json;

const char* const kRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 3000 0\npoint 3000 0\nkey escape\nkey escape\nexpect idle\n";

const std::string& dataDir() {
  static TempFolder folder{"hs_bsubset_fitting_preview"};
  static const std::string path = writeDataWith("subset_make_library", folder.path + "/lib");
  return path;
}

class FittingPreview : public HostTest {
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
    const bool ok = session->runText("preview", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  static std::string choose(const char* code) {
    return std::string("dialog 4105 set 301 ZBZ0000003\ndialog 4105 set 601 ") + code +
           "\ndialog 4105 ok\nrun bsubset\nkey enter\nwindow panel press 1013\n";
  }
  static bool shownAt(const std::vector<std::vector<tagRPT3>>& band, const json& p) {
    for (const std::vector<tagRPT3>& f : band)
      for (const tagRPT3& q : f)
        if (std::fabs(q.x - p[0].get<double>()) < 1e-6 && std::fabs(q.y - p[1].get<double>()) < 1e-6 &&
            std::fabs(q.z - p[2].get<double>()) < 1e-6)
          return true;
    return false;
  }
  static json made(const char* code) {
    const json j = json::parse(hs::test::drawingJson());
    for (const json& f : j["figures"])
      if (f.value("code", "") == code) return f;
    return json();
  }

  std::unique_ptr<hs::app::Session> session;
};

// A right-angle elbow, and the twisted elbow and the twisted fitting of two bends turned by the
// bar's angles (30 and 45 degrees).
TEST_F(FittingPreview, TheElbowPreviewedIsTheElbowMade) {
  struct Case {
    const char* code;
    const char* angles;   // the bar's angles the code takes
  };
  for (const Case& c : {Case{"DDCTD91L00", ""}, Case{"DDCTDX2L00", "window panel set 1018 45.0\n"},
                        Case{"DDCTDX2W00", "window panel set 3781 30.0\nwindow panel set 1018 45.0\n"}}) {
    const char* code = c.code;
    SCOPED_TRACE(code);
    ASSERT_TRUE(run(std::string(kRun) + choose(code) + c.angles +
                    "point 3050 250\nmove 3500 300\npoint 3500 300\nmove 3700 1500\n"));
    const std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
    ASSERT_FALSE(band.empty()) << "a preview is drawn";
    ASSERT_TRUE(run("point 3700 1500\n"));
    const json elbow = made(code);
    ASSERT_TRUE(elbow.is_object());
    // The preview's centre line runs through both ends of the elbow made at the same point.
    EXPECT_TRUE(shownAt(band, elbow["ports"][0]["pos"])) << elbow["ports"][0]["pos"];
    EXPECT_TRUE(shownAt(band, elbow["ports"][1]["pos"])) << elbow["ports"][1]["pos"];
    ASSERT_TRUE(run("key escape\nexpect idle\n"));
  }
}

TEST_F(FittingPreview, AThirdPointOnTheFirstLegShowsNoTee) {
  ASSERT_TRUE(run(std::string(kRun) + choose("DDCTD92L00") + "point 3050 250\nmove 3500 300\npoint 3500 300\n"
                  "move 3600 -1500\n"));
  ASSERT_FALSE(hs::test::previewForms().empty()) << "a preview is drawn off the line";
  hs::test::clearPreviews();
  ASSERT_TRUE(run("move 4200 200\n"));
  EXPECT_TRUE(hs::test::previewForms().empty()) << "a branch along the main run is no tee";
}

}  // namespace

namespace {

// The polylines the host shows for the points of the current input (the preview colour's live
// temporary figures of one open shape), in display order.
std::vector<std::vector<tagRPT3>> pointForms() {
  std::vector<std::vector<tagRPT3>> out;
  for (const hs::test::TempDisplayView& d : hs::test::tempDisplays())
    if (d.live && d.color == 0x7F100011u && d.shapes.size() == 1) out.push_back(d.shapes[0]);
  return out;
}

// An elbow takes three points: from its second the polyline through the points given so far
// (where the picks were placed: the first on the run's open end, the second squared onto the
// run's line) is shown, a step back takes it away with the point, and once the elbow is made (or the command
// ends) none is left; the drawing holds the run and the elbow only.
TEST_F(FittingPreview, ThePointsGivenAreShownAsAPolylineUntilThePartIsMade) {
  ASSERT_TRUE(run(std::string(kRun) + choose("DDCTD91L00") + "point 3050 250\nmove 3500 300\n"));
  EXPECT_TRUE(pointForms().empty());   // one point: nothing to join
  ASSERT_TRUE(run("point 3500 300\nmove 3700 1500\n"));
  std::vector<std::vector<tagRPT3>> shown = pointForms();
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 2u);
  EXPECT_NEAR(shown[0][0].x, 3000, 1e-6);
  EXPECT_NEAR(shown[0][0].y, 200, 1e-6);
  EXPECT_NEAR(shown[0][1].x, 3500, 1e-6);
  EXPECT_NEAR(shown[0][1].y, 200, 1e-6);
  ASSERT_TRUE(run("key back\nmove 3400 500\n"));
  EXPECT_TRUE(pointForms().empty());   // back to one point
  ASSERT_TRUE(run("point 3400 500\nmove 3700 1500\n"));
  shown = pointForms();
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 2u);
  EXPECT_NEAR(shown[0][1].x, 3400, 1e-6);
  EXPECT_NEAR(shown[0][1].y, 200, 1e-6);
  ASSERT_TRUE(run("point 3700 1500\nexpect figures 2\nexpect figures code DDCTD91L00 1\n"));
  EXPECT_TRUE(pointForms().empty());   // the elbow is made: the next one starts afresh
  ASSERT_TRUE(run("key escape\nexpect idle\n"));
  EXPECT_TRUE(pointForms().empty());
}

// A straight takes two points and is made at the second: no polyline is ever shown for it.
TEST_F(FittingPreview, AStraightShowsNoPolyline) {
  ASSERT_TRUE(run(std::string(kRun) +
                  "dialog 4105 set 301 ZBZ0000001\ndialog 4105 set 601 DDCTD01STT\ndialog 4105 ok\nrun bsubset\n"
                  "key enter\npoint 3000 200\nmove 3000 2000\n"));
  EXPECT_TRUE(pointForms().empty());
  ASSERT_TRUE(run("point 3000 2000\nexpect figures 2\n"));
  EXPECT_TRUE(pointForms().empty());
  ASSERT_TRUE(run("key escape\nexpect idle\n"));
}

}  // namespace

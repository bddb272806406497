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

// Step 502 of "subset" through the host's session engine with the built module loaded as the
// host loads it: a library part chosen in the library dialog and placed in the drawing. The
// expected places come from the library fixture's numbers and the points the session gives.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "figstore.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "framekit.h"
#include "hostapp.h"
#include "library_fixture.h"
#include "part_drawing.h"
#include "session.h"
#include "temp_folder.h"
#include "ventui.h"

namespace {

using nlohmann::json;

class SubsetPlace : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ASSERT_FALSE(folder.path.empty());
    subset_fixture::write(folder.path);
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
  }
  void TearDown() override {
    session.reset();
    PartDrawing::TearDown();
  }
  // The module loaded, the part chosen in the library dialog and the placement step started.
  static std::string placing(const char* code) {
    return std::string("load aerolith\ndialog 4105 set 601 ") + code + "\ndialog 4105 ok\nrun subset 502\nkey enter\n";
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("subset", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  // The placed components of the drawing, in creation order.
  static std::vector<json> components() {
    std::vector<json> out;
    const json j = json::parse(hs::test::drawingJson());
    for (const json& f : j["figures"])
      if (f["kind"] == "0x50120") out.push_back(f);
    return out;
  }
  static json figure(uint32_t id) {
    const json j = json::parse(hs::test::drawingJson());
    for (const json& f : j["figures"])
      if (f["id"] == id) return f;
    return json();
  }
  static size_t count(const char* kind, int64_t code) {
    size_t n = 0;
    for (const hs::Event& e : hs::events()) n += e.kind == kind && e.code == code;
    return n;
  }
  static void expectAt(const json& p, double x, double y, double z) {
    EXPECT_NEAR(p[0].get<double>(), x, 1e-6) << p;
    EXPECT_NEAR(p[1].get<double>(), y, 1e-6) << p;
    EXPECT_NEAR(p[2].get<double>(), z, 1e-6) << p;
  }

  TempFolder folder{"hs_subset"};
  std::unique_ptr<hs::app::Session> session;
};

// Free mode: the first point is the base point, the second gives the direction. The unit's
// port at (1000, 300, 400) of its own frame turns with it.
TEST_F(SubsetPlace, FreePlacementByPointAndDirection) {
  ASSERT_TRUE(run(placing("AHU-02") +
                  "move 5000 2000\n"
                  "point 5000 2000\n"
                  "point 5000 3000\n"
                  "key escape\n"));
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0]["code"], "AHU-02");
  expectAt(c[0]["points"][0], 5000, 2000, 0);
  // Turned by 90 degrees: +x of the part runs along +y.
  expectAt(c[0]["points"][1], 5000, 2001, 0);
  ASSERT_EQ(c[0]["ports"].size(), 1u);
  expectAt(c[0]["ports"][0]["pos"], 5000 - 300, 2000 + 1000, 400);
  expectAt(c[0]["ports"][0]["dir"], 0, 1, 0);
  EXPECT_EQ(c[0]["ports"][0]["partner"], 0);
  EXPECT_EQ(c[0]["children"].size(), 1u);   // one port figure
  EXPECT_EQ(count("dialog", 4105), 1u);
}

// Area placement ("subset 508"): while the panel lays the copies out, the preview draws the
// part's plan outline at every position (one temporary figure, beside the marks of the
// positions), held by its base point and turned by the panel's angle; Enter places the copies
// where the outlines were. Two across at ratio 2 over 2400 x 600: positions (600, 300) and
// (1800, 300); the unit's box is 0..1000 x 0..600 about its base point.
TEST_F(SubsetPlace, AreaPreviewDrawsThePartsOutlineAtEveryPosition) {
  ASSERT_TRUE(run("load aerolith\ndialog 4105 set 601 AHU-02\ndialog 4105 ok\nrun subset 508\nkey enter\n"
                  "point 0 0\nmove 2400 600\npoint 2400 600\npanel 1030 2\npanel 1003 1\n"));
  auto outlines = [] {
    std::vector<std::vector<tagRPT3>> shapes;
    for (const hs::test::TempDisplayView& d : hs::test::tempDisplays())
      if (d.live && d.color == 0x7F100012) shapes = d.shapes;
    return shapes;
  };
  std::vector<std::vector<tagRPT3>> shown = outlines();
  ASSERT_EQ(shown.size(), 2u);
  const double at[2] = {600, 1800};
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(shown[i].size(), 5u);   // closed: four corners and the first again
    const double xs[5] = {0, 1000, 1000, 0, 0}, ys[5] = {0, 0, 600, 600, 0};
    for (size_t k = 0; k < 5; ++k) {
      EXPECT_NEAR(shown[i][k].x, at[i] + xs[k], 1e-6) << i << " " << k;
      EXPECT_NEAR(shown[i][k].y, 300 + ys[k], 1e-6) << i << " " << k;
    }
  }
  // Turned by 90 degrees on the panel: each outline turns about its position.
  ASSERT_TRUE(run("panel 3163 90\npanel 1030 2\n"));
  shown = outlines();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NEAR(shown[0][1].x, 600, 1e-6);
  EXPECT_NEAR(shown[0][1].y, 300 + 1000, 1e-6);
  EXPECT_NEAR(shown[0][2].x, 600 - 600, 1e-6);
  ASSERT_TRUE(run("key enter\n"));
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    expectAt(c[i]["points"][0], at[i], 300, 0);
    expectAt(c[i]["points"][4], at[i], 300 + 1000, 0);   // the placed box's second corner
  }
  // the previews are gone once the copies are placed
  EXPECT_TRUE(outlines().empty());
  ASSERT_TRUE(run("key escape\n"));
}

// Distance mode of the area panel marks where the layout starts: a circle crossed through,
// sized by the drawing's scale (1:50: radius 1.8 x 50, the cross 2.5 x 50 out each way), at the
// first corner, at the middle of the rectangle for a centred layout; ratio mode shows none.
TEST_F(SubsetPlace, DistanceLayoutMarksWhereItStarts) {
  ASSERT_TRUE(run("load aerolith\ndialog 4105 set 601 AHU-02\ndialog 4105 ok\nrun subset 508\nkey enter\n"
                  "point 1000 1000\nmove 0 0\npoint 0 0\n"));
  auto mark = [] {
    std::vector<std::vector<tagRPT3>> shapes;
    for (const hs::test::TempDisplayView& d : hs::test::tempDisplays())
      if (d.live && d.color == 1) shapes = d.shapes;
    return shapes;
  };
  EXPECT_TRUE(mark().empty());   // ratio mode
  ASSERT_TRUE(run("window panel press 1104\n"));
  auto expectMarkAt = [&](double cx, double cy) {
    const std::vector<std::vector<tagRPT3>> m = mark();
    ASSERT_EQ(m.size(), 3u);
    for (const tagRPT3& p : m[0]) EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), 90, 1e-6);
    ASSERT_EQ(m[1].size(), 2u);
    EXPECT_NEAR(m[1][0].x, cx + 125, 1e-6);
    EXPECT_NEAR(m[1][0].y, cy + 125, 1e-6);
    EXPECT_NEAR(m[1][1].x, cx - 125, 1e-6);
    EXPECT_NEAR(m[1][1].y, cy - 125, 1e-6);
    ASSERT_EQ(m[2].size(), 2u);
    EXPECT_NEAR(m[2][0].x, cx + 125, 1e-6);
    EXPECT_NEAR(m[2][0].y, cy - 125, 1e-6);
  };
  expectMarkAt(1000, 1000);
  ASSERT_TRUE(run("window panel press 1115\n"));   // centred about the rectangle
  expectMarkAt(500, 500);
  ASSERT_TRUE(run("window panel press 1104\n"));   // back to ratios
  EXPECT_TRUE(mark().empty());
  ASSERT_TRUE(run("key escape\nkey escape\n"));
  EXPECT_TRUE(mark().empty());
}

// The part held by its port ("接続口") and put on the open end of a duct: the port meets the
// duct's end and both are joined; on a duct of another size the port stays open. Confirming
// without a point takes the coordinate angle.
struct PortCase {
  uint16_t w, h;   // the duct's size (the fan's port is 400 x 300)
  bool joined;
};
class SubsetPort : public SubsetPlace, public ::testing::WithParamInterface<PortCase> {};

TEST_P(SubsetPort, PortOnADuctEndIsJoinedWhenTheSizesMeet) {
  const PortCase& c = GetParam();
  B_FigNode* d = duct({0, 0, 150}, {3000, 0, 150}, c.w, c.h);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(run(placing("FAN-01") +
                  "panel 3042 \"#1\"\n"
                  "move 3000 0\n"
                  "point 3000 0\n"
                  "key enter\n"
                  "key escape\n"));
  const std::vector<json> comps = components();
  ASSERT_EQ(comps.size(), 1u);
  // Its first port (-500, 0) lies on the pick, so its base point is 500 further along +x.
  expectAt(comps[0]["points"][0], 3500, 0, 0);
  expectAt(comps[0]["ports"][0]["pos"], 3000, 0, 150);
  EXPECT_EQ(comps[0]["ports"][0]["partner"], c.joined ? d->id : 0);
  EXPECT_EQ(comps[0]["ports"][1]["partner"], 0);
  EXPECT_EQ(figure(d->id)["ports"][1]["partner"], c.joined ? comps[0]["id"] : json(0));
}
INSTANTIATE_TEST_SUITE_P(Sizes, SubsetPort, ::testing::Values(PortCase{400, 300, true}, PortCase{500, 300, false}),
                         [](const ::testing::TestParamInfo<PortCase>& info) {
                           return "Duct" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// Stamp mode, chosen in the dialog's method combo: each point places a copy turned by the
// panel's angle; the step repeats with the part still loaded, without the dialog.
TEST_F(SubsetPlace, StampPlacesTurnedCopiesAgainAndAgain) {
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 3171 \"#1\"\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"
                  "panel 1025 press\n"
                  "move 1000 1000\n"
                  "point 1000 1000\n"
                  "key enter\n"
                  "move 4000 0\n"
                  "point 4000 0\n"
                  "key escape\n"));
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 2u);
  const double r = 500 * std::sqrt(0.5);
  for (size_t i = 0; i < 2; ++i) {
    const double x = i == 0 ? 1000 : 4000, y = i == 0 ? 1000 : 0;
    expectAt(c[i]["points"][0], x, y, 0);
    expectAt(c[i]["ports"][1]["pos"], x + r, y + r, 150);   // (500, 0) turned by 45 degrees
  }
  EXPECT_EQ(count("dialog", 4105), 1u);
}

// The stamp's default angle taken from a placed component (input 5); a pick of a duct is refused
// and leaves the angle as it was.
TEST_F(SubsetPlace, StampAngleFromAPickedComponent) {
  B_FigNode* d = duct({0, 5000, 150}, {3000, 5000, 150});
  ASSERT_TRUE(run(placing("AHU-02") +
                  "move 0 0\n"
                  "point 0 0\n"
                  "point 0 -1000\n"   // 270 degrees
                  "key escape\n"));
  const uint32_t placed = components().at(0)["id"];
  ASSERT_TRUE(run("dialog 4105 set 3171 \"#1\"\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"
                  "panel 1027 press\n"
                  "key enter\n"
                  "pick " + std::to_string(d->id) + "\n"
                  "pick " + std::to_string(placed) + "\n"
                  "move 8000 0\n"
                  "point 8000 0\n"
                  "key escape\n"));
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 2u);
  // The fan lies turned by the unit's 270 degrees: its port (500, 0) at (8000, -500).
  expectAt(c[1]["ports"][1]["pos"], 8000, -500, 150);
}

// The stamp's default angle taken from a line figure: the direction of its segment under the
// pick, that segment highlighted as a temporary line until the next point places the copy.
TEST_F(SubsetPlace, StampAngleFromThePickedSegmentOfALineFigure) {
  B_FigNode* poly = PartDrawing::figure(0x38);
  hs::test::setPoints(poly, {{0, 5000, 0}, {3000, 5000, 0}, {3000, 8000, 0}});
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 3171 \"#1\"\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"
                  "panel 1027 press\n"
                  "key enter\n"
                  "pick " + std::to_string(poly->id) + " 3000 6500\n"));
  // The second segment (up) is shown as a line of its own in the highlights' lock colour.
  auto highlight = [] {
    for (const hs::test::TempDisplayView& t : hs::test::tempDisplays())
      if (t.color == 0x7F100011 && t.shapes.size() == 1 && t.shapes[0].size() == 2) return std::optional(t);
    return std::optional<hs::test::TempDisplayView>();
  };
  const std::optional<hs::test::TempDisplayView> shown = highlight();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->live);
  expectAt(json::array({shown->shapes[0][0].x, shown->shapes[0][0].y, 0}), 3000, 5000, 0);
  expectAt(json::array({shown->shapes[0][1].x, shown->shapes[0][1].y, 0}), 3000, 8000, 0);
  ASSERT_TRUE(run("move 8000 0\n"
                  "point 8000 0\n"
                  "key escape\n"));
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 1u);
  // The fan turned by 90 degrees: its port (500, 0) at (8000, 500).
  expectAt(c[0]["ports"][1]["pos"], 8000, 500, 150);
  EXPECT_FALSE(highlight()->live);   // gone with the step
}

// A listed part missing from its component file is refused with message 0x50040037 and the
// dialog comes again; cancelling it leaves the step at its first input with nothing drawn.
TEST_F(SubsetPlace, UnknownPartIsRefusedAndTheDialogReturns) {
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 601 BAD-01\n"
                  "dialog 4105 ok\n"
                  "answer ok\n"
                  "dialog 4105 cancel\n"
                  "run subset 502\n"
                  "key enter\n"
                  "key escape\n"));
  EXPECT_EQ(count("keyed", 0x50040037), 1u);
  EXPECT_EQ(count("dialog", 4105), 2u);
  EXPECT_EQ(count("notify", 63), 1u);
  EXPECT_TRUE(components().empty());
}

// Backing out of the free point forgets the part (the dialog comes again); backing out of the
// direction returns to the point. Nothing is drawn and the duct's end stays open.
TEST_F(SubsetPlace, StepBackAndEscapeLeaveTheDrawingAsItWas) {
  B_FigNode* d = duct({0, 0, 150}, {3000, 0, 150});
  const std::string before = hs::test::drawingJson();
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"
                  "move 3000 0\n"
                  "point 3000 0\n"
                  "key escape\n"      // back from the direction to the point, the part still loaded
                  "point 3000 0\n"    // the point is taken again: the direction is asked
                  "key escape\n"      // back from the direction
                  "key escape\n"      // back out of the point: the part is forgotten
                  "key enter\n"       // the dialog again
                  "key escape\n"
                  "key escape\n"));
  EXPECT_EQ(count("dialog", 4105), 2u);
  EXPECT_TRUE(components().empty());
  EXPECT_EQ(figure(d->id)["ports"][1]["partner"], 0);
  EXPECT_EQ(json::parse(hs::test::drawingJson())["figures"], json::parse(before)["figures"]);
}

// "athreed" posts "subset 502": the dialog opens on the library it keeps for it, the part is
// placed, and the end of the step clears the flag; the dialog's classification goes to the
// settings' own copy, not to the registration text.
TEST_F(SubsetPlace, AthreedHandsOverToThePlacementStep) {
  AGB_sCSys.subsetRegData = "100 0 1 0 1 F 0 ASS0000001";
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 601 ATH-01\n"
                  "dialog 4105 ok\n"
                  "run athreed\n"
                  "point 0 0\n"
                  "key enter\n"
                  "move 100 100\n"
                  "point 100 100\n"
                  "key enter\n"));
  EXPECT_EQ(AGB_sCSys.athreedFlag, 1);   // still placing
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0]["code"], "ATH-01");
  expectAt(c[0]["ports"][0]["pos"], 200, 100, 50);
  ASSERT_TRUE(run("key escape\n"));
  EXPECT_EQ(AGB_sCSys.athreedFlag, 0);
  EXPECT_EQ(std::string(AGB_sCSys.subsetRegData), "100 0 1 0 1 F 0 ASS0000001");
}

// The name search covers every library but leaves out the large classifications P, Q and R;
// the call-code search does not.
TEST_F(SubsetPlace, SearchByNameAndByCallCode) {
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 801 \xe9\x80\x81\xe9\xa2\xa8\n"
                  "dialog 4105 press 3153\n"
                  "dialog 4105 set 601 GRL-01\n"   // not among the hits: refused
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"
                  "move 0 0\n"
                  "point 0 0\n"
                  "key enter\n"
                  "key escape\n"));
  ASSERT_EQ(components().size(), 1u);
  EXPECT_EQ(components()[0]["code"], "FAN-01");
  ASSERT_TRUE(run("dialog 4105 set 305 \"#1\"\n"
                  "dialog 4105 set 801 GRL\n"
                  "dialog 4105 press 3153\n"
                  "dialog 4105 set 601 GRL-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"
                  "move 0 3000\n"
                  "point 0 3000\n"
                  "key enter\n"
                  "key escape\n"));
  ASSERT_EQ(components().size(), 2u);
  EXPECT_EQ(components()[1]["code"], "GRL-01");
}

// Free mode with the mirror box on: the part is reflected, a given direction point places it at
// the point angle less 180 degrees, a confirmation without a point at the coordinate angle.
TEST_F(SubsetPlace, MirroredFreePlacement) {
  ASSERT_TRUE(run(placing("AHU-02") +
                  "panel 3162 1\n"
                  "move 0 0\n"
                  "point 0 0\n"
                  "point 1000 0\n"   // 0 degrees given: the part lies at 180
                  "key enter\n"
                  "move 0 5000\n"
                  "point 0 5000\n"
                  "key enter\n"      // no point: the coordinate angle 0
                  "key escape\n"));
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 2u);
  // The port (1000, 300) of the unit's own frame, mirrored to (-1000, 300).
  expectAt(c[0]["ports"][0]["pos"], 1000, -300, 400);   // turned by 180
  expectAt(c[0]["ports"][0]["dir"], 1, 0, 0);
  expectAt(c[1]["ports"][0]["pos"], -1000, 5300, 400);  // at 0
  expectAt(c[1]["ports"][0]["dir"], -1, 0, 0);
}

// Step 507 with no mode set starts the placement in stamp mode and proposes stamp in the
// dialog; step 506 after that places the last chosen part in free mode without the dialog.
TEST_F(SubsetPlace, ModeStepsPresetTheModeAndRepeatTheLastPart) {
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 507\n"
                  "key enter\n"
                  "move 0 0\n"
                  "point 0 0\n"
                  "key escape\n"));
  const hs::Event* dialog = nullptr;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4105) dialog = &e;
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog->detail.find("method=1"), std::string::npos) << dialog->detail;
  ASSERT_TRUE(run("run subset 506\n"
                  "key enter\n"
                  "move 2000 0\n"
                  "point 2000 0\n"
                  "point 2000 1000\n"
                  "key escape\n"));
  EXPECT_EQ(count("dialog", 4105), 1u);
  const std::vector<json> c = components();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1]["code"], "FAN-01");
  expectAt(c[1]["ports"][1]["pos"], 2000, 500, 150);   // free, turned to 90 degrees
}

// The first start of the placement turns the pop-in box on; its last state is kept after that.
TEST_F(SubsetPlace, PopInIsOnAtTheFirstStartAndKeptAfter) {
  auto popIn = [] {
    HWND panel = hs::app::openPanel();
    HWND box = panel ? hs::findControl(panel, 1963) : nullptr;
    return box ? int(SendMessageA(box, BM_GETCHECK, 0, 0)) : (panel ? -2 : -1);
  };
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"));
  EXPECT_EQ(popIn(), 1);
  ASSERT_TRUE(run("panel 1963 0\n"
                  "move 0 0\n"
                  "point 0 0\n"
                  "key enter\n"
                  "key escape\n"
                  "dialog 4105 set 601 FAN-01\n"   // a new run of step 502 asks for its part again
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"));
  EXPECT_EQ(popIn(), 0);
  ASSERT_TRUE(run("key escape\n"));
}

// Another command taking over for a while hides the panel; coming back shows it again and the
// placement goes on.
TEST_F(SubsetPlace, SuspendHidesThePanelAndResumeShowsIt) {
  ASSERT_TRUE(run("load aerolith\n"
                  "dialog 4105 set 601 FAN-01\n"
                  "dialog 4105 ok\n"
                  "run subset 502\n"
                  "key enter\n"));
  ASSERT_NE(hs::app::openPanel(), nullptr);
  ASSERT_TRUE(run("suspend\n"));
  EXPECT_EQ(hs::app::openPanel(), nullptr);
  ASSERT_TRUE(run("resume\n"
                  "move 0 0\n"
                  "point 0 0\n"
                  "key enter\n"
                  "key escape\n"));
  EXPECT_EQ(components().size(), 1u);
}

}  // namespace

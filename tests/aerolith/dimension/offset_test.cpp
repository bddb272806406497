// "bdimensi" through the host's session engine with the built module loaded as the host loads
// it: runs drawn by the route command are dimensioned; the dimension's values are checked against
// the points the route drew, read back from the drawing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "session_runner.h"
#include "temp_folder.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "zgb_offsetdim.h"

using nlohmann::json;

namespace {

class OffsetDim : public hs::test::SessionTest {
 protected:
  OffsetDim() : SessionTest("dims") {}
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\n"));
    // The plug-in stays loaded across tests as it stays loaded in the host, and its direction bar
    // keeps its choice from one run to the next: every test starts from the bar measuring along
    // the points.
    ASSERT_TRUE(run("run bdimensi\npanel 1001 1\nkey escape\n"));
  }
  json drawing() { return json::parse(hs::test::drawingJson()); }
  json windows() { return json::parse(hs::app::sessionJson(false))["windows"]; }
  std::vector<json> figures(const char* kind) {
    std::vector<json> out;
    const json d = drawing();
    for (const json& f : d["figures"])
      if (f["kind"] == kind) out.push_back(f);
    return out;
  }
  // A rectangular duct run through the points (a corner at each inner point).
  void drawRun(const std::vector<std::pair<double, double>>& pts) {
    std::ostringstream s;
    s << "run route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n";
    for (const auto& p : pts) s << "move " << p.first << ' ' << p.second << "\npoint " << p.first << ' ' << p.second << '\n';
    s << "key escape\nkey escape\n";
    ASSERT_TRUE(run(s.str()));
  }
  // The ends of the straight members as the drawing holds them (the first two points of their
  // axis), in drawing order.
  std::vector<std::pair<tagRPT, tagRPT>> straights() {
    std::vector<std::pair<tagRPT, tagRPT>> out;
    for (const json& f : figures("0x500"))
      if (f["code"] == "DDCTD01STT")
        out.push_back({tagRPT{f["axis"][0][0], f["axis"][0][1]}, tagRPT{f["axis"][1][0], f["axis"][1][1]}});
    return out;
  }
  json onlyDimension() {
    const std::vector<json> dims = figures("0x50121");
    EXPECT_EQ(dims.size(), 1u);
    return dims.empty() ? json() : dims[0];
  }
};

// Point a picked exactly at a drawn position (the route's corners as it drew them).
std::string pointAt(const tagRPT& p) {
  std::ostringstream s;
  s << "move " << p.x << ' ' << p.y << "\npoint " << p.x << ' ' << p.y << '\n';
  return s.str();
}

TEST_F(OffsetDim, ValuesAreTheDistancesTheRouteDrewAlongEachDirection) {
  drawRun({{0, 0}, {3000, 0}, {3000, 2000}, {6000, 2000}});
  // the ends of the straights as the route drew them (the duct is drawn by its edge: its centre
  // line lies 200 beside the points given, and the elbows take the corners)
  const auto s = straights();
  ASSERT_EQ(s.size(), 3u);
  const tagRPT a = s[0].first, b = s[0].second, c = s[1].first, d = s[1].second, e = s[2].second;
  struct Case {
    const char* name;
    const char* bar;                // the direction bar's choice
    std::vector<tagRPT> points;
    tagRPT line;                    // the dimension line's position
    std::vector<double> expected;   // distances from the first point, from the drawn points
  };
  const Case cases[] = {
      {"horizontal", "1002", {a, b, e}, {3000, -1000}, {std::fabs(b.x - a.x), std::fabs(e.x - a.x)}},
      {"vertical", "1003", {c, d}, {5000, 1000}, {std::fabs(d.y - c.y)}},
      {"along the points", "1001", {a, e}, {0, 3000}, {std::hypot(e.x - a.x, e.y - a.y)}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string text = std::string("run bdimensi\npanel ") + k.bar + " 1\n";
    for (const tagRPT& p : k.points) text += pointAt(p);
    text += "key enter\n" + pointAt(k.line) + "key escape\n";
    ASSERT_TRUE(run(text));
    std::vector<json> dims = figures("0x50121");
    ASSERT_FALSE(dims.empty());
    const json& f = dims.back();
    ASSERT_EQ(f["dimension"]["values"].size(), k.expected.size());
    for (size_t i = 0; i < k.expected.size(); ++i) EXPECT_NEAR(f["dimension"]["values"][i], k.expected[i], 1e-6);
    // the points measured are kept where they were picked
    ASSERT_EQ(f["points"].size(), k.points.size());
    for (size_t i = 0; i < k.points.size(); ++i) {
      EXPECT_NEAR(f["points"][i][0], k.points[i].x, 1e-9);
      EXPECT_NEAR(f["points"][i][1], k.points[i].y, 1e-9);
      EXPECT_NEAR(f["dimension"]["picks"][i][0], k.points[i].x, 1e-9);
    }
  }
  EXPECT_EQ(figures("0x50121").size(), 3u);
  EXPECT_TRUE(drawing()["diagnostics"].empty());
}

TEST_F(OffsetDim, DimensionLineLiesThroughThePointGivenForIt) {
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + pointAt({2500, 0}) + "key enter\n" +
                  pointAt({1000, -800}) + "key escape\n"));
  const json d = onlyDimension();
  EXPECT_EQ(d["dimension"]["line"], json::parse("[[0,-800],[2500,-800]]"));
  EXPECT_EQ(d["dimension"]["feet"], json::parse("[[0,-800],[2500,-800]]"));
}

TEST_F(OffsetDim, TypedLineDistanceAndTheDefaultLine) {
  // a typed distance places the line that far across the direction; Enter leaves the line
  // through the first point
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + pointAt({2000, 0}) + "key enter\nvalue 600\n"));
  ASSERT_TRUE(run(pointAt({5000, 5000}) + pointAt({6000, 5000}) + "key enter\nkey enter\nkey escape\n"));
  const std::vector<json> dims = figures("0x50121");
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(dims[0]["dimension"]["line"], json::parse("[[0,600],[2000,600]]"));
  EXPECT_EQ(dims[1]["dimension"]["line"], json::parse("[[5000,5000],[6000,5000]]"));
  EXPECT_EQ(dims[1]["dimension"]["values"], json::parse("[1000]"));
}

TEST_F(OffsetDim, HorizontalModeKeepsTheSecondPointOnTheFirstPointsLine) {
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + "move 3000 450\n"));
  // the preview already measures the constrained point
  const auto& rubber = hs::test::previewForms();
  ASSERT_FALSE(rubber.empty());
  ASSERT_TRUE(run("point 3000 450\nkey enter\n" + pointAt({0, -500}) + "key escape\n"));
  const json d = onlyDimension();
  EXPECT_EQ(d["points"][1], json::parse("[3000,0,0]"));
  EXPECT_EQ(d["dimension"]["values"], json::parse("[3000]"));
}

TEST_F(OffsetDim, PreviewShowsTheDimensionLineThroughTheMouse) {
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + pointAt({2000, 0}) + "key enter\nmove 700 -650\n"));
  const auto& rubber = hs::test::previewForms();
  ASSERT_FALSE(rubber.empty());
  // first the dimension line over the feet, at the mouse's offset; then the extension lines
  ASSERT_EQ(rubber[0].size(), 2u);
  EXPECT_NEAR(rubber[0][0].x, 0, 1e-9);
  EXPECT_NEAR(rubber[0][0].y, -650, 1e-9);
  EXPECT_NEAR(rubber[0][1].x, 2000, 1e-9);
  EXPECT_NEAR(rubber[0][1].y, -650, 1e-9);
  // cancelled: each Escape goes back one input, from the line input to the further points, to the
  // second point, to the first point, and the fourth ends the command
  ASSERT_TRUE(run("key escape\nkey escape\nkey escape\nkey escape\n"));
  EXPECT_FALSE(hs::wizard::active());
  EXPECT_TRUE(figures("0x50121").empty());
}

TEST_F(OffsetDim, TypedDistancesGoOnFromTheLastPoint) {
  // horizontally: 1200 to the right of the first point, then 800 further
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({500, 300}) + "value 1200\nvalue 800\nkey enter\n" +
                  pointAt({0, 0}) + "key escape\n"));
  const json d = onlyDimension();
  EXPECT_EQ(d["points"], json::parse("[[500,300,0],[1700,300,0],[2500,300,0]]"));
  EXPECT_EQ(d["dimension"]["values"], json::parse("[1200,2000]"));
}

TEST_F(OffsetDim, RefusedPointsAddNothing) {
  // the second point repeating the first is told on the status bar; a further point whose foot
  // meets a measured one is refused; the dimension is made of the rest
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + pointAt({0, 0})));
  const json msgs = drawing()["messages"];
  ASSERT_FALSE(msgs.empty());
  EXPECT_EQ(msgs.back()["kind"], "statusbar");
  EXPECT_EQ(msgs.back()["code"], "0x40009");
  EXPECT_EQ(hs::wizard::currentInput(), 1);
  ASSERT_TRUE(run(pointAt({1000, 0}) + pointAt({1000, 700})));
  EXPECT_EQ(hs::wizard::currentInput(), 2);
  ASSERT_TRUE(run(pointAt({1800, 300}) + "key enter\n" + pointAt({0, -400}) + "key escape\n"));
  const json d = onlyDimension();
  EXPECT_EQ(d["dimension"]["values"], json::parse("[1000,1800]"));
}

TEST_F(OffsetDim, CtrlAddsTheExtraLineAndShiftCancelsIt) {
  const struct {
    const char* hold;
    int extra;
  } cases[] = {{"none", 0}, {"ctrl", 1}, {"ctrl+shift", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hold);
    SetUp();
    ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + pointAt({1500, 0}) + "key enter\nhold " +
                    c.hold + "\n" + pointAt({0, -300}) + "hold none\nkey escape\n"));
    EXPECT_EQ(onlyDimension()["dimension"]["extra"], c.extra);
  }
}

TEST_F(OffsetDim, CancelLeavesTheDrawingUnchanged) {
  drawRun({{0, 0}, {3000, 0}});
  const json before = drawing()["figures"];
  // cancelled while the further points are given (back to the first point), then the command ended
  ASSERT_TRUE(run("run bdimensi\n" + pointAt({0, 0}) + pointAt({3000, 0}) + "key escape\nkey escape\nkey escape\n"));
  EXPECT_EQ(drawing()["figures"], before);
  EXPECT_FALSE(hs::wizard::active());
  // the bar went with the command
  const json wins = windows();
  for (const json& w : wins) EXPECT_NE(w["template"], 439);
}

TEST_F(OffsetDim, BarKeepsItsChoiceForTheNextRun) {
  ASSERT_TRUE(run("run bdimensi\npanel 1003 1\nkey escape\nrun bdimensi\n"));
  bool seen = false;
  const json wins = windows();
  for (const json& w : wins)
    if (w["template"] == 439) {
      seen = true;
      for (const json& c : w["controls"])
        if (c["id"] == 1003) {
          EXPECT_EQ(c["value"], "1");
        }
    }
  EXPECT_TRUE(seen);
  ASSERT_TRUE(run(pointAt({0, 0}) + pointAt({700, 900}) + "key enter\n" + pointAt({-500, 0}) + "key escape\n"));
  EXPECT_EQ(onlyDimension()["dimension"]["values"], json::parse("[900]"));
}

TEST_F(OffsetDim, SuspendHidesTheBarAndResumeShowsIt) {
  auto barShown = [this] {
    const json wins = windows();
    for (const json& w : wins)
      if (w["template"] == 439) return w["shown"].get<bool>();
    return false;
  };
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0})));
  EXPECT_TRUE(barShown());
  ASSERT_TRUE(run("suspend\n"));
  EXPECT_FALSE(barShown());
  ASSERT_TRUE(run("resume\n"));
  EXPECT_TRUE(barShown());
  ASSERT_TRUE(run(pointAt({1000, 0}) + "key enter\nkey enter\nkey escape\n"));
  EXPECT_EQ(onlyDimension()["dimension"]["values"], json::parse("[1000]"));
}

TEST_F(OffsetDim, SettingsStepStoresTheSwitchOnlyThroughOk) {
  ASSERT_EQ(zgbGetOffsetDimDelete(), 0);
  ASSERT_TRUE(run("dialog 4651 press 3774\ndialog 4651 cancel\nrun bdimensi 502\npoint 0 0\nkey escape\n"));
  EXPECT_EQ(zgbGetOffsetDimDelete(), 0);
  ASSERT_TRUE(run("dialog 4651 press 3774\ndialog 4651 ok\nrun bdimensi 502\npoint 0 0\nkey escape\n"));
  EXPECT_EQ(zgbGetOffsetDimDelete(), 1);
  // the dialog shows the switch as it stands; unchecked and OK turns it off
  ASSERT_TRUE(run("dialog 4651 press 3774\ndialog 4651 ok\nrun bdimensi 502\npoint 0 0\nkey escape\n"));
  EXPECT_EQ(zgbGetOffsetDimDelete(), 0);
  EXPECT_TRUE(figures("0x50121").empty());
}

TEST_F(OffsetDim, DimensionSurvivesSaveAndOpen) {
  TempFolder tmp("offset_dim");
  const std::string file = tmp.file("saved.db");
  ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + pointAt({0, 0}) + pointAt({1200, 0}) + pointAt({2000, 0}) +
                  "key enter\n" + pointAt({0, 500}) + "key escape\nsave " + file + "\nnew\nopen " + file + "\n"));
  const json d = onlyDimension();
  EXPECT_EQ(d["dimension"]["values"], json::parse("[1200,2000]"));
  EXPECT_EQ(d["dimension"]["line"], json::parse("[[0,500],[2000,500]]"));
}

}  // namespace

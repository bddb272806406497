// "chbdimen" through the host's session engine with the built module loaded as the host loads
// it: a run drawn by the route command is dimensioned with "bdimensi" at the ends of its
// straights, a segment's value is changed on the bar, and the member and the dimension are read
// back from the drawing against the lengths the route drew.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "session.h"
#include "win32/win32_internal.h"

using nlohmann::json;

namespace {

struct Pt {
  double x, y;
};

class ChangeDim : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    straights.clear();
    session = std::make_unique<hs::app::Session>();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\n"));
    // A duct run from (0, 0) to (3000, 0), up to (3000, 2000) and on to (6000, 2000).
    ASSERT_TRUE(run("run route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n" + at({0, 0}) +
                    at({3000, 0}) + at({3000, 2000}) + at({6000, 2000}) + "key escape\nkey escape\n"));
    for (const json& f : figures("0x500"))
      if (f["code"] == "DDCTD01STT")
        straights.push_back({Pt{f["axis"][0][0], f["axis"][0][1]}, Pt{f["axis"][1][0], f["axis"][1][1]}});
    ASSERT_EQ(straights.size(), 3u);
  }
  void TearDown() override {
    session.reset();
    hs::resetAll();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    bool ok = session->runText("chbdimen", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  static std::string at(Pt p) {
    std::ostringstream s;
    s << "move " << p.x << ' ' << p.y << "\npoint " << p.x << ' ' << p.y << '\n';
    return s.str();
  }
  json drawing() { return json::parse(hs::test::drawingJson()); }
  std::vector<json> figures(const char* kind) {
    std::vector<json> out;
    const json d = drawing();
    for (const json& f : d["figures"])
      if (f["kind"] == kind) out.push_back(f);
    return out;
  }
  json dimension() {
    const std::vector<json> d = figures("0x50121");
    EXPECT_EQ(d.size(), 1u);
    return d.empty() ? json() : d[0];
  }
  // A horizontal offset dimension from a to b with its line at height y.
  void dimension(Pt a, Pt b, double y) {
    ASSERT_TRUE(run("run bdimensi\npanel 1002 1\n" + at(a) + at(b) + "key enter\n" + at({(a.x + b.x) / 2, y}) +
                    "key escape\n"));
  }
  // The start of chbdimen with the pick on the value text of the dimension from a to b whose
  // line lies at y (texts stand on the far side of the line from the points).
  std::string pickText(Pt a, Pt b, double y) {
    std::ostringstream s;
    s << "run chbdimen 502\npick " << (a.x + b.x) / 2 << ' ' << y + (y > a.y ? 1 : -1) << '\n';
    return s.str();
  }
  json bar() {
    const json s = json::parse(hs::app::sessionJson(false));
    for (const json& w : s["windows"])
      if (w["template"] == 4133) return w;
    return json();
  }
  std::unique_ptr<hs::app::Session> session;
  std::vector<std::pair<Pt, Pt>> straights;   // the straights' axis ends as the route drew them
};

TEST_F(ChangeDim, TheMovingEndStretchesItsMemberToTheNewValue) {
  // the last straight's start is joined to the elbow, its end is open; the first straight's
  // start is open
  const auto [c, d] = straights[2];
  const auto [a, b] = straights[0];
  struct Case {
    const char* name;
    Pt e1, e2;       // the dimension's points
    double line;     // height of the dimension line
    Pt mouse;        // the mouse when confirming: nearer the moving end
    double value;
    int member;      // the straight that changes
    Pt start, end;   // its axis afterwards
    bool typed;      // the value typed into the command box rather than the bar
  };
  const Case cases[] = {
      {"longer at the open end", c, d, c.y + 800, {d.x - 100, c.y + 800}, 3100, 2, c, {c.x + 3100, d.y}, false},
      {"shorter at the open end", c, d, c.y + 800, {d.x - 100, c.y + 800}, 1500, 2, c, {c.x + 1500, d.y}, false},
      {"the first point moves", a, b, a.y - 800, {a.x + 100, a.y - 800}, 1800, 0, {b.x - 1800, a.y}, b, false},
      {"typed into the command box", c, d, c.y + 800, {d.x - 100, c.y + 800}, 2750, 2, c, {c.x + 2750, d.y}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    dimension(k.e1, k.e2, k.line);
    EXPECT_NEAR(dimension()["dimension"]["values"][0], std::fabs(k.e2.x - k.e1.x), 1e-6);
    std::ostringstream s;
    s << pickText(k.e1, k.e2, k.line) << "move " << k.mouse.x << ' ' << k.mouse.y << '\n';
    if (k.typed) s << "value " << k.value << "\nkey escape\n";
    else s << "panel 1090 " << k.value << "\nkey enter\nkey escape\n";
    ASSERT_TRUE(run(s.str()));
    const json dim = dimension();
    EXPECT_NEAR(dim["dimension"]["values"][0], k.value, 1e-6);
    std::vector<json> members;
    for (const json& f : figures("0x500"))
      if (f["code"] == "DDCTD01STT") members.push_back(f);
    ASSERT_EQ(members.size(), 3u);
    const json& m = members[size_t(k.member)];
    EXPECT_NEAR(m["axis"][0][0], k.start.x, 1e-6);
    EXPECT_NEAR(m["axis"][0][1], k.start.y, 1e-6);
    EXPECT_NEAR(m["axis"][1][0], k.end.x, 1e-6);
    EXPECT_NEAR(m["axis"][1][1], k.end.y, 1e-6);
    // the dimension's point stays on the member's end
    const bool movedFirst = k.start.x != k.e1.x;
    const Pt moved = movedFirst ? k.start : k.end;
    EXPECT_NEAR(dim["points"][movedFirst ? 0 : 1][0], moved.x, 1e-6);
    EXPECT_EQ(bar(), json()) << "the bar is closed with the command";
  }
}

TEST_F(ChangeDim, TheBarShowsTheValueAndKeepsAnUnusableOne) {
  const auto [c, d] = straights[2];
  dimension(c, d, c.y + 800);
  ASSERT_TRUE(run(pickText(c, d, c.y + 800)));
  json b = bar();
  ASSERT_FALSE(b.is_null());
  EXPECT_TRUE(b["panel"].get<bool>());
  for (const json& ctl : b["controls"])
    if (ctl["id"] == 1090) { EXPECT_EQ(ctl["value"], std::to_string(int(std::lround(d.x - c.x)))); }
  const json before = drawing()["figures"];
  for (const char* v : {"0", "-200"}) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(run(std::string("panel 1090 ") + v + "\nkey enter\n"));
    EXPECT_FALSE(bar().is_null()) << "the bar stays open for another value";
    EXPECT_EQ(drawing()["figures"], before);
  }
  ASSERT_TRUE(run("panel 1090 2000\nmove " + std::to_string(d.x) + " " + std::to_string(c.y + 800) + "\nkey enter\n"));
  EXPECT_NEAR(dimension()["dimension"]["values"][0], 2000, 1e-6);
}

TEST_F(ChangeDim, RefusalsAndCancelLeaveTheDrawingAsItWas) {
  const auto [c, d] = straights[2];
  dimension(c, d, c.y + 800);
  const json before = drawing()["figures"];
  // off the value text: the pick is refused and the command still waits for a text
  std::ostringstream off;
  off << "run chbdimen 502\npick " << (c.x + d.x) / 2 << ' ' << c.y + 400 << '\n';
  ASSERT_TRUE(run(off.str()));
  EXPECT_TRUE(bar().is_null());
  // a value given, then cancelled at the bar and at the pick
  ASSERT_TRUE(run("pick " + std::to_string((c.x + d.x) / 2) + " " + std::to_string(c.y + 801) +
                  "\npanel 1090 4000\nkey escape\nkey escape\n"));
  EXPECT_TRUE(bar().is_null());
  EXPECT_EQ(drawing()["figures"], before);
  // the joined end moved so far back that the first straight would have no length left
  const double tooFar = (d.x - c.x) + (straights[0].second.x - straights[0].first.x) + 100;
  std::ostringstream far;
  far << pickText(c, d, c.y + 800) << "panel 1090 " << tooFar << "\nmove " << c.x << ' ' << c.y + 800
      << "\nkey enter\nkey escape\n";
  ASSERT_TRUE(run(far.str()));
  EXPECT_EQ(drawing()["figures"], before);
}

// On level runs no member follows a slope: the bar offers only the level move that keeps the
// joined members' slopes, and nothing to switch.
TEST_F(ChangeDim, OnLevelRunsOnlyTheLevelMoveIsOffered) {
  const auto [c, d] = straights[2];
  dimension(c, d, c.y + 800);
  ASSERT_TRUE(run(pickText(c, d, c.y + 800)));
  const json b = bar();
  ASSERT_FALSE(b.is_null());
  struct Want {
    int id;
    bool enabled, checked;
  };
  const Want want[] = {{3675, false, false}, {3676, true, true}, {3677, false, false}, {3678, false, false}};
  for (const Want& w : want)
    for (const json& ctl : b["controls"])
      if (ctl["id"] == w.id) {
        SCOPED_TRACE(w.id);
        EXPECT_EQ(ctl["enabled"].get<bool>(), w.enabled);
        if (w.id != 3678) { EXPECT_EQ(ctl["value"], w.checked ? "1" : "0"); }
      }
  ASSERT_TRUE(run("key escape\nkey escape\n"));
}

// The moving end joined to the elbow: the elbow and what lies beyond go along with it, as far as
// the first straight, which gives way at its joined end; every joint is kept.
TEST_F(ChangeDim, AJoinedEndTakesWhatLiesBeyondAlong) {
  const auto [a, b] = straights[0];
  const auto [c, d] = straights[2];
  const auto [riserStart, riserEnd] = straights[1];
  dimension(c, d, c.y + 800);
  const json before = drawing()["figures"];
  const double shift = (d.x - c.x) - 2000;   // the last straight made 2000 long from its far end
  std::ostringstream s;
  s << pickText(c, d, c.y + 800) << "panel 1090 2000\nmove " << c.x << ' ' << c.y + 800 << "\nkey enter\nkey escape\n";
  ASSERT_TRUE(run(s.str()));
  EXPECT_NEAR(dimension()["dimension"]["values"][0], 2000, 1e-6);
  std::vector<json> members;
  for (const json& f : figures("0x500"))
    if (f["code"] == "DDCTD01STT") members.push_back(f);
  ASSERT_EQ(members.size(), 3u);
  struct Want {
    Pt start, end;
  };
  const Want want[3] = {{a, {b.x + shift, b.y}},
                        {{riserStart.x + shift, riserStart.y}, {riserEnd.x + shift, riserEnd.y}},
                        {{c.x + shift, c.y}, d}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(members[i]["axis"][0][0], want[i].start.x, 1e-6);
    EXPECT_NEAR(members[i]["axis"][0][1], want[i].start.y, 1e-6);
    EXPECT_NEAR(members[i]["axis"][1][0], want[i].end.x, 1e-6);
    EXPECT_NEAR(members[i]["axis"][1][1], want[i].end.y, 1e-6);
  }
  // the run is whole: every port that was joined still is
  for (const json& f : figures("0x500"))
    for (const json& p : f["ports"])
      if (!(f["code"] == "DDCTD01STT" && (p["pos"][0] == a.x || p["pos"][0] == d.x))) { EXPECT_NE(p["partner"], 0) << f["id"]; }
  EXPECT_NEAR(dimension()["points"][0][0], c.x + shift, 1e-6);
  // one undo puts the whole run and the dimension back
  ASSERT_TRUE(run("undo\n"));
  EXPECT_EQ(drawing()["figures"], before);
}

TEST_F(ChangeDim, UndoPutsMemberAndDimensionBack) {
  const auto [c, d] = straights[2];
  dimension(c, d, c.y + 800);
  const json before = drawing()["figures"];
  std::ostringstream s;
  s << pickText(c, d, c.y + 800) << "panel 1090 3500\nmove " << d.x << ' ' << c.y + 800 << "\nkey enter\nkey escape\n";
  ASSERT_TRUE(run(s.str()));
  EXPECT_NEAR(dimension()["dimension"]["values"][0], 3500, 1e-6);
  ASSERT_TRUE(run("undo\n"));
  EXPECT_EQ(drawing()["figures"], before);
}

// While the value waits, a mouse move previews the dimension with the moving end where it goes,
// with the move mark: an arrow at the moving end (its tip 7 units out, pointing
// away from the other end when lengthening, towards it when shortening) and two circles of radii
// 2 and 1.4 units about the end that stays (a unit being the drawing's second scale value). An
// unusable value previews nothing.
TEST_F(ChangeDim, TheMousePreviewsTheNewSegmentAndItsMoveMark) {
  const auto [c, d] = straights[2];
  const double y = c.y + 800;
  dimension(c, d, y);
  const double u = hs::test::drawing()->scale2;
  const double old = dimension()["dimension"]["values"][0];
  struct Case {
    const char* name;
    double value;
    Pt mouse;
    bool drawn;
    bool secondMoves;
  };
  const Case cases[] = {{"lengthened at E2", 3100, {d.x - 100, y}, true, true},
                        {"shortened at E2", 1500, {d.x - 100, y}, true, true},
                        {"lengthened at E1", 3600, {c.x + 100, y}, true, false},
                        {"unusable value", 0, {d.x - 100, y}, false, true},
                        {"the old value", old, {d.x - 100, y}, false, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::ostringstream s;
    s << pickText(c, d, y) << "panel 1090 " << k.value << '\n';
    ASSERT_TRUE(run(s.str()));
    hs::test::clearPreviewForms();
    ASSERT_TRUE(run("move " + std::to_string(k.mouse.x) + " " + std::to_string(k.mouse.y) + "\n"));
    const auto band = hs::test::previewForms();
    ASSERT_TRUE(run("key escape\nkey escape\n"));
    if (!k.drawn) {
      EXPECT_TRUE(band.empty());
      continue;
    }
    // the dimension as it would be (its line, the two extension lines and the value's box),
    // then the mark
    ASSERT_EQ(band.size(), 7u);
    const Pt fixed = k.secondMoves ? Pt{c.x, y} : Pt{d.x, y};
    const Pt moving = k.secondMoves ? Pt{d.x, y} : Pt{c.x, y};
    const double f = k.value / old;
    const Pt to{fixed.x + f * (moving.x - fixed.x), y};
    ASSERT_EQ(band[0].size(), 2u);
    EXPECT_NEAR(std::min(band[0][0].x, band[0][1].x), std::min(fixed.x, to.x), 1e-6);
    EXPECT_NEAR(std::max(band[0][0].x, band[0][1].x), std::max(fixed.x, to.x), 1e-6);
    EXPECT_NEAR(band[0][1].y, y, 1e-6);
    // the moved point's extension line runs from the member's end where it would be
    const auto& ext = band[k.secondMoves ? 2 : 1];
    EXPECT_NEAR(ext[0].x, to.x, 1e-6);
    EXPECT_NEAR(ext[0].y, c.y, 1e-6);
    // the arrow's tip: outwards (away from the fixed end) when lengthening
    const double out = (moving.x > fixed.x ? 1 : -1) * (k.value > old ? 1 : -1);
    ASSERT_EQ(band[4].size(), 8u);
    EXPECT_NEAR(band[4][4].x, moving.x + out * 7 * u, 1e-6);
    EXPECT_NEAR(band[4][4].y, y, 1e-6);
    EXPECT_NEAR(band[4][0].x, moving.x - out * u, 1e-6);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(band[5 + i][0].x, fixed.x, 1e-6);
      EXPECT_NEAR(band[5 + i][1].x - fixed.x, i == 0 ? 2 * u : 1.4 * u, 1e-6);
    }
  }
}

// A pipe run drawn by "route" falling 1/100 along x from (0, 0) to (2000, 0), level up y to
// (2000, 1000) and falling again along x to (4000, 1000), with an offset dimension from the level
// pipe's start to the run's end, its line at y -1500: the level pipe runs across the dimension
// line between two legs that fall.
class ChangeDimSloped : public ChangeDim {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\n"
                    "panel 1050 \"#2\"\npanel 1051 \"1/100\"\n" + at({0, 0}) + at({2000, 0}) + "panel 1050 \"#0\"\n" +
                    at({2000, 1000}) + "panel 1050 \"#2\"\n" + at({4000, 1000}) + "key escape\nkey escape\n"));
    pipes(&across, &first, &last);
    ASSERT_FALSE(across.is_null() || first.is_null() || last.is_null());
    ASSERT_NE(first["axis"][0][2], first["axis"][1][2]) << "the first leg falls";
    a = {across["axis"][0][0], across["axis"][0][1]};
    b = {last["axis"][1][0], last["axis"][1][1]};
    dimension(a, b, -1500);
  }
  void pipes(json* across, json* first, json* last) {
    for (const json& f : figures("0x500")) {
      if (f["code"] != "PIPEPSGP") continue;
      const double y0 = f["axis"][0][1], y1 = f["axis"][1][1];
      *(std::fabs(y0 - y1) > 1 ? across : y0 < 500 ? first : last) = f;
    }
  }
  // Which members are lit, from the host's display log.
  static std::set<std::string> lit() {
    std::set<std::string> on;
    for (const hs::Event& e : hs::events())
      if (e.kind == "display" && e.text == "highlight") on.insert(e.detail);
      else if (e.kind == "display" && e.text == "highlight off") on.erase(e.detail);
    return on;
  }
  json control(int id) {
    const json b = bar();
    for (const json& ctl : b["controls"])
      if (ctl["id"] == id) return ctl;
    return json();
  }
  static std::string name(const json& f) { return "fig#" + std::to_string(f["id"].get<int>()); }
  json across, first, last;
  Pt a{}, b{};
};

// The bar offers the move along the slope; the leg it follows is highlighted, "切替(&C)" or the
// pattern key takes the other; a level move clears the highlight and the switch.
TEST_F(ChangeDimSloped, FallingLegsOfferTheMoveAlongTheirSlope) {
  ASSERT_TRUE(run(pickText(a, b, -1500) + "window panel press 3675\n"));
  EXPECT_TRUE(control(3675)["enabled"].get<bool>());
  EXPECT_EQ(control(3675)["value"], "1");
  EXPECT_TRUE(control(3676)["enabled"].get<bool>());
  EXPECT_FALSE(control(3677)["enabled"].get<bool>()) << "no end level to keep";
  EXPECT_TRUE(control(3678)["enabled"].get<bool>());
  EXPECT_TRUE(lit().count(name(first)));
  EXPECT_FALSE(lit().count(name(last)));
  ASSERT_TRUE(run("window panel press 3678\n"));
  EXPECT_TRUE(lit().count(name(last)));
  EXPECT_FALSE(lit().count(name(first)));
  ASSERT_TRUE(run("key pattern\n"));
  EXPECT_TRUE(lit().count(name(first)));
  EXPECT_FALSE(bar().is_null()) << "the switch keeps the value waiting";
  ASSERT_TRUE(run("window panel press 3676\n"));
  EXPECT_FALSE(control(3678)["enabled"].get<bool>());
  EXPECT_FALSE(lit().count(name(first)) || lit().count(name(last)));
  ASSERT_TRUE(run("key escape\nkey escape\n"));
}

// Along the slope the level pipe moves 500 along x and drops by the first leg's fall over that
// (5), its elbows with it; both legs keep their fall, laid to the moved elbows, their free far
// ends where they were. The level move keeps the pipe's height and the legs' fall: their free
// far ends rise by 5. The run stays joined.
TEST_F(ChangeDimSloped, TheMoveAlongTheSlopeDropsTheMemberWithTheLeg) {
  struct Case {
    const char* name;
    int radio;
    double drop, farRise;
  };
  const Case cases[] = {{"along the slope", 3675, 5, 0}, {"level", 3676, 0, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    const json before = json::parse(hs::test::drawingJson())["figures"];
    std::ostringstream s;
    s << pickText(a, b, -1500) << "window panel press " << k.radio << "\npanel 1090 1500\nmove " << a.x + 10
      << " -1500\nkey enter\nexpect status 0x2000022\nkey escape\n";
    ASSERT_TRUE(run(s.str()));
    EXPECT_NEAR(dimension()["dimension"]["values"][0], 1500, 1e-6);
    json nowAcross, nowFirst, nowLast;
    pipes(&nowAcross, &nowFirst, &nowLast);
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(nowAcross["axis"][e][0], across["axis"][e][0].get<double>() + 500, 1e-6);
      EXPECT_NEAR(nowAcross["axis"][e][2], across["axis"][e][2].get<double>() - k.drop, 1e-6);
    }
    EXPECT_NEAR(nowFirst["axis"][0][0], first["axis"][0][0].get<double>(), 1e-6);
    EXPECT_NEAR(nowFirst["axis"][0][2], first["axis"][0][2].get<double>() + k.farRise, 1e-6);
    EXPECT_NEAR(nowFirst["axis"][1][0], first["axis"][1][0].get<double>() + 500, 1e-6);
    EXPECT_NEAR(nowFirst["axis"][1][2], first["axis"][1][2].get<double>() - k.drop, 1e-6);
    EXPECT_NEAR(nowLast["axis"][0][0], last["axis"][0][0].get<double>() + 500, 1e-6);
    EXPECT_NEAR(nowLast["axis"][0][2], last["axis"][0][2].get<double>() - k.drop, 1e-6);
    EXPECT_NEAR(nowLast["axis"][1][0], last["axis"][1][0].get<double>(), 1e-6);
    EXPECT_NEAR(nowLast["axis"][1][2], last["axis"][1][2].get<double>() + k.farRise, 1e-6);
    // every port joined before still is
    const json after = json::parse(hs::test::drawingJson())["figures"];
    for (const json& f : after)
      for (const json& g : before)
        if (g["id"] == f["id"] && g.contains("ports"))
          for (size_t i = 0; i < g["ports"].size(); ++i)
            if (g["ports"][i]["partner"] != 0) { EXPECT_NE(f["ports"][i]["partner"], 0) << f["id"] << " port " << i; }
  }
}

}  // namespace

namespace {

// A pipe run drawn by "route" from the side of a level pipe along y (a tee at (0, 0)): level
// along x to (2000, 0), level up y to (2000, 1000), falling 1/100 along x to (4000, 1000) and
// level on to (4000, 2000); the offset dimension runs from the start of the pipe along y at
// x 2000 to (4000, 2000), its line at y -1500. What lies at the falling leg's far end decides
// whether the end levels of the leg can be kept: a second route started on the elbow there
// makes it a tee.
class ChangeDimEndLevel : public ChangeDim {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\n" +
                    at({0, -1000}) + at({0, 1000}) + "key escape\nkey escape\n"));
    ASSERT_TRUE(run("run route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\npanel 1050 \"#0\"\n" + at({2000, 0}) +
                    at({2000, 1000}) + "panel 1050 \"#2\"\npanel 1051 \"1/100\"\n" + at({4000, 1000}) +
                    "panel 1050 \"#0\"\n" + at({4000, 2000}) + "key escape\nkey escape\n"));
  }
  // A route from the far elbow of the falling leg, level, to `to`.
  void branchAtFarElbow(Pt to) {
    ASSERT_TRUE(run("run route\npanel 1039 \"#2\"\npanel 1669 50\npoint 4000 1000\npanel 1050 \"#0\"\n" + at(to) +
                    "key escape\nkey escape\n"));
  }
  // The pipe along y at x (2000 as drawn) and the falling leg along y 1000.
  void pipes(json* across, json* leg, double x = 2000) {
    for (const json& f : figures("0x500")) {
      if (f["code"] != "PIPEPSGP") continue;
      const double x0 = f["axis"][0][0], x1 = f["axis"][1][0], y0 = f["axis"][0][1], y1 = f["axis"][1][1];
      if (std::fabs(x0 - x) < 1 && std::fabs(x1 - x) < 1) *across = f;
      if (std::fabs(y0 - 1000) < 1 && std::fabs(y1 - 1000) < 1) *leg = f;
    }
  }
  json control(int id) {
    const json b = bar();
    for (const json& ctl : b["controls"])
      if (ctl["id"] == id) return ctl;
    return json();
  }
  B_FigNode* figure(const json& f) { return bfigNode(hs::test::drawing(), f["id"].get<uint32_t>()); }
};

// "水平移動（接続部材の端末部FLを保持する）" is offered when the falling leg's far end meets a
// bend or tee that turns level, parallel in plan to the pipe at the dimension's end: the elbow,
// the tee whose branch the leg is (its main run along y), the tee on whose main run the leg
// arrives with the run's other end open (its branch along y). A further pipe on that other end
// (a member of two taps, the least that counts) takes the leg out of the candidates altogether.
TEST_F(ChangeDimEndLevel, TheEndLevelMoveIsOfferedWhereTheFarEndTurnsLevel) {
  struct Case {
    const char* name;
    bool branch;           // a route from the far elbow
    Pt to;                 // ... to here
    bool openRunEnd;       // the route's pipe taken away again
    bool slope, keepLevel;   // 3675 and 3677 enabled
  };
  const Case cases[] = {{"elbow", false, {}, false, true, true},
                        {"tee reached at its branch", true, {4000, 0}, false, true, true},
                        {"tee whose main run goes on", true, {5000, 1000}, false, false, false},
                        {"tee whose main run ends there", true, {5000, 1000}, true, true, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    if (k.branch) branchAtFarElbow(k.to);
    if (k.openRunEnd) {
      for (const json& f : figures("0x500"))
        if (f["code"] == "PIPEPSGP" && std::fabs(f["axis"][1][0].get<double>() - k.to.x) < 1 &&
            std::fabs(f["axis"][1][1].get<double>() - k.to.y) < 1) {
          ASSERT_EQ(bobjDelete(figure(f), 0), 0);
        }
    }
    json across, leg;
    pipes(&across, &leg);
    ASSERT_FALSE(across.is_null() || leg.is_null());
    ASSERT_GT(leg["axis"][0][2].get<double>() - leg["axis"][1][2].get<double>(), 1) << "the leg falls";
    const Pt a{across["axis"][0][0], across["axis"][0][1]};
    dimension(a, {4000, 2000}, -1500);
    ASSERT_TRUE(run(pickText(a, {4000, 2000}, -1500)));
    EXPECT_EQ(control(3675)["enabled"].get<bool>(), k.slope);
    EXPECT_TRUE(control(3676)["enabled"].get<bool>());
    EXPECT_EQ(control(3677)["enabled"].get<bool>(), k.keepLevel);
    ASSERT_TRUE(run("key escape\nkey escape\n"));
  }
}

// In that mode the pipe at the dimension's end goes 500 along x at its height, with its elbows;
// the falling leg is laid anew between the moved elbow and its far end, each end at the level
// it had; the run stays joined.
TEST_F(ChangeDimEndLevel, TheEndLevelMoveKeepsTheLegsEndLevels) {
  json across, leg;
  pipes(&across, &leg);
  ASSERT_FALSE(across.is_null() || leg.is_null());
  const Pt a{across["axis"][0][0], across["axis"][0][1]};
  dimension(a, {4000, 2000}, -1500);
  const double old = dimension()["dimension"]["values"][0];
  const json before = drawing()["figures"];
  std::ostringstream s;
  s << pickText(a, {4000, 2000}, -1500) << "window panel press 3677\npanel 1090 " << old - 500 << "\nmove " << a.x + 10
    << " -1500\nkey enter\nexpect status 0x2000022\nkey escape\n";
  ASSERT_TRUE(run(s.str()));
  EXPECT_NEAR(dimension()["dimension"]["values"][0], old - 500, 1e-6);
  json nowAcross, nowLeg;
  pipes(&nowAcross, &nowLeg, 2500);
  ASSERT_FALSE(nowAcross.is_null() || nowLeg.is_null());
  for (int e = 0; e < 2; ++e) {
    EXPECT_NEAR(nowAcross["axis"][e][0], across["axis"][e][0].get<double>() + 500, 1e-6);
    EXPECT_NEAR(nowAcross["axis"][e][2], across["axis"][e][2].get<double>(), 1e-6);
    EXPECT_NEAR(nowLeg["axis"][e][2], leg["axis"][e][2].get<double>(), 1e-6) << "end " << e << " keeps its level";
  }
  EXPECT_NEAR(nowLeg["axis"][0][0], leg["axis"][0][0].get<double>() + 500, 1e-6);
  EXPECT_NEAR(nowLeg["axis"][1][0], leg["axis"][1][0].get<double>(), 1e-6);
  const json after = drawing()["figures"];
  for (const json& f : after)
    for (const json& g : before)
      if (g["id"] == f["id"] && g.contains("ports"))
        for (size_t i = 0; i < g["ports"].size(); ++i)
          if (g["ports"][i]["partner"] != 0) { EXPECT_NE(f["ports"][i]["partner"], 0) << f["id"] << " port " << i; }
}

}  // namespace

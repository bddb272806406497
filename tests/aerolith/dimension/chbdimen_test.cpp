// "chbdimen" through the host's session engine with the built module loaded as the host loads
// it: a run drawn by the route command is dimensioned with "bdimensi" at the ends of its
// straights, a segment's value is changed on the bar, and the member and the dimension are read
// back from the drawing against the lengths the route drew.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "session.h"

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
  json drawing() { return json::parse(hs::fig::drawingJson()); }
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
    if (ctl["id"] == 1090) EXPECT_EQ(ctl["value"], std::to_string(int(std::lround(d.x - c.x))));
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
        if (w.id != 3678) EXPECT_EQ(ctl["value"], w.checked ? "1" : "0");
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
      if (!(f["code"] == "DDCTD01STT" && (p["pos"][0] == a.x || p["pos"][0] == d.x))) EXPECT_NE(p["partner"], 0) << f["id"];
  EXPECT_NEAR(dimension()["points"][0][0], c.x + shift, 1e-6);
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
  const double u = hs::fig::currentDrawing()->scale2;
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
    hs::fig::lastRubberBand().clear();
    ASSERT_TRUE(run("move " + std::to_string(k.mouse.x) + " " + std::to_string(k.mouse.y) + "\n"));
    const auto band = hs::fig::lastRubberBand();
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

}  // namespace

// "aisome" through the host's session engine with the built module loaded as the host loads it:
// a run drawn by the route command is drawn isometrically; the isometric members' points are
// checked against the isometric projection of the points the route drew, read back from the
// drawing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bgb_layername.h"
#include "figstore.h"
#include "agb_aisome.h"
#include "ventui.h"
#include "drawing_view.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "hostapp.h"
#include "session.h"
#include "wizard.h"
#include "win32/win32_internal.h"

using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct P3 {
  double x, y, z;
};

// A session of the host with the built module, and the drawing it made.
class IsomeSession : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
  }
  void TearDown() override {
    session.reset();
    hs::resetAll();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    bool ok = session->runText("isome", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  json drawing() { return json::parse(hs::test::drawingJson()); }
  std::vector<json> isometric() {
    std::vector<json> out;
    const json d = drawing();
    for (const json& f : d["figures"])
      if (f["kind"] == "0x500" && f["ports"].empty()) out.push_back(f);   // drawn members have no joints
    return out;
  }
  std::unique_ptr<hs::app::Session> session;
};

class Isome : public IsomeSession {
 protected:
  void SetUp() override {
    IsomeSession::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\n"));
    // a round duct: straight, elbow, straight
    ASSERT_TRUE(run("run route\npanel 1039 \"#1\"\npanel 1040 250\nmove 0 0\npoint 0 0\nmove 3000 0\npoint 3000 0\n"
                    "move 3000 2000\npoint 3000 2000\nkey escape\nkey escape\n"));
    const json d = drawing();
    for (const json& f : d["figures"]) {
      if (f["code"] == "DSPID91S00") {
        elbow = f["id"];
        for (size_t i = 0; i < f["axis"].size(); ++i) elbowAxis.push_back({f["axis"][i][0], f["axis"][i][1], f["axis"][i][2]});
      }
      if (f["code"] == "DSPID01STT" && !f["ports"].empty()) {
        straights.push_back(f["id"]);
        std::vector<P3> axis;
        for (size_t i = 0; i + 1 < f["axis"].size(); ++i) axis.push_back({f["axis"][i][0], f["axis"][i][1], f["axis"][i][2]});
        model.push_back(axis);
      }
    }
    ASSERT_EQ(straights.size(), 2u);
  }
  std::string pickBoth() {
    return "run aisome\npick " + std::to_string(straights[0]) + "\npick " + std::to_string(straights[1]) + "\nkey enter\n";
  }
  // The centre of the box of the straights' points.
  P3 centre() const {
    P3 lo = model[0][0], hi = lo;
    for (const auto& a : model)
      for (const P3& p : a) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  }

 public:
  // Where an isometric drawing puts a model point: turned about the vertical through the base by
  // the view's rotation less 45, the model's x axis drawn rising to the right at the right angle,
  // its y axis rising to the left at the left angle, its height upwards, the base on the place.
  static std::pair<double, double> expected(const P3& p, const P3& base, double right, double left, double rotation,
                                            double scale, double px, double py) {
    const double t = (rotation - 45) * kPi / 180;
    const double x0 = p.x - base.x, y0 = p.y - base.y;
    const double dx = (x0 * std::cos(t) - y0 * std::sin(t)) * scale, dy = (x0 * std::sin(t) + y0 * std::cos(t)) * scale;
    const double dz = (p.z - base.z) * scale;
    const double r = right * kPi / 180, l = left * kPi / 180;
    return {px + dx * std::cos(r) - dy * std::cos(l), py + dx * std::sin(r) + dy * std::sin(l) + dz};
  }

 protected:
  void expectDrawn(double right, double left, double rotation, double scale, double px, double py) {
    const std::vector<json> iso = isometric();
    ASSERT_EQ(iso.size(), model.size());
    const P3 base = centre();
    for (size_t m = 0; m < model.size(); ++m) {
      EXPECT_EQ(iso[m]["code"], "DSPID01STT");
      ASSERT_EQ(iso[m]["axis"].size(), model[m].size());
      for (size_t i = 0; i < model[m].size(); ++i) {
        const auto e = expected(model[m][i], base, right, left, rotation, scale, px, py);
        EXPECT_NEAR(iso[m]["axis"][i][0], e.first, 1e-6) << "member " << m << " point " << i;
        EXPECT_NEAR(iso[m]["axis"][i][1], e.second, 1e-6) << "member " << m << " point " << i;
      }
    }
  }
  std::vector<uint32_t> straights;
  std::vector<std::vector<P3>> model;
  uint32_t elbow = 0;
  std::vector<P3> elbowAxis;   // its corner, then its two ends
};

TEST_F(Isome, MembersAreDrawnByTheIsometricProjectionOfTheirPoints) {
  ASSERT_TRUE(run(pickBoth() + "move 10000 0\npoint 10000 0\n"));
  expectDrawn(30, 30, 45, 1, 10000, 0);
  // the plan run stays as it was; closing the bar keeps the isometric
  ASSERT_TRUE(run("panel 1 1\nkey escape\n"));
  expectDrawn(30, 30, 45, 1, 10000, 0);
  EXPECT_TRUE(drawing()["diagnostics"].empty());
  EXPECT_FALSE(hs::wizard::active());
}

// The elbow between the straights is drawn as its two legs from its corner, each at the bar's
// fitting magnification (0.8 at first); the straights' ends it joins are drawn on the legs' ends,
// their other ends where their points project. A changed magnification draws it again.
TEST_F(Isome, FittingsAreDrawnAtTheFittingMagnificationAndStayJoined) {
  ASSERT_EQ(elbowAxis.size(), 3u);
  ASSERT_TRUE(run("run aisome\npick " + std::to_string(straights[0]) + "\npick " + std::to_string(elbow) + "\npick " +
                  std::to_string(straights[1]) + "\nkey enter\nmove 10000 0\npoint 10000 0\n"));
  P3 lo = elbowAxis[0], hi = lo;
  for (const auto& a : model)
    for (const P3& p : a) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  const P3 base{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  for (double magnification : {0.8, 1.0, 0.5}) {
    SCOPED_TRACE(magnification);
    if (magnification != 0.8) {
      std::ostringstream m;
      m << "panel 3232 " << magnification << "\npanel 1520 1\n";
      ASSERT_TRUE(run(m.str()));
    }
    auto drawn = [&](const P3& p) { return expected(p, base, 30, 30, 45, 1, 10000, 0); };
    const auto c = drawn(elbowAxis[0]);
    auto leg = [&](const P3& end) {
      const auto e = drawn(end);
      return std::pair<double, double>{c.first + (e.first - c.first) * magnification, c.second + (e.second - c.second) * magnification};
    };
    json elbowIso, first, second;
    const json d = drawing();
    for (const json& f : d["figures"]) {
      if (!f["ports"].empty() || f["kind"] != "0x500") continue;
      if (f["code"] == "DSPID91S00") elbowIso = f;
      else if (first.is_null()) first = f;
      else second = f;
    }
    ASSERT_FALSE(elbowIso.is_null());
    ASSERT_FALSE(second.is_null());
    auto near = [](const json& p, std::pair<double, double> e) {
      return std::fabs(p[0].get<double>() - e.first) < 1e-6 && std::fabs(p[1].get<double>() - e.second) < 1e-6;
    };
    ASSERT_EQ(elbowIso["axis"].size(), 3u);
    EXPECT_TRUE(near(elbowIso["axis"][0], leg(elbowAxis[1]))) << elbowIso["axis"];
    EXPECT_TRUE(near(elbowIso["axis"][1], c)) << elbowIso["axis"];
    EXPECT_TRUE(near(elbowIso["axis"][2], leg(elbowAxis[2]))) << elbowIso["axis"];
    // the straights: the first from its start to the elbow's first leg, the second from the
    // elbow's second leg to its end
    EXPECT_TRUE(near(first["axis"][0], drawn(model[0][0])));
    EXPECT_TRUE(near(first["axis"][1], leg(elbowAxis[1])));
    EXPECT_TRUE(near(second["axis"][0], leg(elbowAxis[2])));
    EXPECT_TRUE(near(second["axis"][1], drawn(model[1][1])));
  }
  ASSERT_TRUE(run("panel 1 1\nkey escape\n"));
}

// An elbow drawn with one of the straights only keeps its end at that straight where it projects:
// the elbow is drawn at its magnification about its corner and moved back onto that end.
TEST_F(Isome, AFittingJoinedOnOneSideKeepsThatEnd) {
  ASSERT_TRUE(run("run aisome\npick " + std::to_string(straights[0]) + "\npick " + std::to_string(elbow) +
                  "\nkey enter\nmove 10000 0\npoint 10000 0\n"));
  P3 lo = elbowAxis[0], hi = lo;
  for (const P3& p : model[0]) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  for (const P3& p : elbowAxis) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const P3 base{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  auto drawn = [&](const P3& p) { return expected(p, base, 30, 30, 45, 1, 10000, 0); };
  const json d = drawing();
  json elbowIso, straightIso;
  for (const json& f : d["figures"]) {
    if (!f["ports"].empty() || f["kind"] != "0x500") continue;
    (f["code"] == "DSPID91S00" ? elbowIso : straightIso) = f;
  }
  ASSERT_FALSE(elbowIso.is_null());
  ASSERT_FALSE(straightIso.is_null());
  const auto end1 = drawn(elbowAxis[1]), corner = drawn(elbowAxis[0]), end2 = drawn(elbowAxis[2]);
  // the end at the straight stays; the corner and the free end are moved with it
  const double dx = end1.first - (corner.first + (end1.first - corner.first) * 0.8);
  const double dy = end1.second - (corner.second + (end1.second - corner.second) * 0.8);
  EXPECT_NEAR(elbowIso["axis"][0][0], end1.first, 1e-6);
  EXPECT_NEAR(elbowIso["axis"][0][1], end1.second, 1e-6);
  EXPECT_NEAR(elbowIso["axis"][1][0], corner.first + dx, 1e-6);
  EXPECT_NEAR(elbowIso["axis"][1][1], corner.second + dy, 1e-6);
  EXPECT_NEAR(elbowIso["axis"][2][0], corner.first + (end2.first - corner.first) * 0.8 + dx, 1e-6);
  EXPECT_NEAR(elbowIso["axis"][2][1], corner.second + (end2.second - corner.second) * 0.8 + dy, 1e-6);
  EXPECT_NEAR(straightIso["axis"][1][0], end1.first, 1e-6);
  EXPECT_NEAR(straightIso["axis"][1][1], end1.second, 1e-6);
  ASSERT_TRUE(run("panel 1 1\nkey escape\n"));
}

TEST_F(Isome, PlacementFrameFollowsTheCursor) {
  ASSERT_TRUE(run(pickBoth() + "move 10000 0\n"));
  const auto& rubber = hs::test::previewForms();
  ASSERT_EQ(rubber.size(), 1u);
  ASSERT_EQ(rubber[0].size(), 5u);
  // the rectangle round the projected box of the members' points, the base at the cursor
  const P3 base = centre();
  double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
  for (const auto& a : model)
    for (const P3& p : a) {
      const auto e = expected(p, base, 30, 30, 45, 1, 10000, 0);
      x1 = std::min(x1, e.first), x2 = std::max(x2, e.first), y1 = std::min(y1, e.second), y2 = std::max(y2, e.second);
    }
  // the box's corners reach at least as far as the points themselves
  EXPECT_LE(rubber[0][0].x, x1 + 1e-6);
  EXPECT_LE(rubber[0][0].y, y1 + 1e-6);
  EXPECT_GE(rubber[0][2].x, x2 - 1e-6);
  EXPECT_GE(rubber[0][2].y, y2 - 1e-6);
  EXPECT_EQ(rubber[0][0].x, rubber[0][4].x);
  // the frame moves with the cursor
  const tagRPT3 corner = rubber[0][0];
  ASSERT_TRUE(run("move 12000 500\n"));
  ASSERT_EQ(hs::test::previewForms().size(), 1u);
  EXPECT_NEAR(hs::test::previewForms()[0][0].x - corner.x, 2000, 1e-6);
  EXPECT_NEAR(hs::test::previewForms()[0][0].y - corner.y, 500, 1e-6);
  ASSERT_TRUE(run("key escape\nkey escape\n"));
}

TEST_F(Isome, BarChangesRebuildTheIsometric) {
  ASSERT_TRUE(run(pickBoth() + "point 8000 5000\n"));
  struct Case {
    const char* name;
    const char* panel;
    double right, left, rotation, scale;
  } const cases[] = {
      {"angles", "panel 3185 45\npanel 3186 20\npanel 1520 1\n", 45, 20, 45, 1},
      {"scale", "panel 1015 0.5\npanel 1520 1\n", 45, 20, 45, 0.5},
      {"turned left by 45", "panel 3209 45\npanel 1518 1\n", 45, 20, 90, 0.5},
      {"initial view", "panel 1521 1\n", 45, 20, 45, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(c.panel));
    expectDrawn(c.right, c.left, c.rotation, c.scale, 8000, 5000);
  }
  ASSERT_TRUE(run("panel 1 1\nkey escape\n"));
}

// The bar's layer: a layer chosen and applied moves the isometric's members to it without drawing
// them again; the drawing's layer, on closing the bar, moves them back to the drawing's current
// layer; the next run's bar starts with the layer chosen last.
TEST_F(Isome, TheBarsLayerMovesTheIsometricWithoutRebuildingIt) {
  BGB_CZum* zum = hs::test::drawing();
  const int32_t iso = bgbLayerAdd(zum, 0, "ISO");
  ASSERT_GT(iso, 0);
  ASSERT_TRUE(run(pickBoth() + "move 10000 0\npoint 10000 0\n"));
  const std::vector<json> drawn = isometric();
  ASSERT_EQ(drawn.size(), 2u);
  for (const json& m : drawn) EXPECT_EQ(m["layer"], 0);
  ASSERT_TRUE(run("panel 1285 1\npanel 3729 ISO\npanel 1520 1\n"));
  std::vector<json> moved = isometric();
  ASSERT_EQ(moved.size(), 2u);
  for (size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i]["layer"], iso);
    EXPECT_EQ(moved[i]["id"], drawn[i]["id"]) << "the member was drawn again";
  }
  expectDrawn(30, 30, 45, 1, 10000, 0);
  ASSERT_TRUE(run("panel 1000 1\npanel 1 1\nkey escape\n"));
  moved = isometric();
  ASSERT_EQ(moved.size(), 2u);
  for (size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i]["layer"], 0);
    EXPECT_EQ(moved[i]["id"], drawn[i]["id"]);
  }
  tagAGB_AisomeCreate kept;
  AGB_sCSys.GetAisomeCreateData(&kept);
  EXPECT_EQ(kept.layerChoice, 0);
  EXPECT_EQ(kept.layerWord, 0);
}

TEST_F(Isome, TheNextRunStartsFromTheLastSettingsInThePlainView) {
  ASSERT_TRUE(run(pickBoth() + "point 8000 5000\npanel 3185 45\npanel 3186 20\npanel 1015 2\npanel 1520 1\n"
                  "panel 3209 90\npanel 1518 1\npanel 1 1\nkey escape\n"));
  ASSERT_TRUE(run("run aisome\npick " + std::to_string(isometric()[0]["id"].get<uint32_t>()) + "\n"));
  // the old isometric stays; a new one of the plan run is made with the kept angles and scale
  ASSERT_TRUE(run("pick " + std::to_string(straights[0]) + "\npick " + std::to_string(straights[1]) +
                  "\nkey enter\npoint 20000 0\npanel 1 1\nkey escape\n"));
  std::vector<json> iso = isometric();
  ASSERT_EQ(iso.size(), 4u);
  const P3 base = centre();
  const auto e = expected(model[0][0], base, 45, 20, 45, 2, 20000, 0);
  EXPECT_NEAR(iso[2]["axis"][0][0], e.first, 1e-6);
  EXPECT_NEAR(iso[2]["axis"][0][1], e.second, 1e-6);
}

TEST_F(Isome, InvalidBarValuesAreRefusedWithTheirMessageAndNothingIsRebuilt) {
  ASSERT_TRUE(run(pickBoth() + "point 10000 0\n"));
  struct Case {
    const char* name;
    const char* right;
    const char* left;
    const char* scale;
    const char* code;
  } const cases[] = {
      {"right angle 91", "91", "0", "1", "0x404B2"},
      {"both 0", "0", "0", "1", "0x404B2"},
      {"sum above 90", "60", "31", "1", "0x500400D1"},
      {"scale 0", "30", "30", "0", "0x4001A"},
      {"empty right angle", "", "30", "1", "0x40020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(std::string("panel 3185 \"") + c.right + "\"\npanel 3186 \"" + c.left + "\"\npanel 1015 \"" +
                    c.scale + "\"\npanel 1520 1\n"));
    const json msgs = drawing()["messages"];
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.back()["code"], c.code);
    expectDrawn(30, 30, 45, 1, 10000, 0);
  }
  // the sum at 90 is taken
  ASSERT_TRUE(run("panel 3185 60\npanel 3186 30\npanel 1015 1\npanel 1520 1\n"));
  expectDrawn(60, 30, 45, 1, 10000, 0);
}

TEST_F(Isome, CancelRemovesTheIsometric) {
  const json before = drawing()["figures"];
  // the bar's cancel removes what was made and the step goes back to the placement point
  ASSERT_TRUE(run(pickBoth() + "point 10000 0\npanel 2 1\n"));
  EXPECT_EQ(drawing()["figures"], before);
  EXPECT_EQ(hs::wizard::currentInput(), 1);
  // Escape at the bar, or before the placement, leaves the drawing as it was
  ASSERT_TRUE(run("key escape\n" + pickBoth() + "point 10000 0\nkey escape\nkey escape\n"));
  EXPECT_EQ(drawing()["figures"], before);
  ASSERT_TRUE(run(pickBoth() + "key escape\nkey escape\n"));
  EXPECT_EQ(drawing()["figures"], before);
  EXPECT_FALSE(hs::wizard::active());
}

TEST_F(Isome, IsometricMembersAreNotPickedAgain) {
  ASSERT_TRUE(run(pickBoth() + "point 10000 0\npanel 1 1\n"));
  const std::vector<json> iso = isometric();
  ASSERT_EQ(iso.size(), 2u);
  // an isometric member is refused by the selection; with nothing picked the run ends
  ASSERT_TRUE(run("pick " + std::to_string(iso[0]["id"].get<uint32_t>()) + "\nkey enter\n"));
  EXPECT_EQ(isometric().size(), 2u);
}

// A pick at a drawn point, written with every digit so that it meets the vertex.
std::string pickAt(const json& pt) {
  char buf[120];
  std::snprintf(buf, sizeof buf, "move %.17g %.17g\npick %.17g %.17g\n", pt[0].get<double>(), pt[1].get<double>(),
                pt[0].get<double>(), pt[1].get<double>());
  return buf;
}

TEST_F(Isome, DimensionsShowModelLengthsAlongTheBaseLine) {
  // drawn at half scale
  ASSERT_TRUE(run(pickBoth() + "point 10000 0\npanel 1015 0.5\npanel 1520 1\npanel 1 1\nkey escape\n"));
  const std::vector<json> iso = isometric();
  ASSERT_EQ(iso.size(), 2u);
  // from the first straight's start to its end, and on to the second straight's end: the model
  // lengths along the first straight, not the lengths drawn on the sheet
  ASSERT_TRUE(run("run aisome 502\n" + pickAt(iso[0]["axis"][0]) + pickAt(iso[0]["axis"][1]) + "key enter\n" +
                  pickAt(iso[1]["axis"][1]) + "key enter\nmove 10500 -2000\npoint 10500 -2000\nkey escape\n"));
  std::vector<json> dims;
  const json d = drawing();
  for (const json& f : d["figures"])
    if (f["kind"] == "0x121") dims.push_back(f);
  ASSERT_EQ(dims.size(), 1u);
  const json& v = dims[0]["dimension"]["values"];
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0], model[0][1].x - model[0][0].x, 1e-6);
  EXPECT_NEAR(v[1], model[1][1].x - model[0][1].x, 1e-6);
  // the drawn segment is half the model's: the value is not what the sheet shows
  const double drawn = std::hypot(iso[0]["axis"][1][0].get<double>() - iso[0]["axis"][0][0].get<double>(),
                                  iso[0]["axis"][1][1].get<double>() - iso[0]["axis"][0][1].get<double>());
  EXPECT_NEAR(drawn, v[0].get<double>() / 2, 1e-6);
  EXPECT_TRUE(d["diagnostics"].empty());
}

TEST_F(Isome, TypedLineDistanceZeroPutsTheDimensionLineThroughTheFirstVertex) {
  ASSERT_TRUE(run(pickBoth() + "point 10000 0\npanel 1 1\nkey escape\n"));
  const std::vector<json> iso = isometric();
  ASSERT_TRUE(run("run aisome 502\n" + pickAt(iso[0]["axis"][0]) + pickAt(iso[0]["axis"][1]) +
                  "key enter\nkey enter\nvalue 0\nkey escape\n"));
  const json d = drawing();
  json dim;
  for (const json& f : d["figures"])
    if (f["kind"] == "0x121") dim = f;
  ASSERT_FALSE(dim.is_null());
  // the line runs through the first vertex as drawn, along the drawn straight
  EXPECT_NEAR(dim["dimension"]["line"][0][0], iso[0]["axis"][0][0].get<double>(), 1e-6);
  EXPECT_NEAR(dim["dimension"]["line"][0][1], iso[0]["axis"][0][1].get<double>(), 1e-6);
  EXPECT_NEAR(dim["dimension"]["line"][1][0], iso[0]["axis"][1][0].get<double>(), 1e-6);
  EXPECT_NEAR(dim["dimension"]["values"][0], model[0][1].x - model[0][0].x, 1e-6);
}

TEST_F(Isome, DimensionRefusesPicksOffAnIsometricVertex) {
  ASSERT_TRUE(run(pickBoth() + "point 10000 0\npanel 1 1\nkey escape\n"));
  const std::vector<json> iso = isometric();
  // a plan member is no isometric member; a point of an isometric member that is no vertex
  ASSERT_TRUE(run("run aisome 502\npick " + std::to_string(straights[0]) + "\n"));
  EXPECT_EQ(hs::wizard::currentInput(), 0);
  const double mx = (iso[0]["axis"][0][0].get<double>() + iso[0]["axis"][1][0].get<double>()) / 2;
  const double my = (iso[0]["axis"][0][1].get<double>() + iso[0]["axis"][1][1].get<double>()) / 2;
  ASSERT_TRUE(run("pick " + std::to_string(mx) + " " + std::to_string(my) + "\n"));
  EXPECT_EQ(hs::wizard::currentInput(), 0);
  // the second vertex repeating the first is told on the status bar
  ASSERT_TRUE(run(pickAt(iso[0]["axis"][0]) + pickAt(iso[0]["axis"][0])));
  EXPECT_EQ(hs::wizard::currentInput(), 1);
  const json msgs = drawing()["messages"];
  ASSERT_FALSE(msgs.empty());
  EXPECT_EQ(msgs.back()["code"], "0x40009");
  ASSERT_TRUE(run("key escape\nkey escape\n"));
  bool any = false;
  const json d = drawing();
  for (const json& f : d["figures"]) any = any || f["kind"] == "0x121";
  EXPECT_FALSE(any);
}

}  // namespace

// Equipment in the isometric drawing: a fan box placed from a library (plan box -500..700 x
// -300..500 about its base point, 400 high, its outline and a circle stored as its figures) beside
// a straight duct drawn by "route". The box is drawn as its twelve edges, the three that meet at
// its far lower corner in the hidden line type; its plan figures are drawn on its top face.
namespace {

class IsomeEquipment : public ::testing::Test {
 protected:
  // The faces the second character of a code names: "0" the top, "5" the bottom, "1" and "2" the
  // sides along x (front and back), "3" and "4" the sides along y (right and left), "A" none.
  static constexpr const char* kCodes[] = {"A0FAN-09", "A5FAN-09", "A1FAN-09", "A2FAN-09", "A3FAN-09", "A4FAN-09", "AAFAN-09"};
  static constexpr const char* kTextCode = "A0FAN-19";
  void SetUp() override {
    ASSERT_FALSE(folder.path.empty());
    const std::string lib = folder.path + "/SUBSET/";
    std::filesystem::create_directories(lib);
    std::vector<parts_library::Row> rows;
    std::vector<parts_library::Box> boxes;
    std::vector<parts_library::Port> ports;
    std::vector<parts_library::Figure> figures;
    for (const char* code : kCodes) {
      rows.push_back({{"A", "1", "1"}, code, "送風機", "FAN9"});
      boxes.push_back({code, -500, -300, 700, 500, 400});
      ports.push_back({code, -500, 0, 200, -1, 0, 0, 2, "DDCT", 400, 300});
      figures.push_back({code, 56, "-500 -300 0;500 -300 0;500 300 0;-500 300 0;-500 -300 0", ""});
      figures.push_back({code, 64, "0 0 0;200 0 0", ""});
    }
    // a fan with its name written on its top face, from its corner (-400, -250): "FAN" and two
    // double-byte characters, seven bytes in a box 700 wide and 150 high
    rows.push_back({{"A", "1", "1"}, kTextCode, "送風機", "FAN9"});
    boxes.push_back({kTextCode, -500, -300, 700, 500, 400});
    ports.push_back({kTextCode, -500, 0, 200, -1, 0, 0, 2, "DDCT", 400, 300});
    figures.push_back({kTextCode, 56, "-500 -300 0;500 -300 0;500 300 0;-500 300 0;-500 -300 0", ""});
    figures.push_back({kTextCode, 112, "-400 -250 0;-400 -250 0;300 -100 0", "FAN送風"});
    parts_library::writeLibrary(lib + "ASS0000009.MDB", rows);
    parts_library::writeComponents(lib + "ASS0000009.NCP", boxes, ports);
    parts_library::writeFigures(lib + "ASS0000009.NCP", figures);
    draw(kCodes[0]);
  }
  // A drawing with a straight duct drawn by "route" and the fan of the code placed at (2000, 3000).
  void draw(const char* code) {
    session.reset();
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
    ASSERT_TRUE(run(std::string("load aerolith\nnew\nset divideStraight 0\n"
                                "run route\npanel 1039 \"#1\"\npanel 1040 250\nmove 0 0\npoint 0 0\nmove 3000 0\npoint 3000 0\n"
                                "key escape\nkey escape\nexpect idle\n"
                                "dialog 4105 set 301 ASS0000009\ndialog 4105 set 601 ") +
                    code +
                    "\ndialog 4105 ok\nrun subset 507\nkey enter\nmove 2000 3000\npoint 2000 3000\nkey escape\nexpect idle\n"));
    duct = fan = json();
    const json d = drawing();
    for (const json& f : d["figures"]) {
      if (f["code"] == "DSPID01STT" && !f["ports"].empty()) duct = f;
      if (f["code"] == code) fan = f;
    }
    ASSERT_FALSE(duct.is_null());
    ASSERT_FALSE(fan.is_null());
  }
  // Picks the duct and the fan and places the isometric at (20000, 0).
  bool convert() {
    return run("run aisome\npick " + std::to_string(duct["id"].get<int>()) + "\npick " + std::to_string(fan["id"].get<int>()) +
               "\nkey enter\nmove 20000 0\npoint 20000 0\n");
  }
  // The figures the conversion made, taken out of their groups.
  std::vector<json> made(const char* kind) {
    std::vector<json> out;
    const json d = drawing();
    std::vector<json> pending(d["figures"].begin(), d["figures"].end());
    while (!pending.empty()) {
      const json f = pending.back();
      pending.pop_back();
      if (f["kind"] == kind) out.push_back(f);
      if (f["kind"] == "0x150") pending.insert(pending.end(), f["children"].begin(), f["children"].end());
    }
    return out;
  }
  void TearDown() override {
    session.reset();
    hs::resetAll();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    bool ok = session->runText("isome_equipment", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  json drawing() { return json::parse(hs::test::drawingJson()); }
  // The fan's eight corners: its plan box as placed (the four corners after its base point and
  // axis ends) at its level and 400 above it.
  std::vector<P3> corners() const {
    std::vector<P3> c;
    for (int up = 0; up < 2; ++up)
      for (int i = 3; i < 7; ++i)
        c.push_back({fan["points"][i][0], fan["points"][i][1], fan["points"][i][2].get<double>() + 400 * up});
    return c;
  }
  // The centre of the box round the duct's axis and the fan's corners.
  P3 centre() const {
    std::vector<P3> all = corners();
    for (size_t i = 0; i + 1 < duct["axis"].size(); ++i) all.push_back({duct["axis"][i][0], duct["axis"][i][1], duct["axis"][i][2]});
    P3 lo = all[0], hi = all[0];
    for (const P3& p : all) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  }
  static bool sameSegment(const json& f, std::pair<double, double> a, std::pair<double, double> b) {
    auto at = [&](int i, std::pair<double, double> p) {
      return std::fabs(f["points"][i][0].get<double>() - p.first) < 1e-6 && std::fabs(f["points"][i][1].get<double>() - p.second) < 1e-6;
    };
    return (at(0, a) && at(1, b)) || (at(0, b) && at(1, a));
  }
  TempFolder folder{"hs_isome_equipment"};
  std::unique_ptr<hs::app::Session> session;
  json duct, fan;
};

TEST_F(IsomeEquipment, TheBoxIsDrawnAsItsEdgesAndThePlanFigureOnItsTopFace) {
  ASSERT_TRUE(convert());
  const P3 base = centre();
  const std::vector<P3> c = corners();
  auto drawn = [&](const P3& p) { return Isome::expected(p, base, 30, 30, 45, 1, 20000, 0); };
  const std::vector<json> segments = made("0x10");
  std::vector<json> others = made("0x38");
  for (const json& f : made("0x58")) others.push_back(f);
  // the twelve edges of the box: c0-c3 its lower face, c4-c7 its upper one
  const int edges[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
  ASSERT_EQ(segments.size(), 12u);
  // The far lower corner (largest x and y, seen from the front right above) is hidden behind the
  // box: the corner of the plan box after the base point that lies furthest up the sheet.
  int far = 0;
  for (int i = 1; i < 4; ++i)
    if (drawn(c[i]).second > drawn(c[far]).second) far = i;
  int hidden = 0;
  for (const auto& e : edges) {
    const json* found = nullptr;
    for (const json& s : segments)
      if (sameSegment(s, drawn(c[e[0]]), drawn(c[e[1]]))) found = &s;
    ASSERT_NE(found, nullptr) << "edge " << e[0] << "-" << e[1];
    const bool atFar = e[0] == far || e[1] == far;
    EXPECT_EQ((*found).value("lineType", 0) == 97, atFar) << "edge " << e[0] << "-" << e[1];
    hidden += (*found).value("lineType", 0) == 97;
  }
  EXPECT_EQ(hidden, 3);
  // the outline and the circle lie on the top face (400 above the fan's level); the circle is
  // drawn as an elliptic arc through the points of the circle
  const double top = fan["points"][3][2].get<double>() + 400;
  const P3 origin{fan["points"][0][0], fan["points"][0][1], top};
  const P3 ux{fan["points"][1][0].get<double>() - origin.x, fan["points"][1][1].get<double>() - origin.y, 0};
  const P3 uy{fan["points"][2][0].get<double>() - origin.x, fan["points"][2][1].get<double>() - origin.y, 0};
  auto place = [&](double x, double y) { return P3{origin.x + x * ux.x + y * uy.x, origin.y + x * ux.y + y * uy.y, top}; };
  ASSERT_EQ(others.size(), 2u);
  const json& outline = others[0]["kind"] == "0x38" ? others[0] : others[1];
  const json& circle = others[0]["kind"] == "0x58" ? others[0] : others[1];
  ASSERT_EQ(outline["points"].size(), 5u);
  const double xs[] = {-500, 500, 500, -500, -500}, ys[] = {-300, -300, 300, 300, -300};
  for (int i = 0; i < 5; ++i) {
    const auto e = drawn(place(xs[i], ys[i]));
    EXPECT_NEAR(outline["points"][i][0], e.first, 1e-6);
    EXPECT_NEAR(outline["points"][i][1], e.second, 1e-6);
  }
  ASSERT_GE(circle["points"].size(), 8u);
  for (const json& q : circle["points"]) {
    // each point of the arc is the drawn point of a point 200 from the centre on the top face
    bool onCircle = false;
    for (int deg = 0; deg < 3600 && !onCircle; ++deg) {
      const double a = deg * kPi / 1800;
      const auto e = drawn(place(200 * std::cos(a), 200 * std::sin(a)));
      onCircle = std::hypot(q[0].get<double>() - e.first, q[1].get<double>() - e.second) < 0.5;
    }
    EXPECT_TRUE(onCircle) << q;
  }
  // back from the bar: every figure the conversion made goes
  ASSERT_TRUE(run("key escape\n"));
  const json after = drawing();
  for (const json& f : after["figures"]) EXPECT_NE(f["kind"], "0x150");
  // then back from the placement point to the pick, and out
  ASSERT_TRUE(run("key escape\nkey escape\nexpect idle\n"));
}

// A text of the fan is drawn as the outlines of its characters: closed polylines in a solid
// line, in the group of the fan's other converted figures, every point inside the text's box as it is drawn
// on the fan's top face, the characters across the box from its left end to its right one.
TEST_F(IsomeEquipment, TheFansTextIsDrawnAsItsOutlinesOnItsTopFace) {
  draw(kTextCode);
  ASSERT_TRUE(convert());
  const P3 base = centre();
  auto drawn = [&](const P3& p) { return Isome::expected(p, base, 30, 30, 45, 1, 20000, 0); };
  const double top = fan["points"][3][2].get<double>() + 400;
  const P3 origin{fan["points"][0][0], fan["points"][0][1], top};
  const P3 ux{fan["points"][1][0].get<double>() - origin.x, fan["points"][1][1].get<double>() - origin.y, 0};
  const P3 uy{fan["points"][2][0].get<double>() - origin.x, fan["points"][2][1].get<double>() - origin.y, 0};
  auto place = [&](double x, double y) { return P3{origin.x + x * ux.x + y * uy.x, origin.y + x * ux.y + y * uy.y, top}; };
  // the text's box on the top face, as drawn: a parallelogram
  const std::pair<double, double> q[4] = {drawn(place(-400, -250)), drawn(place(300, -250)), drawn(place(300, -100)),
                                          drawn(place(-400, -100))};
  auto side = [&](int i, double x, double y) {
    const auto& a = q[i];
    const auto& b = q[(i + 1) % 4];
    return (b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first);
  };
  const double turn = side(0, q[2].first, q[2].second) > 0 ? 1 : -1;   // the corners' order as drawn
  // how far along the box's length (0 at its left end, 1 at its right one) a drawn point lies
  auto along = [&](double x, double y) {
    const double dx = q[1].first - q[0].first, dy = q[1].second - q[0].second;
    return ((x - q[0].first) * dx + (y - q[0].second) * dy) / (dx * dx + dy * dy);
  };
  std::vector<json> polylines = made("0x38");
  const json* outline = nullptr;
  std::vector<json> outlines;
  for (const json& f : polylines) {
    if (f["points"].size() == 5 && outline == nullptr) {
      bool fanOutline = true;
      const auto e = drawn(place(-500, -300));
      fanOutline = std::fabs(f["points"][0][0].get<double>() - e.first) < 1e-6 && std::fabs(f["points"][0][1].get<double>() - e.second) < 1e-6;
      if (fanOutline) {
        outline = &f;
        continue;
      }
    }
    outlines.push_back(f);
  }
  ASSERT_NE(outline, nullptr);
  ASSERT_GE(outlines.size(), 5u);   // each of the five characters has an outline at least
  double first = 1, last = 0;
  for (const json& f : outlines) {
    EXPECT_EQ(f.value("lineType", 0), 0);
    ASSERT_GE(f["points"].size(), 4u);
    EXPECT_EQ(f["points"].front(), f["points"].back());
    for (const json& p : f["points"]) {
      const double x = p[0], y = p[1];
      for (int i = 0; i < 4; ++i) EXPECT_GE(turn * side(i, x, y), -1e-6) << p;
      first = std::min(first, along(x, y)), last = std::max(last, along(x, y));
    }
  }
  EXPECT_LT(first, 0.1);
  EXPECT_GT(last, 0.9);
  // the outlines hang in the one group of the fan's converted figures, with its outline
  const json d = drawing();
  int groups = 0;
  for (const json& g : d["figures"]) {
    if (g["kind"] != "0x150") continue;
    size_t texts = 0, fanOutline = 0;
    for (const json& k : g["children"]) {
      if (k["kind"] != "0x38") continue;
      if (k["id"] == (*outline)["id"]) ++fanOutline;
      for (const json& f : outlines) texts += k["id"] == f["id"];
    }
    if (texts == 0 && fanOutline == 0) continue;
    ++groups;
    EXPECT_EQ(texts, outlines.size());
    EXPECT_EQ(fanOutline, 1u);
  }
  EXPECT_EQ(groups, 1);
  ASSERT_TRUE(run("key escape\nkey escape\nkey escape\nexpect idle\n"));
}

// The face a code names: the plan figure lies at the height of the fan's base point above that
// face; a side face seen from the view gives angles that make no view (a right angle of 90 or one
// of 30 with 90), so the plan figure keeps the view's angles and is moved onto the side's centre
// as drawn. The top and the bottom face keep it where it is drawn; a code naming no face draws it
// on the fan's lowest face.
TEST_F(IsomeEquipment, ThePlanFigureLiesOnTheFaceItsCodeNames) {
  struct Case {
    const char* code;
    double height;        // of the plan figure above the fan's level (before a move onto a side)
    int face[4];          // corners of the side it is moved onto, or -1
  } const cases[] = {
      {"A0FAN-09", 400, {-1}}, {"A5FAN-09", 0, {-1}}, {"AAFAN-09", 0, {-1}},
      {"A1FAN-09", 300, {0, 1, 5, 4}}, {"A2FAN-09", 500, {2, 3, 7, 6}},
      {"A3FAN-09", 700, {1, 2, 6, 5}}, {"A4FAN-09", 500, {3, 0, 4, 7}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    draw(k.code);
    ASSERT_TRUE(convert());
    const P3 base = centre();
    const std::vector<P3> c = corners();
    const std::vector<json> outline = made("0x38");
    ASSERT_EQ(outline.size(), 1u);
    ASSERT_EQ(made("0x10").size(), 12u);
    double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
    for (const json& q : outline[0]["points"]) {
      x1 = std::min(x1, q[0].get<double>()), x2 = std::max(x2, q[0].get<double>());
      y1 = std::min(y1, q[1].get<double>()), y2 = std::max(y2, q[1].get<double>());
    }
    std::pair<double, double> want;
    if (k.face[0] < 0) {
      // the outline's first corner drawn at the face's height, where it lies in plan
      const auto e = Isome::expected({fan["points"][3][0], fan["points"][3][1], c[0].z + k.height}, base, 30, 30, 45, 1, 20000, 0);
      EXPECT_NEAR(outline[0]["points"][0][0], e.first, 1e-6);
      EXPECT_NEAR(outline[0]["points"][0][1], e.second, 1e-6);
      continue;
    }
    P3 m{0, 0, 0};
    for (int i : k.face) m = {m.x + c[size_t(i)].x / 4, m.y + c[size_t(i)].y / 4, m.z + c[size_t(i)].z / 4};
    want = Isome::expected(m, base, 30, 30, 45, 1, 20000, 0);
    EXPECT_NEAR((x1 + x2) / 2, want.first, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, want.second, 1e-6);
    // drawn with the view's angles: its sides keep their drawn directions
    const json& p = outline[0]["points"];
    EXPECT_NEAR(std::atan2(p[1][1].get<double>() - p[0][1].get<double>(), p[1][0].get<double>() - p[0][0].get<double>()) * 180 / kPi,
                30, 1e-6);
  }
}

// A member drawn by its outline: a steel angle 40 x 40 laid by "steel" from (0, 0) to (2000, 0),
// centred on the picked line with its top at FL 0 (its section from y -20 to 20 and from z 0 down
// to -40), drawn as its section box: twelve edges, the three at its far lower corner hidden.
TEST(IsomeSteel, AnOutlinedMemberIsDrawnAsItsSectionBox) {
  hs::resetAll();
  TempFolder folder{"hs_isome_steel"};
  std::filesystem::copy(ISOME_STEEL_DATA, folder.path, std::filesystem::copy_options::recursive);
  auto session = std::make_unique<hs::app::Session>();
  session->setDataDir(folder.path);
  std::ostringstream err;
  ASSERT_TRUE(session->runText("isome_steel",
                               "load aerodraft\nload aerolith\nnew\nrun steel 503\npoint 0 0\npoint 2000 0\nkey escape\n"
                               "key escape\nexpect idle\nrun aisome\npick 1\nkey enter\nmove 10000 0\npoint 10000 0\n",
                               err))
      << err.str();
  const json d = json::parse(hs::test::drawingJson());
  std::vector<json> edges;
  P3 axis0{}, axis1{};
  for (const json& f : d["figures"]) {
    if (f["kind"] == "0x150")
      for (const json& k : f["children"])
        if (k["kind"] == "0x10") edges.push_back(k);
    if (f.contains("code") && f["code"] == "DSNTKOZIL0") {
      axis0 = {f["axis"][0][0], f["axis"][0][1], f["axis"][0][2]};
      axis1 = {f["axis"][1][0], f["axis"][1][1], f["axis"][1][2]};
    }
  }
  ASSERT_EQ(edges.size(), 12u);
  // the isometric about the centre of the member's axis
  const P3 base{(axis0.x + axis1.x) / 2, (axis0.y + axis1.y) / 2, (axis0.z + axis1.z) / 2};
  const double xs[2] = {0, 2000}, ys[2] = {-20, 20}, zs[2] = {-40, 0};
  std::vector<std::pair<double, double>> corners;
  for (double z : zs)
    for (double y : ys)
      for (double x : xs) corners.push_back(Isome::expected({x, y, z}, base, 30, 30, 45, 1, 10000, 0));
  // every edge joins two corners of the box that differ in one coordinate; the hidden ones meet
  // at the far lower corner (2000, 20, -40)
  const size_t far = 3;   // x 2000, y 20, z -40
  int hidden = 0;
  for (const json& e : edges) {
    int ends[2] = {-1, -1};
    for (int k = 0; k < 2; ++k)
      for (size_t i = 0; i < corners.size(); ++i)
        if (std::hypot(e["points"][k][0].get<double>() - corners[i].first, e["points"][k][1].get<double>() - corners[i].second) < 1e-6)
          ends[k] = static_cast<int>(i);
    ASSERT_GE(ends[0], 0) << e;
    ASSERT_GE(ends[1], 0) << e;
    const int diff = ends[0] ^ ends[1];
    EXPECT_TRUE(diff == 1 || diff == 2 || diff == 4) << e;
    const bool atFar = size_t(ends[0]) == far || size_t(ends[1]) == far;
    EXPECT_EQ(e.value("lineType", 0) == 97, atFar) << e;
    hidden += e.value("lineType", 0) == 97;
  }
  EXPECT_EQ(hidden, 3);
  session.reset();
  hs::resetAll();
}

}  // namespace

// ---- a pipe run with a riser drawn by route ---------------------------------------------------

namespace {

double deg(double dx, double dy) {
  double a = std::atan2(dy, dx) * 180 / kPi;
  if (a < 0) a += 360;
  return a;
}

// A pipe of 50 from (0, 0) along x at the usage's level, up a riser at (3000, 0) to the level
// 3000 and on along y to (3000, 2000): two elbows, a riser and two straights. Every figure of the
// run picked, the isometric placed at (10000, 0).
class IsomeRiser : public IsomeSession {
 protected:
  void SetUp() override {
    IsomeSession::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\n"
                    "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 3000\nmove 3000 2000\npoint 3000 2000\n"
                    "key escape\nkey escape\n"));
    const json d = drawing();
    for (const json& f : d["figures"]) {
      plan.push_back(f);
      picks += "pick " + std::to_string(f["id"].get<uint32_t>()) + "\n";
    }
    ASSERT_EQ(plan.size(), 5u);
  }
  std::vector<json> plan;
  std::string picks;
};

// The straights of the isometric as drawn: along x at the right angle, the riser upright, along y
// at 180 less the left angle, each end meeting its elbow's end (the elbows drawn at the fitting
// magnification, the straights drawn up to them).
TEST_F(IsomeRiser, TheRunIsDrawnAtTheIsometricAnglesAndStaysJoined) {
  struct Case {
    const char* name;
    const char* bar;   // the bar's values applied
    double right, left;
  } const cases[] = {{"the plain view", "", 30, 30},
                     {"right 45, left 15", "panel 3185 45\npanel 3186 15\npanel 1520 1\n", 45, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run("run aisome\n" + picks + "key enter\nmove 10000 0\npoint 10000 0\n" + c.bar));
    const std::vector<json> iso = isometric();
    ASSERT_EQ(iso.size(), 5u);
    // the straights in the plan's order: along x, the riser, along y
    std::vector<json> straights, elbows;
    for (const json& f : iso) (f["axis"].size() == 2 ? straights : elbows).push_back(f);
    ASSERT_EQ(straights.size(), 3u);
    ASSERT_EQ(elbows.size(), 2u);
    const double expected[3] = {c.right, 90, 180 - c.left};
    for (size_t i = 0; i < 3; ++i) {
      const json& a = straights[i]["axis"];
      const double dx = a[1][0].get<double>() - a[0][0].get<double>(), dy = a[1][1].get<double>() - a[0][1].get<double>();
      EXPECT_NEAR(deg(dx, dy), expected[i], 1e-6) << "straight " << i;
    }
    // in the plain view the first straight starts where the projection puts (0, 0, 2650) about
    // the centre (1500, 1000, 2825) of the run's box: 10000 - 1500 cos 30 + 1000 cos 30 and
    // -1500 sin 30 - 1000 sin 30 - 175
    if (c.right == 30) {
      EXPECT_NEAR(straights[0]["axis"][0][0].get<double>(), 10000 - 500 * std::sqrt(3.0) / 2, 1e-6);
      EXPECT_NEAR(straights[0]["axis"][0][1].get<double>(), -1425, 1e-6);
    }
    // every elbow end is an end of a straight
    for (const json& e : elbows)
      for (size_t k : {size_t(0), e["axis"].size() - 1}) {
        bool met = false;
        for (const json& s : straights)
          for (const json& p : s["axis"])
            met = met || (std::fabs(p[0].get<double>() - e["axis"][k][0].get<double>()) < 1e-6 &&
                          std::fabs(p[1].get<double>() - e["axis"][k][1].get<double>()) < 1e-6);
        EXPECT_TRUE(met) << "elbow " << e["id"] << " end " << k;
      }
    ASSERT_TRUE(run("panel 2 1\nkey escape\n"));   // cancelled: the isometric goes
    EXPECT_TRUE(isometric().empty());
  }
}

// The per-axis scales: the run along x drawn twice as long, the riser and the run along y as they
// were.
TEST_F(IsomeRiser, PerAxisScalesStretchOnlyTheirAxis) {
  ASSERT_TRUE(run("run aisome\n" + picks + "key enter\nmove 10000 0\npoint 10000 0\n"));
  auto lengths = [&] {
    std::vector<double> out;
    for (const json& f : isometric())
      if (f["axis"].size() == 2)
        out.push_back(std::hypot(f["axis"][1][0].get<double>() - f["axis"][0][0].get<double>(),
                                 f["axis"][1][1].get<double>() - f["axis"][0][1].get<double>()));
    return out;
  };
  const std::vector<double> before = lengths();
  ASSERT_TRUE(run("panel 3182 1\npanel 3183 2\npanel 1014 1\npanel 3184 1\npanel 1520 1\n"));
  const std::vector<double> after = lengths();
  ASSERT_EQ(before.size(), 3u);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_NEAR(after[0], 2 * before[0], 1e-6);
  EXPECT_NEAR(after[1], before[1], 1e-6);
  EXPECT_NEAR(after[2], before[2], 1e-6);
  ASSERT_TRUE(run("panel 1 1\nkey escape\n"));
  // the stored settings keep the per-axis scales for the next run
  tagAGB_AisomeCreate kept;
  AGB_sCSys.GetAisomeCreateData(&kept);
  EXPECT_EQ(kept.perAxis, 1);
  EXPECT_EQ(kept.scaleX, 2);
  EXPECT_EQ(kept.scaleY, 1);
}

// A reference member gives the extension lines their direction: with the riser picked at the
// third input the dimension of the run along x stands on upright extension lines (its feet
// straight above the vertices); without one they run along direction A, across the run in plan,
// drawn at 150 degrees.
TEST_F(IsomeRiser, TheReferenceMemberGivesTheExtensionDirection) {
  ASSERT_TRUE(run("run aisome\n" + picks + "key enter\nmove 10000 0\npoint 10000 0\npanel 1 1\nkey escape\n"));
  std::vector<json> straights;
  for (const json& f : isometric())
    if (f["axis"].size() == 2) straights.push_back(f);
  ASSERT_EQ(straights.size(), 3u);
  const json along = straights[0]["axis"];
  const json riser = straights[1]["axis"];
  struct Case {
    const char* name;
    bool reference;
    double angle;   // of the extension lines, modulo 180
  } const cases[] = {{"the riser as reference", true, 90}, {"no reference", false, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double px = along[0][0].get<double>(), py = along[0][1].get<double>() + 800;
    char place[120];
    std::snprintf(place, sizeof place, "move %.17g %.17g\npoint %.17g %.17g\n", px, py, px, py);
    ASSERT_TRUE(run("run aisome 502\n" + pickAt(along[0]) + pickAt(along[1]) +
                    (c.reference ? pickAt(riser[1]) : std::string("key enter\n")) + "key enter\n" + place +
                    "key escape\n"));
    json dim;
    const json d = drawing();
    for (const json& f : d["figures"])
      if (f["kind"] == "0x121") dim = f;
    ASSERT_FALSE(dim.is_null());
    const json& feet = dim["dimension"]["feet"];
    ASSERT_EQ(feet.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const double a = std::fmod(deg(feet[i][0].get<double>() - along[i][0].get<double>(),
                                     feet[i][1].get<double>() - along[i][1].get<double>()), 180.0);
      EXPECT_NEAR(a, c.angle, 1e-6) << "foot " << i;
    }
    // the value is the model length along the run all the same
    EXPECT_NEAR(dim["dimension"]["values"][0].get<double>(), 2909.25, 1e-6);
    ASSERT_TRUE(run("undo\n"));
  }
}

}  // namespace

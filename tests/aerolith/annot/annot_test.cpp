// "batdisp" through the host's session engine with the built module loaded as the host loads
// it: members are drawn with the route command and annotated; the drawing's JSON is checked
// against the points the session gave and the sizes it drew.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../panel/kmt_fixture.h"
#include "bgb_layername.h"
#include "bpg_placegroup.h"
#include "bziattr.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "session_runner.h"
#include "temp_folder.h"
#include "wizard.h"
#include "ventui.h"
#include "win32/win32_internal.h"

using nlohmann::json;

namespace {

// A straight run of one kind from (0, y) to (3000, y): the route panel's kind, its sizes.
struct MemberRun {
  const char* kind;       // "#0" rectangular, "#1" round, "#2" pipe
  const char* sizes;      // the panel lines that set the sizes
  const char8_t* text;    // the size text of the annotation
};
const MemberRun kRect{"#0", "panel 1031 400\npanel 1032 300\n", u8"400x300"};
const MemberRun kRound{"#1", "panel 1040 250\n", u8"φ250"};
const MemberRun kPipe{"#2", "", u8"50A"};

// A UTF-8 text as the drawing's JSON holds it.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

std::string drawRun(const MemberRun& r, double y) {
  std::ostringstream s;
  s << "run route\npanel 1039 \"" << r.kind << "\"\n" << r.sizes << "point 0 " << y << "\nmove 3000 " << y
    << "\npoint 3000 " << y << "\nkey escape\nkey escape\n";
  return s.str();
}

class Annot : public hs::test::SessionTest {
 protected:
  Annot() : SessionTest("annot") {}
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\n"));
  }
  json drawing() { return json::parse(hs::test::drawingJson()); }
  // The top-level figures of an extended kind.
  std::vector<json> figures(const char* kind) {
    std::vector<json> out;
    const json d = drawing();
    for (const json& f : d["figures"])
      if (f["kind"] == kind) out.push_back(f);
    return out;
  }
  // The id linked from a figure under a key, 0 when none.
  static uint32_t linked(const json& f, const char* key) {
    if (!f.contains("links")) return 0;
    for (const json& l : f["links"])
      if (l["key"] == key) return l["to"];
    return 0;
  }
  // The first member drawn.
  uint32_t memberId() { return figures("0x500").at(0)["id"]; }
};

// ---- step 504: a straight member annotated at a point ---------------------------------------

TEST_F(Annot, StraightMemberOfEveryKindGetsItsSizeTextAtTheGivenPoint) {
  for (const MemberRun* r : {&kRect, &kRound, &kPipe}) {
    SCOPED_TRACE(r->kind);
    SetUp();
    ASSERT_TRUE(run(drawRun(*r, 0)));
    const uint32_t member = memberId();
    ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(member) +
                    "\nmove 1200 900\nmove 1500 800\npoint 1500 800\nkey escape\n"));
    const std::vector<json> texts = figures("0x50070");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"], utf8(r->text));
    EXPECT_EQ(texts[0]["points"][0][0], 1500);
    EXPECT_EQ(texts[0]["points"][0][1], 800);
    // linked both ways: the text names its member, the member the text
    EXPECT_EQ(linked(texts[0], "0x5500"), member);
    EXPECT_EQ(linked(figures("0x500").at(0), "0x5500"), texts[0]["id"]);
    EXPECT_TRUE(figures("0x60150").empty());   // no leader
  }
}

TEST_F(Annot, StraightStepRefusesFittingsAndAsksAgainForThePoint) {
  // a round run with a 45-degree turn: straight, elbow, straight
  ASSERT_TRUE(run("run route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 0\nmove 3000 0\npoint 3000 0\n"
                  "move 5000 2000\npoint 5000 2000\nkey escape\nkey escape\n"));
  uint32_t elbow = 0;
  for (const json& f : figures("0x500"))
    if (f["code"] != "DSPID01STT") elbow = f["id"];
  ASSERT_NE(elbow, 0u);
  ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(elbow) + "\n"));
  EXPECT_EQ(hs::wizard::currentInput(), 0);   // still asking for the member
  // the first straight is taken; a typed value is no point: the point is asked again
  ASSERT_TRUE(run("pick " + std::to_string(memberId()) + "\nvalue 5\n"));
  EXPECT_EQ(hs::wizard::currentInput(), 1);
  const json msgs = drawing()["messages"];
  ASSERT_FALSE(msgs.empty());
  EXPECT_EQ(msgs.back()["kind"], "statusbar");
  EXPECT_EQ(msgs.back()["text"], utf8(u8"座標値を入力"));
  ASSERT_TRUE(run("point 1000 700\nkey escape\n"));
  ASSERT_EQ(figures("0x50070").size(), 1u);
  EXPECT_EQ(figures("0x50070")[0]["text"], utf8(u8"φ250"));
}

}  // namespace

namespace {

// ---- step 501: annotation at a base point, with or without a leader ----------------------

class AnnotLead : public Annot {
 protected:
  static void expectPoint(const json& p, double x, double y) {
    EXPECT_NEAR(p[0].get<double>(), x, 1e-6);
    EXPECT_NEAR(p[1].get<double>(), y, 1e-6);
  }
};

TEST_F(AnnotLead, WithoutALeaderTheBasePointEndsTheInputs) {
  ASSERT_TRUE(run(drawRun(kRect, 0)));
  ASSERT_TRUE(run("run batdisp 501\npick " + std::to_string(memberId()) +
                  "\npanel 3783 1\nmove 900 1400\npoint 1000 1500\n"));
  EXPECT_EQ(hs::wizard::currentInput(), 0);   // executed: the step asks for the next member
  ASSERT_TRUE(run("key escape\n"));
  const std::vector<json> texts = figures("0x50070");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]["text"], "400x300");
  expectPoint(texts[0]["points"][0], 1000, 1500);
  EXPECT_EQ(linked(texts[0], "0x5500"), memberId());
  EXPECT_TRUE(figures("0x60150").empty());
}

TEST_F(AnnotLead, LeaderRunsFromThePickThroughTheBaseAlongTheTextsOnTheChosenSide) {
  struct Case {
    const char* side;     // the point that chooses the side
    double sign;          // +1: texts after the base; -1: on the far side of it
  };
  for (const Case& c : {Case{"2000 1400", 1}, Case{"0 2000", -1}}) {
    SCOPED_TRACE(c.side);
    SetUp();
    ASSERT_TRUE(run(drawRun(kRect, 0)));
    const uint32_t member = memberId();
    const json axis = figures("0x500")[0]["axis"][0];
    ASSERT_TRUE(run("run batdisp 501\npick " + std::to_string(member) + "\npanel 3784 1\npoint 1000 1500\n"));
    EXPECT_EQ(hs::wizard::currentInput(), 2);   // the leader is on: the side is asked
    ASSERT_TRUE(run(std::string("move ") + c.side + "\npoint " + c.side + "\nkey escape\n"));
    // the last leg is as long as the text is wide: half a text height a byte (a new drawing's
    // texts are of its settings' word pattern 1, 3.5 mm on paper)
    const double len = 3.5 * hs::test::drawing()->scaleDen / 2 * 7;   // "400x300"
    const std::vector<json> leads = figures("0x60150");
    ASSERT_EQ(leads.size(), 1u);
    const json& pts = leads[0]["points"];
    ASSERT_EQ(pts.size(), 3u);
    expectPoint(pts[0], axis[0], axis[1]);   // the picked point on the member
    expectPoint(pts[1], 1000, 1500);
    expectPoint(pts[2], 1000 + c.sign * len, 1500);
    EXPECT_EQ(linked(leads[0], "0x5800"), member);
    EXPECT_EQ(linked(figures("0x500")[0], "0x5800"), leads[0]["id"]);
    const std::vector<json> texts = figures("0x50070");
    ASSERT_EQ(texts.size(), 1u);
    expectPoint(texts[0]["points"][0], c.sign > 0 ? 1000 : 1000 - len, 1500);
  }
}

TEST_F(AnnotLead, AngleCandidatesComeFromTheMemberAndCycleBackToTheFirst) {
  // a round run turning toward (5000, 2000): the second straight runs at the elbow's angle
  // (about 45 degrees), so its candidates are 0, its own direction and 90, and it prefers its
  // own direction; -1 stands for that direction below
  struct Case {
    int choices;
    double angle;
  };
  const double r = 3.14159265358979323846 / 180;
  for (const Case& c : {Case{0, -1}, Case{1, 90}, Case{2, 0}, Case{3, -1}}) {
    SCOPED_TRACE(c.choices);
    SetUp();
    ASSERT_TRUE(run("run route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 0\nmove 3000 0\npoint 3000 0\n"
                    "move 5000 2000\npoint 5000 2000\nkey escape\nkey escape\n"));
    uint32_t second = 0;
    double own = 0;
    for (const json& f : figures("0x500"))
      if (f["code"] == "DSPID01STT") {
        second = f["id"];
        const json& a = f["axis"];
        own = std::atan2(a[1][1].get<double>() - a[0][1].get<double>(), a[1][0].get<double>() - a[0][0].get<double>()) / r;
      }
    ASSERT_GT(own, 30);
    ASSERT_LT(own, 60);
    const double angle = c.angle < 0 ? own : c.angle;
    std::string keys;
    for (int i = 0; i < c.choices; ++i) keys += "key choice\n";
    // the side is given ahead along the angle: the texts stand after the base
    const std::string side = std::to_string(6000 + 1000 * std::cos(angle * r)) + " " +
                             std::to_string(500 + 1000 * std::sin(angle * r));
    ASSERT_TRUE(run("run batdisp 501\npick " + std::to_string(second) + "\npanel 3784 1\n" + keys +
                    "point 6000 500\npoint " + side + "\nkey escape\n"));
    const double len = 3.5 * hs::test::drawing()->scaleDen / 2 * 5;   // "φ250": φ is two bytes
    const std::vector<json> leads = figures("0x60150");
    ASSERT_EQ(leads.size(), 1u);
    expectPoint(leads[0]["points"][2], 6000 + len * std::cos(angle * r), 500 + len * std::sin(angle * r));
  }
}

}  // namespace

namespace {

// ---- step 506: usage symbols -----------------------------------------------------------

class AnnotYoto : public Annot {
 protected:
  // The usage symbol the drawing's usage table gives the member's usage row.
  std::string usageSymbol(uint32_t id) {
    BGB_CZum* zum = hs::test::drawing();
    B_FigNode* m = bfigNode(zum, id);
    ZBA_Route route{};
    EXPECT_TRUE(bzaRead(hs::test::attrGroup(m, BZA_ROUTE), &route));
    const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
    const bool duct = route.sysClass == 2 || route.sysClass == 3;
    std::string cp932 = duct ? shoki->ductYoto[route.usage].symbol : shoki->pipeYoto[route.usage].symbol;
    return hs::cp932ToUtf8(cp932);
  }
};

TEST_F(AnnotYoto, SymbolStandsOnTheCentreLineAtTheFootOfThePick) {
  for (const MemberRun* r : {&kRect, &kRound, &kPipe}) {
    SCOPED_TRACE(r->kind);
    SetUp();
    ASSERT_TRUE(run(drawRun(*r, 0)));
    const uint32_t member = memberId();
    const std::string symbol = usageSymbol(member);
    ASSERT_FALSE(symbol.empty());
    // picked just beside the centre line (a rectangular duct's runs 200 above the drawn edge)
    const json start = figures("0x500")[0]["axis"][0];
    const double x = start[0].get<double>() + 1700.4, y = start[1].get<double>();
    std::ostringstream pick;
    pick << "run batdisp 506\npick " << x << " " << y + 0.6 << "\nkey escape\n";
    ASSERT_TRUE(run(pick.str()));
    const std::vector<json> texts = figures("0x50070");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"], symbol);
    EXPECT_NEAR(texts[0]["points"][0][0].get<double>(), x, 1e-6);
    EXPECT_NEAR(texts[0]["points"][0][1].get<double>(), y, 1e-6);
    EXPECT_EQ(linked(texts[0], "0x5500"), member);
    // the symbol is in the member's placement group, so that it goes with the member
    B_PlaceGroupElem mg, sg;
    ASSERT_TRUE(bpgPlaceGroupAttrGet(hs::test::figureById(member), &mg));
    ASSERT_TRUE(bpgPlaceGroupAttrGet(hs::test::figureById(texts[0]["id"].get<uint32_t>()), &sg));
    EXPECT_EQ(sg.id, mg.id);
  }
}

TEST_F(AnnotYoto, FittingPickedOffASegmentIsRefusedWithAMessage) {
  ASSERT_TRUE(run("run route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 0\nmove 3000 0\npoint 3000 0\n"
                  "move 5000 2000\npoint 5000 2000\nkey escape\nkey escape\n"));
  uint32_t elbow = 0;
  for (const json& f : figures("0x500"))
    if (f["code"] != "DSPID01STT") elbow = f["id"];
  ASSERT_TRUE(run("run batdisp 506\npick " + std::to_string(elbow) + "\nkey escape\n"));
  EXPECT_TRUE(figures("0x50070").empty());
  const json msgs = drawing()["messages"];
  ASSERT_FALSE(msgs.empty());
  EXPECT_EQ(msgs.back()["code"], "0x5004008F");
}

TEST_F(AnnotYoto, SeventeenthHiddenSymbolAsksFirstAndNoLeavesTheMember) {
  ASSERT_TRUE(run(drawRun(kRound, 0)));
  const json start = figures("0x500")[0]["axis"][0];
  auto at = [&](double dx) {
    std::ostringstream s;
    s << "pick " << start[0].get<double>() + dx << " " << start[1].get<double>() << "\n";
    return s.str();
  };
  std::string picks = "run batdisp 506\n";
  for (int i = 0; i < 16; ++i) picks += at(100 + 150 * i);
  ASSERT_TRUE(run(picks));
  EXPECT_EQ(figures("0x50070").size(), 16u);
  EXPECT_TRUE(drawing()["messages"].empty());   // up to 15 others: no question
  ASSERT_TRUE(run("answer no\n" + at(2600)));
  EXPECT_EQ(figures("0x50070").size(), 16u);
  ASSERT_TRUE(run("answer yes\n" + at(2700) + "key escape\n"));
  EXPECT_EQ(figures("0x50070").size(), 17u);
  const json msgs = drawing()["messages"];
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0]["code"], "0x500400BE");
  EXPECT_EQ(msgs[0]["inserts"], json::array({utf8(u8"用途記号")}));
}

// ---- step 509: the placement trigger --------------------------------------------------

TEST_F(Annot, PlacementTriggerDialogStoresTheChoiceUnlessCancelled) {
  AGB_sCSys.placementTrigger = 0;
  ASSERT_TRUE(run("dialog 4532 press 1269\ndialog 4532 ok\nrun batdisp 509\npoint 0 0\nkey escape\n"));
  EXPECT_EQ(AGB_sCSys.placementTrigger, 1);
  ASSERT_TRUE(run("dialog 4532 press 1270\ndialog 4532 cancel\nrun batdisp 509\npoint 0 0\nkey escape\n"));
  EXPECT_EQ(AGB_sCSys.placementTrigger, 1);
  ASSERT_TRUE(run("dialog 4532 press 1270\ndialog 4532 ok\nrun batdisp 509\npoint 0 0\nkey escape\n"));
  EXPECT_EQ(AGB_sCSys.placementTrigger, 0);
  // the trigger decides the guidance of the usage-symbol step
  size_t before = hs::events().size();
  ASSERT_TRUE(run("run batdisp 506\nkey escape\n"));
  bool plain = false;
  for (size_t i = before; i < hs::events().size(); ++i) plain |= hs::events()[i].kind == "prompt" && hs::events()[i].code == 16711;
  EXPECT_TRUE(plain);
}

}  // namespace

namespace {

// ---- step 508: a size text changed through its member ------------------------------------

class AnnotSize : public Annot {
 protected:
  // Draws a run of 5000 cut into straights at the standard length, annotates its first piece at
  // (1500, 800) and changes the text with the dialog actions given.
  void annotateAndChange(const MemberRun& r, const std::string& actions) {
    ASSERT_TRUE(run("set divideStraight 1\n" + drawRun5000(r)));
    ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(memberId()) + "\npoint 1500 800\nkey escape\n"));
    ASSERT_EQ(figures("0x50070").size(), 1u);
    ASSERT_TRUE(run(actions + "run batdisp 508\npick 1500 800\nkey escape\n"));
  }
  static std::string drawRun5000(const MemberRun& r) {
    std::ostringstream s;
    s << "run route\npanel 1039 \"" << r.kind << "\"\n" << r.sizes
      << "point 0 0\nmove 5000 0\npoint 5000 0\nkey escape\nkey escape\n";
    return s.str();
  }
};

TEST_F(AnnotSize, NewSizeRebuildsTheWholeRunStillJoinedAndTheTextFollows) {
  struct Case {
    const MemberRun* run;
    const char* actions;
    double w, h;              // the ports' sizes after the change (h 0: not looked at)
    const char8_t* text;
  };
  const Case cases[] = {
      {&kRect, "dialog 4129 set 1293 600\ndialog 4129 set 1294 250\ndialog 4129 ok\n", 600, 250, u8"600x250"},
      {&kRound, "dialog 4129 set 1293 300\ndialog 4129 ok\n", 300, 0, u8"φ300"},
      {&kPipe, "dialog 4129 set 1684 65\ndialog 4129 ok\n", 65, 0, u8"65A"},
      // a nominal size above 80 up to 90 is not made: it becomes 100
      {&kPipe, "dialog 4129 set 1684 85\ndialog 4129 ok\n", 100, 0, u8"100A"},
      // The spins step by the drawing settings: W and H by 50 below 1000 and by 100 from it, a
      // diameter by 25 below 300, by 50 below 600 and by 100 from it. Up adds a step; down
      // keeps a size that would fall below 0.
      {&kRect,
       "dialog 4129 set 1293 950\ndialog 4129 set 1838 2\ndialog 4129 set 1294 950\ndialog 4129 set 1839 2\n"
       "dialog 4129 ok\n",
       1100, 1100, u8"1100x1100"},
      {&kRound, "dialog 4129 set 1293 250\ndialog 4129 set 1838 3\ndialog 4129 ok\n", 350, 0, u8"φ350"},
      {&kRound, "dialog 4129 set 1293 550\ndialog 4129 set 1838 2\ndialog 4129 ok\n", 700, 0, u8"φ700"},
      {&kRect, "dialog 4129 set 1293 30\ndialog 4129 set 1838 down\ndialog 4129 ok\n", 30, 300, u8"30x300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    SetUp();
    annotateAndChange(*c.run, c.actions);
    const std::vector<json> members = figures("0x500");
    ASSERT_GE(members.size(), 2u);   // cut at the standard length
    for (size_t i = 0; i < members.size(); ++i) {
      const json& ports = members[i]["ports"];
      for (const json& p : ports) {
        EXPECT_EQ(p["size"][0], c.w);
        if (c.h) {
          EXPECT_EQ(p["size"][1], c.h);
        }
      }
      // inner joints kept: each piece is joined to the next
      if (i + 1 < members.size()) {
        EXPECT_EQ(ports[1]["partner"], members[i + 1]["id"]);
      }
    }
    const std::vector<json> texts = figures("0x50070");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"], utf8(c.text));
    EXPECT_EQ(linked(texts[0], "0x5500"), members[0]["id"]);
  }
}

TEST_F(AnnotSize, RefusedSizeKeepsTheDialogOpenAndCancelChangesNothing) {
  struct Case {
    int design;
    const char* w;
    const char* h;
    const char* code;
  };
  for (const Case& c : {Case{0, "70000", "300", "0x5004001D"}, Case{1, "0", "300", "0x500400D3"}}) {
    SCOPED_TRACE(c.code);
    SetUp();
    AGB_sCSys.SetSekkeiMode(c.design);
    annotateAndChange(kRect, std::string("dialog 4129 set 1293 ") + c.w + "\ndialog 4129 set 1294 " + c.h +
                                 "\ndialog 4129 ok\ndialog 4129 cancel\n");
    AGB_sCSys.SetSekkeiMode(0);
    const json msgs = drawing()["messages"];
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.back()["code"], c.code);
    for (const json& m : figures("0x500")) EXPECT_EQ(m["ports"][0]["size"][0], 400);
    EXPECT_EQ(figures("0x50070")[0]["text"], "400x300");
  }
}

}  // namespace

namespace {

// The pipe sizes of the size dialog come from the standard-length master of the member's pipe
// kind; the master's "PFLG" block stands in for a missing kind.
TEST_F(AnnotSize, PipeSizesAreTheMastersSizesOfThePipeKind) {
  struct Case {
    bool ownKind;        // the file has a block of the pipe's own kind (written in lower case)
    const char* pick;    // the list row chosen
    double size;
  };
  for (const Case& c : {Case{true, "#2", 32}, Case{false, "#1", 65}}) {
    SCOPED_TRACE(c.ownKind);
    SetUp();
    ASSERT_TRUE(run("set divideStraight 1\n" + drawRun5000(kPipe)));
    BGB_CZum* zum = hs::test::drawing();
    ZBA_Route route{};
    ASSERT_TRUE(bzaRead(hs::test::attrGroup(bfigNode(zum, memberId()), BZA_ROUTE), &route));
    std::string code(ZGB_sCSys.GetShoki(zum)->pipeYoto[route.usage].pipeFamily, 4);
    for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::vector<KmtRecordSpec> blocks = {{"PXXX", {15, 20}}, {"PFLG", {50, 65, 80}}};
    if (c.ownKind) blocks.insert(blocks.begin() + 1, KmtRecordSpec{code, {20, 25, 32, 40}});
    TempFolder dir("annot_kmt");
    std::filesystem::create_directories(dir.path + "/Bzi_kmt");
    dir.write("Bzi_kmt/TEIJAKMS.KMT", kmtBytes(blocks));
    const std::string keepCommon = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
    const std::string keepProgram = BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip();
    BGB_sCSys.pathData.SetDirs(dir.path + "/", keepProgram);
    ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(memberId()) + "\npoint 1500 800\nkey escape\n"));
    ASSERT_TRUE(run(std::string("dialog 4129 set 1684 \"") + c.pick + "\"\ndialog 4129 ok\n" +
                    "run batdisp 508\npick 1500 800\nkey escape\n"));
    BGB_sCSys.pathData.SetDirs(keepCommon, keepProgram);
    for (const json& m : figures("0x500")) EXPECT_EQ(m["ports"][0]["size"][0], c.size);
  }
}

// ---- step 505: the UP/DN annotation of a vertical run ---------------------------------------

// A run of each kind drawn by the route command from (0, 0) to (3000, 0) at 2650 and on at 4000
// to (6000, 0): the bend where the run leaves the plan is picked, the step follows the run to
// the bend where it is level again, and the text tells the level of the member's bottom there
// (half its size below the run's centre line); picking the upper bend gives the drop from 4000.
// A straight piece of the run is refused.
TEST_F(Annot, UpDnTextOfARiseAndADropOfEveryKind) {
  struct Case {
    const MemberRun* r;
    double lowerX, upperX, y;   // a point on each bend's level leg (a rectangular run is drawn
                                // by its edge: its centre line at y = 200)
    const char8_t* up;          // the texts by the lower and the upper bend
    const char8_t* down;
  } cases[] = {{&kRect, 2500, 3500, 200, u8"UP 下端FL+2500", u8"DN 下端FL+4000"},
               {&kRound, 2900, 3100, 0, u8"UP 下端FL+2525", u8"DN 下端FL+3875"},
               {&kPipe, 2950, 3050, 0, u8"UP 下端FL+2625", u8"DN 下端FL+3975"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r->kind);
    SetUp();
    std::ostringstream s;
    s << "run route\npanel 1039 \"" << c.r->kind << "\"\n" << c.r->sizes
      << "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4000\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\n";
    ASSERT_TRUE(run(s.str()));
    const std::vector<json> members = figures("0x500");
    ASSERT_EQ(members.size(), 5u);
    // Refused on the first straight: the member is asked again.
    ASSERT_TRUE(run("run batdisp 505\npick " + std::to_string(uint32_t(members[0]["id"])) + "\n"));
    EXPECT_EQ(hs::wizard::currentInput(), 0);
    ASSERT_TRUE(run("key escape\n"));
    for (double y : {1500.0, -1500.0}) {
      const double x = y > 0 ? c.lowerX : c.upperX;
      std::ostringstream step;
      step << "run batdisp 505\npick " << x << " " << c.y << "\nmove 2000 " << y << "\npoint 2000 " << y << "\nkey escape\n";
      ASSERT_TRUE(run(step.str()));
    }
    const std::vector<json> texts = figures("0x50070");
    ASSERT_EQ(texts.size(), 4u);   // each annotation: the UP/DN text and the bend's R text
    EXPECT_EQ(texts[0]["text"], utf8(c.up));
    EXPECT_EQ(texts[0]["points"][0][1], 1500);
    EXPECT_EQ(texts[2]["text"], utf8(c.down));
    EXPECT_EQ(texts[2]["points"][0][1], -1500);
    // Tied to the run's first member and, as its second, to the last: the two bends.
    EXPECT_EQ(linked(texts[0], "0x5500"), members[1]["id"]);
    EXPECT_EQ(linked(texts[0], "0x5501"), members[2]["id"]);
    EXPECT_EQ(linked(texts[2], "0x5500"), members[2]["id"]);
    EXPECT_EQ(linked(texts[2], "0x5501"), members[1]["id"]);
  }
}

}  // namespace

// ---- step 510: the text settings of annotation texts -------------------------------------------

// Texts on a rectangular duct, a round duct and a pipe picked together: a position chosen for
// one kind of member goes to the texts on that kind alone ("中央" for round ducts, a distance of
// 2.5 outside for pipes), the rectangular duct's text keeps its own.
TEST_F(Annot, TextSetPositionGoesToTheTextsOnItsKindOfMemberOnly) {
  struct Want {
    const MemberRun* run;
    int outside;
    double spacing;
  };
  const Want wants[] = {{&kRect, 1, 0}, {&kRound, 0, 0}, {&kPipe, 1, 2.5}};
  double y = 0;
  for (const Want& w : wants) {
    ASSERT_TRUE(run(drawRun(*w.run, y)));
    const uint32_t member = figures("0x500").back()["id"];
    ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(member) + "\nmove 1500 " + std::to_string(y + 800) +
                    "\npoint 1500 " + std::to_string(y + 800) + "\nkey escape\n"));
    y += 2000;
  }
  std::vector<json> texts = figures("0x50070");
  ASSERT_EQ(texts.size(), 3u);
  std::string picks;
  for (const json& t : texts) picks += "pick " + std::to_string(uint32_t(t["id"])) + "\n";
  ASSERT_TRUE(run("dialog 4615 set 3605 1\ndialog 4615 set 3614 2.5\ndialog 4615 ok\nrun batdisp 510\n" + picks +
                  "key enter\nkey escape\n"));
  texts = figures("0x50070");
  ASSERT_EQ(texts.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(wants[i].run->kind);
    EXPECT_EQ(texts[i]["text"], utf8(wants[i].run->text));
    EXPECT_EQ(texts[i]["layout"]["outside"], wants[i].outside);
    EXPECT_DOUBLE_EQ(double(texts[i]["layout"]["memberSpacing"]), wants[i].spacing);
    EXPECT_DOUBLE_EQ(double(texts[i]["format"]["height"]), 3.5);   // nothing else changed (pattern 1)
  }
}

// Texts that lie on one layer are offered the colour of that layer ("随層", after the colour
// numbers): chosen, every picked text takes the colour by layer (0x100).
TEST_F(Annot, TextSetOffersTheColourOfTheLayerTheTextsShare) {
  for (double y : {0.0, 2000.0}) {
    ASSERT_TRUE(run(drawRun(kRect, y)));
    const uint32_t member = figures("0x500").back()["id"];
    ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(member) + "\nmove 1500 " + std::to_string(y + 800) +
                    "\npoint 1500 " + std::to_string(y + 800) + "\nkey escape\n"));
  }
  std::vector<json> texts = figures("0x50070");
  ASSERT_EQ(texts.size(), 2u);
  const int32_t layer = bgbLayerAdd(hs::test::drawing(), 1, "傍記");
  ASSERT_NE(layer, 0);
  std::string picks;
  for (const json& t : texts) {
    hs::test::setLayer(bfigNode(hs::test::drawing(), uint32_t(t["id"])), layer);
    picks += "pick " + std::to_string(uint32_t(t["id"])) + "\n";
  }
  ASSERT_TRUE(run("dialog 4615 set 1020 " + utf8(u8"随層") + "\ndialog 4615 ok\nrun batdisp 510\n" + picks +
                  "key enter\nkey escape\n"));
  texts = figures("0x50070");
  ASSERT_EQ(texts.size(), 2u);
  for (const json& t : texts) EXPECT_EQ(t["color"], 0x100) << t.dump();
}

// A changed height that the host refuses keeps the dialog open; the texts are left as they were.
TEST_F(Annot, TextSetRefusedHeightKeepsTheDialogOpen) {
  ASSERT_TRUE(run(drawRun(kRect, 0)));
  const uint32_t member = memberId();
  ASSERT_TRUE(run("run batdisp 504\npick " + std::to_string(member) + "\nmove 1500 800\npoint 1500 800\nkey escape\n"));
  const uint32_t text = figures("0x50070").at(0)["id"];
  ASSERT_TRUE(run("dialog 4615 set 1110 -2.5\ndialog 4615 ok\nanswer ok\ndialog 4615 cancel\nrun batdisp 510\npick " +
                  std::to_string(text) + "\nkey enter\nkey escape\n"));
  const json t = figures("0x50070").at(0);
  EXPECT_DOUBLE_EQ(double(t["format"]["height"]), 3.5);   // pattern 1 of a new drawing, as placed
  const json d = drawing();
  ASSERT_EQ(d["messages"].size(), 1u);
  EXPECT_EQ(d["dialogs"].back()["answer"], "cancel");
}

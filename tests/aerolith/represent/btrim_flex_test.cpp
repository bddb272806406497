// "btrim" where two picked members cross, one of them a bent flexible duct: the duct crosses
// only where its legs run, not along the line between its ends. A round duct of 250 along y 0
// drawn by "route", a flexible duct of 200 laid by route step 506 from its tee at x 2300 up to
// y 3000 and on to x 3000, a pipe from (2600, 1100) to (3500, 1100) beside it (the line between
// the duct's ends passes the pipe's start) and a pipe from (2000, 2000) to (2600, 2000) that its
// leg along x 2300 crosses, both pipes at the duct's level.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "AcmdHideArea.h"
#include "figstore.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "session_runner.h"

using nlohmann::json;

namespace {

const char* kDrawing = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#2"
panel 1669 50
point 2600 1100
point 3500 1100
key escape
key escape
run route
panel 1039 "#2"
panel 1669 50
point 2000 2000
point 2600 2000
key escape
key escape
run route
panel 1039 "#1"
panel 1040 250
point 0 0
move 6000 0
point 6000 0
key escape
key escape
expect idle
run route 506
pick 1000 0
panel 3291 1
panel 1001 "#3"
panel 1016 4500
panel 1015 200
hold shift
point 3000 3000
hold none
key enter
key enter
expect status 0x2000022
key escape
)";

json figures() { return json::parse(hs::test::drawingJson())["figures"]; }

TEST(BtrimFlexible, ABentFlexibleDuctCrossesWhereItsLegsRun) {
  struct Case {
    const char* name;
    double pipeY;       // the pipe picked first, at a point on it
    const char* pick;   // its pick, then the duct's
    const char* answer;   // the status after the second pick (none: the step ends at once; a
                          // pipe crossed by one leg only does not overlap the duct over a
                          // stretch, so no area is asked)
    bool hidden;        // the pipe hidden under the duct across its leg at x 2300
  };
  const Case cases[] = {{"the pipe beside the duct's ends", 1100, "pick 3000 1100\npick 2700 3000\n", nullptr, false},
                        {"the pipe under its leg", 2000, "pick 2100 2000\npick 2300 2500\n", nullptr, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    hs::resetAll();
    hs::test::SessionRunner session;
    ASSERT_TRUE(session.run("drawing", kDrawing));
    json flex;
    for (const json& f : figures())
      if (f.value("code", "") == "DFLXDFL003") flex = f;
    ASSERT_FALSE(flex.is_null());
    const double width = flex["ports"][0]["size"][0];
    std::ostringstream s;
    s << "run btrim\n" << k.pick;
    if (k.answer) s << "expect status " << k.answer << "\nkey enter\n";
    s << "key escape\n";
    ASSERT_TRUE(session.run("btrim", s.str()));
    for (const json& f : figures()) {
      if (f.value("code", "") == "DFLXDFL003") {
        EXPECT_FALSE(f.contains("hiddenParts")) << "the duct is in front of the pipe or crosses none";
        continue;
      }
      if (f.value("code", "") != "PIPEPSGP" || f["axis"][0][1] != k.pipeY) continue;
      ASSERT_EQ(f.contains("hiddenParts"), k.hidden);
      if (!k.hidden) continue;
      const json& h = f["hiddenParts"][0];
      EXPECT_EQ(h["partner"], flex["id"]);
      EXPECT_NEAR(h["from"][0].get<double>(), 2300 - width / 2, 1e-6);
      EXPECT_NEAR(h["to"][0].get<double>(), 2300 + width / 2, 1e-6);
    }
  }
}

// A pipe from (2000, 2600) to (2700, 3400) passes under both legs of the duct, by its bend at
// (2300, 3000): two of the duct's segments touch the pipe's hide regions, so the two overlap and
// the area is asked. The pipe is hidden under the duct across its first leg (x 2200 to 2400,
// the middle near (2300, 2943)): by Enter at the area, or by a rectangle about that middle; a
// rectangle further along the pipe hides nothing.
TEST(BtrimFlexible, ADuctCrossingAPipeWithBothLegsAsksForTheArea) {
  struct Case {
    const char* name;
    const char* area;
    bool hidden;
  };
  const Case cases[] = {{"a rectangle about the crossing", "point 2250 2900\npoint 2350 2990\n", true},
                        {"a rectangle further along the pipe", "point 2500 3150\npoint 2700 3350\n", false},
                        {"Enter at the area", "key enter\n", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    hs::resetAll();
    hs::test::SessionRunner session;
    ASSERT_TRUE(session.run("drawing", std::string(kDrawing) +
                                           "run route\npanel 1039 \"#2\"\npanel 1669 50\npoint 2000 2600\npoint 2700 3400\n"
                                           "key escape\nkey escape\n"));
    std::ostringstream s;
    s << "run btrim\npick 2175 2800\npick 2300 2500\nexpect status 0xC300001\n" << k.area << "expect status 0x2000022\nkey escape\n";
    ASSERT_TRUE(session.run("btrim", s.str()));
    json flex, pipe;
    for (const json& f : figures()) {
      if (f.value("code", "") == "DFLXDFL003") flex = f;
      if (f.value("code", "") == "PIPEPSGP" && f["axis"][0][0] == 2000 && f["axis"][0][1] == 2600) pipe = f;
    }
    ASSERT_FALSE(flex.is_null());
    ASSERT_FALSE(pipe.is_null());
    EXPECT_FALSE(flex.contains("hiddenParts"));
    ASSERT_EQ(pipe.contains("hiddenParts"), k.hidden);
    if (!k.hidden) continue;
    ASSERT_EQ(pipe["hiddenParts"].size(), 1u);
    const json& h = pipe["hiddenParts"][0];
    EXPECT_EQ(h["partner"], flex["id"]);
    EXPECT_NEAR(h["from"][0].get<double>(), 2300 - 100, 1e-6);
    EXPECT_NEAR(h["to"][0].get<double>(), 2300 + 100, 1e-6);
  }
}

// Members that cannot overlap: the ducts and pipes of the drawing are straight, so any two of
// them cross once at most and the overlap test answers 0 for them, whatever they cross; the
// flexible duct overlaps the pipe under both its legs only.
TEST(BtrimFlexible, OnlyAnOutlinedMemberOverlapsOverAStretch) {
  hs::resetAll();
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("drawing", std::string(kDrawing) +
                                         "run route\npanel 1039 \"#2\"\npanel 1669 50\npoint 2000 2600\npoint 2700 3400\n"
                                         "key escape\nkey escape\n"));
  B_FigNode *flex = nullptr, *diagonal = nullptr, *underLeg = nullptr, *duct = nullptr;
  for (const json& f : figures()) {
    B_FigNode* n = hs::test::figureById(f["id"].get<uint32_t>());
    if (f.value("code", "") == "DFLXDFL003") flex = n;
    else if (f.value("code", "") == "PIPEPSGP" && f["axis"][0][1] == 2600) diagonal = n;
    else if (f.value("code", "") == "PIPEPSGP" && f["axis"][0][1] == 2000) underLeg = n;
    else if (f.value("code", "").rfind("D", 0) == 0 && f["axis"][0][1] == 0 && !duct) duct = n;
  }
  ASSERT_TRUE(flex && diagonal && underLeg && duct);
  EXPECT_EQ(acdHideMembersOverlap(flex, diagonal), 1);
  EXPECT_EQ(acdHideMembersOverlap(diagonal, flex), 1);
  EXPECT_EQ(acdHideMembersOverlap(flex, underLeg), 0);
  EXPECT_EQ(acdHideMembersOverlap(diagonal, underLeg), 0);
  EXPECT_EQ(acdHideMembersOverlap(duct, underLeg), 0);
  EXPECT_EQ(acdHideOutlinesCross(flex, flex), 1) << "a bent point list lies on itself at every segment";
}

}  // namespace

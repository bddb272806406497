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
    const char* answer;   // the status after the second pick (none: the step ends at once)
    bool hidden;        // the pipe hidden under the duct across its leg at x 2300
  };
  const Case cases[] = {{"the pipe beside the duct's ends", 1100, "pick 3000 1100\npick 2700 3000\n", nullptr, false},
                        {"the pipe under its leg", 2000, "pick 2100 2000\npick 2300 2500\n", "0xC300001", true}};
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

}  // namespace

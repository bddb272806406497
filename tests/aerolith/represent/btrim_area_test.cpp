// "btrim 502" collects the members of its rectangle with the drawing's hide clearances: a
// flexible duct counts only where its outline, grown by the clearance across its axis, reaches
// the rectangle, not where merely its box does. Seen through what the step does with two members
// or more: it clears the hidden parts inside the rectangle before hiding again, so a pipe's
// hidden-line stretch there goes only when the flexible duct beside it was taken too.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "figstore.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "session_runner.h"
#include "host_test.h"

using nlohmann::json;

namespace {

// A pipe from (2600, 1100) to (3500, 1100), a round duct of 250 along y 0 drawn by "route" and a
// flexible duct of 200 laid by route step 506 from its tee at x 2300 up to y 3000 and on to
// x 3000; the pipe given the hidden-line style from x 2650 to 2680 by "btrim 504".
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
run btrim 504
pick 2650 1100
point 2680 1100
expect status 0x2000022
key escape
)";

class BtrimArea : public HostTest {
 protected:
  // Whether the pipe keeps its hidden-line stretch.
  static bool styled() {
    for (const json& h : figure("PIPEPSGP").value("hiddenParts", json::array()))
      if (h["style"] == 1) return true;
    return false;
  }
  static json figure(const char* code) {
    const json d = json::parse(hs::test::drawingJson());
    for (const json& f : d["figures"])
      if (f.value("code", "") == code) return f;
    return json();
  }
};

TEST_F(BtrimArea, AFlexibleDuctCountsWhereItsClearanceReaches) {
  constexpr double kLeft = 2550;   // the rectangle's left side; it runs to x 2700, y 1000 to 1200
  struct Case {
    const char* name;
    double clearance;   // across the axis, before the drawing's scale values; 0 for the new drawing's own
    bool taken;
  };
  // The flexible duct's side lies at x 2400; the gap to the rectangle is 150 in the drawing.
  const Case cases[] = {{"the new drawing's clearance", 0, false},
                        {"just short", 149.9, false},
                        {"reaching the rectangle", 150, true},
                        {"beyond it", 200, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    hs::resetAll();
    hs::test::SessionRunner session;
    ASSERT_TRUE(session.run("drawing", kDrawing));
    const json flex = figure("DFLXDFL003");
    ASSERT_FALSE(flex.is_null());
    const double side = 2300 + flex["ports"][0]["size"][0].get<double>() / 2;
    const BGB_CZum* zum = hs::test::drawing();
    ASSERT_NEAR((kLeft - side) / (zum->scale2 / zum->scale1), 150, 1e-9) << "the threshold of the cases";
    ASSERT_TRUE(styled());
    std::ostringstream s;
    if (k.clearance > 0) s << "set hideClearance1 " << k.clearance << '\n';
    s << "run btrim 502\npoint " << kLeft << " 1000\npoint 2700 1200\nexpect status 0x2000022\nkey escape\n";
    ASSERT_TRUE(session.run("btrim", s.str()));
    EXPECT_EQ(!styled(), k.taken);
  }
}

}  // namespace

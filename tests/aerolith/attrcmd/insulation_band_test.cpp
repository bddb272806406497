// The band "bhoon 504" shows while the new end of a member's insulation is pointed at: from the
// insulation's fixed end to the cursor's place along the member, across the member's width and
// the insulation on both sides; the end taken is the band's far end.
#include <gtest/gtest.h>

#include <string>

#include "geomtypes.h"
#include "drawing_view.h"
#include "session_runner.h"
#include "win32/win32_internal.h"

namespace {

// A rectangular duct 400 wide from (0, 0) to (6000, 0) (its centre line at y = 200) with
// insulation 25 thick over its whole length.
const char* kInsulated = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#0"
point 0 0
move 6000 0
point 6000 0
key escape
key escape
run bhoon
pick 1
dialog 4585 set 3362 25
dialog 4585 ok
key enter
key escape
)";

TEST(InsulationBand, FromTheFixedEndToTheCursorAcrossTheInsulatedMember) {
  struct Case {
    const char* pick;       // the near end is the one nearer the pick
    tagRPT cursor;
    tagRPT lo, hi;          // the band's corners: 200 + 25 either side of the centre line
  } cases[] = {
      {"pick 5800 200", {4000, 300}, {0, -25}, {4000, 425}},     // fixed at the start
      {"pick 300 200", {2000, 900}, {2000, -25}, {6000, 425}},   // fixed at the end: the band runs back
      {"pick 300 200", {7000, 100}, {6000, -25}, {7000, 425}},   // beyond the fixed end
  };
  for (const Case& c : cases) {
    hs::test::SessionRunner session;
    ASSERT_TRUE(session.run("insulated", kInsulated));
    ASSERT_TRUE(session.run("pick", std::string("run bhoon 504\n") + c.pick + "\n"));
    hs::clearEvents();
    ASSERT_TRUE(session.run("move", "move " + std::to_string(c.cursor.x) + " " + std::to_string(c.cursor.y) + "\n"));
    tagRPT a{}, b{};
    ASSERT_TRUE(hs::test::lastRubberArea(&a, &b)) << c.pick << " " << c.cursor.x;
    EXPECT_NEAR(a.x, c.lo.x, 1e-6) << c.pick << " " << c.cursor.x;
    EXPECT_NEAR(a.y, c.lo.y, 1e-6);
    EXPECT_NEAR(b.x, c.hi.x, 1e-6);
    EXPECT_NEAR(b.y, c.hi.y, 1e-6);
    ASSERT_TRUE(session.run("end", "key escape\nkey escape\n"));
  }
}

}  // namespace

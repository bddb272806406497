// What "btrim 504" shows while the second point is given: the stretch of the picked member's axis
// from the pick to the foot of the cursor, as the hidden-line style would take it, kept within
// the member, while the drawing is unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "session_runner.h"

namespace {

// A pipe straight along y 0 from 0 to 4000, drawn by "route" at FL 2650; "btrim 504" picks it
// at x 1000.
const char* kPick = R"(load aerolith
new
run route
panel 1039 "#2"
panel 1669 50
point 0 0
point 4000 0
key escape
key escape
run btrim 504
pick 1000 0
)";

TEST(BtrimPreview, TheStretchFromThePickToTheCursor) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("pick", kPick));
  const size_t figures = hs::test::figures(hs::test::drawing()).size();
  struct Case {
    const char* move;
    double from, to;   // the stretch shown along x, on the axis (y 0)
  };
  // Beside the member the foot of the cursor counts; beyond its end the stretch stops there;
  // behind the pick it runs the other way.
  const Case cases[] = {{"move 2500 300\n", 1000, 2500}, {"move 5000 0\n", 1000, 4000}, {"move 400 -200\n", 400, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    hs::test::clearPreviewForms();
    ASSERT_TRUE(session.run("move", c.move));
    const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 2u);
    EXPECT_NEAR(shown[0][0].x, c.from, 1e-6);
    EXPECT_NEAR(shown[0][1].x, c.to, 1e-6);
    EXPECT_NEAR(shown[0][0].y, 0, 1e-6);
    EXPECT_NEAR(shown[0][1].y, 0, 1e-6);
  }
  EXPECT_EQ(hs::test::figures(hs::test::drawing()).size(), figures);
  ASSERT_TRUE(session.run("leave", "key escape\nkey escape\n"));
}

}  // namespace

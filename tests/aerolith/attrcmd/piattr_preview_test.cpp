// What "piattr" shows while the end to refit is pointed at: the joint the point makes, its centre
// line from the end that stays to the refitted end; after the click the joint's ends are those
// shown.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "session_runner.h"
#include "drawing_view.h"
#include "figure_by_code.h"

namespace {

// A 100A pipe to (3000, 0) and a 32A pipe from (6000, 0) to it, joined by a straight joint.
const char* kRun = R"(load aerolith
new
set divideStraight 0
set pipeSizeFlag 0
run route
panel 1039 "#2"
panel 1669 100
point 0 0
move 3000 0
point 3000 0
key escape
key escape
run route
panel 1039 "#2"
panel 1669 32
point 6000 0
move 3000 0
point 3000 0
key enter
key escape
run piattr
pick 3045 0
key choice
move 3300 0
)";

// The shown polyline of four points (the joint's centre line), or an empty list.
std::vector<tagRPT3> centreLine() {
  for (const std::vector<tagRPT3>& f : hs::test::previewForms())
    if (f.size() == 4) return f;
  return {};
}

TEST(PipeAttrPreview, TheJointShownIsTheJointMade) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("preview", kRun));
  const std::vector<tagRPT3> shown = centreLine();
  ASSERT_EQ(shown.size(), 4u);
  // From the 100A end that stays at 3000 on the run to the 32A end set off by
  // (114.3 - 42.7) / 2 to the left of the run (drawn towards -x: +y).
  EXPECT_NEAR(shown[0].x, 3000, 1e-6);
  EXPECT_NEAR(shown[0].y, 0, 1e-6);
  EXPECT_NEAR(shown[3].x, 3091, 1e-6);
  EXPECT_NEAR(shown[3].y, 35.8, 1e-6);
  ASSERT_TRUE(session.run("confirm", "point 3300 0\nkey escape\n"));
  B_FigNode* joint = figureWithCode(hs::test::drawing(), "JNEJT01ESC");
  ASSERT_NE(joint, nullptr);
  const hs::test::FigureView dView = hs::test::view(joint);
    const hs::test::FigureView* d = &dView;
  ASSERT_EQ(d->ports.size(), 2u);
  EXPECT_NEAR(d->ports[0].pos.x, shown[0].x, 1e-6);
  EXPECT_NEAR(d->ports[0].pos.y, shown[0].y, 1e-6);
  EXPECT_NEAR(d->ports[1].pos.x, shown[3].x, 1e-6);
  EXPECT_NEAR(d->ports[1].pos.y, shown[3].y, 1e-6);
}

}  // namespace

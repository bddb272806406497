// What "ddcattri 503" shows while the point moves: the branch run on the tap as the current line
// puts it; after the click the run lies where it was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "session_runner.h"
#include "drawing_view.h"
#include "figure_by_code.h"

namespace {

// A duct of 400 x 300 along x at 2650 and a branch of 200 x 200 taken off its side at x = 3000.
const char* kRun = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#0"
panel 1031 400
panel 1032 300
point 0 0
move 6000 0
point 6000 0
key escape
key escape
run route
panel 1039 "#0"
panel 1031 200
panel 1032 200
point 3000 0
move 3000 3000
point 3000 3000
key escape
key escape
run ddcattri 503
pick 1000 200
key choice
key choice
move 3100 500
)";

TEST(TapAlignPreview, TheRunShownIsTheRunMade) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("preview", kRun));
  // The line is kept from run to run: the run's centre lies on one of the face's three lines,
  // 2650 + (300 - 200) / 2, 2650 or 2650 - (300 - 200) / 2, all of the run at one level.
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_EQ(shown.size(), 2u);   // the transition and the straight
  ASSERT_FALSE(shown[0].empty());
  const double z = shown[0][0].z;
  EXPECT_TRUE(std::fabs(z - 2700) < 1e-6 || std::fabs(z - 2650) < 1e-6 || std::fabs(z - 2600) < 1e-6) << z;
  double far = 0;
  for (const auto& f : shown)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.z, z, 1e-6);
      far = std::max(far, p.y);
    }
  EXPECT_NEAR(far, 3000, 1e-6);
  ASSERT_TRUE(session.run("confirm", "point 3100 500\nkey escape\n"));
  B_FigNode* transition = figureWithCode(hs::test::drawing(), "DDCTD01SCT");
  ASSERT_NE(transition, nullptr);
  for (const hs::test::PortView& p : hs::test::portsOf(transition)) EXPECT_NEAR(p.pos.z, z, 1e-6);
}

// A second branch taken off the side of the branch's first straight at y = 1500 (to x = 4500).
const char* kAttached = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#0"
panel 1031 400
panel 1032 300
point 0 0
move 6000 0
point 6000 0
key escape
key escape
run route
panel 1039 "#0"
panel 1031 200
panel 1032 200
point 3000 0
move 3000 3000
point 3000 3000
move 5000 3000
point 5000 3000
key escape
key escape
run route
panel 1039 "#0"
panel 1031 150
panel 1032 150
point 3000 1500
move 4500 1500
point 4500 1500
key escape
key escape
run ddcattri 503
pick 1000 200
move 3100 500
)";

TEST(TapAlignPreview, MembersStandingOnAMovedStraightAreShownWithIt) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("attached", kAttached));
  // The transition, the straight, the elbow and the straight beyond of the branch, and the
  // take-off on the straight's side with its own straight: six shapes at one of the face's lines.
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_EQ(shown.size(), 6u);
  const double z = shown[0][0].z;
  EXPECT_TRUE(std::fabs(z - 2700) < 1e-6 || std::fabs(z - 2650) < 1e-6 || std::fabs(z - 2600) < 1e-6) << z;
  int onSecond = 0;
  for (const auto& f : shown)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.z, z, 1e-6);
      if (std::fabs(p.y - 1500) < 1e-6 && p.x > 3050) ++onSecond;
    }
  EXPECT_GE(onSecond, 3);   // the take-off's two ends and the far end of its straight
  ASSERT_TRUE(session.run("confirm", "point 3100 500\nkey escape\n"));
  B_FigNode* far = nullptr;
  for (B_FigNode* n : hs::test::figures())
    for (const hs::test::PortView& p : hs::test::portsOf(n))
      if (std::fabs(p.pos.x - 4500) < 1e-6 && std::fabs(p.pos.y - 1500) < 1e-6) far = n;
  ASSERT_NE(far, nullptr);
  for (const hs::test::PortView& p : hs::test::portsOf(far)) EXPECT_NEAR(p.pos.z, z, 1e-6);
}

}  // namespace

// What "ddcattri" shows while the new place of an end (step 501) or of a joint (step 504) is
// pointed at: the ducts the point makes, as outlines at their width; after the click of step 501
// the duct's ends are those of the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "session_runner.h"
#include "drawing_view.h"
#include "figure_by_code.h"

namespace {

const char* kRun = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#0"
panel 1031 400
point 0 0
move 3000 0
point 3000 0
key escape
key escape
run ddcattri
pick 2900 200
move 4500 350
)";

TEST(EndMovePreview, TheOutlineShownIsTheDuctMade) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("preview", kRun));
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 5u);
  // The centre line at y = 200 from 0 to 4500 (the point's offset across the line left out), the
  // sides 200 to either side of it.
  double xs[2] = {1e9, -1e9}, ys[2] = {1e9, -1e9};
  for (const tagRPT3& p : shown[0]) {
    xs[0] = std::min(xs[0], p.x), xs[1] = std::max(xs[1], p.x);
    ys[0] = std::min(ys[0], p.y), ys[1] = std::max(ys[1], p.y);
  }
  EXPECT_NEAR(xs[0], 0, 1e-6);
  EXPECT_NEAR(xs[1], 4500, 1e-6);
  EXPECT_NEAR(ys[0], 0, 1e-6);
  EXPECT_NEAR(ys[1], 400, 1e-6);
  ASSERT_TRUE(session.run("confirm", "point 4500 350\nkey escape\n"));
  B_FigNode* duct = figureWithCode(hs::test::drawing(), "DDCTD01STT");
  ASSERT_NE(duct, nullptr);
  const hs::test::FigureView dView = hs::test::view(duct);
    const hs::test::FigureView* d = &dView;
  ASSERT_EQ(d->ports.size(), 2u);
  EXPECT_NEAR(d->ports[1].pos.x, xs[1], 1e-6);
  EXPECT_NEAR(d->ports[0].pos.x, xs[0], 1e-6);
}

const char* kCutRun = R"(load aerolith
new
set divideStraight 1
run route
panel 1039 "#0"
panel 1031 400
point 0 0
move 6000 0
point 6000 0
move 6000 3000
point 6000 3000
key escape
key escape
run ddcattri 504
pick 1800 200
move 4000 200
)";

// "ddcattri 504": the joint of the first two straights (at 1820) moved to 4000 over the second
// (1820 to 3640) shows the first reaching from 0 to 4000 and the third from 4000 to 5200.
TEST(RunLengthPreview, TheOutlinesShownAreTheStraightsThatStay) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("preview", kCutRun));
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_EQ(shown.size(), 2u);
  std::vector<std::pair<double, double>> spans;
  for (const auto& f : shown) {
    double lo = 1e9, hi = -1e9;
    for (const tagRPT3& p : f) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    spans.push_back({lo, hi});
  }
  std::sort(spans.begin(), spans.end());
  EXPECT_NEAR(spans[0].first, 0, 1e-6);
  EXPECT_NEAR(spans[0].second, 4000, 1e-6);
  EXPECT_NEAR(spans[1].first, 4000, 1e-6);
  EXPECT_NEAR(spans[1].second, 5200, 1e-6);
}

}  // namespace

// "kiban 501": while the point is awaited, the label the panel would place follows the cursor as
// the host's preview (the frame of a new label, a circle of 10 on paper, at the drawing's scale
// 1:50: radius 250 around the cursor); with a field of the panel that is not valid nothing is
// drawn and the preview shown before stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "session_runner.h"

namespace {

class KibanPreview : public hs::test::SessionTest {
 protected:
  KibanPreview() : SessionTest("kiban_preview") {}
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nrun route\npoint 0 0\npoint 4000 0\nkey escape\nkey escape\nrun kiban\n"));
  }
  // The one outline of the last rubber band: closed, every point at `radius` from (cx, cy).
  static void expectCircle(double cx, double cy, double radius) {
    const auto& band = hs::test::previewForms();
    ASSERT_EQ(band.size(), 1u);
    const std::vector<tagRPT3>& pts = band[0];
    ASSERT_GE(pts.size(), 16u);
    EXPECT_NEAR(pts.front().x, pts.back().x, 1e-9);
    EXPECT_NEAR(pts.front().y, pts.back().y, 1e-9);
    for (const tagRPT3& p : pts) EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), radius, 1e-6);
  }
};

TEST_F(KibanPreview, TheLabelFollowsTheCursor) {
  ASSERT_TRUE(run("move 1000 500\n"));
  expectCircle(1000, 500, 250);
  ASSERT_TRUE(run("panel 3758 1\nmove 2500 -700\n"));   // a sanitary label alike
  expectCircle(2500, -700, 250);
  ASSERT_TRUE(run("point 2500 -700\nkey escape\n"));
}

TEST_F(KibanPreview, InvalidFieldsDrawNothing) {
  ASSERT_TRUE(run("move 1000 500\n"));
  struct Case {
    const char* control;
    const char* value;
  } const cases[] = {{"1134", "\"\""}, {"1135", "0"}, {"1135", "A0"}, {"1136", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + "=" + c.value);
    ASSERT_TRUE(run(std::string("panel ") + c.control + " " + c.value + "\nmove 3000 1500\n"));
    expectCircle(1000, 500, 250);
    ASSERT_TRUE(run("panel 1134 AHU\npanel 1135 1\npanel 1136 1\n"));
  }
  // valid again: the preview follows once more
  ASSERT_TRUE(run("move 3000 1500\n"));
  expectCircle(3000, 1500, 250);
  ASSERT_TRUE(run("key escape\n"));
}

}  // namespace

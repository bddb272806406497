// The lengths "ddcattri 504" writes beside the straights while a joint is dragged: the new length
// of each straight that stays, at the joint, read along the run.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framekit.h"
#include "session_runner.h"
#include "drawing_view.h"

namespace {

// A run of 400 x 300 cut at the standard length: #1 from 0 to 1820, #3 to 3640, #5 to 5200
// where the elbow turns it.
const char* kRun = R"(load aerolith
new
set divideStraight 1
run route
panel 1039 "#0"
panel 1031 400
panel 1032 300
point 0 0
move 6000 0
point 6000 0
move 6000 3000
point 6000 3000
key escape
key escape
run ddcattri 504
)";

struct Case {
  const char* steps;
  std::vector<std::string> texts;   // first the member that takes the picked end
  uint32_t align[2];
  double angle;
};

TEST(RunLengthLabels, TheNewLengthsStandAtTheJoint) {
  const Case cases[] = {
      // The joint of #1 and #3 dragged forward to 2500: #1 1820 -> 2500, #3 1820 -> 1140; the
      // picked end's member runs back towards -x (180 degrees): turned, codes 9 and 8.
      {"pick 1800 200\nmove 2500 200\n", {"2500", "1140"}, {9, 8}, 0},
      // The run's free start dragged to -500: #1 alone, 2320; it runs towards +x from there.
      {"pick 100 200\nmove -500 200\n", {"2320"}, {8, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    hs::test::SessionRunner session;
    ASSERT_TRUE(session.run("run", std::string(kRun) + c.steps));
    const std::vector<B_CFormString>& shown = hs::test::previewTexts();
    ASSERT_EQ(shown.size(), c.texts.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].text, c.texts[i]);
      EXPECT_EQ((shown[i].str.flags >> 16) & 0xF, c.align[i]);
      EXPECT_NEAR(shown[i].str.angle, c.angle, 1e-9);
      EXPECT_NEAR(shown[i].str.y, 200, 1e-9);
    }
  }
}

}  // namespace

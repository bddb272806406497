// The placement "bchange" shows while the user chooses how a two-ended part lies is the one it
// makes: a flanged gate valve drawn from 1000 to 1375 on a 150A pipe along x, replaced by a check
// valve; after the choice key the preview runs from the member's second end (1375) to its first
// (1000) with the valve's outline laid there, pressed again it comes back, once more it is
// turned, and Enter makes the valve from exactly the points shown, still joined at both ends.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "figure_by_code.h"
#include "session.h"

namespace {

const char* kDrawing = R"(load aerolith
new
run route
panel 1039 "#2"
panel 1669 150
point 0 0
move 3000 0
point 3000 0
key escape
key escape
dialog 4121 set 12320 "#2"
dialog 4121 set 1053 "#0"
dialog 4121 set 1055 "#4"
dialog 4121 ok
run bedit
key enter
pick 1000 0
point 1500 0
key enter
key escape
key escape
expect figures code ZVLVGF10OF 1
run bchange
dialog 4228 set 1677 "ZVLVCF10SF"
dialog 4228 ok
pick 1180 0
)";

// The ends of the line shown first (the points the part is made from), along x; the part's
// outline follows it.
std::vector<double> shownEnds() {
  const auto& band = hs::test::previewForms();
  if (band.size() < 2 || band[0].size() < 3) return {};
  return {band[0][1].x, band[0][2].x};
}

TEST(BChangePlacement, ThePreviewIsThePlacementMade) {
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", kDrawing, err)) << err.str();
  struct Step {
    const char* keys;
    double first, second;
  } steps[] = {
      {"key choice\n", 1375, 1000},
      {"move 2000 0\n", 1375, 1000},
      {"key choice\nmove 2100 0\n", 1000, 1375},
      {"key choice\nmove 2200 0\n", 1375, 1000},
  };
  for (const Step& s : steps) {
    hs::test::clearPreviewForms();
    ASSERT_TRUE(session->runText("keys", s.keys, err)) << err.str();
    const std::vector<double> ends = shownEnds();
    ASSERT_EQ(ends.size(), 2u) << s.keys;
    EXPECT_NEAR(ends[0], s.first, 1e-9) << s.keys;
    EXPECT_NEAR(ends[1], s.second, 1e-9) << s.keys;
  }
  const std::vector<tagRPT3> shown = hs::test::previewForms().at(0);
  ASSERT_TRUE(session->runText("confirm", "key enter\nexpect status 0x2000022\nkey escape\n", err)) << err.str();
  ASSERT_TRUE(session->finish("confirm", err)) << err.str();
  B_FigNode* valve = figureWithCode(hs::test::drawing(), "ZVLVCF10SF");
  ASSERT_TRUE(valve);
  const std::vector<tagRPT3> made = hs::test::axisOf(valve);
  ASSERT_EQ(made.size(), shown.size());
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_NEAR(made[i].x, shown[i].x, 1e-9) << i;
    EXPECT_NEAR(made[i].y, shown[i].y, 1e-9) << i;
    EXPECT_NEAR(made[i].z, shown[i].z, 1e-9) << i;
  }
  for (const hs::test::PortView& p : hs::test::portsOf(valve)) EXPECT_NE(p.partner, 0u);
  EXPECT_NEAR(hs::test::port(valve, 0).pos.x, 1375, 1e-9);
}

}  // namespace

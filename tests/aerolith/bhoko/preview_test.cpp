// The copy "bhoko" shows while a valve is turned is what the valve becomes: after three turns
// and an end-for-end turn the copy in the work drawing has the points and ends the valve has once
// the point confirms, and the work drawing is gone.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "session.h"
#include "drawing_view.h"
#include "figure_by_code.h"

namespace {

const char* kDrawing = R"(load aerolith
new
run route
panel 1039 "#2"
panel 1669 100
point 0 0
move 8000 0
point 8000 0
key escape
key escape
dialog 4121 set 12320 "#2"
dialog 4121 set 1053 "#2"
dialog 4121 set 1825 0
dialog 4121 set 1662 "#8"
dialog 4121 ok
run bedit
key enter
pick 2000 0
move 2600 0
point 2600 0
key enter
key escape
key escape
run bhoko
pick 2100 0
key choice
key choice
key choice
key pattern
move 3000 0
)";

TEST(BhokoPreview, TheCopyShownIsTheValveMade) {
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("turns", kDrawing, err)) << err.str();
  BGB_CZum* own = hs::test::drawing();
  B_FigNode* copy = nullptr;
  int16_t workZid = 0;
  for (int16_t zid = 1; zid < 16 && !copy; ++zid) {
    BGB_CZum* z = hs::test::drawingById(zid);
    if (z && z != own) copy = figureWithCode(z, "ZVCAS2H01F"), workZid = zid;
  }
  ASSERT_TRUE(copy) << "no copy in a work drawing";
  const std::vector<tagRPT3> shown = hs::test::axisOf(copy);
  std::vector<tagRPT3> shownEnds;
  for (const hs::test::PortView& p : hs::test::portsOf(copy)) shownEnds.push_back(p.pos);
  B_FigNode* valve = figureWithCode(own, "ZVCAS2H01F");
  ASSERT_TRUE(valve);
  // Nothing of the turns reached the valve yet: its handle stands straight up.
  EXPECT_NEAR(hs::test::axisOf(valve).at(3).y, 0, 1e-9);
  EXPECT_GT(std::abs(shown.at(3).y), 1);
  ASSERT_TRUE(session->runText("confirm", "point 3000 0\nkey escape\n", err)) << err.str();
  ASSERT_TRUE(session->finish("confirm", err)) << err.str();
  const std::vector<tagRPT3> made = hs::test::axisOf(valve);
  ASSERT_EQ(made.size(), shown.size());
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_NEAR(made[i].x, shown[i].x, 1e-9) << i;
    EXPECT_NEAR(made[i].y, shown[i].y, 1e-9) << i;
    EXPECT_NEAR(made[i].z, shown[i].z, 1e-9) << i;
  }
  const std::vector<hs::test::PortView> ends = hs::test::portsOf(valve);
  ASSERT_EQ(ends.size(), shownEnds.size());
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_NEAR(ends[i].pos.x, shownEnds[i].x, 1e-9) << i;
    EXPECT_NE(ends[i].partner, 0u) << i;
  }
  EXPECT_EQ(hs::test::drawingById(workZid), nullptr);
}

}  // namespace

// The preview of "reibai" while the cursor moves after the bar's sizes changed in the middle of a
// run: before the next point is given it shows the branch fitting at the end of the run drawn so
// far and the run on from the fitting's outlet to the cursor, where the point then lays them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "session.h"
#include "ventui.h"

namespace {

std::string readSession(const char* name) {
  std::ifstream in(std::string(REFRIG_SESSION_DIR) + "/" + name);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The shapes of the live temporary display (the preview), empty when none is shown.
std::vector<std::vector<tagRPT3>> shownShapes() {
  const std::vector<hs::test::TempDisplayView>& t = hs::test::tempDisplays();
  for (auto it = t.rbegin(); it != t.rend(); ++it)
    if (it->live) return it->shapes;
  return {};
}

// The shape that starts at a point (within 0.01), empty when none does.
std::vector<tagRPT3> shapeFrom(const std::vector<std::vector<tagRPT3>>& shapes, double x, double y) {
  for (const std::vector<tagRPT3>& s : shapes)
    if (s.size() >= 2 && std::fabs(s.front().x - x) < 0.01 && std::fabs(s.front().y - y) < 0.01) return s;
  return {};
}

// Each case is a session of a run (0, 0)-(3000, 0) whose sizes change before the point
// (3000, 2000): with the cursor at that point, before it is given, the preview holds the run
// drawn so far up to x = 3000, and the run on from the fitting's outlet to the cursor; the point
// then lays the fitting with that outlet and the new pipe along the line shown.
TEST(ReibaiPreview, ASizeChangeShowsTheBranchBeforeTheNextPoint) {
  struct Case {
    const char* session;
    bool kit;
  } cases[] = {{"reibai_size_branch.session", false}, {"reibai_size_branch_kit.session", true},
               {"reibai_size_branch_kit_larger.session", true}};
  // The refrigerant sizes of the system settings outlive a drawing (the bar keeps the last ones):
  // each case starts from the sizes the program started with, as a hostsim run does.
  static const AGB_CSettingsBlock initial = AGB_sCSys.block;
  static const int32_t gasIndex = AGB_sCSys.gasIndex, liquidIndex = AGB_sCSys.liquidIndex;
  for (const Case& c : cases) {
    AGB_sCSys.block = initial;
    AGB_sCSys.gasIndex = gasIndex;
    AGB_sCSys.liquidIndex = liquidIndex;
    const std::string text = readSession(c.session);
    const size_t at = text.find("point 3000 2000");
    const size_t move = text.find("move ");
    ASSERT_NE(at, std::string::npos) << c.session;
    ASSERT_NE(move, std::string::npos) << c.session;
    auto session = std::make_unique<hs::app::Session>();
    session->setDataDir(HS_EXAMPLE_DATA);
    std::ostringstream err;
    ASSERT_TRUE(session->runText("drawing", text.substr(0, move), err)) << c.session << err.str();
    const size_t figuresBefore = hs::test::figures(hs::test::drawing()).size();
    const size_t movedTo = text.find('\n', move);
    ASSERT_TRUE(session->runText("move", text.substr(move, movedTo + 1 - move), err)) << err.str();
    const std::vector<std::vector<tagRPT3>> shown = shownShapes();
    // Nothing is made by the preview.
    EXPECT_EQ(hs::test::figures(hs::test::drawing()).size(), figuresBefore) << c.session;
    const std::vector<tagRPT3> drawn = shapeFrom(shown, 0, 0);
    ASSERT_FALSE(drawn.empty()) << c.session;
    EXPECT_NEAR(drawn.back().x, 3000, 1e-6) << c.session;
    EXPECT_NEAR(drawn.back().y, 0, 1e-6) << c.session;
    ASSERT_TRUE(session->runText("point", text.substr(at), err)) << c.session << err.str();
    ASSERT_TRUE(session->finish("point", err)) << err.str();
    // The pipe the point began in the new sizes, and the fitting it leaves.
    std::optional<hs::test::FigureView> branch;
    for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
      const hs::test::FigureView d = hs::test::view(n);
      if (bfigIsAlive(n) == 1 && d.code == "ZCU1HFK001" && !d.ports.empty() && d.ports[0].pos.x > 2900) branch = d;
    }
    ASSERT_TRUE(branch) << c.session << err.str();
    const std::vector<tagRPT3> on = shapeFrom(shown, branch->ports[0].pos.x, branch->ports[0].pos.y);
    ASSERT_FALSE(on.empty()) << c.session << " no preview from the outlet the point used";
    EXPECT_NEAR(on.back().x, 3000, 1e-6) << c.session;
    EXPECT_NEAR(on.back().y, 2000, 1e-6) << c.session;
    const tagRPT3 end = branch->ports.back().pos;
    EXPECT_NEAR(on.back().x, end.x, 1e-6) << c.session;
    EXPECT_NEAR(on.back().y, end.y, 1e-6) << c.session;
  }
}

}  // namespace

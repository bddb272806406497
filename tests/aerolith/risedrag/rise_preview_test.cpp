// The preview of a rise drag while the cursor moves is the duct's centre line with its rise at
// the cursor's foot on the line of the two level runs: on the drawing of drag.session the cursor
// at (3200, 300) shows the rise at x = 3200, at (6000, -50) at the end of its range (4800), and
// the point given after the last move makes the duct as shown.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "forms.h"
#include "session.h"

namespace {

std::vector<tagRPT3> shownLine() {
  const std::vector<std::vector<tagRPT3>>& band = hs::test::previewForms();
  return band.size() == 1 ? band[0] : std::vector<tagRPT3>{};
}

TEST(RiseDragPreview, TheCentreLineShownIsWhereTheDuctComesToLie) {
  std::ifstream in(RISEDRAG_SESSION_DIR "/drag.session");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("move 3200 300");
  ASSERT_NE(at, std::string::npos);
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", text.substr(0, at), err)) << err.str();
  struct Step {
    const char* move;
    double riseX;
  } steps[] = {{"move 3200 300\n", 3200}, {"move 6000 -50\n", 4800}, {"move 2000 10\n", 2000}};
  for (const Step& s : steps) {
    hs::test::clearPreviewForms();
    ASSERT_TRUE(session->runText("move", s.move, err)) << err.str();
    const std::vector<tagRPT3> line = shownLine();
    ASSERT_EQ(line.size(), 4u) << s.move;
    const tagRPT want[4] = {{1000, 0}, {s.riseX, 0}, {s.riseX, 0}, {5000, 0}};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(line[i].x, want[i].x, 1e-9) << s.move << i;
      EXPECT_NEAR(line[i].y, want[i].y, 1e-9) << s.move << i;
    }
    // Level on both sides, rising at the rise only.
    EXPECT_NEAR(line[1].z, line[0].z, 1e-9) << s.move;
    EXPECT_NEAR(line[3].z, line[2].z, 1e-9) << s.move;
    EXPECT_GT(line[2].z, line[1].z + 1000) << s.move;
  }
  // The preview changed nothing; the point at the last cursor position makes what was shown.
  const std::vector<tagRPT3> shown = shownLine();
  ASSERT_TRUE(session->runText("point", "point 2000 10\nkey escape\n", err)) << err.str();
  ASSERT_TRUE(session->finish("point", err)) << err.str();
  bool found = false;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
    if (bfigIsAlive(n) != 1 || hs::test::codeOf(n) != "DFLXDFL001") continue;
    found = true;
    B_CFormVctPt f;
    ASSERT_EQ(bobjGetForm(n, &f), 1);
    const std::vector<tagRPT3> made = f.Points();
    ASSERT_GE(made.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_NEAR(made[i].x, shown[i].x, 1e-9) << i;
      EXPECT_NEAR(made[i].z, shown[i].z, 1e-9) << i;
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace

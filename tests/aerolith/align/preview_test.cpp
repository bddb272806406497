// The preview of the member alignment ("bedit 505") while the cursor moves is where the members
// come to lie: on the drawing of centres.session (gate valves of 250 on two parallel pipes, at
// x = 1000 on y = 0 and at x = 3000 on y = 2000, lined up by their centres), the cursor at
// x = 2500 shows both valves from 2375 to 2625, at x = 2000 from 1875 to 2125, and the point
// given there makes them so.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "session.h"
#include "ventui.h"

namespace {

// The lines of the rubber band along x, each as (y, lower x, upper x), sorted by y.
std::vector<std::vector<double>> shownLines() {
  std::vector<std::vector<double>> out;
  for (const std::vector<tagRPT3>& f : hs::fig::lastRubberBand()) {
    if (f.size() != 2) return {};
    out.push_back({f[0].y, std::min(f[0].x, f[1].x), std::max(f[0].x, f[1].x)});
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(AlignPreview, TheLinesShownAreWhereTheMembersComeToLie) {
  std::ifstream in(ALIGN_SESSION_DIR "/centres.session");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("point 2000 1000");
  ASSERT_NE(at, std::string::npos);
  // The drawing is made in design mode, which "sekkei" switches: it starts off.
  AGB_sCSys.SetSekkeiMode(0);
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", text.substr(0, at), err)) << err.str();
  struct Step {
    const char* move;
    double lo, hi;
  } steps[] = {{"move 2500 1000\n", 2375, 2625}, {"move 2000 1300\n", 1875, 2125}};
  for (const Step& s : steps) {
    hs::fig::lastRubberBand().clear();
    ASSERT_TRUE(session->runText("move", s.move, err)) << err.str();
    const std::vector<std::vector<double>> lines = shownLines();
    ASSERT_EQ(lines.size(), 2u) << s.move;
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(lines[i][0], i == 0 ? 0 : 2000, 1e-9) << s.move;
      EXPECT_NEAR(lines[i][1], s.lo, 1e-9) << s.move;
      EXPECT_NEAR(lines[i][2], s.hi, 1e-9) << s.move;
    }
  }
  const std::vector<std::vector<double>> shown = shownLines();
  ASSERT_TRUE(session->runText("point", text.substr(at), err)) << err.str();
  ASSERT_TRUE(session->finish("point", err)) << err.str();
  std::vector<std::vector<double>> made;
  for (B_FigNode* n : hs::fig::figures(hs::fig::currentDrawing())) {
    const FigData* d = hs::fig::data(n);
    if (bfigIsAlive(n) != 1 || d->code.compare(0, 4, "PIPE") == 0 || d->ports.size() != 2) continue;
    made.push_back({d->ports[0].pos.y, std::min(d->ports[0].pos.x, d->ports[1].pos.x),
                    std::max(d->ports[0].pos.x, d->ports[1].pos.x)});
  }
  std::sort(made.begin(), made.end());
  ASSERT_EQ(made.size(), shown.size());
  for (size_t i = 0; i < made.size(); ++i)
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(made[i][k], shown[i][k], 1e-9) << i << " " << k;
}

}  // namespace

// The cut lines of "slchang" step 501: a pick inside a straight marks a cut line across the
// member at the foot of the spot, as long as the member is wide (400 for the lower run of
// level_501_cut.session, whose axis runs along x at y = 200); the lines are shown while the step
// waits after the dialog ("レベル取得" leaves it for the level pick), and again when the step
// is resumed. A pick on a member's end (the first pick on the elbow) marks no line.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "session.h"
#include "ventui.h"

namespace {

std::string drawing() {
  std::ifstream in(LEVELCHG_SESSION_DIR "/level_501_cut.session");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  return text.substr(0, text.find("run slchang 501"));
}

// Plan segment (x0, y0)-(x1, y1), the ends in either order.
struct Seg {
  double x0, y0, x1, y1;
};
bool same(const std::vector<tagRPT3>& f, const Seg& s) {
  if (f.size() != 2) return false;
  auto at = [](const tagRPT3& p, double x, double y) { return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6; };
  return (at(f[0], s.x0, s.y0) && at(f[1], s.x1, s.y1)) || (at(f[0], s.x1, s.y1) && at(f[1], s.x0, s.y0));
}

TEST(LevelCutLines, ThePicksInsideMembersShowTheirCutLines) {
  const struct {
    const char* what;
    const char* picks;
    std::vector<Seg> lines;
  } cases[] = {
      {"a cut at the first pick only", "pick 1100 200\ndialog 4184 press 1092\npick 10\n", {{1100, 0, 1100, 400}}},
      {"cuts at both picks", "pick 400 200\ndialog 4184 press 1092\npick 1900 200\n",
       {{400, 0, 400, 400}, {1900, 0, 1900, 400}}},
      {"no cut on an end", "pick 5\ndialog 4184 press 1092\npick 10\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto session = std::make_unique<hs::app::Session>();
    std::ostringstream err;
    ASSERT_TRUE(session->runText("drawing", drawing(), err)) << err.str();
    hs::fig::clearRubberBands();
    ASSERT_TRUE(session->runText("picks", std::string("run slchang 501\n") + c.picks, err)) << err.str();
    const int16_t zid = BGB_sCSys.curZid;
    for (const char* phase : {"after the dialog", "after a resume"}) {
      SCOPED_TRACE(phase);
      const std::vector<std::vector<tagRPT3>> shown = hs::fig::lastRubberBandIn(zid);
      ASSERT_EQ(shown.size(), c.lines.size());
      for (const Seg& s : c.lines) {
        bool found = false;
        for (const std::vector<tagRPT3>& f : shown) found = found || same(f, s);
        EXPECT_TRUE(found) << s.x0 << "," << s.y0 << " - " << s.x1 << "," << s.y1;
      }
      hs::fig::clearRubberBands();
      ASSERT_TRUE(session->runText("pause", "suspend\nresume\n", err)) << err.str();
    }
    ASSERT_TRUE(session->finish("pause", err)) << err.str();
  }
}

}  // namespace

// What "slchang" step 501 shows while it waits. The cut lines: a pick inside a straight marks a cut line across the
// member at the foot of the spot, as long as the member is wide (400 for the lower run of
// level_501_cut.session, whose axis runs along x at y = 200); the lines are shown while the step
// waits after the dialog ("レベル取得" leaves it for the level pick), and again when the step
// is resumed. A pick on a member's end (the first pick on the elbow, or one on the frame of the
// straight's open end) marks no line; a member drawn single-line shows a line of 250 (the
// drawing's scale values 1).
// The rise position preview (level_501_rise.session): the level elbow at the end of the stretch,
// its ends 600 from its corner at (2800, 200, 2650), is shown with one leg turned 45 degrees
// about the other: for the near end (the first choice, the change of +500 (the bottom from 2500
// to 3000) shown against the
// elbow) the leg toward (2200, 200) turns down, its end to 2650 - 600 sin 45; for the far end
// (after the pattern key) the leg toward (2800, 800) turns up, its end to 2650 + 600 sin 45.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "session.h"
#include "ventui.h"

namespace {

std::string drawing(const char* file = "/level_501_cut.session") {
  std::ifstream in(std::string(LEVELCHG_SESSION_DIR) + file);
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
    const char* before = "";
  } cases[] = {
      {"a cut at the first pick only", "pick 1100 200\ndialog 4184 press 1092\npick 10 2800 3000\n",
       {{1100, 0, 1100, 400}}},
      {"cuts at both picks", "pick 400 200\ndialog 4184 press 1092\npick 1900 200\n",
       {{400, 0, 400, 400}, {1900, 0, 1900, 400}}},
      {"no cut on an end", "pick 5\ndialog 4184 press 1092\npick 10 2800 3000\n", {}},
      // The open end's frame (x = 0) takes a pick within the aperture (10): it is put on the end.
      {"on the open end's frame, 10 inside it", "pick 1 10 300\ndialog 4184 press 1092\npick 10 2800 3000\n", {}},
      {"just beyond the frame, 11 inside", "pick 1 11 300\ndialog 4184 press 1092\npick 10 2800 3000\n",
       {{11, 0, 11, 400}}},
      // Drawn single-line, the member shows no width: the line is 250 long at the drawing's scale.
      {"a single-line member", "pick 1100 200\ndialog 4184 press 1092\npick 10 2800 3000\n", {{1100, 75, 1100, 325}},
       "run bsdbl 501\npick 1000 200\nkey enter\nkey escape\nexpect idle\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto session = std::make_unique<hs::app::Session>();
    std::ostringstream err;
    ASSERT_TRUE(session->runText("drawing", drawing() + c.before, err)) << err.str();
    hs::test::clearPreviews();
    ASSERT_TRUE(session->runText("picks", std::string("run slchang 501\n") + c.picks, err)) << err.str();
    const int16_t zid = BGB_sCSys.curZid;
    for (const char* phase : {"after the dialog", "after a resume"}) {
      SCOPED_TRACE(phase);
      const std::vector<std::vector<tagRPT3>> shown = hs::test::previewFormsIn(zid);
      ASSERT_EQ(shown.size(), c.lines.size());
      for (const Seg& s : c.lines) {
        bool found = false;
        for (const std::vector<tagRPT3>& f : shown) found = found || same(f, s);
        EXPECT_TRUE(found) << s.x0 << "," << s.y0 << " - " << s.x1 << "," << s.y1;
      }
      hs::test::clearPreviews();
      ASSERT_TRUE(session->runText("pause", "suspend\nresume\n", err)) << err.str();
    }
    ASSERT_TRUE(session->finish("pause", err)) << err.str();
  }
}

// The highest and the lowest level of the live preview's points (NaN without a preview).
std::pair<double, double> previewLevels() {
  double lo = NAN, hi = NAN;
  for (const hs::test::TempDisplayView& t : hs::test::tempDisplays()) {
    if (!t.live) continue;
    for (const std::vector<tagRPT3>& f : t.shapes)
      for (const tagRPT3& p : f) {
        lo = std::isnan(lo) ? p.z : std::min(lo, p.z);
        hi = std::isnan(hi) ? p.z : std::max(hi, p.z);
      }
  }
  return {lo, hi};
}

TEST(LevelRisePreview, TheElbowIsShownWithTheLegOfTheChoiceTurned) {
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", drawing("/level_501_rise.session"), err)) << err.str();
  ASSERT_TRUE(session->runText("picks",
                               "run slchang 501\npick 3\ndialog 4184 set 3190 \"#1\"\ndialog 4184 set 3886 1\n"
                               "dialog 4184 set 1072 3000\ndialog 4184 ok\npick 5 2800 3000\n",
                               err))
      << err.str();
  const double turn = 600 * std::sin(std::acos(-1.0) / 4);
  // The leg's end point lies on the centre line; the outline reaches half the section beyond it.
  auto [lo, hi] = previewLevels();
  // Drawn thin (0.2 mm) and solid in the preview colour, whatever the elbow's own look.
  size_t drawn = 0;
  for (const hs::test::TempDisplayView& t : hs::test::tempDisplays()) {
    if (!t.live) continue;
    EXPECT_EQ(t.color, 0x7F100017u);
    ASSERT_EQ(t.lineWidths.size(), t.shapes.size());
    for (size_t k = 0; k < t.shapes.size(); ++k, ++drawn) {
      EXPECT_EQ(t.lineWidths[k], 20);
      EXPECT_EQ(t.lineTypes[k], 0);
    }
  }
  EXPECT_GT(drawn, 0u);
  EXPECT_LT(lo, 2650 - turn + 1e-6);
  EXPECT_GT(lo, 2650 - turn - 300);
  EXPECT_LT(hi, 2650 + 300);
  ASSERT_TRUE(session->runText("key", "key pattern\n", err)) << err.str();
  std::tie(lo, hi) = previewLevels();
  EXPECT_GT(hi, 2650 + turn - 1e-6);
  EXPECT_LT(hi, 2650 + turn + 300);
  EXPECT_GT(lo, 2650 - 300);
  // Enter takes the choice: the preview goes with the input.
  ASSERT_TRUE(session->runText("key", "key enter\n", err)) << err.str();
  std::tie(lo, hi) = previewLevels();
  EXPECT_TRUE(std::isnan(lo));
  ASSERT_TRUE(session->finish("key", err)) << err.str();
}

}  // namespace

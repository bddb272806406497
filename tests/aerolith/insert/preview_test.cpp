// The preview of "insert 502" while the position is asked (preview.session): the outlines the
// cursor shows are those of the inserts the point then places, one square of the insert part
// about each insert, and the arrow of the run's direction starts at the run's first end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "session.h"

namespace {

tagRPT centreOf(const std::vector<tagRPT3>& f) {
  tagRPT c{0, 0};
  const size_t n = f.size() == 5 ? 4 : f.size();   // a closed polygon repeats its first corner
  for (size_t i = 0; i < n; ++i) c = {c.x + f[i].x / double(n), c.y + f[i].y / double(n)};
  return c;
}

TEST(InsertChainPreview, TheCursorShowsTheInsertsThePointPlaces) {
  std::ifstream in(std::string(INSERT_SESSION_DIR "/preview.session"));
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("point 49 0");
  ASSERT_NE(at, std::string::npos);
  hs::app::Session session;
  session.setDataDir(INSERT_DATA_DIR);
  std::ostringstream err;
  hs::test::clearPreviewForms();
  ASSERT_TRUE(session.runText("preview", text.substr(0, at), err)) << err.str();
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_FALSE(shown.empty());

  // The arrow: seven points, the first two across the run's first end (0, 0), the tip on the
  // run ahead of it.
  std::vector<double> shownX;
  int arrows = 0;
  for (const std::vector<tagRPT3>& f : shown) {
    if (f.size() == 7) {
      ++arrows;
      EXPECT_NEAR(f[0].x, 0, 1e-9);
      EXPECT_NEAR(f[1].x, 0, 1e-9);
      EXPECT_NEAR(f[0].y, -f[1].y, 1e-9);
      EXPECT_NEAR(f[4].y, 0, 1e-9);
      EXPECT_GT(f[4].x, 0);
      continue;
    }
    const tagRPT c = centreOf(f);
    EXPECT_NEAR(c.y, 0, 1e-6);
    shownX.push_back(c.x);
  }
  EXPECT_EQ(arrows, 1);
  std::sort(shownX.begin(), shownX.end());
  const std::vector<double> want = {49, 3049, 5049, 7049, 9049, 9700};
  ASSERT_EQ(shownX.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(shownX[i], want[i], 1e-6) << i;

  // The point places the inserts where they were shown.
  ASSERT_TRUE(session.runText("point", text.substr(at), err)) << err.str();
  ASSERT_TRUE(session.finish("point", err)) << err.str();
  std::vector<double> placed;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
    const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
    if (bfigIsAlive(n) == 1 && d->code == "A0S91%INSERT_01" && !d->points.empty()) placed.push_back(d->points[0].x);
  }
  std::sort(placed.begin(), placed.end());
  ASSERT_EQ(placed.size(), shownX.size());
  for (size_t i = 0; i < placed.size(); ++i) EXPECT_NEAR(placed[i], shownX[i], 1e-6) << i;
}

// The inserts' centres a rubber band shows, in order along x (the arrow left out).
std::vector<double> shownCentres() {
  std::vector<double> xs;
  for (const std::vector<tagRPT3>& f : hs::test::previewForms())
    if (f.size() != 7) xs.push_back(centreOf(f).x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

// The preview keeps the figures of members whose inserts did not move between two cursor
// positions: moving away and back must show what the first position showed, and the position
// between shows its own inserts (1500 and 4500 on the 50A pipe at its pitch 3000, then 6500 and
// 8500 on the 32A pipe at its pitch 2000, carried through the socket, and 300 before the end).
TEST(InsertChainPreview, ThePreviewFollowsTheCursorAndComesBack) {
  std::ifstream in(std::string(INSERT_SESSION_DIR "/preview.session"));
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("move 49 0");
  ASSERT_NE(at, std::string::npos);
  hs::app::Session session;
  session.setDataDir(INSERT_DATA_DIR);
  std::ostringstream err;
  ASSERT_TRUE(session.runText("preview", text.substr(0, at) + "move 1500 0\n", err)) << err.str();
  const std::vector<double> between = shownCentres();
  const std::vector<double> wantBetween = {1500, 4500, 6500, 8500, 9700};
  ASSERT_EQ(between.size(), wantBetween.size());
  for (size_t i = 0; i < between.size(); ++i) EXPECT_NEAR(between[i], wantBetween[i], 1e-6) << i;
  ASSERT_TRUE(session.runText("back", "move 49 0\nmove 49 0\n", err)) << err.str();
  const std::vector<double> back = shownCentres();
  const std::vector<double> want = {49, 3049, 5049, 7049, 9049, 9700};
  ASSERT_EQ(back.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(back[i], want[i], 1e-6) << i;
  ASSERT_TRUE(session.runText("end", "key escape\nkey escape\n", err)) << err.str();
  ASSERT_TRUE(session.finish("end", err)) << err.str();
}

}  // namespace

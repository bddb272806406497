// The preview of the route drag ("bedit 503" with the machine-room option) while the cursor
// moves: on the drawing of flanged.session (a gate valve of 100 with its two pair flanges on a
// pipe from (0, 0) to (4000, 0), up to (4000, 4000)), the cursor at (4000, 2000) shows the valve
// and its flanges by their own outlines, turned onto the rising pipe, and the point given there
// puts them where the preview showed them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "member_outlines.h"
#include "session.h"

namespace {

TEST(RouteDragPreview, TheFittingAndItsFlangesAreShownByTheirOutlinesWhereTheyGo) {
  std::ifstream in(ROUTEDRAG_SESSION_DIR "/flanged.session");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("point 4000 2000");
  ASSERT_NE(at, std::string::npos);
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  hs::fig::lastRubberBand().clear();
  ASSERT_TRUE(session->runText("drawing", text.substr(0, at), err)) << err.str();
  const std::vector<std::vector<tagRPT3>> shown = hs::fig::lastRubberBand();
  ASSERT_FALSE(shown.empty());
  // On the rising pipe: every point shown stands on its line's side, between the elbow and its end.
  for (const std::vector<tagRPT3>& f : shown)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.x, 4000, 100);
      EXPECT_GT(p.y, 1500);
      EXPECT_LT(p.y, 2500);
    }
  ASSERT_TRUE(session->runText("point", text.substr(at), err)) << err.str();
  ASSERT_TRUE(session->finish("point", err)) << err.str();
  std::vector<std::vector<tagRPT3>> made;
  for (B_FigNode* n : hs::fig::figures(hs::fig::currentDrawing())) {
    const FigData* d = hs::fig::data(n);
    if (bfigIsAlive(n) != 1 || d->code.compare(0, 4, "PIPE") == 0 || d->ports.size() != 2) continue;
    if (d->ports[0].pos.y < 1000 && d->ports[1].pos.y < 1000) continue;   // the elbow
    hs::test::addOutline(n, &made);
  }
  hs::test::expectSameForms(made, shown);
}

}  // namespace

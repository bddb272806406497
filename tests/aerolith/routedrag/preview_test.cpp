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
#include "drawing_view.h"
#include "member_outlines.h"
#include "session.h"

namespace {

// The drawing of a session up to its point, and the rubber band its last cursor move drew.
struct Previewed {
  std::string text;
  size_t at = std::string::npos;
  std::unique_ptr<hs::app::Session> session = std::make_unique<hs::app::Session>();
  std::vector<std::vector<tagRPT3>> shown;
};
void previewOf(const char* file, const char* point, Previewed* p) {
  std::ifstream in(std::string(ROUTEDRAG_SESSION_DIR "/") + file);
  std::stringstream all;
  all << in.rdbuf();
  p->text = all.str();
  p->at = p->text.find(point);
  ASSERT_NE(p->at, std::string::npos);
  std::ostringstream err;
  hs::test::clearPreviewForms();
  ASSERT_TRUE(p->session->runText("drawing", p->text.substr(0, p->at), err)) << err.str();
  p->shown = hs::test::previewForms();
  ASSERT_FALSE(p->shown.empty());
}
// The outlines of the members other than straights, of two ends, that the point put where `kept`
// says.
template <class Kept>
std::vector<std::vector<tagRPT3>> madeAtPoint(Previewed* p, Kept kept) {
  std::ostringstream err;
  EXPECT_TRUE(p->session->runText("point", p->text.substr(p->at), err)) << err.str();
  EXPECT_TRUE(p->session->finish("point", err)) << err.str();
  std::vector<std::vector<tagRPT3>> made;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
    const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
    if (bfigIsAlive(n) != 1 || d->code.compare(0, 4, "PIPE") == 0 || d->ports.size() != 2) continue;
    if (kept(d->ports[0].pos) && kept(d->ports[1].pos)) hs::test::addOutline(n, &made);
  }
  return made;
}

TEST(RouteDragPreview, TheFittingAndItsFlangesAreShownByTheirOutlinesWhereTheyGo) {
  Previewed p;
  previewOf("flanged.session", "point 4000 2000", &p);
  if (HasFatalFailure()) return;
  // On the rising pipe: every point shown stands on its line's side, between the elbow and its end.
  for (const std::vector<tagRPT3>& f : p.shown)
    for (const tagRPT3& q : f) {
      EXPECT_NEAR(q.x, 4000, 100);
      EXPECT_GT(q.y, 1500);
      EXPECT_LT(q.y, 2500);
    }
  // Not the elbow: what stands off the first pipe.
  hs::test::expectSameForms(madeAtPoint(&p, [](const tagRPT3& q) { return q.y >= 1000; }), p.shown);
}

// On a stretch of another size the valve and its flanges are shown as the parts they are made
// there: a 100 flanged valve dropped on a 50 stretch is drawn in 50.
TEST(RouteDragPreview, AFittingMadeInTheStretchsSizeIsShownAsItWillBe) {
  Previewed p;
  previewOf("flanged_size.session", "point 4500 0", &p);
  if (HasFatalFailure()) return;
  // Not the reducer at x = 3000: what lies beyond it.
  hs::test::expectSameForms(madeAtPoint(&p, [](const tagRPT3& q) { return q.x >= 3500; }), p.shown);
}

}  // namespace

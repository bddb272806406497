// A rectangular run started on the round port of an anemostat that faces up: what the cursor's
// preview shows of the first segment is what the point then makes. Under each level reference the
// preview draws the elbow over the outlet (its centre line from its lower port to its level port)
// and the level straight on from it to the pick at the run's axis level (2350 under the top
// reference, 2500 at the centre, 2650 under the bottom, for 400 x 300 at a level of 2500), and
// the point makes that elbow and that straight, with the rectangular-to-round transition on the
// 250 port and the riser from it up to the elbow. Under the top and the bottom reference the riser
// stands flush with the port's neck on the face that becomes the run's top or bottom after the
// elbow (400 x 300 on a 250 neck: its axis 25 behind or ahead of the port's).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "forms.h"
#include "session.h"

namespace {

bool same(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

// The live figures of a part code that were not there before.
std::vector<B_FigNode*> newFigures(const std::set<B_FigNode*>& before, const std::string& code) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
    const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
    if (bfigIsAlive(n) == 1 && d && d->code == code && !before.count(n)) out.push_back(n);
  }
  return out;
}

struct Reference {
  const char* item;   // the level reference on the panel
  double axis;        // the run's axis level
  double x;           // the riser's axis in x (the port stands at 1000)
};

class OutletRisePreview : public ::testing::TestWithParam<Reference> {};

TEST_P(OutletRisePreview, TheFirstSegmentShownIsTheOneMade) {
  const Reference& ref = GetParam();
  auto session = std::make_unique<hs::app::Session>();
  session->setDataDir(HS_EXAMPLE_DATA);
  std::ostringstream err;
  const std::string start = std::string(
                                "load aerolith\nnew\nset divideStraight 0\ndialog 4186 ok\nrun tanemo\nkey enter\n"
                                "point 1000 1000\npoint 2000 1000\nkey escape\nrun route\npanel 1039 \"#0\"\n"
                                "panel 1049 \"") +
                            ref.item +
                            "\"\npoint 1000 1000\npanel 1031 400\npanel 1032 300\npanel 1014 2500\n";
  ASSERT_TRUE(session->runText("start", start, err)) << err.str();
  std::set<B_FigNode*> before;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing())) before.insert(n);

  hs::test::clearPreviewForms();
  ASSERT_TRUE(session->runText("move", "move 4000 1000\n", err)) << err.str();
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_FALSE(shown.empty());
  ASSERT_TRUE(session->runText("point", "point 4000 1000\n", err)) << err.str();

  // The elbow over the outlet: its lower port on the outlet's vertical, its level port at the
  // axis level; the preview's centre line of it runs between the same two points.
  const std::vector<B_FigNode*> elbows = newFigures(before, "DDCTD91L00");
  ASSERT_EQ(elbows.size(), 1u);
  const std::vector<hs::test::PortView> ep = hs::test::portsOf(elbows[0]);
  ASSERT_EQ(ep.size(), 2u);
  EXPECT_NEAR(ep[0].pos.x, ref.x, 1e-6);
  EXPECT_NEAR(ep[0].pos.y, 1000, 1e-6);
  EXPECT_NEAR(ep[1].pos.z, ref.axis, 1e-6);
  bool elbowShown = false;
  for (const std::vector<tagRPT3>& f : shown)
    elbowShown |= f.size() > 2 && same(f.front(), ep[0].pos) && same(f.back(), ep[1].pos);
  EXPECT_TRUE(elbowShown) << ref.item;

  // The transition on the port: its round end on the port in the port's size, its rectangular
  // end above it in the run's size.
  const std::vector<B_FigNode*> transitions = newFigures(before, "DDCTD01DTS");
  ASSERT_EQ(transitions.size(), 1u);
  const std::vector<hs::test::PortView> tp = hs::test::portsOf(transitions[0]);
  ASSERT_EQ(tp.size(), 2u);
  const hs::test::PortView& neck = same(tp[0].pos, {1000, 1000, 230}) ? tp[0] : tp[1];
  const hs::test::PortView& wide = &neck == &tp[0] ? tp[1] : tp[0];
  EXPECT_TRUE(same(neck.pos, {1000, 1000, 230})) << ref.item;
  EXPECT_EQ(neck.size[0], 250) << ref.item;
  EXPECT_NE(neck.partner, 0u) << ref.item;   // joined to the outlet
  EXPECT_EQ(wide.size[0], 400) << ref.item;
  EXPECT_EQ(wide.size[1], 300) << ref.item;
  EXPECT_NEAR(wide.pos.x, ref.x, 1e-6) << ref.item;
  EXPECT_GT(wide.pos.z, 230) << ref.item;

  // The straights: the riser from the transition to the elbow, and the level one from the elbow
  // to the pick, whose axis the preview showed as it is made.
  const std::vector<B_FigNode*> straights = newFigures(before, "DDCTD01STT");
  ASSERT_EQ(straights.size(), 2u);
  bool riser = false, level = false;
  for (B_FigNode* s : straights) {
    const std::vector<hs::test::PortView> sp = hs::test::portsOf(s);
    ASSERT_EQ(sp.size(), 2u);
    if (same(sp[0].pos, wide.pos)) {
      riser = true;
      EXPECT_TRUE(same(sp[1].pos, ep[0].pos)) << ref.item;
      continue;
    }
    level = true;
    EXPECT_TRUE(same(sp[0].pos, ep[1].pos)) << ref.item;
    EXPECT_TRUE(same(sp[1].pos, {4000, 1000, ref.axis})) << ref.item;
    bool axisShown = false;
    for (const std::vector<tagRPT3>& f : shown)
      axisShown |= f.size() == 2 && same(f[0], sp[0].pos) && same(f[1], sp[1].pos);
    EXPECT_TRUE(axisShown) << ref.item;
  }
  EXPECT_TRUE(riser) << ref.item;
  EXPECT_TRUE(level) << ref.item;
  ASSERT_TRUE(session->runText("end", "key escape\nkey escape\n", err)) << err.str();
  ASSERT_TRUE(session->finish("end", err)) << err.str();
}

INSTANTIATE_TEST_SUITE_P(EachLevelReference, OutletRisePreview,
                         ::testing::Values(Reference{"#1", 2350, 1025}, Reference{"#0", 2500, 1000},
                                           Reference{"#2", 2650, 975}));

}  // namespace

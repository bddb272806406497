// A building element (a figure of an interference kind) crossed by a pipe is marked only where no
// covering shape of the second list (a sleeve) holds the crossing in plan, front and side; a
// cover that falls short in any projection leaves the crossing marked.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "AcmdInterfer.h"
#include "bform.h"
#include "drawing_view.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "session.h"

namespace {

B_CEntRegion box(double x1, double y1, double x2, double y2) {
  B_CEntRegion r;
  r.Add(x1, y1);
  r.Add(x2, y1);
  r.Add(x2, y2);
  r.Add(x1, y2);
  return r;
}

B_FigNode* marker() {
  B_CFormVctPt f;
  f.SetDefault(56);
  f.Add({0, 0, 0});
  f.Add({10, 0, 0});
  return bobjCreate(hs::test::drawing()->firstSheet, 56, 5, &f, 1);
}

// A shape of boxes: plan x by y, front x by z, side z by y.
std::unique_ptr<tagACD_InterferShape> boxShape(B_FigNode* fig, uint8_t kind, double x1, double x2, double y1,
                                               double y2, double z1, double z2) {
  auto s = std::make_unique<tagACD_InterferShape>();
  s->rec.figure = fig;
  s->rec.kind = kind;
  s->rec.overall = box(x1, y1, x2, y2);
  s->plan.Add(box(x1, y1, x2, y2));
  s->front.Add(box(x1, z1, x2, z2));
  s->side.Add(box(z1, y1, z2, y2));
  return s;
}

class InterferCover : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
    // A 50A pipe run along y = 0 at level 2500, drawn by the route.
    std::ostringstream err;
    ASSERT_TRUE(session->runText("pipe",
                                 "load aerolith\nnew\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npanel 1014 2500\n"
                                 "point 0 0\npoint 8000 0\nkey escape\nkey escape\n",
                                 err))
        << err.str();
    // The run is cut at the standard length: the piece that passes x = 3000.
    for (B_FigNode* f : hs::test::figures()) {
      tagRAREA a{};
      if (bfigGetNodeArea(f, &a) && a.x1 < 3000 && a.x2 > 3000) pipe = f;
    }
    ASSERT_TRUE(pipe);
    wall = marker();
    sleeve = marker();
  }
  void TearDown() override {
    session.reset();
    hs::resetAll();
  }
  // The check of the wall (x 2900..3100, across the pipe, floor to 3000) and the pipe, with the
  // cover given as the second list; the areas it would mark.
  std::vector<tagRAREA> check(std::unique_ptr<tagACD_InterferShape> cover) {
    tagACD_InterferWork w(hs::test::drawing());
    w.cloudOn = 0;
    w.first.push_back(boxShape(wall, 1, 2900, 3100, -1000, 1000, 0, 3000));
    auto p = acmdInterferShape(pipe, 0);
    EXPECT_TRUE(p);
    if (p) w.first.push_back(std::move(p));
    if (cover) w.second.push_back(std::move(cover));
    acmdInterferPairLoop(w);
    return w.areas;
  }
  std::unique_ptr<hs::app::Session> session;
  B_FigNode* pipe = nullptr;
  B_FigNode* wall = nullptr;
  B_FigNode* sleeve = nullptr;
};

TEST_F(InterferCover, PipeIsAMemberTheWallIsCheckedAgainst) {
  tagACD_InterferWork w(hs::test::drawing());
  EXPECT_EQ(acmdInterferIsTarget(w, pipe), 1);
  EXPECT_EQ(acmdInterferIsTarget(w, wall), 0);   // a drawing element
}

TEST_F(InterferCover, CrossingWithoutCoverIsMarkedOnTheWallsThickness) {
  const auto areas = check(nullptr);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_NEAR(areas[0].x1, 2900, 1e-6);
  EXPECT_NEAR(areas[0].x2, 3100, 1e-6);
  EXPECT_LT(areas[0].y1, 0);   // the pipe's outline about y = 0
  EXPECT_GT(areas[0].y2, 0);
}

TEST_F(InterferCover, SleeveHoldingTheCrossingExemptsIt) {
  const struct Case {
    const char* what;
    double x1, x2, y1, y2, z1, z2;
    size_t marks;
  } cases[] = {
      {"sleeve through the wall around the pipe", 2800, 3200, -200, 200, 2300, 2700, 0},
      {"sleeve shorter than the wall is thick", 2950, 3050, -200, 200, 2300, 2700, 1},
      {"sleeve below the pipe (front and side miss)", 2800, 3200, -200, 200, 1000, 1400, 1},
      {"sleeve beside the pipe in plan", 2800, 3200, 500, 900, 2300, 2700, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check(boxShape(sleeve, 0, c.x1, c.x2, c.y1, c.y2, c.z1, c.z2)).size(), c.marks) << c.what;
}

TEST_F(InterferCover, KindPairAsksTheShapeWithTheKind) {
  tagACD_InterferWork w(hs::test::drawing());
  auto k = boxShape(wall, 1, 2900, 3100, -1000, 1000, 0, 3000);
  auto p = acmdInterferShape(pipe, 0);
  ASSERT_TRUE(p);
  w.second.push_back(boxShape(sleeve, 0, 2800, 3200, -200, 200, 2300, 2700));
  EXPECT_EQ(acmdInterferKindPair(w, k.get(), p.get()), 1);
  EXPECT_EQ(acmdInterferKindPair(w, p.get(), k.get()), 1);   // the kind on the second side
  k->rec.kind = 0;
  EXPECT_EQ(acmdInterferKindPair(w, k.get(), p.get()), 0);   // no kind: nothing exempts
  EXPECT_EQ(acmdInterferKindPair(w, nullptr, p.get()), 0);
}

}  // namespace

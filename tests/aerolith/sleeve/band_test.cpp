// The rubber band of "sleb" step 501 while the second point is taken: picked on the face of a
// wall 200 thick along y (faces x 2900 and 3100), the band spans the wall's whole thickness from
// the first pick to the cursor's place along the wall; picked away from any wall, it is the
// rectangle from the first pick to the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../../support/route_session.h"
#include "archkit.h"
#include "figstore.h"
#include "drawing_view.h"

namespace {

class SlebBand : public RouteSessionTest {
 protected:
  void run(const std::string& text) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", text, err)) << err.str();
  }
  void wall() {
    BGB_CZum* zum = hs::test::drawing();
    HOB_CBziMakeParm m(0, 0);
    m.Set(HOB_KIND_WALL, 3);
    m.points[1] = {3000, -3000, 3000};
    m.points[2] = {3000, -3000, 0};
    m.points[3] = {3000, 3000, 3000};
    m.H_Trp().size1 = 200;
    m.SetHeimen();
    ASSERT_TRUE(bobjCreate(zum->firstSheet, m.ID(), 6, &m, 1));
  }
};

TEST_F(SlebBand, AcrossTheWallFromTheFirstPick) {
  run("new\nload aerolith\n");
  wall();
  run("run sleb\npoint 2900 0\n");
  struct Case {
    tagRPT mouse;
    tagRPT a, b;
  } cases[] = {
      {{2900, 2000}, {3100, 0}, {2900, 2000}},    // along the face
      {{3500, 1500}, {3100, 0}, {2900, 1500}},    // beside the wall: its place along it
      {{2950, -800}, {3100, 0}, {2900, -800}},    // the other way
  };
  for (const Case& k : cases) {
    hs::clearEvents();
    run("move " + std::to_string(k.mouse.x) + " " + std::to_string(k.mouse.y) + "\n");
    tagRPT a{}, b{};
    ASSERT_TRUE(hs::test::lastRubberArea(&a, &b)) << k.mouse.x << " " << k.mouse.y;
    EXPECT_NEAR(a.x, k.a.x, 1e-6);
    EXPECT_NEAR(a.y, k.a.y, 1e-6);
    EXPECT_NEAR(b.x, k.b.x, 1e-6);
    EXPECT_NEAR(b.y, k.b.y, 1e-6);
  }
  run("key escape\nkey escape\n");
}

TEST_F(SlebBand, ARectangleAwayFromWalls) {
  run("new\nload aerolith\n");
  wall();
  run("run sleb\npoint 500 500\n");
  hs::clearEvents();
  run("move 1500 2500\n");
  tagRPT a{}, b{};
  ASSERT_TRUE(hs::test::lastRubberArea(&a, &b));
  EXPECT_NEAR(a.x, 500, 1e-6);
  EXPECT_NEAR(a.y, 500, 1e-6);
  EXPECT_NEAR(b.x, 1500, 1e-6);
  EXPECT_NEAR(b.y, 2500, 1e-6);
  run("key escape\nkey escape\n");
}

}  // namespace

// The route shift of the joint-piece re-composer and the take-offs standing on a rectangular
// straight's face.
#include <gtest/gtest.h>

#include "figstore.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_rejucompose.h"
#include "part_drawing.h"

namespace {

class RouteShift : public PartDrawing {
 protected:
  B_FigNode* pipe(double a, double b) { return part("PIPEPSGP", {a, 0, 0}, {b, 0, 0}, 50, 0, 0); }
  static const FigPort& port(B_FigNode* n, int i) { return hs::fig::data(n)->ports.at(static_cast<size_t>(i)); }
  static bool joined(B_FigNode* a, int i, B_FigNode* b) { return port(a, i).partner == b->id; }
};

TEST_F(RouteShift, TheMemberAndTheRouteBeyondItMove) {
  struct Case {
    int fixed;          // 0 none, 1 the first pipe
    int answer;
    bool firstMoves;
  } cases[] = {{1, 1, false}, {0, 1, true}};
  for (const Case& c : cases) {
    B_FigNode* a = pipe(0, 2000);
    B_FigNode* b = pipe(2000, 3000);
    B_FigNode* e = pipe(3000, 4000);
    for (B_FigNode* n : {a, b, e}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    const tagRPT3 from{2000, 0, 0}, to{2000, 100, 0};
    EXPECT_EQ(zfigVectShiftWithRoute(b, &to, &from, 1, c.fixed ? a : nullptr), c.answer);
    EXPECT_DOUBLE_EQ(port(b, 0).pos.y, 100);
    EXPECT_DOUBLE_EQ(port(e, 1).pos.y, 100);
    EXPECT_DOUBLE_EQ(port(e, 1).pos.x, 4000);
    EXPECT_DOUBLE_EQ(port(a, 0).pos.y, c.firstMoves ? 100 : 0);
    // Joined through where the ends still meet, let go where they came apart.
    EXPECT_TRUE(joined(b, 1, e));
    EXPECT_EQ(joined(a, 1, b), c.firstMoves);
    for (B_FigNode* n : {a, b, e}) bobjDelete(n, 0);
  }
  const tagRPT3 p{0, 0, 0};
  EXPECT_EQ(zfigVectShiftWithRoute(nullptr, &p, &p, 1, nullptr), 0);
}

TEST_F(RouteShift, ATakeOffStandsAnywhereAcrossTheFace) {
  // A duct of 400 x 300 along x at the level 2650: its side face at y = 200, from 2500 to 2800.
  struct Case {
    double y, z;
    int made;
  } cases[] = {
      {200, 2650, 1},   // on the face's centre line
      {200, 2700, 1},   // above it
      {200, 2500, 1},   // on its bottom edge
      {200, 2850, 0},   // above the duct
      {150, 2650, 0},   // inside the duct
  };
  for (const Case& c : cases) {
    B_FigNode* duct = part("DDCTD01STT", {0, 0, 2650}, {6000, 0, 2650}, 400, 300);
    B_FigNode* branch = part("DDCTD01STT", {3000, c.y, c.z}, {3000, 2000, c.z}, 200, 200);
    EXPECT_EQ(zfigSetBziFaceSetugo(branch, duct), c.made) << c.y << " " << c.z;
    EXPECT_EQ(joined(branch, 0, duct), c.made == 1);
    for (B_FigNode* n : {duct, branch}) bobjDelete(n, 0);
  }
}

}  // namespace

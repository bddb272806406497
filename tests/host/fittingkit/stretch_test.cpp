// Stretching a straight piece at one end (Z_CBzi::ChknStretch): the end moves along the axis to
// the point, the other end keeps its place and its joint.
#include <gtest/gtest.h>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class Stretch : public PartDrawing {};

// Port 0 starts at x 0 and port 1 at x 2000, where the second pipe is joined. A target off the
// axis counts by its foot: (400, 300, 1200) puts the start at x 400, still at y 0 and z 1000. A
// refused stretch (-1) leaves both ends and the joint as they were.
TEST_F(Stretch, AStraightEndMovesAlongItsAxis) {
  const struct {
    const char* what;
    int port;
    tagRPT3 to;
    int answer;
    double start, end;      // x of the piece's ends afterwards
    bool stillJoined;       // the far piece at x = 2000 still joined
  } cases[] = {
      {"the start lengthened", 0, {-500, 0, 1000}, 0, -500, 2000, true},
      {"the start shortened, off the axis", 0, {400, 300, 1200}, 0, 400, 2000, true},
      {"the end shortened", 1, {1500, 0, 1000}, 0, 0, 1500, false},
      {"past the other end", 0, {2500, 0, 1000}, -1, 0, 2000, true},
      {"onto the other end", 1, {0, 0, 1000}, -1, 0, 2000, true},
      {"no such port", 2, {-500, 0, 1000}, -1, 0, 2000, true},
  };
  for (const auto& c : cases) {
    // A new drawing for each case keeps the pipes of the case before, laid at the same place, out
    // of the joining; zum and sheet must then be set again before any part is made.
    hs::fig::newDrawing();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    B_FigNode* p = part("PIPEPSGP", {0, 0, 1000}, {2000, 0, 1000}, 50, 0, 0);
    B_FigNode* next = part("PIPEPSGP", {2000, 0, 1000}, {3000, 0, 1000}, 50, 0, 0);
    ASSERT_TRUE(p && next);
    zfigSetBziSetugoInfo(next, 0, 0, nullptr, nullptr);
    // The joint, asked for through the second pipe, must show on the first one too, or stillJoined
    // would prove nothing.
    ASSERT_EQ(hs::fig::data(p)->ports[1].partner, next->id) << c.what;
    EXPECT_EQ(Z_CBzi(p, 1).ChknStretch(c.port, &c.to), c.answer) << c.what;
    const auto& ports = hs::fig::data(p)->ports;
    ASSERT_EQ(ports.size(), 2u) << c.what;
    EXPECT_NEAR(ports[0].pos.x, c.start, 1e-9) << c.what;
    EXPECT_NEAR(ports[1].pos.x, c.end, 1e-9) << c.what;
    EXPECT_NEAR(ports[0].pos.y, 0, 1e-9) << c.what;
    EXPECT_NEAR(ports[0].pos.z, 1000, 1e-9) << c.what;
    EXPECT_EQ(ports[1].partner == next->id, c.stillJoined) << c.what;
  }
}

TEST_F(Stretch, OnlyStraightPiecesStretch) {
  const tagRPT3 to{-100, 0, 0};
  B_FigNode* text = hs::fig::createFigure(sheet, FIG_KIND_TEXT);
  EXPECT_EQ(Z_CBzi(text, 1).ChknStretch(0, &to), -1);
  EXPECT_EQ(Z_CBzi(nullptr, 1).ChknStretch(0, &to), -1);
  B_FigNode* p = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Z_CBzi(p, 1).ChknStretch(0, nullptr), -1);
  // An elbow is no straight piece.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  // The corner is at (3000, 0, 3000), with one leg 2000 long along x and the other 3000 straight
  // down.
  partRecord(&rec, &attr, zum, sheet, "DDCTD91L00", {3000, 0, 3000}, {{1000, 0, 3000}, {3000, 0, 0}});
  sizes(&attr, 400, 300, 2, 0);
  B_FigNode* elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(elbow, nullptr);
  // A copy, not a reference: the ports compared below would otherwise be compared with themselves.
  const std::vector<FigPort> before = hs::fig::data(elbow)->ports;
  EXPECT_EQ(Z_CBzi(elbow, 1).ChknStretch(0, &to), -1);
  EXPECT_EQ(hs::fig::data(elbow)->ports[0].pos.x, before[0].pos.x);
}

}  // namespace

// Whether a plan point lies on the frame of a part's end (Z_CBziComn::IsOnTappFrm): a level
// duct 400 wide from (1000, 0) to (3000, 0) has its end frames across it at x 1000 and 3000
// from y -200 to 200; an upright one of 400 x 300 shows its end as that rectangle in plan. The
// drawing's pick aperture is 10. A take-off 600 wide on the level duct's side at (2000, -200)
// gives it a third tap, whose frame runs along that side from x 1700 to 2300.
#include <gtest/gtest.h>

#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class TapFrame : public PartDrawing {};

TEST_F(TapFrame, APointOnAnEndsFrameNamesThatEnd) {
  B_FigNode* level = part("DDCTD01STT", {1000, 0, 2800}, {3000, 0, 2800}, 400, 300, 2);
  B_FigNode* upright = part("DDCTD01STT", {5000, 0, 1000}, {5000, 0, 3000}, 400, 300, 2);
  ASSERT_TRUE(level && upright);
  FigPort side;
  side.pos = {2000, -200, 2800};
  side.dir = {0, -1, 0};
  side.size[0] = 600, side.size[1] = 300;
  hs::fig::data(level)->ports.push_back(side);
  const struct {
    const char* what;
    B_FigNode* member;
    tagRPT point;
    int16_t tap;   // -1 on no frame
  } cases[] = {
      {"on the first end's line", level, {1000, 150}, 0},
      {"on the far end's line, at its centre", level, {3000, 0}, 1},
      {"inside the aperture", level, {2990, -200}, 1},
      {"just outside the aperture", level, {2989, 0}, -1},
      {"past the frame's end, across the axis", level, {3000, 211}, -1},
      {"in the middle of the duct", level, {2000, 0}, -1},
      {"on the side tap's frame, at its end", level, {2300, -200}, 2},
      {"on the side, the aperture past that frame", level, {2310, -200}, 2},
      {"on the side, just beyond it", level, {2311, -200}, -1},
      {"on the edge of an upright end (both frames coincide in plan: the first)", upright, {5200, 100}, 0},
      {"inside an upright end's face", upright, {5050, 0}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Z_CBziComn bzi(c.member);
    int16_t tap = -7;
    const int on = bzi.IsOnTappFrm(&c.point, &tap);
    EXPECT_EQ(on, c.tap >= 0 ? 1 : 0);
    if (c.tap >= 0) {
      EXPECT_EQ(tap, c.tap);
    }
  }
}

}  // namespace

// A member's alternate vectors: started from its own form points, set anew point by point, and
// the member made again through them, keeping its code, size and figure number.
#include <gtest/gtest.h>

#include <vector>

#include "figstore.h"
#include "member_routemove.h"
#include "part_drawing.h"
#include "zbzi_alt.h"

namespace {

class BziAlt : public PartDrawing {};

TEST_F(BziAlt, AStraightMadeAgainThroughItsAlternateVectors) {
  B_FigNode* n = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_NE(n, nullptr);
  const uint32_t id = n->id;
  Z_CBziAlt alt(n, 0);
  EXPECT_EQ(alt.SetAltVct(0, {1, 1, 1}), 0) << "nothing is set before the start";
  EXPECT_EQ(alt.BziAlt(), -1);
  ASSERT_EQ(alt.SetAltInit(), 1);
  std::vector<tagRPT3> own;
  ASSERT_EQ(zfigGetBziVectNode(n, &own), 1);
  ASSERT_EQ(alt.AltVct().size(), own.size());
  // Turned a quarter about the start: along y, the orientation point still above the start.
  ASSERT_EQ(alt.SetAltVct(1, {0, 2000, 0}), 1);
  EXPECT_EQ(alt.SetAltVct(int(own.size()), {0, 0, 0}), 0) << "a point the form has not";
  ASSERT_EQ(alt.BziAlt(), 0);
  ASSERT_EQ(bfigIsAlive(n), 1);
  EXPECT_EQ(n->id, id);
  Z_CBzi bzi(n, 0);
  tagRPT3 a{}, b{};
  ASSERT_EQ(bzi.GetVectPoi(0, &a), 1);
  ASSERT_EQ(bzi.GetVectPoi(1, &b), 1);
  EXPECT_NEAR(a.x, 0, 1e-9);
  EXPECT_NEAR(a.y, 0, 1e-9);
  EXPECT_NEAR(b.x, 0, 1e-9);
  EXPECT_NEAR(b.y, 2000, 1e-9);
  EXPECT_EQ(bzi.GetDdctSizeW(), 400);
}

TEST_F(BziAlt, AFigureThatIsNoPartHasNoAlternateVectors) {
  Z_CBziAlt none(nullptr, 0);
  EXPECT_EQ(none.SetAltInit(), 0);
  EXPECT_EQ(none.BziAlt(), -1);
}

}  // namespace

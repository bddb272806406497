// Rectangular elbows whose two ends have their own sizes: the first end at pair 1, the second at
// pair 2; the outline narrows from one to the other and each end joins straights of its own size.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "part_drawing.h"

namespace {

class ReducingElbow : public PartDrawing {
 protected:
  // A right-angle elbow at the corner c of a run arriving along +x, turning to the second run's
  // point `to`; its first end w1 x h1, its second w2 x h2.
  B_FigNode* elbow(tagRPT3 c, tagRPT3 to, uint16_t w1, uint16_t h1, uint16_t w2, uint16_t h2) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTD91L00", c, {{c.x - 2000, c.y, c.z}, to});
    attr.wh[0][0] = w1;
    attr.wh[0][1] = h1;
    for (int k = 1; k < 4; ++k) attr.wh[k][0] = w2, attr.wh[k][1] = h2;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// Both turns: each port has its end's size, stands on its run and faces along it; the outline's
// ring is as wide as each end where it meets it. Straights of each end's size join their end; a
// straight of the first end's size at the second end stays apart.
TEST_F(ReducingElbow, EachEndHasItsOwnSizeOutlineAndJoint) {
  struct Case {
    const char* name;
    double side;   // +1 a left turn, -1 a right turn
  };
  double x = 0;
  for (const Case c : {Case{"left", 1}, Case{"right", -1}}) {
    SCOPED_TRACE(c.name);
    x += 20000;
    const tagRPT3 corner{x, 0, 3000}, to{x, 2000 * c.side, 3000};
    B_FigNode* n = elbow(corner, to, 400, 300, 300, 200);
    ASSERT_NE(n, nullptr);
    const FigData* d = hs::fig::data(n);
    ASSERT_EQ(d->ports.size(), 2u);
    const FigPort p0 = d->ports[0], p1 = d->ports[1];
    EXPECT_DOUBLE_EQ(p0.size[0], 400);
    EXPECT_DOUBLE_EQ(p0.size[1], 300);
    EXPECT_DOUBLE_EQ(p1.size[0], 300);
    EXPECT_DOUBLE_EQ(p1.size[1], 200);
    // End 1 on the first run before the corner, facing back along it; end 2 on the second run.
    EXPECT_NEAR(p0.pos.y, 0, 1e-6);
    EXPECT_LT(p0.pos.x, x);
    EXPECT_NEAR(p0.dir.x, -1, 1e-9);
    EXPECT_NEAR(p1.pos.x, x, 1e-6);
    EXPECT_GT(p1.pos.y * c.side, 0);
    EXPECT_NEAR(p1.dir.y, c.side, 1e-9);
    // The ring: the outer cheek from end 1 to end 2, then the inner back; its first and last
    // cheek points are across end 1, the two in the middle across end 2.
    const hs::fit::PartState* st = hs::fit::partOf(n);
    ASSERT_NE(st, nullptr);
    ASSERT_GE(st->outline.size(), 1u);
    const std::vector<tagRPT3> ring = st->outline[0].pts;
    ASSERT_GE(ring.size(), 5u);
    const size_t half = (ring.size() - 1) / 2;
    EXPECT_NEAR(planDist(ring[0], ring[ring.size() - 2]), 400, 1e-6);
    EXPECT_NEAR(planDist(ring[half - 1], ring[half]), 300, 1e-6);
    // The joints: a 400 x 300 straight up to end 1, a 300 x 200 one on from end 2 (both joined),
    // and a 400 x 300 one at end 2 of a second elbow (apart: another size).
    B_FigNode* in = duct({p0.pos.x - 1500, 0, 3000}, p0.pos, 400, 300);
    B_FigNode* out = duct(p1.pos, to, 300, 200);
    zfigSetBziSetugoInfo(in, 0, 0, nullptr, nullptr);
    zfigSetBziSetugoInfo(out, 0, 0, nullptr, nullptr);
    EXPECT_EQ(hs::fig::data(n)->ports[0].partner, in->id);
    EXPECT_EQ(hs::fig::data(n)->ports[1].partner, out->id);
    const tagRPT3 far{x + 10000, 0, 3000};
    B_FigNode* other = elbow(far, {far.x, 2000 * c.side, 3000}, 400, 300, 300, 200);
    ASSERT_NE(other, nullptr);
    const FigPort q1 = hs::fig::data(other)->ports[1];
    B_FigNode* wrong = duct(q1.pos, {far.x, 2000 * c.side, 3000}, 400, 300);
    zfigSetBziSetugoInfo(wrong, 0, 0, nullptr, nullptr);
    EXPECT_EQ(hs::fig::data(other)->ports[1].partner, 0u);
  }
}

// An elbow of one size keeps its even ring, and so does one whose second end holds that size the
// other way round (height first); made again from its own axis a reducing elbow keeps both sizes
// and its ports.
TEST_F(ReducingElbow, APlainElbowIsEvenAndAReducingOneRebuildsTheSame) {
  double x = -20000;
  for (const uint16_t w2 : {400, 300}) {
    SCOPED_TRACE(w2);
    x -= 10000;
    B_FigNode* plain = elbow({x, 0, 3000}, {x, 2000, 3000}, 400, 300, w2, w2 == 400 ? 300 : 400);
    ASSERT_NE(plain, nullptr);
    const std::vector<tagRPT3> ring = hs::fit::partOf(plain)->outline[0].pts;
    const size_t half = (ring.size() - 1) / 2;
    EXPECT_NEAR(planDist(ring[0], ring[ring.size() - 2]), 400, 1e-6);
    EXPECT_NEAR(planDist(ring[half - 1], ring[half]), 400, 1e-6);
  }

  B_FigNode* n = elbow({10000, 0, 3000}, {10000, 2000, 3000}, 400, 300, 300, 200);
  ASSERT_NE(n, nullptr);
  const FigPort before = hs::fig::data(n)->ports[1];
  ASSERT_TRUE(hs::fit::rebuild(n, hs::fit::partOf(n)->in));
  const FigPort after = hs::fig::data(n)->ports[1];
  EXPECT_DOUBLE_EQ(after.size[0], 300);
  EXPECT_DOUBLE_EQ(after.size[1], 200);
  EXPECT_NEAR(planDist(before.pos, after.pos), 0, 1e-6);
  EXPECT_DOUBLE_EQ(hs::fig::data(n)->ports[0].size[0], 400);
}

}  // namespace

// The cut ends of a level change's stretch re-seated before it moves: a straight cut from the
// straight beyond it meets it again at the cut, and the work record says which ends were.
#include <gtest/gtest.h>

#include "ACD/acmdslch_cut.h"
#include "ACD/acmdslch_work.h"
#include "drawing_view.h"
#include "part_drawing.h"

namespace {

class LevelCutJoint : public PartDrawing {
 protected:
  static bool joins(B_FigNode* a, B_FigNode* b) {
    for (const hs::test::PortView& p : hs::test::portsOf(a))
      if (p.partner == b->id) return true;
    return false;
  }
};

TEST_F(LevelCutJoint, ACutBetweenTwoStraightsIsJoinedAgainWhereTheyMeet) {
  // The piece inside the stretch ends at x 2000 (its end 1); beyond it lies the outer piece: a
  // straight meeting it there (not joined, or joined already), one set 100 higher, or an elbow.
  struct Case {
    const char* what;
    bool elbow;
    double dz;
    bool joinFirst;
    bool reseated;
  };
  const Case cases[] = {
      {"open straight", false, 0, false, true},
      {"joined straight", false, 0, true, true},
      {"straight set higher", false, 100, false, false},
      {"elbow", true, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* inside = duct({0, 0, 3000}, {2000, 0, 3000});
    B_FigNode* outer = c.elbow ? part("DDCTD91L00", {2000, 0, 3000 + c.dz}, {3000, 0, 3000}, 400, 300)
                               : duct({2000, 0, 3000 + c.dz}, {4000, 0, 3000 + c.dz});
    ASSERT_TRUE(inside && outer);
    if (c.joinFirst) zfigSetBziSetugoInfo(inside, 0, 0, nullptr, nullptr);
    ASSERT_EQ(joins(inside, outer), c.joinFirst);
    tagACD_SlchWork w;
    w.member1 = inside;
    w.member2 = inside;
    w.cutOwnNo1 = 1;
    w.cutPartner1 = outer;
    EXPECT_EQ(acmdSlchReseatCutJoints(&w), c.reseated ? 1 : 0);
    EXPECT_EQ(w.reconnect1, c.reseated ? 1 : 0);
    EXPECT_EQ(w.reconnect2, 0);
    EXPECT_EQ(joins(inside, outer), c.reseated);
    EXPECT_EQ(joins(outer, inside), c.reseated);
  }
}

TEST_F(LevelCutJoint, NoCutNoReseat) {
  B_FigNode* inside = duct({0, 0, 3000}, {2000, 0, 3000});
  B_FigNode* outer = duct({2000, 0, 3000}, {4000, 0, 3000});
  tagACD_SlchWork w;
  w.member1 = w.member2 = inside;
  w.cutPartner1 = outer;
  EXPECT_EQ(acmdSlchReseatCutJoints(&w), 0);
  EXPECT_FALSE(joins(inside, outer));
  EXPECT_EQ(acmdSlchReseatCutJoints(nullptr), 0);
}

}  // namespace

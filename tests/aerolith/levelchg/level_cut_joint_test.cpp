// The cut ends of a level change's stretch re-seated before it moves: a straight cut from the
// straight beyond it meets it again at the cut, and the work record says which ends were.
#include <gtest/gtest.h>

#include "ACD/acmdslch_cut.h"
#include "ACD/acmdslch_work.h"
#include "drawing_view.h"
#include "part_drawing.h"
#include "zfg_sizechg.h"
#include "partengine.h"
#include "figstore.h"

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

TEST_F(LevelCutJoint, AReseatedCutEndIsJoinedAgainOnceByItsOwnPort) {
  B_FigNode* inside = duct({0, 0, 3000}, {2000, 0, 3000});
  B_FigNode* outer = duct({2000, 0, 3000}, {4000, 0, 3000});
  ASSERT_TRUE(inside && outer);
  tagACD_SlchWork w;
  w.member1 = w.member2 = inside;
  w.cutOwnNo1 = 1;
  w.cutPartner1 = outer;
  ASSERT_EQ(acmdSlchReseatCutJoints(&w), 1);
  EXPECT_EQ(w.cutHisNo1, 0) << "the outer piece meets the cut by its start";
  // The joint opens while the stretch changes (the port leaves its partner).
  tagZFG_PortRelinkList open;
  open.Add(1, nullptr, 0);
  bobjSend(inside, ZFG_MSG_PORT_RELINK, &open);
  ASSERT_FALSE(joins(inside, outer));
  EXPECT_EQ(acmdSlchReconnectCutEnd(&w, inside, 0, outer), 0) << "not the cut's port";
  EXPECT_EQ(acmdSlchReconnectCutEnd(&w, outer, 1, inside), 0) << "not the cut piece";
  EXPECT_EQ(w.reconnect1, 1);
  EXPECT_EQ(acmdSlchReconnectCutEnd(&w, inside, 1, outer), 1);
  EXPECT_EQ(w.reconnect1, 0);
  EXPECT_TRUE(joins(inside, outer));
  EXPECT_TRUE(joins(outer, inside));
  EXPECT_EQ(acmdSlchReconnectCutEnd(&w, inside, 1, outer), 0) << "joined once";
  EXPECT_EQ(acmdSlchReconnectCutEnd(nullptr, inside, 1, outer), 0);
  // An end the change took away from the outer piece is not joined across the gap.
  ASSERT_EQ(acmdSlchReseatCutJoints(&w), 1);
  bobjSend(inside, ZFG_MSG_PORT_RELINK, &open);
  tagRPT3 up{0, 0, 500};
  bobjSend(inside, FIT_MSG_MOVE_PART, &up);
  EXPECT_EQ(acmdSlchReconnectCutEnd(&w, inside, 1, outer), 0);
  EXPECT_EQ(w.reconnect1, 0) << "it waits no more";
  EXPECT_FALSE(joins(inside, outer));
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

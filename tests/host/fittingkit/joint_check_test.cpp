// The joint check of a member: two straights joined end to end and a third joined to the
// second's far end. A joint holds while both ports stand at one point facing each other; a port
// moved off its partner, or turned, is an error of that port only.
#include <gtest/gtest.h>

#include "member_joint_check.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class JointCheck : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    a = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50);
    b = part("PIPEPSGP", {2000, 0, 0}, {4000, 0, 0}, 50);
    c = part("PIPEPSGP", {4000, 0, 0}, {6000, 0, 0}, 50);
    ASSERT_TRUE(a && b && c);
    for (B_FigNode* n : hs::fig::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(b)->ports[0].partner, a->id);
    ASSERT_EQ(hs::fig::data(b)->ports[1].partner, c->id);
  }
  B_FigNode *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(JointCheck, JointsThatMeetHold) {
  ZFG_JointCheckRec rec;
  EXPECT_EQ(bobjSend(b, ZFG_MSG_JOINT_CHECK, &rec), 0);
  EXPECT_TRUE(rec.errors.empty());
}

TEST_F(JointCheck, APortOffItsPartnerOrTurnedIsAnError) {
  struct Case {
    const char* name;
    tagRPT3 pos, dir;
  } cases[] = {{"moved", {2000, 10, 0}, {1, 0, 0}}, {"turned", {2000, 0, 0}, {0, 1, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FigPort& end = hs::fig::data(a)->ports[1];
    const FigPort kept = end;
    end.pos = k.pos;
    end.dir = k.dir;
    ZFG_JointCheckRec rec;
    EXPECT_EQ(bobjSend(b, ZFG_MSG_JOINT_CHECK, &rec), 1);
    ASSERT_EQ(rec.errors.size(), 1u);
    EXPECT_EQ(rec.errors[0].node, b);
    EXPECT_EQ(rec.errors[0].port, 0);
    end = kept;
  }
}

TEST_F(JointCheck, AFigureThatIsNoMemberIsRefused) {
  ZFG_JointCheckRec rec;
  EXPECT_EQ(bobjSend(figure(FIG_KIND_COMPONENT), ZFG_MSG_JOINT_CHECK, &rec), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(b, ZFG_MSG_JOINT_CHECK, nullptr), FIG_MSG_REFUSED);
}

}  // namespace

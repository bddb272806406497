// The part engine's port reconnection: three straight pipes end to end, the middle one joined to
// both; its ports cut, one renumbered onto the other neighbour, and the entries the engine cannot
// make left undone. Both sides of every joint are checked.
#include <gtest/gtest.h>

#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

namespace {

class PortRelink : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    a = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50);
    b = part("PIPEPSGP", {2000, 0, 0}, {4000, 0, 0}, 50);
    c = part("PIPEPSGP", {4000, 0, 0}, {6000, 0, 0}, 50);
    ASSERT_TRUE(a && b && c);
    zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
    ASSERT_EQ(partner(b, 0), a->id);
    ASSERT_EQ(partner(b, 1), c->id);
  }
  static uint32_t partner(B_FigNode* n, int port) { return hs::fig::data(n)->ports[size_t(port)].partner; }
  static int connections(B_FigNode* n) { return Z_CBziComn(n).GetConnectNum(); }
  B_FigNode *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(PortRelink, CutPortsLeaveBothSidesOpen) {
  tagZFG_PortRelinkList list;
  EXPECT_TRUE(list.Add(0, nullptr, 0));
  EXPECT_TRUE(list.Add(1, nullptr, 0));
  EXPECT_FALSE(list.Add(1, a, 1));   // one entry a port
  ASSERT_EQ(bobjSend(b, ZFG_MSG_PORT_RELINK, &list), 0);
  EXPECT_EQ(list.result, 2);
  EXPECT_EQ(partner(b, 0), 0u);
  EXPECT_EQ(partner(b, 1), 0u);
  EXPECT_EQ(partner(a, 1), 0u);
  EXPECT_EQ(partner(c, 0), 0u);
  EXPECT_EQ(connections(b), 0);
  EXPECT_EQ(connections(a), 0);
  EXPECT_EQ(connections(c), 0);
}

TEST_F(PortRelink, APortIsJoinedUnderAnotherNumber) {
  // Port 0 is cut, and port 1 takes the first neighbour's end: the joint with the last one goes.
  tagZFG_PortRelinkList list;
  list.Add(0, nullptr, 0);
  list.Add(1, a, 1);
  ASSERT_EQ(bobjSend(b, ZFG_MSG_PORT_RELINK, &list), 0);
  EXPECT_EQ(list.result, 2);
  EXPECT_EQ(partner(b, 0), 0u);
  EXPECT_EQ(partner(b, 1), a->id);
  EXPECT_EQ(partner(a, 1), b->id);
  EXPECT_EQ(partner(c, 0), 0u);
  EXPECT_EQ(connections(c), 0);
  EXPECT_EQ(connections(b), 1);
}

TEST_F(PortRelink, EntriesThatCannotBeMadeAreLeftUndone) {
  tagZFG_PortRelinkList list;
  list.Add(5, nullptr, 0);   // no such port
  list.Add(0, c, 0);         // c's port 0 is taken by b's port 1
  list.Add(1, a, 9);         // no such partner port
  ASSERT_EQ(bobjSend(b, ZFG_MSG_PORT_RELINK, &list), 0);
  EXPECT_EQ(list.result, 0);
  EXPECT_EQ(partner(b, 0), a->id);
  EXPECT_EQ(partner(b, 1), c->id);
  tagZFG_PortRelinkList unsent;
  unsent.Add(0, nullptr, 0);
  unsent.send = 0;
  ASSERT_EQ(bobjSend(b, ZFG_MSG_PORT_RELINK, &unsent), 0);
  EXPECT_EQ(unsent.result, 0);
  EXPECT_EQ(partner(b, 0), a->id);
}

}  // namespace

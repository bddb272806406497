// The join-status query: one entry per joined port of a member, in port order, with the figure
// and its port joined there; an open member gives an empty list, a figure of no part is refused.
#include <gtest/gtest.h>

#include "figure_maker.h"
#include "part_drawing.h"
#include "zfg_joinsts.h"

namespace {

class JoinStatus : public PartDrawing {};

TEST_F(JoinStatus, EachJoinedPortIsListedWithItsPartner) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({2000, 0, 0}, {3000, 0, 0});
  ASSERT_TRUE(a && b && c);
  for (B_FigNode* n : {a, b, c}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  tagZOB_BziArrayHolder h;
  h.count = 7;
  ASSERT_EQ(bobjSend(b, ZFG_MSG_JOIN_STATUS, &h), 1);
  ASSERT_EQ(h.count, 2);
  ASSERT_EQ(h.entries.GetSize(), 2);
  // b's end 0 at x = 1000 meets a's end 1, its end 1 at x = 2000 meets c's end 0.
  const struct {
    int16_t ctr;
    B_FigNode* joined;
    int16_t joinedCtr;
    double x;
  } want[] = {{0, a, 1, 1000}, {1, c, 0, 2000}};
  for (int i = 0; i < 2; ++i) {
    const tagZOB_BziJoinStsInfo& e = h.entries.GetAt(i);
    EXPECT_EQ(e.ctrNo, want[i].ctr) << i;
    EXPECT_EQ(e.joined, want[i].joined) << i;
    EXPECT_EQ(e.joinedCtr, want[i].joinedCtr) << i;
    EXPECT_DOUBLE_EQ(e.point.x, want[i].x) << i;
  }
  // An end member lists its one joint; a member alone lists none (the list is emptied first).
  ASSERT_EQ(bobjSend(a, ZFG_MSG_JOIN_STATUS, &h), 1);
  ASSERT_EQ(h.count, 1);
  EXPECT_EQ(h.entries.GetAt(0).joined, b);
  B_FigNode* alone = duct({0, 5000, 0}, {1000, 5000, 0});
  ASSERT_EQ(bobjSend(alone, ZFG_MSG_JOIN_STATUS, &h), 1);
  EXPECT_EQ(h.count, 0);
  EXPECT_EQ(h.entries.GetSize(), 0);
}

TEST_F(JoinStatus, AFigureOfNoPartIsRefused) {
  B_FigNode* line = hs::test::makeFigure(sheet, 16);
  ASSERT_TRUE(line);
  tagZOB_BziArrayHolder h;
  EXPECT_EQ(bobjSend(line, ZFG_MSG_JOIN_STATUS, &h), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(line, ZFG_MSG_JOIN_STATUS, nullptr), FIG_MSG_REFUSED);
}

}  // namespace

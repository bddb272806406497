// A run at a port of equipment: the size query answers the port's own sizes by the port's
// family, and message 347698 in its run-port mode gives the port the run's size when the size
// priority asks for it.
#include <gtest/gtest.h>

#include <cstring>

#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class RunPort : public PartDrawing {
 protected:
  // Equipment with a 400 x 300 duct port at x 0 facing -x, one at x 1000 facing +x and a round
  // port of 250 facing up at (500, 0, 300).
  B_FigNode* unit() {
    B_FigNode* f = figure(0x50120);
    auto port = [](tagRPT3 at, tagRPT3 dir, const char* family, double a, double b) {
      FigPort p;
      p.pos = at;
      p.dir = dir;
      std::memcpy(p.family, family, std::strlen(family) + 1);
      p.size[0] = a;
      p.size[1] = b;
      return p;
    };
    hs::fig::data(f)->ports = {port({0, 0, 150}, {-1, 0, 0}, "DDCT", 400, 300),
                               port({1000, 0, 150}, {1, 0, 0}, "DDCT", 400, 300),
                               port({500, 0, 300}, {0, 0, 1}, "DSPI", 250, 0)};
    return f;
  }
  static ZFG_SetLevelRec runAt(int16_t tap, uint8_t priority) {
    ZFG_SetLevelRec r;
    r.region = ZFG_PortEntry{};
    r.region.tap = tap;
    r.mode = ZFG_SET_LEVEL_RUN_PORT;
    r.sizePriority = priority;
    r.sys.wh[0][0] = 500;
    r.sys.wh[0][1] = 250;
    r.sys.diameter[0] = 300;
    return r;
  }
  static const FigPort& port(B_FigNode* f, int i) { return hs::fig::data(f)->ports[size_t(i)]; }
};

TEST_F(RunPort, TheSizeQueryAnswersThePortsSizesByItsFamily) {
  B_FigNode* f = unit();
  struct Case {
    tagRPT at;
    int16_t width, height;
  } cases[] = {{{1000, 0}, 400, 300}, {{0, 0}, 400, 300}, {{500, 0}, 250, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    tagZFG_BziGetSizeParm q{};
    q.pt = c.at;
    ASSERT_EQ(zfigBziGetSize(f, 1, 1, &q, nullptr), ZFG_SIZE_PORT);
    EXPECT_EQ(q.width, c.width);
    EXPECT_EQ(q.height, c.height);
    EXPECT_NEAR(q.p[2].x, c.at.x, 1e-9);
  }
}

TEST_F(RunPort, APortTakesTheRunsSizeOnlyWithTheSizePriority) {
  B_FigNode* f = unit();
  ZFG_SetLevelRec keep = runAt(1, 0);
  ASSERT_EQ(bobjSend(f, ZFG_MSG_SET_LEVEL, &keep), 0);
  EXPECT_EQ(port(f, 1).size[0], 400);
  EXPECT_EQ(port(f, 1).size[1], 300);
  ZFG_SetLevelRec take = runAt(1, 1);
  ASSERT_EQ(bobjSend(f, ZFG_MSG_SET_LEVEL, &take), 0);
  EXPECT_EQ(port(f, 1).size[0], 500);
  EXPECT_EQ(port(f, 1).size[1], 250);
  EXPECT_EQ(port(f, 0).size[0], 400);   // the other port keeps its size
  EXPECT_NEAR(port(f, 1).pos.z, 150, 1e-9);   // and the figure its place
  ZFG_SetLevelRec round = runAt(2, 1);
  ASSERT_EQ(bobjSend(f, ZFG_MSG_SET_LEVEL, &round), 0);
  EXPECT_EQ(port(f, 2).size[0], 300);
  // A size of 0 leaves the port; a port the figure lacks or a joined port is refused.
  ZFG_SetLevelRec none = runAt(0, 1);
  none.sys.wh[0][0] = 0;
  ASSERT_EQ(bobjSend(f, ZFG_MSG_SET_LEVEL, &none), 0);
  EXPECT_EQ(port(f, 0).size[0], 400);
  ZFG_SetLevelRec missing = runAt(3, 1);
  EXPECT_EQ(bobjSend(f, ZFG_MSG_SET_LEVEL, &missing), FIG_MSG_REFUSED);
  B_FigNode* d = duct({-2000, 0, 150}, {0, 0, 150});
  ASSERT_TRUE(hs::fig::connect(f, 0, d, 1));
  ZFG_SetLevelRec joined = runAt(0, 1);
  EXPECT_EQ(bobjSend(f, ZFG_MSG_SET_LEVEL, &joined), FIG_MSG_REFUSED);
  EXPECT_EQ(port(f, 0).size[0], 400);
}

}  // namespace

// The rise/drop at a connection opened by a level change (figure message 0x5279D): the riser
// under or over the moved member's end follows it, and nothing changes where no riser can.
#include <gtest/gtest.h>

#include "figstore.h"
#include "part_drawing.h"
#include "zfg_levelfit.h"

namespace {

class LevelFit : public PartDrawing {};

TEST_F(LevelFit, TheRiserFollowsTheMovedEnd) {
  const struct {
    const char* what;
    tagRPT3 from, to;      // the moved member's axis (its port 0 at `from`)
    int16_t port;
    bool joinedBefore;     // the moved end still joined to something else
    bool done;
    double riserTop;       // z of the riser's top afterwards (its foot stays at 0)
  } cases[] = {
      {"raised above the riser", {0, 0, 1500}, {0, 0, 2500}, 0, false, true, 1500},
      {"lowered into the riser", {0, 0, 600}, {0, 0, 1600}, 0, false, true, 600},
      {"lowered past the riser's foot", {0, 0, -100}, {0, 0, 900}, 0, false, false, 1000},
      {"lowered onto the riser's foot", {0, 0, 0}, {0, 0, 1000}, 0, false, false, 1000},
      {"off the riser's vertical", {100, 0, 1500}, {100, 0, 2500}, 0, false, false, 1000},
      {"a level end over the riser", {0, 0, 1500}, {1000, 0, 1500}, 0, false, false, 1000},
      {"an end that is joined", {0, 0, 1500}, {0, 0, 2500}, 0, true, false, 1000},
      {"no such port", {0, 0, 1500}, {0, 0, 2500}, 5, false, false, 1000},
  };
  for (const auto& c : cases) {
    hs::fig::newDrawing();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    B_FigNode* riser = part("PIPEPSGP", {0, 0, 0}, {0, 0, 1000}, 50, 0, 0);
    B_FigNode* moved = part("PIPEPSGP", c.from, c.to, 50, 0, 0);
    ASSERT_TRUE(riser && moved) << c.what;
    if (c.joinedBefore) {
      tagRPT3 below{c.from.x, c.from.y, c.from.z - 300};
      B_FigNode* other = part("PIPEPSGP", below, c.from, 50, 0, 0);
      ASSERT_NE(other, nullptr);
      zfigSetBziSetugoInfo(other, 0, 0, nullptr, nullptr);
      ASSERT_NE(hs::fig::data(moved)->ports[0].partner, 0u) << c.what;
    }
    tagACD_SlchFittingParm rq;
    rq.ownNo = c.port;
    rq.fitting = 0;
    const int answer = bobjSend(moved, ZFG_MSG_LEVEL_FITTING, &rq);
    EXPECT_EQ(answer != FIG_MSG_REFUSED, c.done) << c.what;
    const auto& rp = hs::fig::data(riser)->ports;
    ASSERT_EQ(rp.size(), 2u) << c.what;
    EXPECT_NEAR(rp[0].pos.z, 0, 1e-9) << c.what;
    EXPECT_NEAR(rp[1].pos.z, c.riserTop, 1e-9) << c.what;
    EXPECT_EQ(rp[1].partner == moved->id, c.done) << c.what;
    EXPECT_EQ(rq.changed.GetSize(), c.done ? 1 : 0) << c.what;
    if (c.done) {
      EXPECT_EQ(rq.changed[0], riser) << c.what;
      EXPECT_EQ(hs::fig::data(moved)->ports[0].partner, riser->id) << c.what;
    }
  }
}

}  // namespace

// Walking along a run: the next member past a joint, and back along straights to a point.
#include <gtest/gtest.h>

#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "AcmdRootMember.h"
#include "member_msgs.h"
#include "pick_fixture.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

class Walk : public PickDrawing {
 protected:
  B_FigNode* duct(tagRPT3 s, tagRPT3 e) { return at("DDCTD01STT", s, e, 400, 300, 2, 0); }
  int32_t next(B_FigNode* cur, B_FigNode* prev, int16_t* end) {
    int32_t c = int32_t(cur->id), p = prev ? int32_t(prev->id) : 0;
    B_CAEAR<int32_t> l1, l2;
    return acmdRouteNextRunMember(sheet, &c, &p, nullptr, end, &l1, &l2);
  }
};

TEST_F(Walk, NextMemberPastTheOneItCameFrom) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({2000, 0, 0}, {3000, 0, 0});
  int16_t end = 0;
  EXPECT_EQ(next(b, a, &end), int32_t(c->id));
  EXPECT_EQ(end, 0);   // c is joined at its end 0
  EXPECT_EQ(next(b, c, &end), int32_t(a->id));
  EXPECT_EQ(end, 1);
  // The only joint leads back: the run ends here.
  EXPECT_EQ(next(a, b, &end), 0);
  EXPECT_EQ(end, 255);
  // Coming from a member that is not joined: no way on.
  B_FigNode* lone = duct({0, 5000, 0}, {1000, 5000, 0});
  EXPECT_EQ(next(b, lone, &end), 0);
  EXPECT_EQ(end, 255);
}

TEST_F(Walk, EquipmentPassesStraightThroughAndSevenPortsStopTheWalk) {
  B_FigNode* unit = figure(0x50120);
  B_FigNode* in = figure();
  B_FigNode* out = figure();
  auto port = [](tagRPT3 at, tagRPT3 dir, uint32_t partner) {
    hs::test::PortView p;
    p.pos = at;
    p.dir = dir;
    p.size[0] = 200;
    p.family = std::string("DSPI", 4);
    p.partner = partner;
    p.partnerPort = 0;
    return p;
  };
  hs::test::setPorts(in, {port({-500, 0, 0}, {1, 0, 0}, unit->id)});
  hs::test::setPorts(out, {port({500, 0, 0}, {-1, 0, 0}, unit->id)});
  hs::test::setPorts(unit, {port({-500, 0, 0}, {-1, 0, 0}, in->id), port({500, 0, 0}, {1, 0, 0}, out->id),
                               port({0, 500, 0}, {0, 1, 0}, 0)});
  int16_t end = 0;
  EXPECT_EQ(next(unit, in, &end), int32_t(out->id));
  EXPECT_EQ(next(unit, out, &end), int32_t(in->id));
  for (int i = 0; i < 4; ++i) hs::test::addPort(unit, port({0, -500.0 - i, 0}, {0, -1, 0}, 0));
  EXPECT_EQ(next(unit, in, &end), 0);
}

TEST_F(Walk, BackAlongStraightsUntilThePointLiesAhead) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  ASSERT_NE(zfigBziGetSetuNo(b, 0), -1);
  tagACD_RootMember e;
  acmdRouteEndInit(&e);
  e.node = b;
  tagRPT3 out{}, target{500, 0, 0};
  EXPECT_EQ(acmdRouteWalkToPoint(&out, {{1000, 0, 0}, {2000, 0, 0}}, &target, &e), 1);
  EXPECT_DOUBLE_EQ(out.x, 0);   // a's line leads to the target
  // A target on the first line's start continues the walk.
  target = {1000, 0, 0};
  EXPECT_EQ(acmdRouteWalkToPoint(&out, {{1000, 0, 0}, {2000, 0, 0}}, &target, &e), 1);
  EXPECT_DOUBLE_EQ(out.x, 0);
  // Behind every straight: not found; the output is the last line's start, the target its end.
  target = {0, 700, 0};
  EXPECT_EQ(acmdRouteWalkToPoint(&out, {{1000, 0, 0}, {2000, 0, 0}}, &target, &e), 0);
  EXPECT_DOUBLE_EQ(out.x, 0);
  EXPECT_DOUBLE_EQ(target.x, 1000);
  (void)a;
  // No member: nothing.
  tagACD_RootMember none;
  acmdRouteEndInit(&none);
  EXPECT_EQ(acmdRouteWalkToPoint(&out, {{0, 0, 0}, {1, 0, 0}}, &target, &none), 0);
}

}  // namespace

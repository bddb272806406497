// A placed unit (equipment) among members: asked for its joint information, the part engine joins
// each of its open ports to a member end that meets it there, as a unit's placement does; moved by
// a displacement, the unit takes its ports and port figures along and they leave their partners.
#include <gtest/gtest.h>
#include <cstring>
#include "figstore.h"
#include "partengine.h"
#include "zco_compdisp.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class UnitJoin : public PartDrawing {
 protected:
  // A unit with one port, a copy of `like` facing the other way at `at`.
  B_FigNode* unit(const FigPort& like, tagRPT3 at) {
    B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
    FigPort p = like;
    p.pos = at;
    p.dir = {-like.dir.x, -like.dir.y, -like.dir.z};
    p.partner = 0;
    p.partnerPort = -1;
    hs::fig::data(u)->ports = {p};
    hs::fig::createFigure(sheet, FIG_KIND_PORT, u);
    return u;
  }
};

TEST_F(UnitJoin, AUnitsOpenPortJoinsTheMemberEndThatMeetsIt) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(d, nullptr);
  const FigPort end = hs::fig::data(d)->ports[1];
  struct Case {
    tagRPT3 at;
    double width;   // of the unit's port
    bool joined;
  };
  for (const Case c : {Case{{3000, 0, 0}, 400, true}, Case{{3001, 0, 0}, 400, false}, Case{{3000, 0, 0}, 500, false}}) {
    SCOPED_TRACE(c.at.x + c.width);
    FigPort like = end;
    like.size[0] = c.width;
    B_FigNode* u = unit(like, c.at);
    EXPECT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(hs::fig::data(u)->ports[0].partner == d->id, c.joined);
    EXPECT_EQ(hs::fig::data(d)->ports[1].partner == u->id, c.joined);
    ASSERT_EQ(bobjDelete(u, 0), 0);
  }
  // A figure that is neither a part nor a unit is no part: nothing to join.
  EXPECT_EQ(zfigSetBziSetugoInfo(hs::fig::createFigure(sheet, 0x120), 0, 0, nullptr, nullptr), 0);
}

TEST_F(UnitJoin, AMovedUnitTakesItsPortsAlongAndLetsGoOfItsPartner) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(d, nullptr);
  B_FigNode* u = unit(hs::fig::data(d)->ports[1], {3000, 0, 0});
  hs::fig::data(u)->points = {{3500, 0, 0}, {3501, 0, 0}};
  ASSERT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
  ASSERT_EQ(hs::fig::data(d)->ports[1].partner, u->id);
  tagRPT3 by{-500, 200, 0};
  ASSERT_EQ(bobjSend(u, ZCO_MSG_MOVE, &by), 0);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->points[0].x, 3000);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->points[0].y, 200);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->ports[0].pos.x, 2500);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->ports[0].pos.y, 200);
  EXPECT_EQ(hs::fig::data(u)->ports[0].partner, 0u);
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, 0u);
  // Back where the duct ends, it joins it again.
  tagRPT3 back{500, -200, 0};
  ASSERT_EQ(bobjSend(u, ZCO_MSG_MOVE, &back), 0);
  EXPECT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, u->id);
  // A move without its displacement is refused.
  EXPECT_NE(bobjSend(u, ZCO_MSG_MOVE, nullptr), 0);
}

}  // namespace

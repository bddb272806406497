// Joint information of a placed unit (equipment): asked for a unit, the part engine joins each of
// its open ports to a member end that meets it there, as a unit's placement does, so that a
// member laid against a unit's port afterwards can be joined to it.
#include <gtest/gtest.h>
#include <cstring>
#include "figstore.h"
#include "partengine.h"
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

}  // namespace

// Parts and placed units carried by the current planar transform: a straight and an elbow moved
// and turned land exactly where the transform puts their points, leave their partners outside,
// and a unit takes its ports (positions and directions) along.
#include <gtest/gtest.h>
#include <cmath>
#include "geomkit.h"
#include "zfg_grouptrans.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class GroupTransform : public PartDrawing {
 protected:
  static void expectAt(const tagRPT3& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
  }
};

TEST_F(GroupTransform, APartIsMovedOrTurnedWholeAndLetsItsPartnersGo) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 100}, {1000, 0, 100}, 50, 0, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {1000, 0, 100}, {2000, 0, 100}, 50, 0, 0, 0);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(a)->ports[1].partner, b->id);
  {
    LFG_CMtrans scope;
    lmtransSetIdentity();
    const tagRPT v{0, 500};
    lmtransOpeMove(&v, 1);
    ASSERT_EQ(bobjSend(b, ZFG_MSG_PART_TRANSFORM, nullptr), 0);
  }
  expectAt(hs::fig::data(b)->points[0], 1000, 500, 100);
  expectAt(hs::fig::data(b)->points[1], 2000, 500, 100);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, 0u);
  {
    LFG_CMtrans scope;
    lmtransSetIdentity();
    const tagRPT c{1000, 500};
    lmtransOpeTurn(90, &c);
    ASSERT_EQ(bobjSend(b, ZFG_MSG_PART_TRANSFORM, nullptr), 0);
  }
  expectAt(hs::fig::data(b)->points[1], 1000, 1500, 100);
  expectAt(hs::fig::data(b)->ports[1].dir, 0, 1, 0);
  // A figure that is no part is refused.
  EXPECT_EQ(bobjSend(hs::fig::createFigure(sheet, FIG_KIND_TEXT), ZFG_MSG_PART_TRANSFORM, nullptr), FIG_MSG_REFUSED);
}

TEST_F(GroupTransform, AUnitTakesItsPortsAlong) {
  B_FigNode* d = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0, 0);
  B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
  FigPort p = hs::fig::data(d)->ports[1];
  p.dir = {-1, 0, 0};
  p.partner = 0;
  p.partnerPort = -1;
  hs::fig::data(u)->ports = {p};
  hs::fig::data(u)->points = {{1000, 0, 0}};
  ASSERT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
  ASSERT_EQ(hs::fig::data(d)->ports[1].partner, u->id);
  {
    LFG_CMtrans scope;
    lmtransSetIdentity();
    const tagRPT c{1000, 0};
    lmtransOpeTurn(90, &c);
    ASSERT_EQ(bobjSend(u, ZFG_MSG_UNIT_TRANSFORM, nullptr), 0);
  }
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, 0u);
  expectAt(hs::fig::data(u)->ports[0].pos, 1000, 0, 0);
  expectAt(hs::fig::data(u)->ports[0].dir, 0, -1, 0);
}

}  // namespace

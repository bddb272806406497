// The rise/drop at a connection opened by a level change (figure message 0x5279D): the riser
// under or over the moved member's end follows it, and nothing changes where no riser can; a
// level end over a level end that kept its level gets two elbows and the piece between them.
#include <gtest/gtest.h>

#include <cmath>

#include "figstore.h"
#include "figstore_internal.h"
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

class LevelEnds : public PartDrawing {
 protected:
  // The leg of the catalogue's elbow of that code for the duct, measured on one made alone.
  double leg(const char* code) {
    B_FigNode* e = part(code, {0, 0, 0}, {-1000, 0, 0}, 400, 300);
    EXPECT_NE(e, nullptr);
    if (!e) return 0;
    const tagRPT3 p = hs::fig::data(e)->ports[0].pos;
    const double l = std::hypot(p.x, p.y, p.z);
    bobjDelete(e, 0);
    return l;
  }
  static tagRPT3 dirOf(const FigPort& a, const FigPort& b) {
    const double l = std::hypot(b.pos.x - a.pos.x, b.pos.y - a.pos.y, b.pos.z - a.pos.z);
    return {(b.pos.x - a.pos.x) / l, (b.pos.y - a.pos.y) / l, (b.pos.z - a.pos.z) / l};
  }
};

TEST_F(LevelEnds, TwoElbowsTakeTheMovedStraightFromTheLevelThatStayed) {
  const double leg90 = leg("DDCTD91L00"), leg45 = leg("DDCTD41L00"), radius = leg("DDCTDX1L00");
  ASSERT_GT(leg90, 100);
  ASSERT_GT(leg45, 50);
  ASSERT_GT(radius, 100);
  // An S-curve over 500: two bends of acos(1 - 500 / 2r) meeting, 2r sin of that along the run.
  const double sRun = 2 * radius * std::sin(std::acos(1 - 500 / (2 * radius)));
  const struct {
    const char* what;
    int16_t fitting;
    double dz;          // the moved straight's level over the one that stayed
    double length;      // the moved straight's length
    bool done;
    double startX;      // where the moved straight starts afterwards
    int pieces;         // the parts made
  } cases[] = {
      {"right-angle rise", 0, 2000, 4000, true, 2 * leg90, 3},
      {"right-angle drop", 0, -2000, 4000, true, 2 * leg90, 3},
      {"no set kind is a right angle", 0xFF, 2000, 4000, true, 2 * leg90, 3},
      {"elbows that just meet", 0, 2 * leg90, 4000, true, 2 * leg90, 2},
      {"elbows that would overlap", 0, 2 * leg90 - 1, 4000, false, 0, 0},
      {"45-degree rise", 1, 1000, 4000, true, 2 * leg45 + 1000, 3},
      {"45-degree drop", 1, -1000, 4000, true, 2 * leg45 + 1000, 3},
      {"a straight too short to give up the room", 0, 2000, 2 * leg90, false, 0, 0},
      {"S-curve rise under twice the radius", 2, 500, 4000, true, sRun, 2},
      {"S-curve drop under twice the radius", 2, -500, 4000, true, sRun, 2},
      {"S-curve of twice the radius is the right-angle rise", 2, 2 * radius, 4000, true, 2 * leg90, 2},
      {"S-curve over twice the radius is the right-angle rise", 2, 2000, 4000, true, 2 * leg90, 3},
  };
  for (const auto& c : cases) {
    hs::fig::newDrawing();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    B_FigNode* stayed = duct({-3000, 0, 0}, {0, 0, 0});
    B_FigNode* moved = duct({0, 0, c.dz}, {c.length, 0, c.dz});
    ASSERT_TRUE(stayed && moved) << c.what;
    tagACD_SlchFittingParm rq;
    rq.ownNo = 0;
    rq.fitting = c.fitting;
    const int answer = bobjSend(moved, ZFG_MSG_LEVEL_FITTING, &rq);
    EXPECT_EQ(answer != FIG_MSG_REFUSED, c.done) << c.what;
    const auto& mp = hs::fig::data(moved)->ports;
    const auto& sp = hs::fig::data(stayed)->ports;
    // The far end of the moved straight and the end that stayed never move.
    EXPECT_NEAR(mp[1].pos.x, c.length, 1e-6) << c.what;
    EXPECT_NEAR(mp[1].pos.z, c.dz, 1e-6) << c.what;
    EXPECT_NEAR(sp[1].pos.x, 0, 1e-6) << c.what;
    EXPECT_NEAR(sp[1].pos.z, 0, 1e-6) << c.what;
    EXPECT_EQ(rq.created.GetSize(), c.pieces) << c.what;
    int figures = 0;
    for (BFG_CWalkTop walk(zum); walk.Current(); walk.Next()) ++figures;
    EXPECT_EQ(figures, 2 + c.pieces) << c.what;
    if (!c.done) {
      EXPECT_NEAR(mp[0].pos.x, 0, 1e-6) << c.what;
      EXPECT_EQ(sp[1].partner, 0u) << c.what;
      continue;
    }
    EXPECT_NEAR(mp[0].pos.x, c.startX, 1e-6) << c.what;
    EXPECT_NEAR(mp[0].pos.z, c.dz, 1e-6) << c.what;
    ASSERT_EQ(rq.changed.GetSize(), 1) << c.what;
    EXPECT_EQ(rq.changed[0], moved) << c.what;
    // The run is closed end to end: every port of the new parts is joined, and the two ends meet
    // the first and the last of them.
    EXPECT_NE(sp[1].partner, 0u) << c.what;
    EXPECT_NE(mp[0].partner, 0u) << c.what;
    for (int i = 0; i < rq.created.GetSize(); ++i)
      for (const FigPort& p : hs::fig::data(rq.created[i])->ports) EXPECT_NE(p.partner, 0u) << c.what;
    // The piece between the elbows stands upright, or slopes at 45 degrees toward the moved end.
    if (c.pieces == 3) {
      const auto& pp = hs::fig::data(rq.created[2])->ports;
      tagRPT3 d = dirOf(pp[0], pp[1]);
      if (d.z * c.dz < 0) d = {-d.x, -d.y, -d.z};
      const double up = std::copysign(1.0, c.dz);
      if (c.fitting == 1) {
        EXPECT_NEAR(d.x, std::sqrt(0.5), 1e-9) << c.what;
        EXPECT_NEAR(d.z, up * std::sqrt(0.5), 1e-9) << c.what;
      } else {
        EXPECT_NEAR(d.x, 0, 1e-9) << c.what;
        EXPECT_NEAR(d.z, up, 1e-9) << c.what;
      }
    }
  }
}

TEST_F(LevelEnds, AnElbowMovedOverAStraightCutsBackTheStraight) {
  const double leg90 = leg("DDCTD91L00");
  // The moved member is an elbow turning from the level up to a vertical; the straight that kept
  // its level gives up the room.
  B_FigNode* stayed = duct({0, 0, 0}, {4000, 0, 0});
  B_FigNode* moved = part("DDCTD91L00", {-leg90, 0, 1500}, {1000 - leg90, 0, 1500}, 400, 300);
  ASSERT_TRUE(stayed && moved);
  int port = -1;
  for (size_t i = 0; i < hs::fig::data(moved)->ports.size(); ++i)
    if (std::fabs(hs::fig::data(moved)->ports[i].pos.x) < 1e-6) port = int(i);
  ASSERT_GE(port, 0);
  tagACD_SlchFittingParm rq;
  rq.ownNo = int16_t(port);
  rq.fitting = 0;
  ASSERT_NE(bobjSend(moved, ZFG_MSG_LEVEL_FITTING, &rq), FIG_MSG_REFUSED);
  const auto& sp = hs::fig::data(stayed)->ports;
  EXPECT_NEAR(sp[0].pos.x, 2 * leg90, 1e-6);
  EXPECT_NEAR(sp[0].pos.z, 0, 1e-6);
  EXPECT_NEAR(sp[1].pos.x, 4000, 1e-6);
  EXPECT_NE(sp[0].partner, 0u);
  EXPECT_NE(hs::fig::data(moved)->ports[size_t(port)].partner, 0u);
  ASSERT_EQ(rq.changed.GetSize(), 1);
  EXPECT_EQ(rq.changed[0], stayed);
  EXPECT_EQ(rq.created.GetSize(), 3);
}

class LevelEndMove : public PartDrawing {};

TEST_F(LevelEndMove, AnEndPieceMovesOneEndAndKeepsTheOther) {
  // A socket of 400 x 300 that takes a level difference in itself, from (0, 0, 0) to (600, 0, 0):
  // each end's point and a point beyond it, then the point above the first.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DDCTD01SCV", {0, 0, 0}, {{-100, 0, 0}, {600, 0, 0}, {700, 0, 0}, {0, 0, 300}});
  sizes(&attr, 400, 300, 2, 0);
  B_FigNode* socket = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  B_FigNode* elbow = part("DDCTD91L00", {2000, 0, 0}, {3000, 0, 0}, 400, 300);
  ASSERT_TRUE(socket);
  ASSERT_TRUE(elbow);
  const auto& ports = hs::fig::data(socket)->ports;
  ASSERT_EQ(ports.size(), 2u);
  const tagRPT3 kept = ports[0].pos, moved = ports[1].pos;
  struct Case {
    const char* what;
    B_FigNode* member;
    uint32_t msg;
    int16_t ctr;
    bool done;
  } cases[] = {
      {"an end it has not", socket, ZFG_MSG_MOVE_END, 7, false},
      {"an elbow is no end piece", elbow, ZFG_MSG_MOVE_END, 0, false},
      {"the bend end move", elbow, ZFG_MSG_MOVE_BEND_END, 0, false},
      {"the branch end move", elbow, ZFG_MSG_MOVE_BRANCH_END, 0, false},
      {"the socket's second end", socket, ZFG_MSG_MOVE_END, 2, true},
  };
  for (const Case& c : cases) {
    tagACD_SlchMoveEndParm rq;
    rq.ownNo = c.ctr;
    rq.move = {0, 0, 250};
    EXPECT_EQ(bobjSend(c.member, c.msg, &rq) != FIG_MSG_REFUSED, c.done) << c.what;
    const auto& now = hs::fig::data(socket)->ports;
    EXPECT_NEAR(now[0].pos.z, kept.z, 1e-9) << c.what;
    EXPECT_NEAR(now[1].pos.z, moved.z + (c.done ? 250 : 0), 1e-9) << c.what;
    EXPECT_NEAR(now[1].pos.x, moved.x, 1e-9) << c.what;
    EXPECT_NEAR(now[1].pos.y, moved.y, 1e-9) << c.what;
  }
}

}  // namespace

// "slchang" step 501's walk of the run on pipe runs drawn by "route": a cap closing the run's open
// end follows the stretch it hangs on, and where the run leaves the stretch the rise is made, its
// joints met. The levels expected come from the drawn run (2650) and the typed move, the rise's
// legs from the run's own elbow as route drew it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bzicreate.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"
#include "part_record.h"
#include "partengine.h"

namespace {

// A 50 pipe along x from (0, 0) to (3000, 0), then along y to (3000, 3000), at 2650: the
// straights #1 and #5, the elbow #3 between them.
const char* kRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\n"
    "point 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 3000\npoint 3000 3000\nkey escape\nkey escape\n"
    "expect idle\n";

class RunWalk : public LevelSession {
 protected:
  // A cap of the run's joint family closing the open start of #1, joined to it.
  B_FigNode* capAtStart() {
    BGB_CZum* zum = hs::test::drawing();
    B_FigNode* pipe = hs::test::figureById(1);
    if (!pipe) return nullptr;
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, bfigGetNodeSheet(pipe), "JNEJT01CO1", {0, 0, 2650}, {{-100, 0, 2650}, {0, 0, 2651}});
    attr.sysKind = 2;
    for (auto& d : attr.dia) d = 50;
    for (auto& p : attr.pipe) p = 50;
    B_FigNode* cap = bobjCreate(bfigGetNodeSheet(pipe), FIG_KIND_MEMBER, 6, &rec, 1);
    if (cap) zfigSetBziSetugoInfo(cap, 0, 0, nullptr, nullptr);
    return cap;
  }
  static double legOf(B_FigNode* elbow) {
    const hs::test::PortView a = hs::test::port(elbow, 0), b = hs::test::port(elbow, 1);
    // The corner lies a leg from each end along the other's run.
    return std::fabs(b.pos.x - a.pos.x);
  }
};

TEST_F(RunWalk, ACapOnTheStretchFollowsItAndTheRiseGoesWhereTheRunLeavesIt) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* cap = capAtStart();
  ASSERT_NE(cap, nullptr);
  const uint32_t capId = cap->id;
  ASSERT_EQ(hs::test::port(cap, 0).partner, 1u) << "the cap closes the run's start";
  const double leg = legOf(hs::test::figureById(3));
  ASSERT_GT(leg, 50);
  // The stretch from #1 (picked whole) to a cut inside it at x = 1500, up by 1000: the piece from
  // the start to the cut and the cap on it go up, the rest of the run keeps its level.
  ASSERT_TRUE(run("run slchang 501\npick 1\ndialog 4184 press 3192\ndialog 4184 set 1072 1000\n"
                  "dialog 4184 ok\npick 1 1500 0\nkey escape\nexpect idle\n"));
  cap = hs::test::figureById(capId);
  ASSERT_NE(cap, nullptr);
  const hs::test::PortView capEnd = hs::test::port(cap, 0);
  EXPECT_NEAR(capEnd.pos.x, 0, 1e-6);
  EXPECT_NEAR(capEnd.pos.z, 3650, 1e-6) << "the cap follows the piece it closes";
  B_FigNode* piece = hs::test::figureById(1);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(capEnd.partner, 1u);
  const hs::test::PortView start = hs::test::port(piece, 0), end = hs::test::port(piece, 1);
  EXPECT_NEAR(start.pos.z, 3650, 1e-6);
  EXPECT_EQ(start.partner, capId);
  // At the cut the moved piece gives up the room of its drop: two elbows of the run's leg with an
  // upright piece between them; the piece beyond the cut keeps its level and meets the drop.
  EXPECT_NEAR(end.pos.x, 1500 - 2 * leg, 1e-3);
  EXPECT_NEAR(end.pos.z, 3650, 1e-6);
  ASSERT_NE(end.partner, 0u);
  B_FigNode* top = hs::test::figureById(end.partner);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(hs::test::codeOf(top), "JNEJT91L00");
  B_FigNode* outer = nullptr;
  for (B_FigNode* n : hs::test::figures())
    if (hs::test::codeOf(n) == "PIPEPSGP" && n->id != 1 && hs::test::port(n, 1).partner == 3) outer = n;
  ASSERT_NE(outer, nullptr) << "the piece beyond the cut still meets the elbow";
  const hs::test::PortView outerStart = hs::test::port(outer, 0);
  EXPECT_NEAR(outerStart.pos.x, 1500, 1e-3);
  EXPECT_NEAR(outerStart.pos.z, 2650, 1e-6);
  ASSERT_NE(outerStart.partner, 0u);
  EXPECT_EQ(hs::test::codeOf(hs::test::figureById(outerStart.partner)), "JNEJT91L00");
  EXPECT_NEAR(hs::test::port(hs::test::figureById(5), 0).pos.z, 2650, 1e-6);
}

TEST_F(RunWalk, AWholeRunMovedCarriesItsCapWithEveryJointHeld) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* cap = capAtStart();
  ASSERT_NE(cap, nullptr);
  const uint32_t capId = cap->id;
  ASSERT_TRUE(run("run slchang 501\npick 1\ndialog 4184 press 3192\ndialog 4184 set 1072 -400\n"
                  "dialog 4184 ok\npick 5 3000 3000\nkey escape\nexpect idle\n"));
  for (uint32_t id : {capId, 1u, 3u, 5u}) {
    B_FigNode* n = hs::test::figureById(id);
    ASSERT_NE(n, nullptr) << id;
    for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_NEAR(p.pos.z, 2250, 1e-6) << id;
  }
  EXPECT_EQ(hs::test::port(hs::test::figureById(capId), 0).partner, 1u);
  EXPECT_EQ(hs::test::port(hs::test::figureById(1), 0).partner, capId);
  EXPECT_EQ(hs::test::port(hs::test::figureById(1), 1).partner, 3u);
  EXPECT_EQ(hs::test::port(hs::test::figureById(3), 1).partner, 5u);
  EXPECT_EQ(hs::test::figures().size(), 4u) << "no rise where nothing kept its level";
}

}  // namespace

namespace {

// A rectangular run of 400 x 300 at 3000 drawn piece by piece: the straight A from x 0 to 2000,
// the rise joint "DDCTD01SCV" from 2000 to 2100, the straight B from 2100 to 4000, all joined.
class RiseJointWalk : public LevelSession {
 protected:
  B_FigNode* make(const char* code, tagRPT3 s, std::vector<tagRPT3> pts) {
    BGB_CZum* zum = hs::test::drawing();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, code, s, pts);
    attr.sysKind = 2;
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  void draw() {
    a = make("DDCTD01STT", {0, 0, 3000}, {{2000, 0, 3000}, {0, 0, 3001}});
    joint = make("DDCTD01SCV", {2000, 0, 3000}, {{0, 0, 3000}, {2100, 0, 3000}, {4000, 0, 3000}});
    b = make("DDCTD01STT", {2100, 0, 3000}, {{4000, 0, 3000}, {2100, 0, 3001}});
    for (B_FigNode* n : {a, joint, b})
      if (n) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  }
  B_FigNode *a = nullptr, *joint = nullptr, *b = nullptr;
};

TEST_F(RiseJointWalk, ARiseJointTakesTheChangeInItself) {
  ASSERT_TRUE(run("load aerolith\nnew\n"));
  draw();
  ASSERT_TRUE(a && joint && b);
  ASSERT_EQ(hs::test::port(joint, 0).partner, a->id);
  ASSERT_EQ(hs::test::port(joint, 1).partner, b->id);
  const size_t before = hs::test::figures().size();
  // A picked at both its ends and raised by 500: the rise joint's end at A goes up with it, its
  // other end stays with B at 3000; no rise is made.
  ASSERT_TRUE(run("run slchang 501\npick " + std::to_string(a->id) +
                  " 0 0\ndialog 4184 press 3192\ndialog 4184 set 1072 500\ndialog 4184 ok\npick " +
                  std::to_string(a->id) + " 2000 0\nkey escape\nexpect idle\n"));
  ASSERT_TRUE(bfigIsAlive(a) && bfigIsAlive(joint) && bfigIsAlive(b));
  for (const hs::test::PortView& p : hs::test::portsOf(a)) EXPECT_NEAR(p.pos.z, 3500, 1e-6);
  const hs::test::PortView j0 = hs::test::port(joint, 0), j1 = hs::test::port(joint, 1);
  EXPECT_NEAR(j0.pos.x, 2000, 1e-6);
  EXPECT_NEAR(j0.pos.z, 3500, 1e-6);
  EXPECT_EQ(j0.partner, a->id);
  EXPECT_NEAR(j1.pos.x, 2100, 1e-6);
  EXPECT_NEAR(j1.pos.z, 3000, 1e-6);
  EXPECT_EQ(j1.partner, b->id);
  for (const hs::test::PortView& p : hs::test::portsOf(b)) EXPECT_NEAR(p.pos.z, 3000, 1e-6);
  EXPECT_EQ(hs::test::figures().size(), before) << "the joint needs no rise";
}

}  // namespace

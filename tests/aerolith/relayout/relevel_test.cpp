// The machine-room re-level: equipment at the far end of a pipe run, at another height than the
// run arrives at, is set to the run's height at its free connection point and the run is laid
// to it; a layout that still fails puts the equipment back.
#include "relayout_fixture.h"
#include "AcmdRouteHost.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "framekit_internal.h"
#include "syskit.h"
#include "member_msgs.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

class Relevel : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    AGB_sCSys.block.kind = 0;
    AGB_sCSys.block.pipe[0] = 50;
    AGB_sCSys.levelRef = 0;
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
  }
  // A unit with one pipe port at `at` facing `dir`, its body 300 behind the port.
  B_FigNode* unit(tagRPT3 at, tagRPT3 dir) {
    B_FigNode* u = hs::test::makeFigure(sheet, 0x50120);
    hs::test::PortView p;
    p.pos = at;
    p.dir = dir;
    p.size[0] = 50;
    p.family = std::string("PIPE", 4);
    hs::test::setPorts(u, {p});
    hs::test::setPoints(u, {at.Sub({dir.x * 300, dir.y * 300, dir.z * 300})});
    hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    return u;
  }
  tagACD_RootMember pipeEnd(B_FigNode* n, tagRPT3 from, tagRPT3 at) {
    return straightEnd(n, from, at, ACD_RUN_PIPE, size(50, 50), {1, 0, 0});
  }
  // The far end at the unit's port, its line leaving the port along the port's direction.
  tagACD_RootMember unitEnd(B_FigNode* u) {
    const hs::test::PortView p = ports(u)[0];
    tagACD_RootMember e = pipeEnd(u, p.pos.Sub(p.dir), p.pos);
    e.endState = ACD_END_POINT;
    return e;
  }
  uint8_t run(tagACD_RootMember* s, tagACD_RootMember* e, int32_t pass) {
    tagACD_RouteSize sz = size(50, 50);
    listA.DelAll();
    listB.DelAll();
    return acmdRouteRelayoutRun(acmdRootContext, zum, s, e, ACD_RUN_PIPE, 0, &sz, &listA, 0, ACD_RELAY_NEW, pass,
                                &listB);
  }
  B_CListForm listA, listB;
};

TEST_F(Relevel, EquipmentComesToTheRunsHeightOnlyInAMachineRoomWithAFreePort) {
  struct Case {
    const char* name;
    bool machineRoom;
    tagRPT3 dir;         // the port's direction: toward the run's corner, or away from it
    bool portJoined;     // the unit's only port is taken already
    uint8_t result;
    double unitHeight;   // the port's height after the preview
  };
  // The start pipe ends at (0,0,1000) heading +x; the unit's port stands at (2000,1000,1200), so
  // the run turns at (2000,0) and meets the port 200 below it.
  const Case cases[] = {
      {"machine room", true, {0, -1, 0}, false, ACD_RELAY_OK, 1000},
      {"no machine room", false, {0, -1, 0}, false, ACD_RELAY_HEIGHT, 1200},
      {"port faces away", true, {0, 1, 0}, false, ACD_RELAY_HEIGHT, 1200},
      {"no free port", true, {0, -1, 0}, true, ACD_RELAY_HEIGHT, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.machineRoomValue = c.machineRoom ? 1 : 0;
    acmdShokiOfMutable(zum)->general.machineRoomBranch = c.machineRoom ? 1 : 0;
    B_FigNode* pipe = straightOf("PIPEPSGP", {-1000, 0, 1000}, {0, 0, 1000}, 50, 0, false);
    B_FigNode* u = unit({2000, 1000, 1200}, c.dir);
    ASSERT_TRUE(pipe && u);
    B_FigNode* other = nullptr;
    if (c.portJoined) {
      other = straightOf("PIPEPSGP", {2000, 1000, 1200}, {2000, 3000, 1200}, 50, 0, false);
      ASSERT_TRUE(hs::test::joinPorts(u, 0, other, 0));
    }
    const tagRPT3 body = hs::test::axisOf(u)[0];
    tagACD_RootMember s = pipeEnd(pipe, {-1000, 0, 1000}, {0, 0, 1000}), e = unitEnd(u);
    const size_t before = members().size();
    acmdRootData.lastPassOk = 1;
    EXPECT_EQ(run(&s, &e, ACD_BUILD_PREVIEW), c.result);
    EXPECT_NEAR(ports(u)[0].pos.z, c.unitHeight, 1e-9);
    EXPECT_NEAR(hs::test::axisOf(u)[0].z, body.z + c.unitHeight - 1200, 1e-9);
    EXPECT_NEAR(e.seg.e.z, c.unitHeight, 1e-9);   // the far end follows the unit
    EXPECT_EQ(ports(u)[0].pos.x, 2000);
    EXPECT_EQ(ports(u)[0].pos.y, 1000);
    EXPECT_EQ(members().size(), before);           // a preview makes nothing
    EXPECT_EQ(acmdRootData.pendingC, c.result == ACD_RELAY_OK ? 1 : 0);
    if (c.portJoined) {
      EXPECT_EQ(hs::frame::lastKeyedCode(), 0x500400C8u);
    }
    if (c.result != ACD_RELAY_OK) continue;
    EXPECT_EQ(acmdRootData.pattern, 0);   // the attempt after the re-level kept the pattern
    // The confirming pass lays the run at 1000 from the pipe (continued to the corner) to the
    // unit's port, turning at (2000,0): every port lies on one of the two legs.
    EXPECT_GT(listA.GetEntryNum(), 0u);
    ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT), ACD_RELAY_OK);
    bool atStart = false, atUnit = false, onLegs = true;
    for (B_FigNode* m : members()) {
      for (const hs::test::PortView& p : ports(m)) {
        atStart |= dist(p.pos, {-1000, 0, 1000}) < 0.01;
        atUnit |= dist(p.pos, {2000, 1000, 1000}) < 0.01;
        const bool first = std::fabs(p.pos.y) < 0.01 && p.pos.x > -1000.01 && p.pos.x < 2000.01;
        const bool second = std::fabs(p.pos.x - 2000) < 0.01 && p.pos.y > -0.01 && p.pos.y < 1000.01;
        onLegs &= std::fabs(p.pos.z - 1000) < 0.01 && (first || second);
      }
    }
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(atUnit);
    EXPECT_TRUE(onLegs);
    EXPECT_NEAR(ports(u)[0].pos.z, 1000, 1e-9);
  }
}

TEST_F(Relevel, TheHostSetsALevelOnlyForAFreeEquipmentPort) {
  B_FigNode* u = unit({0, 0, 500}, {1, 0, 0});
  ZFG_PortEntry entry{};
  entry.tap = 0;
  EXPECT_EQ(acmdRouteSetMemberLevel(u, &entry, 800), 1);
  EXPECT_NEAR(ports(u)[0].pos.z, 800, 1e-9);
  EXPECT_NEAR(hs::test::axisOf(u)[0].z, 800, 1e-9);
  entry.tap = 1;   // no such port
  EXPECT_EQ(acmdRouteSetMemberLevel(u, &entry, 100), 0);
  B_FigNode* pipe = straightOf("PIPEPSGP", {0, 0, 800}, {1000, 0, 800}, 50, 0, false);
  ASSERT_TRUE(hs::test::joinPorts(u, 0, pipe, 0));
  entry.tap = 0;
  EXPECT_EQ(acmdRouteSetMemberLevel(u, &entry, 100), 0);   // the joined pipe would be left apart
  EXPECT_NEAR(ports(u)[0].pos.z, 800, 1e-9);
  EXPECT_EQ(acmdRouteSetMemberLevel(pipe, &entry, 100), 0);   // not equipment
}


// Before the attempts the preparation sets each end's machine-room single-link mark afresh: in a
// machine room a start beside a member takes the route's alternation mirror, and an end on a
// member that is not a pipe's cap part with one joint is cleared, also of a mark an earlier step
// left; outside a machine room both marks are cleared.
TEST_F(Relevel, TheSingleLinkMarksAreSetAfreshForTheLayout) {
  struct Case {
    const char* name;
    bool room;
    uint8_t mirror;       // the route's alternation mirror
    int32_t start, end;   // the ends' marks after the preview
  };
  const Case cases[] = {
      {"machine room, mirror clear", true, 0, 0, 0},
      {"machine room, mirror set", true, 1, 1, 0},
      {"no machine room", false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    ZGB_CShoki* shoki = acmdShokiOfMutable(zum);
    shoki->general.machineRoomBranch = c.room ? 1 : 0;
    shoki->general.machineRoomTee = 4;
    CGB_CSys::SetKikaishitsuOption(c.room ? 1 : 0);
    acmdRootData.altSideMirror = c.mirror;
    B_FigNode* pipe = straightOf("PIPEPSGP", {-1000, 0, 1000}, {0, 0, 1000}, 50, 0, false);
    B_FigNode* far = straightOf("PIPEPSGP", {2000, 1000, 1000}, {2000, 3000, 1000}, 50, 0, false);
    B_FigNode* beyond = straightOf("PIPEPSGP", {2000, 3000, 1000}, {2000, 5000, 1000}, 50, 0, false);
    ASSERT_TRUE(pipe && far && beyond && hs::test::joinPorts(far, 1, beyond, 0));
    tagACD_RootMember s = pipeEnd(pipe, {-1000, 0, 1000}, {0, 0, 1000});
    tagACD_RootMember e = pipeEnd(far, {2000, 3000, 1000}, {2000, 1000, 1000});
    s.pipeSingleLink = e.pipeSingleLink = 1;   // what an earlier step may have left
    acmdRootData.lastPassOk = 1;
    run(&s, &e, ACD_BUILD_PREVIEW);
    EXPECT_EQ(s.pipeSingleLink, c.start);
    EXPECT_EQ(e.pipeSingleLink, c.end);
  }
  CGB_CSys::SetKikaishitsuOption(0);
}

}  // namespace

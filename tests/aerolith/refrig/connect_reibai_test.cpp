// The refrigerant mode of route step 504: a refrigerant start (a refrigerant pipe line, a
// refrigerant straight or an equipment port), the end pick that lays the route, the option keys,
// the going back, and the creation with the sizes of the bar's line composition on the pipes and
// on the equipment ports.
#include "connect_fixture.h"

#include "ACC_VertexValue.h"
#include "bziattr.h"
#include "member_msgs.h"
#include "zfg_reibai.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

class ConnectReibai : public ConnectStep {
 protected:
  void SetUp() override {
    ConnectStep::SetUp();
    AGB_sCSys.block.fl[0] = 0;   // the bar's height: the level of the pipes below
  }
  // The step with the host's refrigerant sizes set once its panel stands (the panel shows the
  // sizes of its own lists).
  bool startWithSizes(uint8_t composition = 18) {
    AGB_sCSys.block.tubeKind = composition;
    if (!start()) return false;
    AGB_sCSys.block.gas[0] = 15.88;
    AGB_sCSys.block.liquid[0] = 9.52;
    AGB_sCSys.block.gasOnly = 12.7;
    AGB_sCSys.block.liquidOnly = 6.35;
    return true;
  }
  // A refrigerant pipe line along the points, of gas and liquid diameters 15.88 and 9.52.
  B_FigNode* line(std::vector<tagRPT3> pts, const char* code = "ZCU1HFK001") {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    for (int k = 0; k < 4; ++k) {
      attr.refr1[k] = 15.88;
      attr.refr2[k] = 9.52;
    }
    std::memcpy(rec.code, code, strnlen(code, 12));
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    rec.pts[pts.size() - 1] = {pts.back().x, pts.back().y, pts.back().z + 1};
    rec.segCount = static_cast<uint8_t>(pts.size() - 1);
    rec.attr = &attr;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // An air-conditioning unit with one free port per entry (family, position, outward direction),
  // each with its port figure.
  struct PortDef {
    const char* family;
    tagRPT3 at, dir;
  };
  B_FigNode* unit(std::vector<PortDef> defs) {
    B_FigNode* u = hs::test::makeFigure(sheet, 0x50120);
    std::vector<hs::test::PortView> ports;
    for (const PortDef& d : defs) {
      hs::test::PortView p;
      p.pos = d.at;
      p.dir = d.dir;
      p.size[0] = 200;
      p.family = std::string(d.family, 4);
      ports.push_back(p);
    }
    hs::test::setPorts(u, ports);
    hs::test::setPoints(u, {defs[0].at});
    for (size_t i = 0; i < defs.size(); ++i) hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    return u;
  }
  static ZOB_CConnectAttrParm portRecord(B_FigNode* equip, int tap) {
    ZOB_CConnectAttrParm r{};
    B_FigNode* port = Z_CComp(equip).GetTapNode(tap);
    EXPECT_NE(port, nullptr);
    if (port) {
      EXPECT_EQ(bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &r), 0);
    }
    return r;
  }
  static std::vector<tagRPT3> vertices(B_FigNode* n) {
    std::vector<tagRPT3> v = hs::test::partOf(n).axis;
    v.pop_back();
    return v;
  }
  static void expectPoints(const std::vector<tagRPT3>& got, const std::vector<tagRPT3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_LT(dist(got[i], want[i]), 0.01) << i;
  }
  tagACD_ReibaiWork& work() { return acmdRouteConnectWork(); }
};

TEST_F(ConnectReibai, ARouteFromAPipeLineToAnotherReshapesTheStartOverBothAndDeletesTheEnd) {
  B_FigNode* A = line({{0, 0, 0}, {2000, 0, 0}});
  B_FigNode* B = line({{4000, 3000, 0}, {4000, 5000, 0}});
  ASSERT_TRUE(A && B);
  ASSERT_TRUE(startWithSizes());
  ASSERT_TRUE(pick(1900, 0));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  EXPECT_EQ(acmdRouteConnectState.refrigerant, 1);
  // Before the end is picked the route follows the cursor, drawn as pipe parts that are not made.
  ASSERT_TRUE(hs::wizard::move({3000, 1500, 0}));
  EXPECT_NE(acmdRouteWork.tempDisp1, 0);
  EXPECT_EQ(members().size(), 2u);
  ASSERT_TRUE(pick(4000, 3100));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  EXPECT_EQ(input(), 2);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  // One pipe line remains: A, from its far end through one corner to B's far end.
  ASSERT_EQ(members().size(), 1u);
  EXPECT_EQ(members()[0], A);
  EXPECT_FALSE(bfigIsAlive(B));
  expectPoints(vertices(A), {{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {4000, 5000, 0}});
  for (const hs::test::PortView& p : ports(A)) {
    EXPECT_NEAR(p.size[0], 15.88, 1e-9);
    EXPECT_NEAR(p.size[1], 9.52, 1e-9);
  }
}

// The values the replaced end pipe kept at its vertices stay with the start pipe that now runs
// through them; the ones of the start pipe's own vertices stay too.
TEST_F(ConnectReibai, VertexValuesOfTheReplacedPipesStayWhereTheVerticesStay) {
  B_FigNode* A = line({{0, 0, 0}, {1000, 0, 0}, {2000, 500, 0}});
  B_FigNode* B = line({{4000, 3000, 0}, {4000, 5000, 0}, {6000, 5000, 0}});
  ASSERT_TRUE(A && B);
  auto write = [](B_FigNode* n, tagACC_BziVertexValue v) {
    tagACC_BziAttrQuery q;
    q.code = int16_t(BZA_VERTEX);
    q.count = 1;
    q.data = &v;
    const int r = bobjSend(n, ZFG_MSG_ATTR_WRITE, q.AsHost());
    q.data = nullptr;
    return r;
  };
  ASSERT_EQ(write(A, {1000, 0, 0, 150}), 0);
  ASSERT_EQ(write(B, {4000, 5000, 0, 250}), 0);
  ASSERT_TRUE(startWithSizes());
  ASSERT_TRUE(pick(1900, 475));
  ASSERT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(pick(4000, 3100));
  ASSERT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  ASSERT_EQ(status(), 0x2000022);
  ASSERT_EQ(members().size(), 1u);
  ASSERT_FALSE(bfigIsAlive(B));
  std::vector<tagACC_BziVertexValue> got;
  ASSERT_TRUE(accGetBziVertexValues(A, &got, nullptr));
  auto valueAt = [&](double x, double y) {
    for (const tagACC_BziVertexValue& v : got)
      if (std::fabs(v.x - x) < 1e-6 && std::fabs(v.y - y) < 1e-6) return v.value;
    return -1.0;
  };
  EXPECT_EQ(valueAt(1000, 0), 150);
  EXPECT_EQ(valueAt(4000, 5000), 250);
}

TEST_F(ConnectReibai, BetweenTwoUnitsANewPipeIsMadeAndBothPortsTakeTheSizesOfTheLineComposition) {
  struct Case {
    uint8_t composition;
    double gas, liquid;       // the pipe's diameters
    int16_t tenths1, tenths2; // the port record's sizes
  };
  const Case cases[] = {{16, 12.7, 0, 127, 0}, {17, 0, 6.35, 0, 64}, {18, 15.88, 9.52, 159, 95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.composition));
    B_FigNode* u1 = unit({{"JREI", {0, 0, 0}, {1, 0, 0}}});
    B_FigNode* u2 = unit({{"JREI", {3000, 2000, 0}, {-1, 0, 0}}});
    ASSERT_TRUE(startWithSizes(c.composition));
    ASSERT_TRUE(hs::wizard::pickId(u1->id));
    ASSERT_EQ(status(), BCD_TAKE_NEXT);
    ASSERT_TRUE(hs::wizard::pickId(u2->id));
    ASSERT_EQ(status(), BCD_TAKE_NEXT);
    ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
    EXPECT_EQ(status(), 0x2000022);
    std::vector<B_FigNode*> pipes = membersOf("ZCU1HFK001");
    ASSERT_EQ(pipes.size(), 1u);
    // It leaves the first port along its direction and arrives at the second against its
    // direction: two corners half way.
    expectPoints(vertices(pipes[0]), {{0, 0, 0}, {1500, 0, 0}, {1500, 2000, 0}, {3000, 2000, 0}});
    for (const hs::test::PortView& p : ports(pipes[0])) {
      EXPECT_NEAR(p.size[0], c.gas, 1e-9);
      EXPECT_NEAR(p.size[1], c.liquid, 1e-9);
    }
    // The pipe's ends are joined to the two units' ports.
    EXPECT_EQ(ports(pipes[0])[0].partner, u1->id);
    EXPECT_EQ(ports(pipes[0])[1].partner, u2->id);
    EXPECT_EQ(ports(u1)[0].partner, pipes[0]->id);
    for (B_FigNode* u : {u1, u2}) {
      const ZOB_CConnectAttrParm r = portRecord(u, 0);
      EXPECT_EQ(r.kind, 4);
      EXPECT_EQ(r.size1, c.tenths1);
      EXPECT_EQ(r.size2, c.tenths2);
    }
    hs::wizard::end();
    for (B_FigNode* n : {pipes[0], u1, u2}) bobjDelete(n, 0);
  }
}

TEST_F(ConnectReibai, AUnitWithAFreeDuctPortBesideItsRefrigerantPortStartsAnOrdinaryConnection) {
  struct Case {
    std::vector<PortDef> ports;
    int refrigerant;
  };
  const Case cases[] = {
      {{{"JREI", {0, 0, 0}, {1, 0, 0}}}, 1},
      {{{"JREI", {0, 0, 0}, {1, 0, 0}}, {"DSPI", {0, 500, 0}, {1, 0, 0}}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ports.size());
    B_FigNode* u = unit(c.ports);
    ASSERT_TRUE(start());
    ASSERT_TRUE(hs::wizard::pickId(u->id));
    EXPECT_EQ(acmdRouteConnectState.refrigerant, c.refrigerant);
    EXPECT_EQ(acmdRouteConnectState.startRefrPorts, 1);
    EXPECT_EQ(acmdRouteConnectState.startOtherPorts, 1 - c.refrigerant);
    hs::wizard::end();
    bobjDelete(u, 0);
  }
}

TEST_F(ConnectReibai, EndPicksOnTheStartOrOnANonRefrigerantMemberAreRefused) {
  B_FigNode* A = line({{0, 0, 0}, {2000, 0, 0}});
  ASSERT_TRUE(straightOf("DSPID01STT", {4000, 3000, 0}, {4000, 5000, 0}, 250, 3, false));
  ASSERT_TRUE(A);
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(1900, 0));
  for (tagRPT3 at : {tagRPT3{500, 0, 0}, tagRPT3{4000, 3100, 0}}) {
    SCOPED_TRACE(at.x);
    const int before = keyed(ACD_MSG_CONN_REFUSED);
    ASSERT_TRUE(pick(at.x, at.y));
    EXPECT_EQ(status(), BCD_ASK_AGAIN);
    EXPECT_EQ(input(), 1);
    EXPECT_EQ(keyed(ACD_MSG_CONN_REFUSED), before + 1);
  }
  EXPECT_EQ(members().size(), 2u);
}

TEST_F(ConnectReibai, ThePatternKeyTurnsTheCornerTheOtherWayAndEscapeGoesBackToThePlainStart) {
  ASSERT_TRUE(line({{0, 0, 0}, {2000, 0, 0}}));
  ASSERT_TRUE(line({{4000, 3000, 0}, {4000, 5000, 0}}));
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(1900, 0));
  ASSERT_TRUE(pick(4000, 3100));
  ASSERT_EQ(input(), 2);
  expectPoints(work().routePts->Points(),
               {{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {4000, 5000, 0}});
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Pattern));
  EXPECT_EQ(status(), BCD_TAKE_STAY);
  expectPoints(work().routePts->Points(),
               {{0, 0, 0}, {2000, 0, 0}, {2000, 3000, 0}, {4000, 3000, 0}, {4000, 5000, 0}});
  // The annotation key meets the end pipe at its other end.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Annotation));
  EXPECT_EQ(status(), BCD_TAKE_STAY);
  expectPoints(work().routePts->Points(),
               {{0, 0, 0}, {2000, 0, 0}, {2000, 5000, 0}, {4000, 5000, 0}, {4000, 3000, 0}});
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Escape));
  EXPECT_EQ(status(), 0x10000001);
  EXPECT_EQ(input(), 1);
  expectPoints(work().routePts->Points(), {{0, 0, 0}, {2000, 0, 0}});
  EXPECT_EQ(work().memberNode, nullptr);
  EXPECT_EQ(acmdRouteConnectState.refrigerant, 1);
}

TEST_F(ConnectReibai, FromARefrigerantStraightNewPipesAreMadeAndJoinedToIt) {
  B_FigNode* S = line({{0, 0, 0}, {2000, 0, 0}}, "JREIR01STT");
  B_FigNode* u = unit({{"JREI", {5000, 1000, 0}, {-1, 0, 0}}});
  ASSERT_TRUE(S && u);
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(1900, 0));
  ASSERT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(hs::wizard::pickId(u->id));
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  std::vector<B_FigNode*> pipes = membersOf("ZCU1HFK001");
  ASSERT_EQ(pipes.size(), 1u);
  EXPECT_TRUE(bfigIsAlive(S));
  expectPoints(vertices(pipes[0]), {{2000, 0, 0}, {3500, 0, 0}, {3500, 1000, 0}, {5000, 1000, 0}});
  // The new pipe's ends are joined to the straight's end it starts from and to the unit's port.
  EXPECT_EQ(ports(pipes[0])[0].partner, S->id);
  EXPECT_EQ(ports(pipes[0])[1].partner, u->id);
}

TEST_F(ConnectReibai, BacktrackingMiddlePointsAreDropped) {
  struct Case {
    std::vector<tagRPT3> in, out;
  };
  const Case cases[] = {
      // A point where the route turns back on its own line by a longer leg goes.
      {{{0, 0, 0}, {500, 0, 0}, {-300, 0, 0}, {-300, 800, 0}}, {{0, 0, 0}, {-300, 0, 0}, {-300, 800, 0}}},
      // Turning back by a shorter leg keeps the point.
      {{{0, 0, 0}, {1000, 0, 0}, {500, 0, 0}, {500, 800, 0}}, {{0, 0, 0}, {1000, 0, 0}, {500, 0, 0}, {500, 800, 0}}},
      // A point in line ahead stays, and so does a corner.
      {{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {2000, 800, 0}}, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {2000, 800, 0}}},
  };
  for (const Case& c : cases) {
    B_CFormVctPt f;
    for (const tagRPT3& p : c.in) f.Add(p);
    B_CAEAR<uint8_t> flags(20, 10);
    for (size_t i = 0; i < c.in.size(); ++i) flags.Add(uint8_t(i));
    acmdRoutePtsDropBacktrack(&f, &flags);
    expectPoints(f.Points(), c.out);
    EXPECT_EQ(flags.GetSize(), c.out.size());
  }
}

}  // namespace

namespace {

TEST_F(ConnectReibai, PipeLinesThatCannotBeMadeFailThePreviewOnceAndTheThirdInputGoesBack) {
  ASSERT_TRUE(line({{0, 0, 0}, {2000, 0, 0}}));
  ASSERT_TRUE(line({{4000, 3000, 0}, {4000, 5000, 0}}));
  ASSERT_TRUE(startWithSizes());
  AGB_sCSys.block.gas[0] = AGB_sCSys.block.liquid[0] = 0;   // no size: no part can be made
  ASSERT_TRUE(pick(1900, 0));
  const int before = keyed(ACD_MSG_CONN_PARTS);
  ASSERT_TRUE(hs::wizard::move({3000, 1500, 0}));
  EXPECT_EQ(keyed(ACD_MSG_CONN_PARTS), before + 1);
  EXPECT_EQ(acmdRouteConnectState.previewFailed, 1);
  EXPECT_EQ(acmdRouteWork.tempDisp1, 0);
  ASSERT_TRUE(pick(4000, 3100));
  ASSERT_EQ(input(), 2);
  // Whatever comes at the third input takes the step back to the second.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x10000001);
  EXPECT_EQ(input(), 1);
  EXPECT_EQ(acmdRouteConnectState.previewFailed, 0);
  EXPECT_EQ(members().size(), 2u);
}

TEST_F(ConnectReibai, AChangedBranchDivisionWhileSuspendedReadsTheStartAgainAndSolvesTheRouteAgain) {
  ASSERT_TRUE(line({{0, 0, 0}, {2000, 0, 0}}));
  ASSERT_TRUE(line({{4000, 3000, 0}, {4000, 5000, 0}}));
  ASSERT_TRUE(startWithSizes());
  ASSERT_TRUE(pick(1900, 0));
  ASSERT_TRUE(pick(4000, 3100));
  const std::vector<tagRPT3> solved = work().routePts->Points();
  for (uint8_t division : {uint8_t(0), uint8_t(2)}) {
    SCOPED_TRACE(int(division));
    ASSERT_TRUE(hs::wizard::suspend());
    work().routePts->SetNum(0);   // what the resume works out again shows here
    work().routePts->Add({0, 0, 0});
    shoki->reibai.SetBunkiKbn(division);
    ASSERT_TRUE(hs::wizard::resume());
    EXPECT_EQ(status(), 0x2000025);
    if (division == 0) {
      EXPECT_EQ(work().routePts->GetNum(), 1u);   // unchanged division: nothing read again
    } else {
      expectPoints(work().routePts->Points(), solved);
    }
  }
  EXPECT_EQ(input(), 2);
}

}  // namespace

namespace {

TEST_F(ConnectReibai, TheSecondPromptAsksForAChoiceOnlyAfterAnEquipmentStart) {
  B_FigNode* u = unit({{"JREI", {0, 0, 0}, {1, 0, 0}}});
  ASSERT_TRUE(line({{0, 3000, 0}, {2000, 3000, 0}}));
  auto lastPrompt = [] {
    int64_t code = 0;
    for (const auto& ev : hs::events())
      if (ev.kind == "prompt") code = ev.code;
    return code;
  };
  ASSERT_TRUE(startWithSizes());
  EXPECT_EQ(lastPrompt(), 0x4212);
  ASSERT_TRUE(hs::wizard::pickId(u->id));
  EXPECT_EQ(lastPrompt(), 0x4239);
  hs::wizard::end();
  ASSERT_TRUE(startWithSizes());
  ASSERT_TRUE(pick(1900, 3000));
  EXPECT_EQ(lastPrompt(), 0x4213);
}

}  // namespace

namespace {

TEST_F(ConnectReibai, TheChoiceKeyStepsToTheUnitsOtherRefrigerantPort) {
  B_FigNode* u1 = unit({{"JREI", {0, 0, 0}, {1, 0, 0}}, {"JREI", {0, -400, 0}, {1, 0, 0}}});
  B_FigNode* u2 = unit({{"JREI", {3000, 2000, 0}, {-1, 0, 0}}, {"JREI", {3000, 2400, 0}, {-1, 0, 0}}});
  ASSERT_TRUE(startWithSizes());
  ASSERT_TRUE(hs::wizard::pickId(u1->id));
  EXPECT_EQ(work().startTap, 0);
  // At the second input the start steps to the unit's other port.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Choice));
  EXPECT_EQ(status(), BCD_ASK_AGAIN);
  EXPECT_EQ(work().startTap, 1);
  ASSERT_TRUE(hs::wizard::pickId(u2->id));
  ASSERT_EQ(input(), 2);
  EXPECT_EQ(work().tapIndex, 0);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Choice));
  EXPECT_EQ(status(), BCD_TAKE_STAY);
  EXPECT_EQ(work().tapIndex, 1);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  std::vector<B_FigNode*> pipes = membersOf("ZCU1HFK001");
  ASSERT_EQ(pipes.size(), 1u);
  const std::vector<tagRPT3> v = vertices(pipes[0]);
  EXPECT_LT(dist(v.front(), {0, -400, 0}), 0.01);
  EXPECT_LT(dist(v.back(), {3000, 2400, 0}), 0.01);
  // Only the ports the route joins take its sizes.
  EXPECT_EQ(portRecord(u1, 1).size1, 159);
  EXPECT_EQ(portRecord(u2, 1).size1, 159);
  EXPECT_EQ(portRecord(u1, 0).size1, 2000);
  EXPECT_EQ(portRecord(u2, 0).size1, 2000);
  EXPECT_EQ(ports(u2)[1].partner, pipes[0]->id);
  EXPECT_EQ(ports(u2)[0].partner, 0u);
}

}  // namespace

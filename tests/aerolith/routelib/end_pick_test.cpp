// The pick at a member's end made usable for a run: the riser end nearest the level, a joined
// end turned into a side pick or into the member's attach line, and the free port of equipment.
#include <gtest/gtest.h>

#include <deque>

#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "pick_fixture.h"
#include "win32/win32.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "part_view.h"
#include "win32/win32_internal.h"

namespace {

class Answers : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    ++asked;
    if (boxes.empty()) return 0;
    int a = boxes.front();
    boxes.pop_front();
    return a;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
  std::deque<int> boxes;
  int asked = 0;
};

bool same(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }

class EndPick : public PickDrawing {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    PickDrawing::TearDown();
  }
  // The host's size query at a plan point on one member.
  int16_t query(B_FigNode* n, tagRPT at, tagZFG_BziGetSizeParm* q) {
    *q = tagZFG_BziGetSizeParm{};
    q->pt = at;
    q->zid = zum->zid;
    return zfigBziGetSize(n, 1, 1, q, nullptr);
  }
};

TEST_F(EndPick, RiserEndNearestTheLevel) {
  B_FigNode* riser = pipe({0, 0, 0}, {0, 0, 3000});
  tagZFG_BziGetSizeParm q;
  ASSERT_EQ(query(riser, {0, 0}, &q), ZFG_SIZE_END0);   // both ends lie at one plan point
  ASSERT_EQ(q.endNo, 0);
  // Level 2500: the upper end (end 1) is nearer; line 1 runs from the inner point up to it.
  tagZFG_BziGetSizeParm r = q;
  r.pipeSize = 0;
  acmdRouteRiserEndForLevel(&r, 2500);
  EXPECT_EQ(r.endNo, 1);
  EXPECT_TRUE(same(r.p[0], {0, 0, 0}));
  EXPECT_TRUE(same(r.p[2], {0, 0, 3000}));
  EXPECT_DOUBLE_EQ(r.p[4].z, 0);
  EXPECT_EQ(r.pipeSize, 50);
  // Both ends equally far: the first item's end stays.
  r = q;
  acmdRouteRiserEndForLevel(&r, 1500);
  EXPECT_EQ(r.endNo, 0);
  EXPECT_TRUE(same(r.p[2], q.p[2]));
  // A joined end is not taken, however near.
  pipe({0, 0, 3000}, {0, 0, 4000});
  r = q;
  acmdRouteRiserEndForLevel(&r, 2900);
  EXPECT_EQ(r.endNo, 0);
  // A level member changes nothing, not even the sizes.
  B_FigNode* level = pipe({5000, 0, 1000}, {7000, 0, 1000});
  ASSERT_EQ(query(level, {7000, 0}, &r), ZFG_SIZE_END);
  tagZFG_BziGetSizeParm before = r;
  r.pipeSize = 999;
  acmdRouteRiserEndForLevel(&r, 5000);
  EXPECT_EQ(r.endNo, before.endNo);
  EXPECT_EQ(r.pipeSize, 999);
}

TEST_F(EndPick, AJoinedStraightEndBecomesASidePick) {
  B_FigNode* a = pipe({0, 0, 1000}, {1000, 0, 1000});
  pipe({1000, 0, 1000}, {2000, 0, 1000});
  tagZFG_BziGetSizeParm q;
  int16_t code = query(a, {1000, 0}, &q);
  ASSERT_EQ(code, ZFG_SIZE_END);
  acmdRouteAdjustEndPick(&q, &code);
  EXPECT_EQ(code, ZFG_SIZE_SIDE);
  // Both lines start at the end point; their ends are the point 150 beyond it turned a quarter
  // either way about the vertical.
  EXPECT_TRUE(same(q.p[0], {1000, 0, 1000}));
  EXPECT_TRUE(same(q.p[1], {1000, 0, 1000}));
  EXPECT_TRUE(same(q.p[2], {1000, 150, 1000}));
  EXPECT_TRUE(same(q.p[3], {1000, -150, 1000}));
  // A free end is left alone.
  code = query(a, {0, 0}, &q);
  tagZFG_BziGetSizeParm before = q;
  acmdRouteAdjustEndPick(&q, &code);
  EXPECT_EQ(code, ZFG_SIZE_END0);
  EXPECT_TRUE(same(q.p[2], before.p[2]));
}

TEST_F(EndPick, AStraightJoinedToAFittingIsUnusableAndACapOffersItsJoint) {
  B_FigNode* elbow = fitting("DSPID91S00", {0, 0, 1000}, {-1000, 0, 1000}, {0, 1000, 1000}, 200, 3);
  ASSERT_TRUE(elbow);
  const tagRPT3 j = hs::test::partOf(elbow).ports[0].pt;
  B_FigNode* run = at("DSPID01STT", {-2000, 0, 1000}, j, 200, 0, 3);
  ASSERT_NE(zfigBziGetSetuNo(run, 1), -1);
  tagZFG_BziGetSizeParm q;
  int16_t code = query(run, {j.x, j.y}, &q);
  ASSERT_EQ(code, ZFG_SIZE_END);
  acmdRouteAdjustEndPick(&q, &code);
  EXPECT_EQ(code, ZFG_SIZE_NONE);
  // A cap joined to a pipe: the cap's attach line comes out of the pipe through the joint.
  B_FigNode* p = pipe({0, 5000, 1000}, {1000, 5000, 1000});
  B_FigNode* cap = at("JNEJT01CO1", {1000, 5000, 1000}, {1050, 5000, 1000}, 50, 0, 0, 0);
  ASSERT_TRUE(p && cap);
  ASSERT_EQ(bobjSend(cap, ZFG_MSG_IS_SINGLE_END, nullptr), 1);
  ASSERT_NE(zfigBziGetSetuNo(cap, hs::test::partOf(cap).ports[0].ctr), -1);
  code = query(cap, {hs::test::partOf(cap).ports[0].pt.x, 5000}, &q);
  ASSERT_NE(code, ZFG_SIZE_NONE);
  acmdRouteAdjustEndPick(&q, &code);
  EXPECT_EQ(code, ZFG_SIZE_END);
  EXPECT_TRUE(same(q.p[2], {1000, 5000, 1000}));   // the joint
  EXPECT_LT(q.p[0].x, 1000);                       // from inside the pipe
  EXPECT_DOUBLE_EQ(q.p[0].y, 5000);
}

class FreePort : public EndPick {
 protected:
  // A unit with a rectangular port (joined when asked), a round port and a pipe port of
  // classification 24, all free unless said.
  void build(bool rectJoined, bool roundFree) {
    unit = figure(0x50120);
    auto port = [](const char* fam, tagRPT3 at, double w, double h) {
      hs::test::PortView p;
      p.pos = at;
      p.dir = {1, 0, 0};
      p.size[0] = w;
      p.size[1] = h;
      p.family = std::string(fam, 4);
      return p;
    };
    hs::test::PortView rect = port("DDCT", {0, 500, 1000}, 400, 250);
    hs::test::PortView round = port("DSPI", {-500, 0, 1000}, 200, 0);
    hs::test::PortView water = port("PIPE", {500, 0, 300}, 25, 0);
    other = figure();
    hs::test::setPorts(other, {hs::test::PortView{}});
    if (rectJoined) rect.partner = other->id, rect.partnerPort = 0, rect.joint = 1;
    if (!roundFree) round.partner = other->id, round.partnerPort = 0, round.joint = 1;
    hs::test::setPorts(unit, {rect, round, water});
    for (int i = 0; i < 3; ++i) portFig[i] = hs::test::makeFigure(sheet, FIG_KIND_PORT, unit);
    ZFG_PortClass kept;
    kept.cls = 0;
    kept.usage = 24;
    hs::test::setAttrGroup(portFig[2], ZFG_PORT_CLASS_GROUP, bzaBlock(kept));
  }
  void portMode(int mode) {
    ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
    s->general.usageLock = 0;
    s->general.usageFromMember = mode == 1 ? 1 : 0;
  }
  B_FigNode* unit = nullptr;
  B_FigNode* other = nullptr;
  B_FigNode* portFig[3] = {};
};

TEST_F(FreePort, TheOtherDuctShapeIsFoundWithoutAskingInEitherMode) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Answers ans;
    hs::resetAll();
    hs::setUiSession(&ans);
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    AGB_sCSys.block.kind = 2;   // rectangular duct
    portMode(mode);
    build(true, true);
    ZFG_PortListReply rec;
    accBziPtListReplyInit(&rec);
    int i = -1;
    EXPECT_EQ(acmdRouteFindFreePort(unit, &rec, &i), 1);
    ASSERT_GE(i, 0);
    ASSERT_LT(uint32_t(i), rec.ports.GetSize());
    EXPECT_EQ(rec.ports[uint32_t(i)].family, 0x1000);
    EXPECT_EQ(rec.ports[uint32_t(i)].tap, 1);
    EXPECT_EQ(rec.portMode, mode);
    EXPECT_EQ(ans.asked, 0);
    hs::setUiSession(nullptr);
  }
}

TEST_F(FreePort, EveryPortJoinedFindsNothing) {
  // A unit whose ports are all joined: nothing in either mode.
  build(true, false);
  hs::test::setPortPartner(unit, 2, other->id, 0);
  ZFG_PortListReply none;
  accBziPtListReplyInit(&none);
  int k = -1;
  AGB_sCSys.block.kind = 0;
  EXPECT_EQ(acmdRouteFindFreePort(unit, &none, &k), 0);
  EXPECT_EQ(uint32_t(k), none.ports.GetSize());
}

TEST_F(FreePort, OnlyAPortOfAnotherUsageIsFreeTheUserIsAskedInModeOne) {
  struct Case {
    int mode;
    int answer;
    int result;
    int asked;
  } cases[] = {{1, IDNO, 0, 1}, {1, IDYES, 1, 1},
               // Port mode 2 does not hold the usage: the pipe port is taken without asking.
               {2, IDYES, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " answer " << c.answer);
    Answers ans;
    ans.boxes = {c.answer};
    hs::resetAll();
    hs::setUiSession(&ans);
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    AGB_sCSys.block.kind = 2;
    portMode(c.mode);
    build(true, false);   // both duct ports joined; only the pipe port is free
    ZFG_PortListReply rec;
    accBziPtListReplyInit(&rec);
    int i = -1;
    // A pipe run of another classification than the port's.
    AGB_sCSys.block.kind = 0;
    EXPECT_EQ(acmdRouteFindFreePort(unit, &rec, &i), c.result);
    EXPECT_EQ(ans.asked, c.asked);
    if (c.result) {
      ASSERT_LT(uint32_t(i), rec.ports.GetSize());
      EXPECT_EQ(rec.ports[uint32_t(i)].tap, 2);
      EXPECT_EQ(rec.family, 0x2000);
      if (c.mode == 1) {
        EXPECT_EQ(rec.ports.GetSize(), 3u);   // the open search's whole list
      }
      EXPECT_EQ(rec.portMode, c.mode);
    } else {
      EXPECT_EQ(uint32_t(i), rec.ports.GetSize());
    }
    hs::setUiSession(nullptr);
  }
}

}  // namespace

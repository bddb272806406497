// The members of the parallel routes one at a time on a fresh drawing: the turning helpers of a
// creation record, the rises the builder plans with, the elbow codes and legs by route kind, and
// straight pieces, rise elbows and sockets made in the drawing and checked by their ports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AcmdRootContext.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "ACC_FigNode.h"
#include "AcmdFRut.h"
#include "AcmdFRutMember.h"
#include "codekit.h"
#include "drawing_view.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "session_runner.h"
#include "zbzi.h"

namespace {

tagACD_FRutRoute route(int32_t kind, double s1, double s2 = 0, int32_t usage = 0) {
  tagACD_FRutRoute r;
  r.kind = kind;
  r.size1 = s1;
  r.size2 = s2;
  r.usage = usage;
  return r;
}

bool near(const tagRPT3& a, const tagRPT3& b, double tol = 1e-6) {
  return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}

TEST(FRutTurning, EachHelperExchangesItsPointsAndSizes) {
  auto posed = [](int32_t kind) {
    tagACD_FRutPart p;
    p.rec.segCount = kind == 0 ? 3 : 2;
    p.rec.start = {0, 0, 0};
    p.rec.pts[0] = {-1, 0, 0};
    p.rec.pts[1] = {0, 1, 0};
    p.rec.pts[2] = {0, 2, 0};
    p.attr.wh[0][0] = 400, p.attr.wh[0][1] = 300, p.attr.wh[1][0] = 500, p.attr.wh[1][1] = 200;
    p.attr.dia[0] = 200, p.attr.dia[1] = 150;
    p.attr.pipe[0] = 50, p.attr.pipe[1] = 40;
    return p;
  };
  // Flip: point 1 with point 2 (two points) or point 3 (three), then the two end sizes.
  for (int32_t kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    tagACD_FRutPart p = posed(kind);
    accFRutFlipEnds(&p, kind, false);
    EXPECT_TRUE(near(p.rec.pts[0], {-1, 0, 0}));   // without the flag nothing happens
    accFRutFlipEnds(&p, kind, true);
    EXPECT_TRUE(near(p.rec.pts[0], kind == 0 ? tagRPT3{0, 2, 0} : tagRPT3{0, 1, 0}));
    const int first = kind == 0 ? p.attr.wh[0][0] : kind == 1 ? p.attr.dia[0] : p.attr.pipe[0];
    EXPECT_EQ(first, kind == 0 ? 500 : kind == 1 ? 150 : 40);
    if (kind == 0) {
      EXPECT_EQ(p.attr.wh[1][1], 300);
    }
  }
  // The full flip of a rectangular part exchanges the reference point with point 2 and point 1
  // with point 3; the rotation does the same and keeps the sizes.
  tagACD_FRutPart full = posed(0), rot = posed(0);
  accFRutFlipEndsFull(&full, 0, true);
  accFRutRotatePoints(&rot, 0, true);
  for (const tagACD_FRutPart* p : {&full, &rot}) {
    EXPECT_TRUE(near(p->rec.start, {0, 1, 0}));
    EXPECT_TRUE(near(p->rec.pts[0], {0, 2, 0}));
    EXPECT_TRUE(near(p->rec.pts[1], {0, 0, 0}));
  }
  EXPECT_EQ(full.attr.wh[0][0], 500);
  EXPECT_EQ(rot.attr.wh[0][0], 400);
  // The mirror puts point 1 through the reference point; a rectangular part's point 2 takes its
  // former place.
  tagACD_FRutPart m = posed(0);
  accFRutMirrorPoints(&m, 0, true);
  EXPECT_TRUE(near(m.rec.pts[0], {1, 0, 0}));
  EXPECT_TRUE(near(m.rec.pts[1], {-1, 0, 0}));
  // The flip setter keeps what it was told.
  tagACD_FRutPart f = posed(1);
  int32_t mode = -1;
  bool flag = false;
  accFRutSetFlip(&f, &mode, &flag, 1, true);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(flag);
  EXPECT_EQ(f.attr.dia[0], 150);
  // W and H in all four pairs, and in the route when given.
  tagACD_FRutPart w = posed(0);
  tagACD_FRutRoute r = route(0, 400, 300);
  accFRutSwapWH(&w, &r);
  EXPECT_EQ(w.attr.wh[0][0], 300);
  EXPECT_EQ(w.attr.wh[1][0], 200);
  EXPECT_EQ(r.size1, 300);
  EXPECT_EQ(r.size2, 400);
  // A copy of a part keeps its own settings copy.
  tagACD_FRutPart c = w;
  EXPECT_EQ(c.rec.attr, &c.attr);
}

TEST(FRutRise, TheStepSignsTheRiseAndTheAdditionalRiseIsAdded) {
  ACD_FRutList l{route(1, 200), route(1, 200)};
  l[1].addRise = 150;
  tagACD_FRutBuild b;
  b.routes = &l;
  b.defaultRise = 500;
  const double h = 300;
  const struct {
    int32_t step;
    size_t i;
    const double* height;
    double rise, orThousand;
  } cases[] = {
      {1, 0, nullptr, 500, 1000}, {-1, 0, nullptr, -500, -1000}, {1, 0, &h, 300, 1000},
      {1, 1, &h, 450, 150},       {-1, 1, nullptr, -650, -150},  {0, 1, &h, 0, 0},
  };
  for (const auto& c : cases) {
    b.levelStep = c.step;
    EXPECT_DOUBLE_EQ(accFRutRiseWith(b, c.i, c.height), c.rise) << c.step << " " << c.i;
    EXPECT_DOUBLE_EQ(accFRutRiseOrThousand(b, c.i), c.orThousand) << c.step << " " << c.i;
  }
}

class FRutMember : public hs::test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\n"));
    zum = hs::test::drawing();
    ASSERT_NE(zum, nullptr);
    ctx = acmdRouteOtherCommandContext();
    b.ctx = &ctx;
    b.sheet = zum->firstSheet;
    b.routes = &routes;
    b.defaultRise = accFRutDefaultRise(b.sheet);
  }
  // The first pipe usage whose joints are of the family.
  int32_t usageOfJoints(const char* family) {
    ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
    for (int i = 0; s && i < ZGB_PIPE_YOTO_COUNT; ++i)
      if (std::strncmp(s->pipeYoto[i].jointFamily, family, 4) == 0 && s->pipeYoto[i].inUse == 1) return i;
    return -1;
  }
  std::string codeOf(B_FigNode* n) {
    char c[13] = {0};
    zfigBziGetBziCode(n, c);
    return c;
  }
  BGB_CZum* zum = nullptr;
  ACD_FRutList routes;
  tagACD_RootContext ctx{};
  tagACD_FRutBuild b;
};

TEST_F(FRutMember, ElbowCodesFollowTheRouteKindAndAngle) {
  const int32_t jnej = usageOfJoints("JNEJ");
  ASSERT_GE(jnej, 0);
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  const bool basic = acmdFRutIsBasicKind(s->pipeYoto[jnej].code);
  // The short/long byte of pipe elbows: one for the basic usage kinds, one for the others.
  (basic ? s->general.drainElbow : s->general.pipeElbow) = 1;
  const struct {
    tagACD_FRutRoute r;
    int angle;
    const char* code;
    int32_t family, sys;
  } cases[] = {
      {route(0, 400, 300), 90, "DDCTD91L00", 0, 2}, {route(0, 400, 300), 45, "DDCTD41L00", 0, 2},
      {route(0, 400, 300), 100, "DDCTDX1L00", 0, 2}, {route(1, 200), 90, "DSPID91S00", 1, 3},
      {route(1, 200), 45, "DSPID41S00", 1, 3},       {route(1, 200), 120, "DSPIDX1S00", 1, 3},
      {route(2, 50, 0, jnej), 90, "JNEJT91S00", 2, 0}, {route(3, 50, 0, jnej), 45, "JNEJT41S00", 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    tagACD_FRutPart p;
    int32_t family = -1, sys = -1;
    ASSERT_EQ(accFRutElbowCode(&p, &family, &sys, c.angle, c.r, false, b.sheet), 1);
    EXPECT_STREQ(p.rec.code, c.code);
    EXPECT_EQ(family, c.family);
    EXPECT_EQ(sys, c.sys);
    EXPECT_EQ(p.rec.flag552, 1);
    EXPECT_EQ(p.rec.segCount, c.r.kind == 0 ? 3 : 2);
    const int last = c.r.kind == 0 ? p.attr.wh[3][1] : c.r.kind == 1 ? p.attr.dia[3] : p.attr.pipe[7];
    EXPECT_EQ(last, c.r.kind == 0 ? 300 : c.r.kind == 1 ? 200 : 50);
  }
  (basic ? s->general.drainElbow : s->general.pipeElbow) = 0;
  tagACD_FRutPart p;
  int32_t family = -1, sys = -1;
  ASSERT_EQ(accFRutElbowCode(&p, &family, &sys, 90, route(2, 50, 0, jnej), false, b.sheet), 1);
  EXPECT_STREQ(p.rec.code, "JNEJT91L00");
}

TEST_F(FRutMember, ElbowLegsAreTheReachOfTheMadeElbow) {
  // A round elbow of 200 reaches 200 from its corner (the corner elbows of the rise sessions
  // stand 200 from their corners); a rectangular 45-degree elbow is planned with none.
  EXPECT_NEAR(accFRutElbowLeg(route(1, 200), 90, false, b.sheet), 200.0, 1e-6);
  EXPECT_EQ(accFRutElbowLeg(route(0, 400, 300), 45, false, b.sheet), 0.0);
  EXPECT_GT(accFRutElbowLeg(route(0, 400, 300), 90, false, b.sheet), 0.0);
  // The swap plans the other size across the bend: W 400 turns on its 400 side, 300 on H.
  EXPECT_NE(accFRutElbowLeg(route(0, 400, 300), 90, false, b.sheet),
            accFRutElbowLeg(route(0, 400, 300), 90, true, b.sheet));
}

TEST_F(FRutMember, AStraightPieceRunsBetweenItsPointsInPiecesOfTheStandardLength) {
  routes = {route(1, 200)};
  routes[0].legs.push_back({0, 0, 2500});
  const tagRVCT3 shortSeg{{0, 0, 2500}, {3000, 0, 2500}};
  B_CListForm outline;
  EXPECT_EQ(accFRutMakeStraight(b, shortSeg, 0, &outline), 1);
  EXPECT_GT(outline.GetEntryNum(), 0u);
  EXPECT_TRUE(hs::test::figures(zum).empty());   // an outline creates nothing
  EXPECT_EQ(accFRutMakeStraight(b, tagRVCT3{{0, 0, 0}, {0.0005, 0, 0}}, 0, nullptr), 0);
  ASSERT_EQ(accFRutMakeStraight(b, shortSeg, 0, nullptr), 1);
  ASSERT_EQ(routes[0].members.size(), 1u);
  std::vector<ZFG_PortEntry> ports = accPortList(routes[0].members[0]);
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_TRUE(near(ports[0].point, shortSeg.s));
  EXPECT_TRUE(near(ports[1].point, shortSeg.e));
  EXPECT_EQ(routes[0].size1, 200);
  // A span of 20000 is laid as joined pieces that reach its end.
  const tagRVCT3 longSeg{{0, 1000, 2500}, {20000, 1000, 2500}};
  ASSERT_EQ(accFRutMakeStraight(b, longSeg, 0, nullptr), 1);
  ASSERT_GT(routes[0].members.size(), 2u);
  const std::vector<ZFG_PortEntry> last = accPortList(routes[0].members.back());
  ASSERT_EQ(last.size(), 2u);
  EXPECT_TRUE(near(last[1].point, longSeg.e, 1e-3));
  for (size_t k = 2; k < routes[0].members.size(); ++k) EXPECT_NE(accPortList(routes[0].members[k])[0].joinedId, -1);
  // The height-bound form takes the route's last leg point's height.
  ASSERT_EQ(accFRutMakeStraightTo(b, {0, 2000}, {1000, 2000}, 0, nullptr), 1);
  EXPECT_DOUBLE_EQ(accPortList(routes[0].members.back())[0].point.z, 2500);
}

// The run builder lays its straights on the context it is handed, not on the route command's:
// the handed state's reverse-layout flag puts the short piece of a 10000 stretch first
// (2000, 4000, 4000 at a standard length of 4000), and the handed run record notes the standard
// length while the route command's stays as it was.
TEST_F(FRutMember, TheBuilderLaysOnTheContextItIsHanded) {
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  s->general.divideStraight = 1;
  s->general.stdLenRect = 4000;
  tagACD_RootData state;
  acmdRootDataInit(&state);
  state.buildFromStart = 1;
  state.reverseLayout = 1;
  tagACD_RootRun work{};
  const double commandsLength = acmdRootRun.stdLength;
  const uint8_t commandsReverse = acmdRootData.reverseLayout;
  acmdRootData.reverseLayout = 0;
  tagACD_RootContext own{&work, &state, nullptr};
  b.ctx = &own;
  routes = {route(0, 400, 300)};
  ASSERT_EQ(accFRutLayStart(b, {0, 0}, {10000, 0}, nullptr), 1);
  std::vector<double> lengths;
  std::vector<std::pair<double, double>> spans;
  for (B_FigNode* n : hs::test::figures(zum)) {
    const std::vector<ZFG_PortEntry> ports = accPortList(n);
    ASSERT_EQ(ports.size(), 2u);
    spans.push_back(std::minmax(ports[0].point.x, ports[1].point.x));
  }
  std::sort(spans.begin(), spans.end());
  for (const auto& sp : spans) lengths.push_back(sp.second - sp.first);
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_NEAR(spans.front().first, 0, 1e-6);
  EXPECT_NEAR(lengths[0], 2000, 1e-6);
  EXPECT_NEAR(lengths[1], 4000, 1e-6);
  EXPECT_NEAR(lengths[2], 4000, 1e-6);
  EXPECT_NE(work.stdLength, 0);                       // noted in the handed run record ...
  EXPECT_EQ(acmdRootRun.stdLength, commandsLength);   // ... and not in the route command's
  acmdRootData.reverseLayout = commandsReverse;
}

TEST_F(FRutMember, ARiseElbowTurnsTheRouteUpAndItsPiecesMeetIt) {
  routes = {route(1, 200)};
  b.levelStep = 1;
  tagACD_FRutPart p;
  int32_t family = 0, sys = -1;
  ASSERT_EQ(accFRutElbowCode(&p, &family, &sys, 90, routes[0], false, b.sheet), 1);
  tagRPT3 out{0, 0, 2500};
  // Preview: the outline, and the vertical reach in the out point.
  tagACD_FRutPart shown = p;
  B_CListForm outline;
  tagRPT3 reach = out;
  ASSERT_EQ(accFRutMakeRise(b, &shown, 1, family, 0, {0, 0}, {3000, 0}, 2500, 500, &reach, false, &outline), 0);
  EXPECT_GT(outline.GetEntryNum(), 0u);
  EXPECT_DOUBLE_EQ(reach.z, 500);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  ASSERT_EQ(accFRutMakeRise(b, &p, 1, family, 0, {0, 0}, {3000, 0}, 2500, 500, &out, false, nullptr), 0);
  // The elbow's corner at 3000 above the start: its outlet 200 on toward the far point.
  EXPECT_TRUE(near(out, {200, 0, 3000}));
  B_FigNode* elbow = hs::test::figureWithCode("DSPID91S00", zum);
  ASSERT_NE(elbow, nullptr);
  int free = 0, joined = 0;
  for (B_FigNode* n : hs::test::figures(zum))
    for (const ZFG_PortEntry& e : accPortList(n)) (e.joinedId > 0 ? joined : free)++;
  EXPECT_EQ(hs::test::figures(zum).size(), 3u);   // the riser, the elbow and the level piece
  EXPECT_EQ(free, 2);                             // the foot of the riser and the far end
  EXPECT_EQ(joined, 4);
  ASSERT_EQ(routes[0].members.size(), 1u);        // only the level piece goes on the route
  const std::vector<ZFG_PortEntry> level = accPortList(routes[0].members[0]);
  EXPECT_TRUE(near(level[1].point, {3000, 0, 3000}));
}

TEST_F(FRutMember, AWeldedLongElbowLargerThanThePipeIsMadeShort) {
  // A pipe usage of welded joints.
  const int32_t jtsp = usageOfJoints("JNEJ");
  ASSERT_GE(jtsp, 0);
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  std::memcpy(s->pipeYoto[jtsp].jointFamily, "JTSP", 5);
  s->general.drainElbow = s->general.pipeElbow = 0;   // long elbows
  b.levelStep = 1;
  // Long welded elbows are made from 50A: a pipe of 40 gets the short one, a pipe of 50 the long.
  for (const auto& [size, code] : {std::pair{40.0, "JTSPT91S00"}, std::pair{50.0, "JTSPT91L00"}}) {
    SCOPED_TRACE(size);
    routes = {route(2, size, 0, jtsp)};
    tagACD_FRutPart p;
    int32_t family = 0, sys = -1;
    ASSERT_EQ(accFRutElbowCode(&p, &family, &sys, 90, routes[0], false, b.sheet), 1);
    ASSERT_STREQ(p.rec.code, "JTSPT91L00");
    tagRPT3 out{0, size * 100, 0};
    ASSERT_EQ(accFRutMakeRise(b, &p, 2, family, 0, {0, size * 100}, {3000, size * 100}, 0, 1000, &out, false,
                              nullptr),
              0);
    B_FigNode* made = hs::test::figureWithCode(code, zum);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Z_CBziComn(made).GetPipeSize(0), size);
  }
}

TEST_F(FRutMember, ASocketMeetsTheSegmentsStartAndHandsBackItsEnds) {
  routes = {route(1, 200)};
  tagRVCT3 seg{{1000, 0, 2500}, {3000, 0, 2500}};
  B_CListForm outline;
  tagRVCT3 trial = seg;
  EXPECT_EQ(accFRutMakeSocket(b, &trial, 0, &outline), 1);
  EXPECT_GT(outline.GetEntryNum(), 0u);
  ASSERT_EQ(accFRutMakeSocket(b, &seg, 0, nullptr), 1);
  B_FigNode* socket = hs::test::figureWithCode("DSPID01SCT", zum);
  ASSERT_NE(socket, nullptr);
  // One connection point at the segment's start, the other on toward its end.
  const bool startFirst = near(seg.s, {1000, 0, 2500}), startSecond = near(seg.e, {1000, 0, 2500});
  EXPECT_TRUE(startFirst || startSecond);
  const tagRPT3 other = startFirst ? seg.e : seg.s;
  EXPECT_GT(other.x, 1000.0);
  EXPECT_LT(other.x, 3000.0);
  EXPECT_DOUBLE_EQ(other.y, 0);
  EXPECT_EQ(accPortList(socket).size(), 2u);
}

}  // namespace

// Taking over straight pieces that are already in the drawing.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include "AcmdRootTake.h"
#include "AcmdRootLib.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "route_drawing.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "../../support/route_reset.h"

namespace {

class TakeOver : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    routeResetRun();
  }
  B_FigNode* duct(tagRPT3 s, tagRPT3 e, bool join = true) { return rectDuct(s, e, 400, 300, 2, join); }
  B_FigNode* take(tagRVCT3* seg, uint8_t mode = 0, uint8_t check = 0, uint8_t test = 0) {
    tagRPT3 up{0, 0, 1};
    return acmdRouteTakeOverStraight(acmdRootRun, sheet, seg, &up, 0, check, 0, mode, test);
  }
  void shokiDivide(uint8_t on) { ZGB_sCSys.GetShoki(zum)->general.divideStraight = on; }
};

TEST_F(TakeOver, FindsALevelStraightAtTheSegmentsStart) {
  B_FigNode* p = duct({-2000, 0, 0}, {0.005, 0, 0});
  tagRVCT3 seg{{0, 0, 0}, {5000, 0, 0}};
  EXPECT_EQ(take(&seg), p);   // its end lies within 0.01
  EXPECT_NEAR(seg.s.x, -2000, 1e-9);
  // Off the plane of the up vector by 0.001 degrees: not taken.
  double dz = 2000 * std::tan(0.001 * M_PI / 180.0);
  duct({0, 5000, dz}, {2000, 5000, 0});
  tagRVCT3 seg2{{2000, 5000, 0}, {6000, 5000, 0}};
  EXPECT_EQ(take(&seg2), nullptr);
  EXPECT_NEAR(seg2.s.x, 2000, 1e-9);
  tagRVCT3 nothing{{9000, 9000, 0}, {9500, 9000, 0}};
  EXPECT_EQ(take(&nothing), nullptr);
}

int refuseAll(B_FigNode*, void*) { return 0; }

TEST_F(TakeOver, TheUsersSelectionConditionsNeitherHideThePieceNorGetLost) {
  B_FigNode* p = duct({-2000, 0, 0}, {0, 0, 0});
  // The user's conditions take only text figures and refuse every pick.
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  BGB_sCSel.SetSelCheckFunc(3, refuseAll, 1);
  BGB_sCSel.SetPickMode(2);
  tagRVCT3 seg{{0, 0, 0}, {5000, 0, 0}};
  EXPECT_EQ(take(&seg), p);
  EXPECT_EQ(BGB_sCSel.kinds, std::vector<uint32_t>{0x70});
  EXPECT_EQ(BGB_sCSel.checkFunc, &refuseAll);
  EXPECT_EQ(BGB_sCSel.checkMode, 3);
  EXPECT_EQ(BGB_sCSel.checkOn, 1);
  EXPECT_EQ(BGB_sCSel.pickMode, 2);
  // Restored on the path that finds nothing as well.
  tagRVCT3 none{{9000, 9000, 0}, {9500, 9000, 0}};
  EXPECT_EQ(take(&none), nullptr);
  EXPECT_EQ(BGB_sCSel.kinds, std::vector<uint32_t>{0x70});
  EXPECT_EQ(BGB_sCSel.checkFunc, &refuseAll);
}

TEST_F(TakeOver, BeyondTheLastDisplayScaleEveryPieceIsRefusedByTheCheck) {
  B_FigNode* p = duct({-2000, 0, 0}, {0, 0, 0});
  zum->scaleDen = 1e7;
  tagRVCT3 seg{{0, 0, 0}, {5000, 0, 0}};
  EXPECT_EQ(take(&seg, 0, 1, 1), nullptr);
  EXPECT_EQ(take(&seg, 0, 0, 1), p);
}

TEST_F(TakeOver, JointsElsewhereAndSlopingPieces) {
  // A level piece joined at its far port only: returned at once.
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  duct({2000, 0, 0}, {4000, 0, 0});
  tagRVCT3 seg{{0, 0, 0}, {-3000, 0, 0}};
  EXPECT_EQ(take(&seg), a);
  EXPECT_NEAR(seg.s.x, 2000, 1e-9);
  // A sloping piece with a joint at another port is refused (its axis leaves the level plane,
  // so it is not found either).
  duct({0, 8000, 0}, {2000, 8000, 50});
  duct({2000, 8000, 50}, {4000, 8000, 100});
  tagRVCT3 seg2{{0, 8000, 0}, {-3000, 8000, 0}};
  EXPECT_EQ(take(&seg2), nullptr);
}

TEST_F(TakeOver, MergesThePiecesTheSegmentCoversAndKeepsTheFirst) {
  shokiDivide(1);
  B_FigNode* p1 = duct({0, 0, 0}, {4000, 0, 0});
  B_FigNode* p2 = duct({4000, 0, 0}, {8000, 0, 0});
  B_FigNode* p3 = duct({8000, 0, 0}, {12000, 0, 0});
  B_FigNode* p4 = duct({12000, 0, 0}, {16000, 0, 0});
  duct({-4000, 0, 0}, {0, 0, 0});   // joined at the segment's start, made last
  acmdRootRun.stdLength = 1234;
  // Mode 1: nothing is deleted whatever is gathered.
  tagRVCT3 look{{0, 0, 0}, {10000, 0, 0}};
  EXPECT_EQ(take(&look, 1), p1);
  EXPECT_TRUE(bfigIsAlive(p2) && bfigIsAlive(p3));
  EXPECT_NEAR(look.s.x, 12000, 1e-9);
  tagRVCT3 seg{{0, 0, 0}, {10000, 0, 0}};
  EXPECT_EQ(take(&seg, 0), p1);
  EXPECT_FALSE(bfigIsAlive(p2));
  EXPECT_FALSE(bfigIsAlive(p3));
  EXPECT_TRUE(bfigIsAlive(p4));
  EXPECT_NEAR(seg.s.x, 12000, 1e-9);
  EXPECT_DOUBLE_EQ(acmdRootRun.stdLength, 1234);   // given back
}

TEST_F(TakeOver, CollectConnectedWidensTheStretchToTheInLinePieces) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({2000, 0, 0}, {3000, 0, 0});
  duct({3000, 0, 0}, {3000, 1000, 0});   // not in line: not gathered
  tagRVCT3 stretch{{2500, 0, 0}, {500, 0, 0}};
  std::vector<uint32_t> ids;
  acmdRouteCollectConnected(zum, &stretch, b, &ids);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(std::find(ids.begin(), ids.end(), a->id), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), c->id), ids.end());
  EXPECT_NEAR(stretch.s.x, 0, 1e-9);
  EXPECT_NEAR(stretch.e.x, 3000, 1e-9);
  tagRVCT3 again{{500, 0, 0}, {2500, 0, 0}};
  acmdRouteCollectConnected(zum, &again, b, nullptr);
  EXPECT_FALSE(bfigIsAlive(a));
  EXPECT_FALSE(bfigIsAlive(c));
  EXPECT_TRUE(bfigIsAlive(b));
}

}  // namespace

namespace {

TEST_F(TakeOver, PrepareRunStartPlacesTheSegmentAtTheMember) {
  B_FigNode* m = duct({0, 0, 0}, {1000, 0, 0});
  tagACD_RootMember rec;
  acmdRouteEndInit(&rec);
  rec.node = m;
  rec.sheet = sheet;
  rec.seg = {{0, 0, 0}, {1000, 0, 0}};
  // Another reference: moved parallel onto its start.
  tagRVCT3 ref{{0, 500, 0}, {1000, 500, 0}};
  tagRVCT3 seg{{0, 0, 0}, {0, 2000, 0}};
  EXPECT_EQ(acmdRoutePrepareRunStart(acmdRootRun, zum, &rec, &ref, &seg, 0), m);
  EXPECT_NEAR(seg.s.y, 500, 1e-9);
  EXPECT_NEAR(seg.e.y, 2500, 1e-9);
  // The reference itself, no continuation: laid on from the member's end, nothing removed.
  acmdRootRun.straightCont = 0;
  tagRVCT3 seg2{{5, 5, 5}, {5, 805, 5}};
  EXPECT_EQ(acmdRoutePrepareRunStart(acmdRootRun, zum, &rec, &rec.seg, &seg2, 0), nullptr);
  EXPECT_NEAR(seg2.s.x, 1000, 1e-9);
  EXPECT_NEAR(seg2.e.x, 1800, 1e-9);
  EXPECT_TRUE(bfigIsAlive(m));
  // Continuing with nothing joined beyond: laid from the member's start; mode 1 keeps it.
  acmdRootRun.straightCont = 1;
  tagRVCT3 seg3{{0, 0, 0}, {3000, 0, 0}};
  EXPECT_EQ(acmdRoutePrepareRunStart(acmdRootRun, zum, &rec, &rec.seg, &seg3, 1), m);
  EXPECT_NEAR(seg3.s.x, 0, 1e-9);
  EXPECT_NEAR(seg3.e.x, 3000, 1e-9);
  EXPECT_TRUE(bfigIsAlive(m));
  // In mode 0 the member makes way and no dead member is handed back.
  tagRVCT3 seg4{{0, 0, 0}, {3000, 0, 0}};
  EXPECT_EQ(acmdRoutePrepareRunStart(acmdRootRun, zum, &rec, &rec.seg, &seg4, 0), nullptr);
  EXPECT_FALSE(bfigIsAlive(m));
}

}  // namespace

namespace {

TEST_F(TakeOver, TheStraightJoinedAtAnEndAndItsFarEnd) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2500, 0, 0});
  B_FigNode* c = duct({2500, 0, 0}, {4000, 0, 0});
  const int32_t mid = static_cast<int32_t>(b->id);
  struct Case {
    tagRPT3 at;
    int want;
    uint32_t id;
    tagRPT3 far;
  } cases[] = {
      {{1000, 0, 0}, 1, a->id, {0, 0, 0}},
      {{2500, 0, 0}, 1, c->id, {4000, 0, 0}},
      {{1800, 0, 0}, 0, 0, {}},   // along the piece, not at an end
  };
  for (const Case& k : cases) {
    int32_t got = 0;
    tagRPT3 far{-1, -1, -1};
    tagRPT3 at = k.at;
    EXPECT_EQ(acmdFindStraightJoinedAt(zum, &mid, &got, &at, &far), k.want) << k.at.x;
    if (!k.want) continue;
    EXPECT_EQ(static_cast<uint32_t>(got), k.id);
    EXPECT_NEAR(far.x, k.far.x, 1e-9);
    EXPECT_NEAR(far.y, k.far.y, 1e-9);
  }
  // The open end of the run, and a piece that is gone.
  const int32_t first = static_cast<int32_t>(a->id);
  tagRPT3 open{0, 0, 0}, far{};
  int32_t got = 0;
  EXPECT_EQ(acmdFindStraightJoinedAt(zum, &first, &got, &open, &far), 0);
  bobjDelete(b, 0);
  tagRPT3 at{1000, 0, 0};
  EXPECT_EQ(acmdFindStraightJoinedAt(zum, &mid, &got, &at, &far), 0);
}

TEST(RoutePointAlong, StepsFromThePointInTheSegmentsDirection) {
  const tagRVCT3 seg{{100, 100, 0}, {100, 400, 400}};   // direction (0, 0.6, 0.8)
  struct Case {
    tagRPT3 p;
    double d;
    tagRPT3 want;
  } cases[] = {
      {{0, 0, 0}, 500, {0, 300, 400}},
      {{10, 20, 30}, -50, {10, -10, -10}},
      {{7, 7, 7}, 0, {7, 7, 7}},
  };
  for (const Case& k : cases) {
    tagRPT3 out{};
    EXPECT_EQ(acmdRoutePointAlong(&k.p, &seg, k.d, &out), &out);
    EXPECT_NEAR(out.x, k.want.x, 1e-9);
    EXPECT_NEAR(out.y, k.want.y, 1e-9);
    EXPECT_NEAR(out.z, k.want.z, 1e-9);
  }
  // A segment without length leaves the point where it is.
  const tagRVCT3 none{{5, 5, 5}, {5, 5, 5}};
  const tagRPT3 p{1, 2, 3};
  tagRPT3 out{};
  acmdRoutePointAlong(&p, &none, 100, &out);
  EXPECT_NEAR(out.x, 1, 1e-9);
  EXPECT_NEAR(out.z, 3, 1e-9);
}

}  // namespace

// The pieces the route drag's engines share, on parts made by the part engine: a fitting fitted
// into a straight run (refused when the run is too short, brought back onto the run when an end
// lies past it), the joint-family switch held off and put back, the walked-connections map of
// the route walk, the steepness test and the pipe laid over a gap.
#include <gtest/gtest.h>

#include <cmath>

#include "ACC_FigNode.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Remake.h"
#include "codekit.h"
#include "part_drawing.h"
#include "partengine.h"
#include "syskit.h"
#include "zbzi.h"
#include "drawing_view.h"

namespace {

class RouteParts : public PartDrawing {
 protected:
  void TearDown() override {
    acmdBMvKanroDelete();
    PartDrawing::TearDown();
  }
  B_FigNode* make(const char* code, tagRPT3 s, tagRPT3 e, uint16_t size) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, s, {e, {s.x, s.y, s.z + 1}});
    sizes(&attr, size, 0, 0, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static tagRPT3 end(B_FigNode* n, int i) { return hs::test::port(n, static_cast<size_t>(i)).pos; }
  static double length(B_FigNode* n) {
    const tagRPT3 a = end(n, 0), b = end(n, 1);
    return std::hypot(b.x - a.x, b.y - a.y);
  }
  // A valve's form moved along x so that its first end lies at x.
  static B_CFormVctPt formAt(B_FigNode* valve, double x) {
    B_CFormVctPt f;
    const double dx = x - end(valve, 0).x;
    for (const tagRPT3& p : accFigPoints(valve)) f.Add({p.x + dx, p.y, p.z});
    return f;
  }
};

TEST_F(RouteParts, AFittingIsFittedIntoTheStraightRunOrRefused) {
  B_FigNode* valve = make("ZVLVGB10IS", {5000, 0, 0}, {6000, 0, 0}, 50);
  ASSERT_TRUE(valve);
  const double lv = length(valve);
  ASSERT_GT(lv, 0);
  B_FigNode* run = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  B_FigNode* shortRun = make("PIPEPSGP", {0, 500, 0}, {lv - 1, 500, 0}, 50);
  ASSERT_TRUE(run && shortRun);
  Z_CBzi part(valve, 1);
  struct Case {
    const char* name;
    B_FigNode* dest;
    double at;          // where the valve's first end is asked to lie
    int result;
    double firstEnd;    // where it lies after the fit
  } const cases[] = {
      {"inside the run it stays", run, 300, 1, 300},
      {"before the run's start it comes back onto it", run, -100, 1, 0},
      {"beyond the run's end it comes back onto it", run, 1000 - lv + 40, 1, 1000 - lv},
      {"exactly as long as the run fits", nullptr, 0, 1, 0},
      {"a run shorter than the valve refuses it", shortRun, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    B_CFormVctPt form = formAt(valve, c.at);
    tagACD_BMvFitReq req;
    req.member = &part;
    req.form = &form;
    req.endA = 0;
    req.endB = 1;
    req.dest = c.dest;
    B_FigNode* exact = nullptr;
    if (!c.dest) {
      exact = make("PIPEPSGP", {0, 900, 0}, {lv, 900, 0}, 50);
      ASSERT_TRUE(exact);
      req.dest = exact;
      form = formAt(valve, 0);
    }
    ASSERT_EQ(acmdBMvFitToRange(req), c.result);
    if (c.result == 1) {
      // The valve's first end lies where its form's first point takes it.
      const double firstEnd = form.GetPt(0).x - accFigPoints(valve)[0].x + end(valve, 0).x;
      EXPECT_NEAR(firstEnd, c.firstEnd, 1e-6);
    }
    if (exact) bobjDelete(exact, 0);
  }
  // Nothing in the drawing moved.
  EXPECT_NEAR(end(valve, 0).x, 5000, 1e-9);
  // An end port the part has not fails with a destination.
  B_CFormVctPt form = formAt(valve, 0);
  tagACD_BMvFitReq bad;
  bad.member = &part;
  bad.form = &form;
  bad.endA = 0;
  bad.endB = 5;
  bad.dest = run;
  EXPECT_EQ(acmdBMvFitToRange(bad), 0);
}

TEST_F(RouteParts, TheJointFamilySwitchIsHeldOffAndPutBack) {
  B_FigNode* pipe = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  ASSERT_TRUE(pipe);
  ZGB_CShoki* block = acmdBMvShokiBlock(pipe, 0);
  ASSERT_TRUE(block);
  block->bziDisp.jointSwitchOn = 1;
  {
    ACD_CShokiFlagGuard guard(block);
    EXPECT_EQ(block->bziDisp.jointSwitchOn, 0);
    guard.Restore();
    EXPECT_EQ(block->bziDisp.jointSwitchOn, 1);
    block->bziDisp.jointSwitchOn = 7;   // put back once only
  }
  EXPECT_EQ(block->bziDisp.jointSwitchOn, 7);
  ACD_CShokiFlagGuard none(nullptr);
  none.Restore();
}

TEST_F(RouteParts, TheWalkedMapSaysWhereTheWalkEnds) {
  // pipe a - valve - pipe b: the valve's walk starts at its side 0 towards a.
  B_FigNode* a = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  ASSERT_TRUE(a);
  B_FigNode* valve = make("ZVLVGB10IS", end(a, 1), {3000, 0, 0}, 50);
  ASSERT_TRUE(valve);
  const tagRPT3 v1 = end(valve, 0).x > end(valve, 1).x ? end(valve, 0) : end(valve, 1);
  B_FigNode* b = make("PIPEPSGP", v1, {v1.x + 1000, 0, 0}, 50);
  ASSERT_TRUE(b);
  for (B_FigNode* n : {a, valve, b}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  tagACD_BMvKanroWork w;
  w.member = valve;
  const int towardA = hs::test::port(valve, 0).partner == a->id ? 0 : 1;
  EXPECT_EQ(acmdBMvRouteMarkWalked(w, valve, towardA, 0), 0);   // a lies beyond
  const int aIn = hs::test::port(a, 0).partner == valve->id ? 0 : 1;
  EXPECT_EQ(acmdBMvRouteMarkWalked(w, a, aIn, 0), 1);           // nothing beyond a's far end
  EXPECT_EQ(w.walked[a], (std::vector<uint8_t>{1, 1}));
  EXPECT_EQ(acmdBMvRouteMarkWalked(w, a, -1, 0), 1);             // another entry stops
  // From b back towards the valve: the moved member lies beyond, which ends the walk.
  const int bIn = hs::test::port(b, 0).partner == valve->id ? 1 : 0;
  EXPECT_EQ(acmdBMvRouteMarkWalked(w, b, bIn, 0), 1);
}

TEST_F(RouteParts, SteepRunsAndPipesOverAGap) {
  struct Case {
    const char* name;
    tagRVCT3 seg;
    int steep;
  } const cases[] = {
      {"level", {{0, 0, 0}, {1000, 0, 0}}, 0},
      {"80 degrees exactly", {{0, 0, 0}, {1000, 0, 1000 * std::tan(80.0 * M_PI / 180)}}, 0},
      {"81 degrees up", {{0, 0, 0}, {1000, 0, 1000 * std::tan(81.0 * M_PI / 180)}}, 1},
      {"81 degrees down", {{0, 0, 0}, {1000, 0, -1000 * std::tan(81.0 * M_PI / 180)}}, 1},
      {"upright", {{5, 5, 0}, {5, 5, 100}}, 1},
      {"no length", {{5, 5, 5}, {5, 5, 5}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(acmdBMvIsSteep(c.seg), c.steep);
  }
  B_FigNode* model = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  ASSERT_TRUE(model);
  const tagRPT3 p{2000, 0, 0}, q{2600, 0, 0};
  EXPECT_EQ(acmdBMvMakePipe(model, nullptr, p, p, 0, 255), nullptr);
  B_FigNode* pipe = acmdBMvMakePipe(model, nullptr, p, q, 80, 255);
  ASSERT_TRUE(pipe);
  EXPECT_EQ(hs::test::port(pipe, 0).size[0], 80);
  EXPECT_NEAR(std::fabs(end(pipe, 1).x - end(pipe, 0).x), 600, 1e-6);
}

TEST_F(RouteParts, PipePiecesAreCutBackFromAnEndLine) {
  B_FigNode* longer = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  B_FigNode* covered = make("PIPEPSGP", {2000, 0, 0}, {2010, 0, 0}, 50);
  B_FigNode* away = make("PIPEPSGP", {3000, 0, 0}, {4000, 0, 0}, 50);
  ASSERT_TRUE(longer && covered && away);
  // A flange 20 long at the end of each.
  EXPECT_EQ(acmdBMvRefitPipePieces(tagRVCT3{{1000, 0, 0}, {980, 0, 0}}, longer), 1);
  EXPECT_NEAR(std::max(end(longer, 0).x, end(longer, 1).x), 980, 1e-6);
  EXPECT_NEAR(std::min(end(longer, 0).x, end(longer, 1).x), 0, 1e-6);
  acmdBMvRefitPipePieces(tagRVCT3{{2000, 0, 0}, {2020, 0, 0}}, covered);
  EXPECT_NE(bfigIsAlive(covered), 1);
  acmdBMvRefitPipePieces(tagRVCT3{{5000, 0, 0}, {5020, 0, 0}}, away);
  EXPECT_NEAR(end(away, 0).x + end(away, 1).x, 7000, 1e-6);
}


TEST_F(RouteParts, AStraightPieceIsLaidFromItsPlacementPointInTheSizeAsked) {
  B_FigNode* valve = make("ZVLVGF10OF", {1000, 0, 0}, {1250, 0, 0}, 100);
  ASSERT_TRUE(valve);
  const size_t before = hs::test::figuresOnSheet(sheet).size();
  // Asked between two points, placed 40 further along: the pair flange starts at the placement
  // point and runs the way of the two points for its own length (16 in 50, 20 in 100), both ends
  // in the size asked.
  tagRPT3 ends[2] = {{1250, 0, 0}, {1270, 0, 0}};
  B_FigNode* flange = acmdBMvMakeChknPiece(valve, nullptr, ends, {1290, 0, 0}, "ZFLGPLT10S", 50, nullptr);
  ASSERT_TRUE(flange);
  EXPECT_NEAR(end(flange, 0).x, 1290, 1e-6);
  EXPECT_NEAR(end(flange, 1).x, 1306, 1e-6);
  EXPECT_NEAR(ends[0].x, 1290, 1e-6);
  EXPECT_NEAR(ends[1].x, 1306, 1e-6);
  EXPECT_NEAR(end(flange, 1).z, 0, 1e-6);
  EXPECT_EQ(hs::test::port(flange, 0).size[0], 50);
  EXPECT_EQ(hs::test::port(flange, 1).size[0], 50);
  // Outlined only: the outline goes to the list, nothing is made, the ends still say where.
  B_CListForm outline;
  tagRPT3 at[2] = {{0, 500, 0}, {30, 500, 0}};
  EXPECT_EQ(acmdBMvMakeChknPiece(valve, nullptr, at, {100, 500, 0}, "ZFLGPLT10S", 100, &outline), nullptr);
  EXPECT_GT(outline.GetEntryNum(), 0);
  EXPECT_NEAR(at[0].x, 100, 1e-6);
  EXPECT_NEAR(at[1].x, 120, 1e-6);
  EXPECT_EQ(hs::test::figuresOnSheet(sheet).size(), before + 1);
  outline.DelAll();
  // A code the engine does not know makes nothing.
  tagRPT3 none[2] = {{0, 900, 0}, {20, 900, 0}};
  EXPECT_EQ(acmdBMvMakeChknPiece(valve, nullptr, none, {0, 900, 0}, "NOSUCHPART", 50, nullptr), nullptr);
}

}  // namespace

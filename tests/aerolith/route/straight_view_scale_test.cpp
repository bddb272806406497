// Straight pieces on a sheet that scales by its view: standard lengths, from the settings or from
// the part's own length table, reach the sheet converted once.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "ACC_Geom.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSvc.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "route_drawing.h"
#include "ventui.h"
#include "drawing_view.h"
#include "part_view.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

constexpr double kViewScale = 0.5;   // one drawing unit of the settings is half a sheet unit

class StraightOnScaledView : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override { prepare(); }
  // A fresh drawing whose first sheet scales by its view, with division and the pipe table on.
  void prepare() {
    open();
    sheet->flagA = true;
    sheet->flagB = true;
    sheet->own1 = kViewScale;
    sheet->own2 = 1 / kViewScale;
    for (ZGB_CShoki* s : {shoki, ZGB_sCSys.GetShokiEqup(5), ZGB_sCSys.GetShokiFigEqup(FIG_KIND_MEMBER, zum)}) {
      s->general.divideStraight = 1;
      s->general.pipeLenFromMaster = 1;
      s->general.stdLenRect = 4000;
    }
    AGB_sCSys.block.kind = AGB_KIND_PIPE;
    AGB_sCSys.SetYoto(AGB_KIND_PIPE, 0);   // "PSGP": the part's own pieces are 5500 long
    routeResetRecords();
  }
  // The piece with an end at x, as (start x, end x) along the run; NaN when none.
  std::pair<double, double> pieceEndingAt(double x, B_FigNode** node = nullptr) {
    for (B_FigNode* n : hs::test::figures(zum)) {
      const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
      double a = std::min(d->points[0].x, d->points[1].x), b = std::max(d->points[0].x, d->points[1].x);
      if (std::fabs(a - x) < 1e-6 || std::fabs(b - x) < 1e-6) {
        if (node) *node = n;
        return {a, b};
      }
    }
    return {NAN, NAN};
  }
  // Every piece as (start x, end x) along the run, in the order of x.
  std::vector<std::pair<double, double>> spans() {
    std::vector<std::pair<double, double>> r;
    for (B_FigNode* n : hs::test::figures(zum)) {
      const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
      r.push_back({std::min(d->points[0].x, d->points[1].x), std::max(d->points[0].x, d->points[1].x)});
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  // Straight pieces of the run kind from x0 to x1, as the route lays them.
  B_FigNode* lay(int runKind, double x0, double x1) {
    tagACD_RouteSize size{};
    size.size1 = runKind == ACD_RUN_RECT ? 400 : 50;
    size.size2 = runKind == ACD_RUN_RECT ? 300 : 0;
    tagRVCT3 stretch{{x0, 0, 0}, {x1, 0, 0}};
    return acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &up, &size, nullptr, 2, runKind, 0, 0, -1, -1,
                                      FIG_KIND_MEMBER);
  }
  tagRPT3 up{0, 0, 1};
};

TEST_F(StraightOnScaledView, TheFirstPieceHasTheStandardLengthConvertedOnce) {
  ASSERT_NEAR(accScaleByView3(1000, sheet), 1000 * kViewScale, 1e-9);
  // A stretch of 8000: the duct's standard length 4000 becomes 2000 on the sheet; the pipe
  // table lists the part's 5500 as 2750 twice and the rest of the stretch (8000 - 2 x 2750) as
  // 2500. Built from the end, the rest comes first.
  struct Case {
    int runKind;
    uint8_t fromStart;
    double firstLength;
  } cases[] = {
      {ACD_RUN_RECT, 1, 2000},
      {ACD_RUN_RECT, 0, 2000},
      {ACD_RUN_PIPE, 1, 5500 * kViewScale},
      {ACD_RUN_PIPE, 0, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "run kind " << c.runKind << ", from start " << int(c.fromStart));
    prepare();
    acmdRootData.buildFromStart = c.fromStart;
    B_FigNode* got = lay(c.runKind, 0, 8000);
    ASSERT_NE(got, nullptr);
    const double from = c.fromStart ? 0 : 8000;
    B_FigNode* first = nullptr;
    auto [a, b] = pieceEndingAt(from, &first);
    EXPECT_NEAR(b - a, c.firstLength, 1e-6);
    EXPECT_NEAR(acmdRootRun.stdLength, 1.7976931348623157e308, 1);
    if (!c.fromStart) {
      EXPECT_EQ(got, first);   // built from the end, the first piece is handed back
    }
  }
}

TEST_F(StraightOnScaledView, AnExistingPipeContinuesInPiecesOfItsOwnLengthConvertedOnce) {
  acmdRootData.buildFromStart = 1;
  shoki->general.divideStraight = 0;
  ZGB_sCSys.GetShokiEqup(5)->general.divideStraight = 0;
  B_FigNode* piece = lay(ACD_RUN_PIPE, 0, 1000);
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(hs::test::figures(zum).size(), 1u);
  ZGB_sCSys.GetShokiFigEqup(FIG_KIND_MEMBER, zum)->general.divideStraight = 1;

  tagACD_RouteSize size{};
  size.size1 = 50;
  tagRVCT3 stretch{{0, 0, 0}, {8000, 0, 0}};
  B_CListForm scratch;
  B_FigNode* last = acmdRouteMakeStraightRun(acmdRootContext, sheet, piece, &stretch, &up, &size, &scratch, 0, 0xFF,
                                             0, 0, 1, -1, -1,
                                             FIG_KIND_MEMBER, 1, nullptr, 1);
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(hs::test::figures(zum).size(), 3u);
  // The piece takes the part's length on the sheet, a copy the next length of the list, and a
  // last copy the rest of the run (8000 - 2 x 2750) up to its end.
  auto [a0, b0] = pieceEndingAt(0);
  EXPECT_NEAR(a0, 0, 1e-6);
  EXPECT_NEAR(b0, 5500 * kViewScale, 1e-6);
  const std::vector<std::pair<double, double>> got = spans();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[1].first, 5500 * kViewScale, 1e-6);
  EXPECT_NEAR(got[1].second, 2 * 5500 * kViewScale, 1e-6);
  auto [a1, b1] = pieceEndingAt(8000);
  EXPECT_NEAR(a1, 2 * 5500 * kViewScale, 1e-6);
  EXPECT_NEAR(b1, 8000, 1e-6);
  EXPECT_NEAR(acmdRootRun.stdLength, 5500 * kViewScale, 1e-6);
}

// Divided stretches are laid piece after piece: each piece starts where the one made before it
// ends, the last ends at the stretch's far end, and the pieces have the standard length on the
// sheet with the rest at the end of the stretch as the caller gave it, whichever way they are made.
// The short stretches have room for one standard piece only, so the rest must still follow it.
TEST_F(StraightOnScaledView, ADividedStretchIsCoveredPieceAfterPiece) {
  const double duct = 4000 * kViewScale, pipe = 5500 * kViewScale;
  struct Case {
    int runKind;
    double stretch;
    std::vector<double> lengths;   // from x = 0 on
  } cases[] = {
      {ACD_RUN_RECT, 7000, {duct, duct, duct, 1000}},
      {ACD_RUN_RECT, 8000, {duct, duct, duct, duct}},
      {ACD_RUN_RECT, 3000, {duct, 1000}},
      {ACD_RUN_PIPE, 8000, {pipe, pipe, 2500}},
      {ACD_RUN_PIPE, 4000, {pipe, 1250}},
  };
  for (const Case& c : cases) {
    for (uint8_t fromStart : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "run kind " << c.runKind << ", stretch " << c.stretch << ", from start "
                                      << int(fromStart));
      prepare();
      acmdRootData.buildFromStart = fromStart;
      ASSERT_NE(lay(c.runKind, 0, c.stretch), nullptr);
      // In the order they were made, from the end the creator starts at.
      double at = fromStart ? 0 : c.stretch;
      for (B_FigNode* n : hs::test::figures(zum)) {
        const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
        ASSERT_GE(d->points.size(), 2u);
        EXPECT_NEAR(d->points[0].x, at, 1e-6);
        at = d->points[1].x;
      }
      EXPECT_NEAR(at, fromStart ? c.stretch : 0, 1e-6);
      const std::vector<std::pair<double, double>> byX = spans();
      ASSERT_EQ(byX.size(), c.lengths.size());
      for (size_t k = 0; k < byX.size(); ++k) EXPECT_NEAR(byX[k].second - byX[k].first, c.lengths[k], 1e-6) << k;
    }
  }
}

// Without division the creator lays the pieces as long as the engine makes them on the sheet:
// the part's standard length converted once, each piece starting where the one before it ends
// and the last ending at the stretch's end. What the engine reads back of each piece agrees.
TEST_F(StraightOnScaledView, AnUndividedStretchIsLaidInPiecesAsLongAsTheEngineMakesThem) {
  const double pipe = 5500 * kViewScale;
  struct Case {
    double stretch;
    std::vector<double> lengths;   // in the order they are made
  } cases[] = {
      {8000, {pipe, pipe, 2500}},
      {5500, {pipe, pipe}},
      {2000, {2000}},
  };
  for (const Case& c : cases) {
    for (uint8_t fromStart : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "stretch " << c.stretch << ", from start " << int(fromStart));
      prepare();
      for (ZGB_CShoki* s : {shoki, ZGB_sCSys.GetShokiEqup(5), ZGB_sCSys.GetShokiFigEqup(FIG_KIND_MEMBER, zum)})
        s->general.divideStraight = 0;
      acmdRootData.buildFromStart = fromStart;
      ASSERT_NE(lay(ACD_RUN_PIPE, 0, c.stretch), nullptr);
      double at = fromStart ? 0 : c.stretch;
      std::vector<double> made;
      for (B_FigNode* n : hs::test::figures(zum)) {
        const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
        ASSERT_GE(d->points.size(), 2u);
        EXPECT_NEAR(d->points[0].x, at, 1e-6);
        at = d->points[1].x;
        made.push_back(std::fabs(d->points[1].x - d->points[0].x));
        const hs::test::PartView st = hs::test::partOf(n);
        ASSERT_TRUE(st.built);
        EXPECT_NEAR(st.maxLength, pipe, 1e-6);
        EXPECT_NEAR(st.length, made.back(), 1e-6);
      }
      EXPECT_NEAR(at, fromStart ? c.stretch : 0, 1e-6);
      ASSERT_EQ(made.size(), c.lengths.size());
      for (size_t k = 0; k < made.size(); ++k) EXPECT_NEAR(made[k], c.lengths[k], 1e-6) << k;
    }
  }
}

// The engine's answers about a straight on this sheet: its outline piece (through the piece list)
// has the standard length converted once, as the piece it cuts when a piece is reshaped over
// a longer span.
TEST_F(StraightOnScaledView, CreationOutlineAndReadBackAgreeOnTheLongestPiece) {
  const double pipe = 5500 * kViewScale;
  shoki->general.divideStraight = 0;
  ZGB_sCSys.GetShokiEqup(5)->general.divideStraight = 0;
  ZGB_sCSys.GetShokiFigEqup(FIG_KIND_MEMBER, zum)->general.divideStraight = 0;
  acmdRootData.buildFromStart = 1;
  B_FigNode* piece = lay(ACD_RUN_PIPE, 0, 1000);
  ASSERT_NE(piece, nullptr);
  B_CAEAR<double> lengths(4, 4);
  tagRVCT3 stretch{{0, 0, 0}, {8000, 0, 0}};
  ASSERT_EQ(acmdListMemberPieceLengths(piece, &stretch, &lengths), 1);
  ASSERT_EQ(lengths.count, 3u);
  EXPECT_NEAR(lengths.data[0], pipe, 1e-6);
  EXPECT_NEAR(lengths.data[1], pipe, 1e-6);
  EXPECT_NEAR(lengths.data[2], 8000 - 2 * pipe, 1e-6);
  ASSERT_TRUE(hs::test::reshapePart(piece, {{0, 0, 0}, {8000, 0, 0}, {0, 0, 1}}));
  const hs::test::FigureView dView = hs::test::view(piece);
    const hs::test::FigureView* d = &dView;
  EXPECT_NEAR(d->points[1].x, pipe, 1e-6);
}

}  // namespace

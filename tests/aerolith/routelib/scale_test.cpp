// Sheet scale ratio and the line form of parts at the sheet's display scale.
#include <gtest/gtest.h>

#include <cstring>

#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "figstore.h"
#include "win32/win32.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "AcmdRouteSizeRec.h"

namespace {

class SheetScale : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::drawing();
    zum->scaleDen = 50;
    base = zum->firstSheet;
    other = hs::test::addSheet(zum, "2F");
    shoki = ZGB_sCSys.GetShoki(zum);
  }
  static void ownScale(BGB_CSheet* s, double a, double b) {
    s->flagA = s->flagB = true;
    s->own1 = a;
    s->own2 = b;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* base = nullptr;
  BGB_CSheet* other = nullptr;
  ZGB_CShoki* shoki = nullptr;
};

TEST_F(SheetScale, RatioAgainstTheBaseSheet) {
  EXPECT_EQ(acmdSheetScaleRatio(nullptr), 1.0);
  EXPECT_EQ(acmdSheetScaleRatio(other), 1.0);   // no scale of its own: the drawing's pair
  ownScale(other, 1, 100);                       // 1:100 against the base sheet's 1:50
  EXPECT_DOUBLE_EQ(acmdSheetScaleRatio(other), 0.5);
  ownScale(base, 1, 20);
  EXPECT_DOUBLE_EQ(acmdSheetScaleRatio(other), 0.2);
  other->flagB = false;                          // back to the drawing's 1:50
  EXPECT_DOUBLE_EQ(acmdSheetScaleRatio(other), 0.4);
  EXPECT_DOUBLE_EQ(acmdSheetScaleRatio(base), 1.0);
}

TEST_F(SheetScale, ForcedFormPerKindAndScale) {
  // 1:50 is the third band (index 2) of the default settings (20, 30, 50, 100, 200, 300, 500).
  shoki->general.formRect[2] = 2;
  shoki->general.formRound[2] = 1;
  shoki->general.formPipe[2] = 0;
  struct Case {
    uint8_t requested, kind, want;
  } cases[] = {{0, 0, 2}, {0, 1, 1}, {0, 2, 0}, {0, 3, 0}, {0, 4, 1}, {0, 5, 0},
               {1, 0, 1}, {2, 3, 2}, {7, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(acmdRouteDrawStyleAtScale(other, shoki, c.requested, c.kind, 0), c.want)
        << int(c.requested) << "/" << int(c.kind);
  EXPECT_EQ(acmdRouteDrawStyleAtScale(nullptr, shoki, 1, 0, 0), 0);
  zum->scaleDen = 600;   // beyond the seven bands
  EXPECT_EQ(acmdRouteDrawStyleAtScale(other, shoki, 0, 0, 0), 128);
  EXPECT_EQ(acmdRouteDrawStyleAtScale(other, shoki, 0, 2, 0), 128);
  EXPECT_EQ(acmdRouteDrawStyleAtScale(other, shoki, 0, 4, 0), 1);
}

// The sheet's scale picks one of the seven bands of the default settings (up to 1:20, 1:30,
// 1:50, 1:100, 1:200, 1:300, 1:500); a sheet with a scale of its own uses it. Alternate forced
// forms per band show which band was read.
TEST_F(SheetScale, BandOfEachScale) {
  for (int k = 0; k < 7; ++k) shoki->general.formRect[k] = static_cast<uint8_t>(k % 2 + 1);
  struct Case {
    double drawingDen, ownDen;   // ownDen 0: the sheet has no scale of its own
    uint8_t want;
  } cases[] = {{1, 0, 1},    {20, 0, 1},  {21, 0, 2},  {30, 0, 2},   {50, 0, 1},   {100, 0, 2},
               {200, 0, 1},  {300, 0, 2}, {500, 0, 1}, {501, 0, 128}, {50, 200, 1}, {50, 100, 2},
               {600, 30, 2}, {50, 1000, 128}};
  for (const auto& c : cases) {
    zum->scaleDen = c.drawingDen;
    other->flagA = other->flagB = false;
    if (c.ownDen != 0) ownScale(other, 1, c.ownDen);
    EXPECT_EQ(acmdRouteDrawStyleAtScale(other, shoki, 0, 0, 0), c.want)
        << "1:" << c.drawingDen << " own 1:" << c.ownDen;
  }
}

TEST_F(SheetScale, SingleOrDoubleLineBySize) {
  // Default thresholds: rectangular width 200, round diameter 150, pipe size 50.
  struct Case {
    uint8_t kind;
    int16_t size;
    uint8_t want;
  } cases[] = {{0, 200, 1}, {0, 201, 2}, {1, 150, 1}, {1, 151, 2}, {2, 50, 1}, {3, 65, 2}, {4, 9999, 1}};
  for (const auto& c : cases) {
    tagACD_RouteSize s{};
    s.size1 = c.size;
    EXPECT_EQ(acmdRouteDrawnSingleLine(other, c.kind, &s), c.want) << int(c.kind) << " " << c.size;
  }
  tagACD_RouteSize wide{};
  wide.size1 = 1000;
  shoki->general.formRect[2] = 1;   // forced single line wins over the size
  EXPECT_EQ(acmdRouteDrawnSingleLine(other, 0, &wide), 1);
  EXPECT_EQ(acmdRouteDrawnSingleLine(nullptr, 0, &wide), 1);
  zum->scaleDen = 1000;
  EXPECT_EQ(acmdRouteDrawnSingleLine(other, 0, &wide), 128);
  EXPECT_EQ(acmdRouteDrawnSingleLine(other, 2, &wide), 128);
}

TEST_F(SheetScale, GeometryFormForPipes) {
  tagACD_RouteSize small{}, big{};
  small.size1 = 25;
  big.size1 = 100;
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 0, &small, 0), 2);
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 4, &small, 0), 2);
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 2, &big, 0), 2);     // above the pipe threshold
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 2, &small, 0), 2);   // small-pipe flag 0
  shoki->scaleRows[2].pipeSymbol = 1;
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 2, &small, 0), 1);
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 3, &small, 0), 2);   // the drain flag is its own
  shoki->general.formPipe[2] = 2;
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 3, &small, 0), 2);
  zum->scaleDen = 1000;   // 128: a forced single line for pipes, ducts stay true-size
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 2, &big, 0), 1);
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 0, &big, 0), 2);
  EXPECT_EQ(acmdRouteScaleDrawParm(other, 7, &big, 0), 1);
  EXPECT_EQ(acmdRouteScaleDrawParm(nullptr, 2, &big, 0), 1);   // no sheet: no band's threshold
}

TEST_F(SheetScale, SymbolSpan) {
  EXPECT_EQ(acmdRouteSymbolSpanExceeds(other, 0, 0, 10, 7.5, 1), 0);   // 7.5 is not above 7.5
  EXPECT_EQ(acmdRouteSymbolSpanExceeds(other, 0, 0, 10, 7.4, 1), 1);
  EXPECT_EQ(acmdRouteSymbolSpanExceeds(other, 0, 0, 10, 29.9, 0), 1);
  shoki->scaleRows[2].rectSymbolA = 5.0;   // 5 at 1:50 spans 2 x 5 x 50 = 500
  EXPECT_EQ(acmdRouteSymbolSpanExceeds(other, 1, 0, 0, 499, 0), 1);
  EXPECT_EQ(acmdRouteSymbolSpanExceeds(other, 1, 0, 0, 500, 0), 0);
  EXPECT_EQ(acmdRouteSymbolSpanExceeds(other, 1, 4, 30, 59, 0), 1);    // other kinds: twice x
}

}  // namespace

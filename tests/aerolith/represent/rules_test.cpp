// The rules of the representation commands that a table shows best: the standard-length cut of
// a run in its three ways of dividing (one case at each threshold), the arrows of the
// standard-length dialog and the order in which rebuilt members have their joints made again.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ACD/ACMDBOMIT.h"
#include "ACD/AcmdBrmk.h"
#include "ACD/AcmdBtei.h"
#include "ACD_BsdLib.h"
#include "ACD_TeijakLenDlg.h"
#include "codekit.h"
#include "mfc/afxwin.h"
#include "win32/win32_internal.h"

namespace {

TEST(TeijakCut, PiecesAndEndMoveByMode) {
  struct Case {
    double total, unit;
    int mode;
    std::vector<double> pieces;
    double shift;
  };
  const Case cases[] = {
      // exactly one standard length: one piece in every mode, the end stays
      {4000, 4000, 0, {4000}, 0},
      {4000, 4000, 1, {4000}, 0},
      {4000, 4000, 2, {4000}, 0},
      // one millimetre more: a piece of 1, a second whole piece reaching 3999 past the end, or
      // the millimetre left off
      {4001, 4000, 0, {4000, 1}, 0},
      {4001, 4000, 1, {4000, 4000}, 3999},
      {4001, 4000, 2, {4000}, -1},
      // 4.5 lengths
      {4500, 1000, 0, {1000, 1000, 1000, 1000, 500}, 0},
      {4500, 1000, 1, {1000, 1000, 1000, 1000, 1000}, 500},
      {4500, 1000, 2, {1000, 1000, 1000, 1000}, -500},
      // an exact multiple, and a rest within 0.0002 of it, give whole pieces only
      {3000, 1000, 1, {1000, 1000, 1000}, 0},
      {3000.0002, 1000, 0, {1000, 1000, 1000}, 0},
      {3000.0003, 1000, 0, {1000, 1000, 1000, 0.0003}, 0},
      // shorter than one length: kept whole, stretched to one, or nothing (the end onto the start)
      {600, 1000, 0, {600}, 0},
      {600, 1000, 1, {1000}, 400},
      {600, 1000, 2, {}, -600},
  };
  for (const Case& c : cases) {
    const tagACD_TeijakCut cut = acdTeijakCut(c.total, c.unit, c.mode);
    ASSERT_EQ(cut.pieces.size(), c.pieces.size()) << c.total << " by " << c.unit << " mode " << c.mode;
    for (size_t i = 0; i < c.pieces.size(); ++i) EXPECT_NEAR(cut.pieces[i], c.pieces[i], 1e-6);
    EXPECT_NEAR(cut.shift, c.shift, 1e-6) << c.total << " by " << c.unit << " mode " << c.mode;
  }
}

// With the pipe master: the engine's pieces (sheet units, here a millimetre is 0.5) and the
// kind's table {5500, 4000}; a last piece equal to either length is exact in every mode.
TEST(TeijakMasterCut, TheLastPieceAgainstTheMastersLengths) {
  const int16_t table[10] = {5500, 4000, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    std::vector<double> engine;
    int mode;
    std::vector<double> pieces;
    double shift;
  } cases[] = {
      {{2750, 2750, 1000}, 0, {2750, 2750, 1000}, 0},
      {{2750, 2750, 1000}, 1, {2750, 2750, 2750}, 1750},
      {{2750, 2750, 1000}, 2, {2750, 2750}, -1000},
      {{2750, 2000}, 1, {2750, 2000}, 0},   // the second length of the table
      {{2750, 2750}, 2, {2750, 2750}, 0},
      {{1000}, 2, {}, -1000},
  };
  for (const Case& c : cases) {
    const tagACD_TeijakCut cut = acdTeijakMasterCut(c.engine, table, 0.5, c.mode);
    ASSERT_EQ(cut.pieces.size(), c.pieces.size()) << c.engine.size() << " mode " << c.mode;
    for (size_t i = 0; i < c.pieces.size(); ++i) EXPECT_NEAR(cut.pieces[i], c.pieces[i], 1e-6);
    EXPECT_NEAR(cut.shift, c.shift, 1e-6) << c.engine.size() << " mode " << c.mode;
  }
  // Without a table the engine's pieces stand.
  EXPECT_EQ(acdTeijakMasterCut({2750, 1000}, nullptr, 0.5, 2).pieces.size(), 2u);
}

TEST(TeijakMasterKind, TheKindsThatShareALengthTable) {
  EXPECT_EQ(acdTeijakMasterKind("PFLW"), "PFLG");
  EXPECT_EQ(acdTeijakMasterKind("PFLS"), "PFLG");
  EXPECT_EQ(acdTeijakMasterKind("PFW2"), "PFL2");
  EXPECT_EQ(acdTeijakMasterKind("PFS2"), "PFL2");
  EXPECT_EQ(acdTeijakMasterKind("PSGP"), "PSGP");
  EXPECT_EQ(acdTeijakMasterKind("PFLWX"), "PFLWX");
}

TEST(TeijakLenDlg, ArrowsStepToTheNeighbouringMultiple) {
  struct Case {
    uint32_t length;
    int delta;
    uint32_t result;
  };
  const Case cases[] = {{175, 1, 250},  {175, -1, 100}, {200, 1, 250},   {200, -1, 150},
                        {60, -1, 1},    {1, -1, 1},     {10000, 1, 10000}, {9990, 1, 10000},
                        {12000, 1, 10000}, {50, -1, 1}, {49, 1, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(ACD_TeijakLenDlg::SpinLength(c.length, c.delta, 50), c.result) << c.length << " " << c.delta;
}

TEST(TeijakMemberKind, FromTheUsageGroup) {
  EXPECT_EQ(acdTeijakMemberKind(0), 3);
  EXPECT_EQ(acdTeijakMemberKind(2), 1);
  EXPECT_EQ(acdTeijakMemberKind(3), 2);
  EXPECT_EQ(acdTeijakMemberKind(1), 0);
}

TEST(JointCheckPass, FittingsBeforeStraights) {
  struct Case {
    uint16_t kind;
    int pass;
  };
  const Case cases[] = {{0x40, 0},   {0x3030, 0}, {0x2090, 0}, {0x10, 2},   {0x3010, 2},  {0x2160, 2},
                        {0x0000, 3}, {0x1000, 3}, {0x2000, 3}, {0x7060, 3}, {0x2070, 1}, {0xFFFF, 1}};
  for (const Case& c : cases) EXPECT_EQ(acdJointCheckPass(c.kind), c.pass) << std::hex << c.kind;
}

TEST(OmitPoint, InsideTheSegmentOnlyMovedOntoIt) {
  const tagRSEG seg{{0, 0}, {1000, 0}};
  struct Case {
    tagRPT p;
    int inside;
    tagRPT after;
  };
  const Case cases[] = {{{500, 30}, 1, {500, 0}},  {{0, 10}, 0, {0, 10}},     {{1000, -5}, 0, {1000, -5}},
                        {{-1, 0}, 0, {-1, 0}},     {{1001, 0}, 0, {1001, 0}}, {{0.5, 0}, 1, {0.5, 0}}};
  for (const Case& c : cases) {
    tagRPT p = c.p;
    EXPECT_EQ(acdOmitPtInsideSeg(&seg, &p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_DOUBLE_EQ(p.x, c.after.x);
    EXPECT_DOUBLE_EQ(p.y, c.after.y);
  }
}

TEST(OmitStraightRun, GrowsOverCollinearVerticesAndStopsAtABendOrAStep) {
  // A flexible path: 0-1-2 along x, a bend at 2, 2-3-4-5 along y, the last segment rising.
  const std::vector<tagRPT3> bent = {{0, 0, 0},       {1000, 0, 0},    {2000, 0, 0},
                                     {2000, 1000, 0}, {2000, 2000, 0}, {2000, 3000, 500}};
  // In line along x with a step in height at vertex 2.
  const std::vector<tagRPT3> stepped = {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 300}, {3000, 0, 300}};
  struct Case {
    const std::vector<tagRPT3>* pts;
    tagRPT p;
    int found;
    int16_t start, end;
  };
  const Case cases[] = {
      {&bent, {500, 10}, 1, 0, 2},      // the first leg, grown forwards to the bend
      {&bent, {1500, -10}, 1, 0, 2},    // grown backwards to the path's start
      {&bent, {2010, 500}, 1, 2, 5},    // the second leg: a vertex counts by the height before it,
      {&bent, {2000, 2500}, 1, 2, 5},   // so the rising last segment runs on with it
      {&stepped, {500, 0}, 1, 0, 2},    // forwards: stops at the vertex whose height differs
      {&stepped, {2500, 0}, 1, 2, 3},   // backwards: stops at the vertex above the step
      {&bent, {5000, 5000}, 0, 0, 1},   // no foot on any segment
  };
  for (const Case& c : cases) {
    tagRSEG run{};
    int16_t s = -1, e = -1;
    EXPECT_EQ(acdOmitFindStraightRun(&c.p, *c.pts, &run, &s, &e), c.found) << c.p.x << "," << c.p.y;
    EXPECT_EQ(s, c.start) << c.p.x << "," << c.p.y;
    EXPECT_EQ(e, c.end) << c.p.x << "," << c.p.y;
  }
}

}  // namespace

// The single-line symbol rows of "bremake 501" are filled from the drawing's initial settings at
// fixed byte offsets of each display-scale band (192 bytes from byte 34064): every field from
// its own place, band by band.
TEST(BrmkTansenLoad, RowsFromTheSettingsOffsets) {
  auto shoki = std::make_unique<ZGB_CShoki>();
  std::memset(static_cast<void*>(shoki.get()), 0, sizeof(ZGB_CShoki));
  auto* bytes = reinterpret_cast<unsigned char*>(shoki.get());
  auto putD = [&](size_t at, double v) { std::memcpy(bytes + at, &v, sizeof v); };
  for (int i = 0; i < 7; ++i) {
    const size_t b = 192 * size_t(i);
    bytes[34068 + b] = 2, bytes[34069 + b] = 0, bytes[34070 + b] = 2, bytes[34071 + b] = 2, bytes[34216 + b] = 2;
    putD(34096 + b, 1.0 + i), putD(34088 + b, 2.0 + i), putD(34120 + b, 3.0 + i), putD(34104 + b, 4.0 + i);
    putD(34112 + b, 5.0 + i), putD(34136 + b, 6.0 + i), putD(34128 + b, 7.0 + i), putD(34152 + b, 8.0 + i);
    putD(34200 + b, 9.0 + i), putD(34080 + b, 10.0 + i), putD(34192 + b, 11.0 + i);
    bytes[34174 + b] = 1;
  }
  tagACD_BrmkTansenSet set;
  acmdBrmkTansenSetClear(&set);
  acmdBrmkTansenSetApply(&set, 1);
  acmdBrmkTansenLoad(&set, shoki.get());
  EXPECT_EQ(set.refBand, -1);
  EXPECT_EQ(set.refClass, -1);
  for (int i = 0; i < 7; ++i) {
    const tagACD_BrmkTansenRow& r = set.rows[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(r.applyPipe + r.applyRect + r.applyRound + r.applyCast + r.applyReib + r.reibRadiusGiven + r.reducerGiven, 7);
    EXPECT_EQ(r.modePipe, 2);
    EXPECT_EQ(r.modeRect, 0);
    EXPECT_EQ(r.modeRound, 2);
    EXPECT_EQ(r.modeCast, 2);
    EXPECT_EQ(r.modeReib, 2);
    EXPECT_EQ(r.pipeA, 1.0 + i);
    EXPECT_EQ(r.pipeB, 2.0 + i);
    EXPECT_EQ(r.rectA, 3.0 + i);
    EXPECT_EQ(r.rectB, 4.0 + i);
    EXPECT_EQ(r.rectC, 5.0 + i);
    EXPECT_EQ(r.roundA, 6.0 + i);
    EXPECT_EQ(r.roundB, 7.0 + i);
    EXPECT_EQ(r.castA, 8.0 + i);
    EXPECT_EQ(r.reibA, 9.0 + i);
    EXPECT_EQ(r.rectRadius, 10.0 + i);
    EXPECT_EQ(r.roundRadius, 10.0 + i);
    EXPECT_EQ(r.reibRadius, 11.0 + i);
    EXPECT_EQ(r.reducerMode, 1);
  }
}

// The apply and mode bytes of each class within a row (the sheet stores through them).
TEST(BrmkTansenRow, ClassBytes) {
  struct Case {
    int cls;
    size_t apply, mode;
  };
  const Case cases[] = {{ACD_BRMK_PIPE, 0, 7}, {ACD_BRMK_RECT, 1, 8}, {ACD_BRMK_ROUND, 2, 9},
                        {ACD_BRMK_CAST, 3, 10}, {ACD_BRMK_REIB, 4, 11}};
  for (const Case& c : cases) {
    tagACD_BrmkTansenRow r{};
    const auto* base = reinterpret_cast<const unsigned char*>(&r);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&acdBrmkTansenApplyByte(r, c.cls)) - base, ptrdiff_t(c.apply)) << c.cls;
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&acdBrmkTansenModeByte(r, c.cls)) - base, ptrdiff_t(c.mode)) << c.cls;
  }
}

// The sheet's rows go back to the places of the settings they were loaded from: each band's
// modes of rectangular ducts, round ducts and pipes and their boundary sizes; the symbol
// dimensions of the band stay as they were.
TEST(BremakeTanFuku, StoreWritesEachBandsModesAndBoundaries) {
  auto shoki = std::make_unique<ZGB_CShoki>();
  const double symbolA = shoki->scaleRows[4].rectSymbolA;
  tagACD_BrmkTanFukuSet set{};
  for (int i = 0; i < ACD_BRMK_BANDS; ++i) {
    set.rows[i].modeRect = uint8_t(i % 3);
    set.rows[i].modeRound = uint8_t((i + 1) % 3);
    set.rows[i].modePipe = uint8_t((i + 2) % 3);
    set.rows[i].boundaryRect = int16_t(300 + i);
    set.rows[i].boundaryRound = int16_t(400 + i);
    set.rows[i].boundaryPipe = int16_t(20 + i);
  }
  acmdBrmkTanFukuStore(&set, shoki.get());
  for (int i = 0; i < ACD_BRMK_BANDS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shoki->general.formRect[i], i % 3);
    EXPECT_EQ(shoki->general.formRound[i], (i + 1) % 3);
    EXPECT_EQ(shoki->general.formPipe[i], (i + 2) % 3);
    EXPECT_EQ(shoki->scaleRows[i].rectBoundary, 300 + i);
    EXPECT_EQ(shoki->scaleRows[i].roundBoundary, 400 + i);
    EXPECT_EQ(shoki->scaleRows[i].pipeBoundary, 20 + i);
  }
  EXPECT_EQ(shoki->scaleRows[4].rectSymbolA, symbolA);
  acmdBrmkTanFukuStore(&set, nullptr);   // no settings: nothing to write
}

// A child window is moved by the offset within its parent's client area, its size kept; a
// missing child changes nothing.
TEST(BremakeLayout, OffsetChildWindowMovesByTheOffset) {
  HWND parent = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
  ASSERT_NE(parent, nullptr);
  HWND child = hs::createWindow("STATIC", "", WS_CHILD, parent, 1205);
  ASSERT_NE(child, nullptr);
  CWnd* p = CWnd::FromHandle(parent);
  CWnd* c = CWnd::FromHandle(child);
  c->MoveWindow(40, 82, 30, 10, TRUE);
  acdOffsetChildWindow(p, c, 12, -30);
  RECT r{};
  c->GetWindowRect(&r);
  p->ScreenToClient(&r);
  EXPECT_EQ(r.left, 52);
  EXPECT_EQ(r.top, 52);
  EXPECT_EQ(r.right - r.left, 30);
  EXPECT_EQ(r.bottom - r.top, 10);
  acdOffsetChildWindow(p, nullptr, 5, 5);
  acdOffsetChildWindow(p, p->GetDlgItem(9999), 5, 5);
  ::DestroyWindow(parent);
}

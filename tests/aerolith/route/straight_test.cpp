// The straight creators of the route family, through the part engine and the drawing database.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include "AcmdRootStraight.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "win32/win32.h"
#include "route_drawing.h"
#include "zfg_hgroup.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

// Each test starts on a fresh drawing whose rectangular ducts are cut at 4000, calls a straight
// creator, and reads the result back from the drawing database, not just from the returned
// pointer. The creators also take settings from acmdRootData and note results in acmdRootRun, so a
// test that opens another drawing has to set up both the drawing pointers and the flags again.
class Straight : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    shoki->general.divideStraight = 1;
    shoki->general.stdLenRect = 4000;
    // Air-conditioning parts take their standard lengths from the equipment's settings.
    ZGB_sCSys.GetShokiEqup(5)->general.stdLenRect = 4000;
    routeResetRecords();
    // Set after routeResetRecords, so that the reset cannot undo it.
    acmdRootData.buildFromStart = 1;
  }
  // Lays or outlines a 400 x 300 duct over the stretch. Mode 2 creates pieces, mode 1 only fills
  // the list and returns null, and mode 0 creates and also runs the link check. The stretch is
  // both input and output: after creation it holds the axis of the piece handed back, so a caller
  // that needs the whole stretch again must build a new one.
  B_FigNode* rect(tagRVCT3* stretch, int mode = 2, B_CListForm* list = nullptr) {
    tagACD_RouteSize size{};
    size.size1 = 400;
    size.size2 = 300;
    return acmdRouteMakeStraightPiece(acmdRootContext, sheet, stretch, &up, &size, list, mode, ACD_RUN_RECT, 0, 0, -1,
                                      -1,
                                      FIG_KIND_MEMBER);
  }
  // The pieces of the drawing as (start x, end x) pairs, ordered along x, with their codes.
  struct Piece {
    double x0, x1;
    std::string code;
    B_FigNode* node;
  };
  // Reads every figure of the drawing, so size marks would be counted as pieces too; a test with
  // annotations on has to separate them itself. Only x is looked at: a piece laid along y comes
  // out with x0 equal to x1.
  std::vector<Piece> pieces() {
    std::vector<Piece> out;
    for (B_FigNode* n : hs::test::figures(zum)) {
      const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
      // The two ends are put in order because a piece's own axis may run against x.
      double a = d->points[0].x, b = d->points[1].x;
      out.push_back({std::min(a, b), std::max(a, b), d->code, n});
    }
    std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.x0 < b.x0; });
    return out;
  }
  // Looks at one side only: a port of a must name b as its partner. Whether b names a in return is
  // not checked.
  static bool joined(B_FigNode* a, B_FigNode* b) {
    for (const hs::test::PortView& p : hs::test::portsOf(a))
      if (p.partner == b->id) return true;
    return false;
  }
  // The link and annotation checks recorded so far: (member id, detail).
  static std::vector<std::pair<int64_t, std::string>> linkChecks() {
    std::vector<std::pair<int64_t, std::string>> out;
    // The event log keeps growing until it is cleared, so a test that counts checks calls
    // hs::clearEvents before the creator runs.
    for (const hs::Event& e : hs::events())
      if (e.text == "aclLinkChknBziBokiDraw") out.push_back({e.code, e.detail});
    return out;
  }
  size_t countInJson(const std::string& what) {
    std::string j = hs::test::drawingJson();
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping occurrences would be counted
    // as well.
    for (size_t at = j.find(what); at != std::string::npos; at = j.find(what, at + 1)) ++n;
    return n;
  }
  tagRPT3 up{0, 0, 1};
};

TEST_F(Straight, DivisionPutsTheShortPieceAtTheEndWhicheverTheBuildDirection) {
  struct Case {
    uint8_t fromStart, reverse;
    std::vector<double> lengths;   // along the stretch from its start
    double resultX0;               // the piece handed back
  };
  // 10000 cut at 4000 gives two full pieces and a rest of 2000. Only the reverse flag moves the
  // rest to the front; fromStart leaves the layout alone. The piece handed back is the one at the
  // stretch's end in all four cases: it starts at 8000 when it is the rest, and at 6000 when it is
  // a full piece.
  const Case cases[] = {
      {1, 0, {4000, 4000, 2000}, 8000},
      {0, 0, {4000, 4000, 2000}, 8000},
      {1, 1, {2000, 4000, 4000}, 6000},
      {0, 1, {2000, 4000, 4000}, 6000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fromStart " << int(c.fromStart) << " reverse " << int(c.reverse));
    // Every case needs an empty drawing, or the pieces of the case before would be counted. The
    // drawing, sheet and current id must then be fetched again. The fixture's shoki still belongs
    // to the drawing opened in SetUp, so the standard length is set through GetShoki(zum), and the
    // two layout flags are set only after the new drawing exists.
    hs::test::newDrawing();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    ZGB_sCSys.GetShoki(zum)->general.stdLenRect = 4000;
    acmdRootData.buildFromStart = c.fromStart;
    acmdRootData.reverseLayout = c.reverse;
    tagRVCT3 stretch{{0, 0, 0}, {10000, 0, 0}};
    B_FigNode* got = rect(&stretch);
    ASSERT_NE(got, nullptr);
    auto ps = pieces();
    ASSERT_EQ(ps.size(), c.lengths.size());
    // The running position shows that the pieces follow each other without gap or overlap: with
    // the reverse flag they must start at 0, 2000 and 6000.
    double at = 0;
    for (size_t i = 0; i < ps.size(); ++i) {
      EXPECT_EQ(ps[i].code, "DDCTD01STT");
      EXPECT_NEAR(ps[i].x0, at, 1e-6);
      EXPECT_NEAR(ps[i].x1 - ps[i].x0, c.lengths[i], 1e-6);
      at += c.lengths[i];
      if (i > 0) {
        EXPECT_TRUE(joined(ps[i - 1].node, ps[i].node)) << i;
      }
    }
    const hs::test::FigureView gdView = hs::test::view(got);
    const hs::test::FigureView* gd = &gdView;
    EXPECT_NEAR(std::min(gd->points[0].x, gd->points[1].x), c.resultX0, 1e-6);
    // The stretch comes back as the handed-back piece's axis, in the caller's direction.
    EXPECT_LT(stretch.s.x, stretch.e.x);
    EXPECT_NEAR(std::min(stretch.s.x, stretch.e.x), c.resultX0, 1e-6);
    // The code must stand in the saved form of the drawing once per piece, which shows that no
    // further duct was left behind.
    EXPECT_EQ(countInJson("DDCTD01STT"), 3u);
  }
}

// A creator handed another context than the route command's works on that context's state and
// run record: its reverse-layout flag puts the short piece first, and its run record, not the
// command's, notes the standard length.
TEST_F(Straight, TheCreatorWorksOnTheContextItIsHanded) {
  tagACD_RootData state;
  acmdRootDataInit(&state);
  state.buildFromStart = 1;
  state.reverseLayout = 1;
  // The command's own flag is set to the opposite value. A creator that read the global state
  // would lay 4000, 4000, 2000 and fail the comparison of lengths below.
  acmdRootData.reverseLayout = 0;
  // Value-initialised, so stdLength starts at 0 and a nonzero value afterwards can only come from
  // this call.
  tagACD_RootRun work{};
  const double commandsLength = acmdRootRun.stdLength;
  tagACD_RootContext own{&work, &state, nullptr};
  tagACD_RouteSize size{};
  size.size1 = 400;
  size.size2 = 300;
  tagRVCT3 stretch{{0, 0, 0}, {10000, 0, 0}};
  ASSERT_NE(acmdRouteMakeStraightPiece(own, sheet, &stretch, &up, &size, nullptr, 2, ACD_RUN_RECT, 0, 0, -1, -1,
                                       FIG_KIND_MEMBER),
            nullptr);
  const std::vector<double> lengths{2000, 4000, 4000};
  auto ps = pieces();
  ASSERT_EQ(ps.size(), lengths.size());
  for (size_t i = 0; i < ps.size(); ++i) EXPECT_NEAR(ps[i].x1 - ps[i].x0, lengths[i], 1e-6) << i;
  EXPECT_NE(work.stdLength, 0);   // noted in the handed run record ...
  EXPECT_EQ(acmdRootRun.stdLength, commandsLength);   // ... and not in the command's
}

TEST_F(Straight, StretchesAtAndBelowTheStandardLength) {
  // An exact multiple of 4000 must give two pieces, with no third piece of zero length from the
  // remainder.
  tagRVCT3 exact{{0, 0, 0}, {8000, 0, 0}};
  ASSERT_NE(rect(&exact), nullptr);
  EXPECT_EQ(pieces().size(), 2u);
  hs::test::newDrawing();
  zum = hs::test::drawing();
  sheet = zum->firstSheet;
  BGB_sCSys.curZid = zum->zid;
  acmdRootData.buildFromStart = 1;   // the new drawing started the route's records afresh
  ZGB_sCSys.GetShoki(zum)->general.stdLenRect = 4000;
  // Shorter than the standard length, so it stays one piece. It runs along y, so its length is
  // read from the axis, not through pieces().
  tagRVCT3 shortOne{{0, 0, 0}, {0, 3000, 0}};
  ASSERT_NE(rect(&shortOne), nullptr);
  ASSERT_EQ(hs::test::figures(zum).size(), 1u);
  EXPECT_NEAR(hs::test::axisOf(hs::test::figures(zum)[0])[1].y, 3000, 1e-6);
  // A length of 0.0005 counts as no stretch at all: null comes back and the figure count stays at
  // 1.
  tagRVCT3 none{{0, 0, 0}, {0.0005, 0, 0}};
  EXPECT_EQ(rect(&none), nullptr);
  EXPECT_EQ(hs::test::figures(zum).size(), 1u);
}

TEST_F(Straight, WithoutDivisionThePiecesAreAsLongAsTheEngineMakesThem) {
  // With division off the standard length of 4000 no longer counts and the engine's longest piece,
  // 6000, sets the cut: 10000 becomes 6000 and 4000.
  shoki->general.divideStraight = 0;
  tagRVCT3 stretch{{0, 0, 0}, {10000, 0, 0}};
  B_FigNode* got = rect(&stretch);
  auto ps = pieces();
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_NEAR(ps[0].x1, 6000, 1e-6);
  EXPECT_NEAR(ps[1].x1, 10000, 1e-6);
  EXPECT_TRUE(joined(ps[0].node, ps[1].node));
  EXPECT_EQ(got, ps[1].node);
  // The run record notes the length that was really used for cutting, not the one from the
  // settings.
  EXPECT_DOUBLE_EQ(acmdRootRun.stdLength, 6000);
}

TEST_F(Straight, OnASectionViewWidthAndHeightChangePlacesInThePartAndComeBack) {
  shoki->general.divideStraight = 0;
  struct Case {
    int32_t planKind;
    double width, height;   // as the piece is made
  };
  // On a plan view the part gets 400 x 300 as given; on a section view the same request must reach
  // the part as 300 x 400.
  for (const Case& c : {Case{BGB_PLAN_VIEW, 400, 300}, Case{BGB_PLAN_SECTION, 300, 400}}) {
    SCOPED_TRACE(c.planKind);
    zum->side.SetKindOfPlan(c.planKind);
    B_CListForm list;
    // The outline is tried first because the size record is passed by pointer: an exchange made
    // for the part and not undone would show in size1 and size2 after the call.
    tagRVCT3 outline{{0, 0, 0}, {2000, 0, 0}};
    tagACD_RouteSize size{};
    size.size1 = 400;
    size.size2 = 300;
    EXPECT_EQ(acmdRouteMakeStraightPiece(acmdRootContext, sheet, &outline, &up, &size, &list, 1, ACD_RUN_RECT, 0, 0,
              -1, -1,
                                         FIG_KIND_MEMBER),
              nullptr);
    // The outline hands the caller's order back.
    EXPECT_EQ(size.size1, 400);
    EXPECT_EQ(size.size2, 300);
    tagRVCT3 stretch{{0, 0, 0}, {2000, 0, 0}};
    B_FigNode* p = rect(&stretch);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(hs::test::port(p, 0).size[0], c.width);
    EXPECT_DOUBLE_EQ(hs::test::port(p, 0).size[1], c.height);
    // Removes the piece, so that the second view kind is tried on an empty sheet.
    bobjDelete(p, 0);
  }
}

TEST_F(Straight, WithAutomaticAnnotationOnlyTheFirstPieceOfAStretchGetsItsSizeMark) {
  shoki->general.bokiOn = 1;
  tagACD_RouteSize size{};
  size.size1 = 400;
  size.size2 = 300;
  tagRVCT3 stretch{{0, 0, 0}, {10000, 0, 0}};
  // Representation request 1: single-line pieces, which carry size marks.
  ASSERT_NE(acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &up, &size, nullptr, 2, ACD_RUN_RECT, 0, 1,
            -1, -1,
                                       FIG_KIND_MEMBER),
            nullptr);
  std::vector<B_FigNode*> members;
  size_t marks = 0;
  for (B_FigNode* n : hs::test::figures(zum)) {
    // Marks and ducts are figures of the same drawing and are told apart by their handle id, which
    // is why this test does not use pieces().
    if (bfigHandleID(n) == 0x50070)
      ++marks;
    else
      members.push_back(n);
  }
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(marks, 1u);
  // Comparing the first axis points is enough to order the members, since the three pieces of one
  // stretch run the same way.
  std::sort(members.begin(), members.end(),
            [](B_FigNode* a, B_FigNode* b) { return hs::test::axisOf(a)[0].x < hs::test::axisOf(b)[0].x; });
  // The members lie at 0 to 4000, 4000 to 8000 and 8000 to 10000; the one mark must hang on the
  // piece at the stretch's start, not on the one handed back.
  EXPECT_EQ(Z_CBokiBziCone(members[0]).GetCnt(), 1);
  EXPECT_EQ(Z_CBokiBziCone(members[1]).GetCnt(), 0);
  EXPECT_EQ(Z_CBokiBziCone(members[2]).GetCnt(), 0);
}

TEST_F(Straight, PipeSizesAndRefrigerantPieces) {
  // The pipe's code is formed from the current kind and usage: usage 0 selects the family in
  // pipeYoto[0], which follows "PIPE" in the code checked below.
  AGB_sCSys.block.kind = AGB_KIND_PIPE;
  AGB_sCSys.SetYoto(AGB_KIND_PIPE, 0);
  struct Case {
    bool ex;
    int16_t nominal, expected;
  };
  // The two creators treat nominal sizes differently. The plain one raises 90 to 100 but keeps
  // 175, while the Ex form raises 175 to 200 and keeps 80. The size used is written back to the
  // caller's record and must match the part's port.
  for (const Case& c : {Case{false, 90, 100}, Case{false, 175, 175}, Case{true, 175, 200}, Case{true, 80, 80}}) {
    SCOPED_TRACE(c.nominal);
    tagACD_RouteSize size{};
    size.size1 = c.nominal;
    // The pieces of all four cases pile up in the same place, so the checks look at the returned
    // piece and not at the drawing's contents.
    tagRVCT3 stretch{{0, 0, 0}, {1000, 0, 0}};
    B_FigNode* p = c.ex ? acmdRouteMakeStraightPieceEx(acmdRootContext, sheet, &stretch, &up, &size, nullptr, 2,
                                                       ACD_RUN_PIPE, 0, 0, -1, -1)
                        : acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &up, &size, nullptr, 2,
                                                     ACD_RUN_PIPE, 0, 0, -1,
                                                     -1, FIG_KIND_MEMBER);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(size.size1, c.expected);
    EXPECT_EQ(hs::test::codeOf(p), std::string("PIPE") + shoki->pipeYoto[0].pipeFamily);
    EXPECT_DOUBLE_EQ(hs::test::port(p, 0).size[0], c.expected);
  }
  tagACD_RouteSize refr{};
  // A refrigerant run carries its two diameters in sizeA and sizeB, and size1 and size2 stay
  // unset. Both values must reach the part's port and come back in the record.
  refr.sizeA = 15.88;
  refr.sizeB = 9.52;
  // Laid at y 5000, clear of the pipes made at y 0, so that it cannot meet their ends.
  tagRVCT3 stretch{{0, 5000, 0}, {3000, 5000, 0}};
  B_FigNode* r = acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &up, &refr, nullptr, 2, ACD_RUN_REFR, 0,
                                            0, -1, -1,
                                            FIG_KIND_MEMBER);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(hs::test::codeOf(r), "JREIR01STT");
  EXPECT_NEAR(hs::test::port(r, 1).size[0], 15.88, 1e-4);
  EXPECT_NEAR(hs::test::port(r, 1).size[1], 9.52, 1e-4);
  EXPECT_NEAR(refr.sizeA, 15.88, 1e-4);
  EXPECT_NEAR(refr.sizeB, 9.52, 1e-4);
}

TEST_F(Straight, PipesFromTheTableTakeThePartsOwnLengths) {
  AGB_sCSys.block.kind = AGB_KIND_PIPE;
  AGB_sCSys.SetYoto(AGB_KIND_PIPE, 0);   // "PSGP": pieces of 5500
  shoki->general.pipeLenFromMaster = 1;
  // 12000 is cut by the part's own length into 5500, 5500 and 1000. The rest stays at the far end
  // for both build directions, because the reverse flag is not set here.
  for (uint8_t fromStart : {1, 0}) {
    SCOPED_TRACE(int(fromStart));
    hs::test::newDrawing();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    ZGB_sCSys.GetShoki(zum)->general.pipeLenFromMaster = 1;
    acmdRootData.buildFromStart = fromStart;
    tagACD_RouteSize size{};
    size.size1 = 50;
    tagRVCT3 stretch{{0, 0, 0}, {12000, 0, 0}};
    ASSERT_NE(acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &up, &size, nullptr, 2, ACD_RUN_PIPE, 0, 0,
              -1, -1,
                                         FIG_KIND_MEMBER),
              nullptr);
    auto ps = pieces();
    ASSERT_EQ(ps.size(), 3u);
    EXPECT_NEAR(ps[0].x1 - ps[0].x0, 5500, 1e-6);
    EXPECT_NEAR(ps[1].x1 - ps[1].x0, 5500, 1e-6);
    EXPECT_NEAR(ps[2].x1 - ps[2].x0, 1000, 1e-6);
    EXPECT_EQ(ps[0].code, "PIPEPSGP");
  }
}

TEST_F(Straight, OutlineModeFillsTheListAndCreatesNothing) {
  // Null is the normal answer in outline mode, so success shows only in the list's entries and in
  // the drawing staying empty.
  B_CListForm list;
  tagRVCT3 stretch{{0, 0, 0}, {10000, 0, 0}};
  EXPECT_EQ(rect(&stretch, 1, &list), nullptr);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  EXPECT_GT(list.GetEntryNum(), 0u);
  // One outline only, over the whole stretch (no division, whatever the engine's longest piece).
  EXPECT_NEAR(stretch.s.x, 0, 1e-6);
  EXPECT_NEAR(stretch.e.x, 10000, 1e-6);
  B_CListForm list2;
  tagRVCT3 bad{{0, 0, 0}, {10000, 0, 0}};
  // With both sizes 0 no outline is entered in the list, and the creating call below gives null as
  // well. Callers therefore cannot tell this failure from a normal outline by the return value;
  // they have to look at the list.
  tagACD_RouteSize zero{};
  EXPECT_EQ(acmdRouteMakeStraightPiece(acmdRootContext, sheet, &bad, &up, &zero, &list2, 1, ACD_RUN_RECT, 0, 0, -1,
            -1, FIG_KIND_MEMBER),
            nullptr);
  EXPECT_EQ(list2.GetEntryNum(), 0u);
  EXPECT_EQ(acmdRouteMakeStraightPiece(acmdRootContext, sheet, &bad, &up, &zero, &list2, 2, ACD_RUN_RECT, 0, 0, -1,
            -1, 0x480), nullptr);
}

TEST_F(Straight, TheLinkCheckRunsOnceOnTheLastPieceOnlyWhenCreatingInModeZero) {
  struct Case {
    int mode;
    uint8_t bokiOn;
    const char* detail;   // empty: no check
  };
  // Only mode 0 runs the check. The annotation setting does not decide whether it runs but only
  // changes the "show" value handed to it.
  for (const Case& c : {Case{0, 1, "show 1 mode 0"}, Case{0, 0, "show 0 mode 0"}, Case{2, 1, ""}, Case{1, 1, ""}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " annotation " << int(c.bokiOn));
    // The cases share one drawing and one event log, so without clearing, the second case would
    // find the check of the first.
    hs::clearEvents();
    shoki->general.bokiOn = c.bokiOn;
    B_CListForm list;
    tagRVCT3 stretch{{0, 0, 0}, {10000, 0, 0}};
    B_FigNode* got = rect(&stretch, c.mode, &list);
    auto checks = linkChecks();
    if (!*c.detail) {
      EXPECT_TRUE(checks.empty());
      continue;
    }
    // One check for the whole stretch, although 10000 cut at 4000 lays three pieces.
    ASSERT_EQ(checks.size(), 1u);
    // Built from the start, the last piece made is the one handed back (at the stretch's end).
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(checks[0].first, got->id);
    EXPECT_EQ(checks[0].second, c.detail);
  }
}

// Adds an existing piece along x and the call that continues it, for the creator that extends a
// run already in the drawing.
class StraightRun : public Straight {
 protected:
  B_FigNode* existing(double x0, double x1) {
    tagRVCT3 s{{x0, 0, 0}, {x1, 0, 0}};
    return rect(&s);
  }
  // The run kind is passed as 0xFF, unknown, so the creator has to take it from the piece. Reshape
  // 1 lets it change the existing piece; with 0 it lays copies and leaves the piece as it is. The
  // size is always 400 x 300, even when the piece has another one, and a list is always supplied,
  // a scratch one if the caller gives none.
  B_FigNode* run(B_FigNode* piece, tagRVCT3* stretch, int mode, B_CListForm* list = nullptr, uint8_t reshape = 1) {
    tagACD_RouteSize size{};
    size.size1 = 400;
    size.size2 = 300;
    B_CListForm scratch;
    return acmdRouteMakeStraightRun(acmdRootContext, sheet, piece, stretch, &up, &size, list ? list : &scratch, mode,
                                    0xFF, 0, 0,
                                    reshape, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
  }
};

TEST_F(StraightRun, ContinuingInItsOwnDirectionLengthensThePieceInPlace) {
  shoki->general.divideStraight = 0;
  B_FigNode* piece = existing(0, 1000);
  // The stretch is the whole new axis, measured from the piece's start, and not just the 1500 to
  // be added.
  tagRVCT3 stretch{{0, 0, 0}, {2500, 0, 0}};
  EXPECT_EQ(run(piece, &stretch, 0), piece);
  ASSERT_EQ(hs::test::figures(zum).size(), 1u);
  EXPECT_NEAR(hs::test::axisOf(piece)[1].x, 2500, 1e-6);
  // Beyond what the engine makes in one piece a copy carries the rest.
  tagRVCT3 longer{{0, 0, 0}, {9000, 0, 0}};
  B_FigNode* last = run(piece, &longer, 0);
  auto ps = pieces();
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(last, ps[1].node);
  EXPECT_NEAR(ps[1].x1, 9000, 1e-6);
  EXPECT_TRUE(joined(ps[0].node, ps[1].node));
}

TEST_F(StraightRun, AgainstThePieceTheShortPieceComesFirstAndTheStretchGoesBack) {
  B_FigNode* piece = existing(0, 1000);
  // The stretch runs from 10000 back to 0, against the piece. The existing piece grows from 1000
  // to 2000 and takes the rest, and two full pieces of 4000 fill up to 10000. The existing piece
  // is also the one handed back, unlike in the forward direction, where the last copy is.
  tagRVCT3 stretch{{10000, 0, 0}, {0, 0, 0}};
  B_FigNode* got = run(piece, &stretch, 0);
  EXPECT_EQ(got, piece);
  auto ps = pieces();
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_NEAR(ps[0].x1 - ps[0].x0, 2000, 1e-6);
  EXPECT_NEAR(ps[1].x1 - ps[1].x0, 4000, 1e-6);
  EXPECT_NEAR(ps[2].x1, 10000, 1e-6);
  EXPECT_TRUE(joined(ps[0].node, ps[1].node));
  EXPECT_TRUE(joined(ps[1].node, ps[2].node));
  // Handed back in the caller's direction: from the far end of the short piece to the start.
  EXPECT_NEAR(stretch.s.x, 2000, 1e-6);
  EXPECT_NEAR(stretch.e.x, 0, 1e-6);
}

TEST_F(StraightRun, AnUnknownRunKindIsTakenFromTheExistingPiece) {
  // Set on the equipment's settings and not on the drawing's, because air-conditioning parts read
  // their standard lengths there.
  ZGB_sCSys.GetShokiEqup(5)->general.stdLenRound = 3000;
  tagACD_RouteSize dsize{};
  dsize.size1 = 250;
  tagRVCT3 first{{0, 0, 0}, {1000, 0, 0}};
  B_FigNode* spiral = acmdRouteMakeStraightPiece(acmdRootContext, sheet, &first, &up, &dsize, nullptr, 2,
                                                 ACD_RUN_ROUND, 0, 0, -1, -1,
                                                 FIG_KIND_MEMBER);
  ASSERT_NE(spiral, nullptr);
  tagRVCT3 stretch{{0, 0, 0}, {7000, 0, 0}};
  // run passes 400 x 300, but all three pieces must come out round with diameter 250, so both kind
  // and size are taken from the existing piece. That piece itself grows from 1000 to 3000.
  B_FigNode* last = run(spiral, &stretch, 0);
  auto ps = pieces();
  ASSERT_EQ(ps.size(), 3u);   // cut at the round-duct standard length: 3000, 3000, 1000
  EXPECT_EQ(ps[0].node, spiral);
  EXPECT_NEAR(ps[0].x1, 3000, 1e-6);
  EXPECT_NEAR(ps[1].x1, 6000, 1e-6);
  EXPECT_EQ(last, ps[2].node);
  for (const Piece& p : ps) {
    EXPECT_EQ(p.code, "DSPID01STT");
    EXPECT_DOUBLE_EQ(hs::test::port(p.node, 0).size[0], 250);
  }
}

TEST_F(StraightRun, CopiesJoinTheHiddenGroupAndTheLinkCheckFollowsTheArgument) {
  B_FigNode* piece = existing(0, 1000);
  ZFG_CHGroupAttInf group;
  EXPECT_EQ(group.setPickNode(piece), 0);   // no hidden group yet
  EXPECT_EQ(group.IsActive(), 0);
  const uint8_t block[] = {7, 1, 2, 3};
  BFG_AttrInfo info;
  info.length = sizeof block;
  info.kind = ZFG_ALT_HGROUP;
  // The group block has to be on the piece before setPickNode can find a group, and before the run
  // is made, since the copies get their block from there.
  ASSERT_EQ(bfigAltAttrAdd(piece, &info, block), 1);
  ASSERT_EQ(group.setPickNode(piece), 1);
  hs::clearEvents();
  tagACD_RouteSize size{};
  size.size1 = 400;
  size.size2 = 300;
  B_CListForm scratch;
  // The stretch starts where the piece ends. Its 9000 are cut into 4000, 4000 and 1000, which with
  // the untouched original makes four pieces, each carrying the same four bytes of group data.
  tagRVCT3 stretch{{1000, 0, 0}, {10000, 0, 0}};
  // Reshape 0: copies of the piece are laid over the stretch, cut at 4000.
  B_FigNode* last = acmdRouteMakeStraightRun(acmdRootContext, sheet, piece, &stretch, &up, &size, &scratch, 0, 0xFF,
                                             0, 0, 0, -1, -1,
                                             FIG_KIND_MEMBER, 0, &group, 1);
  ASSERT_NE(last, nullptr);
  auto ps = pieces();
  ASSERT_EQ(ps.size(), 4u);
  for (const Piece& p : ps) {
    SCOPED_TRACE(p.x0);
    BFG_AttrInfo got;
    const void* b = bfigAttr(p.node, ZFG_ALT_HGROUP, &got);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(got.length, sizeof block);
    EXPECT_EQ(std::memcmp(b, block, sizeof block), 0);
  }
  EXPECT_TRUE(linkChecks().empty());   // link check argument 0
  // With the argument set the check runs on the last piece made.
  tagRVCT3 more{{10000, 0, 0}, {12000, 0, 0}};
  B_FigNode* end = acmdRouteMakeStraightRun(acmdRootContext, sheet, last, &more, &up, &size, &scratch, 0, 0xFF, 0, 0,
                                            1, -1, -1,
                                            FIG_KIND_MEMBER, 1, nullptr, 1);
  ASSERT_NE(end, nullptr);
  auto checks = linkChecks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].first, end->id);
}

TEST_F(StraightRun, ARefrigerantPieceIsContinuedAsARefrigerantRunWithBothDiameters) {
  tagACD_RouteSize refr{};
  refr.sizeA = 15.88;
  refr.sizeB = 9.52;
  tagRVCT3 first{{0, 0, 0}, {1000, 0, 0}};
  B_FigNode* pipe = acmdRouteMakeStraightPiece(acmdRootContext, sheet, &first, &up, &refr, nullptr, 2, ACD_RUN_REFR,
                                               0, 0, -1, -1,
                                               FIG_KIND_MEMBER);
  ASSERT_NE(pipe, nullptr);
  // Mode 2 goes to the fallback, which lays new pieces with the existing piece's kind and size.
  tagACD_RouteSize size{};
  // This rectangular size must have no effect: the new piece has to show the existing pipe's two
  // diameters.
  size.size1 = 400;
  size.size2 = 300;
  B_CListForm scratch;
  tagRVCT3 stretch{{1000, 0, 0}, {3000, 0, 0}};
  B_FigNode* made = acmdRouteMakeStraightRun(acmdRootContext, sheet, pipe, &stretch, &up, &size, &scratch, 2, 0xFF, 0,
                                             0, 1, -1, -1,
                                             FIG_KIND_MEMBER, 0, nullptr, 1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(hs::test::codeOf(made), "JREIR01STT");
  EXPECT_NEAR(hs::test::port(made, 0).size[0], 15.88, 1e-4);
  EXPECT_NEAR(hs::test::port(made, 0).size[1], 9.52, 1e-4);
  EXPECT_TRUE(joined(pipe, made));
}

TEST_F(StraightRun, OutlineModesAndEmptyStretches) {
  B_FigNode* piece = existing(0, 1000);
  B_CListForm list;
  tagRVCT3 stretch{{0, 0, 0}, {3000, 0, 0}};
  // In outline mode the lengthened shape goes to the list only, and the piece in the drawing keeps
  // its end at 1000.
  EXPECT_EQ(run(piece, &stretch, 1, &list), nullptr);
  EXPECT_GT(list.GetEntryNum(), 0u);
  ASSERT_EQ(hs::test::figures(zum).size(), 1u);
  EXPECT_NEAR(hs::test::axisOf(piece)[1].x, 1000, 1e-6);
  // A stretch without length removes the piece in the modes that may change it.
  tagRVCT3 none{{0, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(run(piece, &none, 1), nullptr);
  EXPECT_TRUE(bfigIsAlive(piece));
  // After this call the piece is gone from the drawing, so the pointer is used only to ask whether
  // the figure is alive.
  EXPECT_EQ(run(piece, &none, 0), nullptr);
  EXPECT_FALSE(bfigIsAlive(piece));
}

}  // namespace

namespace {

// The route library's member readers answer from what the part engine made.
TEST_F(Straight, MemberReadersAnswerFromThePiecesMade) {
  tagRVCT3 stretch{{0, 0, 0}, {3000, 0, 0}};
  B_FigNode* p = rect(&stretch);
  ASSERT_NE(p, nullptr);
  tagACD_RouteSize sz;
  acmdReadMemberConnectInfo(zum, static_cast<int32_t>(p->id), 1, &sz);
  EXPECT_EQ(sz.size1, 400);
  EXPECT_EQ(sz.size2, 300);
  // The outputs start with values other than the expected ones, so a reader that reports success
  // without writing them is noticed. Only sys and usage are compared; cat and sub are just passed
  // along.
  uint8_t sys = 9, cat = 0, sub = 0;
  int16_t usage = -5;
  EXPECT_EQ(acmdGetMemberRouteAttr(p, tagRPT{0, 0}, &sys, &cat, &usage, &sub), 1);
  EXPECT_EQ(sys, AGB_sCSys.block.kind);
  // The usage is looked up for the sys just read, so this comparison means something only once sys
  // itself has been checked.
  EXPECT_EQ(usage, AGB_sCSys.GetYoto(sys));
  EXPECT_NE(acmdReadMemberAttr(zum, p), 0);
  EXPECT_EQ(acmdGetMemberYotoCategory(p), 0);
}

}  // namespace

// The branch engine's shared helpers, its source run and its pattern shapes, on records and
// drawings made in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ACC_Geom.h"
#include "ACD_Bun1.h"
#include "ACD_Bun2.h"
#include "ACD_BunD.h"
#include "bzicreate.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "drawing_view.h"
#include "host_test.h"
#include "hostapp.h"
#include "ACD_Bun4.h"
#include "codekit.h"

namespace {

// Checks the branch engine from its smallest helpers up to whole paths. The BranchHelpers tests
// work on plain records and forms; the BranchRun tests start from the host's drawing, where most
// draw a round run, pick it into an ACD_CBunkiSrcRun and ask that for classes, extensions or path
// heights. Panel tests set controls on an ACD_CBunkiDlg and read back what the engine would get,
// closing the window at the end where they created one. The last test fills a builder with
// finished paths and checks how pairing reorders them. Forms are built from point lists by the
// small helper below.
B_CFormVctPt formOf(std::initializer_list<tagRPT3> pts) {
  B_CFormVctPt f;
  for (const tagRPT3& p : pts) f.Add(p);
  return f;
}

TEST(BranchHelpers, PolyEdgesCloseTheListAndOnePointGivesAZeroEdge) {
  // Three points make three edges, because the last point is joined back to the first: edge 2 runs
  // from (10, 5) to (0, 0).
  const B_CFormVctPt square = formOf({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
  struct Case {
    uint32_t i;
    tagRSEG want;
  };
  const Case cases[] = {{0, {{0, 0}, {10, 0}}}, {1, {{10, 0}, {10, 5}}}, {2, {{10, 5}, {0, 0}}}};
  for (const Case& c : cases) {
    tagRSEG e;
    acdFormPolyEdge(&square, &e, c.i);
    EXPECT_EQ(e.s.x, c.want.s.x) << c.i;
    EXPECT_EQ(e.s.y, c.want.s.y) << c.i;
    EXPECT_EQ(e.e.x, c.want.e.x) << c.i;
    EXPECT_EQ(e.e.y, c.want.e.y) << c.i;
  }
  // With a single point the next point is the point itself, so start and end are both (3, 4).
  const B_CFormVctPt one = formOf({{3, 4, 0}});
  tagRSEG e;
  acdFormPolyEdge(&one, &e, 0);
  EXPECT_EQ(e.s.x, 3);
  EXPECT_EQ(e.e.x, 3);
  EXPECT_EQ(e.e.y, 4);
}

TEST(BranchHelpers, FormCopiesTakePointsAttributesAndClosedFlag) {
  B_CFormVctPt src = formOf({{1, 2, 3}, {4, 5, 6}});
  src.SetDefault(16);
  // Layer and closed flag are set after SetDefault, so the defaults cannot replace the values the
  // copy is checked for.
  src.layer = 7;
  src.closed = 0;
  B_CFormVctPt a;
  acdFormVctPtAssign(&a, src);
  EXPECT_EQ(a.GetNum(), 2u);
  EXPECT_EQ(a.GetPt(1).z, 6);
  EXPECT_EQ(a.kind, 16u);
  EXPECT_EQ(a.layer, 7);
  EXPECT_EQ(a.closed, 0);
  // The target starts with three points and the source has one, so a count of 1 shows that the
  // list is replaced and not appended to.
  B_CFormVctPt b = formOf({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}});
  acdFormVctPtFromForm(&b, formOf({{1, 1, 1}}));
  EXPECT_EQ(b.GetNum(), 1u);
  EXPECT_EQ(b.kind, 104u);
  auto* heap = new B_CFormVctPt(formOf({{1, 1, 1}}));
  // With flag 0 the form is emptied but its memory stays, which is why the count can still be read
  // on the next line. Flag 1 gives the memory back, so that call must be the last use of the
  // pointer.
  acdFormVctPtDelete(heap, 0);
  EXPECT_EQ(heap->GetNum(), 0u);
  acdFormVctPtDelete(heap, 1);   // freed (the sanitizer checks that nothing leaks)
}

TEST(BranchHelpers, ExtendBeyondGoesPastTheSecondPointAlongTheLine) {
  const tagRPT3 p{0, 0, 0}, q{300, 400, 0};
  struct Case {
    double e;
    tagRPT3 want;
  };
  const Case cases[] = {{0, {300, 400, 0}}, {500, {600, 800, 0}}, {50, {330, 440, 0}}};
  for (const Case& c : cases) {
    tagRPT3 out;
    // The fourth argument is the distance from p to q, here 500 (300 and 400 at right angles). For
    // e = 50 the step is 50 / 500 of (300, 400), that is (30, 40), added to q.
    acdPt3ExtendBeyond(p, &out, q, 500, c.e);
    EXPECT_NEAR(out.x, c.want.x, 1e-9) << c.e;
    EXPECT_NEAR(out.y, c.want.y, 1e-9) << c.e;
  }
}

TEST(BranchHelpers, ParameterRecordsOfKindFourCarryNoSlotsAndTablesEndAtSix) {
  uint8_t rec[40] = {};
  // Fills three neighbouring tables of seven bytes each, at offsets 16, 23 and 30, without
  // overlap.
  for (int i = 0; i < 7; ++i) rec[30 + i] = static_cast<uint8_t>(i + 1), rec[16 + i] = 20, rec[23 + i] = 30;
  EXPECT_EQ(acdParmByteAt(rec, 6), 7);
  EXPECT_EQ(acdParmByteAt(rec, 7), 128);
  EXPECT_EQ(acdParmByte16At(rec, 0), 20);
  // Index 9 would land on byte 32, inside the table at offset 30, and read 3. The expected 128
  // shows that the index is checked against the table's own length.
  EXPECT_EQ(acdParmByte23At(rec, 9), 128);
  EXPECT_EQ(acdParmSetShortAt(rec, 1250, 2), 1);
  EXPECT_EQ(acdParmShortAt(rec, 2), 1250);
  // A first byte of 4 makes the record one without slots. Setting must then return 0 and leave all
  // 40 bytes alone, and reading gives -1 although the 1250 stored before was not cleared.
  rec[0] = 4;
  uint8_t before[40];
  std::memcpy(before, rec, sizeof rec);
  EXPECT_EQ(acdParmSetShortAt(rec, 77, 2), 0);
  EXPECT_EQ(std::memcmp(before, rec, sizeof rec), 0);
  EXPECT_EQ(acdParmShortAt(rec, 2), -1);
}

TEST(BranchHelpers, PartKindTestsAndRecordInitialValues) {
  struct Case {
    uint32_t flags;
    bool ab, c;
  };
  // Bits 0x2 and 0x4 make the first test true and 0x8 the second, but a further bit can cancel
  // that: 0x1000 does so for 0x2 and 0x8, 0x8000 for 0x4 and 0x20000 for 0x8.
  const Case cases[] = {{0x2, true, false},    {0x4, true, false},   {0x1002, false, false}, {0x8004, false, false},
                        {0x8, false, true},    {0x20008, false, false}, {0x1008, false, false}, {0x40, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(acdBziSrchIsKindAB(c.flags), c.ab) << std::hex << c.flags;
    EXPECT_EQ(acdBziSrchIsKindC(c.flags), c.c) << std::hex << c.flags;
  }
  tagZFG_BziSizeParm size;
  // The filler makes a field that the initialiser skips show up as 0xAB bytes. Clearing to zero
  // alone would not pass either, since noValue must be 255.
  std::memset(&size, 0xAB, sizeof size);
  acdBziSizeParmInit(&size);
  EXPECT_EQ(size.noValue, 255);
  EXPECT_EQ(size.sizes[3][1], 0);
  EXPECT_EQ(size.code[0], 0);
  tagZFG_BziRegenParm msg;
  msg.kind = 1284;
  msg.prepared = 1;
  msg.lead = 5;
  acdBziMsgParmInit(&msg);
  EXPECT_EQ(msg.kind, 0);
  EXPECT_EQ(msg.prepared, 0);
  EXPECT_EQ(msg.lead, 0.0);
  EXPECT_EQ(msg.shoki, nullptr);
  tagRAREA a{0, 0, 10, 10};
  // Growing moves each checked side outwards by 2: the low x from 0 to -2, the high y from 10 to
  // 12.
  acdAreaGrow(&a, 2);
  EXPECT_EQ(a.x1, -2);
  EXPECT_EQ(a.y2, 12);
}

class BranchRun : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::drawing();
    // Makes the host's drawing the current one before a test picks or creates anything in it.
    BGB_sCSys.curZid = zum->zid;
  }
  // Draws one straight round part of diameter 250 from s to e and returns its node, which some
  // tests check for null. The second entry of pts is a point 1 above the start, not a further
  // corner. The record points to the local attribute block, so both must live until bobjCreate
  // returns.
  B_FigNode* round(tagRPT3 s, tagRPT3 e) {
    tagACD_BziAttrRec attr{};
    for (auto& v : attr.dia) v = 250;
    attr.sysKind = 3;
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, "DSPID01STT", 10);
    rec.segCount = 1;
    rec.start = s;
    rec.pts[0] = e;
    rec.pts[1] = {s.x, s.y, s.z + 1};
    rec.attr = &attr;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  BGB_CZum* zum = nullptr;
};

// Segments against a run along x from (0, 0) to (6000, 0), from a point above the run.
TEST_F(BranchRun, SegmentsAreClassedByTheirWayToTheRun) {
  B_FigNode* n = round({0, 0, 2650}, {6000, 0, 2650});
  ASSERT_NE(n, nullptr);
  ACD_CBunkiSrcRun run;
  acdBunkiRunPick(&run, 3000, 0, n);
  EXPECT_EQ(acdBunkiRunClass(&run), ACD_BUNKI_ROUND);
  EXPECT_EQ(acdBunkiRunHeight(&run), 2650);
  struct Case {
    tagRPT a, b;
    int mode, want;
  };
  // All segments start 1000 above the run. In mode 1, parallel ones give 5 or 6 by direction,
  // those coming nearer 2 when square and 1 when slanted, those going away 4 and 3. The last three
  // rows share one segment that ends beyond the run, at y = -500, and there the mode decides: 4, 2
  // or 0.
  const Case cases[] = {
      {{1000, 1000}, {2000, 1000}, 1, 5},  {{1000, 1000}, {0, 1000}, 1, 6},    {{1000, 1000}, {1000, 500}, 1, 2},
      {{1000, 1000}, {1500, 500}, 1, 1},   {{1000, 1000}, {1000, 2000}, 1, 4}, {{1000, 1000}, {1500, 1500}, 1, 3},
      {{1000, 1000}, {1000, -500}, 1, 4},  {{1000, 1000}, {1000, -500}, 0, 2}, {{1000, 1000}, {1000, -500}, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(acdBunkiRunClassifySeg(&run, c.a, c.b, c.mode), c.want) << c.b.x << " " << c.b.y << " " << c.mode;
  int16_t w, h, d, p;
  acdBunkiRunSizes(&run, &w, &h, &d, &p);
  EXPECT_EQ(d, 250);
  EXPECT_EQ(p, 0);
}

TEST_F(BranchRun, ExtensionsBeyondAnEndKeepTheFartherPointAndInsideRecordsNothing) {
  B_FigNode* n = round({0, 0, 2650}, {6000, 0, 2650});
  ACD_CBunkiSrcRun run;
  acdBunkiRunPick(&run, 3000, 0, n);
  // x = 3000 lies between the ends 0 and 6000, so the request succeeds without leaving an
  // extension at either end.
  EXPECT_EQ(acdBunkiRunRequestExt(&run, {3000, 0, 2650}, 3, 0), 1);
  EXPECT_FALSE(run.startExt || run.endExt);
  acdBunkiRunRequestExt(&run, {7000, 0, 2650}, 3, 0);
  // The nearer point is asked for second on purpose: if the latest request won, the end would be
  // 6500 instead of 7000.
  acdBunkiRunRequestExt(&run, {6500, 0, 2650}, 3, 0);
  ASSERT_TRUE(run.endExt);
  EXPECT_EQ(run.endExt->x, 7000);
  EXPECT_EQ(acdBunkiRunAxis(&run).pt[3].x, 7000);
}

// The pattern polylines of the horizontal tab with the remembered lengths (A 700, B 1000, C 700).
TEST_F(BranchRun, PatternShapesOfTheHorizontalPictures) {
  ACD_CBunkiDlg panel;
  struct Case {
    uint8_t picture, variant;
    std::vector<tagRPT3> want;
  };
  // In each row the last step is a stub of length 1 towards -y that gives the direction of the
  // final leg; it is not one of the lengths. Picture 1, variant 1 goes 700 up and 1000 to the
  // left, then from y = 700 to 699.
  const Case cases[] = {
      {1, 1, {{0, 0, 0}, {0, 700, 0}, {-1000, 700, 0}, {-1000, 699, 0}}},
      {1, 3, {{0, 0, 0}, {0, -700, 0}, {-1000, -700, 0}, {-1000, -701, 0}}},
      {2, 1, {{0, 0, 0}, {-700, 0, 0}, {-700, -1, 0}}},
      {2, 2, {{0, 0, 0}, {700, 0, 0}, {700, -1, 0}}},
      {4, 1, {{0, 0, 0}, {0, -1, 0}}},
  };
  for (const Case& c : cases) {
    panel.Reset();
    // The loop that follows ends only when the wanted variant comes up, so a row must name a
    // variant its picture has.
    panel.SetPicture(c.picture);
    while (panel.GetVariant() != c.variant) panel.NextVariant();
    B_CFormVctPt f;
    panel.BuildPatternShape(0, &f, 0, 0);
    const std::vector<tagRPT3> got = f.Points();
    ASSERT_EQ(got.size(), c.want.size()) << int(c.picture) << " " << int(c.variant);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.want[i].x, 1e-9) << int(c.picture) << " " << int(c.variant) << " " << i;
      EXPECT_NEAR(got[i].y, c.want[i].y, 1e-9) << int(c.picture) << " " << int(c.variant) << " " << i;
    }
  }
}

// Heights of a planned path when the target stands lower than the run (900 against the run's
// 2650), outside the level mode: the horizontal pictures keep the target's height up to their
// last point and rise there; a rise/drop picture rises halfway on its section.
TEST_F(BranchRun, PathsRiseFromTheTargetsHeightToTheRun) {
  B_FigNode* n = round({0, 0, 2650}, {6000, 0, 2650});
  ACD_CBunkiSrcRun run;
  acdBunkiRunPick(&run, 3000, 0, n);
  tagACD_BunkiTarget t;
  t.run = &run;
  t.shoki = ZGB_sCSys.GetShoki(zum);
  tagACD_BunkiPort e;
  e.choice = ACD_BUNKI_CHOICE_PORT;
  e.form.Add({3000, 3000, 800});
  // The second point is where the paths below start, and its height of 900 is the one passed to
  // acdBunkiPathHeights.
  e.form.Add({3000, 2900, 900});
  struct Case {
    uint8_t dir, pic, section;
    std::vector<tagRPT3> in;
    std::vector<double> z;
    int32_t index;
  };
  // The paths come in at the run's height, and points are added where they climb. Row 2 turns two
  // points into the heights 900, 900, 2650, with index 1 at the foot of the climb. Row 3 asks for
  // section 2, so it climbs at its third point instead of its last. Row 4 goes halfway, (900 +
  // 2650) / 2 = 1775, and gains two points.
  const Case cases[] = {
      {1, 2, 0, {{3000, 2900, 2650}, {2300, 2900, 2650}, {2300, 0, 2650}}, {900, 900, 900, 2650}, 2},
      {1, 4, 0, {{3000, 2900, 2650}, {3000, 0, 2650}}, {900, 900, 2650}, 1},
      {1, 1, 2, {{3000, 2900, 2650}, {3000, 3600, 2650}, {2000, 3600, 2650}, {2000, 0, 2650}},
       {900, 900, 900, 2650, 2650}, 2},
      {2, 1, 1, {{3000, 2900, 2650}, {3000, 0, 2650}}, {900, 1775, 1775, 2650}, 2},
  };
  for (const Case& c : cases) {
    ACD_CBkPattern pat;
    pat.SetDirection(c.dir);
    pat.SetPicture(c.pic);
    pat.SetRiseSection(c.section);
    B_CFormVctPt path;
    for (const tagRPT3& p : c.in) path.Add(p);
    // Starts at -1 so that a path without a climb can be told apart, as the check after the loop
    // relies on.
    int32_t index = -1;
    ASSERT_EQ(acdBunkiPathHeights(&t, pat, e, 900, &path, &index), 1) << int(c.dir) << int(c.pic);
    ASSERT_EQ(path.GetNum(), c.z.size()) << int(c.dir) << int(c.pic);
    for (size_t i = 0; i < c.z.size(); ++i) EXPECT_EQ(path.GetPt(static_cast<uint32_t>(i)).z, c.z[i]) << int(c.pic) << " " << i;
    EXPECT_EQ(index, c.index) << int(c.dir) << int(c.pic);
  }
  // At the run's own height nothing is inserted.
  ACD_CBkPattern pat;
  pat.SetPicture(4);
  B_CFormVctPt path;
  path.Add({3000, 2900, 2650});
  path.Add({3000, 0, 2650});
  int32_t index = -1;
  acdBunkiPathHeights(&t, pat, e, 2650, &path, &index);
  EXPECT_EQ(path.GetNum(), 2u);
  EXPECT_EQ(index, -1);
}

// The rise/drop group of the panel with a level difference: the section boxes each picture
// offers, none without a level difference.
TEST_F(BranchRun, TheRiseGroupOffersTheSectionsOfThePicture) {
  ACD_CBunkiDlg panel;
  ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
  // Allows every picture, so the choices made in the loop do not depend on a target.
  panel.SetPictureFlags(0xFFFFFFFFu);
  struct Case {
    int tab, picture;
    bool levelDiff, r1, r2, r3;
  };
  // The last row repeats the picture of the first without a level difference, so all three boxes
  // must go off again after having been on.
  const Case cases[] = {{0, 1, true, true, true, true},   {0, 2, true, true, true, false},
                        {0, 3, true, true, true, false},  {1, 1, true, true, false, false},
                        {1, 2, true, true, true, false},  {0, 1, false, false, false, false}};
  for (const Case& c : cases) {
    panel.SetLevelDiff(c.levelDiff);
    panel.SelectTab(c.tab);
    panel.SelectPicture(c.picture);
    EXPECT_EQ(panel.IsCtlEnabled(IDC_BUNKI_RISE1), c.r1) << c.tab << c.picture;
    EXPECT_EQ(panel.IsCtlEnabled(IDC_BUNKI_RISE2), c.r2) << c.tab << c.picture;
    EXPECT_EQ(panel.IsCtlEnabled(IDC_BUNKI_RISE3), c.r3) << c.tab << c.picture;
    // Tabs count from 0 and directions from 1.
    EXPECT_EQ(panel.GetPattern().GetDirection(), c.tab + 1);
  }
  panel.DestroyWindow();
}

// The length up-downs step by the host's current scale value (50) in real size and by 1 in output
// size, and leave a value that would pass 0 or 9999 as it is.
TEST_F(BranchRun, LengthUpDownsStepByTheScaleAndStayWithinRange) {
  ACD_CBunkiDlg panel;
  ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
  struct Case {
    const char* start;
    int steps;
    const char* want;
  };
  // 9990 + 50 and 20 - 50 would leave the range. The text then stays as it was and is not pulled
  // to 9999 or 0.
  for (const Case& c : {Case{"700", 1, "750"}, Case{"700", -1, "650"}, Case{"9990", 1, "9990"}, Case{"20", -1, "20"}}) {
    panel.SetCtlText(IDC_BUNKI_LEN_A, c.start);
    panel.UserSpin(IDC_BUNKI_SPIN_A, c.steps);
    EXPECT_EQ(panel.CtlText(IDC_BUNKI_LEN_A), c.want) << c.start << " " << c.steps;
  }
  panel.OnModeToggle();
  panel.SetCtlText(IDC_BUNKI_LEN_C, "14");
  panel.UserSpin(IDC_BUNKI_SPIN_C, 1);
  EXPECT_EQ(panel.CtlText(IDC_BUNKI_LEN_C), "15");
  panel.OnModeToggle();
  panel.DestroyWindow();
}

// The lengths A, B and C the branch engine gets: the edits' numbers in real size; in output size
// the number times the sheet's scale (1/50), rounded; on a sheet that scales by view with a
// scale of its own (3) the real length times the drawing's first scale and that one. The slope row is never shown.
TEST_F(BranchRun, LengthsAreReadInRealSizeAndTurnedIntoDrawingUnits) {
  B_FigNode* n = round({0, 0, 2650}, {6000, 0, 2650});
  ASSERT_NE(n, nullptr);
  ACD_CBunkiSrcRun run;
  acdBunkiRunPick(&run, 3000, 0, n);
  ACD_CBunkiDlg panel;
  ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
  panel.SetSource(&run);
  BGB_CSheet* sheet = zum->firstSheet;
  // The drawing's scale and later the sheet's own settings are changed for this test, so the old
  // values are kept and put back at the end.
  const double keptScale = zum->scale2;
  zum->scale2 = 50;
  const double scale = accViewScale2(sheet);
  ASSERT_EQ(scale, 50);
  panel.SetCtlText(IDC_BUNKI_LEN_A, "700");
  panel.SetCtlText(IDC_BUNKI_LEN_B, "12.4");
  EXPECT_DOUBLE_EQ(panel.GetLengthA(), 700);
  EXPECT_DOUBLE_EQ(panel.GetLengthB(), 12.4);
  panel.OnModeToggle();   // to output size: the edits show the lengths divided by the scale
  // 700 / 50 = 14 is shown.
  EXPECT_EQ(panel.CtlText(IDC_BUNKI_LEN_A), std::to_string(std::lround(700 / scale)));
  panel.SetCtlText(IDC_BUNKI_LEN_B, "12.4");
  // 12.4 in output size stands for 12.4 x 50 = 620 in real size, whereas the same text was taken
  // as 12.4 before the toggle.
  EXPECT_DOUBLE_EQ(panel.ReadRealLength(IDC_BUNKI_LEN_B), std::round(12.4 * scale));
  EXPECT_DOUBLE_EQ(panel.GetLengthB(), std::round(12.4 * scale));
  panel.OnModeToggle();
  const bool flagA = sheet->flagA, flagB = sheet->flagB;
  const double own2 = sheet->own2;
  sheet->flagA = sheet->flagB = true;
  sheet->own2 = 3;
  panel.SetCtlText(IDC_BUNKI_LEN_C, "100");
  EXPECT_DOUBLE_EQ(panel.GetLengthC(), accScaleByView2(100, sheet));
  // Guards the line above, which would also pass if the view scale left the 100 unchanged.
  EXPECT_NE(panel.GetLengthC(), 100);
  sheet->flagA = flagA, sheet->flagB = flagB, sheet->own2 = own2;
  zum->scale2 = keptScale;
  // Starts at 5 to show that the call writes 0 even when it returns false for having no slope.
  double slope = 5;
  EXPECT_FALSE(panel.GetSlope(&slope));
  EXPECT_EQ(slope, 0);
  EXPECT_TRUE(panel.CheckSlope());
  panel.DestroyWindow();
}

}  // namespace

namespace {

// Paths to one point of a run at (3000, 0, 1000): from above and from below (upright last legs),
// from the side (a level last leg), and from above to another point.
TEST(BranchPairing, APathMetFromTheOtherSideByALaterOneTakesItInFrontAndItsElementAndIndexFollow) {
  // The point on the run that paths must share to pair. Their last legs also have to be upright
  // and come from opposite sides, here from z = 2500 and from z = -500.
  const tagRPT3 at{3000, 0, 1000};
  const B_CFormVctPt above = formOf({{3000, 400, 2500}, {3000, 0, 2500}, at});
  const B_CFormVctPt below = formOf({{3000, -400, -500}, {3000, 0, -500}, at});
  const B_CFormVctPt side = formOf({{3000, 2000, 1000}, {3000, 0, 1000}});
  const B_CFormVctPt aboveElsewhere = formOf({{4000, 400, 2500}, {4000, 0, 2500}, {4000, 0, 1000}});
  const B_CFormVctPt belowShort = formOf({{3000, -400, 500}, {3000, 0, 500}, at});
  EXPECT_TRUE(acdBunkiPathPair(above, below));
  EXPECT_TRUE(acdBunkiPathPair(below, above));
  EXPECT_TRUE(acdBunkiPathPair(above, belowShort)) << "legs of different lengths";
  EXPECT_FALSE(acdBunkiPathPair(above, above)) << "from the same side";
  EXPECT_FALSE(acdBunkiPathPair(above, side)) << "a level last leg";
  EXPECT_FALSE(acdBunkiPathPair(above, aboveElsewhere)) << "another point";
  const struct {
    const char* what;
    std::vector<const B_CFormVctPt*> paths;
    // In the first row the path at index 2 pairs with the one at 0 and moves in front of it, while
    // the others keep their order: 2, 0, 1.
    std::vector<size_t> order;   // the given paths in their new order
  } cases[] = {
      {"the partner moves up before the first", {&above, &side, &below}, {2, 0, 1}},
      {"the partner goes first whichever side it comes from", {&below, &above, &side}, {1, 0, 2}},
      {"nothing paired keeps the order", {&above, &side, &aboveElsewhere}, {0, 1, 2}},
      {"the first later partner only", {&above, &below, &belowShort}, {1, 0, 2}},
  };
  for (const auto& c : cases) {
    ACD_CBunkiBuilder b;
    acdBunkiBuilderReset(&b);
    for (size_t i = 0; i < c.paths.size(); ++i) {
      tagACD_BunkiPort e;
      // Length i and rise index 10 + i mark each path, so the checks below can tell whether the
      // builder's three parallel lists were reordered together.
      e.branchLength = double(i);
      acdBunkiBuilderAdd(&b, e, *c.paths[i], int32_t(10 + i));
    }
    // Returns 1 also for the row in which nothing pairs.
    ASSERT_EQ(acdBunkiBuilderPairPaths(&b), 1);
    ASSERT_EQ(b.paths.size(), c.order.size()) << c.what;
    for (size_t k = 0; k < c.order.size(); ++k) {
      const B_CFormVctPt& want = *c.paths[c.order[k]];
      EXPECT_EQ(b.paths[k].GetNum(), want.GetNum()) << c.what << " " << k;
      const tagRPT3 got0 = b.paths[k].GetPt(0), want0 = want.GetPt(0);
      // Comparing the first point is enough to identify a path, because the five paths all start
      // at different points.
      EXPECT_TRUE(lchkpos3dPtPt(&got0, &want0)) << c.what << " " << k;
      EXPECT_EQ(b.elements[k].branchLength, double(c.order[k])) << c.what << " " << k;
      EXPECT_EQ(b.riseIndices[k], int32_t(10 + c.order[k])) << c.what << " " << k;
    }
  }
}

}  // namespace

// Building elements made from the make record, with the attributes of archdata, and the
// sheets, papers and progress bars of framekit that an import uses.
#include <gtest/gtest.h>
#include "archdata.h"
#include "archkit.h"
#include "figinterfere.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// Each test starts with a drawing of its own, made once the host is set up; elements are created
// on its firstSheet, and the attribute lookup goes by its zid.
class ArchTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::newDrawing();
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(ArchTest, WallKeepsItsThicknessAndPointsAndShowsItsBandInPlan) {
  HOB_CBziMakeParm m(0, 0);
  m.Set(HOB_KIND_WALL, 3);
  m.H_Trp().size1 = 200;
  // The record's points count from 1. Points 1 and 2 share one place in plan and differ only in
  // height, 3000 and 0; point 3 is the far end.
  m.points[1] = {0, 0, 3000};
  m.points[2] = {0, 0, 0};
  m.points[3] = {4000, 0, 3000};
  EXPECT_EQ(bobjCreate(zum->firstSheet, m.ID(), 6, &m, 1), nullptr);   // attributes not in place
  // Nothing else in the record changes between the two creates, so this call alone turns the null
  // result into an element.
  m.SetHeimen();
  B_FigNode* wall = bobjCreate(zum->firstSheet, m.ID(), 6, &m, 1);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(bfigHandleID(wall), 517u);
  HOB_CElementKept kept;
  ASSERT_TRUE(hobGetElement(wall, kept));
  EXPECT_EQ(kept.kind, 517u);
  EXPECT_DOUBLE_EQ(kept.size[0], 200);
  // The kept points count from 0, so kept.points[2] below is the record's points[3].
  ASSERT_EQ(kept.points.size(), 3u);
  EXPECT_DOUBLE_EQ(kept.points[2].x, 4000);
  tagRAREA a;
  ASSERT_EQ(bfigGetNodeArea(wall, &a), 1);
  // The wall's line runs along y 0 and its thickness of 200 lies half on each side, from -100 to
  // 100.
  EXPECT_DOUBLE_EQ(a.y1, -100);
  EXPECT_DOUBLE_EQ(a.y2, 100);
  EXPECT_DOUBLE_EQ(a.x2, 4000);
}

TEST_F(ArchTest, EveryElementKindGivesAClosedOutline) {
  struct Case {
    uint16_t kind;
    int count;
  } cases[] = {{513, 3}, {514, 3}, {517, 7}, {518, 4}, {519, 3}, {522, 5}, {523, 5}};
  for (const Case& c : cases) {
    HOB_CBziMakeParm m(0, 0);
    m.Set(c.kind, c.count);
    // The sizes are filled without regard to the kind, so one loop body serves every case.
    m.H_Box() = {300, 400};
    m.H_Cir().diameter = 300;
    m.H_Trp().size1 = 200;
    m.H_Arc() = {200, 0, 5000};
    m.H_Ply().thickness = 150;
    // Spreads the points in plan: i = 4 gives (1000, 700) and i = 7 gives (1000, 1400). Points 2
    // and 3 are overwritten next, so the loop has to run before those two lines.
    for (int i = 1; i <= c.count; ++i) m.points[i] = {1000.0 * (i % 3), 700.0 * (i / 3), 3000};
    m.points[2] = {0, 0, 0};
    m.points[3] = {4000, 0, 3000};
    m.SetHeimen();
    B_FigNode* f = bobjCreate(zum->firstSheet, m.ID(), 6, &m, 1);
    ASSERT_NE(f, nullptr) << c.kind;
    const auto& pts = hs::fig::data(f)->points;
    // Three corners and the first one repeated make 4, the least a closed outline can have.
    // Stopping here also keeps front() and back() off an empty list.
    ASSERT_GE(pts.size(), 4u) << c.kind;
    EXPECT_DOUBLE_EQ(pts.front().x, pts.back().x) << c.kind;
    EXPECT_DOUBLE_EQ(pts.front().y, pts.back().y) << c.kind;
  }
}

// How a segment meets a slab 200 thick (2800 to 3000) over x 0 to 2000, y 0 to 1000: the codes
// of the element's segment message for each way through, and the levels it answers in plan.
TEST_F(ArchTest, SlabTellsHowASegmentMeetsItAndItsLevels) {
  HOB_CBziMakeParm m(0, 0);
  m.Set(HOB_KIND_SLAB, 5);
  m.H_Ply().thickness = 200;
  m.points[1] = {0, 0, 3000};
  // Point 2 lies straight below point 1, at 3000 - 200 = 2800; the corners in plan are points 1,
  // 3, 4 and 5.
  m.points[2] = {0, 0, 2800};
  m.points[3] = {2000, 0, 3000};
  m.points[4] = {2000, 1000, 3000};
  m.points[5] = {0, 1000, 3000};
  m.SetHeimen();
  B_FigNode* slab = bobjCreate(zum->firstSheet, m.ID(), 6, &m, 1);
  ASSERT_NE(slab, nullptr);
  struct Case {
    tagRPT3 s, e;
    int code;
  } cases[] = {
      {{500, 500, 1000}, {500, 500, 5000}, HOB_SEG_PASSES},    // a riser through it
      {{500, 500, 5000}, {500, 500, 1000}, HOB_SEG_PASSES},    // downwards
      {{500, 500, 2900}, {500, 500, 5000}, HOB_SEG_LEAVES},    // starts inside
      {{500, 500, 1000}, {500, 500, 2900}, HOB_SEG_ENDS_IN},   // ends inside
      {{200, 500, 2850}, {900, 500, 2950}, HOB_SEG_INSIDE},
      {{500, 500, 1000}, {500, 500, 2800}, HOB_SEG_MISSES},    // ends on the bottom face
      {{2500, 500, 1000}, {2500, 500, 5000}, HOB_SEG_MISSES},  // beside it
      {{-500, 500, 2900}, {2500, 500, 2900}, HOB_SEG_PASSES},  // level through its thickness
      {{-500, 500, 3100}, {2500, 500, 3100}, HOB_SEG_MISSES},  // level above it
  };
  for (const Case& c : cases) {
    B_CFormVctPt f;
    f.Add(c.s);
    f.Add(c.e);
    EXPECT_EQ(bobjSend(slab, HOB_MSG_SEG_CODE, &f), c.code) << c.s.x << " " << c.s.z << " " << c.e.z;
  }
  B_CFormVctPt one;
  one.Add({0, 0, 0});
  // A single point makes no segment, so the message is refused instead of answered with one of the
  // codes.
  EXPECT_EQ(bobjSend(slab, HOB_MSG_SEG_CODE, &one), FIG_MSG_REFUSED);
  HOB_CLevelQuery q;
  q.pt = {1000, 500};
  ASSERT_EQ(bobjSend(slab, HOB_MSG_LEVELS, &q), 0);
  // The lower face is answered first, then the upper one.
  EXPECT_DOUBLE_EQ(q.level[0], 2800);
  EXPECT_DOUBLE_EQ(q.level[1], 3000);
  // x 3000 is beyond the slab's edge at 2000, so there is no level to answer.
  q.pt = {3000, 500};
  EXPECT_EQ(bobjSend(slab, HOB_MSG_LEVELS, &q), FIG_MSG_REFUSED);
}

TEST_F(ArchTest, ElementAttributesBelongToTheDrawing) {
  EXPECT_EQ(hgbZidToPtr(77), nullptr);
  HGB_CZum* a = hgbZidToPtr(uint16_t(zum->zid));
  ASSERT_NE(a, nullptr);
  // A second lookup gives the same object, so a change to the attributes through one pointer is
  // seen through the other.
  EXPECT_EQ(a, hgbZidToPtr(uint16_t(zum->zid)));
  EXPECT_EQ(a->m_Wall.GetWallAttr().kind, 517u);
}

TEST_F(ArchTest, SheetsPapersAndProgress) {
  BGB_CSheet* s = binitSheetCreate(zum, true, nullptr);
  ASSERT_NE(s, nullptr);
  // The drawing already has its first sheet, so the added one gets number 2.
  EXPECT_EQ(s->sheetNo, 2);
  s->SetSheetName("1階", 1, 0);
  EXPECT_STREQ(s->GetSheetName(), "1階");
  EXPECT_EQ(binitSheetCreate(nullptr, true, nullptr), nullptr);
  tagRAREA a3 = bgbGetStdPaper(3);
  EXPECT_DOUBLE_EQ(a3.Width(), 420);
  EXPECT_DOUBLE_EQ(a3.Height(), 297);
  // A number without a paper of its own falls back to a width of 420, the same as paper 3.
  EXPECT_DOUBLE_EQ(bgbGetStdPaper(99).Width(), 420);

  BGB_CFileAccessGrow g(100);
  EXPECT_EQ(g.IsCanceled(0), 0);
  g.Grow(500, 1);
  // The position stops at the total: growing by 500 on a total of 100 gives 100.
  EXPECT_EQ(g.Position(), 100u);
  // The next IsCanceled still answers 0; the one after it, with a Grow between them, reports the
  // cancel.
  hs::frame::setProgressCancelAfter(2);
  EXPECT_EQ(g.IsCanceled(0), 0);
  g.Grow(10, 1);
  EXPECT_NE(g.IsCanceled(0), 0);

  EXPECT_EQ(bguiChg(7), 1);
  EXPECT_EQ(BGB_sCSys.guiMode, 7);
  CString dir, title, ext;
  // Only the last dot starts the extension, so "model.v2" stays whole. The directory keeps both
  // its backslashes but not the drive, whose output is passed as null.
  bfileSplitPath("C:\\data\\model.v2.ifc", nullptr, &dir, &title, &ext);
  EXPECT_STREQ(dir, "\\data\\");
  EXPECT_STREQ(title, "model.v2");
  EXPECT_STREQ(ext, ".ifc");
}

// Each element tells the interference check what kind of element it is; a drawing element is of
// no kind.
TEST_F(ArchTest, ElementsAnswerTheirInterferenceKind) {
  const struct {
    uint16_t kind;
    int count;
    uint8_t interfere;
  } cases[] = {{513, 3, 1}, {514, 3, 1}, {517, 7, 2}, {518, 4, 2}, {519, 3, 3}, {522, 5, 4}, {523, 5, 5}};
  for (const auto& c : cases) {
    HOB_CBziMakeParm m(0, 0);
    m.Set(c.kind, c.count);
    m.H_Box() = {300, 400};
    m.H_Cir().diameter = 300;
    m.H_Trp().size1 = 200;
    m.H_Arc() = {200, 0, 5000};
    m.H_Ply().thickness = 150;
    for (int i = 1; i <= c.count; ++i) m.points[i] = {1000.0 * (i % 3), 700.0 * (i / 3), 3000};
    m.points[2] = {0, 0, 0};
    m.points[3] = {4000, 0, 3000};
    m.SetHeimen();
    B_FigNode* e = bobjCreate(zum->firstSheet, m.ID(), 6, &m, 1);
    ASSERT_NE(e, nullptr) << c.kind;
    // 99 is none of the expected kinds, so an element that answers 0 without writing k still fails
    // the check below.
    uint8_t k = 99;
    ASSERT_EQ(bobjSend(e, FIG_MSG_INTERFERE_KIND, &k), 0) << c.kind;
    EXPECT_EQ(k, c.interfere) << c.kind;
  }
  B_CFormVctPt line;
  line.SetDefault(16);
  line.Add({0, 0, 0});
  line.Add({10, 0, 0});
  B_FigNode* plain = bobjCreate(zum->firstSheet, 16, 5, &line, 1);
  uint8_t k = 99;
  // The returned 0 says the message was answered; the 0 in k is the answer itself, no kind.
  ASSERT_EQ(bobjSend(plain, FIG_MSG_INTERFERE_KIND, &k), 0);
  EXPECT_EQ(k, 0);
}

}  // namespace

// The run of the member placement object: the part taken for placement (refused with its
// message, the settings' member kind following the part), the inputs stepped forward to the
// last and back to none, and the bar's level field locked, written and read into the settings.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_Bsubset1.h"
#include "ACD_BziSizeDsp.h"
#include "ACD/AcmdAslb.h"
#include "drawing_view.h"
#include "framekit.h"
#include "part_drawing.h"
#include "part_record.h"
#include "platform/mfc/session.h"
#include "stepkit.h"
#include "win32/win32_internal.h"
#include "ventui.h"

namespace {

std::vector<uint32_t> keyedCodes() {
  std::vector<uint32_t> out;
  for (const hs::Event& e : eventsOf("keyed")) out.push_back(uint32_t(e.code));
  return out;
}

class PlacementRun : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    BGB_sCSys.curZid = zum->zid;
  }
  ACC_CBsubset1 o;
};

TEST_F(PlacementRun, APartIsTakenOrRefusedWithItsMessage) {
  struct Case {
    const char* code;
    int taken;
    uint32_t message;   // 0: none
    int kind;           // the settings' member kind after it (-1: unchanged)
  };
  const Case cases[] = {
      {"DDCTD01STT", 1, 0, 2},             // rectangular straight
      {"DSPID01STT", 1, 0, 3},             // round straight
      {"PIPEPSGP", 1, 0, 0},               // pipe
      {"DDCTQ99Z00", 0, 0x50040026u, -1},  // not in the part tables
      {"JREIR91S00", 0, 0x50040027u, -1},  // refrigerant group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    AGB_sCSys.block.kind = 7;
    hs::clearEvents();
    EXPECT_EQ(o.SetLibraryPart(c.code), c.taken);
    const std::vector<uint32_t> shown = keyedCodes();
    if (c.message) EXPECT_EQ(shown, std::vector<uint32_t>{c.message});
    else EXPECT_TRUE(shown.empty());
    EXPECT_EQ(AGB_sCSys.block.kind, c.kind < 0 ? 7 : c.kind);
    if (c.taken) {
      char text[16] = "xxxxxxxxxxxxxx";
      EXPECT_EQ(o.GetPartCodeText(text), 1);
      EXPECT_STREQ(text, c.code);
    }
  }
  EXPECT_EQ(o.GetPartCodeText(nullptr), 1);
  EXPECT_EQ(o.SetLibraryPart(nullptr), 1);
}

TEST_F(PlacementRun, TheSlabClassesThreeToEightAreTheAreaParts) {
  const struct {
    const char* code;
    int slab3to8;
  } cases[] = {{"DSNTBASEO0", 1}, {"SLEBDCTB00", 0}, {"DDCTD01STT", 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(o.SetLibraryPart(c.code), 1) << c.code;
    EXPECT_EQ(o.IsSlabClass3to8(), c.slab3to8) << c.code;
  }
}

TEST_F(PlacementRun, InputsStepToTheLastAndBackToNone) {
  ASSERT_EQ(o.SetLibraryPart("DDCTD01STT"), 1);
  tagBCD_WIZD_Save wizd{};
  o.BeginRun(&wizd);
  EXPECT_EQ(o.Sheet(), sheet);   // the current drawing's sheet
  o.SetPickCount(1);
  o.SetPickPoint({0, 0, 0});
  EXPECT_EQ(o.NextInput(), 0);
  EXPECT_EQ(o.PickCount(), 2);
  EXPECT_EQ(o.AllInputsDone(), 0);
  o.SetPickPoint({1000, 0, 0});
  // A straight takes two inputs: at the second the last one is given.
  EXPECT_EQ(o.NextInput(), 1);
  EXPECT_EQ(o.AllInputsDone(), 1);
  EXPECT_EQ(o.PickCount(), 2);
  // Back to the first input: the second point is given again, the sheet taken is the current one.
  o.SetSheetTaken(1);
  EXPECT_EQ(o.PrevInput(), 0);
  EXPECT_EQ(o.PickCount(), 1);
  EXPECT_EQ(o.AllInputsDone(), 0);
  EXPECT_EQ(o.SheetTaken(), 0);
  EXPECT_EQ(o.GetPosNum(), 0);
  // Back before the first: the engine is reset and the part stays chosen.
  EXPECT_EQ(o.PrevInput(), 1);
  EXPECT_EQ(o.PickCount(), 0);
  EXPECT_TRUE(o.HasPart());
}

TEST_F(PlacementRun, TheBarsLevelIsLockedWrittenAndTakenIntoTheSettings) {
  ASSERT_EQ(o.SetLibraryPart("DDCTD01STT"), 1);
  o.SetPickCount(1);
  ASSERT_EQ(o.CreatePanels(), 1);
  ACD_BziSizeDsp* bar = static_cast<ACD_BziSizeDsp*>(AIF_CForWardDialog::OpenBar());
  ASSERT_TRUE(bar);
  o.SetBarFLText(2650);
  EXPECT_EQ(bar->CtlText(IDC_BSB_HEIGHT), "2650");
  ASSERT_EQ(o.ValidateBar(), 1);
  o.StoreBarSettings();
  for (double v : AGB_sCSys.block.fl) EXPECT_DOUBLE_EQ(v, 2650.0);
  o.LockBarFL(1);
  EXPECT_FALSE(bar->IsCtlEnabled(IDC_BSB_HEIGHT));
  EXPECT_FALSE(bar->IsCtlEnabled(IDC_BSB_SPIN));
  o.LockBarFL(0);
  EXPECT_TRUE(bar->IsCtlEnabled(IDC_BSB_HEIGHT));
  // A value out of its range is refused and nothing is taken.
  bar->SetCtlText(IDC_BSB_W, "40000");
  EXPECT_EQ(o.ValidateBar(), 0);
  EXPECT_EQ(keyedCodes().back(), 0x404B2u);
  o.DestroyPanels();
  EXPECT_FALSE(bar->HasWindow());
  EXPECT_EQ(AIF_CForWardDialog::OpenBar(), nullptr);
}

// The second pick of a 45-degree bend nearer to its first point than the bend's width comes
// out to exactly that width along the same line; at the width or beyond it stays, and so does
// the pick of another part, of the centre base point and of the direction-point mode.
TEST_F(PlacementRun, ASecondPickOfA45DegreeBendKeepsTheBendsWidthFromTheFirst) {
  AGB_sCSys.block.wh[0][0] = 400;
  struct Case {
    const char* code;
    uint8_t basePoint, pointMode;
    double at;       // distance of the second pick along the diagonal from the first point
    double placed;   // its distance as placed
  } cases[] = {
      {"DDCTD41L00", 2, 1, 399, 400}, {"DDCTD41L00", 2, 1, 100, 400}, {"DDCTD41L00", 2, 1, 400, 400},
      {"DDCTD41L00", 2, 1, 401, 401}, {"DDCTD91L00", 2, 1, 100, 100}, {"DDCTD41L00", 1, 1, 100, 100},
      {"DDCTD41L00", 2, 0, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.at));
    ASSERT_EQ(o.SetLibraryPart(c.code), 1);
    AGB_sCSys.block.basePoint = c.basePoint;
    AGB_sCSys.pointMode = c.pointMode;
    o.SetPickCount(1);
    o.SetPickPoint({1000, 1000, 2650});
    o.SetPickCount(2);
    const double u = c.at / std::sqrt(2.0);
    o.SetPickPoint({1000 + u, 1000 + u, 2650});
    ASSERT_EQ(o.Points().size(), 2u);
    const tagRPT3 p = o.Points()[1];
    EXPECT_NEAR(std::hypot(p.x - 1000, p.y - 1000), c.placed, 1e-6);
    EXPECT_NEAR(p.x - 1000, p.y - 1000, 1e-6);   // on the same line
  }
}

// The input point's level rules: the first point of a part placed by its centre seen from above
// takes the second point's level; a straight placed by its end point seen from above writes its
// first point's level into all twenty levels; no direction code leaves both as given.
TEST_F(PlacementRun, TheInputPointsLevelsFollowTheBasePointAndDirection) {
  ASSERT_EQ(o.SetLibraryPart("DDCTD01STT"), 1);
  struct Case {
    uint8_t basePoint, dir;
    double firstZAfter, levelsAfter;
  } cases[] = {{1, 1, 3000, 0}, {2, 1, 2650, 2650}, {0, 0, 2650, 0}, {1, 2, 2650, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.basePoint) * 10 + c.dir);
    AGB_sCSys.SetAllLevels(0);
    AGB_sCSys.block.basePoint = c.basePoint;
    AGB_sCSys.block.placeDir = c.dir;
    o.SetPickCount(1);
    o.SetInputPoint({0, 0, 2650});
    o.SetPickCount(2);
    EXPECT_EQ(o.SetInputPointCopy({1000, 0, 3000}), 1);
    EXPECT_DOUBLE_EQ(o.Points()[0].z, c.firstZAfter);
    for (double v : AGB_sCSys.block.fl) EXPECT_DOUBLE_EQ(v, c.levelsAfter);
  }
}

// The part prepared with the cursor as the point of the current input: a straight has no part
// before its first point is given; with it, the part to the cursor is outlined and its figures
// are handed out, and the drawing is left as it was.
TEST_F(PlacementRun, APreparedPartGivesItsOutlineAndMakesNothing) {
  ASSERT_EQ(o.SetLibraryPart("DDCTD01STT"), 1);
  tagBCD_WIZD_Save wizd{};
  o.BeginRun(&wizd);
  o.SetPickCount(1);
  B_CListForm list;
  EXPECT_EQ(o.PrepareAt({2000, 0}, nullptr), -1);
  EXPECT_EQ(o.GetPartFigure(&list, 0), 0);
  o.SetPickPoint({0, 0, 2650});
  o.SetPickCount(2);
  EXPECT_EQ(o.PrepareAt({2000, 0}, nullptr), 0);
  EXPECT_EQ(o.GetPartFigure(&list, 0), 1);
  EXPECT_GT(list.GetEntryNum(), 0);
  EXPECT_EQ(o.GetPartFigure(nullptr, 0), 0);
  EXPECT_EQ(o.LastMade(), nullptr);
  EXPECT_TRUE(nlohmann::json::parse(hs::test::drawingJson())["figures"].empty());
}

// The standard ducts: parts of standard shape that are rectangular or round (a pipe is neither,
// an inline part no part of standard shape).
TEST_F(PlacementRun, AStandardDuctIsARectangularOrRoundPartOfStandardShape) {
  EXPECT_EQ(acmdBsubsetStdDuct(&o), 0) << "no part chosen";
  const std::pair<const char*, int> cases[] = {{"DFLXDFL001", 1}, {"DDCTD01STT", 1}, {"DSPID01STT", 1}, {"PIPEPSGP", 0}, {"DDCTDMP0VD", 0}};
  for (const auto& [code, want] : cases) {
    SCOPED_TRACE(code);
    ASSERT_EQ(o.SetLibraryPart(code), 1);
    EXPECT_EQ(acmdBsubsetStdDuct(&o), want);
  }
}

// Vertex values handed to the object reach the preview's creation: a path of a flexible duct
// turning square at (3800, 900) is rounded there at the radius the list gives it (its arc meets
// the first leg 450 back from the corner); without the list it takes the duct's own radius.
TEST_F(PlacementRun, VertexValuesHandedToTheObjectRoundThePreviewAtTheirVertex) {
  ASSERT_EQ(o.SetLibraryPart("DFLXDFL001"), 1);
  tagBCD_WIZD_Save wizd{};
  o.BeginRun(&wizd);
  o.SetPickCount(1);
  o.SetPickPoint({4500, 1500, 2650});
  o.SetPickCount(2);
  o.SetPickPoint({3800, 900, 2650});
  o.SetPickCount(3);
  const double l = std::hypot(700.0, 600.0);
  const tagRPT3 tangent{3800 + 450 * 700 / l, 900 + 450 * 600 / l, 2650};
  auto tangentShown = [&]() {
    B_CListForm list;
    EXPECT_EQ(o.PreparePreviewAt({5000, -500, 2650}, &list), 0);
    bool at = false;
    for (B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n))
      for (uint32_t i = 0; n->form && i < n->form->GetNum(); ++i) {
        const tagRPT3 p = n->form->GetPt(i);
        at = at || std::hypot(p.x - tangent.x, p.y - tangent.y) < 15;
      }
    return at;
  };
  EXPECT_FALSE(tangentShown());
  const std::vector<tagACC_BziVertexValue> values = {{3800, 900, 2650, 450}, {0, 0, 0, 999}};
  acsbSetVertexValues(&o, &values);
  EXPECT_EQ(o.VertexValues(), &values);
  EXPECT_TRUE(tangentShown());
  acsbSetVertexValues(&o, nullptr);
  EXPECT_FALSE(tangentShown());
}

// The snap state is the object's: a snap to the open end of a round duct keeps the duct as the
// snap member and counts the snap; a point away from any end changes neither; a reset clears the
// count and keeps the member; a new run forgets both.
TEST_F(PlacementRun, ASnapKeepsItsMemberAndCountUntilReset) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DSPID01STT", {0, 0, 2650}, {{1000, 0, 2650}, {0, 0, 2651}});
  for (auto& d : attr.dia) d = 200;
  B_FigNode* duct = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(duct);
  ASSERT_EQ(o.SetLibraryPart("DFLXDFL001"), 1);
  tagBCD_WIZD_Save wizd{};
  o.BeginRun(&wizd);
  o.SetPickCount(1);
  tagRPT3 seg[2];
  B_FigNode* met = nullptr;
  ASSERT_EQ(o.SnapPoint(zum->zid, {1003, 2}, seg, &met), 1);
  EXPECT_EQ(met, duct);
  EXPECT_DOUBLE_EQ(seg[1].x, 1000);
  EXPECT_DOUBLE_EQ(seg[1].z, 2650);
  EXPECT_EQ(o.SnapMember(), duct);
  EXPECT_EQ(o.SnapCount(), 1);
  EXPECT_EQ(o.SnapPoint(zum->zid, {500, 3000}, seg, &met), 0);
  EXPECT_EQ(o.SnapCount(), 1);
  ASSERT_EQ(o.SnapPoint(zum->zid, {-2, 1}, seg, &met), 1);
  EXPECT_DOUBLE_EQ(seg[1].x, 0);
  EXPECT_EQ(o.SnapCount(), 2);
  acsbResetSnap(&o);
  EXPECT_EQ(o.SnapCount(), 0);
  EXPECT_EQ(o.SnapMember(), duct);
  acsbAttachWizard(&o, &wizd);
  EXPECT_EQ(o.SnapMember(), nullptr);
}

}  // namespace

// The angles of the twisted duct fittings on the placement bar (which of the two a part code
// takes, and what the settings keep of an angle chosen or typed), and the member view panel of
// a member drawn in several views.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "codekit.h"
#include "drawing_view.h"
#include "framekit.h"
#include "host_test.h"
#include "ventui.h"
#include "win32/paint_record.h"

namespace {

class PlacementBar : public HostTest {
 protected:
  void TearDown() override {
    if (bar.HasWindow()) bar.DestroyWindow();
    HostTest::TearDown();
  }
  // The bar for a rectangular part of the code, or a round one.
  void open(const char* code, bool rect = true) {
    bar.m_code = code;
    bar.m_sized = true;
    bar.m_twoSizes = rect;
    bar.m_W = 400;
    bar.m_H = rect ? 300 : 0;
    ASSERT_TRUE(bar.Create(ACD_BZISIZEDSP_TEMPLATE, bwndGetMainFrame()));
  }
  ACD_BziSizeDsp bar;
};

TEST_F(PlacementBar, ATwistedFittingTakesTheAnglesOfItsCode) {
  struct Case {
    const char* code;
    bool rect, shown, angle1, angle2;
  };
  const Case cases[] = {
      {"DDCTDX2W00", true, true, true, true},   {"DDCTDX2W06", true, true, true, true},
      {"DDCTDX2L00", true, true, false, true},  {"DDCTDX2L06", true, true, false, true},
      {"DDCTDX1L00", true, true, true, false},  {"DDCTD01STT", true, true, false, false},
      {"DSPIDX1L00", false, false, false, false},
  };
  for (const Case& c : cases) {
    open(c.code, c.rect);
    EXPECT_EQ(bar.IsCtlVisible(IDC_BSB_ANGLE1), c.shown) << c.code;
    EXPECT_EQ(bar.IsCtlVisible(IDC_BSB_ANGLE2), c.shown) << c.code;
    EXPECT_EQ(bar.IsCtlEnabled(IDC_BSB_ANGLE1), c.angle1) << c.code;
    EXPECT_EQ(bar.IsCtlEnabled(IDC_BSB_ANGLE2), c.angle2) << c.code;
    bar.DestroyWindow();
  }
}

TEST_F(PlacementBar, AnAngleOfTenOrAboveNinetyIsKeptAsNinety) {
  open("DDCTDX2W00");
  EXPECT_EQ(bar.CtlText(IDC_BSB_ANGLE1), "90.0");
  struct Case {
    const char* typed;
    double kept;
    const char* shown;
  };
  const Case cases[] = {{"10", 90.0, "90.0"},    {"10.1", 10.1, "10.1"}, {"45", 45.0, "45.0"},
                        {"90", 90.0, "90.0"},    {"95", 90.0, "90.0"},   {"44.96", 44.96, "45.0"},
                        {"", 90.0, "90.0"}};
  for (const Case& c : cases) {
    bar.UserSetText(IDC_BSB_ANGLE2, c.typed);
    EXPECT_DOUBLE_EQ(AGB_sCSys.twistAngle[1], c.kept) << c.typed;
    EXPECT_EQ(bar.CtlText(IDC_BSB_ANGLE2), c.shown) << c.typed;
  }
  // An item chosen from the list is kept at once.
  bar.UserSelect(IDC_BSB_ANGLE1, 2);
  EXPECT_DOUBLE_EQ(AGB_sCSys.twistAngle[0], 45.0);
  bar.UserSelect(IDC_BSB_ANGLE1, 0);
  EXPECT_DOUBLE_EQ(AGB_sCSys.twistAngle[0], 15.0);
  // Reading the bar and storing its fields takes the angles of both fields.
  bar.SetCtlText(IDC_BSB_ANGLE1, "30");
  bar.SetCtlText(IDC_BSB_ANGLE2, "8");
  bar.SetCtlText(IDC_BSB_HEIGHT, "2650");
  bar.SetCtlText(IDC_BSB_W, "400");
  bar.SetCtlText(IDC_BSB_H, "300");
  ASSERT_EQ(bar.ReadValues(), 1);
  bar.StoreAngles();
  EXPECT_DOUBLE_EQ(AGB_sCSys.twistAngle[0], 30.0);
  EXPECT_DOUBLE_EQ(AGB_sCSys.twistAngle[1], 90.0);
}

class ViewPanel : public HostTest {
 protected:
  void TearDown() override {
    panel.DestroyWindow();
    HostTest::TearDown();
  }
  void open(const char* code) {
    panel.SetCode(code);
    ASSERT_TRUE(panel.Create(ACD_BZI_DENPYO_TEMPLATE, bwndGetMainFrame()));
  }
  ACD_Bzi_Denpyo panel;
};

TEST_F(ViewPanel, AStoredViewTheMemberHasNotGivesWayToTheViewTheHostAnswers) {
  AGB_sCSys.lastView = 9;
  open("DSNTD01SED");
  EXPECT_EQ(panel.View(), 1);
  EXPECT_EQ(AGB_sCSys.lastView, 1);
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(panel.IsCtlEnabled(1099 + k), k <= 5) << k;
    EXPECT_EQ(panel.IsCtlChecked(1099 + k), k == 1 ? 1 : 0) << k;
  }
  EXPECT_GT(panel.Outline(2).GetEntryNum(), 0u);
}

// Each view button shows the member's outline in its view, in blue, inside its face less a
// fifth of its size on each side; the buttons of views the member has not show their frames only.
TEST_F(ViewPanel, EachViewButtonShowsTheMembersOutlineInItsViewInsideItsFace) {
  AGB_sCSys.lastView = 1;
  open("DSNTD01SED");
  panel.ShowWindow(SW_SHOW);
  for (int k = 1; k <= 15; ++k) InvalidateRect(panel.CtlHwnd(1099 + k), nullptr, TRUE);
  hs::paintInvalidWindows();
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    HWND b = panel.CtlHwnd(1099 + k);
    ASSERT_NE(b, nullptr);
    RECT r{};
    GetClientRect(b, &r);
    const LONG dx = LONG((r.right - r.left) * 0.2), dy = LONG((r.bottom - r.top) * 0.2);
    int blue = 0, frames = 0;
    for (const hs::PaintCall& c : hs::lastPaint(b)) {
      if (c.kind != hs::PaintCall::Line) continue;
      if (c.color != COLORREF(0xFF0000)) {
        ++frames;
        continue;
      }
      ++blue;
      for (const POINT& p : c.points) {
        EXPECT_GE(p.x, r.left + dx);
        EXPECT_LE(p.x, r.right - dx);
        EXPECT_GE(p.y, r.top + dy);
        EXPECT_LE(p.y, r.bottom - dy);
      }
    }
    EXPECT_GE(frames, 12);   // the panel's frame, then the framework's two
    EXPECT_EQ(blue > 0, k <= 5);
  }
  // The preview of control 1664 is handed the current parameter number.
  panel.SetParmNo(3);
  panel.UserClick(1099 + 2);
  EXPECT_EQ(panel.Preview().GetCommandCurParm(), 1);
  EXPECT_EQ(panel.Preview().GetDrawFigName(), "DSNTD01SED");
}

TEST_F(ViewPanel, ASupportStandsOnItsEndPoint) {
  AGB_sCSys.lastBasePoint = 1;
  open("DSNTD01SED");
  EXPECT_EQ(panel.CtlText(IDC_BDP_BASE), "端点");
  EXPECT_FALSE(panel.IsCtlEnabled(IDC_BDP_BASE));
  EXPECT_EQ(panel.BasePoint(), 2);
  EXPECT_EQ(AGB_sCSys.lastBasePoint, 2);
}

TEST_F(ViewPanel, AViewChosenIsKeptAndTheCheckedOneChangesNothing) {
  AGB_sCSys.lastView = 3;
  open("DSNTD01SEC");
  ASSERT_EQ(panel.View(), 3);
  panel.SetParmNo(4);
  panel.UserClick(1099 + 3);
  EXPECT_EQ(panel.ParmNo(), 4);
  EXPECT_EQ(panel.IsCtlChecked(1099 + 3), 1);
  panel.UserClick(1099 + 2);
  EXPECT_EQ(panel.View(), 2);
  EXPECT_EQ(panel.ParmNo(), 1);
  EXPECT_EQ(AGB_sCSys.lastView, 2);
  EXPECT_EQ(panel.IsCtlChecked(1099 + 2), 1);
  EXPECT_EQ(panel.IsCtlChecked(1099 + 3), 0);
}

// The view a member is placed in is its placement direction: from above 1, the front 2, the
// right 3, the left 4, behind 5; a view it cannot be shown in places it from above.
TEST_F(ViewPanel, TheViewChosenIsThePlacementDirection) {
  AGB_sCSys.lastView = 4;
  AGB_sCSys.block.placeDir = 0;
  open("DSNTD01SED");
  EXPECT_EQ(AGB_sCSys.block.placeDir, 4);
  EXPECT_EQ(AGB_sCSys.block.basePoint, 2);
  for (int view : {2, 3, 5, 1, 4}) {
    panel.UserClick(1099 + view);
    EXPECT_EQ(AGB_sCSys.block.placeDir, view) << view;
  }
  panel.DestroyWindow();
  AGB_sCSys.lastView = 12;
  open("DSNTD01SED");
  EXPECT_EQ(AGB_sCSys.block.placeDir, 1);
}

TEST_F(ViewPanel, AMemberWithoutViewsGetsNoPanel) {
  panel.SetCode("DDCTD01STT");
  EXPECT_FALSE(panel.Create(ACD_BZI_DENPYO_TEMPLATE, bwndGetMainFrame()));
  EXPECT_FALSE(panel.IsCreated());
}

}  // namespace

namespace {

class PlacementBarControls : public PlacementBar {
 protected:
  void SetUp() override {
    PlacementBar::SetUp();
    shoki = ZGB_sCSys.GetShoki(hs::test::drawing());
    ASSERT_TRUE(shoki);
    BGB_sCSys.curZid = hs::test::drawing()->zid;
  }
  ZGB_CShoki* shoki = nullptr;
};

// The usages of the member kind's group are listed, the kind's own chosen; a usage chosen on the
// combo is the kind's from then on.
TEST_F(PlacementBarControls, TheUsageComboListsTheKindsUsagesAndKeepsTheOneChosen) {
  for (auto& y : shoki->ductYoto) y.inUse = 0;
  std::snprintf(shoki->ductYoto[3].name, sizeof shoki->ductYoto[3].name, "%s", "給気");
  std::snprintf(shoki->ductYoto[5].name, sizeof shoki->ductYoto[5].name, "%s", "排気");
  shoki->ductYoto[3].inUse = shoki->ductYoto[5].inUse = 1;
  AGB_sCSys.block.kind = 2;
  AGB_sCSys.block.yoto[2] = 5;
  open("DDCTD01STT");
  ASSERT_EQ(bar.ComboCount(IDC_BSB_YOTO), 2);
  EXPECT_EQ(bar.ComboItemText(IDC_BSB_YOTO, bar.ComboGetCurSel(IDC_BSB_YOTO)), "排気");
  bar.UserSelect(IDC_BSB_YOTO, 0);
  EXPECT_EQ(AGB_sCSys.block.yoto[2], 3);
  // A part of a fixed kind keeps its usage: the combo is locked.
  bar.DestroyWindow();
  bar.m_bFixedKind = 1;
  open("SLEBDCTB00");
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_BSB_YOTO));
}

// The size spins step by the rounding steps of the drawing's settings (the step of the range the
// size leaves from), each step kept in the slot of the size index; a pipe size has no spin.
TEST_F(PlacementBarControls, TheSizeSpinsStepByTheRoundingStepsOfTheSettings) {
  shoki->marume.rectThreshold = 1000;
  shoki->marume.rectStepBelow = 50;
  shoki->marume.rectStepFrom = 100;
  AGB_sCSys.block.kind = 2;
  open("DDCTD01STT");
  struct Case {
    int spin;
    const char* from;
    const char* dir;
    const char* shown;
  };
  const Case cases[] = {
      {IDC_BSB_W_SPIN, "400", "up", "450"},   {IDC_BSB_W_SPIN, "420", "up", "450"},
      {IDC_BSB_W_SPIN, "420", "down", "400"}, {IDC_BSB_W_SPIN, "950", "up", "1000"},
      {IDC_BSB_W_SPIN, "1000", "up", "1100"}, {IDC_BSB_W_SPIN, "1000", "down", "950"},
      {IDC_BSB_H_SPIN, "300", "up", "350"},
  };
  for (const Case& c : cases) {
    const int edit = c.spin == IDC_BSB_W_SPIN ? IDC_BSB_W : IDC_BSB_H;
    bar.SetCtlText(edit, c.from);
    bar.UserSpin(c.spin, std::string(c.dir) == "up" ? 1 : -1);
    EXPECT_EQ(bar.CtlText(edit), c.shown) << c.from << " " << c.dir;
    EXPECT_EQ(AGB_sCSys.block.wh[0][c.spin == IDC_BSB_W_SPIN ? 0 : 1], std::atoi(c.shown));
  }
  bar.DestroyWindow();
  AGB_sCSys.block.kind = 0;
  bar.m_twoSizes = false;
  bar.m_pipe = true;
  ASSERT_TRUE(bar.Create(ACD_BZISIZEDSP_TEMPLATE, bwndGetMainFrame()));
  EXPECT_FALSE(bar.IsCtlVisible(IDC_BSB_W_SPIN));
}

// The level spin steps the level field by the drawing's level pitch when its settings use it,
// else by the host's level step; the up arrow raises.
TEST_F(PlacementBarControls, TheLevelSpinStepsByTheLevelPitch) {
  open("DDCTD01STT");
  bar.SetFLText(2600);
  shoki->general.levelStepOn = 1;
  shoki->general.levelStep = 25;
  bar.UserSpin(IDC_BSB_SPIN, 1);
  EXPECT_EQ(bar.CtlText(IDC_BSB_HEIGHT), "2625");
  shoki->general.levelStepOn = 0;
  BGB_sCSys.levelStep = 100;
  bar.UserSpin(IDC_BSB_SPIN, -1);
  EXPECT_EQ(bar.CtlText(IDC_BSB_HEIGHT), "2525");
}

// A size handed forward is taken when its shape is the member kind's, else passed on.
TEST_F(PlacementBarControls, AForwardedSizeOfTheKindsShapeIsTakenIntoTheSizeSlot) {
  open("DDCTD01STT");
  AGB_sCSys.block.kind = 2;
  tagAIF_ForWardParm rect{1, 600, 400}, round{2, 250, 0};
  bar.ForWardSize(&round);   // a round size for a rectangular duct: not taken
  EXPECT_NE(AGB_sCSys.block.diameter[0], 250);
  EXPECT_NE(bar.CtlText(IDC_BSB_W), "250");
  bar.ForWardSize(&rect);
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 600);
  EXPECT_EQ(AGB_sCSys.block.wh[0][1], 400);
  EXPECT_EQ(bar.CtlText(IDC_BSB_W), "600");
  EXPECT_EQ(bar.CtlText(IDC_BSB_H), "400");
}

// The bases, mounts and spaces are placed at level 0: their level index is locked, whatever the
// case of their code; a line member (parametric) locks the pop-in switch off.
TEST_F(PlacementBarControls, LevelFixedCodesAndParametricMembersLockTheirControls) {
  open("dsntbaseo0");
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_BSB_FL_INDEX));
  bar.DestroyWindow();
  open("DDCTD01STT");
  EXPECT_TRUE(bar.IsCtlEnabled(IDC_BSB_FL_INDEX));
  EXPECT_TRUE(bar.IsCtlEnabled(IDC_BSB_POPIN));
  bar.DestroyWindow();
  bar.m_bParametric = 1;
  open("DSPIDFLX01");
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_BSB_POPIN));
  EXPECT_EQ(bar.IsCtlChecked(IDC_BSB_POPIN), 0);
}

}  // namespace

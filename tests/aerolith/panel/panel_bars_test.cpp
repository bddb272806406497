// The route bar base, the move bar and the spacing bar on the stand-in host.
#include <gtest/gtest.h>

#include "ACD_Rot5.h"
#include "Acd_Rot2.h"
#include "Acd_RotD.h"
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// Works the bars as a user would, by opening them, clicking and typing, then checks control texts,
// posted messages and the values handed back. SetUp gives each test a current drawing with one
// sheet and one member whose figure lies on it. The switch code and the up and down flags are
// reached through static methods of Acd_RootBaseDlg and so shared by the bars, which is why tests
// set them before relying on them. Sending a command also needs the host windows, which a test
// creates itself.
class BarTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::newDrawing();
    BGB_sCSys.curZid = zum->zid;
    sheet = hs::test::addSheet(zum, "1F");
    member.node = hs::test::makeFigure(sheet, 0x500);
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
  tagACD_MemberRef member{0, 0, nullptr};
};

// ---- bar base ---------------------------------------------------------------------------------------

TEST_F(BarTest, SwitchNeedsPermissionAndASentText) {
  Acd_RootUpDown bar;
  // A code other than 0 is set first, so that a refused switch can be told from one that clears
  // the code.
  Acd_RootBaseDlg::SetSwitchCode(3);
  EXPECT_FALSE(bar.PostSwitchCommand(4));   // forbidden: the code stays
  EXPECT_EQ(Acd_RootBaseDlg::GetSwitchCode(), 3);

  bar.SetSwitchEnabled(1);
  hs::app::ensureWindows();
  EXPECT_TRUE(bar.PostSwitchCommand(4));
  EXPECT_EQ(Acd_RootBaseDlg::GetSwitchCode(), 5);
  int index = -1;
  // The result is false for code 5, but the index is filled in all the same: 5 less 1 is 4.
  EXPECT_FALSE(bar.GetSwitchedIndex(&index));   // 5 is the refrigerant code
  EXPECT_EQ(index, 4);
  char typed[64] = {0};
  GetWindowTextA(hs::app::commandEdit(), typed, sizeof(typed));
  EXPECT_STREQ(typed, "reibai 501");   // typed into the command box, Enter posted
  bar.ResetSwitch();
  EXPECT_EQ(Acd_RootBaseDlg::GetSwitchCode(), 0);

  // With the first point handed over, the text carries it and goes by message.
  bar.pendingSheet = sheet;
  // Seen from the origin this point lies at 90 degrees. With the coordinate axis turned by 30 the
  // text must give 60.
  bar.pendingPoint = tagRPT{0, 100};
  bar.pendingSet = 1;
  // The angle is read against the drawing's coordinate axis.
  BGB_sCSys.coordAngle = 30;
  BGB_sCSys.coordAngleOn = 1;
  EXPECT_TRUE(bar.PostSwitchCommand(4));
  BGB_sCSys.coordAngleOn = 0;
  // The first point is used up by the switch, so a later one does not send it again.
  EXPECT_EQ(bar.pendingSet, 0);
  // Eleven characters cover the caret, the nine of "60.000000" and the comma.
  EXPECT_EQ(bar.Switcher()->argText.Left(11), CString("^60.000000,"));
  // The loop empties the queue, and rfind from position 0 accepts only a text that begins with the
  // command.
  bool posted = false;
  hs::PostedMessage m;
  while (hs::popPostedMessage(m)) posted |= m.msg == hs::kCommandTextMessage && m.text.rfind("reibai 501 ^", 0) == 0;
  EXPECT_TRUE(posted);
}

TEST_F(BarTest, FailedSendClearsTheCode) {
  // No host windows: there is no command-input box to send to.
  Acd_RootUpDown bar;
  // Switching is allowed here, so the failure comes from the missing command box. Unlike a
  // forbidden switch, which keeps the code, a failed send resets it to 0.
  bar.SetSwitchEnabled(1);
  Acd_RootBaseDlg::SetSwitchCode(2);
  EXPECT_FALSE(bar.PostSwitchCommand(4));
  EXPECT_EQ(Acd_RootBaseDlg::GetSwitchCode(), 0);
}

// Up alone gives 1, down alone 2 and both 3. An up flag of 2 gives 3 by itself, without the down
// flag.
TEST_F(BarTest, RiseDropModeAndKindHelpers) {
  struct Case {
    int16_t up, down;
    int mode;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}, {2, 0, 3}};
  for (const auto& c : cases) {
    Acd_RootBaseDlg::SetUpFlag(c.up);
    Acd_RootBaseDlg::SetDownFlag(c.down);
    EXPECT_EQ(Acd_RootBaseDlg::GetUpDownMode(), c.mode) << c.up << "," << c.down;
  }
  Acd_RootBaseDlg::ClearUpDownMode();
  EXPECT_EQ(Acd_RootBaseDlg::GetUpDownMode(), 0);

  EXPECT_FALSE(acdRouteKindAllows(3, 21));
  EXPECT_TRUE(acdRouteKindAllows(0, 21));
  EXPECT_FALSE(acdRouteKindAllows(2, 24));
  EXPECT_TRUE(acdRouteKindAllows(3, 24));
  EXPECT_TRUE(acdRouteKindAllows(4, 21));
  EXPECT_FALSE(acdRouteKindAllows(4, 0));

  Acd_RootUpDown bar;
  EXPECT_EQ(bar.GetKindCode(4), 5);
  // An index outside the table gives code 0. In the other direction an unknown code gives index 0,
  // the same as code 1, so the index alone does not tell whether the code was known.
  EXPECT_EQ(bar.GetKindCode(7), 0);
  EXPECT_EQ(bar.GetKindIndex(1), 0);
  EXPECT_EQ(bar.GetKindIndex(9), 0);
}

// ---- move bar -----------------------------------------------------------------------------------------

TEST_F(BarTest, MoveBarFallsBackToMovingAlongTheSlope) {
  ACD_CRot2MovPtnDlg bar;
  Z_CNodeArray moving;
  moving.Add(member.node);
  tagACD_MovePtnParm parm{2, 1, &member, 1, 1, 0, 0, moving, {}};
  EXPECT_FALSE(bar.Open(ACD_ROT2_TEMPLATE, hs::app::mainFrame(), &parm, 1));   // no use flag
  bar.SetUseFlag(1);
  ASSERT_TRUE(bar.Open(ACD_ROT2_TEMPLATE, hs::app::mainFrame(), &parm, 1));
  // The 2 asked for in parm is not taken over: keeping the level is disabled here, and the bar
  // starts with method 0.
  EXPECT_EQ(bar.method, 0);
  EXPECT_EQ(bar.side, 0);   // reset: c1 is 1
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_ROT2_KEEP_LEVEL));
  EXPECT_TRUE(bar.IsSwitchEnabled());
  EXPECT_EQ(bar.previewHandle, 0u);   // nothing outlined: nothing shown
  bar.UserClick(IDC_ROT2_KEEP_SLOPE);
  EXPECT_FALSE(bar.IsSwitchEnabled());
  int32_t method = -1, side = -1;
  bar.GetMoveValues(&method, &side);
  EXPECT_EQ(method, 1);
  // Keeping the slope has disabled the switch, so moving along the slope must be chosen again
  // before the side can be changed.
  bar.UserClick(IDC_ROT2_ALONG);
  bar.UserClick(IDC_ROT2_SWITCH);
  bar.GetMoveValues(&method, &side);
  EXPECT_EQ(method, 0);
  EXPECT_EQ(side, 1);
  EXPECT_EQ(bar.changed, 1);
  // The clicks only mark the bar as changed; FlushChange clears the mark and requests the redraw.
  bar.FlushChange();
  EXPECT_EQ(bar.changed, 0);
  EXPECT_EQ(BGB_sCSys.redraw, 1);
}

TEST_F(BarTest, MoveBarSwitchNeedsBothConditions) {
  ACD_CRot2MovPtnDlg bar;
  bar.SetUseFlag(1);
  // The value after the member count and the last argument of Open are both 0 here, where the test
  // above has 1. Clicking ALONG, which goes with an enabled switch there, leaves it disabled.
  tagACD_MovePtnParm parm{0, 0, &member, 1, 0, 1, 0, {}, {}};
  ASSERT_TRUE(bar.Open(ACD_ROT2_TEMPLATE, hs::app::mainFrame(), &parm, 0));
  EXPECT_FALSE(bar.IsSwitchEnabled());
  EXPECT_TRUE(bar.IsCtlEnabled(IDC_ROT2_KEEP_LEVEL));
  bar.UserClick(IDC_ROT2_ALONG);
  EXPECT_FALSE(bar.IsSwitchEnabled());

  // On a bar that was never opened the method is left as the caller set it while the side becomes
  // 0, so the caller must give method a starting value.
  ACD_CRot2MovPtnDlg unused;
  int32_t method = 7, side = 7;
  unused.GetMoveValues(&method, &side);
  EXPECT_EQ(method, 7);
  EXPECT_EQ(side, 0);
}

// ---- spacing bar ----------------------------------------------------------------------------------------

TEST_F(BarTest, SpacingUnitToggleConvertsByTheSheetScale) {
  // One unit on paper is 50 in real size, so the toggle turns 1500 into 75000 and the list entry
  // 250 into 12500, and a second toggle divides again.
  zum->scale2 = 50;
  ACD_CDlgRot5 bar;
  bar.member = &member;
  tagACD_RouteSpacePanelState parm;
  parm.realSize = 0;
  parm.spacings = {100, 250};
  ASSERT_TRUE(bar.ShowBar(ACD_ROT5_TEMPLATE, hs::app::mainFrame(), &parm));
  EXPECT_EQ(bar.CtlText(IDC_ROT5_UNIT), "出力時");
  EXPECT_EQ(bar.ComboItemText(IDC_ROT5_SPACING, 1), "250.00");
  HWND combo = bar.CtlHwnd(IDC_ROT5_SPACING);
  ASSERT_TRUE(hs::setControlValue(combo, "1500"));
  bar.UserClick(IDC_ROT5_UNIT);
  EXPECT_EQ(bar.CtlText(IDC_ROT5_UNIT), "実寸法");
  EXPECT_EQ(bar.CtlText(IDC_ROT5_SPACING), "75000.00");
  EXPECT_EQ(bar.ComboItemText(IDC_ROT5_SPACING, 1), "12500.00");
  bar.UserClick(IDC_ROT5_UNIT);
  EXPECT_EQ(bar.CtlText(IDC_ROT5_SPACING), "1500.00");
  // A text that is no decimal text is typed back unchanged.
  for (const char* t : {"12a", ""}) {
    ASSERT_TRUE(hs::setControlValue(combo, t));
    bar.UserClick(IDC_ROT5_UNIT);
    EXPECT_EQ(bar.CtlText(IDC_ROT5_SPACING), t);
  }
  tagACD_RouteSpacePanelState out;
  // Four toggles have brought the bar back to its first unit, so the spacings come out as they
  // were given. The typed text is no list entry, hence the index of -1.
  bar.GetResult(&out);
  EXPECT_EQ(out.realSize, bar.unitMode);
  EXPECT_EQ(out.spacings, parm.spacings);
  EXPECT_EQ(out.selIndex, -1);
}

// A spacing whose value in the other unit cannot be written out whole is refused by the unit
// toggle: the bar beeps and keeps its unit and the typed text, rather than showing a cut value.
TEST_F(BarTest, SpacingUnitToggleRefusesASpacingTooLongToShow) {
  zum->scale2 = 50;
  ACD_CDlgRot5 bar;
  bar.member = &member;
  tagACD_RouteSpacePanelState parm;
  parm.realSize = 0;
  parm.spacings = {100};
  ASSERT_TRUE(bar.ShowBar(ACD_ROT5_TEMPLATE, hs::app::mainFrame(), &parm));
  HWND combo = bar.CtlHwnd(IDC_ROT5_SPACING);
  // Times 50 this is about 5 x 10^63, which takes 64 digits before the decimals. The text of 400
  // ones is beyond the range of a double altogether.
  const std::string huge = std::string(62, '9') + ".5";
  for (const std::string& t : {huge, std::string(400, '1')}) {
    SCOPED_TRACE(t.size());
    ASSERT_TRUE(hs::setControlValue(combo, t));
    // Clearing the events ties the beep found below to this click and not to the round before.
    hs::clearEvents();
    bar.UserClick(IDC_ROT5_UNIT);
    EXPECT_EQ(bar.unitMode, 0);
    EXPECT_EQ(bar.CtlText(IDC_ROT5_UNIT), "出力時");
    EXPECT_EQ(bar.CtlText(IDC_ROT5_SPACING), t);
    bool beeped = false;
    for (const hs::Event& e : hs::events()) beeped |= e.kind == "beep";
    EXPECT_TRUE(beeped);
  }
  // A long spacing that still fits is converted with its decimals.
  ASSERT_TRUE(hs::setControlValue(combo, "123456789012.25"));
  // 123456789012.25 x 50 = 6172839450612.50, still short enough to be written whole.
  bar.UserClick(IDC_ROT5_UNIT);
  EXPECT_EQ(bar.CtlText(IDC_ROT5_SPACING), "6172839450612.50");
}

// The preselected spacing is shown even while its box is disabled. Clicking KEEP again frees the
// inputs, and ACQUIRE then sets pickSpacing and posts message 1500 with 13, leaving the selection
// at 0.
TEST_F(BarTest, SpacingKeepDisablesTheInputs) {
  ACD_CDlgRot5 bar;
  tagACD_RouteSpacePanelState parm;
  parm.keepSpacing = 1;
  parm.spacings = {100};
  parm.selIndex = 0;
  ASSERT_TRUE(bar.ShowBar(ACD_ROT5_TEMPLATE, hs::app::mainFrame(), &parm));
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_ROT5_SPACING));
  EXPECT_EQ(bar.CtlText(IDC_ROT5_SPACING), "100.00");
  bar.UserClick(IDC_ROT5_KEEP);
  EXPECT_TRUE(bar.IsCtlEnabled(IDC_ROT5_ACQUIRE));
  bar.UserClick(IDC_ROT5_ACQUIRE);
  tagACD_RouteSpacePanelState out;
  bar.GetResult(&out);
  EXPECT_EQ(out.keepSpacing, 0);
  EXPECT_EQ(out.pickSpacing, 1);
  EXPECT_EQ(out.selIndex, 0);
  bool posted = false;
  hs::PostedMessage m;
  while (hs::popPostedMessage(m)) posted |= m.msg == 1500 && m.wp == 13;
  EXPECT_TRUE(posted);
}

// A sign counts as no decimal text, just like a letter or an empty text. Rounding keeps two
// decimals, with the 5 of 12.345 going up.
TEST(DecimalText, DigitsAndPointsOnly) {
  EXPECT_TRUE(acdIsDecimalText("12.5"));
  EXPECT_FALSE(acdIsDecimalText(""));
  EXPECT_FALSE(acdIsDecimalText("-1"));
  EXPECT_FALSE(acdIsDecimalText("12a"));
  EXPECT_DOUBLE_EQ(acdRoundToScale("12.345", 1, nullptr), 12.35);
}

}  // namespace

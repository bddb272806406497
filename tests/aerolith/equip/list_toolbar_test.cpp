// The two-button toolbar of the table reorder panels: flat only with a common-control library
// of 4.71 or later, its images and tooltips, its place in each panel, and its buttons enabled by
// the picked block's move flags.
#include <gtest/gtest.h>

#include "ACD_LIST2.h"
#include "ACD_LstUpDn.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/winver.h"

namespace {

class ListToolbar : public HostTest {};

// The toolbar's top left corner in its dialog's client area.
POINT placeIn(const CWnd& bar, const CWnd& dlg) {
  RECT r{};
  bar.GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  return POINT{r.left, r.top};
}

TEST_F(ListToolbar, FlatFromVersion471WithItsImagesAndTips) {
  struct Case {
    uint32_t version;
    bool flat;
  } cases[] = {{0x00040046, false}, {0x00040047, true}, {0x00060000, true}};
  for (const Case& c : cases) {
    hs::setFileVersion("comctl32.dll", c.version, 0);
    ACD_CListUpDnDlg panel;
    ASSERT_TRUE(panel.Create(ACD_LISTUPDN_TEMPLATE, hs::app::mainFrame()));
    const ACD_CListUpDnToolbar& bar = panel.m_toolbar;
    ASSERT_TRUE(bar.m_hWnd);
    EXPECT_EQ((bar.GetStyle() & TBSTYLE_FLAT) != 0, c.flat) << std::hex << c.version;
    EXPECT_TRUE(bar.GetStyle() & CCS_NORESIZE);
    EXPECT_EQ(bar.GetDlgCtrlID(), 0xE800);
    EXPECT_EQ(bar.ButtonImage(IDC_LISTUPDN_UP), "aerolith.dll#501.10");
    EXPECT_EQ(bar.ButtonImage(IDC_LISTUPDN_DOWN), "aerolith.dll#501.11");
    EXPECT_EQ(bar.Width(), 32);   // two 16 x 15 buttons
    EXPECT_EQ(bar.Height(), 15);
    const POINT at = placeIn(bar, panel);
    EXPECT_EQ(at.x, 14);
    EXPECT_EQ(at.y, 16);
    ASSERT_TRUE(bar.ToolTip());
    EXPECT_EQ(bar.ToolTip()->TextAt(&bar, POINT{8, 7}), "１つ上に移動");
    EXPECT_EQ(bar.ToolTip()->TextAt(&bar, POINT{24, 7}), "１つ下に移動");
    panel.DestroyWindow();
  }
  hs::setFileVersion("comctl32.dll", 0, 0);   // no version resource: not flat either
  ACD_CListUpDnDlg panel;
  ASSERT_TRUE(panel.Create(ACD_LISTUPDN_TEMPLATE, hs::app::mainFrame()));
  EXPECT_FALSE(panel.m_toolbar.GetStyle() & TBSTYLE_FLAT);
}

TEST_F(ListToolbar, ButtonsFollowTheMoveFlagsInBothPanels) {
  ACD_CListUpDnDlg outlets;
  ACD_LIST2 fixtures;
  ASSERT_TRUE(outlets.Create(ACD_LISTUPDN_TEMPLATE, hs::app::mainFrame()));
  ASSERT_TRUE(fixtures.Create(ACD_LIST2_TEMPLATE, hs::app::mainFrame()));
  // The fixture panel's toolbar takes the place of its placeholder label.
  const RECT label = fixtures.CtlRect(IDC_LIST2_BAR_PLACE);
  const POINT at = placeIn(fixtures.m_toolbar, fixtures);
  EXPECT_EQ(at.x, label.left);
  EXPECT_EQ(at.y, label.top);

  struct Case {
    int up, down;
  } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Case& c : cases) {
    tagACL_ListSel sel;
    sel.row = 2;
    sel.canUp = c.up;
    sel.canDown = c.down;
    outlets.SetSelection(&sel);
    fixtures.SetSelection(&sel);
    for (const CToolBarCtrl* bar : {static_cast<CToolBarCtrl*>(&outlets.m_toolbar), static_cast<CToolBarCtrl*>(&fixtures.m_toolbar)}) {
      EXPECT_EQ(bar->IsButtonEnabled(IDC_LISTUPDN_UP) != 0, c.up != 0);
      EXPECT_EQ(bar->IsButtonEnabled(IDC_LISTUPDN_DOWN) != 0, c.down != 0);
    }
  }
  // No block: both buttons go off and the record is reset.
  outlets.SetSelection(nullptr);
  EXPECT_FALSE(outlets.m_toolbar.IsButtonEnabled(IDC_LISTUPDN_UP));
  EXPECT_EQ(outlets.m_sel.row, -1);
}

// The panel's window is made again as the inputs restart: the toolbar comes back with it.
TEST_F(ListToolbar, ARemadeWindowGetsItsToolbarAgain) {
  ACD_CListUpDnDlg panel;
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(panel.Create(ACD_LISTUPDN_TEMPLATE, hs::app::mainFrame())) << pass;
    ASSERT_TRUE(panel.m_toolbar.m_hWnd) << pass;
    EXPECT_EQ(panel.m_toolbar.GetButtonCount(), 2) << pass;
    panel.DestroyWindow();
    EXPECT_FALSE(panel.m_toolbar.m_hWnd);
  }
}

}  // namespace

// The windows after a section switch: a section without a plan takes the old window's place, a
// section showing nothing keeps its zoom, and a figure already in view leaves its window alone
// while the plan's window is scrolled to show it at the same offset from the middle.
#include <gtest/gtest.h>

#include "ACD_Danmen.h"
#include "bgb_danmen.h"
#include "bwd_wnd.h"
#include "drawing_view.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"

namespace {

class DanmenWindows : public HostTest {
 protected:
  static B_FigNode* line(BGB_CZum* zum, tagRPT3 a, tagRPT3 b) {
    B_CFormVctPt f;
    f.Add(a);
    f.Add(b);
    return bobjCreate(zum->firstSheet, 56, 5, &f, 1);
  }
  static tagRAREA seen(BGB_CZum* zum) {
    tagRAREA a{};
    BWD_CWnd* v = bgbWidToPtr(zum->zid, 1);
    bwndGetFullArea(v, &a);
    const double u = zum->coord.unitX;
    return {a.x1 / u, a.y1 / u, a.x2 / u, a.y2 / u};
  }
};

TEST_F(DanmenWindows, ASectionWithoutAPlanTakesTheOldWindowsPlace) {
  BGB_CZum* plan = hs::test::drawing();
  ::SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* n = hs::test::drawing();
  ASSERT_NE(n, plan);
  WINDOWPLACEMENT saved;
  saved.rcNormalPosition = {100, 50, 700, 450};
  ::ShowWindow(bgbWidToPtr(n->zid, 1)->frame, SW_MINIMIZE);
  bwndSetFocusCmd(plan->zid, 1);
  EXPECT_EQ(acmdDanmenArrangeWindows(nullptr, n, 1, 0, saved), 1);
  RECT r;
  HWND f = bgbWidToPtr(n->zid, 1)->frame;
  ::GetWindowRect(f, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.bottom, 450);
  EXPECT_FALSE(::IsIconic(f));
  EXPECT_EQ(hs::test::drawing(), n);   // it has the focus
}

TEST_F(DanmenWindows, ZoomAllFitsTheFiguresAndKeepsAnEmptyView) {
  BGB_CZum* zum = hs::test::drawing();
  const tagRAREA before = seen(zum);
  EXPECT_EQ(acmdDanmenZoomAll(zum->zid, 1, nullptr), 1);
  const tagRAREA same = seen(zum);
  EXPECT_DOUBLE_EQ(same.x1, before.x1);
  EXPECT_DOUBLE_EQ(same.x2, before.x2);
  line(zum, {1000, 1000, 0}, {3000, 2000, 0});
  int clamped = -1;
  ASSERT_EQ(acmdDanmenZoomAll(zum->zid, 1, &clamped), 1);
  EXPECT_EQ(clamped, 0);
  const tagRAREA fit = seen(zum);
  // The figure's extent widened to the window's proportions (1000 by 700) about its middle.
  EXPECT_NEAR((fit.x1 + fit.x2) / 2, 2000, 1e-6);
  EXPECT_NEAR((fit.y1 + fit.y2) / 2, 1500, 1e-6);
  EXPECT_NEAR(fit.x2 - fit.x1, 2000, 1e-6);
  EXPECT_EQ(acmdDanmenZoomAll(999, 1, nullptr), 0);
}

TEST_F(DanmenWindows, AFigureInViewStaysAndThePlanFollowsAtTheSameOffset) {
  BGB_CZum* plan = hs::test::drawing();
  line(plan, {2000, 0, 1000}, {2400, 0, 1000});
  tagBGB_Danmen d;
  d.kind = 1;
  d.p1 = {0, -500};
  BGB_CZum* n = bgbDanmenCut(plan, d);
  ASSERT_TRUE(n);
  B_FigNode* f = hs::test::figures(n).at(0);
  BWD_CWnd* v = bgbWidToPtr(n->zid, 1);
  // The section's window shows (0..10000, 0..7000): the figure at x 2000..2400, y 1000 is in it.
  tagRAREA a{0, 0, 10000 * n->coord.unitX, 7000 * n->coord.unitY};
  ASSERT_EQ(bwndAdjustArea(v, &a), 1);
  ASSERT_EQ(bwndSetZoomRect(v, &a), 1);
  const tagRAREA before = seen(n);
  ASSERT_EQ(acmdDanmenCenterFig(f, nullptr, n->zid, 1, 7), 1);
  const tagRAREA after = seen(n);
  EXPECT_DOUBLE_EQ(after.x1, before.x1);
  EXPECT_DOUBLE_EQ(after.y1, before.y1);
  // The figure's middle (x 2200) lies 2800 left of the section view's middle (5000): the plan's
  // window is scrolled so that the figure's middle there lies 2800 left of its middle too.
  const tagRAREA p = seen(plan);
  EXPECT_NEAR((before.x1 + before.x2) / 2, 5000, 1e-6);
  EXPECT_NEAR((p.x1 + p.x2) / 2, 5000, 1e-6);
  EXPECT_NEAR((p.y1 + p.y2) / 2, 0, 1e-6);               // across the cut it is centred on it
  EXPECT_NEAR(p.x2 - p.x1, after.x2 - after.x1, 1e-6);   // at the section's zoom
}

}  // namespace

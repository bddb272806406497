// A drawing's window made to show the drawing's paper again once the paper changed.
#include <gtest/gtest.h>

#include "bwd_wnd.h"
#include "bwd_zrat.h"
#include "figstore.h"
#include "framekit.h"
#include "host_test.h"

namespace {

using ZratHost = HostTest;

TEST_F(ZratHost, TheWindowShowsTheWholePaperAboutItsMiddle) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BWD_CWnd* view = bgbWidToPtr(zum->zid, 1);
  ASSERT_NE(view, nullptr);
  // Zoomed in on a corner, then the paper made a hundred times larger.
  const tagRPT corner{0, 0};
  view->ChangeZrat(0.01, &corner);
  zum->SetPaperArea(tagRAREA{0, 0, 42000, 29700}, false);
  ASSERT_EQ(bwndFreeZrat(zum->zid), 1);
  tagRAREA shown;
  ASSERT_EQ(bwndGetFullArea(view, &shown), 1);
  const double ux = zum->coord.unitX, uy = zum->coord.unitY;
  // The whole paper lies within the view, the view no wider (higher) than the paper where it
  // is bound by it, and both share their middle.
  EXPECT_LE(shown.x1, 0 + 1e-6);
  EXPECT_LE(shown.y1, 0 + 1e-6);
  EXPECT_GE(shown.x2, 42000 * ux - 1e-6);
  EXPECT_GE(shown.y2, 29700 * uy - 1e-6);
  EXPECT_NEAR((shown.x1 + shown.x2) / 2, 21000 * ux, 1e-6 * ux * 42000);
  EXPECT_NEAR((shown.y1 + shown.y2) / 2, 14850 * uy, 1e-6 * uy * 29700);
  const bool boundByWidth = shown.x2 - shown.x1 < 42000 * ux * 1.001;
  const bool boundByHeight = shown.y2 - shown.y1 < 29700 * uy * 1.001;
  EXPECT_TRUE(boundByWidth || boundByHeight);
}

TEST_F(ZratHost, NoWindowOrNoPaperChangesNothing) {
  EXPECT_EQ(bwndFreeZrat(int16_t(999)), 0);
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BWD_CWnd* view = bgbWidToPtr(zum->zid, 1);
  ASSERT_NE(view, nullptr);
  const double zoom = view->zoom;
  zum->SetPaperArea(tagRAREA{10, 10, 10, 500}, false);
  EXPECT_EQ(bwndFreeZrat(zum->zid), 0);
  EXPECT_EQ(view->zoom, zoom);
}

}  // namespace

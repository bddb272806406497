// The layout of a sizeable dialog's map: fixed, fitted and shared sizes in nested rows and
// columns, margins and dialog-unit spaces, and a control the dialog gives no room.
#include <gtest/gtest.h>

#include "bdl_winmgr.h"
#include "win32/win32_internal.h"

namespace {

// A dialog window of 400 x 300 with three buttons of 60 x 20 (ids 1 to 3) and a list (id 4).
class WinMgr : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    frame = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
    ASSERT_NE(frame, nullptr);
    ::MoveWindow(frame, 0, 0, 400, 300, FALSE);
    for (int id = 1; id <= 4; ++id) {
      HWND c = hs::createWindow(id == 4 ? WC_LISTBOXA : WC_BUTTONA, "", WS_CHILD, frame, id);
      ASSERT_NE(c, nullptr);
      ::MoveWindow(c, 0, 0, 60, 20, FALSE);
    }
  }
  HWND frame = nullptr;
};

// Map rows in their encoding: groups (rule, margins), controls, spaces, ends.
WINRECT rows(uint32_t rule, int margin = 0) { return {WRCT_ROWS | rule, -1, intptr_t((margin << 16) | margin)}; }
WINRECT cols(uint32_t rule) { return {WRCT_COLS | rule, -1, 0}; }
WINRECT ctrl(int id, uint32_t rule = WRCF_TOFIT, intptr_t size = 0) { return {rule, id, size}; }
WINRECT space(intptr_t size) { return {WRCF_FIXED, -1, size}; }
WINRECT restSpace() { return {WRCF_REST, -1, 0}; }
WINRECT end() { return {WRCT_END, -1, 0}; }
WINRECT endMap() { return {0, -1, 0}; }

class Dlg : public BDLSizeableDlg {
 public:
  explicit Dlg(std::vector<WINRECT> rows) : BDLSizeableDlg("AEROLITH", 100, nullptr, nullptr), map(std::move(rows)) {
    m_winMgr = CWinMgr(map.data());
  }
  std::vector<WINRECT> map;
  UINT hidden = 0;

 protected:
  LRESULT OnWinMgr(WPARAM wp, LPARAM lp) override {
    auto* nm = reinterpret_cast<NMWINMGR*>(lp);
    if (nm->code != NMWINMGR::GET_SIZEINFO || UINT(wp) != hidden) return BDLSizeableDlg::OnWinMgr(wp, lp);
    nm->desired = SIZE{0, 0};
    return 1;
  }
};

void expectRect(const RECT* r, LONG l, LONG t, LONG rr, LONG b, const char* what) {
  ASSERT_NE(r, nullptr) << what;
  EXPECT_EQ(r->left, l) << what;
  EXPECT_EQ(r->top, t) << what;
  EXPECT_EQ(r->right, rr) << what;
  EXPECT_EQ(r->bottom, b) << what;
}

RECT clientOf(HWND w) {
  RECT r{};
  ::GetClientRect(w, &r);
  return r;
}

TEST_F(WinMgr, RowsOfColumnsTakeFittedFixedAndSharedSizes) {
  // Rows with margins 8: a row of the buttons fitted, then the list taking the rest, then a
  // row of button 3 fixed at 100 pushed right by a shared space.
  Dlg dlg({rows(WRCF_REST, 8),
           cols(WRCF_TOFIT), ctrl(1), space(4), ctrl(2), end(),
           ctrl(4, WRCF_REST),
           cols(WRCF_TOFIT), restSpace(), ctrl(3, WRCF_FIXED, 100), end(),
           end(), endMap()});
  ASSERT_TRUE(dlg.WinMgr().IsValid());
  ASSERT_TRUE(dlg.SubclassWindow(frame));
  dlg.Relayout();
  const RECT c = clientOf(frame);
  const LONG w = c.right - c.left, h = c.bottom - c.top;
  expectRect(dlg.WinMgr().GetRect(1), 8, 8, 68, 28, "first button");
  expectRect(dlg.WinMgr().GetRect(2), 72, 8, 132, 28, "second button after the space");
  expectRect(dlg.WinMgr().GetRect(4), 8, 28, w - 8, h - 8 - 20, "list");
  expectRect(dlg.WinMgr().GetRect(3), w - 8 - 100, h - 8 - 20, w - 8, h - 8, "fixed button at the right");
  // The controls were moved where the layout put them.
  RECT moved{};
  ::GetWindowRect(::GetDlgItem(frame, 3), &moved);
  EXPECT_EQ(moved.right - moved.left, 100);
  dlg.UnsubclassWindow();
}

TEST_F(WinMgr, SharesAreEqualAndAControlGivenNoSizeTakesNoRoom) {
  Dlg dlg({cols(WRCF_REST), ctrl(1, WRCF_REST), ctrl(2), ctrl(3, WRCF_REST), end(), endMap()});
  dlg.hidden = 2;
  ASSERT_TRUE(dlg.SubclassWindow(frame));
  dlg.Relayout();
  const RECT c = clientOf(frame);
  const LONG w = c.right - c.left;
  const RECT* a = dlg.WinMgr().GetRect(1);
  const RECT* b = dlg.WinMgr().GetRect(2);
  const RECT* d = dlg.WinMgr().GetRect(3);
  ASSERT_TRUE(a && b && d);
  EXPECT_EQ(b->right - b->left, 0);
  EXPECT_EQ(a->right - a->left, w / 2);
  EXPECT_EQ(d->right, w);
  EXPECT_EQ(a->right, d->left);
  // Without the answer the control takes its own width.
  dlg.hidden = 0;
  dlg.Relayout();
  EXPECT_EQ(dlg.WinMgr().GetRect(2)->right - dlg.WinMgr().GetRect(2)->left, 60);
  dlg.UnsubclassWindow();
}

TEST_F(WinMgr, DialogUnitSpacesAndMapsThatAreNotWellFormed) {
  RECT du{0, 0, 4, 4};
  ::MapDialogRect(frame, &du);
  Dlg dlg({cols(WRCF_REST), space(-4), ctrl(1), end(), endMap()});
  ASSERT_TRUE(dlg.SubclassWindow(frame));
  dlg.Relayout();
  EXPECT_EQ(dlg.WinMgr().GetRect(1)->left, du.right);
  dlg.UnsubclassWindow();
  const std::vector<std::vector<WINRECT>> bad = {
      {endMap()},
      {ctrl(1), endMap()},
      {rows(WRCF_REST), ctrl(1), endMap()},             // never ended
      {rows(WRCF_REST), end(), ctrl(1), endMap()},      // a control after the outermost group
  };
  for (const auto& m : bad) EXPECT_FALSE(CWinMgr(m.data()).IsValid()) << m.size();
  EXPECT_FALSE(CWinMgr(nullptr).IsValid());
  const WINRECT ok[] = {rows(WRCF_REST), end(), endMap()};
  EXPECT_TRUE(CWinMgr(ok).IsValid());
  EXPECT_EQ(CWinMgr(ok).GetRect(7), nullptr);
}

}  // namespace

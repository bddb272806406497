// framekit's report-view list: rows with a cell per column, shown as the list box's lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "bdl_listctrl.h"
#include "host_test.h"
#include "mfc/afx.h"
#include "win32/listbox_sel.h"
#include "win32/win32_internal.h"

namespace {

class ListCtrl : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(host.Create(WC_DIALOGA, "dlg", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 300, 200), &host, 3510));
    list.InitNewCtrl();
  }
  void TearDown() override {
    host.DestroyWindow();
    HostTest::TearDown();
  }
  CString line(int i) const {
    CString s;
    list.GetText(i, s);
    return s;
  }
  CWnd host;
  BIF_CListCtrl list;
};

TEST_F(ListCtrl, RowsKeepTheirCellsAndShowThemJoined) {
  EXPECT_EQ(list.AddColumn("code", 45, 0), 0);
  EXPECT_EQ(list.AddColumn("name", 150, 0), 1);
  EXPECT_EQ(list.AddColumn("note", 90, 0), 2);
  list.InitSortMark();
  EXPECT_EQ(list.GetSortColumn(), 0);
  EXPECT_EQ(list.GetColumnWidth(1), 150);
  EXPECT_EQ(list.InsertItem(0, "B"), 0);
  EXPECT_EQ(list.InsertItem(0, "A"), 0);    // before the first row
  EXPECT_EQ(list.InsertItem(99, "C"), 2);   // past the end: appended
  EXPECT_TRUE(list.SetItemText(1, 2, "x,y"));
  EXPECT_FALSE(list.SetItemText(3, 0, "no such row"));
  EXPECT_FALSE(list.SetItemText(0, 3, "no such column"));
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 0).str(), "B");
  EXPECT_EQ(list.GetItemText(1, 2).str(), "x,y");
  EXPECT_EQ(list.GetItemText(2, 1).str(), "");
  EXPECT_EQ(line(1).str(), "B\t\tx,y");
  EXPECT_EQ(line(0).str(), "A\t\t");
  EXPECT_TRUE(list.DeleteItem(1));
  EXPECT_FALSE(list.DeleteItem(2));
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(line(1).str(), "C\t\t");
  list.DeleteAllItems();
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetColumnCount(), 3);
}

// Each row keeps its data word through inserts and deletes before it, and one row at most is
// selected; a row that does not exist is refused.
TEST_F(ListCtrl, RowsKeepTheirDataAndOneRowIsSelected) {
  list.AddColumn("", 20, 0);
  list.AddColumn("", 80, 0);
  for (int i = 0; i < 3; ++i) {
    const int row = list.InsertItem(i, "r");
    EXPECT_TRUE(list.SetItemData(row, DWORD_PTR(10 + i)));
  }
  EXPECT_FALSE(list.SetItemData(3, 99));
  EXPECT_EQ(list.GetItemData(3), DWORD_PTR(0));
  list.InsertItem(0, "first");
  EXPECT_EQ(list.GetItemData(0), DWORD_PTR(0));
  EXPECT_EQ(list.GetItemData(1), DWORD_PTR(10));
  EXPECT_EQ(list.GetItemData(3), DWORD_PTR(12));
  EXPECT_EQ(list.GetSelectedCount(), 0);
  EXPECT_EQ(list.GetSelectedItem(), -1);
  EXPECT_TRUE(list.SetSelectedItem(2));
  EXPECT_TRUE(list.SetItemText(2, 1, "a cell written keeps the selection"));
  EXPECT_EQ(list.GetSelectedItem(), 2);
  EXPECT_EQ(list.GetSelectedCount(), 1);
  EXPECT_FALSE(list.SetSelectedItem(4));
  EXPECT_EQ(list.GetSelectedItem(), 2);
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_EQ(list.GetItemData(0), DWORD_PTR(10));
  list.DeleteAllItems();
  EXPECT_EQ(list.GetSelectedCount(), 0);
  EXPECT_EQ(list.GetItemData(0), DWORD_PTR(0));
}

TEST_F(ListCtrl, WithoutAWindowNothingIsInserted) {
  BIF_CListCtrl loose;
  loose.AddColumn("code", 10, 0);
  EXPECT_EQ(loose.InsertItem(0, "A"), -1);
  EXPECT_EQ(loose.GetItemCount(), 0);
}

}  // namespace

// An owner-drawn list whose rows show a colour sample in their second cell: each line reads as
// the row was drawn, again after a cell changes, and a row that stops drawing shows what it drew.
class SampleList : public BIF_CListCtrl {
 protected:
  void DrawItem(BBATRIF_DrawItem* item) override {
    BBATRIF_CDrawItemWrapper draw(item, 0);
    const CString first = GetItemText(item->row, 0), colour = GetItemText(item->row, 1);
    if (!draw.DrawTextA(first.GetString(), 0x25) || first == "stop") return;
    if (!colour.IsEmpty()) draw.DrawColor(static_cast<unsigned>(std::atoi(colour.GetString())));
  }
};

TEST_F(ListCtrl, OwnerDrawnRowsShowWhatTheirDrawingPutDown) {
  CWnd owner;
  ASSERT_TRUE(owner.Create(WC_DIALOGA, "dlg2", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
  SampleList drawn;
  ASSERT_TRUE(drawn.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 300, 200), &owner, 3208));
  drawn.InitNewCtrl();
  drawn.AddColumn("no", 12, 0);
  drawn.AddColumn("colour", 24, 0);
  drawn.InsertItem(0, "1");
  drawn.SetItemText(0, 1, "3");
  CString s;
  drawn.GetText(0, s);
  EXPECT_EQ(s.str(), "1\t3");            // plain rows join their cells
  drawn.SetOwnerDraw(true);
  drawn.GetText(0, s);
  EXPECT_EQ(s.str(), "1\tcolor 3");      // drawn again as a sample
  drawn.InsertItem(1, "stop");
  drawn.SetItemText(1, 1, "5");
  drawn.GetText(1, s);
  EXPECT_EQ(s.str(), "stop");
  EXPECT_TRUE(drawn.SetSelectedItem(1));
  EXPECT_EQ(drawn.GetSelectedItem(), 1);
  drawn.SetItemText(1, 0, "2");
  drawn.GetText(1, s);
  EXPECT_EQ(s.str(), "2\tcolor 5");
  EXPECT_EQ(drawn.GetSelectedItem(), 1); // a row drawn again stays selected
  EXPECT_FALSE(drawn.SetSelectedItem(2));
  EXPECT_EQ(drawn.GetStringWidth("字"), 12);
  owner.DestroyWindow();
}

// A double click on the list tells its parent NM_DBLCLK with the row and the column under the
// point; the user's double click on a row (the first click choosing it) reaches the parent so.
struct DblclkSeen {
  UINT code = 0;
  UINT_PTR id = 0;
  HWND from = nullptr;
  int row = -2, column = -2;
};
std::vector<DblclkSeen> g_dblclks;

TEST_F(HostTest, ADoubleClickOnAReportListTellsItsParentTheRowAndColumn) {
  HWND parent = hs::createWindow(WC_DIALOGA, "", WS_POPUP | WS_VISIBLE, nullptr, 0);
  hs::setWindowProc(parent, [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    if (msg == WM_NOTIFY) {
      const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(lp);
      g_dblclks.push_back({nm->hdr.code, nm->hdr.idFrom, nm->hdr.hwndFrom, nm->iItem, nm->iSubItem});
    }
    return hs::classWindowProc(h, msg, wp, lp);
  });
  BIF_CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 300, 200), CWnd::FromHandle(parent), 3208));
  list.InitNewCtrl();
  list.AddColumn("code", 45, 0);
  list.AddColumn("name", 150, 0);
  for (const char* t : {"A", "B", "C"}) list.InsertItem(list.GetItemCount(), t);
  g_dblclks.clear();
  ASSERT_TRUE(hs::doubleClickListRow(list.m_hWnd, 1));
  ASSERT_EQ(g_dblclks.size(), 1u);
  EXPECT_EQ(g_dblclks[0].code, UINT(NM_DBLCLK));
  EXPECT_EQ(g_dblclks[0].id, UINT_PTR(3208));
  EXPECT_EQ(g_dblclks[0].from, list.m_hWnd);
  EXPECT_EQ(g_dblclks[0].row, 1);
  EXPECT_EQ(g_dblclks[0].column, 0);
  EXPECT_EQ(list.GetSelectedItem(), 1);   // the first click chose the row
  // the column edges: 45 is the second column's first pixel; past the last row there is no row
  const int mid2 = 2 * hs::kListRowHeight + hs::kListRowHeight / 2;
  struct Case {
    int x, y, row, column;
  };
  for (const Case& c : {Case{44, mid2, 2, 0}, Case{45, mid2, 2, 1}, Case{194, 2, 0, 1},
                        Case{100, 3 * hs::kListRowHeight + 1, -1, 0}}) {
    g_dblclks.clear();
    SendMessageA(list.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    ASSERT_EQ(g_dblclks.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(g_dblclks[0].row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(g_dblclks[0].column, c.column) << c.x << "," << c.y;
  }
  list.DestroyWindow();
  DestroyWindow(parent);
}

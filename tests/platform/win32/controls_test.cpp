// The built-in controls: their messages, and a user's actions on them with the
// notifications the parent receives.
#include <gtest/gtest.h>
#include <algorithm>
#include "win32/listbox_sel.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

struct Note {
  int id;
  int code;
  bool operator==(const Note&) const = default;
};
std::vector<Note> g_notes;
std::vector<std::pair<int, int>> g_clicks;   // NM_CLICK: row, column
int g_refuseDelta = 0;

LRESULT dialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND) {
    g_notes.push_back({LOWORD(wp), HIWORD(wp)});
    return 0;
  }
  if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == NM_CLICK) {
    auto* nm = reinterpret_cast<NMITEMACTIVATE*>(lp);
    g_clicks.push_back({nm->iItem, nm->iSubItem});
    return 0;
  }
  if (msg == WM_NOTIFY) {
    auto* nm = reinterpret_cast<NMUPDOWN*>(lp);
    g_notes.push_back({static_cast<int>(nm->hdr.idFrom), static_cast<int>(nm->iDelta)});
    return g_refuseDelta;
  }
  return hs::classWindowProc(h, msg, wp, lp);
}

std::string textOf(HWND h) {
  char buf[512];
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}

class Controls : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    g_notes.clear();
    g_clicks.clear();
    g_refuseDelta = 0;
    dlg = hs::createWindow(WC_DIALOGA, "", WS_POPUP | WS_VISIBLE, nullptr, 0);
    hs::setWindowProc(dlg, dialogProc);
  }
  HWND add(const char* cls, DWORD style, int id, const char* text = "") {
    return hs::createWindow(cls, text, WS_CHILD | WS_VISIBLE | style, dlg, id);
  }
  HWND dlg = nullptr;
};

TEST_F(Controls, EditReportsEveryTextChangeAndTypingKeepsTheByteLimit) {
  HWND e = add(WC_EDITA, 0, 1031);
  SetWindowTextA(e, "100");   // a program's change is reported too
  EXPECT_EQ(g_notes, (std::vector<Note>{{1031, EN_UPDATE}, {1031, EN_CHANGE}}));

  g_notes.clear();
  SendMessageA(e, EM_LIMITTEXT, 5, 0);
  ASSERT_TRUE(hs::setControlValue(e, "ｽﾄｯｸ分類"));
  // Five bytes: the four half-width characters, and "分" would not fit whole.
  EXPECT_EQ(textOf(e), "ｽﾄｯｸ");
  EXPECT_EQ(g_notes, (std::vector<Note>{{1031, EN_SETFOCUS}, {1031, EN_UPDATE}, {1031, EN_CHANGE},
                                        {1031, EN_MAXTEXT}, {1031, EN_KILLFOCUS}}));
}

TEST_F(Controls, UserCannotChangeReadOnlyDisabledOrDigitOnlyEditsWrongly) {
  HWND ro = add(WC_EDITA, ES_READONLY, 1);
  HWND digits = add(WC_EDITA, ES_NUMBER, 2);
  HWND off = add(WC_EDITA, WS_DISABLED, 3);
  EXPECT_FALSE(hs::setControlValue(ro, "x"));
  EXPECT_FALSE(hs::setControlValue(digits, "12a"));
  EXPECT_TRUE(hs::setControlValue(digits, "120"));
  EXPECT_FALSE(hs::setControlValue(off, "1"));
  EnableWindow(dlg, FALSE);
  EXPECT_FALSE(hs::setControlValue(digits, "7"));   // the whole dialog is disabled
  EXPECT_EQ(textOf(digits), "120");
  EXPECT_EQ(g_notes.size(), 4u);   // focus, update, change and kill focus for "120" only
}

TEST_F(Controls, ComboBoxKeepsItemsDataAndSelection) {
  HWND c = add(WC_COMBOBOXA, CBS_DROPDOWNLIST, 1050);
  for (const char* t : {"なし", "上り", "下り"}) SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  EXPECT_EQ(SendMessageA(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("先頭")), 0);
  EXPECT_EQ(SendMessageA(c, CB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessageA(c, CB_SETITEMDATA, 2, 77), 0);
  EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 2, 0), 77);
  EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 9, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("下り")), 3);
  EXPECT_EQ(SendMessageA(c, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("上")), 2);
  EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 3, 0), 3);
  EXPECT_EQ(textOf(c), "下り");
  EXPECT_EQ(SendMessageA(c, CB_DELETESTRING, 1, 0), 3);
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 2);   // the selection follows its item
  EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_TRUE(g_notes.empty());   // a program's selection is not notified

  ASSERT_TRUE(hs::setControlValue(c, "上り"));
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(g_notes, (std::vector<Note>{{1050, CBN_SETFOCUS}, {1050, CBN_DROPDOWN}, {1050, CBN_SELENDOK},
                                        {1050, CBN_CLOSEUP}, {1050, CBN_SELCHANGE}, {1050, CBN_KILLFOCUS}}));
  EXPECT_FALSE(hs::setControlValue(c, "横"));   // not an item of a drop-down list
  EXPECT_TRUE(hs::setControlValue(c, "#0"));
  EXPECT_EQ(textOf(c), "先頭");
}

TEST_F(Controls, DropDownComboTypesIntoItsEditPart) {
  HWND c = add(WC_COMBOBOXA, CBS_DROPDOWN, 1669);
  HWND edit = GetWindow(c, GW_CHILD);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetDlgCtrlID(edit), 1001);
  SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("20"));
  SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("25"));
  SendMessageA(c, CB_LIMITTEXT, 5, 0);
  SendMessageA(c, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(textOf(c), "25");
  SetWindowTextA(c, "32");   // the edit part's notifications stay inside the combo box
  EXPECT_TRUE(g_notes.empty());

  ASSERT_TRUE(hs::setControlValue(c, "1234567"));
  EXPECT_EQ(textOf(c), "12345");
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(g_notes, (std::vector<Note>{{1669, CBN_SETFOCUS}, {1669, CBN_EDITUPDATE}, {1669, CBN_EDITCHANGE},
                                        {1669, CBN_KILLFOCUS}}));
  SendMessageA(c, CB_SETEDITSEL, 0, MAKELONG(0, -1));
  DWORD s = 9, e = 9;
  SendMessageA(c, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  EXPECT_EQ(s, 0u);
  EXPECT_EQ(e, 5u);
}

TEST_F(Controls, RadioButtonsOfAGroupExcludeEachOther) {
  HWND r1 = add(WC_BUTTONA, BS_AUTORADIOBUTTON | WS_GROUP, 1);
  HWND r2 = add(WC_BUTTONA, BS_AUTORADIOBUTTON, 2);
  HWND r3 = add(WC_BUTTONA, BS_AUTORADIOBUTTON, 3);
  HWND other = add(WC_BUTTONA, BS_AUTORADIOBUTTON | WS_GROUP, 4);
  HWND check = add(WC_BUTTONA, BS_AUTOCHECKBOX, 5);
  SendMessageA(r1, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);

  ASSERT_TRUE(hs::pressControl(r3));
  EXPECT_EQ(SendMessageA(r1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(r2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(r3, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED);   // another group
  EXPECT_EQ(g_notes.back(), (Note{3, BN_CLICKED}));

  g_notes.clear();
  EXPECT_TRUE(hs::setControlValue(check, "1"));
  EXPECT_TRUE(hs::setControlValue(check, "1"));   // already checked: no click
  EXPECT_EQ(IsDlgButtonChecked(dlg, 5), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(g_notes, (std::vector<Note>{{5, BN_CLICKED}}));
  CheckRadioButton(dlg, 1, 3, 2);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 2), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 3), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(Controls, SpinProposesEachStepToItsParentAndMovesItsBuddy) {
  HWND buddy = add(WC_EDITA, 0, 1014, "0");
  HWND spin = add(UPDOWN_CLASSA, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, 1088);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(spin, UDM_GETBUDDY, 0, 0)), buddy);

  // The default range runs from 100 down to 0: the up arrow proposes -1.
  ASSERT_TRUE(hs::setControlValue(spin, "up"));
  EXPECT_EQ(g_notes.front(), (Note{1088, -1}));
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 0);   // already at the upper end

  SendMessageA(spin, UDM_SETRANGE32, 0, 5000);
  g_notes.clear();
  ASSERT_TRUE(hs::spinControl(spin, 3));
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 3);
  EXPECT_EQ(textOf(buddy), "3");
  SendMessageA(spin, UDM_SETPOS32, 0, 1234);
  EXPECT_EQ(textOf(buddy), "1,234");

  g_refuseDelta = 1;
  ASSERT_TRUE(hs::setControlValue(spin, "down"));
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 1234);   // the parent refused the step
}

TEST_F(Controls, ListBoxSelectsByTextOrIndex) {
  HWND l = add(WC_LISTBOXA, LBS_NOTIFY | LBS_SORT, 7);
  for (const char* t : {"b", "C", "a"}) SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  char buf[8];
  SendMessageA(l, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buf));
  EXPECT_STREQ(buf, "C");
  ASSERT_TRUE(hs::setControlValue(l, "B"));   // list texts compare without case
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(g_notes.back(), (Note{7, LBN_KILLFOCUS}));
  EXPECT_FALSE(hs::setControlValue(l, "#3"));
}

// A multiple-selection list box: each click turns a string's selection over, the program sets
// and clears strings (or all of them with -1), and the selected indices come back in list
// order; a single-selection list box answers LB_ERR to the selection messages.
TEST_F(Controls, MultipleSelectionListBoxKeepsEachStringsSelection) {
  HWND l = add(WC_LISTBOXA, LBS_NOTIFY | LBS_MULTIPLESEL, 9);
  for (const char* t : {"FAN-01", "AHU-01", "GRL-01", "FAN-02"}) SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  auto selected = [&] {
    int buf[8] = {};
    const LRESULT n = SendMessageA(l, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(n, SendMessageA(l, LB_GETSELCOUNT, 0, 0));
    return std::vector<int>(buf, buf + (n > 0 ? n : 0));
  };
  EXPECT_TRUE(selected().empty());
  ASSERT_TRUE(hs::setControlValue(l, "GRL-01"));
  ASSERT_TRUE(hs::setControlValue(l, "#0"));
  EXPECT_EQ(selected(), (std::vector<int>{0, 2}));
  EXPECT_EQ(g_notes.back(), (Note{9, LBN_KILLFOCUS}));
  ASSERT_TRUE(hs::setControlValue(l, "FAN-01"));   // a second click lets the string go
  EXPECT_EQ(selected(), (std::vector<int>{2}));
  EXPECT_EQ(SendMessageA(l, LB_GETSEL, 2, 0), 1);
  EXPECT_EQ(SendMessageA(l, LB_GETSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(l, LB_GETSEL, 4, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(l, LB_SETSEL, TRUE, -1), 0);
  EXPECT_EQ(selected(), (std::vector<int>{0, 1, 2, 3}));
  int two[2] = {};
  EXPECT_EQ(SendMessageA(l, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(two)), 2);   // as many as there is room for
  EXPECT_EQ(SendMessageA(l, LB_SETSEL, FALSE, 1), 0);
  EXPECT_EQ(SendMessageA(l, LB_SETSEL, TRUE, 7), LB_ERR);
  EXPECT_EQ(selected(), (std::vector<int>{0, 2, 3}));
  SendMessageA(l, LB_DELETESTRING, 0, 0);   // the selections move with their strings
  EXPECT_EQ(selected(), (std::vector<int>{1, 2}));
  SendMessageA(l, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(l, LB_GETSELCOUNT, 0, 0), 0);
  HWND single = add(WC_LISTBOXA, LBS_NOTIFY, 10);
  SendMessageA(single, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
  ASSERT_TRUE(hs::setControlValue(single, "a"));
  for (UINT m : {LB_GETSELCOUNT, LB_GETSEL}) EXPECT_EQ(SendMessageA(single, m, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(single, LB_SETSEL, TRUE, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(single, LB_GETCURSEL, 0, 0), 0);
}

// A left click on a cell of a list shown with columns: the row becomes the current one (told
// only when it changed), then the parent hears the row and column hit; values that name no cell
// of the list click nothing.
TEST_F(Controls, ListBoxCellClickTellsTheRowAndColumn) {
  HWND l = add(WC_LISTBOXA, LBS_NOTIFY, 8);
  for (const char* t : {"柱", "壁", "梁"}) SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  struct Case {
    const char* value;
    bool taken;
    int row, col;
    bool selChange;   // the row changed, so LBN_SELCHANGE came before the click
  } cases[] = {
      {"1 2", true, 1, 2, true},   {"1 4", true, 1, 4, false}, {"0 0", true, 0, 0, true},
      {"2 1", true, 2, 1, true},   {"3 1", false, 0, 0, false}, {"1 -1", false, 0, 0, false},
      {"1", false, 0, 0, false},   {"1 2 3", false, 0, 0, false}, {" 1 2", false, 0, 0, false},
      {"1 x", false, 0, 0, false},
  };
  int cur = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    g_notes.clear();
    g_clicks.clear();
    EXPECT_EQ(hs::setControlValue(l, c.value), c.taken);
    if (!c.taken) {
      EXPECT_TRUE(g_clicks.empty());
      EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), cur);
      continue;
    }
    cur = c.row;
    EXPECT_EQ(g_clicks, (std::vector<std::pair<int, int>>{{c.row, c.col}}));
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), c.row);
    const bool told = std::find(g_notes.begin(), g_notes.end(), Note{8, LBN_SELCHANGE}) != g_notes.end();
    EXPECT_EQ(told, c.selChange);
  }
  EnableWindow(l, FALSE);   // a disabled list takes no click
  g_clicks.clear();
  EXPECT_FALSE(hs::setControlValue(l, "0 1"));
  EXPECT_TRUE(g_clicks.empty());
}

}  // namespace

// framekit's combo box sorts its entries: by the number each text begins with, by the texts, or
// by a compare function; item data and the selected entry travel with their entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bdl_dialog.h"
#include "win32/win32_internal.h"

namespace {

std::vector<std::string> texts(HWND combo) {
  std::vector<std::string> out;
  const int n = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[64] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(buf));
    out.push_back(buf);
  }
  return out;
}

int byLength(const char* a, const char* b) { return int(std::strlen(a)) - int(std::strlen(b)); }

TEST(ComboSort, EntriesInOrderOfValueTextOrTheCallersRule) {
  struct Case {
    const char* name;
    int kind;
    int (*compare)(const char*, const char*);
    std::vector<std::string> want;
  } const cases[] = {
      // "10.0" after "2.5" by value, before it as text; the two 3.0 keep their order; a text
      // without a number counts 0
      {"by value", 1, nullptr, {"-", "0.5", "2.5", "3.0", "3", "10.0"}},
      {"as text", 0, nullptr, {"-", "0.5", "10.0", "2.5", "3", "3.0"}},
      {"by the caller's rule", 1, byLength, {"-", "3", "3.0", "2.5", "0.5", "10.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hs::resetAll();
    HWND dialog = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
    HWND combo = hs::createWindow(WC_COMBOBOXA, "", WS_CHILD | CBS_DROPDOWN, dialog, 1110);
    ASSERT_NE(combo, nullptr);
    const char* in[] = {"3.0", "10.0", "-", "2.5", "0.5", "3"};
    for (int i = 0; i < 6; ++i) {
      ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(in[i]));
      ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(i), LPARAM(100 + i));
    }
    ::SendMessageA(combo, CB_SETCURSEL, 3, 0);   // "2.5"
    BDL_CComboBox box;
    ASSERT_TRUE(box.Attach(combo));
    EXPECT_EQ(box.SortList(c.kind, c.compare), 1);
    box.Detach();
    EXPECT_EQ(texts(combo), c.want);
    const int sel = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    ASSERT_GE(sel, 0);
    EXPECT_EQ(texts(combo)[size_t(sel)], "2.5");
    EXPECT_EQ(::SendMessageA(combo, CB_GETITEMDATA, WPARAM(sel), 0), 103);
  }
  BDL_CComboBox none;
  EXPECT_EQ(none.SortList(1), 0);
}

}  // namespace

// The host's checks of typed text-setting values: each kind's range and its edges, and the
// message the check shows itself when it refuses.
#include <gtest/gtest.h>

#include "bclb_wordcheck.h"
#include "win32/win32_internal.h"

namespace {

TEST(WordCheck, EachKindTakesItsRangeAndTellsTheUserOtherwise) {
  using Fn = int (*)(const char*);
  struct Case {
    const char* name;
    Fn check;
    const char* text;
    int ok;
  } const cases[] = {
      {"height above 0", bclbCheckWordHeight, "3.5", 1},   {"height 0", bclbCheckWordHeight, "0", 0},
      {"height 100", bclbCheckWordHeight, "100", 1},       {"height above 100", bclbCheckWordHeight, "100.5", 0},
      {"width no number", bclbCheckWordWidth, "3.5mm", 0}, {"width empty", bclbCheckWordWidth, "", 0},
      {"spacing 0", bclbCheckWordColuSpc, "0", 1},         {"spacing below 0", bclbCheckWordColuSpc, "-0.5", 0},
      {"row spacing 100", bclbCheckWordLineSpc, "100", 1}, {"slant -85", bclbCheckWordItalics, "-85", 1},
      {"slant 86", bclbCheckWordItalics, "86", 0},         {"slant not whole", bclbCheckWordItalics, "10.5", 0},
      {"minus 0", bclbCheckWordMinus, "0", 1},             {"minus -1", bclbCheckWordMinus, "-1", 0},
      {"minus no number", bclbCheckWordMinus, "x", 1},     {"value no number", bclbCheckWordValue, "x", 0},
      {"value 2.5", bclbCheckWordValue, "2.5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hs::resetAll();
    EXPECT_EQ(c.check(c.text), c.ok);
    // a refusal is told in a message box, a pass shows nothing
    size_t boxes = 0;
    for (const hs::Event& e : hs::events()) boxes += e.kind == "msgbox" ? 1 : 0;
    EXPECT_EQ(boxes, c.ok == 1 ? 0u : 1u);
  }
}

TEST(WordCheck, SpinStepsTheTypedValue) {
  EXPECT_DOUBLE_EQ(bclbCheckWordSpin("2.5", 1, 0.5), 3.0);
  EXPECT_DOUBLE_EQ(bclbCheckWordSpin("2.5", -2, 0.5), 1.5);
  EXPECT_DOUBLE_EQ(bclbCheckWordSpin("abc", 1, 0.5), 0.5);
}

}  // namespace

namespace {

// A number list takes a value once: its text found exactly (case included) gives its entry, a
// new text becomes the last entry; a window that is no list answers -1.
TEST(WordCheck, NumberListTakesEachValueOnce) {
  hs::resetAll();
  HWND dialog = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
  HWND combo = hs::createWindow(WC_COMBOBOXA, "", WS_CHILD | CBS_DROPDOWN, dialog, 1110);
  ASSERT_NE(combo, nullptr);
  for (const char* t : {"3.5", "2.5"}) ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  EXPECT_EQ(bclbCheckWordCombo(combo, "2.5"), 1);
  EXPECT_EQ(bclbCheckWordCombo(combo, "5.0"), 2);
  EXPECT_EQ(bclbCheckWordCombo(combo, "5.0"), 2) << "taken once";
  EXPECT_EQ(::SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(bclbCheckWordCombo(nullptr, "1"), -1);
  EXPECT_EQ(bclbCheckWordCombo(combo, nullptr), -1);
}

}  // namespace

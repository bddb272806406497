// Letters and digits of a text between half and full width.
#include <gtest/gtest.h>

#include "zlfig_zenhan.h"

namespace {

TEST(ZenHan, LettersAndDigitsTakeTheWidthAskedAndNothingElseChanges) {
  struct Case {
    const char* text;
    int singleByte;
    const char* want;
  } cases[] = {
      {"３００ｘ２５０", 1, "300x250"},
      {"300x250", 0, "３００ｘ２５０"},
      {"３００×２５０", 1, "300×250"},        // the multiplication sign is no letter: it stays
      {"ＳＡ－１", 1, "SA－1"},
      {"SA-1", 0, "ＳＡ-１"},                 // the hyphen is no letter or digit
      {"Az09", 0, "Ａｚ０９"},
      {"Ａｚ０９", 1, "Az09"},
      {"給気300", 1, "給気300"},              // double-byte characters of other rows stay
      {"給気300", 0, "給気３００"},
      {"ﾀﾞｸﾄ9", 0, "ﾀﾞｸﾄ９"},                 // half-width katakana are single bytes of their own
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    CString out("old");
    EXPECT_STREQ(zlfigCnvertStrEisuujiZenHan(c.text, out, c.singleByte).GetString(), c.want) << c.text;
  }
  CString out("old");
  EXPECT_STREQ(zlfigCnvertStrEisuujiZenHan(nullptr, out, 1).GetString(), "");
}

}  // namespace

// CP932 text: lead bytes, case changes that leave double-byte characters alone, code-page
// conversion and path mapping.
#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include "win32/win32.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"

namespace {

TEST(Cp932, LiteralsAreCp932Bytes) {
  std::string s = "ｽﾄｯｸ分類";
  EXPECT_EQ(s.size(), 8u);
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 0xBDu);   // half-width katakana: one byte each
}

TEST(Cp932, LeadBytesAndByteSafeCuts) {
  for (int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(IsDBCSLeadByte(static_cast<BYTE>(b))) << b;
  for (int b : {0x41, 0x80, 0xA0, 0xBD, 0xDF, 0xFD}) EXPECT_FALSE(IsDBCSLeadByte(static_cast<BYTE>(b))) << b;
  EXPECT_EQ(hs::cutLength("分類", 3), 2u);
  EXPECT_EQ(hs::cutLength("ｱ分", 2), 1u);
  EXPECT_EQ(hs::cutLength("ab", 9), 2u);
}

TEST(Cp932, CaseChangesTouchAsciiLettersOnly) {
  // "ヂ" is 0x83 0x61: its trail byte is the code of 'a' and must stay.
  char text[] = "ddctd01stt ヂａｂｱ";
  CharUpperA(text);
  EXPECT_STREQ(text, "DDCTD01STT ヂａｂｱ");
  CharLowerA(text);
  EXPECT_STREQ(text, "ddctd01stt ヂａｂｱ");
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(static_cast<uintptr_t>('q')))),
            static_cast<uintptr_t>('Q'));
  EXPECT_EQ(hs::compareNoCase("ア", "ヂ") == 0, false);
  EXPECT_EQ(hs::compareNoCase("Route", "ROUTE"), 0);
}

TEST(Cp932, ConvertsToAndFromUtf8AndUtf16) {
  EXPECT_EQ(hs::cp932ToUtf8("ｽﾄｯｸ分類"), std::string(reinterpret_cast<const char*>(u8"ｽﾄｯｸ分類")));
  EXPECT_EQ(hs::utf8ToCp932(reinterpret_cast<const char*>(u8"ｺﾏﾝﾄﾞ入力")), "ｺﾏﾝﾄﾞ入力");
  EXPECT_EQ(hs::cp932ToUtf16("全体表示"), u"全体表示");
  EXPECT_EQ(hs::utf16ToCp932(u"冷媒管"), "冷媒管");
  // What CP932 cannot hold (an emoji here) becomes '?'; a broken CP932 byte becomes U+FFFD.
  EXPECT_EQ(hs::utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");
  EXPECT_EQ(hs::cp932ToUtf8(std::string("a\x81", 2)), "a\xEF\xBF\xBD");
  // The yen sign position is the backslash in the Windows mapping.
  EXPECT_EQ(hs::cp932ToUtf8("\\"), "\\");
}

TEST(Cp932, WindowsConversionCallsReportSizes) {
  int need = MultiByteToWideChar(CP_ACP, 0, "分類", -1, nullptr, 0);
  EXPECT_EQ(need, 3);   // two characters and the terminator
  WCHAR w[3];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "分類", -1, w, 3), 3);
  EXPECT_EQ(std::u16string(w), u"分類");
  WCHAR small[2];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "分類", -1, small, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  char out[8];
  BOOL usedDefault = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"ア\xD83D\xDE00", -1, out, sizeof out, nullptr, &usedDefault), 4);
  EXPECT_STREQ(out, "ア?");
  EXPECT_TRUE(usedDefault);
}

TEST(Paths, MapBackslashesAndMatchNamesWithoutCase) {
  TempFolder folder;
  std::string dir = folder.path;
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directories(dir + "/Data/" + hs::cp932ToUtf8("図面"));
  std::ofstream(dir + "/Data/MUS00001.MDB") << "x";

  EXPECT_EQ(hs::mapPath(dir + "\\data\\mus00001.mdb"), dir + "/Data/MUS00001.MDB");
  EXPECT_EQ(hs::mapPath(dir + "\\DATA\\図面\\new.txt"), dir + "/Data/" + hs::cp932ToUtf8("図面") + "/new.txt");
  EXPECT_EQ(hs::mapPath(dir + "\\missing\\Sub\\x"), dir + "/missing/Sub/x");   // unknown parts as given
  // "ソ" ends in 0x5C, the backslash byte: it is a character, not a separator.
  EXPECT_EQ(hs::mapPath("ソ\\a"), hs::cp932ToUtf8("ソ") + "/a");
}

// Every shape of path maps to the same names whether it exists as written, only its folder
// does, or a folder on the way differs in case.
TEST(Paths, ExactPathsNewFilesAndFoldersOfAnotherCaseMapAlike) {
  TempFolder folder;
  const std::string dir = folder.path;
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directories(dir + "/Data/Sub");
  std::ofstream(dir + "/Data/Sub/Log.tmp") << "x";
  std::filesystem::create_symlink(dir + "/Data", dir + "/Link");
  const struct {
    std::string windows, mapped;
  } cases[] = {
      {dir + "\\Data\\Sub\\Log.tmp", dir + "/Data/Sub/Log.tmp"},        // exists as written
      {dir + "\\Data\\Sub\\log.TMP", dir + "/Data/Sub/Log.tmp"},        // only the file's case differs
      {dir + "\\Data\\Sub\\new.tmp", dir + "/Data/Sub/new.tmp"},        // a new file in a folder that exists
      {dir + "\\data\\SUB\\new.tmp", dir + "/Data/Sub/new.tmp"},        // a new file, its folders of another case
      {dir + "\\data\\sub\\log.tmp", dir + "/Data/Sub/Log.tmp"},
      {dir + "\\Data\\Gone\\log.tmp", dir + "/Data/Gone/log.tmp"},      // a missing folder: the rest as given
      {dir + "\\Data\\\\Sub\\\\Log.tmp", dir + "/Data/Sub/Log.tmp"},    // doubled separators
      {dir + "\\data\\sub\\", dir + "/Data/Sub/"},                      // a folder with its separator
      {dir + "\\Data\\Sub\\", dir + "/Data/Sub/"},
      {dir + "\\Data\\Sub\\Log.tmp\\", dir + "/Data/Sub/Log.tmp/"},   // a file with a separator after it
      {dir + "\\Data\\Sub\\log.tmp\\", dir + "/Data/Sub/Log.tmp/"},
      {dir + "\\Data\\..\\data\\sub\\log.tmp", dir + "/Data/../Data/Sub/Log.tmp"},
      {dir + "\\Data\\Sub\\.", dir + "/Data/Sub/."},
      {dir + "\\link\\sub\\log.tmp", dir + "/Link/Sub/Log.tmp"},        // through a link to a folder
      {dir + "\\Link\\Sub\\Log.tmp\\x", dir + "/Link/Sub/Log.tmp/x"},   // below a file: nothing to match
  };
  for (const auto& c : cases) EXPECT_EQ(hs::mapPath(c.windows), c.mapped) << c.windows;
}

}  // namespace

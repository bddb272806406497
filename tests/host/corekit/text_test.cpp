// Texts cut to a number of bytes without splitting a double-byte character, and the line reader
// over a text file: lines without their ends, long lines cut, the end of the file and a missing
// file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "lfile_text.h"
#include "lstr_trim.h"
#include "temp_folder.h"

namespace {

TEST(TrimLeft, CutsAtTheLimitButNeverInsideADoubleByteCharacter) {
  struct Case {
    std::string text;
    int bytes;
    std::string kept;
  };
  const std::string a = "\x82\xa0";   // one double-byte character (CP932)
  const Case cases[] = {
      {"ABCDEF", 4, "ABCD"},
      {"ABC", 3, "ABC"},            // at the limit: kept whole
      {"AB" + a, 3, "AB"},          // the lead byte would be the last: the character goes
      {"AB" + a, 4, "AB" + a},
      {a + a + a, 5, a + a},
      {"", 2, ""},
      {"ABC", 0, ""},
  };
  for (const Case& c : cases) {
    std::string buf = c.text;
    EXPECT_EQ(lstrTrimLeft(buf.data(), c.bytes), int(c.kept.size())) << c.text << " " << c.bytes;
    EXPECT_EQ(std::string(buf.c_str()), c.kept) << c.text << " " << c.bytes;
  }
  EXPECT_EQ(lstrTrimLeft(nullptr, 4), 0);
}

TEST(ReadText, ReadsLineByLineUntilTheEnd) {
  TempFolder dir{"readtext"};
  const std::string path = dir.path + "/lines.txt";
  std::ofstream(path, std::ios::binary) << "first\r\nsecond line is long\r\n\r\nlast";
  void* reader = nullptr;
  char buf[8];
  std::string got;
  while (lfileReadText(&reader, path.c_str(), buf, sizeof buf, -1)) got += std::string(buf) + "|";
  lfileReadTextEnd(&reader);
  EXPECT_EQ(got, "first|second ||last|");
  EXPECT_EQ(reader, nullptr);
  // A file that is not there reads nothing; the reader is still ended.
  EXPECT_EQ(lfileReadText(&reader, (dir.path + "/none.txt").c_str(), buf, sizeof buf, -1), 0);
  lfileReadTextEnd(&reader);
  EXPECT_EQ(reader, nullptr);
}

}  // namespace

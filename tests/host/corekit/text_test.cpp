// Texts cut to a number of bytes without splitting a double-byte character, and the line reader
// over a text file: lines without their ends, long lines cut, the end of the file and a missing
// file, and the line writer that the reader reads back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "lfile_text.h"
#include "lstr_trim.h"
#include "temp_folder.h"
#include "win32/win32.h"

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
  EXPECT_EQ(GetLastError(), LFILE_ERR_END_OF_FILE);   // stopped at the end of the file
  EXPECT_EQ(reader, nullptr);
  // A file that is not there reads nothing, and not as an end of file; the reader is still ended.
  EXPECT_EQ(lfileReadText(&reader, (dir.path + "/none.txt").c_str(), buf, sizeof buf, -1), 0);
  EXPECT_NE(GetLastError(), LFILE_ERR_END_OF_FILE);
  lfileReadTextEnd(&reader);
  EXPECT_EQ(reader, nullptr);
}

TEST(WriteText, CreatesTheFileAndWritesOneLineACall) {
  TempFolder dir{"writetext"};
  const std::string path = dir.path + "/log.txt";
  std::ofstream(path, std::ios::binary) << "old contents\r\n";
  void* writer = nullptr;
  EXPECT_EQ(lfileWriteText(&writer, path.c_str(), "one"), 1);
  EXPECT_EQ(lfileWriteText(&writer, path.c_str(), ""), 1);
  EXPECT_EQ(lfileWriteText(&writer, path.c_str(), nullptr), 0);
  EXPECT_EQ(lfileWriteText(&writer, path.c_str(), "three"), 1);
  lfileWriteTextEnd(&writer);
  EXPECT_EQ(writer, nullptr);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "one\r\n\r\nthree\r\n");   // the old contents are gone
  // What the writer wrote the reader reads back line by line.
  void* reader = nullptr;
  char buf[16];
  std::string got;
  while (lfileReadText(&reader, path.c_str(), buf, sizeof buf, -1)) got += std::string(buf) + "|";
  lfileReadTextEnd(&reader);
  EXPECT_EQ(got, "one||three|");
  // A file in a folder that is not there cannot be created.
  EXPECT_EQ(lfileWriteText(&writer, (dir.path + "/no/such/log.txt").c_str(), "x"), 0);
  lfileWriteTextEnd(&writer);
  EXPECT_EQ(writer, nullptr);
}

}  // namespace

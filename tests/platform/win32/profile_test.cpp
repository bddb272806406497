// Private-profile files: reads with Windows' defaults and matching, byte-exact CP932 values,
// long lines, and writes that change only their own line.
#include <gtest/gtest.h>
#include <dirent.h>
#include <unistd.h>
#include <cstring>
#include <fstream>
#include <sstream>
#include "win32/win32.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

class Profile : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(dir.empty());
    file = dir + "/DMeaSure.ini";
  }
  void write(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
  std::string contents() {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string get(const char* section, const char* key, const char* def = "none", DWORD size = 256) {
    std::vector<char> buf(size + 1, '#');
    DWORD n = GetPrivateProfileStringA(section, key, def, buf.data(), size, file.c_str());
    EXPECT_EQ(buf[size], '#') << "wrote past the buffer";
    return std::string(buf.data(), n);
  }
  TempFolder folder;
  std::string dir = folder.path, file;
};

const char kFixture[] =
    "; settings of the sizing calculator\r\n"
    "[Duct]\r\n"
    "  Velocity = 8.5  \r\n"
    "Name=ｽﾄｯｸ分類\r\n"
    "ア=katakana a\r\n"
    "Quoted=\" padded \"\r\n"
    "Bare\r\n"
    "\r\n"
    "[Pipe]\r\n"
    "Count=12abc\r\n"
    "Negative=-3\r\n"
    "Empty=\r\n";

TEST_F(Profile, ReadsValuesWithWindowsMatchingAndDefaults) {
  write(kFixture);
  struct Case { const char* section; const char* key; const char* expected; };
  const Case cases[] = {
      {"Duct", "Velocity", "8.5"},          // names and values trimmed
      {"DUCT", "velocity", "8.5"},          // names without case
      {"Duct", "Name", "ｽﾄｯｸ分類"},         // CP932 bytes as stored
      {"Duct", "ア", "katakana a"},
      {"Duct", "ヂ", "none"},                // 0x83 0x61 is not 0x83 0x41 in another case
      {"Duct", "Quoted", " padded "},       // one pair of quotes removed
      {"Duct", "Bare", ""},
      {"Pipe", "Empty", ""},
      {"Pipe", "Missing", "none"},
      {"Nowhere", "Name", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(get("Pipe", "Missing", "dflt  "), "dflt");   // the default loses its trailing blanks
  EXPECT_EQ(get("Pipe", "Missing", nullptr), "");

  EXPECT_EQ(GetPrivateProfileIntA("Pipe", "Count", 5, file.c_str()), 12u);
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Pipe", "Negative", 5, file.c_str())), -3);
  EXPECT_EQ(GetPrivateProfileIntA("Pipe", "Empty", 5, file.c_str()), 5u);
  EXPECT_EQ(GetPrivateProfileIntA("Duct", "Name", 5, file.c_str()), 0u);
}

TEST_F(Profile, MissingFileGivesDefaultsAndFileNotFound) {
  SetLastError(0);
  EXPECT_EQ(get("Duct", "Velocity", "7"), "7");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetPrivateProfileIntA("Duct", "Velocity", 9, file.c_str()), 9u);
  char buf[16] = "xx";
  EXPECT_EQ(GetPrivateProfileSectionA("Duct", buf, sizeof buf, file.c_str()), 0u);
  EXPECT_EQ(buf[0], '\0');
}

TEST_F(Profile, ValuesAreCutToTheBufferWithoutOverrunOrSplitCharacters) {
  std::string longValue(100000, 'x');
  write("[A]\r\nLong=" + longValue + "\r\nJp=分類分類\r\nAfter=1\r\n");
  EXPECT_EQ(get("A", "Long", "", 256), std::string(255, 'x'));
  EXPECT_EQ(get("A", "Long", "", 200000), longValue);
  EXPECT_EQ(get("A", "Jp", "", 4), "分");       // 3 bytes of room: "類" would be cut
  EXPECT_EQ(get("A", "After"), "1");            // the line after the long one still reads
  char one[1];
  EXPECT_EQ(GetPrivateProfileStringA("A", "Jp", "", one, 1, file.c_str()), 0u);
  EXPECT_EQ(one[0], '\0');
}

TEST_F(Profile, ListsSectionsKeysAndWholeSections) {
  write(kFixture);
  char buf[256];
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buf, sizeof buf, file.c_str());
  EXPECT_EQ(std::string(buf, n), std::string("Duct\0Pipe\0", 10));
  n = GetPrivateProfileStringA("pipe", nullptr, "", buf, sizeof buf, file.c_str());
  EXPECT_EQ(std::string(buf, n), std::string("Count\0Negative\0Empty\0", 21));
  n = GetPrivateProfileSectionA("Pipe", buf, sizeof buf, file.c_str());
  EXPECT_EQ(std::string(buf, n), std::string("Count=12abc\0Negative=-3\0Empty=\0", 31));
  EXPECT_EQ(buf[n], '\0');
  // A list that does not fit: size - 2, still ended by two NULs.
  char small[8];
  EXPECT_EQ(GetPrivateProfileSectionA("Pipe", small, sizeof small, file.c_str()), 6u);
  EXPECT_EQ(small[6], '\0');
  EXPECT_EQ(small[7], '\0');
}

TEST_F(Profile, WritesChangeOnlyTheirLineAndKeepTheRest) {
  write(kFixture);
  ASSERT_TRUE(WritePrivateProfileStringA("duct", "velocity", "9.0", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Duct", "Added", "新しい値", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Pipe", "Negative", nullptr, file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("New", "K", "v", file.c_str()));
  EXPECT_EQ(contents(),
            "; settings of the sizing calculator\r\n"
            "[Duct]\r\n"
            "Velocity=9.0\r\n"
            "Name=ｽﾄｯｸ分類\r\n"
            "ア=katakana a\r\n"
            "Quoted=\" padded \"\r\n"
            "Bare\r\n"
            "Added=新しい値\r\n"
            "\r\n"
            "[Pipe]\r\n"
            "Count=12abc\r\n"
            "Empty=\r\n"
            "[New]\r\n"
            "K=v\r\n");
  EXPECT_EQ(get("Duct", "Added"), "新しい値");

  ASSERT_TRUE(WritePrivateProfileStringA("Duct", nullptr, nullptr, file.c_str()));
  EXPECT_EQ(get("Duct", "Name"), "none");
  EXPECT_EQ(get("Pipe", "Count"), "12abc");
  EXPECT_TRUE(WritePrivateProfileStringA("Gone", "K", nullptr, file.c_str()));   // nothing to delete

  // No temporary file is left beside the profile.
  int entries = 0;
  DIR* d = opendir(dir.c_str());
  while (dirent* e = readdir(d)) entries += e->d_name[0] != '.';
  closedir(d);
  EXPECT_EQ(entries, 1);
}

TEST_F(Profile, WritesCreateTheFileAndRefuseLineBreaksAndMissingFolders) {
  ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "1", file.c_str()));
  EXPECT_EQ(contents(), "[S]\r\nK=1\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1\r\n[Other]", file.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(contents(), "[S]\r\nK=1\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1", (dir + "/no/such/x.ini").c_str()));
}

// Every write that succeeds reads back: keys that would turn into a section, a comment or
// nothing are refused, and blanks around names are dropped on writing as on reading.
TEST_F(Profile, WrittenKeysReadBack) {
  for (const char* key : {"[Other]", ";note", "  [x", "  ", ""}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(WritePrivateProfileStringA("S", key, "1", file.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  EXPECT_EQ(contents(), "");
  ASSERT_TRUE(WritePrivateProfileStringA(" S ", "  K  ", "1", file.c_str()));
  EXPECT_EQ(contents(), "[S]\r\nK=1\r\n");
  EXPECT_EQ(get("S", "K"), "1");
  EXPECT_EQ(get(" S", "K "), "1");
  ASSERT_TRUE(WritePrivateProfileStringA("S", " K", "2", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("S", "a[b;c", "3", file.c_str()));
  EXPECT_EQ(contents(), "[S]\r\nK=2\r\na[b;c=3\r\n");
  EXPECT_EQ(get("S", "a[b;c"), "3");
}

// A section without a name is left out of the list of names, where it would end the list.
TEST_F(Profile, ListOfNamesSkipsAnEmptyName) {
  write("[]\r\nK=1\r\n[A]\r\n");
  char buf[8];
  DWORD n = GetPrivateProfileSectionNamesA(buf, sizeof buf, file.c_str());
  EXPECT_EQ(std::string(buf, n + 1), std::string("A\0\0", 3));
  n = GetPrivateProfileSectionNamesA(buf, 2, file.c_str());
  EXPECT_EQ(n, 0u);
}

// A NUL ends a value: the length handed back is the length of the string in the buffer.
TEST_F(Profile, ValueWithANulEndsThere) {
  write(std::string("[A]\r\nK=ab\0cd\r\n", 14));
  char buf[16];
  std::memset(buf, 'x', sizeof buf);
  DWORD n = GetPrivateProfileStringA("A", "K", "", buf, sizeof buf, file.c_str());
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(n, std::strlen(buf));
}

TEST_F(Profile, BareNamesLiveInTheProfileFolderAndPathsMatchWithoutCase) {
  std::filesystem::create_directories(dir + "/PipCalc");
  std::ofstream(dir + "/PipCalc/KvSuKeiP.ini", std::ios::binary) << "[K]\nA=1\n";
  std::string windowsPath = dir + "\\PIPCALC\\kvsukeip.INI";
  char buf[8];
  GetPrivateProfileStringA("K", "A", "", buf, sizeof buf, windowsPath.c_str());
  EXPECT_STREQ(buf, "1");
  // A write into a file with bare line ends keeps them.
  ASSERT_TRUE(WritePrivateProfileStringA("K", "B", "2", windowsPath.c_str()));
  std::ifstream in(dir + "/PipCalc/KvSuKeiP.ini", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "[K]\nA=1\nB=2\n");

  hs::setProfileFolder(dir);
  ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "v", "FMeaSure.ini"));
  EXPECT_EQ(access((dir + "/FMeaSure.ini").c_str(), F_OK), 0);
}

TEST_F(Profile, DamagedFilesReadWithoutOverrunAndKeepTheirOtherLines) {
  std::string hugeName(300000, 'S');
  struct Case {
    std::string bytes;
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {std::string("[A]\r\nK=a\0b\r\nL=2\r\n", 17), "A", "L", "2"},   // a NUL inside a line
      {"[A\r\nK=1\r\n[B]\r\nK=2", "B", "K", "2"},                     // an unclosed section, no last line end
      {"K=0\r\n[\r\n]\r\n=x\r\n[A]\r\nK=3\r\n", "A", "K", "3"},   // entries before any section, bare brackets
      {"[" + hugeName + "]\r\nK=4\r\n[A]\r\nK=5\r\n", "A", "K", "5"},
      {"[A]\r\n\xff\xfe\x81=8\r\nK=9\r\n", "A", "K", "9"},          // a name ending in a lead byte
  };
  for (const Case& c : cases) {
    write(c.bytes);
    EXPECT_EQ(get(c.section, c.key, "none", 16), c.expected) << c.expected;
    char list[8];   // a list of section names cut to a small buffer stays double-NUL ended
    std::memset(list, 'x', sizeof list);
    DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", list, sizeof list, file.c_str());
    ASSERT_LE(n, sizeof list - 2) << c.expected;
    EXPECT_EQ(list[n], '\0');
    EXPECT_TRUE(list[n + 1] == '\0' || (n > 0 && list[n - 1] == '\0')) << c.expected;
  }
  EXPECT_EQ(get(hugeName.c_str(), "K", "none"), "none");   // the last case's file has no such section
}

}  // namespace

// Files and folders by Windows path.
#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include "win32/win32.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir.empty()); }
  std::string win(const std::string& rel) { return dir + "\\" + rel; }
  std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  TempFolder folder;
  std::string dir = folder.path;
};

TEST_F(Files, FoldersFilesAndAttributes) {
  ASSERT_TRUE(CreateDirectoryA(win("Data").c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryA(win("DATA").c_str(), nullptr));   // the same folder, in another case
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(GetFileAttributesA(win("data").c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  std::ofstream(dir + "/Data/TEIJAKMS.KMT") << "master";
  EXPECT_EQ(GetFileAttributesA(win("data\\teijakms.kmt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA(win("data\\none.kmt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(DeleteFileA(win("Data").c_str()));   // a folder is not deleted as a file
  EXPECT_FALSE(RemoveDirectoryA(win("Data").c_str()));   // not empty
  EXPECT_TRUE(DeleteFileA(win("DATA\\TeijakMS.kmt").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(win("data").c_str()));
}

TEST_F(Files, CopyAndMoveNeverReplaceUnasked) {
  std::ofstream(dir + "/a.txt") << "ｽﾄｯｸ分類";
  std::ofstream(dir + "/b.txt") << "old";
  EXPECT_FALSE(CopyFileA(win("A.TXT").c_str(), win("b.txt").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_EQ(read(dir + "/b.txt"), "old");
  ASSERT_TRUE(CopyFileA(win("A.TXT").c_str(), win("b.txt").c_str(), FALSE));
  EXPECT_EQ(read(dir + "/b.txt"), "ｽﾄｯｸ分類");
  EXPECT_FALSE(CopyFileA(win("missing").c_str(), win("c.txt").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(MoveFileA(win("a.txt").c_str(), win("b.txt").c_str()));
  ASSERT_TRUE(MoveFileA(win("a.txt").c_str(), win("c.txt").c_str()));
  EXPECT_NE(access((dir + "/a.txt").c_str(), F_OK), 0);
  EXPECT_EQ(read(dir + "/c.txt"), "ｽﾄｯｸ分類");
}

TEST_F(Files, ReplacingAFileLeavesNoHalfWrittenFile) {
  std::string path = dir + "/bzifig.log";
  ASSERT_TRUE(hs::replaceFile(path, "one\r\n"));
  ASSERT_TRUE(hs::replaceFile(path, "two\r\n"));
  EXPECT_EQ(read(path), "two\r\n");
  EXPECT_FALSE(hs::replaceFile(dir + "/no/such/x.log", "x"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

}  // namespace

// Files and folders by Windows path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "win32/win32.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"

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

// A link planted where a temporary file might be made is neither followed nor replaced: the
// file it points to keeps its bytes.
// A link (a symbolic link or junction on Windows) is an entry of its own: a reparse point, a
// folder when it points to one, never read-only; removing it leaves what it points to.
TEST_F(Files, ALinkIsAReparsePointAndRemovingItLeavesItsTarget) {
  namespace fs = std::filesystem;
  fs::create_directories(dir + "/outside/deep");
  std::ofstream(dir + "/outside/deep/keep.txt") << "keep";
  std::ofstream(dir + "/outside/ro.txt") << "ro";
  fs::permissions(dir + "/outside/ro.txt", fs::perms::owner_read);
  fs::create_directories(dir + "/tree");
  fs::create_directory_symlink(dir + "/outside", dir + "/tree/folder");
  fs::create_symlink(dir + "/outside/ro.txt", dir + "/tree/file");
  fs::create_symlink(dir + "/gone", dir + "/tree/dangling");
  const DWORD link = FILE_ATTRIBUTE_REPARSE_POINT;
  EXPECT_EQ(GetFileAttributesA(win("tree\\folder").c_str()), link | FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesA(win("tree\\folder\\").c_str()), link | FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesA(win("tree\\file").c_str()), link | FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesA(win("tree\\dangling").c_str()), link | FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesA(win("tree\\folder\\deep").c_str()), DWORD(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesA(win("outside\\ro.txt").c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesA(win("outside\\ro.txt\\").c_str()), INVALID_FILE_ATTRIBUTES);
  WIN32_FIND_DATAA data{};
  HANDLE h = FindFirstFileA(win("tree\\*.*").c_str(), &data);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  std::vector<std::pair<std::string, DWORD>> seen;
  do {
    if (std::strcmp(data.cFileName, ".") && std::strcmp(data.cFileName, ".."))
      seen.push_back({data.cFileName, data.dwFileAttributes});
  } while (FindNextFileA(h, &data));
  FindClose(h);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, DWORD>>{
                      {"dangling", link | FILE_ATTRIBUTE_ARCHIVE},
                      {"file", link | FILE_ATTRIBUTE_ARCHIVE},
                      {"folder", link | FILE_ATTRIBUTE_DIRECTORY}}));
  EXPECT_FALSE(RemoveDirectoryA(win("tree\\file").c_str()));   // a link to a file is no folder
  EXPECT_FALSE(DeleteFileA(win("tree\\folder").c_str()));      // nor is a link to a folder a file
  EXPECT_TRUE(RemoveDirectoryA(win("tree\\folder\\").c_str()));
  EXPECT_TRUE(DeleteFileA(win("tree\\file").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(win("tree\\dangling").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(win("tree").c_str()));
  EXPECT_EQ(read(dir + "/outside/deep/keep.txt"), "keep");
  EXPECT_EQ(read(dir + "/outside/ro.txt"), "ro");
}

// A name made of dots and blanks alone is what Windows cuts it to: "." or "..".
TEST_F(Files, ANameOfDotsAndBlanksIsTheFolderOrItsParent) {
  ASSERT_TRUE(CreateDirectoryA(win("a").c_str(), nullptr));
  std::ofstream(dir + "/a/in.txt") << "in";
  std::ofstream(dir + "/up.txt") << "up";
  EXPECT_EQ(GetFileAttributesA(win("a\\. .\\in.txt").c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA(win("a\\ .\\in.txt").c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA(win("a\\.. \\up.txt").c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA(win("a\\...\\up.txt").c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA(win("a\\.x\\in.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, TemporaryFilesNeverFollowAPlantedLink) {
  const std::string victim = dir + "/victim.txt", path = dir + "/KvSuKeiP.INI";
  std::ofstream(victim) << "mine";
  ASSERT_EQ(symlink(victim.c_str(), (path + ".tmp" + std::to_string(getpid())).c_str()), 0);
  ASSERT_TRUE(hs::replaceFile(path, "[a]\r\n"));
  EXPECT_EQ(read(path), "[a]\r\n");
  EXPECT_EQ(read(victim), "mine");

  // A temporary name whose place a link holds (pointing nowhere yet) is passed over.
  const UINT start = (UINT(std::time(nullptr)) & 0xFFFF) | 1;
  std::vector<UINT> planted;
  for (UINT i = 0, n = start; i < 16; ++i, n = n % 0xFFFF + 1) {
    planted.push_back(n);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", n);
    ASSERT_EQ(symlink((dir + "/planted" + hex).c_str(), (dir + "/tmp" + hex + ".tmp").c_str()), 0);
  }
  char name[MAX_PATH] = {};
  const UINT got = GetTempFileNameA(dir.c_str(), "tmp", 0, name);
  ASSERT_NE(got, 0u);
  EXPECT_EQ(std::count(planted.begin(), planted.end(), got), 0) << got;
  struct stat st;
  ASSERT_EQ(lstat(hs::mapPath(name).c_str(), &st), 0) << name;
  EXPECT_TRUE(S_ISREG(st.st_mode));
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_NE(e.path().filename().string().rfind("planted", 0), 0u) << e.path();
}

// The caller's buffer holds MAX_PATH characters: a folder longer than MAX_PATH - 14 fails as on
// Windows, and nothing is written into the buffer or made in the folder.
TEST_F(Files, ATemporaryNameFitsAMaxPathBuffer) {
  const std::string fits = dir + "/" + std::string(MAX_PATH - 14 - dir.size() - 1, 'f');
  const std::string longer = fits + "g";
  std::filesystem::create_directories(fits);
  std::filesystem::create_directories(longer);
  char buffer[MAX_PATH + 8];
  std::memset(buffer, '~', sizeof buffer);
  EXPECT_EQ(GetTempFileNameA(longer.c_str(), "tmp", 0, buffer), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BUFFER_OVERFLOW));
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '~'));
  EXPECT_TRUE(std::filesystem::is_empty(longer));
  const UINT n = GetTempFileNameA(fits.c_str(), "tmp", 0, buffer);
  ASSERT_NE(n, 0u);
  EXPECT_LT(std::strlen(buffer), size_t(MAX_PATH));
  EXPECT_EQ(std::string(buffer, fits.size()), fits);
  EXPECT_TRUE(std::filesystem::is_regular_file(hs::mapPath(buffer)));
  EXPECT_EQ(std::string(buffer + MAX_PATH, 8), std::string(8, '~'));
}

// Without a root of its own the machine lies in a folder of the shared temporary folder that is
// the user's alone.
TEST_F(Files, TheDefaultMachineIsTheUsersOwn) {
  const char* env = std::getenv("HS_MACHINE_ROOT");
  const std::string saved = env ? env : "";
  unsetenv("HS_MACHINE_ROOT");
  hs::setMachineRoot("");
  const std::string root = hs::machineRoot();
  if (!saved.empty()) setenv("HS_MACHINE_ROOT", saved.c_str(), 1);
  EXPECT_NE(root, (std::filesystem::temp_directory_path() / "hs_machine").string());
  struct stat st;
  ASSERT_EQ(lstat(root.c_str(), &st), 0) << root;
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_uid, geteuid());
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace

// "pipcalc" through the host's wizard: the user data is brought up to date, the settings file
// names the program and its arguments, and the program is started with an argument vector
// (recorded by the stand-in's program runner) unless it runs already.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "ACMDSRCMR.h"
#include "framekit.h"
#include "wizard.h"
#include "zcmprfb_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"
#include "host_test.h"

namespace {

namespace fs = std::filesystem;

#if defined(ADFT_SANITARY)
int search(BCD_CmdSearchItem* r) { return Hydrodraft_Search(reinterpret_cast<tagACMD_SearchItem*>(r)); }
#else
int search(BCD_CmdSearchItem* r) { return Aerodraft_Search(reinterpret_cast<tagACMD_SearchItem*>(r)); }
#endif

std::vector<uint32_t> statusWords() {
  std::vector<uint32_t> out;
  for (const auto& e : hs::events())
    if (e.kind == "status") out.push_back(uint32_t(e.code));
  return out;
}

class Pipcalc : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::string tmpl = (fs::temp_directory_path() / "adft-pipcalc-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::create_directories(dir + "/other/PIPCALC");
    BGB_sCSys.pathData.SetHostDirs(dir + "/base", dir + "/other", dir + "/user");
    hs::setProgramRunner([this](const hs::ProgramRun& run) {
      started.push_back(run);
      return std::optional<int>(0);
    });
    hs::wizard::addLookup("draft", search);
  }
  void TearDown() override {
    EXPECT_TRUE(hs::wizard::takeErrors().empty());
    std::error_code ec;
    fs::remove_all(dir, ec);
    HostTest::TearDown();
  }
  void settings(const std::string& appPath) {
    std::ofstream(dir + "/other/PIPCALC/KvSuKeiP.INI") << "[KovoHaikanSuryoKeisan]\r\nAppPath=" << appPath << "\r\n";
  }
  // The program file below the base folder, so that the start reaches the runner.
  void program(const std::string& below) {
    fs::create_directories(fs::path(dir + "/base/" + below).parent_path());
    std::ofstream(dir + "/base/" + below) << "#!/bin/sh\n";
    fs::permissions(dir + "/base/" + below, fs::perms::owner_all);
  }
  bool runCommand() {
    if (!hs::wizard::start("pipcalc")) return false;
    return hs::wizard::point({0, 0, 0});
  }
  std::string dir;
  std::vector<hs::ProgramRun> started;
};

TEST_F(Pipcalc, TheSettingsNameTheProgramAndItsArguments) {
  struct Case {
    const char* appPath;   // null: no settings file
    int equip;
    const char* program;   // below the base folder
    std::vector<std::string> args;
    const char* commandLine;
  };
  const Case cases[] = {
      {nullptr, 5, "KvSuKei.exe", {}, ""},
      {"", 5, "KvSuKei.exe", {}, ""},
      {"Bin\\KvSuKei.exe,equip=%equip%,/S", 5, "Bin\\KvSuKei.exe", {"EQUIP=5", "/S"}, " EQUIP=5 /S"},
      {"KvSuKei.exe,,Equip=%EQUIP%", 6, "KvSuKei.exe", {"EQUIP=6"}, " EQUIP=6"},
      {",KvSuKei.exe,Equip=%EQUIP%x,", 5, "KvSuKei.exe", {"Equip=%EQUIP%x"}, " Equip=%EQUIP%x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appPath ? c.appPath : "(no settings)");
    fs::remove(dir + "/other/PIPCALC/KvSuKeiP.INI");
    if (c.appPath) settings(c.appPath);
    BGB_sCSys.curEquip = c.equip;
    std::string below = c.program;
    for (char& ch : below)
      if (ch == '\\') ch = '/';
    program(below);
    started.clear();
    hs::clearEvents();
    ASSERT_TRUE(runCommand());
    ASSERT_EQ(started.size(), 1u);
    std::vector<std::string> expected{dir + "/base\\" + c.program};
    expected.insert(expected.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(started[0].argv, expected);
    EXPECT_EQ(started[0].commandLine, c.commandLine);
    EXPECT_EQ(started[0].flags, static_cast<unsigned long>(CREATE_DEFAULT_ERROR_MODE));
    const std::vector<uint32_t> words = statusWords();
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0], 0x42000021u);
    EXPECT_EQ(words[1], 0xC300001u);
    EXPECT_EQ(words[2], 0x2000022u);
    if (hs::wizard::active()) hs::wizard::end();
  }
}

TEST_F(Pipcalc, NothingStartsWhileTheProgramRunsOrAFolderIsMissing) {
  program("KvSuKei.exe");
  HANDLE running = CreateMutexA(nullptr, FALSE, "Local\\_KvSuKei_Check_");
  ASSERT_TRUE(runCommand());
  EXPECT_TRUE(hs::programRuns().empty());
  if (hs::wizard::active()) hs::wizard::end();
  CloseHandle(running);

  // Once the program has ended it is started again.
  ASSERT_TRUE(runCommand());
  EXPECT_EQ(hs::programRuns().size(), 1u);
  if (hs::wizard::active()) hs::wizard::end();

  // Without the base folder or the "other" common-data folder there is nothing to start.
  const std::string folders[2][2] = {{"", dir + "/other"}, {dir + "/base", ""}};
  for (const auto& f : folders) {
    SCOPED_TRACE(f[0] + "|" + f[1]);
    BGB_sCSys.pathData.SetHostDirs(f[0], f[1], "");
    const size_t before = hs::programRuns().size();
    hs::clearEvents();
    ASSERT_TRUE(runCommand());
    EXPECT_EQ(hs::programRuns().size(), before);
    EXPECT_EQ(statusWords().at(2), 0x2000022u);
    if (hs::wizard::active()) hs::wizard::end();
  }
}

TEST_F(Pipcalc, AFailedUserDataUpdateEndsTheCommandWithoutStarting) {
  program("KvSuKei.exe");
  hs::fitting::failUserDataMerge(ERROR_ACCESS_DENIED);
  ASSERT_TRUE(runCommand());
  EXPECT_TRUE(hs::programRuns().empty());
  const std::vector<uint32_t> words = statusWords();
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[0], 0x42000021u);
  EXPECT_EQ(words[1], 0x2000026u);
  if (hs::wizard::active()) hs::wizard::end();
}

// The program lies below the base folder: a path that climbs out of it, names a drive or starts
// at the root starts nothing, even where a program waits at the place it names.
TEST_F(Pipcalc, AProgramOutsideTheBaseFolderIsNotStarted) {
  std::ofstream(dir + "/evil.exe") << "#!/bin/sh\n";
  fs::permissions(dir + "/evil.exe", fs::perms::owner_all);
  program("Bin/KvSuKei.exe");
  const std::string escapes[] = {"..\\evil.exe", "Bin\\..\\..\\evil.exe", "Bin/../../evil.exe", ".\\..\\evil.exe",
                                 "... \\evil.exe", "\\evil.exe", "C:\\evil.exe,/S"};
  for (const std::string& appPath : escapes) {
    SCOPED_TRACE(appPath);
    settings(appPath);
    started.clear();
    hs::clearEvents();
    ASSERT_TRUE(runCommand());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(hs::programRuns().empty());   // not even tried
    EXPECT_EQ(statusWords().at(2), 0x2000022u);
    if (hs::wizard::active()) hs::wizard::end();
  }
  // A path through "." and down again stays below.
  settings(".\\Bin\\KvSuKei.exe");
  ASSERT_TRUE(runCommand());
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].argv[0], dir + "/base\\.\\Bin\\KvSuKei.exe");
  if (hs::wizard::active()) hs::wizard::end();
}

}  // namespace

// setupkit's custom actions run by the stand-in installer on a package fixture: the properties,
// files, registry, messages and log each action leaves, its result, and the error box or the
// log line by the installation's user-interface level.
#include <algorithm>
#include "installer_fixture.h"
#include "SingleInstallerAtom.h"

namespace {

const std::string kProduct = "{12345678-ABCD-EF01-2345-6789ABCDEF01}";
const char* const kActions[] = {
    "CA_ProcessExistCheck", "CA_ChkOSDiskFreeSize", "CA_HideCancelButton", "CA_InstDirCheck", "CA_ChkInstKido",
    "CA_DelAtom",           "CA_DelTempDir",        "CA_Stopall",
};
const char* const kDeferred[] = {"CA_SetAppPath"};

class SetupkitTest : public InstallerTest {
 protected:
  // The package: its properties, its custom actions (all of setupkit, or without the given one)
  // and the program table unless it is left out.
  void package(bool programTable = true, const std::string& without = "") {
    hs::msi::Table props{"Property", {"Property", "Value"}, {{"ProductCode", kProduct}, {"ProductName", "Velmor Kovo"}}};
    hs::msi::Table actions{"CustomAction", {"Action", "Type", "Source", "Target"}, {}};
    for (const char* a : kActions)
      if (a != without) actions.rows.push_back({a, "1", "setupkit.dll", a});
    for (const char* a : kDeferred) actions.rows.push_back({a, "1025", "setupkit.dll", a});
    hs::msi::PackageContents c{{props, actions}, {}};
    if (programTable) c.tables.push_back({"ExeChkTable", {"Key", "FileName"}, {{"1", "Kovo.exe"}, {"2", "KovoCad.exe"}}});
    packagePath = tmp.path + "/product.msi";
    ASSERT_TRUE(hs::msi::writePackage(packagePath, c));
  }
  // Opens the installation with these properties (CP932 texts); UILevel 5 unless given.
  void open(std::map<std::string, std::string> props = {}) {
    if (!props.count("UILevel")) props["UILevel"] = "5";
    std::map<std::string, std::string> utf8;
    for (const auto& [k, v] : props) utf8[k] = hs::cp932ToUtf8(v);
    install = hs::msi::openInstallation(win(packagePath), utf8);
    ASSERT_NE(install, 0u);
  }
  UINT action(const std::string& name) { return hs::msi::runAction(install, name); }
  std::string prop(const std::string& name) { return hs::utf8ToCp932(hs::msi::property(install, name)); }
  std::vector<std::string> log() {
    std::vector<std::string> out;
    for (const std::string& l : hs::msi::infoLines(install)) out.push_back(hs::utf8ToCp932(l));
    return out;
  }
  bool logged(const std::string& line) {
    auto l = log();
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  std::string installTemp() const { return tempFolder() + "/" + kProduct; }
  std::string installTempWin() const { return win(tempFolder()) + "\\" + kProduct + "\\"; }
  std::vector<std::string> actionsRun() {
    std::vector<std::string> out;
    for (const auto& [a, r] : hs::msi::actionsRun(install)) out.push_back(a + "=" + std::to_string(r));
    return out;
  }

  std::string packagePath;
  MSIHANDLE install = 0;
};

// ---- the frame -----------------------------------------------------------------------------

TEST_F(SetupkitTest, TheTemporaryFolderGoesWithTheAtomOnlyWhenThisInstallationMadeIt) {
  package();
  open({{"DCREATEFOLDER", "1"}});
  writeFile(installTemp() + "/InstInfo.dat");
  writeFile(installTemp() + "/BackUpFile/PF/a.txt");
  std::filesystem::permissions(installTemp() + "/BackUpFile/PF/a.txt", std::filesystem::perms::owner_read);
  GlobalAddAtomA(SingleInstallerAtom);
  GlobalAddAtomA(SingleInstallerAtom);
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_FALSE(exists(installTemp()));
  EXPECT_EQ(GlobalFindAtomA(SingleInstallerAtom), 0);
  EXPECT_EQ(prop("DCREATEFOLDER"), "0");
  // The nested action's lines stand one level deeper; every step of the frame is logged.
  std::vector<std::string> l = log();
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l.front(), "CA_DelTempDir-Start");
  EXPECT_EQ(l.back(), "CA_DelTempDir-End");
  EXPECT_TRUE(logged("    プロパティ取得成功：DCREATEFOLDER = 1"));
  EXPECT_TRUE(logged("    CA_DelAtom-Start"));
  EXPECT_TRUE(logged("    CA_DelAtom-End"));
  EXPECT_TRUE(logged("    SetFileAttributes-Success"));
  EXPECT_TRUE(logged("    DeleteDirectory-Success：" + installTempWin()));
  EXPECT_TRUE(logged("    プロパティ設定開始：DCREATEFOLDER = 0"));

  // A second call finds the flag at "0" and leaves everything alone.
  writeFile(installTemp() + "/kept.txt");
  GlobalAddAtomA(SingleInstallerAtom);
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_TRUE(exists(installTemp() + "/kept.txt"));
  EXPECT_NE(GlobalFindAtomA(SingleInstallerAtom), 0);
}

TEST_F(SetupkitTest, WithSetDispDLogEveryLineGoesToTheDisplayProperty) {
  package();
  open({{"SetDispDLog", "1"}});
  EXPECT_EQ(action("CA_DelAtom"), 0u);
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(prop("DispDLog"), "CA_DelAtom-End");
  open({{"SetDispDLog", "2"}});
  EXPECT_EQ(action("CA_DelAtom"), 0u);
  EXPECT_EQ(log(), (std::vector<std::string>{"CA_DelAtom-Start", "CA_DelAtom-End"}));
}

// ---- one installer at a time ----------------------------------------------------------------

TEST_F(SetupkitTest, ASecondInstallerIsRefusedWithABoxOrALogLineByUiLevel) {
  const std::string text =
      "別のインストーラが起動中です。\nインストーラを複数起動することはできません。\n\nインストールを中断します";
  for (const char* level : {"5", "2"}) {
    SCOPED_TRACE(level);
    hs::resetAll();
    ui.boxes.clear();
    SetUp();
    package();
    open({{"UILevel", level}});
    EXPECT_EQ(action("CA_ChkInstKido"), 0u);
    EXPECT_TRUE(logged("    ATOM Set-OK"));
    EXPECT_NE(GlobalFindAtomA(SingleInstallerAtom), 0);
    EXPECT_EQ(action("CA_ChkInstKido"), 1602u);
    EXPECT_EQ(prop("DATOMDELSTOP"), "1");
    EXPECT_EQ(actionsRun(), std::vector<std::string>{"CA_DelTempDir=0"});
    if (std::string(level) == "5") {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, text);
      EXPECT_EQ(ui.boxes[0].caption, "Velmor Kovo");
      EXPECT_EQ(ui.boxes[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
    } else {
      EXPECT_TRUE(ui.boxes.empty());
      EXPECT_TRUE(logged("    SilentInstallMode：" + text + ", Ret = 1"));
    }
  }
}

TEST_F(SetupkitTest, AStopWithoutTheCleanUpActionLogsTheInstallersAnswer) {
  package(true, "CA_DelTempDir");
  open();
  GlobalAddAtomA(SingleInstallerAtom);
  EXPECT_EQ(action("CA_ChkInstKido"), 1602u);
  EXPECT_TRUE(logged("    Do Action：CA_DelTempDir"));
  EXPECT_TRUE(logged("    Action-Fail：Errcode = 1626, ErrMsg = The action was not found."));
}

// ---- free space ---------------------------------------------------------------------------------

TEST_F(SetupkitTest, FreeSpaceOnTheSystemDiskIsCountedInWholeMebibytes) {
  struct Case {
    const char* size;
    std::optional<uint64_t> freeBytes;
    DWORD fails;
    UINT result;
    bool box;
  };
  const uint64_t MiB = 1 << 20;
  const Case cases[] = {
      {"2", 2047 * MiB + MiB * 9 / 10, 0, 1602, true},
      {"2", 2048 * MiB, 0, 0, false},
      {"2.5", 2559 * MiB, 0, 1602, true},
      {"abc", 1, 0, 0, false},
      {"", 4096 * MiB, 0, 1603, false},
      {"2", 4096 * MiB, ERROR_ACCESS_DENIED, 1603, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + std::to_string(c.freeBytes.value_or(0)));
    hs::resetAll();
    ui.boxes.clear();
    SetUp();
    hs::setFreeDiskSpace(c.freeBytes, c.fails);
    package();
    open({{"ChkDiskSize", c.size}});
    EXPECT_EQ(action("CA_ChkOSDiskFreeSize"), c.result);
    ASSERT_EQ(ui.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(ui.boxes[0].text, "OSがインストールされているディスクの空き容量が不足しています。\nインストールには、" +
                                      std::string(c.size) + " GB 以上の空容量が必要です。");
    }
    EXPECT_EQ(log().front(), "CA_GetOSDiskFreeSize-Start");
  }
}

// ---- the installation folder -------------------------------------------------------------------

TEST_F(SetupkitTest, AFolderHoldingAFamilyProgramIsRefusedThroughErrorMsg) {
  package();
  const std::string folder = tmp.path + "/apps/Velmor";
  writeFile(folder + "/KovoCad.exe");
  open({{"APPROOTDIR", win(folder)}, {"OrgInstDir", "C:\\Org"}});
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  const std::string message = "Velmor製品がインストールされているフォルダには、\nインストールできません。\n";
  EXPECT_EQ(prop("ErrorMsg"), message);
  EXPECT_EQ(prop("APPROOTDIR"), "C:\\Org\\");
  EXPECT_TRUE(logged("    Err InstallDir：" + win(folder) + "\\"));
  EXPECT_TRUE(logged("    EXE Installed ：KovoCad.exe"));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, message);
}

TEST_F(SetupkitTest, TheSixtyFourBitProgramFolderIsRefusedOnlyWhereTheInstallerNamesIt) {
  package();
  const std::string pf64 = win(tmp.path) + "\\Program Files\\";
  std::string chosen = pf64 + "Velmor\\Kovo";
  std::transform(chosen.begin(), chosen.end(), chosen.begin(), [](char c) { return char(std::tolower(c)); });
  open({{"APPROOTDIR", chosen}, {"ProgramFiles64Folder", pf64}, {"UILevel", "2"}});
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  EXPECT_EQ(prop("ErrorMsg"), "64bit版OSでは、" + pf64 +
                                  " フォルダ\nへインストールを行うことができません。\n他のフォルダを指定してください。");
  EXPECT_EQ(prop("APPROOTDIR"), chosen);   // no OrgInstDir: the choice stays
  EXPECT_TRUE(ui.boxes.empty());

  // Without ProgramFiles64Folder (a 32-bit system) the same folder is taken and ErrorMsg cleared.
  open({{"APPROOTDIR", chosen}, {"ErrorMsg", "old"}});
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  EXPECT_FALSE(hs::msi::hasProperty(install, "ErrorMsg"));
  EXPECT_TRUE(logged("    プロパティ削除成功"));
}

TEST_F(SetupkitTest, TheFolderCheckNeedsAFolderAndGoesOnWithoutTheProgramTable) {
  package(false);
  open();
  EXPECT_EQ(action("CA_InstDirCheck"), 1603u);
  EXPECT_EQ(actionsRun(), std::vector<std::string>{"CA_DelTempDir=0"});

  open({{"APPROOTDIR", win(tmp.path)}});
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "テーブル読み込み失敗\n《ステータス：100093》");
  EXPECT_TRUE(logged("    MsiDatabaseOpenView-Fail：SELECT * FROM ExeChkTable"));
  EXPECT_FALSE(hs::msi::hasProperty(install, "ErrorMsg"));
}

// ---- running programs ---------------------------------------------------------------------------

TEST_F(SetupkitTest, TheTaskListMatchesAProgramOnlyAtTheStartOfALine) {
  struct Case {
    const char* list;
    UINT result;
  };
  const Case cases[] = {
      {"  Kovo.exe   12 Console\r\nother.exe 3\r\n", 0},
      {"Image Name\r\n  Kovo.exe  1\r\nkovocad.EXE   34 Console\r\n", 1602},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    hs::resetAll();
    ui.boxes.clear();
    runs.clear();
    SetUp();
    writeFile(systemFolder() + "/tasklist.exe");
    onRun = [&](const std::vector<std::string>&) { writeFile(installTemp() + "/PChk.log", c.list); };
    package();
    open();
    EXPECT_EQ(action("CA_ProcessExistCheck"), c.result);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::vector<std::string>{installTempWin() + "PChk.bat"});
    EXPECT_EQ(readFile(installTemp() + "/PChk.bat"), "tasklist.exe > \"" + installTempWin() + "PChk.log\"\r\n");
    if (c.result == 0) {
      EXPECT_TRUE(ui.boxes.empty());
      EXPECT_TRUE(logged("    起動中アプリなし"));
      continue;
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Velmor製品が起動しています。\nVelmor製品を終了してからインストーラを起動してください。\n\n"
              "インストールを中断します。\n起動中のアプリケーション：KovoCad.exe");
  }
}

TEST_F(SetupkitTest, WithoutTheTaskListAProgramsModulesAreSearchedAnywhereInTheirPaths) {
  package();
  hs::setProcesses({{}, {"C:\\Windows\\explorer.exe"}});
  open();
  EXPECT_EQ(action("CA_ProcessExistCheck"), 0u);
  EXPECT_TRUE(logged("    File Not Found：" + win(systemFolder()) + "\\tasklist.exe"));
  hs::setProcesses({{"C:\\Tools\\viewer.exe", "D:\\Velmor\\KOVOCAD.EXE.mui"}});
  open({{"UILevel", "2"}});
  EXPECT_EQ(action("CA_ProcessExistCheck"), 1602u);
  EXPECT_TRUE(logged("    起動中のアプリケーション：KovoCad.exe"));
}

// ---- the installer window and the resident programs ----------------------------------------

TEST_F(SetupkitTest, TheCancelButtonIsHiddenThroughACommonDataMessage) {
  package();
  open();
  EXPECT_EQ(action("CA_HideCancelButton"), 0u);
  std::vector<std::vector<std::string>> common;
  for (const auto& m : hs::msi::messages(install))
    if (m.kind == INSTALLMESSAGE_COMMONDATA) common.push_back(m.fields);
  EXPECT_EQ(common, (std::vector<std::vector<std::string>>{{"", "2", "0"}}));
}

TEST_F(SetupkitTest, TheStopProgramIsRunOncePerResidentProgram) {
  package();
  open();
  EXPECT_EQ(action("CA_Stopall"), 0u);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(logged("    ShellExecute-File Not Found：" + installTempWin() + "stopall.exe"));
  writeFile(installTemp() + "/stopall.exe");
  EXPECT_EQ(action("CA_Stopall"), 0u);
  ASSERT_EQ(runs.size(), 3u);
  std::vector<std::string> names;
  for (const auto& r : runs) {
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], installTempWin() + "stopall.exe");
    names.push_back(r[1]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"KovoAgent.exe", "KovoLicense.exe", "KovoUpdate.exe"}));
}

}  // namespace

// setupkit's custom actions run by the stand-in installer on a package fixture: the properties,
// files, registry, messages and log each action leaves, its result, and the error box or the
// log line by the installation's user-interface level.
#include <sqlite3.h>
#include <algorithm>
#include "installer_fixture.h"
#include "win32/win32_internal.h"
#include "SingleInstallerAtom.h"

namespace {

// This code names the product's temporary folder, its cache folder and, in packed form, its
// registry keys, so expectations all over the tests below are built from it.
const std::string kProduct = "{12345678-ABCD-EF01-2345-6789ABCDEF01}";
// Each name is both the action's name in the package and the function called in setupkit.dll. A
// new action has to be added here, or runAction finds no row for it in the fixture's package.
const char* const kActions[] = {
    "CA_ProcessExistCheck", "CA_ChkOSDiskFreeSize", "CA_HideCancelButton", "CA_InstDirCheck", "CA_ChkInstKido",
    "CA_DelAtom",           "CA_DelTempDir",        "CA_Stopall",           "CA_InitSilentInstall",
    "CA_InitSilentInstallUI", "CA_MsiCache",        "CA_InstGlimpse",       "CA_SetInstllPath",
    "CA_SendMsg",           "CA_CopyFileBackup",    "CA_CopyFileRestore",   "CA_CopyVerShiftFile",
    "CA_AppUnInstall",      "CA_RegistServer",      "CA_LoadDLL",           "CA_SetProperty",
    "CA_RemoveFile",        "CA_BitCreate",         "CA_ACLGRANT",          "CA_SetProgress",
    "CA_ChgEditStyle",      "CA_Upkeeper_Restore",
};
// Steps of the silent road that the tests answer through the stub library.
const char* const kStubbed[] = {"GetInstallInfoData", "CreateVerShiftFile", "Upkeeper_Backup"};
// Actions that a test may run itself instead of their stand-in.
const char* const kOwnSteps[] = {"CA_CreateVerShiftFile", "CA_Upkeeper_Backup", "CA_GetInstallInfoData"};
// These get type 1025, which is 1 (a function of a library) plus 1024 (run from the installation
// script). Windows Installer gives such an action no access to ordinary properties, so its input
// comes as CustomActionData, which a test supplies in a property with the action's own name.
const char* const kDeferred[] = {"CA_SetAppPath",   "CA_OptAddVerShiftFile", "CA_SetInstallInfo", "CA_DelInstallInfo",
                                 "CA_BitDelete",    "CA_SetUserName",        "CA_DelUserName"};

class SetupkitTest : public InstallerTest {
 protected:
  // The package: its properties, its custom actions (all of setupkit, or without the given one)
  // and the program table unless it is left out.
  // With stubbed false the steps of the silent road are setupkit's own actions.
  void package(bool programTable = true, const std::string& without = "", std::vector<hs::msi::Table> more = {},
               std::map<int, std::string> summary = {}, bool stubbed = true) {
    // Each call writes the package anew at the same path, so a test can call it again to drop the
    // changes it made with sql().
    hs::msi::Table props{"Property", {"Property", "Value"}, {{"ProductCode", kProduct}, {"ProductName", "Velmor Kovo"}}};
    hs::msi::Table actions{"CustomAction", {"Action", "Type", "Source", "Target"}, {}};
    for (const char* a : kActions)
      if (a != without) actions.rows.push_back({a, "1", "setupkit.dll", a});
    for (const char* a : kDeferred) actions.rows.push_back({a, "1025", "setupkit.dll", a});
    // The row keeps the name "CA_" plus the step in both modes, and just the library and function
    // behind it change. With stubbing, CA_CreateVerShiftFile calls Stub_CreateVerShiftFile;
    // without it, setupkit's function of the same name. The calling action cannot tell the
    // difference.
    for (const char* a : kStubbed)
      actions.rows.push_back({std::string("CA_") + a, "1", stubbed ? "installerstub.dll" : "setupkit.dll",
                              (stubbed ? std::string("Stub_") : std::string("CA_")) + a});
    // The suffix "_Own" lets a test run the real step directly although the plain name leads to
    // the stub; these rows point to setupkit.dll in both modes.
    for (const char* a : kOwnSteps) actions.rows.push_back({std::string(a) + "_Own", "1", "setupkit.dll", a});
    hs::msi::PackageContents c{{props, actions}, summary};
    // The tables are moved out of the parameter, which is this call's own copy, so the caller's
    // table stays usable.
    for (auto& t : more) c.tables.push_back(std::move(t));
    // KovoCad.exe stands in the second row, so a test that finds it shows that the search goes on
    // past the first.
    if (programTable) c.tables.push_back({"ExeChkTable", {"Key", "FileName"}, {{"1", "Kovo.exe"}, {"2", "KovoCad.exe"}}});
    packagePath = tmp.path + "/src/product.msi";
    std::filesystem::create_directories(tmp.path + "/src");
    ASSERT_TRUE(hs::msi::writePackage(packagePath, c));
  }
  // Opens the installation with these properties (CP932 texts); UILevel 5 unless given.
  void open(std::map<std::string, std::string> props = {}) {
    // Level 5 is the full user interface, in which errors come as message boxes; tests that expect
    // a log line instead pass "2", no user interface.
    if (!props.count("UILevel")) props["UILevel"] = "5";
    std::map<std::string, std::string> utf8;
    // The installation works in UTF-8, while the tests and the actions' texts are CP932. prop()
    // and log() convert back, so expectations can be written in one encoding.
    for (const auto& [k, v] : props) utf8[k] = hs::cp932ToUtf8(v);
    install = hs::msi::openInstallation(win(packagePath), utf8);
    // Zero means that the package was refused. A later open() in the same test overwrites the
    // handle, after which prop(), log() and actionsRun() speak of the new installation.
    ASSERT_NE(install, 0u);
  }
  UINT action(const std::string& name) { return hs::msi::runAction(install, name); }
  std::string prop(const std::string& name) { return hs::utf8ToCp932(hs::msi::property(install, name)); }
  std::vector<std::string> log() {
    std::vector<std::string> out;
    for (const std::string& l : hs::msi::infoLines(install)) out.push_back(hs::utf8ToCp932(l));
    return out;
  }
  // The whole line has to be equal, including its indentation: four blanks stand for one level, so
  // a line that moves into or out of a nested action no longer matches.
  bool logged(const std::string& line) {
    auto l = log();
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  // This form is for the host's file calls and has no closing slash; installTempWin() below is the
  // same folder as the actions log and pass it, with a closing backslash.
  std::string installTemp() const { return tempFolder() + "/" + kProduct; }
  std::string installTempWin() const { return win(tempFolder()) + "\\" + kProduct + "\\"; }
  // Lists the actions that an action started, each with its result, in the order in which they
  // ended: an inner clean-up stands before the action that called it. The action that the test
  // itself runs is not in the list.
  std::vector<std::string> actionsRun() {
    std::vector<std::string> out;
    for (const auto& [a, r] : hs::msi::actionsRun(install)) out.push_back(a + "=" + std::to_string(r));
    return out;
  }

  // Runs SQL on a package file, as a hand that crafts one.
  static void sql(const std::string& file, const std::string& statements) {
    // Works on the package file directly, as packages here are SQLite databases. It must run
    // before openInstallation, because the tests want the change to be there when the package is
    // read.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  std::string packagePath;
  MSIHANDLE install = 0;
};

// ---- package files ---------------------------------------------------------------------------

// A package holds tables only: one whose property or action table is a view (here over a query
// without end) is refused as it opens, and no query of a package runs without bound.
TEST_F(SetupkitTest, APackageWithViewsIsRefusedAndNoQueryOfItRunsUnbounded) {
  // The recursion has no limit, so a reader that waits for its last row would hang. Each spoiled
  // package is therefore also a test that opening comes back at all.
  const char* endless = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n)";
  // The second text creates the view as "customaction", so the check must not depend on the case
  // of the name, and its ORDER BY needs all rows before the first can be given. The third replaces
  // the table with a virtual one, which is no plain table either.
  const std::string spoils[] = {
      std::string("DROP TABLE Property; CREATE VIEW Property AS ") + endless +
          " SELECT 'P' || i AS Property, 'v' AS Value FROM n",
      std::string("DROP TABLE CustomAction; CREATE VIEW customaction AS ") + endless +
          " SELECT 'CA_DelAtom' AS Action, '1' AS Type, 'setupkit.dll' AS Source, 'CA_DelAtom' AS Target FROM n"
          " ORDER BY i DESC",
      "DROP TABLE Property; CREATE VIRTUAL TABLE Property USING rtree(Property, a, b)",
  };
  for (const std::string& spoil : spoils) {
    SCOPED_TRACE(spoil);
    package();
    sql(packagePath, spoil);
    // Both ways into a package are tried, opening an installation and opening the database
    // directly, since either would reach the tables.
    EXPECT_EQ(hs::msi::openInstallation(win(packagePath), {{"UILevel", "5"}}), 0u);
    MSIHANDLE db = 0;
    EXPECT_EQ(MsiOpenDatabaseA(win(packagePath).c_str(), MSIDBOPEN_READONLY_A, &db), UINT(ERROR_OPEN_FAILED));
  }
  // A package of many tables opens: reading its schema is no query without end.
  package();
  // The counterpart to the refusals: the bound on a query's work must leave room for the schema of
  // a package with 400 more tables.
  std::string tables;
  for (int i = 0; i < 400; ++i) tables += "CREATE TABLE Extra" + std::to_string(i) + " (Key, Value);";
  sql(packagePath, tables);
  install = hs::msi::openInstallation(win(packagePath), {{"UILevel", "5"}});
  ASSERT_NE(install, 0u);
  EXPECT_EQ(prop("ProductCode"), kProduct);
  EXPECT_EQ(action("CA_DelAtom"), 0u);

  // The package's own tables serve; a query without end fails its fetch instead of running on.
  package();
  MSIHANDLE db = 0, view = 0, record = 0;
  ASSERT_EQ(MsiOpenDatabaseA(win(packagePath).c_str(), MSIDBOPEN_READONLY_A, &db), UINT(ERROR_SUCCESS));
  // max(i) can give its one row only after the last row of the recursion. Opening and executing
  // the view still succeed, so a caller meets the failure at the fetch and has to check the result
  // there.
  ASSERT_EQ(MsiDatabaseOpenViewA(db, (std::string(endless) + " SELECT max(i) FROM n").c_str(), &view),
            UINT(ERROR_SUCCESS));
  ASSERT_EQ(MsiViewExecute(view, 0), UINT(ERROR_SUCCESS));
  EXPECT_EQ(MsiViewFetch(view, &record), UINT(ERROR_FUNCTION_FAILED));
  MsiCloseHandle(view);
  // The same database handle is used again on purpose: a query that was cut off must leave the
  // connection fit for the next one. The view of the failed query is closed first, as its variable
  // is reused.
  ASSERT_EQ(MsiDatabaseOpenViewA(db, "SELECT Value FROM Property WHERE Property = 'ProductCode'", &view),
            UINT(ERROR_SUCCESS));
  ASSERT_EQ(MsiViewExecute(view, 0), UINT(ERROR_SUCCESS));
  ASSERT_EQ(MsiViewFetch(view, &record), UINT(ERROR_SUCCESS));
  char code[64] = {};
  // The count goes in as the size of the buffer and comes back as the length of the text, so it
  // must be set afresh before another call.
  DWORD chars = sizeof code;
  EXPECT_EQ(MsiRecordGetStringA(record, 1, code, &chars), UINT(ERROR_SUCCESS));
  EXPECT_EQ(std::string(code), kProduct);
  MsiCloseHandle(record);
  MsiCloseHandle(view);
  MsiCloseHandle(db);
}

// ---- the frame -----------------------------------------------------------------------------

TEST_F(SetupkitTest, TheTemporaryFolderGoesWithTheAtomOnlyWhenThisInstallationMadeIt) {
  package();
  open({{"DCREATEFOLDER", "1"}});
  writeFile(installTemp() + "/InstInfo.dat");
  writeFile(installTemp() + "/BackUpFile/PF/a.txt");
  // Windows does not delete a file marked read-only, so the clean-up has to reset the attributes
  // before it deletes; the line about SetFileAttributes below shows that step.
  std::filesystem::permissions(installTemp() + "/BackUpFile/PF/a.txt", std::filesystem::perms::owner_read);
  // A global atom is counted, and one delete takes back one add. With two adds the atom is gone
  // only if the action deletes until it is no longer found.
  GlobalAddAtomA(SingleInstallerAtom);
  GlobalAddAtomA(SingleInstallerAtom);
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_FALSE(exists(installTemp()));
  EXPECT_EQ(GlobalFindAtomA(SingleInstallerAtom), 0);
  // The flag is set back to "0" after the deletion, which is what makes a second call in the same
  // installation harmless.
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
  // The atom is set again so that both halves of the clean-up are checked: with the flag at "0"
  // neither the folder nor the atom may go.
  GlobalAddAtomA(SingleInstallerAtom);
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_TRUE(exists(installTemp() + "/kept.txt"));
  EXPECT_NE(GlobalFindAtomA(SingleInstallerAtom), 0);
}

// The temporary folder is named by the product code only when that is a GUID: a code of dots
// and blanks alone would name, on Windows, the temporary folder itself or the folder above it,
// and the clean-up would empty that.
TEST_F(SetupkitTest, AProductCodeThatIsNoGuidNamesNoTemporaryFolder) {
  // The last code has braces but no GUID inside, so the test covers the check of the form itself
  // as well as names made of dots and blanks.
  for (const char* code : {". .", ".. ", "...", " .", "{OTHER}"}) {
    SCOPED_TRACE(code);
    hs::resetAll();
    SetUp();
    writeFile(tempFolder() + "/other.log");
    // This file stands one level above the temporary folder, where a code of two dots would lead;
    // other.log in the folder itself is the witness for a code of one dot.
    writeFile(machine + "/beside.txt");
    package();
    // The flag is "1", so the clean-up is allowed to delete. What holds it back is the folder
    // name, which comes out empty, as the two log lines below show.
    open({{"ProductCode", code}, {"DCREATEFOLDER", "1"}});
    EXPECT_EQ(action("CA_DelTempDir"), 0u);
    EXPECT_TRUE(exists(tempFolder() + "/other.log"));
    EXPECT_TRUE(exists(machine + "/beside.txt"));
    EXPECT_TRUE(logged("    一時フォルダ："));
    EXPECT_TRUE(logged("    DeleteDirectory-None："));
    // Nothing is written, nor any program started, from the folder hostsim or the installer runs in.
    EXPECT_EQ(action("CA_Stopall"), 0u);
    // With an empty folder name the path of the stop program would be the bare "stopall.exe",
    // which a start would look for in the current folder.
    EXPECT_TRUE(runs.empty());
  }
}

// A link planted in the temporary folder or the package cache, or in place of either, goes as
// a link: what it points to stays.
TEST_F(SetupkitTest, TheCleanUpRemovesALinkAndNeverWhatItPointsTo) {
  namespace fs = std::filesystem;
  // symlink_status looks at the link and not at its target. A plain exists() would follow the link
  // and could report it as gone while it is merely dangling.
  const auto gone = [](const std::string& p) { return !fs::exists(fs::symlink_status(p)); };
  const std::string outside = tmp.path + "/outside/";
  const auto kept = [&] { return exists(outside + "deep/keep.txt") && exists(outside + "keep.txt"); };
  writeFile(outside + "deep/keep.txt");
  writeFile(outside + "keep.txt");
  package();
  writeFile(installTemp() + "/InstInfo.dat");
  writeFile(installTemp() + "/BackUpFile/CA/a.txt");
  // Two kinds of link are planted: one to a folder, where a recursive deletion could walk through,
  // and one to a file, where resetting the attributes or deleting could reach the target.
  fs::create_directory_symlink(outside, installTemp() + "/BackUpFile/PF");
  fs::create_symlink(outside + "keep.txt", installTemp() + "/stopall.exe");
  open({{"DCREATEFOLDER", "1"}});
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_TRUE(gone(installTemp()));
  EXPECT_TRUE(kept());
  EXPECT_TRUE(logged("    DeleteDirectory-Success：" + installTempWin()));

  fs::create_directories(tempFolder());
  // Here the product's temporary folder itself is the link. Its parent is created first because a
  // link cannot be made in a folder that does not exist.
  fs::create_directory_symlink(outside, installTemp());
  open({{"DCREATEFOLDER", "1"}});
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_TRUE(gone(installTemp()));
  EXPECT_TRUE(kept());

  const std::string cache = machine + "/ProgramData/VELMOR/Cache/" + kProduct;
  writeFile(cache + "/product.msi");
  // The cache is emptied by another action, CA_RemoveFile, so the same promise is tested on that
  // path as well.
  fs::create_directory_symlink(outside, cache + "/sub");
  open();
  EXPECT_EQ(action("CA_RemoveFile"), 0u);
  EXPECT_TRUE(gone(cache));
  EXPECT_TRUE(kept());
}

TEST_F(SetupkitTest, WithSetDispDLogEveryLineGoesToTheDisplayProperty) {
  package();
  // With "1" the lines go into the property DispDLog, each one replacing the one before, so only
  // the last is left when the action ends. The value "2" shows that other settings keep the
  // ordinary log.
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
    // The first call finds no atom, sets it and succeeds; the second, in the same installation,
    // meets that atom and so plays the second installer. 1602 is the installer's code for an end
    // by the user.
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
      // Without a user interface the text of the box goes into the log together with the answer
      // that is assumed for it, here 1, which is IDOK.
      EXPECT_TRUE(logged("    SilentInstallMode：" + text + ", Ret = 1"));
    }
  }
}

TEST_F(SetupkitTest, AStopWithoutTheCleanUpActionLogsTheInstallersAnswer) {
  package(true, "CA_DelTempDir");
  open();
  GlobalAddAtomA(SingleInstallerAtom);
  // The stop keeps its own result although the nested clean-up cannot run. The installer's answer,
  // 1626, is written to the log and does not replace the 1602.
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
  // The size is given in gibibytes and compared in whole mebibytes: "2" needs 2048, so 2047.9 is
  // cut to 2047 and refused, while exactly 2048 passes. "2.5" needs 2560, one more than the 2559
  // offered. "abc" counts as zero and passes even with one byte free. An empty size and a failing
  // disk query give 1603 without a box.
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
    // The disk space has to be set after SetUp, which resets the simulated system.
    hs::setFreeDiskSpace(c.freeBytes, c.fails);
    package();
    open({{"ChkDiskSize", c.size}});
    EXPECT_EQ(action("CA_ChkOSDiskFreeSize"), c.result);
    ASSERT_EQ(ui.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(ui.boxes[0].text, "OSがインストールされているディスクの空き容量が不足しています。\nインストールには、" +
                                      std::string(c.size) + " GB 以上の空容量が必要です。");
    }
    // The action logs itself under another name than the one it has in the package, so a search of
    // the log for CA_ChkOSDiskFreeSize does not find its start.
    EXPECT_EQ(log().front(), "CA_GetOSDiskFreeSize-Start");
  }
}

// ---- the installation folder -------------------------------------------------------------------

TEST_F(SetupkitTest, AFolderHoldingAFamilyProgramIsRefusedThroughErrorMsg) {
  package();
  const std::string folder = tmp.path + "/apps/Velmor";
  // The file alone marks the folder as taken: its name is compared with the second row of the
  // program table, and nothing needs to be registered or running.
  writeFile(folder + "/KovoCad.exe");
  open({{"APPROOTDIR", win(folder)}, {"OrgInstDir", "C:\\Org"}});
  // A refused folder is no failure of the action. It returns 0 and leaves the reason in ErrorMsg,
  // so whoever runs it has to look at that property, as the silent installation does.
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  const std::string message = "Velmor製品がインストールされているフォルダには、\nインストールできません。\n";
  EXPECT_EQ(prop("ErrorMsg"), message);
  // The refused choice is replaced by OrgInstDir, which gets the closing backslash it lacked; the
  // log line below shows the same for the refused folder.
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
  // The choice is written in small letters while ProgramFiles64Folder keeps its own, so the
  // comparison of the two paths must ignore case, as Windows does. The message further down quotes
  // the installer's spelling.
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
  // An accepted folder removes ErrorMsg altogether instead of emptying it; a text left from an
  // earlier refusal would otherwise be read as a new one.
  EXPECT_FALSE(hs::msi::hasProperty(install, "ErrorMsg"));
  EXPECT_TRUE(logged("    プロパティ削除成功"));
}

TEST_F(SetupkitTest, TheFolderCheckNeedsAFolderAndGoesOnWithoutTheProgramTable) {
  package(false);
  open();
  // A missing folder is a real failure, with 1603 and the clean-up run as a nested action. The
  // missing table below is milder: a box appears, but the check returns 0 and sets no ErrorMsg.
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
  // In the first list Kovo.exe is indented and does not count, so nothing is found. The second has
  // the same indented line, but kovocad.EXE begins a line and matches KovoCad.exe in spite of its
  // letters. The box names the program as the table spells it.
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
    // Recorded programs do not really run, so this writes the list that the batch file would have
    // produced, at the moment the action expects it.
    onRun = [&](const std::vector<std::string>&) { writeFile(installTemp() + "/PChk.log", c.list); };
    package();
    open();
    EXPECT_EQ(action("CA_ProcessExistCheck"), c.result);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::vector<std::string>{installTempWin() + "PChk.bat"});
    // The batch file is compared byte by byte: the path of the log stands in quotes, because it
    // may contain blanks, and the line ends in CR LF.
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
  // tasklist.exe is not placed on this machine, which sends the action to the list of loaded
  // modules. The first process has no modules at all and must simply be passed over.
  hs::setProcesses({{}, {"C:\\Windows\\explorer.exe"}});
  open();
  EXPECT_EQ(action("CA_ProcessExistCheck"), 0u);
  EXPECT_TRUE(logged("    File Not Found：" + win(systemFolder()) + "\\tasklist.exe"));
  // The match is in the second module of a process and in the middle of a file name, without
  // regard to case. This search is looser than the one in the task list, where the name has to
  // begin a line.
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
  // The first field is left empty, the 2 selects the Cancel button and the 0 hides it; this is the
  // form in which Windows Installer takes the request.
  EXPECT_EQ(common, (std::vector<std::vector<std::string>>{{"", "2", "0"}}));
}

TEST_F(SetupkitTest, TheStopProgramIsRunOncePerResidentProgram) {
  package();
  open();
  // A missing stop program is logged and the action still succeeds, so an installation is not held
  // up by it. The second call, with the file in place, makes the three runs.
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
  // Each resident program gets a run of its own with its name as the one argument, in this fixed
  // order.
  EXPECT_EQ(names, (std::vector<std::string>{"KovoAgent.exe", "KovoLicense.exe", "KovoUpdate.exe"}));
}

// ---- the silent installation --------------------------------------------------------------

const std::string kCannotGoOn = "現在の設定ではインストールを続行することができません。\n\nインストールを中断します。";

TEST_F(SetupkitTest, TheSilentRoadRunsItsStepsInOrder) {
  package();
  // DOSYSMENT has a blank after the 1, so it is not equal to "1" and the maintenance backup is
  // left out. The second installation differs in that blank alone, and its list ends with the
  // backup.
  open({{"DInstallVer", "Kovo_11"}, {"USERNAME", "u"}, {"ChgInstDir", "0"}, {"DOSYSMENT", "1 "}});
  EXPECT_EQ(action("CA_InitSilentInstall"), 0u);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(actionsRun(), (std::vector<std::string>{"CA_GetInstallInfoData=0", "CA_InitSilentInstallUI=0",
                                                    "CA_CreateVerShiftFile=0"}));
  open({{"DInstallVer", "Kovo_11"}, {"USERNAME", "u"}, {"ChgInstDir", "0"}, {"DOSYSMENT", "1"}});
  EXPECT_EQ(action("CA_InitSilentInstall"), 0u);
  EXPECT_EQ(actionsRun().back(), "CA_Upkeeper_Backup=0");
}

TEST_F(SetupkitTest, EachFailingStepOfTheSilentRoadShowsOneBoxWithItsStatus) {
  struct Case {
    std::map<std::string, std::string> props;
    int status;
    std::string message;
  };
  // A set of properties with which all steps succeed. Each case changes a copy of it in one place,
  // so the status in the box can be put down to that one change. The StubResult_ properties tell
  // the stub library what to return for a step.
  const std::map<std::string, std::string> ok = {
      {"DInstallVer", "Kovo_11"}, {"USERNAME", "u"}, {"ChgInstDir", "0"}, {"DOSYSMENT", "1"}};
  auto with = [&](std::map<std::string, std::string> change) {
    auto p = ok;
    for (auto& [k, v] : change) p[k] = v;
    return p;
  };
  const Case cases[] = {
      {with({{"StubResult_GetInstallInfoData", "1603"}}), 200441, kCannotGoOn},
      {with({{"OldInstallVer", "Kovo_9"}}), 200451,
       "旧製品がインストールされています。旧製品をアンインストール後、インストールを実行してください。\n\nインストールを中断します。"},
      {with({{"DInstallVer", ""}}), 200514, kCannotGoOn},
      {with({{"USERNAME", ""}}), 200519, kCannotGoOn},
      {with({{"ChgInstDir", ""}}), 200526, kCannotGoOn},
      {with({{"StubResult_CreateVerShiftFile", "1603"}}), 200475, kCannotGoOn},
      {with({{"StubResult_Upkeeper_Backup", "1603"}}), 200481, kCannotGoOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    hs::resetAll();
    ui.boxes.clear();
    SetUp();
    package();
    open(c.props);
    EXPECT_EQ(action("CA_InitSilentInstall"), 1603u);
    // Exactly one box may appear although the failure passes through nested actions; an outer
    // action must not report again what an inner one has reported.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, c.message + "\n《ステータス：" + std::to_string(c.status) + "》");
    EXPECT_EQ(actionsRun().back(), "CA_DelTempDir=0");
  }
}

TEST_F(SetupkitTest, ARefusedFolderFailsTheSilentRoadThroughErrorMsg) {
  package();
  writeFile(tmp.path + "/apps/Kovo.exe");
  // ChgInstDir is "1" here, which brings the folder check into the sequence; with the "0" of the
  // tests above it is left out.
  open({{"DInstallVer", "Kovo_11"}, {"USERNAME", "u"}, {"ChgInstDir", "1"}, {"APPROOTDIR", win(tmp.path + "/apps")},
        {"UILevel", "2"}});
  EXPECT_EQ(action("CA_InitSilentInstall"), 1603u);
  // The folder check itself returns 0, and its ErrorMsg is what makes CA_InitSilentInstallUI fail.
  // The clean-up stands there twice because the inner and the outer action each run it when they
  // stop.
  EXPECT_EQ(actionsRun(), (std::vector<std::string>{"CA_GetInstallInfoData=0", "CA_InstDirCheck=0",
                                                    "CA_DelTempDir=0", "CA_InitSilentInstallUI=1603",
                                                    "CA_DelTempDir=0"}));
  // The refusal and the inner action's failure are logged; the outer action adds nothing.
  size_t silent = 0;
  for (const std::string& l : log())
    if (l.find("SilentInstallMode：") != std::string::npos) ++silent;
  EXPECT_EQ(silent, 2u);
  // The line stands eight blanks deep, since it is written by the action nested within
  // CA_InitSilentInstall.
  EXPECT_TRUE(logged("        SilentInstallMode：" + kCannotGoOn + "\n《ステータス：200533》, Ret = 1"));
}

// ---- package cache, viewer package, application paths ---------------------------------------

class PackageCacheTest : public SetupkitTest {
 protected:
  // Starts with four gibibytes free, which is enough for caching, and with a package whose summary
  // holds a package code, since that code decides whether a cached copy counts as the same. The
  // shift is done in 64 bits because the value does not fit into 32.
  void SetUp() override {
    SetupkitTest::SetUp();
    hs::setFreeDiskSpace(uint64_t(4) << 30);
    package(true, "", {}, {{9, "{AAAAAAAA-0000-0000-0000-000000000001}"}});
    writeFile(tmp.path + "/src/product.cab", "cab");
    cache = machine + "/ProgramData/VELMOR/Cache/" + kProduct + "/";
    cacheWin = win(machine) + "\\ProgramData\\VELMOR\\Cache\\" + kProduct + "\\";
  }
  // Windows Installer keeps the folders in which it looks for a product's package below this key,
  // as values named by number.
  std::string netKey() const {
    return "SOFTWARE\\Classes\\Installer\\Products\\" + hs::msi::packedCode(kProduct) + "\\SourceList\\Net";
  }
  std::optional<std::string> regValue(const std::string& key, const std::string& name) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return std::nullopt;
    char buf[1024] = {};
    DWORD size = sizeof buf, type = 0;
    LONG r = RegQueryValueExA(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(k);
    if (r != ERROR_SUCCESS) return std::nullopt;
    return std::string(buf);
  }
  // Creates the key when it is missing and writes wide text; the size counts bytes and includes
  // the closing zero character, hence the plus one and the times two.
  void setRegValue(const std::string& key, const std::string& name, const std::string& value) {
    HKEY k = nullptr;
    std::u16string wkey = hs::cp932ToUtf16(key), wname = hs::cp932ToUtf16(name), wvalue = hs::cp932ToUtf16(value);
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, wkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(k, wname.c_str(), 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(wvalue.c_str()),
                   DWORD((wvalue.size() + 1) * 2));
    RegCloseKey(k);
  }
  std::string cache, cacheWin;
};

TEST_F(PackageCacheTest, ThePackageAndItsCabinetAreCachedAndTheSourceListPointsThere) {
  // The 21 old entries show the range that is cleared: 1 is overwritten with the cache folder, 2
  // to 20 are deleted, and 21 lies beyond the range and stays.
  for (int i = 1; i <= 21; ++i) setRegValue(netKey(), std::to_string(i), "old");
  open();
  EXPECT_EQ(action("CA_MsiCache"), 0u);
  EXPECT_EQ(readFile(cache + "product.cab"), "cab");
  EXPECT_TRUE(exists(cache + "product.msi"));
  EXPECT_EQ(regValue(netKey(), "1"), cacheWin);
  for (int i = 2; i <= 20; ++i) EXPECT_FALSE(regValue(netKey(), std::to_string(i))) << i;
  EXPECT_EQ(regValue(netKey(), "21"), "old");
  // Cutting four characters removes "\\Net" and leaves the SourceList key. The value says that the
  // last source was of the network kind, entry 1, with the cache folder as its path.
  EXPECT_EQ(regValue(netKey().substr(0, netKey().size() - 4), "LastUsedSource"), "n;1;" + cacheWin);
  EXPECT_TRUE(GetFileAttributesW(hs::cp932ToUtf16(win(machine) + "\\ProgramData\\VELMOR\\Cache\\").c_str()) &
              FILE_ATTRIBUTE_HIDDEN);

  // The same package again: the cached one has its package code, in other letters.
  std::filesystem::remove(cache + "product.cab");
  // The cabinet has been removed and the cached package replaced by one whose code differs in its
  // letters' case alone. That the cabinet does not come back proves that the second call
  // recognised the package and copied nothing.
  ASSERT_TRUE(hs::msi::writePackage(cache + "product.msi", {{}, {{9, "{aaaaaaaa-0000-0000-0000-000000000001}"}}}));
  EXPECT_EQ(action("CA_MsiCache"), 0u);
  EXPECT_TRUE(logged("    Install Code=201464"));
  EXPECT_TRUE(logged("    Cache File Found"));
  EXPECT_FALSE(exists(cache + "product.cab"));
}

TEST_F(PackageCacheTest, NothingIsCopiedBelowOneGibibyteOrWhenThePackageRunsFromTheCache) {
  struct Case {
    uint64_t free;
    bool copied;
  };
  // The two sizes lie on either side of the limit: 1073741823 is one byte less than a gibibyte and
  // is refused, 1073741824 is exactly one and is enough. A refusal for lack of space does not fail
  // the action.
  for (const Case& c : {Case{1073741823, false}, Case{1073741824, true}}) {
    SCOPED_TRACE(c.free);
    // The cache of the round before has to go, or its package would satisfy the check for the
    // copied file. The registry is left as it is.
    std::filesystem::remove_all(machine + "/ProgramData");
    hs::setFreeDiskSpace(c.free);
    open();
    EXPECT_EQ(action("CA_MsiCache"), 0u);
    EXPECT_EQ(exists(cache + "product.msi"), c.copied);
    EXPECT_EQ(logged("    Disk Size Error"), !c.copied);
  }
  // Maintenance runs the cached package itself.
  open({{"OriginalDatabase", cacheWin + "product.msi"}});
  // The last round left the package in the cache, so OriginalDatabase names a file that exists;
  // the action then must not copy the file onto itself.
  EXPECT_EQ(action("CA_MsiCache"), 0u);
  EXPECT_TRUE(logged("    Install Code=201417"));
  EXPECT_TRUE(logged("    Cache File Found"));
  EXPECT_FALSE(logged("    Copy File"));
}

// The product code names the cache folder: one that is no GUID (a path that climbs out of the
// cache, or the cache itself) caches nothing anywhere and leaves the user's files alone.
TEST_F(PackageCacheTest, AProductCodeThatIsNoGuidCachesNothing) {
  const std::string documents = machine + "/Users/User/Documents";
  // The codes are a path that climbs, the cache itself, a GUID one digit short, a whole GUID
  // followed by a climbing path, and one with an underscore in place of the last hyphen. The
  // fourth shows that a good beginning is not enough: the whole text has to be a GUID.
  const char* codes[] = {"..\\..\\..\\Users\\User\\Documents", ".", "{12345678-ABCD-EF01-2345-6789ABCDEF0}",
                         "{12345678-ABCD-EF01-2345-6789ABCDEF01}\\..\\..\\..\\..\\Users\\User\\Documents",
                         "{12345678-ABCD-EF01-2345_6789ABCDEF01}"};
  for (const char* code : codes) {
    SCOPED_TRACE(code);
    std::filesystem::remove_all(machine + "/ProgramData");
    // Three steps up from the cache folder lead to the machine's root, so the first code would end
    // at this very file. It bears the package's name, and its text "mine" would be lost in a copy.
    writeFile(documents + "/product.msi", "mine");
    open({{"ProductCode", code}});
    EXPECT_EQ(action("CA_MsiCache"), 0u);
    EXPECT_EQ(readFile(documents + "/product.msi"), "mine");
    EXPECT_FALSE(exists(documents + "/product.cab"));
    // The check comes before the folders are made, so not even the cache's own folder appears.
    EXPECT_FALSE(exists(machine + "/ProgramData/VELMOR/Cache"));
    EXPECT_TRUE(logged(std::string("    Path Refused：") + code));
  }
}

TEST_F(PackageCacheTest, APackageWithoutCabinetIsStillCached) {
  // A package may carry its files inside itself, so a missing cabinet is noted in the log, and
  // both the copy and the source list are completed as usual.
  std::filesystem::remove(tmp.path + "/src/product.cab");
  open();
  EXPECT_EQ(action("CA_MsiCache"), 0u);
  EXPECT_TRUE(logged("    CAB File Not Found：" + win(tmp.path) + "\\src\\product.cab"));
  EXPECT_TRUE(exists(cache + "product.msi"));
  EXPECT_EQ(regValue(netKey(), "1"), cacheWin);
}

TEST_F(SetupkitTest, TheViewerPackageFollowsTheProcessorAndWhatIsInstalled) {
  struct Case {
    bool wow64, lookups;
    const char* package;
  };
  // The 64-bit viewer is chosen when the system reports a 64-bit processor and also offers the
  // functions to ask for it; if either is missing, the 32-bit package is taken. The last two cases
  // each lack one of the two.
  const Case cases[] = {{true, true, "glimpseX64.msi"}, {false, true, "glimpseX86.msi"}, {true, false, "glimpseX86.msi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.package);
    hs::resetAll();
    runs.clear();
    SetUp();
    hs::setProcessor(true, c.wow64, c.lookups);
    writeFile(systemFolder() + "/msiexec.exe");
    package();
    const std::string viewer = tmp.path + "/src/glimpse/" + c.package;
    std::filesystem::create_directories(tmp.path + "/src/glimpse");
    // The viewer package has no product code, so it cannot be found among the installed products
    // and gets a plain installation with six arguments.
    ASSERT_TRUE(hs::msi::writePackage(viewer, {{}, {}}));
    open();
    EXPECT_EQ(action("CA_InstGlimpse"), 0u);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (std::vector<std::string>{win(systemFolder()) + "\\msiexec.exe", "/i", win(viewer), "/qn", "/l*v",
                                                 win(tempFolder()) + "\\D_glimpseInstall.log"}));
  }
  // Installed from another build: reinstalled over it.
  const std::string viewer = tmp.path + "/src/glimpse/glimpseX86.msi";
  // This part goes on with the installation of the last round, in which the 32-bit package is
  // chosen. If the cases are reordered so that the 64-bit one comes last, the package written here
  // is no longer the one that runs.
  const std::string product = "{99999999-0000-0000-0000-000000000009}";
  ASSERT_TRUE(hs::msi::writePackage(viewer, {{{"Property", {"Property", "Value"}, {{"ProductCode", product}}}},
                                             {{9, "{11111111-0000-0000-0000-000000000001}"}}}));
  ASSERT_TRUE(hs::msi::writePackage(tmp.path + "/old.msi", {{}, {{9, "{22222222-0000-0000-0000-000000000001}"}}}));
  // The product is registered with a local package whose revision differs from the new one's, and
  // this difference leads to the two reinstall parameters and so to eight arguments instead of
  // six.
  hs::msi::registerProduct(product, "P", win(tmp.path + "/old.msi"));
  runs.clear();
  EXPECT_EQ(action("CA_InstGlimpse"), 0u);
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), 8u);
  EXPECT_EQ(runs[0][3], "REINSTALL=ALL");
  EXPECT_EQ(runs[0][4], "REINSTALLMODE=vamus");
}

TEST_F(SetupkitTest, TheApplicationPathComesFromTheActionData) {
  package();
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\kovo.exe";
  // Reads the path and then deletes the key, so that a case which must write nothing cannot pass
  // or fail on what the case before it left.
  auto appPath = [&]() -> std::string {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return "<none>";
    char buf[512] = {};
    DWORD size = sizeof buf;
    RegQueryValueExA(k, "", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(k);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, hs::cp932ToUtf16(key).c_str());
    return buf;
  };
  struct Case {
    const char* data;
    const char* path;
  };
  // The data are keys and values in turn, divided by commas; "@$@" encloses a text that may itself
  // contain commas, as in "C:\\A,B". A key left over at the end without a value is ignored, so
  // "Extra" does no harm, but a DExeName without value means that nothing is written.
  const Case cases[] = {
      {"@$@APPROOTDIR@$@,@$@C:\\A,B@$@,DExeName,kovo.exe", "C:\\A,B\\kovo.exe"},
      {"APPROOTDIR,C:\\Kovo\\,DExeName,kovo.exe,Extra", "C:\\Kovo\\kovo.exe"},
      // A double quote in a value is a character of that value: it neither swallows the next
      // key nor lets the value start a key of its own.
      {"APPROOTDIR,C:\\a\"b,DExeName,kovo.exe", "C:\\a\"b\\kovo.exe"},
      {"@$@APPROOTDIR@$@,@$@C:\\\"q\"@$@,DExeName,kovo.exe", "C:\\\"q\"\\kovo.exe"},
      {"APPROOTDIR,C:\\X,DExeName", "<none>"},
      {"", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    // The action data go into a property named like the action, from which the installer makes
    // CustomActionData for the run; the last check of this test shows that it is taken away again
    // afterwards.
    open({{"CA_SetAppPath", c.data}});
    EXPECT_EQ(action("CA_SetAppPath"), 0u);
    EXPECT_EQ(appPath(), c.path);
    if (std::string(c.path) != "<none>") {
      EXPECT_TRUE(logged("    レジストリキーオープン  ：HLM\\" + key + ",KEY_ALL_ACCESS"));
    }
  }
  EXPECT_FALSE(hs::msi::hasProperty(install, "CustomActionData"));
}

TEST_F(SetupkitTest, TheTestMessageNamesItself) {
  package();
  open();
  EXPECT_EQ(action("CA_SendMsg"), 0u);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "CA_SendMsg");
  EXPECT_EQ(ui.boxes[0].caption, "CA_SendMsg");
}

TEST_F(SetupkitTest, TheInstalledPathsAreWrittenOnlyIntoAnExistingProductKey) {
  package();
  // S-1-5-18 is the identifier of the local system account, under which Windows Installer records
  // products installed for the whole machine.
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products\\" +
                          hs::msi::packedCode(kProduct);
  open({{"APPROOTDIR", "C:\\Velmor\\Kovo"}, {"DExeName", "kovo.exe"}});
  // Without the product's key the action succeeds and creates nothing; a key made by it would look
  // like an installed product. After registerProduct the same installation's second call writes
  // both values.
  EXPECT_EQ(action("CA_SetInstllPath"), 0u);
  EXPECT_FALSE(hs::registryKeyExists(HKEY_LOCAL_MACHINE, key));
  hs::msi::registerProduct(kProduct, "P", "C:\\p.msi");
  EXPECT_EQ(action("CA_SetInstllPath"), 0u);
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
  char buf[256] = {};
  DWORD size = sizeof buf;
  EXPECT_EQ(RegQueryValueExA(k, "DInstDir", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "C:\\Velmor\\Kovo\\");
  // The query has overwritten the size with the length of the text it returned, so it is reset to
  // the whole buffer before the next one.
  size = sizeof buf;
  EXPECT_EQ(RegQueryValueExA(k, "DChkEXE", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "kovo.exe");
  RegCloseKey(k);
}

// ---- backup and restore across an upgrade -------------------------------------------------

TEST_F(SetupkitTest, FilesOfTheOldInstallationAreBackedUpAndRestored) {
  const std::string oldDir = tmp.path + "/old/", newDir = tmp.path + "/new/";
  writeFile(oldDir + "Data/user.ini", "ini");
  writeFile(oldDir + "x.txt");
  writeFile(oldDir + "y.txt");
  writeFile(machine + "/ProgramData/Velmor/Forms/a.frm", "frm");
  writeFile(tmp.path + "/secret.txt");
  writeFile(oldDir + "z.txt");
  writeFile(machine + "/Public/Documents/doc.txt");
  // A row is copied when its FolderType equals the OldFolderType of the old version and its AppVer
  // is "0" or equal to the old version as text. So row 3 falls out by its type, and row 4 because
  // "10.00" is not "10.0". Row 5 climbs out with its source, row 6 with its target, and row 7
  // names a file that does not exist.
  hs::msi::Table copy{"DCopyTable", {"Key", "Source", "Backup", "FolderType", "AppVer"}, {
      {"1", "@$PF@$Data\\user.ini", "@$PF@$Data\\user.ini", "1", "0"},
      {"2", "@$CA@$Velmor\\Forms", "@$CA@$Velmor\\Forms", "1", "10.0"},
      {"3", "@$PF@$x.txt", "@$PF@$x.txt", "2", "0"},
      {"4", "@$PF@$y.txt", "@$PF@$y.txt", "1", "10.00"},
      {"5", "@$PF@$..\\secret.txt", "@$PF@$secret.txt", "1", "0"},
      {"6", "@$PF@$z.txt", "@$PF@$..\\..\\evil.txt", "1", "0"},
      {"7", "@$PF@$missing.txt", "@$PF@$missing.txt", "1", "0"},
      {"8", "@$CD@$", "@$CD@$", "1", "0"},   // the base folder itself
  }};
  package(true, "", {copy});
  // OldInstallVer chooses the section Kovo_10. The version 9.0 in Kovo_Info is there to be passed
  // over: with it, row 2 would not be copied.
  writeFile(installTemp() + "/InstInfo.dat", "[Kovo_Info]\r\nAppVer=9.0\r\n[Kovo_10]\r\nOldFolderType=1\r\nAppVer=10.0\r\n");
  open({{"DInstallVer", "Kovo_11"}, {"OldInstallVer", "Kovo_10"}, {"OLDINSTALLPATH", win(oldDir)}});
  EXPECT_EQ(action("CA_CopyFileBackup"), 0u);
  const std::string area = installTemp() + "/BackUpFile/";
  EXPECT_EQ(readFile(area + "PF/Data/user.ini"), "ini");
  EXPECT_EQ(readFile(area + "CA/Velmor/Forms/a.frm"), "frm");
  EXPECT_FALSE(exists(area + "PF/x.txt"));
  EXPECT_TRUE(logged("        TypeNone：1"));
  EXPECT_FALSE(exists(area + "PF/y.txt"));
  EXPECT_TRUE(logged("        AppVerDiff：10.0"));
  EXPECT_FALSE(exists(area + "PF/secret.txt"));
  EXPECT_FALSE(exists(installTemp() + "/evil.txt"));
  EXPECT_TRUE(logged("        File Not Found：" + win(oldDir) + "missing.txt"));
  EXPECT_FALSE(exists(area + "CD/doc.txt"));
  // A row that names just its base folder is refused, since it would copy the user's whole common
  // documents.
  EXPECT_TRUE(logged("        Path Refused：" + win(machine) + "\\Public\\Documents\\"));

  // The restore runs in a new installation, and what connects it with the backup is the folder
  // BackUpFile on disk. The token that stood for the old folder at the backup now leads to
  // APPROOTDIR.
  open({{"APPROOTDIR", win(newDir)}});
  // The original is removed first, so the form found afterwards can only have come from the
  // backup.
  std::filesystem::remove_all(machine + "/ProgramData/Velmor");
  EXPECT_EQ(action("CA_CopyFileRestore"), 0u);
  EXPECT_EQ(readFile(newDir + "Data/user.ini"), "ini");
  EXPECT_EQ(readFile(machine + "/ProgramData/Velmor/Forms/a.frm"), "frm");
  EXPECT_TRUE(logged("        CopyFolderNone：" + installTempWin() + "BackUpFile\\CD\\"));
}

// A path is checked once its tokens are replaced: an old installation path or a "BaseDir" entry
// that climbs out sends no copy outside the folder the row is rooted in.
TEST_F(SetupkitTest, ABackupPathIsCheckedAfterItsTokensAreReplaced) {
  const std::string oldDir = tmp.path + "/old/", docs = machine + "/Public/Documents/";
  // The files that the climbing rows would reach do exist, here and one folder further in, so a
  // missing copy proves a refusal and not merely a missing source.
  writeFile(tmp.path + "/secret.txt", "old");
  writeFile(machine + "/secret.txt", "machine");
  writeFile(docs + "doc.txt", "doc");
  writeFile(docs + "Forms/f.frm", "frm");
  writeFile(oldDir + "x.txt");
  // Each row looks harmless in the table and climbs out only through a replaced token: row 1
  // through the old installation path, row 2 through BaseDir in the source, row 3 through BaseDir
  // in the target. In row 4 the source begins with BaseDir and so has no base folder at all. Row 5
  // is the good one.
  hs::msi::Table copy{"DCopyTable", {"Key", "Source", "Backup", "FolderType", "AppVer"}, {
      {"1", "@$PF@$secret.txt", "@$CD@$a.txt", "1", "0"},
      {"2", "@$CD@$@$Base@$secret.txt", "@$CD@$b.txt", "1", "0"},
      {"3", "@$CD@$doc.txt", "@$CD@$@$Base@$evil.txt", "1", "0"},
      {"4", "@$Base@$secret.txt", "@$CD@$d.txt", "1", "0"},
      {"5", "@$CD@$Forms", "@$CD@$Forms", "1", "0"},
  }};
  package(true, "", {copy});
  writeFile(installTemp() + "/InstInfo.dat",
            "[Kovo_10]\r\nOldFolderType=1\r\nAppVer=10.0\r\nBaseDir=..\\..\\\r\n");
  // The old folder ends in "..\\", so row 1 means the secret.txt beside the old folder, not one in
  // it.
  open({{"DInstallVer", "Kovo_11"}, {"OldInstallVer", "Kovo_10"}, {"OLDINSTALLPATH", win(oldDir) + "..\\"}});
  EXPECT_EQ(action("CA_CopyFileBackup"), 0u);
  const std::string area = installTemp() + "/BackUpFile/";
  for (const char* name : {"a.txt", "b.txt", "d.txt"}) EXPECT_FALSE(exists(area + "CD/" + name)) << name;
  EXPECT_FALSE(exists(installTemp() + "/evil.txt"));
  EXPECT_FALSE(exists(area + "evil.txt"));
  // The log shows the path with its tokens replaced, which is the text that was checked; a
  // maintainer can read from it which part led out.
  EXPECT_TRUE(logged("        Path Refused：" + win(oldDir) + "..\\secret.txt"));
  EXPECT_TRUE(logged("        Path Refused：" + win(docs) + "..\\..\\secret.txt"));
  EXPECT_TRUE(logged("        Path Refused：" + installTempWin() + "BackUpFile\\CD\\..\\..\\evil.txt"));
  EXPECT_TRUE(logged("        Path Refused：..\\..\\secret.txt"));
  // A row that stays below its folder is copied as before.
  EXPECT_EQ(readFile(area + "CD/Forms/f.frm"), "frm");
}

TEST_F(SetupkitTest, ARestoreWithNothingBackedUpOnlyLogs) {
  package();
  open();
  EXPECT_EQ(action("CA_CopyFileRestore"), 0u);
  size_t none = 0;
  for (const std::string& l : log())
    if (l.find("CopyFolderNone：") != std::string::npos) ++none;
  // Both folders that the restore looks into are missing, and each gets its line. The table is not
  // consulted: the restore goes by what lies in the backup folder, as the check below confirms.
  EXPECT_EQ(none, 2u);
  EXPECT_TRUE(logged("    MsiDatabaseOpenView-Fail：SELECT * FROM DCopyTable") == false);
}

// ---- version shift ---------------------------------------------------------------------------

class VerShiftTest : public SetupkitTest {
 protected:
  // A form file of a user, below the user's folder of the application "App".
  void form(const std::string& user, const std::string& rel, const std::string& bytes = "f") {
    // Forms lie in the user's roaming application data. A name such as "900/a.frm" puts the form
    // into a version's folder, a bare name into the application's folder itself.
    writeFile(machine + "/Users/" + user + "/AppData/Roaming/Velmor/App/" + rel, bytes);
  }
  std::vector<std::string> lines(const std::string& path) {
    // Splits at the line feed alone and keeps the carriage return, which is why expected lines end
    // in "\\r". Text after the last line feed is dropped, so a file without a closing line break
    // loses its last line here.
    std::vector<std::string> out;
    std::string text = readFile(path), cur;
    for (char c : text) {
      if (c == '\n') {
        out.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    return out;
  }
  bool logHas(const std::string& text) {
    // This is the version shift's own log file in the temporary folder, not the installation's log
    // that logged() reads, and a part of a line is enough for a match.
    std::string log = readFile(installTemp() + "/VerShift.log");
    return log.find(text) != std::string::npos;
  }
  std::string backupFolder() const { return machine + "/ProgramData/Velmor/App/BK_Frm/"; }
  // Gives the properties of an upgrade. VERSHIFTNO goes into each record as it stands, comma
  // included, and DAPPVER is the version up to which the users' version folders are considered.
  std::map<std::string, std::string> upgrade(const std::string& appVer) {
    std::filesystem::create_directories(tmp.path + "/old");
    return {{"OLDINSTALLPATH", win(tmp.path + "/old")}, {"VerShiftVer", "2.0"}, {"VerShiftKidoApp", "7"},
            {"VerShiftFrm", "App"}, {"VerShiftRec1", "r"}, {"VerShiftRec2", "z"}, {"VERSHIFTNO", "3,5"},
            {"DAPPVER", appVer}};
  }
};

TEST_F(VerShiftTest, AnUpgradeRecordsEachFormFromItsHighestVersionFolder) {
  package();
  form("alice", "a.frm", "own");
  form("alice", "900/a.frm", "900");
  form("alice", "950/a.frm", "950");
  form("alice", "BK_Frm/b.frm");
  form("bob", "a.frm");
  open(upgrade("9.5"));
  EXPECT_EQ(action("CA_CreateVerShiftFile_Own"), 0u);
  // Two header lines come first, then one record for each user's a.frm: alice has it three times
  // and still gets one. The form in BK_Frm, the backup folder's name, gets none. A record is built
  // from VerShiftRec1 in quotes, the form, VERSHIFTNO, DAPPVER and VerShiftRec2.
  EXPECT_EQ(lines(installTemp() + "/VerShift.kmt"),
            (std::vector<std::string>{"2.0\r", "7\r", "\"r\" a.frm 3,5 9.5 z\r", "\"r\" a.frm 3,5 9.5 z\r"}));
  EXPECT_TRUE(logHas("Rep Data Frm：\"r\" a.frm 3,5 9.5 z\r\n"));
  // A folder is named by a hundred times its version, so 950 is 9.5 and just within the limit that
  // this upgrade sets.
  EXPECT_TRUE(logHas("Folder Ver：950\r\n"));
  EXPECT_TRUE(logHas("Folder Ver Error：0\r\n"));
  EXPECT_FALSE(logHas("Folder Ver Error：950"));
  // Every form found is backed up; of equal names the last copied stays.
  EXPECT_EQ(readFile(backupFolder() + "a.frm"), "f");
  EXPECT_TRUE(exists(backupFolder() + "VerShift.kmt"));
  // The log is copied after its last line was written; if anything were logged after the copy, the
  // two would differ.
  EXPECT_EQ(readFile(backupFolder() + "VerShift.log"), readFile(installTemp() + "/VerShift.log"));

  // Check version 9.0: the folder 950 is passed over and its form neither read nor backed up.
  std::filesystem::remove_all(backupFolder());
  std::filesystem::remove_all(machine + "/Users/bob");
  // With 9.0 as the limit the folder 950 is too new and is left out. The folder 900 is still read,
  // but no record is replaced this time, so the line "Rep Data Frm" must be missing.
  open(upgrade("9.0"));
  EXPECT_EQ(action("CA_CreateVerShiftFile_Own"), 0u);
  EXPECT_TRUE(logHas("Folder Ver Error：950\r\n"));
  EXPECT_TRUE(logHas("Folder Ver：900\r\n"));
  EXPECT_FALSE(logHas("Rep Data Frm"));
  EXPECT_FALSE(logHas("CopyFileFrom：" + win(machine) + "\\Users\\alice\\AppData\\Roaming\\Velmor\\App\\950\\a.frm"));
}

TEST_F(VerShiftTest, WithoutAnyUserFolderTheFileHasItsTwoHeaderLines) {
  package();
  open(upgrade("9.5"));
  EXPECT_EQ(action("CA_CreateVerShiftFile_Own"), 0u);
  // Without users the file still has to be written, with its header alone, because a later action
  // copies it; the number in the log notes the reason, and the action succeeds.
  EXPECT_EQ(lines(installTemp() + "/VerShift.kmt"), (std::vector<std::string>{"2.0\r", "7\r"}));
  EXPECT_TRUE(logHas("Err：390\r\n"));
}

TEST_F(VerShiftTest, AFreshInstallationWritesTheHeaderAndDeletesTheFormsItBackedUp) {
  package();
  form("alice", "a.frm");
  // The number entry names a file and a number, but a fresh installation records no forms, so
  // nothing of it reaches the file.
  writeFile(installTemp() + "/InstInfo.dat", "[Kovo_11]\r\nVerShiftNo=x:1\r\n");
  open({{"DInstallVer", "Kovo_11"}, {"VerShiftVer", "2.0"}, {"VerShiftKidoApp", "7"}, {"VerShiftFrm", "App"},
        {"VerShiftRec1", "none"}, {"RegVer", "9.5"}});
  EXPECT_EQ(action("CA_CreateVerShiftFile_Own"), 0u);
  EXPECT_EQ(readFile(installTemp() + "/VerShift.kmt"), "2.0\r\n7\r\n");
  // The users' old forms are taken away here, unlike in an upgrade. That is tolerable only because
  // the copy in the backup folder is made first, and the next line checks it.
  EXPECT_FALSE(exists(machine + "/Users/alice/AppData/Roaming/Velmor/App/a.frm"));
  EXPECT_EQ(readFile(backupFolder() + "a.frm"), "f");
  EXPECT_TRUE(logHas("Delete File："));
}

TEST_F(VerShiftTest, AnAddedRecordIsMergedIntoThePlacedFileUnlessItsFormIsThere) {
  package();
  form("alice", "a.frm");
  form("alice", "b.frm");
  const std::string base = tmp.path + "/app/";
  // Of the files in VerShiftNo just B.txt is placed. A.txt is looked for first and not found,
  // B.txt is found and gives the number 5, and C.txt has no number. The list stands in Kovo_Info,
  // as the section of Kovo_11 is empty.
  writeFile(base + "B.txt");
  writeFile(installTemp() + "/InstInfo.dat", "[Kovo_Info]\r\nVerShiftNo=A.txt:3/B.txt:5/C.txt\r\n[Kovo_11]\r\n");
  const std::string placed = machine + "/ProgramData/Velmor/Shift/VerShift.kmt";
  writeFile(placed, "1.0\r\n2\r\n\"r\" a.frm 3 1.0 f\r\n");
  const std::string data = "DInstallVer,Kovo_11,VerShiftPath,Velmor\\Shift,APPROOTDIR,@$@" + win(base) +
                           "@$@,VerShiftVer,3.0,VerShiftKidoApp,7,VerShiftFrm,App,VerShiftRec1,r,RegVer,2.0";
  open({{"CA_OptAddVerShiftFile", data}});
  EXPECT_EQ(action("CA_OptAddVerShiftFile"), 0u);
  // The header is replaced by the new values 3.0 and 7. The record of a.frm stays as it was, with
  // its old number and version, and b.frm is added with the number 5 and the version 2.0 from
  // RegVer.
  EXPECT_EQ(readFile(placed), "3.0\r\n7\r\n\"r\" a.frm 3 1.0 f\r\n\"r\" b.frm 5 2.0 f\r\n");
  EXPECT_TRUE(logged("    FindFile：" + win(base) + "A.txt"));
  EXPECT_TRUE(logged("    File Not Found"));

  // A place outside the application-data folder is refused.
  open({{"CA_OptAddVerShiftFile", "DInstallVer,Kovo_11,VerShiftPath,..\\..\\Evil,APPROOTDIR,@$@" + win(base) +
                                      "@$@,VerShiftFrm,App"}});
  EXPECT_EQ(action("CA_OptAddVerShiftFile"), 0u);
  // Two steps up from the common application data lead past the machine's root, so the folder
  // would appear beside it; the check looks exactly there.
  EXPECT_FALSE(exists(machine + "/../Evil"));
  EXPECT_TRUE(logged("    Path Refused：..\\..\\Evil"));
}

TEST_F(VerShiftTest, CopyingAMissingFileIsLoggedAndTheInstallationGoesOn) {
  package();
  open({{"VerShiftPath", "Velmor\\Shift"}});
  // No version-shift file was made in this test. The target folder is still created, the copy
  // fails with code 2, file not found, and the action returns 0.
  EXPECT_EQ(action("CA_CopyVerShiftFile"), 0u);
  EXPECT_TRUE(logged("    CreateDirectory：" + win(machine) + "\\ProgramData\\Velmor\\Shift\\"));
  bool failed = false;
  for (const std::string& l : log())
    if (l.rfind("    CopyFile-Fail：ErrCode = 2,", 0) == 0) failed = true;
  EXPECT_TRUE(failed);
}

// ---- installation-information key and the old product --------------------------------------

TEST_F(SetupkitTest, TheInstallationInformationKeyIsWrittenAndDeletedPerBuildKind) {
  package();
  const std::string root = "SOFTWARE\\VelmorG\\InstallInfo\\";
  // InstVer "1" marks a beta build, so the word "Kovo" from DInstallVer gets "_Beta" in the key's
  // name. Without InstVer the key is plain "Kovo", and the two builds can stand side by side.
  const std::string data = "DInstallVer,Kovo_11,InstVer,1,ProductName,Velmor Kovo,RegVer,11.0,APPROOTDIR,C:\\K,DExeName,kovo.exe";
  open({{"CA_SetInstallInfo", data}});
  EXPECT_EQ(action("CA_SetInstallInfo"), 0u);
  const std::string beta = root + "Kovo_Beta";
  struct Value {
    const char* name;
    std::string value;
  };
  for (const Value& v : {Value{"DInstallVer", "Kovo_11"}, Value{"Beta", "1"}, Value{"Title", "Velmor Kovo"},
                         Value{"GUID", kProduct}, Value{"AppVer", "11.0"}, Value{"Path", "C:\\K\\"},
                         Value{"GetFilePathReg", beta + ",Path"}, Value{"AppPathExe", "kovo.exe"}})
    EXPECT_EQ(regString(beta, v.name), v.value) << v.name;

  // The ordinary build beside it, without a folder: no Path and no GetFilePathReg.
  open({{"CA_SetInstallInfo", "DInstallVer,Kovo_11,APPROOTDIR,"}});
  // APPROOTDIR is given but empty. Path and the value that refers to it are then both left out,
  // since a reader that follows GetFilePathReg would find nothing.
  EXPECT_EQ(action("CA_SetInstallInfo"), 0u);
  EXPECT_EQ(regString(root + "Kovo", "Beta"), "0");
  EXPECT_FALSE(regString(root + "Kovo", "Path"));
  EXPECT_FALSE(regString(root + "Kovo", "GetFilePathReg"));

  open({{"CA_DelInstallInfo", data}});
  // The deletion gets the beta build's data again and must remove that key alone; the ordinary
  // build's key is checked to be still there.
  EXPECT_EQ(action("CA_DelInstallInfo"), 0u);
  EXPECT_FALSE(hs::registryKeyExists(HKEY_LOCAL_MACHINE, beta));
  EXPECT_TRUE(hs::registryKeyExists(HKEY_LOCAL_MACHINE, root + "Kovo"));
}

class UninstallTest : public SetupkitTest {
 protected:
  void SetUp() override {
    SetupkitTest::SetUp();
    package();
    oldDir = tmp.path + "/old/";
    writeFile(oldDir + "kovo.exe");
    writeFile(tmp.path + "/media/uninst.exe");
  }
  // Replaces the whole InstInfo.dat, so a case describes its old version completely and nothing of
  // the case before it remains.
  void info(const std::string& section) { writeFile(installTemp() + "/InstInfo.dat", section); }
  // All that an orderly removal needs: the uninstaller is copied from the medium into the
  // temporary folder and run there. {@TEMPDIR@} stands for that folder with its closing backslash
  // and {@GUID@} for the GUID of the same section. The check file is named in Kovo_Info, not in
  // the version's own section.
  std::string full() const {
    return "[Kovo_Info]\r\nChkFile=kovo.exe\r\n[Kovo_10]\r\nGUID={OLD}\r\nUninstallExe={@TEMPDIR@}uninst.exe\r\n"
           "UninstallCmdLine=/x {@GUID@} /qb\r\nUninstallCopyFrom=" + win(tmp.path) + "\\media\\uninst.exe\r\n"
           "UninstallCopyTo={@TEMPDIR@}uninst.exe\r\n";
  }
  std::string oldDir;
};

TEST_F(UninstallTest, TheOldProductsUninstallerRunsAndItsCheckFileMustBeGone) {
  info(full());
  // Plays the uninstaller: the recorded program does nothing itself, and the action goes by
  // whether kovo.exe has disappeared from the old folder. Without this line the action would fail.
  onRun = [&](const std::vector<std::string>&) { std::filesystem::remove(oldDir + "kovo.exe"); };
  GlobalAddAtomA(SingleInstallerAtom);
  open({{"DInstallVer", "Kovo_11"}, {"OldInstallVer", "Kovo_10"}, {"OLDINSTALLPATH", win(oldDir)}});
  EXPECT_EQ(action("CA_AppUnInstall"), 0u);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{installTempWin() + "uninst.exe", "/x", "{OLD}", "/qb"}));
  // The old product's uninstaller may need the atom free, but afterwards this installation must
  // hold it again, so that no second installer can start.
  EXPECT_NE(GlobalFindAtomA(SingleInstallerAtom), 0);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(UninstallTest, EachMissingPieceFailsWithItsStatus) {
  struct Case {
    std::string info;
    std::map<std::string, std::string> props;
    int status;
  };
  const std::string noCopy = "[Kovo_10]\r\nUninstallExe={@TEMPDIR@}uninst.exe\r\n";
  // In order: no old version, no UninstallExe, an uninstaller expected in the temporary folder but
  // not copied there, no old folder, no ChkFile, and last the full description whose check file is
  // still there, because no onRun is set to remove it. The runs before that last step succeed.
  const Case cases[] = {
      {full(), {{"OldInstallVer", ""}}, 200280},
      {"[Kovo_10]\r\nGUID={OLD}\r\n", {}, 200288},
      {noCopy, {}, 200319},
      {full(), {{"OLDINSTALLPATH", ""}}, 200329},
      {"[Kovo_10]\r\nUninstallExe=" + win(tmp.path) + "\\media\\uninst.exe\r\n", {}, 200334},
      {full(), {}, 200341},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ui.boxes.clear();
    info(c.info);
    std::map<std::string, std::string> props = {
        {"DInstallVer", "Kovo_11"}, {"OldInstallVer", "Kovo_10"}, {"OLDINSTALLPATH", win(oldDir)}};
    for (const auto& [k, v] : c.props) props[k] = v;
    open(props);
    // Removes the uninstaller that an earlier case copied; with it in place the case without a
    // copy would find its program and fail later with another status.
    std::filesystem::remove(installTemp() + "/uninst.exe");
    EXPECT_EQ(action("CA_AppUnInstall"), 1603u);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "旧製品のアンインストールに失敗しました。\n《ステータス：" + std::to_string(c.status) + "》");
  }
}

TEST_F(UninstallTest, ACopyTargetOutsideItsFolderIsRefused) {
  // The uninstaller is run from the medium, so the refused copy does not stop the removal. The
  // target climbs two folders up from the product's temporary folder, to the machine's root, where
  // the last check looks. gone.exe was never there, which counts as removed.
  info("[Kovo_10]\r\nUninstallExe=" + win(tmp.path) + "\\media\\uninst.exe\r\nUninstallCopyFrom=" + win(tmp.path) +
       "\\media\\uninst.exe\r\nUninstallCopyTo={@TEMPDIR@}..\\..\\evil.exe\r\nChkFile=gone.exe\r\n");
  open({{"DInstallVer", "Kovo_11"}, {"OldInstallVer", "Kovo_10"}, {"OLDINSTALLPATH", win(oldDir)}});
  EXPECT_EQ(action("CA_AppUnInstall"), 0u);
  EXPECT_TRUE(logged("    Path Refused：{@TEMPDIR@}..\\..\\evil.exe"));
  EXPECT_FALSE(exists(machine + "/evil.exe"));
}

// ---- table-driven actions -------------------------------------------------------------------

TEST_F(SetupkitTest, StoredFilesAreWrittenIntoTheTemporaryFolderOnce) {
  // The length is given explicitly, because the data contain a zero byte at which a plain text
  // would end; the logged size of 5 confirms that all of it was written.
  const std::string bytes("MZ\0\x01\xff", 5);
  package(true, "", {{"LoadDLLTable", {"Key", "FileName", "Data"},
                      {{"1", "stopall.exe", bytes}, {"2", "..\\evil.dll", "x"}, {"3", "sub\\x.dll", "y"},
                       {"4", ". .", "z"}}}});
  writeFile(installTemp() + "/old.txt");
  open();
  EXPECT_EQ(action("CA_LoadDLL"), 0u);
  EXPECT_EQ(readFile(installTemp() + "/stopall.exe"), bytes);
  // The folder is emptied before the stored files are written, so nothing of an earlier
  // installation can be mistaken for them.
  EXPECT_FALSE(exists(installTemp() + "/old.txt"));
  EXPECT_FALSE(exists(tempFolder() + "/evil.dll"));
  EXPECT_TRUE(logged("        Path Refused：..\\evil.dll"));
  EXPECT_TRUE(logged("        Path Refused：. ."));
  EXPECT_TRUE(logged("        ファイル名 = stopall.exe,ファイルサイズ = 5"));
  // The flag does two things: it allows CA_DelTempDir to remove the folder at the end, and it
  // keeps a second call of this action from emptying and filling the folder again, which the last
  // check proves by the file that does not come back.
  EXPECT_EQ(prop("DCREATEFOLDER"), "1");
  std::filesystem::remove(installTemp() + "/stopall.exe");
  EXPECT_EQ(action("CA_LoadDLL"), 0u);
  EXPECT_FALSE(exists(installTemp() + "/stopall.exe"));
}

TEST_F(SetupkitTest, AMissingPackageTableStopsTheTableActions) {
  struct Case {
    const char* action;
    int status;
  };
  // The package holds none of the tables these actions read. Each then stops with 1603 after one
  // box with its own status, and runs the clean-up, whereas the folder check above goes on without
  // its table.
  for (const Case& c : {Case{"CA_RegistServer", 100911}, Case{"CA_LoadDLL", 101022}, Case{"CA_SetProperty", 101184}}) {
    SCOPED_TRACE(c.action);
    ui.boxes.clear();
    package();
    open();
    EXPECT_EQ(action(c.action), 1603u);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "テーブル読み込み失敗\n《ステータス：" + std::to_string(c.status) + "》");
    EXPECT_EQ(actionsRun().back(), "CA_DelTempDir=0");
  }
}

TEST_F(SetupkitTest, ServersAreRegisteredSilentlyFromTheFolderTheirPropertyNames) {
  package(true, "", {{"RegFileTable", {"Key", "File", "Property"}, {{"1", "a b.dll", "SRVDIR"}, {"2", "none.dll", "UNSET"}}}});
  writeFile(systemFolder() + "/regsvr32.exe");
  writeFile(tmp.path + "/srv/a b.dll");
  // SRVDIR lacks the closing backslash, which the action adds. The blank in "a b.dll" must not
  // split the argument, and "/s" keeps regsvr32 from showing a box. The second row's property is
  // not set, so the file is looked for under its bare name, is logged as not found and does not
  // stop the action.
  open({{"SRVDIR", win(tmp.path + "/srv")}});
  EXPECT_EQ(action("CA_RegistServer"), 0u);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{win(systemFolder()) + "\\regsvr32.exe", "/s", win(tmp.path) + "\\srv\\a b.dll"}));
  EXPECT_TRUE(logged("    File Not Found：none.dll"));
}

// A server name that leaves the folder its property names (or names the folder itself) is not
// registered: regsvr32 runs on files of the folder only.
TEST_F(SetupkitTest, ServersOutsideTheirFolderAreNotRegistered) {
  package(true, "", {{"RegFileTable", {"Key", "File", "Property"},
                      {{"1", "..\\evil.dll", "SRVDIR"}, {"2", "sub\\..\\..\\evil.dll", "SRVDIR"},
                       {"3", "sub/../../evil.dll", "SRVDIR"}, {"4", "\\evil.dll", "SRVDIR"}, {"5", ".", "SRVDIR"},
                       {"6", "sub\\b.dll", "SRVDIR"}}}});
  writeFile(systemFolder() + "/regsvr32.exe");
  // The file outside exists, so only the check of the name can keep it from being registered. The
  // sixth row shows that a subfolder of the folder is allowed.
  writeFile(tmp.path + "/evil.dll");
  writeFile(tmp.path + "/srv/sub/b.dll");
  open({{"SRVDIR", win(tmp.path + "/srv")}});
  EXPECT_EQ(action("CA_RegistServer"), 0u);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].back(), win(tmp.path) + "\\srv\\sub\\b.dll");
  for (const char* name : {"..\\evil.dll", "sub\\..\\..\\evil.dll", "sub/../../evil.dll", "\\evil.dll", "."})
    EXPECT_TRUE(logged(std::string("        Path Refused：") + name)) << name;
}

// A custom action runs a module of the installed modules only, never a library of that name
// from the system's search path.
TEST_F(SetupkitTest, ACustomActionFromAModuleOutsideTheInstalledOnesFails) {
  package();
  // Both rows name libraries that the host's loader could find by itself, one with and one without
  // an extension, and functions that exist in them. If the loader were simply asked, the actions
  // would run.
  sql(packagePath,
      "INSERT INTO CustomAction VALUES ('CA_System', '1', 'sqlite3', 'sqlite3_libversion_number'),"
      " ('CA_SystemDll', '1', 'libc.dll', 'getpid')");
  open();
  EXPECT_EQ(action("CA_System"), UINT(ERROR_INSTALL_FAILURE));
  EXPECT_EQ(action("CA_SystemDll"), UINT(ERROR_INSTALL_FAILURE));
  // The direct call is tested too, since an action could load a library by itself; it has to give
  // the Windows error for a module that was not found.
  EXPECT_EQ(LoadLibraryA("sqlite3.dll"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(action("CA_DelAtom"), 0u);   // the installed module still serves
}

TEST_F(SetupkitTest, PathTemplatesSetFolderProperties) {
  package(true, "", {{"PathCnvTable", {"Property", "Template"}, {
      {"DATA1", "[APPROOTDIR]Data"}, {"DATA2", "CSIDL_COMMON_DOCUMENTSData"}, {"DATA3", "x]y[z"},
      {"DATA4", "[UNSET]x"}, {"DATA5", "[APPROOTDIR][APPROOTDIR]"}}}});
  // The folder comes without a closing backslash and the templates get one added after the
  // property and at their end, so "[APPROOTDIR]Data" becomes "C:\\Kovo\\Data\\". Brackets in the
  // wrong order are plain text. An unset property drops the whole row, so that no half path is
  // set.
  open({{"APPROOTDIR", "C:\\Kovo"}});
  EXPECT_EQ(action("CA_SetProperty"), 0u);
  EXPECT_EQ(prop("DATA1"), "C:\\Kovo\\Data\\");
  EXPECT_EQ(prop("DATA2"), win(machine) + "\\Public\\Documents\\Data\\");
  EXPECT_EQ(prop("DATA3"), "x]y[z\\");
  EXPECT_FALSE(hs::msi::hasProperty(install, "DATA4"));
  EXPECT_EQ(prop("DATA5"), "C:\\Kovo\\C:\\Kovo\\");
}

TEST_F(SetupkitTest, RemovingFilesKeepsTheNewestLogsAndOtherProductsCaches) {
  package();
  // Seven logs are made and five may stay, so those of the 1st and 2nd go. The word "Kovo" in the
  // name prefix comes from DInstallVer, cut before its underscore.
  for (int i = 1; i <= 7; ++i) writeFile(tempFolder() + "/Install_Kovo_2026_010" + std::to_string(i) + "_120000.log");
  const std::string cacheRoot = machine + "/ProgramData/VELMOR/Cache/";
  writeFile(cacheRoot + kProduct + "/product.msi");
  // The other product's folder keeps the common cache folder from being empty, so the first call
  // may remove just this product's part.
  writeFile(cacheRoot + "{OTHER}/other.msi");
  open({{"DInstallVer", "Kovo_11"}});
  EXPECT_EQ(action("CA_RemoveFile"), 0u);
  EXPECT_TRUE(logged("    DeleteFile：" + win(tempFolder()) + "\\Install_Kovo_2026_0101_120000.log"));
  EXPECT_FALSE(exists(tempFolder() + "/Install_Kovo_2026_0102_120000.log"));
  EXPECT_TRUE(exists(tempFolder() + "/Install_Kovo_2026_0103_120000.log"));
  EXPECT_FALSE(exists(cacheRoot + kProduct));
  EXPECT_TRUE(exists(cacheRoot + "{OTHER}/other.msi"));
  std::filesystem::remove_all(cacheRoot + "{OTHER}");
  writeFile(cacheRoot + kProduct + "/product.msi");
  EXPECT_EQ(action("CA_RemoveFile"), 0u);
  // With the last product's folder gone the cache folder is empty and goes as well; the second
  // call differs from the first in this alone.
  EXPECT_FALSE(exists(cacheRoot));
  EXPECT_TRUE(logged("    RemoveDirectory：" + win(machine) + "\\ProgramData\\VELMOR\\Cache\\"));
}

// A product code that is no GUID names no cache folder: "." would name the cache of every
// product, a climbing path a folder outside it.
TEST_F(SetupkitTest, RemovingFilesWithAProductCodeThatIsNoGuidRemovesNoCache) {
  package();
  const std::string cacheRoot = machine + "/ProgramData/VELMOR/Cache/";
  // ".\\" names the cache folder just like "." but is another text, so a comparison with single
  // names would not be enough. {OTHER} is the name of a folder that exists, and it too is refused,
  // since it is no GUID.
  for (const char* code : {".", ".\\", "..\\..\\..\\Users\\User", "{OTHER}"}) {
    SCOPED_TRACE(code);
    writeFile(cacheRoot + kProduct + "/product.msi");
    writeFile(cacheRoot + "{OTHER}/other.msi");
    writeFile(machine + "/Users/User/mine.txt");
    open({{"ProductCode", code}});
    EXPECT_EQ(action("CA_RemoveFile"), 0u);
    EXPECT_TRUE(exists(cacheRoot + kProduct + "/product.msi"));
    EXPECT_TRUE(exists(cacheRoot + "{OTHER}/other.msi"));
    EXPECT_TRUE(exists(machine + "/Users/User/mine.txt"));
    EXPECT_TRUE(logged(std::string("    Path Refused：") + code));
  }
}

// ---- application path-setting files ----------------------------------------------------------

TEST_F(SetupkitTest, ThePathSettingFilesNameTheProductsFolders) {
  struct Case {
    const char* version;
    const char* a;
    const char* b;
  };
  const std::string root = tmp.path + "/Kovo/";
  const std::string m = win(machine);
  // The part of DInstallVer before the underscore chooses the folder names. For a product without
  // such names the action succeeds and writes neither file.
  for (const Case& c : {Case{"Kovo_11", "VELMOR\\Kovo_3\\", "VELMOR\\Kovo_3_3D\\"},
                        Case{"KovoE_2", "VELMOR\\Kovo_3E\\", "VELMOR\\Kovo_3E_3D\\"}, Case{"RILL_9", "", ""}}) {
    SCOPED_TRACE(c.version);
    hs::resetAll();
    SetUp();
    std::filesystem::remove_all(root);
    // The folder Kovo3D is made beforehand, as the installed files would have it, since Path.tb is
    // written into it.
    std::filesystem::create_directories(root + "Kovo3D");
    package();
    open({{"DInstallVer", c.version}, {"APPROOTDIR", win(root)}});
    EXPECT_EQ(action("CA_BitCreate"), 0u);
    if (!*c.a) {
      EXPECT_FALSE(exists(root + "___PathSetting___.txt"));
      EXPECT_FALSE(exists(root + "Kovo3D/Path.tb"));
      continue;
    }
    const std::string a = c.a, b = m + "\\ProgramData\\" + c.b;
    // Five lines in a fixed order: the installation folder, then the product's folder below the
    // common application data, the user's application data, the common documents and the user's
    // documents.
    EXPECT_EQ(readFile(root + "___PathSetting___.txt"),
              win(root) + "\r\n" + m + "\\ProgramData\\" + a + "\r\n" + m + "\\Users\\User\\AppData\\Roaming\\" + a +
                  "\r\n" + m + "\\Public\\Documents\\" + a + "\r\n" + m + "\\Users\\User\\Documents\\" + a + "\r\n");
    // The first line is the base folder and the ten after it are its subfolders, each with a
    // closing backslash. UKIT stands before UKIT\\TMP, parent before child.
    std::string tb = b + "\r\n";
    for (const char* sub : {"UKIT\\", "UKIT\\TMP\\", "USER\\", "PLATE\\", "TABLE\\", "ユーザー部材\\", "SPEC\\", "TOOL\\",
                            "BUZAI\\", "CUSTOM\\"})
      tb += b + sub + "\r\n";
    EXPECT_EQ(readFile(root + "Kovo3D/Path.tb"), tb);
    std::string folder = c.a;
    for (char& ch : folder)
      if (ch == '\\') ch = '/';
    EXPECT_TRUE(std::filesystem::is_directory(machine + "/Users/User/AppData/Roaming/" + folder));
    EXPECT_TRUE(std::filesystem::is_directory(machine + "/Users/User/Documents/" + folder));
    EXPECT_FALSE(exists(machine + "/ProgramData/" + folder));   // the common folders are not made here

    // The deletion is a deferred action and gets the folder through its action data. It removes
    // the two files and leaves the folders, where users may have put their own.
    open({{"CA_BitDelete", "APPROOTDIR," + win(root)}});
    EXPECT_EQ(action("CA_BitDelete"), 0u);
    EXPECT_FALSE(exists(root + "___PathSetting___.txt"));
    EXPECT_FALSE(exists(root + "Kovo3D/Path.tb"));
  }
}

// ---- user names, access rights, the installer window, the maintenance program ------------------

TEST_F(SetupkitTest, TheUserNameGoesIntoBothKeysAndStopsAtTheFirstFailure) {
  package();
  const std::string k1 = "SOFTWARE\\Velmor\\K\\11.0", k2 = "SOFTWARE\\Velmor\\K2\\11.0";
  // No COMPANYNAME is given. The name is optional, so the value is still written, as an empty
  // text, and the action succeeds.
  open({{"CA_SetUserName", "RegPathUserName1," + k1 + ",USERNAME,Taro,RegPathUserName2," + k2}});
  EXPECT_EQ(action("CA_SetUserName"), 0u);
  EXPECT_EQ(regString(k1, "User Name"), "Taro");
  EXPECT_EQ(regString(k1, "Company Name"), "");
  EXPECT_EQ(regString(k2, "User Name"), "Taro");

  open({{"CA_DelUserName", "RegPathUserName1," + k1 + ",RegPathUserName2," + k2}});
  EXPECT_EQ(action("CA_DelUserName"), 0u);
  EXPECT_FALSE(hs::registryKeyExists(HKEY_LOCAL_MACHINE, k1));
  EXPECT_FALSE(hs::registryKeyExists(HKEY_LOCAL_MACHINE, k2));

  struct Case {
    std::string data;
    int status;
    bool firstWritten;
  };
  // The cases lack the first key, the user's name and the second key. In the third the first key
  // has already been written when the failure is met, and it stays: nothing is taken back.
  const Case cases[] = {
      {"USERNAME,Taro", 101315, false},
      {"RegPathUserName1," + k1, 101323, false},
      {"RegPathUserName1," + k1 + ",USERNAME,Taro,COMPANYNAME,Velmor", 101349, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ui.boxes.clear();
    // The key written by the last case or by an earlier part would make firstWritten wrong, so
    // each case starts without it.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, hs::cp932ToUtf16(k1).c_str());
    open({{"CA_SetUserName", c.data}});
    EXPECT_EQ(action("CA_SetUserName"), 1603u);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "名前の設定に失敗しました。\n《ステータス：" + std::to_string(c.status) + "》");
    EXPECT_EQ(regString(k1, "User Name").has_value(), c.firstWritten);
  }
}

TEST_F(SetupkitTest, TheMaintenanceProgramBacksUpFromTheOldFolderAndRestoresIntoTheNew) {
  package();
  const std::string oldDir = tmp.path + "/old/", newDir = tmp.path + "/new/";
  writeFile(oldDir + "UPKEEPER.EXE");
  writeFile(newDir + "UPKEEPER.EXE");
  // The name of the backup file is made from the word before the underscore in DInstallVer, so the
  // backup of one version is found by the restore of the next.
  const std::string file = win(machine) + "\\ProgramData\\VELMOR\\Kovo_upkeeper_back.mnt";
  open({{"DInstallVer", "Kovo_11"}, {"OLDINSTALLPATH", win(oldDir)}, {"APPROOTDIR", win(newDir)}, {"DAPPVER", "10.0"},
        {"VERSHIFTNO", "3,5"}});
  EXPECT_EQ(action("CA_Upkeeper_Backup_Own"), 0u);
  EXPECT_EQ(action("CA_Upkeeper_Restore"), 0u);   // no backup file yet: nothing runs
  ASSERT_EQ(runs.size(), 1u);
  // The backup runs the old version's program, which can read the old data, and passes that
  // version. The restore below runs the new version's program and passes the version-shift numbers
  // instead.
  EXPECT_EQ(runs[0], (std::vector<std::string>{win(oldDir) + "UPKEEPER.EXE", "upkeeper", "-func", "save", "-file", file,
                                               "-ver", "10.0"}));
  EXPECT_TRUE(logged("    Upkeeper File Not Found：" + file));
  writeFile(machine + "/ProgramData/VELMOR/Kovo_upkeeper_back.mnt");
  EXPECT_EQ(action("CA_Upkeeper_Restore"), 0u);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1], (std::vector<std::string>{win(newDir) + "UPKEEPER.EXE", "upkeeper", "-func", "restore", "-file",
                                               file, "-equip", "3,5", "-restore", "i"}));
  open({{"DInstallVer", "Kovo_11"}, {"OLDINSTALLPATH", win(oldDir)}});
  // Without a version for the backup and a new folder for the restore both actions fail, but they
  // show no box: reporting is left to the action that calls them.
  EXPECT_EQ(action("CA_Upkeeper_Backup_Own"), 1603u);
  EXPECT_EQ(action("CA_Upkeeper_Restore"), 1603u);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SetupkitTest, AccessRightsGoThroughTheSystemProgramAndOtherwiseTheBuiltInEditor) {
  package();
  // Counts the entries of a file's access list. The first call has no buffer and just returns the
  // size needed, the second fills a buffer of that size. A file without a list gives -1, which
  // cannot be mistaken for an empty one.
  auto entries = [&](const std::string& path) {
    std::u16string p = hs::cp932ToUtf16(win(path));
    DWORD needed = 0;
    GetFileSecurityW(p.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed);
    GetFileSecurityW(p.c_str(), DACL_SECURITY_INFORMATION, buf.data(), needed, &needed);
    BOOL present = FALSE;
    PACL dacl = nullptr;
    GetSecurityDescriptorDacl(buf.data(), &present, &dacl, nullptr);
    return dacl ? int(dacl->AceCount) : -1;
  };
  // The file lies two levels below the folder that is granted, so the count checked on it shows
  // that the change goes down the whole tree.
  writeFile(machine + "/ProgramData/VELMOR/Kovo_3/a.frm");
  open();
  // Without the system program the built-in editor grants every local group (Administrators
  // and Users, the first already on the list) and Everyone full control; the common documents
  // have no maker folder yet, which the editor reports.
  EXPECT_EQ(action("CA_ACLGRANT"), 0u);
  EXPECT_EQ(entries(machine + "/ProgramData/VELMOR/Kovo_3/a.frm"), 4);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "ﾌｧｲﾙｾｷｭﾘﾃｨ変更");
  EXPECT_EQ(ui.boxes[0].text, "The system cannot find the file specified.\r\n");
  EXPECT_TRUE(logged("    ACLGRANT CmdLine：\"" + win(machine) + "\\ProgramData\\VELMOR\" /T /C /E /G FullCtlG Everyone:F"));

  // With the system program present its command line spells out each group with its right, and the
  // built-in editor is not used: there is no box about the missing folder any more. One run is
  // made for each of the two maker folders, the second being the common documents.
  writeFile(systemFolder() + "/CACLS.exe");
  ui.boxes.clear();
  EXPECT_EQ(action("CA_ACLGRANT"), 0u);
  EXPECT_TRUE(ui.boxes.empty());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1], (std::vector<std::string>{win(systemFolder()) + "\\CACLS.exe", win(machine) + "\\Public\\Documents\\VELMOR",
                                               "/T", "/C", "/E", "/G", "Administrators:F", "Users:F", "Everyone:F"}));
}

TEST_F(SetupkitTest, TheInstallerWindowsCancelButtonAndEditBoxes) {
  package();
  // The window has the class of a Windows dialog and the product's name as its title, as the
  // installer's own window would. The Cancel button has the number 2, the usual IDCANCEL, and the
  // edit box lies inside another control, not directly in the window.
  HWND top = hs::createWindow("#32770", "Velmor Kovo", WS_POPUP, nullptr, 0);
  HWND cancel = hs::createWindow("Button", "キャンセル", WS_CHILD, top, 2);
  HWND next = hs::createWindow("Button", "次へ", WS_CHILD, top, 3);
  HWND holder = hs::createWindow("Static", "", WS_CHILD, top, 4);
  HWND edit = hs::createWindow("Edit", "", WS_CHILD, holder, 5);
  open({{"UILevel", "2"}});
  // Without a user interface there is no window of this installation to change, so the button of
  // the one that happens to exist stays enabled.
  EXPECT_EQ(action("CA_SetProgress"), 0u);
  EXPECT_TRUE(IsWindowEnabled(cancel));
  hs::resetAll();
  SetUp();
  // The reset has taken the windows away together with the other state, so the handles from above
  // are no longer valid and all five windows are created again.
  top = hs::createWindow("#32770", "Velmor Kovo", WS_POPUP, nullptr, 0);
  cancel = hs::createWindow("Button", "キャンセル", WS_CHILD, top, 2);
  next = hs::createWindow("Button", "次へ", WS_CHILD, top, 3);
  holder = hs::createWindow("Static", "", WS_CHILD, top, 4);
  edit = hs::createWindow("Edit", "", WS_CHILD, holder, 5);
  package();
  open();
  EXPECT_EQ(action("CA_SetProgress"), 0u);
  EXPECT_FALSE(IsWindowEnabled(cancel));
  EXPECT_TRUE(IsWindowEnabled(next));
  EXPECT_TRUE(logged("    EnableWindow：設定終了"));
  const size_t before = log().size();
  EXPECT_EQ(action("CA_ChgEditStyle"), 0u);
  // The edit box is a grandchild of the window, so the action has to search all levels below it; a
  // search of the direct children would miss it.
  EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & ES_UPPERCASE);
  EXPECT_EQ(log().size(), before);   // this action logs nothing
}

// ---- installation-information gathering and the installed-version search -------------------

class GatherTest : public SetupkitTest {
 protected:
  // The old folder holds kovo.exe, which is at once the check file, the program of the application
  // path and the file that gives the version-shift number 3. A test that wants no installed
  // product has to leave out the registry entries, not this file.
  void SetUp() override {
    SetupkitTest::SetUp();
    oldDir = tmp.path + "/old/";
    writeFile(oldDir + "kovo.exe");
  }
  // The package's "InstInfo.dat" in the temporary folder.
  void info(const std::string& extra = "") {
    // SerchKey tells where an installed version is recorded. The section of Kovo_11 comes last, so
    // extra text that does not begin with a section of its own is added to that one.
    writeFile(installTemp() + "/InstInfo.dat",
              "[Kovo_Info]\r\nAppPathExe=kovo.exe\r\nChkFile=kovo.exe\r\nSerchKey=Reg,SOFTWARE\\VelmorG\\InstallInfo\\Kovo\r\n"
              "VerShiftNo=kovo.exe:3/none.exe:4\r\nTitle=Velmor Kovo 旧版\r\n[Kovo_11]\r\nDoSysment=1\r\n" + extra);
  }
  // The installation-information key an earlier installation wrote.
  void installed(const std::string& word, const std::string& version, const std::string& extra = "") {
    const std::string key = "SOFTWARE\\VelmorG\\InstallInfo\\" + word;
    // Opens and closes the key for each value, and creates it at the first, so the values can be
    // written in any order.
    auto set = [&](const std::string& name, const std::string& value) {
      HKEY k = nullptr;
      std::u16string wk = hs::cp932ToUtf16(key), wn = hs::cp932ToUtf16(name), wv = hs::cp932ToUtf16(value);
      RegCreateKeyExW(HKEY_LOCAL_MACHINE, wk.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
      RegSetValueExW(k, wn.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wv.c_str()), DWORD((wv.size() + 1) * 2));
      RegCloseKey(k);
    };
    set("DInstallVer", version);
    set("Beta", "0");
    set("Path", win(oldDir));
    set("GetFilePathReg", key + ",Path");
    set("AppPathExe", "kovo.exe");
    set("AppVer", "10.0");
    // ChgInstDir is written only when given: a missing value lets the user change the folder, and
    // an upgrade test relies on that difference.
    if (!extra.empty()) set("ChgInstDir", extra);
  }
  std::string section(const std::string& name) {
    std::string text = readFile(installTemp() + "/InstInfo.dat");
    size_t at = text.find("[" + name + "]");
    if (at == std::string::npos) return "<none>";
    size_t end = text.find("\n[", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  // Works without a user interface unless a test says otherwise, so questions are answered by the
  // program itself and appear in the log.
  std::map<std::string, std::string> props(std::map<std::string, std::string> more = {}) {
    std::map<std::string, std::string> p = {{"DInstallVer", "Kovo_11"}, {"UILevel", "2"}, {"RegVer", "11.0"}};
    for (auto& [k, v] : more) p[k] = v;
    return p;
  }
  std::string oldDir;
};

TEST_F(GatherTest, AFreshMachineGetsTheSectionOfThisPackageAndNoQuestion) {
  package();
  info();
  // RegVer is empty, so the section gets 9.99 as its version instead. The old OldInstallVer must
  // be removed, or the later actions would take the fresh installation for an upgrade.
  open(props({{"RegVer", ""}, {"OldInstallVer", "stale"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  const std::string own = section("Kovo_11");
  for (const char* line : {"Title=Velmor Kovo", "GUID={12345678-ABCD-EF01-2345-6789ABCDEF01}", "AppVer=9.99", "Beta=0"})
    EXPECT_NE(own.find(line), std::string::npos) << line << " in " << own;
  EXPECT_FALSE(hs::msi::hasProperty(install, "OldInstallVer"));
  EXPECT_TRUE(logged("    インストール済製品なし"));
}

TEST_F(GatherTest, TheMarkerOfAnEarlierCheckSkipsEverything) {
  package();
  // The marker is made of a fixed beginning and this DInstallVer. It says that the check has been
  // done for this package, so no file is read or written; OldInstallVer is removed all the same.
  open(props({{"OtherInstallChk", "$ChkVer#_Kovo_11"}, {"OldInstallVer", "Kovo_10"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  EXPECT_FALSE(hs::msi::hasProperty(install, "OldInstallVer"));
  EXPECT_FALSE(exists(installTemp() + "/InstInfo.dat"));
}

TEST_F(GatherTest, AnInstalledVersionIsTakenOverForTheUpgrade) {
  package();
  info();
  installed("Kovo", "Kovo_10", "0");
  // The user-name key of the old version: the last component replaced by its application version.
  HKEY k = nullptr;
  // The package's own path ends in 11.0. The action puts the installed version's 10.0 in its place
  // and so finds the name that the old version stored.
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Velmor\\K\\10.0", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
  const std::u16string user = u"Hanako";
  RegSetValueExW(k, u"User Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(user.c_str()), DWORD((user.size() + 1) * 2));
  RegCloseKey(k);
  open(props({{"RegPathUserName1", "SOFTWARE\\Velmor\\K\\11.0"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  EXPECT_EQ(prop("OldInstallVer"), "Kovo_10");
  EXPECT_EQ(prop("OLDINSTALLPATH"), win(oldDir));
  EXPECT_EQ(prop("APPROOTDIR"), win(oldDir));
  EXPECT_EQ(prop("ChgInstDir"), "0");
  EXPECT_EQ(prop("DAPPVER"), "10.0");
  // Of the two entries in VerShiftNo just kovo.exe exists in the old folder, so its number 3 is
  // taken and the 4 of none.exe is not.
  EXPECT_EQ(prop("VERSHIFTNO"), "3");
  EXPECT_EQ(prop("DOSYSMENT"), "1");
  EXPECT_EQ(prop("USERNAME"), "Hanako");
  // The installed version's section comes from its key, without its DInstallVer value.
  const std::string old = section("Kovo_10");
  EXPECT_NE(old.find("Path=" + win(oldDir)), std::string::npos) << old;
  // The section's name already says which version it is, so the value is not repeated in it.
  EXPECT_EQ(old.find("DInstallVer="), std::string::npos) << old;
  // Without a user interface the upgrade question is answered yes.
  EXPECT_TRUE(logged("    SilentInstallMode：Velmor Kovo へバージョンアップします。\nよろしいですか？, Ret = 6"));
}

// The installation-information keys of another product that OtherVerChk names are copied too,
// marked "Beta"; "none" (any case) copies none of them, and a beta package only its "_Beta" key.
TEST_F(GatherTest, AnotherProductsInstalledVersionsAreCopiedMarkedBeta) {
  struct Case {
    const char* other;
    const char* instVer;
    bool plain, beta;   // whether the sections of "Sora" and "Sora_Beta" are copied
  } cases[] = {{"Sora", "0", true, true}, {"none", "0", false, false}, {"NoNe", "0", false, false},
               {"Sora", "1", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.other) + " " + c.instVer);
    // The keys of the round before have to go, since each case expects certain sections to be
    // missing.
    hs::resetAll();
    SetUp();
    package();
    info();
    installed("Sora", "Sora_5");
    installed("Sora_Beta", "Sora_6b");
    open(props({{"OtherVerChk", c.other}, {"InstVer", c.instVer}}));
    // The result is not checked, because this test is about the sections that were copied and not
    // about whether the installation may go on.
    action("CA_GetInstallInfoData_Own");
    for (const auto& [name, copied] : {std::pair{"Sora_5", c.plain}, std::pair{"Sora_6b", c.beta}}) {
      const std::string got = section(name);
      if (!copied) {
        EXPECT_EQ(got, "<none>") << name;
        continue;
      }
      EXPECT_NE(got.find("AppVer=10.0"), std::string::npos) << got;
      // The key itself says Beta 0; the 1 is set while copying, for both sections, so it marks the
      // product as a foreign one and does not repeat what the key holds.
      EXPECT_NE(got.find("Beta=1"), std::string::npos) << got;
    }
  }
}

// The version shift from an older installation, as the installation runs it: the gathering finds
// the installed version (its folder, application version and version-shift numbers), the file is
// made from the users' forms that version kept and placed under the common application data, and
// the forms are backed up.
TEST_F(GatherTest, TheVersionShiftFromAnOlderInstallationRecordsTheUsersForms) {
  package();
  info();
  installed("Kovo", "Kovo_10", "0");
  const std::string forms = "/AppData/Roaming/Velmor/Kovo/";
  writeFile(machine + "/Users/Hanako" + forms + "a.frm", "own");
  writeFile(machine + "/Users/Hanako" + forms + "900/a.frm", "900");
  writeFile(machine + "/Users/Hanako" + forms + "900/b.frm", "b");
  writeFile(machine + "/Users/Taro" + forms + "1100/c.frm", "c");   // newer than the installed 10.0
  // The properties the gathering finds (the old folder, version and numbers) are left out here on
  // purpose: CA_CreateVerShiftFile has to take them from the first action, so the order of the
  // three calls cannot be changed.
  open(props({{"VerShiftVer", "2.0"}, {"VerShiftKidoApp", "7"}, {"VerShiftFrm", "Kovo"}, {"VerShiftRec1", "r"},
              {"VerShiftRec2", "z"}, {"VerShiftPath", "Velmor\\Kovo\\Shift"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  EXPECT_EQ(prop("OLDINSTALLPATH"), win(oldDir));
  EXPECT_EQ(prop("DAPPVER"), "10.0");
  EXPECT_EQ(prop("VERSHIFTNO"), "3");   // kovo.exe is there, none.exe is not
  EXPECT_EQ(action("CA_CreateVerShiftFile_Own"), 0u);
  EXPECT_EQ(action("CA_CopyVerShiftFile"), 0u);
  // a.frm of the folder itself counts as the installed version 10.0 and wins over the one of 900.
  EXPECT_EQ(readFile(machine + "/ProgramData/Velmor/Kovo/Shift/VerShift.kmt"),
            "2.0\r\n7\r\n\"r\" a.frm 3 10.0 z\r\n\"r\" b.frm 3 10.0 z\r\n");
  const std::string backup = machine + "/ProgramData/Velmor/Kovo/BK_Frm/";
  EXPECT_EQ(readFile(backup + "b.frm"), "b");
  EXPECT_TRUE(exists(backup + "a.frm"));
  // Taro's only form lies in the folder 1100, version 11.0, above the installed 10.0; it is
  // neither recorded nor backed up.
  EXPECT_FALSE(exists(backup + "c.frm"));
  EXPECT_TRUE(exists(backup + "VerShift.kmt"));
  EXPECT_TRUE(exists(backup + "VerShift.log"));
  // The users' forms stay where they are for the new version to read.
  EXPECT_EQ(readFile(machine + "/Users/Hanako" + forms + "a.frm"), "own");
}

// A whole upgrade from an older installation, its actions in the order an installation runs them:
// the checks, the gathering that finds the installed version, the maintenance backup, the file
// backup, the version-shift file, the old product's removal, the restore into the new folder, and
// the records the new version leaves. A later installer then finds the new version where the old
// one stood in its records.
TEST_F(GatherTest, AnUpgradeCarriesTheOldInstallationsFilesFormsNamesAndRecordsAcross) {
  const std::string newDir = tmp.path + "/new/", forms = machine + "/Users/Hanako/AppData/Roaming/Velmor/Kovo/";
  hs::msi::Table copy{"DCopyTable", {"Key", "Source", "Backup", "FolderType", "AppVer"}, {
      {"1", "@$PF@$Data\\user.ini", "@$PF@$Data\\user.ini", "1", "0"},
      {"2", "@$CA@$Velmor\\Kovo\\Table", "@$CA@$Velmor\\Kovo\\Table", "1", "10.0"},
      {"3", "@$PF@$Data\\old.ini", "@$PF@$Data\\old.ini", "1", "9.0"},   // kept only from 9.0
  }};
  package(true, "", {copy});
  // The extra text adds a section for the old version, with the data the gathering does not find
  // in the registry: how to uninstall it and its folder type, which the copy table asks for.
  info("[Kovo_10]\r\nOldFolderType=1\r\nGUID={OLD}\r\nUninstallExe=" + win(oldDir) + "uninst.exe\r\n"
       "UninstallCmdLine=/x {@GUID@} /qb\r\n");
  installed("Kovo", "Kovo_10");
  writeFile(oldDir + "KovoCad.exe");
  writeFile(oldDir + "uninst.exe");
  writeFile(oldDir + "UPKEEPER.EXE");
  writeFile(oldDir + "Data/user.ini", "user");
  writeFile(oldDir + "Data/old.ini", "old");
  writeFile(machine + "/ProgramData/Velmor/Kovo/Table/t.dat", "table");
  writeFile(forms + "a.frm", "own");
  writeFile(forms + "900/b.frm", "b");
  HKEY k = nullptr;
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Velmor\\K\\10.0", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
  // The size is counted from the length of the wide text plus its closing zero, in bytes; sizeof
  // would give the size of the pointer.
  for (const auto& [name, value] : {std::pair{u"User Name", u"Hanako"}, std::pair{u"Company Name", u"Velmor Co"}})
    RegSetValueExW(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   DWORD((std::char_traits<char16_t>::length(value) + 1) * 2));
  RegCloseKey(k);
  const std::string backupFile = machine + "/ProgramData/VELMOR/Kovo_upkeeper_back.mnt";
  // The outside programs: the maintenance program saves its file, the old uninstaller takes the
  // old folder and the old version's common data with it.
  onRun = [&](const std::vector<std::string>& argv) {
    if (argv[0] == win(oldDir) + "UPKEEPER.EXE") writeFile(backupFile, "saved");
    if (argv[0] == win(oldDir) + "uninst.exe") {
      // The old folder goes as a whole, with kovo.exe, the check file. Whatever was not saved
      // before this run is lost, which is why the three backup actions have to come earlier.
      std::filesystem::remove_all(oldDir);
      std::filesystem::remove_all(machine + "/ProgramData/Velmor/Kovo/Table");
    }
  };
  // APPROOTDIR starts as the old folder, so the first folder check must refuse it, and OrgInstDir
  // holds the folder that is then put in its place.
  open(props({{"UILevel", "2"}, {"APPROOTDIR", win(oldDir)}, {"OrgInstDir", win(newDir)},
              {"RegPathUserName1", "SOFTWARE\\Velmor\\K\\11.0"}, {"VerShiftVer", "2.0"}, {"VerShiftKidoApp", "7"},
              {"VerShiftFrm", "Kovo"}, {"VerShiftRec1", "r"}, {"VerShiftRec2", "z"},
              {"VerShiftPath", "Velmor\\Kovo\\Shift"}}));

  // One installer at a time; the gathering takes the installed version over.
  EXPECT_EQ(action("CA_ChkInstKido"), 0u);
  EXPECT_NE(GlobalFindAtomA(SingleInstallerAtom), 0);
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  EXPECT_EQ(prop("OldInstallVer"), "Kovo_10");
  EXPECT_EQ(prop("OLDINSTALLPATH"), win(oldDir));
  EXPECT_EQ(prop("DAPPVER"), "10.0");
  EXPECT_EQ(prop("VERSHIFTNO"), "3");
  EXPECT_EQ(prop("DOSYSMENT"), "1");
  EXPECT_EQ(prop("USERNAME"), "Hanako");
  EXPECT_EQ(prop("COMPANYNAME"), "Velmor Co");
  EXPECT_FALSE(hs::msi::hasProperty(install, "ChgInstDir"));   // the folder may be changed

  // The old folder still holds the family's programs: refused, and the folder the package
  // proposed is put back; that one is accepted.
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  EXPECT_EQ(prop("ErrorMsg"), "Velmor製品がインストールされているフォルダには、\nインストールできません。\n");
  EXPECT_EQ(prop("APPROOTDIR"), win(newDir));
  // The second call sees the folder that the first one put in place, which holds no program yet.
  // It also has to remove the ErrorMsg of the first.
  EXPECT_EQ(action("CA_InstDirCheck"), 0u);
  EXPECT_FALSE(hs::msi::hasProperty(install, "ErrorMsg"));

  // What the old version keeps is saved before it goes.
  EXPECT_EQ(action("CA_Upkeeper_Backup_Own"), 0u);
  EXPECT_EQ(action("CA_CopyFileBackup"), 0u);
  const std::string area = installTemp() + "/BackUpFile/";
  EXPECT_EQ(readFile(area + "PF/Data/user.ini"), "user");
  EXPECT_EQ(readFile(area + "CA/Velmor/Kovo/Table/t.dat"), "table");
  // Row 3 of the copy table asks for version 9.0 and the old one is 10.0, so this file is not
  // saved and disappears with the old folder.
  EXPECT_FALSE(exists(area + "PF/Data/old.ini"));
  EXPECT_EQ(action("CA_CreateVerShiftFile_Own"), 0u);
  // The uninstaller is started from the old folder itself here, as no copy into the temporary
  // folder is described; after it the old folder must be gone, or the action would fail.
  EXPECT_EQ(action("CA_AppUnInstall"), 0u);
  EXPECT_FALSE(exists(oldDir));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{win(oldDir) + "UPKEEPER.EXE", "upkeeper", "-func", "save", "-file",
                                               win(backupFile), "-ver", "10.0"}));
  EXPECT_EQ(runs[1], (std::vector<std::string>{win(oldDir) + "uninst.exe", "/x", "{OLD}", "/qb"}));
  EXPECT_NE(GlobalFindAtomA(SingleInstallerAtom), 0);   // taken back once the old product is gone

  // The new version's files arrive; what was kept goes back into its folder and common data.
  writeFile(newDir + "kovo.exe");
  writeFile(newDir + "UPKEEPER.EXE");
  // The restore needs the new APPROOTDIR, set by the folder check, and the backup area, which the
  // old product's removal did not touch as it lies in the temporary folder.
  EXPECT_EQ(action("CA_CopyFileRestore"), 0u);
  EXPECT_EQ(readFile(newDir + "Data/user.ini"), "user");
  EXPECT_EQ(readFile(machine + "/ProgramData/Velmor/Kovo/Table/t.dat"), "table");
  EXPECT_EQ(action("CA_CopyVerShiftFile"), 0u);
  // The forms of the user folder count as the installed 10.0; b.frm comes from its folder 900.
  EXPECT_EQ(readFile(machine + "/ProgramData/Velmor/Kovo/Shift/VerShift.kmt"),
            "2.0\r\n7\r\n\"r\" a.frm 3 10.0 z\r\n\"r\" b.frm 3 10.0 z\r\n");
  EXPECT_EQ(readFile(machine + "/ProgramData/Velmor/Kovo/BK_Frm/b.frm"), "b");
  EXPECT_EQ(action("CA_Upkeeper_Restore"), 0u);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[2], (std::vector<std::string>{win(newDir) + "UPKEEPER.EXE", "upkeeper", "-func", "restore", "-file",
                                               win(backupFile), "-equip", "3", "-restore", "i"}));

  // The deferred actions record the new version and its user under the new version's keys.
  const std::string data = "DInstallVer,Kovo_11,RegVer,11.0,ProductName,Velmor Kovo,APPROOTDIR," + win(newDir) +
                           ",DExeName,kovo.exe";
  // The names are read with prop() while the first installation is still open; after
  // closeInstallation its properties can no longer be asked for.
  const std::string names = "RegPathUserName1,SOFTWARE\\Velmor\\K\\11.0,RegPathUserName2,SOFTWARE\\Velmor\\K2\\11.0,"
                            "USERNAME," + prop("USERNAME") + ",COMPANYNAME," + prop("COMPANYNAME");
  // Each installation loads the library afresh, as the installer does.
  hs::msi::closeInstallation(install);
  open({{"CA_SetInstallInfo", data}, {"CA_SetUserName", names}});
  EXPECT_EQ(action("CA_SetInstallInfo"), 0u);
  EXPECT_EQ(action("CA_SetUserName"), 0u);
  const std::string key = "SOFTWARE\\VelmorG\\InstallInfo\\Kovo";
  // The key's name has no version in it, so the new version writes over the old one's record. That
  // is how the next installer finds one installed version and not two.
  EXPECT_EQ(regString(key, "DInstallVer"), "Kovo_11");
  EXPECT_EQ(regString(key, "Path"), win(newDir));
  EXPECT_EQ(regString(key, "AppVer"), "11.0");
  for (const char* user : {"SOFTWARE\\Velmor\\K\\11.0", "SOFTWARE\\Velmor\\K2\\11.0"}) {
    EXPECT_EQ(regString(user, "User Name"), "Hanako") << user;
    EXPECT_EQ(regString(user, "Company Name"), "Velmor Co") << user;
  }
  // The end of the installation takes the temporary folder and the atom with it.
  hs::msi::closeInstallation(install);
  // The flag has to be given again because this is a new installation with its own properties;
  // without it the clean-up would leave both folder and atom.
  open({{"DCREATEFOLDER", "1"}});
  EXPECT_EQ(action("CA_DelTempDir"), 0u);
  EXPECT_EQ(GlobalFindAtomA(SingleInstallerAtom), 0);
  EXPECT_FALSE(exists(installTemp()));

  // The next version's installer, with its own "InstInfo.dat", finds this one where its records say.
  info();
  hs::msi::closeInstallation(install);
  // The path ends in 12.0 this time and is read with 11.0 in that place, the version found in the
  // record, so the name that CA_SetUserName stored is taken over once more.
  open(props({{"DInstallVer", "Kovo_12"}, {"RegPathUserName1", "SOFTWARE\\Velmor\\K\\12.0"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  EXPECT_EQ(prop("OldInstallVer"), "Kovo_11");
  EXPECT_EQ(prop("OLDINSTALLPATH"), win(newDir));
  EXPECT_EQ(prop("DAPPVER"), "11.0");
  EXPECT_EQ(prop("USERNAME"), "Hanako");
}

// The silent road with its own steps: over an installed older version it stops with the
// old-product message before the folder check and the version shift; on a machine without one it
// writes the new version-shift file and takes the users' old forms away after backing them up.
TEST_F(GatherTest, TheSilentRoadStopsOverAnOlderVersionAndOtherwiseClearsTheOldForms) {
  const std::string forms = machine + "/Users/Hanako/AppData/Roaming/Velmor/Kovo/";
  // Names neither an old version nor a folder: what is installed has to be found by the real
  // gathering step, since the package is built without the stubs.
  const std::map<std::string, std::string> silent = {{"USERNAME", "u"}, {"ChgInstDir", "0"}, {"VerShiftVer", "2.0"},
                                                     {"VerShiftKidoApp", "7"}, {"VerShiftFrm", "Kovo"},
                                                     {"VerShiftRec1", "none"}, {"VerShiftRec2", "z"}};
  package(true, "", {}, {}, false);
  info();
  installed("Kovo", "Kovo_10");
  writeFile(forms + "a.frm", "own");
  open(props(silent));
  EXPECT_EQ(action("CA_InitSilentInstall"), 1603u);
  EXPECT_EQ(prop("OldInstallVer"), "Kovo_10");
  // The list ends after the gathering and the clean-up. Neither the folder step nor the version
  // shift was begun, so the user's form must still be there.
  EXPECT_EQ(actionsRun(), (std::vector<std::string>{"CA_GetInstallInfoData=0", "CA_DelTempDir=0"}));
  EXPECT_TRUE(logged("    SilentInstallMode：旧製品がインストールされています。旧製品をアンインストール後、"
                     "インストールを実行してください。\n\nインストールを中断します。\n《ステータス：200451》, Ret = 1"));
  EXPECT_TRUE(exists(forms + "a.frm"));

  // The old version's record is gone from the machine: a new installation.
  hs::msi::closeInstallation(install);
  // Just the registry record goes; kovo.exe still lies in the old folder. The gathering goes by
  // the record, so the machine now counts as one without an older version.
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\VelmorG\\InstallInfo\\Kovo");
  info();
  open(props(silent));
  EXPECT_EQ(action("CA_InitSilentInstall"), 0u);
  EXPECT_FALSE(hs::msi::hasProperty(install, "OldInstallVer"));
  EXPECT_EQ(actionsRun(), (std::vector<std::string>{"CA_GetInstallInfoData=0", "CA_InitSilentInstallUI=0",
                                                    "CA_CreateVerShiftFile=0"}));
  EXPECT_EQ(readFile(installTemp() + "/VerShift.kmt"), "2.0\r\n7\r\n");
  // The form is deleted from the user's folder as in any fresh installation, and the backup that
  // follows in the next check has its text.
  EXPECT_FALSE(exists(forms + "a.frm"));
  EXPECT_EQ(readFile(machine + "/ProgramData/Velmor/Kovo/BK_Frm/a.frm"), "own");
}

TEST_F(GatherTest, TheUpgradeQuestionRunsBehindTheProgressWindowAndNoStops) {
  package();
  info();
  installed("Kovo", "Kovo_10");
  open(props({{"UILevel", "5"}}));
  // A single answer is queued, for the question. The second box, the notice about the
  // interruption, gets the default button.
  ui.answers.push_back(IDNO);
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 1602u);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, "Velmor Kovo へバージョンアップします。\nよろしいですか？");
  EXPECT_EQ(ui.boxes[0].type & MB_TYPEMASK, UINT(MB_YESNO));
  EXPECT_EQ(ui.boxes[1].text,
            "Velmor Kovo のバージョンアップ確認で\n「いいえ」を選択しました。\n\nバージョンアップ処理を中断します。");
  // The progress window was shown with the product name and its message.
  bool shown = false;
  // The progress window has closed by the time the action returns, so it is looked for in the
  // record of events instead of among the windows.
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 3003) shown = true;
  EXPECT_TRUE(shown);
  EXPECT_EQ(actionsRun().back(), "CA_DelTempDir=0");
}

TEST_F(GatherTest, ANewerOrBetaBuildOnTheMachineRefusesTheInstallation) {
  package();
  info();
  // Kovo_12 is newer than this package's Kovo_11, so no question is asked and the installation is
  // refused at once. The message uses the title in Kovo_Info for the installed product and
  // ProductName for this one.
  installed("Kovo", "Kovo_12");
  open(props({{"UILevel", "5"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 1602u);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "セットアップ対象外の\nVelmor Kovo 旧版\nがインストールされています。\nVelmor Kovo は、\n"
                              "この環境にはインストールできません。\n\nセットアップを中断します。");
  // The key says Beta 0, but the copied section is marked 1: a version that may not be upgraded is
  // handled like a beta build.
  EXPECT_NE(section("Kovo_12").find("Beta=1"), std::string::npos);
}

TEST_F(GatherTest, AConfirmedVersionWithoutAnApplicationVersionFailsTheRun) {
  package();
  info();
  installed("Kovo", "Kovo_10");
  HKEY k = nullptr;
  RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\VelmorG\\InstallInfo\\Kovo", 0, KEY_ALL_ACCESS, &k);
  // Removes one value from an otherwise complete record. The version is accepted for an upgrade,
  // but later steps need its application version, so the run stops here instead of going on with
  // an empty one.
  RegDeleteValueW(k, u"AppVer");
  RegCloseKey(k);
  open(props());
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 1602u);
  EXPECT_TRUE(logged("    SilentInstallMode：インストール情報の取得に失敗しました。\n《ステータス：400460》, Ret = 1"));
}

TEST_F(GatherTest, AProductFoundThroughItsApplicationPathBlocksANewInstallation) {
  package();
  info();
  HKEY k = nullptr;
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\kovo.exe", 0, nullptr, 0,
                  KEY_ALL_ACCESS, nullptr, &k, nullptr);
  // The value Path may hold several folders divided by semicolons. The first is the old folder,
  // which does contain kovo.exe, and no installation record exists, so the product is known
  // through its application path alone.
  const std::u16string path = hs::cp932ToUtf16(win(oldDir) + ";C:\\Other");
  RegSetValueExW(k, u"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()), DWORD((path.size() + 1) * 2));
  RegCloseKey(k);
  open(props());
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 1602u);
  EXPECT_TRUE(logged("        Error File Found：" + win(oldDir) + "kovo.exe"));
  EXPECT_TRUE(logged("    SilentInstallMode：セットアップ対象外の\nVelmor Kovo 旧版\nがインストールされています。\n"
                     "Velmor Kovo は、\nこの環境にはインストールできません。\n\nセットアップを中断します。, Ret = 1"));
}

TEST_F(GatherTest, AForbiddenRelatedProductRefusesUnlessABetaPackageSkipsItsRow) {
  const std::string upgrade = "{0C0C0C0C-1111-2222-3333-444444444444}", other = "{0D0D0D0D-1111-2222-3333-444444444444}";
  package(true, "", {{"OtherInstTable", {"No", "UpgradeCode", "BFlg"}, {{"1", upgrade, "0"}}}});
  info();
  const std::string local = tmp.path + "/other.msi";
  ASSERT_TRUE(hs::msi::writePackage(local, {{{"Property", {"Property", "Value"}, {{"ProductName", "Velmor Other"}}}}, {}}));
  hs::msi::registerProduct(other, "P", win(local));
  // The related product is reached in two steps: the upgrade code from the package's table leads
  // to the product's code, and that one's local package gives the name shown in the message.
  hs::msi::registerUpgradeCode(upgrade, other);
  open(props());
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 1602u);
  EXPECT_TRUE(logged("            Installed：Velmor Other"));
  EXPECT_TRUE(logged("    SilentInstallMode：セットアップ対象外の\nVelmor Other\nがインストールされています。\n"
                     "Velmor Kovo は、\nこの環境にはインストールできません。\n\nセットアップを中断します。, Ret = 1"));
  // The row's BFlg is "0", and a package with InstVer "1" passes over such a row, although the
  // product is still registered.
  open(props({{"InstVer", "1"}}));
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
}

TEST_F(GatherTest, AMissingSearchKeyIsTriedAgainInTheSixtyFourBitViewWhereThereIsOne) {
  package();
  info();
  open(props({{"ProgramFiles64Folder", "C:\\Program Files\\"}}));
  // Adds the section of another version to the file after opening, as the action reads it only
  // when it runs. That section does not make Kovo_9 count as installed, since no key records it.
  writeFile(installTemp() + "/InstInfo.dat", readFile(installTemp() + "/InstInfo.dat") + "[Kovo_9]\r\nAppVer=9.0\r\n");
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 0u);
  EXPECT_TRUE(logged("        レジストリキーオープン  ：HLM\\SOFTWARE\\VelmorG\\InstallInfo\\Kovo,KEY_READ"));
  // The second attempt differs in its access flags, which ask for the 64-bit registry. It is made
  // because ProgramFiles64Folder is set, the sign of a 64-bit system.
  EXPECT_TRUE(logged("        レジストリキーオープン  ：HLM\\SOFTWARE\\VelmorG\\InstallInfo\\Kovo,KEY_WOW64_64KEY|KEY_READ"));
  EXPECT_FALSE(hs::msi::hasProperty(install, "OldInstallVer"));
}

TEST_F(GatherTest, WithoutAnInstallationVersionNothingIsGathered) {
  package();
  open(props({{"DInstallVer", ""}}));
  // Here the result is 1603, a failure, and not the 1602 with which the refusals above end:
  // without a version the action cannot even tell which section is its own.
  EXPECT_EQ(action("CA_GetInstallInfoData_Own"), 1603u);
  EXPECT_TRUE(logged("    SilentInstallMode：インストール情報の取得に失敗しました。\n《ステータス：401060》, Ret = 1"));
}

}  // namespace

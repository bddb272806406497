// patchgate's update flow on a medium of its own, with the installer runs recorded as argument
// vectors, and the support module's package, patch and log helpers (8-bit build).
#include "UpdateExe.h"
#include "installer_fixture.h"
#include "launch.h"
#include "SingleInstallerAtom.h"

namespace {

// The four digit-letter groups of this code differ from each other, so a packing or comparison
// that mixes up their order shows in a result. The three patch codes differ in their first group
// alone, which keeps the patches of one product apart in the registry and in the recorded runs.
const std::string kProduct = "{12345678-ABCD-EF01-2345-6789ABCDEF01}";
const std::string kMainPatch = "{AAAAAAAA-1111-2222-3333-444444444444}";
const std::string kIfcPatch = "{BBBBBBBB-1111-2222-3333-444444444444}";
const std::string kOldPatch = "{CCCCCCCC-1111-2222-3333-444444444444}";
const std::string kToolkitProduct = "{DDDDDDDD-1111-2222-3333-444444444444}";

// A fresh log name: the temporary folder, "Install_Kovo_", then the time as 9999_9999_999999.
bool isLogName(const std::string& path) {
  // Everything before this part is accepted, since the machine's folder differs from run to run;
  // what follows it has to match the shape to its last character.
  const std::string folder = "\\Temp\\Install_Kovo_";
  size_t at = path.find(folder);
  if (at == std::string::npos) return false;
  const std::string stamp = path.substr(at + folder.size());
  // A '9' in the shape stands for any digit and every other character for itself, so
  // "2026_0102_120000.log" passes and "2026-0102-120000.log" fails at its fifth character. The
  // length is compared first, which keeps stamp[i] within the text in the loop below.
  const std::string shape = "9999_9999_999999.log";
  if (stamp.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(stamp[i])) : stamp[i] != shape[i]) return false;
  return true;
}

class PatchgateTest : public InstallerTest {
 protected:
  // The base SetUp has to run first: it resets the simulated system and creates the machine root,
  // and the program path and the msiexec.exe placed here belong to that state. The medium and the
  // cached package lie beside the machine's folder, not in it. The base path ends in a slash
  // because names are appended to it directly.
  void SetUp() override {
    InstallerTest::SetUp();
    base = tmp.path + "/medium/";
    hs::setProgramPath(win(base + "patchgate.exe"));
    writeFile(systemFolder() + "/msiexec.exe");
    localPackage = tmp.path + "/cache/product.msi";
    writeFile(localPackage);
  }
  // Writes a patch that has no tables, just two summary values: 7 (the template, which names the
  // target product) and 9 (the revision, which holds the patch's own code). A failed ASSERT leaves
  // this helper but not the calling test.
  void patch(const std::string& rel, const std::string& code) {
    std::filesystem::create_directories(std::filesystem::path(base + rel).parent_path());
    ASSERT_TRUE(hs::msi::writePackage(base + rel, {{}, {{7, kProduct}, {9, code}}}));
  }
  // Adds the chosen pieces and removes nothing, so a test that wants a piece gone after an earlier
  // call has to delete it itself. Empty settings mean that no Install.dat is written at all.
  void medium(bool mainPatch, bool ifcPatch, const std::string& settings) {
    if (mainPatch) patch("KOVO.msp", kMainPatch);
    if (ifcPatch) patch("IFC/KOVO.msp", kIfcPatch);
    if (!settings.empty()) writeFile(base + "Install.dat", settings);
  }
  // The installed build is known as PKG-1, which the PackageCode entry of the settings has to name
  // for the patches to go ahead. Each patch is given as its code and the Windows path of its
  // cached file.
  void installed(const std::vector<hs::msi::InstalledPatch>& patches = {}) {
    hs::msi::registerProduct(kProduct, "PKG-1", win(localPackage), patches);
  }
  // Runs the program as the system starts it; the answers are queued first.
  void run(std::initializer_list<int> answers, const std::string& cmdLine = "") {
    // Answers that a run does not use stay in the queue and would be taken first by the next run
    // of the same test; clearing ui.boxes does not clear them.
    for (int a : answers) ui.answers.push_back(a);
    CUpdateExeApp app;
    app.m_cmdLine = cmdLine;
    // In MFC a false result from InitInstance ends the program without a message loop, so the
    // whole flow has finished when this call returns and the tests can look at boxes and runs at
    // once.
    EXPECT_FALSE(app.InitInstance());
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : ui.boxes) out.push_back(b.text);
    return out;
  }
  // Lists the leftover settings copies by the prefix "tmp" of their names. The folder is tested
  // first because a directory_iterator on a missing folder throws.
  std::vector<std::string> tempCopies() const {
    std::vector<std::string> out;
    if (!exists(tempFolder())) return out;
    for (const auto& e : std::filesystem::directory_iterator(tempFolder()))
      if (e.path().filename().string().rfind("tmp", 0) == 0) out.push_back(e.path().string());
    return out;
  }
  // Checks an installer run against the parameters the launcher's table gives, with the
  // log file and the settings copy in the temporary folder.
  void expectRun(const std::vector<std::string>& argv, const std::vector<std::string>& head,
                 const std::vector<std::string>& after, const std::vector<std::string>& tail = {}) {
    // With a head of two and the five main parameters, the program stands at 0, the head at 1 and
    // 2, "/l*v" at 3, the log at 4, the parameters at 5 to 9, DATPATH at 10 and the passed-on
    // arguments from 11. This check covers the indices up to 9; the ones for DATPATH are checked
    // again below.
    ASSERT_GE(argv.size(), head.size() + 2 + after.size());
    EXPECT_EQ(argv[0], win(systemFolder()) + "\\msiexec.exe");
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(argv[1 + i], head[i]);
    EXPECT_EQ(argv[1 + head.size()], "/l*v");
    EXPECT_TRUE(isLogName(argv[2 + head.size()])) << argv[2 + head.size()];
    size_t at = 3 + head.size();
    for (const std::string& a : after) {
      ASSERT_LT(at, argv.size());
      EXPECT_EQ(argv[at++], a);
    }
    ASSERT_LT(at, argv.size());
    // The temporary file's name changes with each run, so just its folder and the "tmp" prefix are
    // compared. The arguments after it are compared as a whole list, and an unexpected extra one
    // fails the test.
    EXPECT_EQ(argv[at].rfind("DATPATH=" + win(tempFolder()) + "\\tmp", 0), 0u) << argv[at];
    ++at;
    std::vector<std::string> rest(argv.begin() + long(at), argv.end());
    EXPECT_EQ(rest, tail);
  }

  // The two patch runs differ in the closing "/qb", which the main patch gets and the IFC patch
  // does not. The order counts, as expectRun compares position by position.
  const std::vector<std::string> kMainAfter = {"REINSTALL=ALL", "REINSTALLMODE=vomus", "/qf", "MERGEFRM=1", "/qb"};
  const std::vector<std::string> kIfcAfter = {"REINSTALL=ALL", "REINSTALLMODE=vomus", "/qf", "MERGEFRM=1"};
  const std::string kConfirm = "IFCインポート機能 のセットアップを行います。\n\n";
  const std::string kAlreadyApplied = "IFCインポート機能はすでに適用済です。\n\nセットアップを終了します。\n";
  const std::string kNoTarget = "アップデート対象の製品が存在しません。\n\nセットアップを終了します。\n";
  std::string base, localPackage;
};

TEST_F(PatchgateTest, AppliesMainAndIfcPatchesWithTheSettingsCopyAndTheProgramsArguments) {
  // PackageCode is a list divided by slashes and compared without regard to case: PKG-0 does not
  // fit the installed PKG-1, but the second entry, pkg-1, does.
  medium(true, true, "[Install]\nPackageCode=PKG-0/pkg-1\n");
  installed();
  std::vector<std::string> copyTexts;
  // The copy has to be read while the recorded run is in progress, because the program deletes it
  // before it ends. The 8 characters cut off are "DATPATH=", and mapPath turns the Windows path
  // left over into one that the host can open.
  onRun = [&](const std::vector<std::string>& argv) {
    for (const std::string& a : argv)
      if (a.rfind("DATPATH=", 0) == 0) copyTexts.push_back(readFile(hs::mapPath(a.substr(8))));
  };
  run({IDYES}, "/x \"a b\"");
  ASSERT_EQ(boxTexts(), std::vector<std::string>{kConfirm});
  EXPECT_EQ(ui.boxes[0].caption, "IFCインポート機能 インストール");
  EXPECT_EQ(ui.boxes[0].type & MB_TYPEMASK, UINT(MB_YESNO));
  ASSERT_EQ(runs.size(), 2u);
  expectRun(runs[0], {"/p", win(base) + "KOVO.msp"}, kMainAfter, {"/x", "a b"});
  expectRun(runs[1], {"/p", win(base) + "IFC\\KOVO.msp"}, kIfcAfter, {"/x", "a b"});
  // Each run saw the copy with the other-install switch written; the copy is gone afterwards.
  ASSERT_EQ(copyTexts.size(), 2u);
  EXPECT_NE(copyTexts[0].find("InstallOtherEXE=true"), std::string::npos) << copyTexts[0];
  EXPECT_TRUE(tempCopies().empty());
}

TEST_F(PatchgateTest, EndsWithoutAWordWhileAnotherInstallerRunsOrWithoutTheIfcPatch) {
  medium(true, true, "[Install]\nPackageCode=PKG-1\n");
  installed();
  // The atom stands for another installer at work. Both patches and matching settings are present,
  // so the atom alone accounts for the silence of this first run.
  GlobalAddAtomA(SingleInstallerAtom);
  run({});
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(runs.empty());

  // Taking the atom away again leaves the missing IFC patch as the one reason for the second run
  // to end, so the two causes are tested apart.
  GlobalDeleteAtom(GlobalFindAtomA(SingleInstallerAtom));
  std::filesystem::remove(base + "IFC/KOVO.msp");
  run({});
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(runs.empty());
}

TEST_F(PatchgateTest, AnAppliedIfcPatchStopsBeforeTheQuestion) {
  medium(true, true, "[Install]\nPackageCode=PKG-1\n");
  writeFile(tmp.path + "/cache/ifc.msp");
  installed({{kIfcPatch, win(tmp.path + "/cache/ifc.msp")}});
  // The queued yes is not used up: the notice that the patch is applied comes instead of the
  // question, not after it.
  run({IDYES});
  EXPECT_EQ(boxTexts(), std::vector<std::string>{kAlreadyApplied});
  EXPECT_EQ(ui.boxes[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
  EXPECT_TRUE(runs.empty());
}

TEST_F(PatchgateTest, RefusalsLeaveNoSettingsCopyBehind) {
  medium(true, true, "[Install]\nPackageCode=PKG-1\n");
  installed();
  run({IDNO});
  EXPECT_EQ(boxTexts(), std::vector<std::string>{kConfirm});
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(tempCopies().empty());

  // A build that the settings do not name: warning B.
  ui.boxes.clear();
  // The question is still asked and answered yes; the comparison of PKG-7 with the installed PKG-1
  // comes after it, which is why two boxes are expected in this order.
  writeFile(base + "Install.dat", "[Install]\nPackageCode=PKG-7\n");
  run({IDYES});
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kConfirm, kNoTarget}));
  EXPECT_EQ(ui.boxes[1].caption, "アップグレード インストール");
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(tempCopies().empty());

  // Without a settings file every key is absent, so no build matches either.
  ui.boxes.clear();
  std::filesystem::remove(base + "Install.dat");
  run({IDYES});
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kConfirm, kNoTarget}));
  EXPECT_TRUE(runs.empty());
}

// A temporary folder too long for a temporary file's name in a MAX_PATH buffer: no copy of the
// settings is made, so no build matches, as without a settings file.
TEST_F(PatchgateTest, ATemporaryFolderTooLongForATemporaryNameMakesNoSettingsCopy) {
  medium(true, true, "[Install]\nPackageCode=PKG-1\n");
  installed();
  // Two names of 150 characters pass the 260 of MAX_PATH between them, while each stays within the
  // 255 that common file systems allow for one name. The product was registered before the root
  // moves, so the refusal comes from the missing copy and not from a missing product.
  machine = tmp.path + "/" + std::string(150, 'm') + "/" + std::string(150, 'n');
  std::filesystem::create_directories(machine);
  hs::setMachineRoot(machine);
  run({IDYES});
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kConfirm, kNoTarget}));
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(tempCopies().empty());
}

TEST_F(PatchgateTest, WithoutTheMainPatchTheMainStepFailsAndTheIfcPatchStillRuns) {
  // A failed main step is reported but does not end the flow: the box about the failed start
  // follows the question, and the IFC patch is then the first recorded run.
  medium(false, true, "[Install]\nPackageCode=PKG-1\n");
  installed();
  run({IDYES});
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kConfirm, "インストーラの起動に失敗しました。"}));
  ASSERT_EQ(runs.size(), 1u);
  expectRun(runs[0], {"/p", win(base) + "IFC\\KOVO.msp"}, kIfcAfter);
}

TEST_F(PatchgateTest, TheToolkitIsInstalledFirstOnlyWhenInstIfcSaysTrue) {
  struct Case {
    const char* value;
    bool toolkit;
  };
  // InstIfc is compared without regard to case and just the word "true" counts; "1" and an empty
  // value leave the toolkit out. Each round resets the system and calls SetUp again, since
  // registry, boxes and runs of the round before would spoil the counts.
  for (const Case& c : {Case{"TRUE", true}, Case{"true", true}, Case{"1", false}, Case{"", false}}) {
    SCOPED_TRACE(c.value);
    hs::resetAll();
    runs.clear();
    ui.boxes.clear();
    SetUp();
    medium(true, true, std::string("[Install]\nPackageCode=PKG-1\nInstIfc=") + c.value + "\n");
    std::filesystem::create_directories(base + "IFC/IFC");
    ASSERT_TRUE(hs::msi::writePackage(base + "IFC/IFC/ifcsvrr300_setup_1008_jp.msi",
                                      {{{"Property", {"Property", "Value"}, {{"ProductCode", kToolkitProduct}}}},
                                       {{9, "{EEEEEEEE-1111-2222-3333-444444444444}"}}}));
    installed();
    run({IDYES});
    // The two patch runs take place in each case, and the toolkit adds one before them, so runs[0]
    // is the toolkit and runs[1] the main patch in the three-run case.
    ASSERT_EQ(runs.size(), c.toolkit ? 3u : 2u);
    if (!c.toolkit) continue;
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].caption, "IFCsvrR300 インストール");
    EXPECT_EQ(ui.boxes[1].text,
              "IFCsvrR300 のセットアップを行います。\n\nセットアップ画面の内容に従いセットアップを\n必ず実行してください。");
    // The toolkit gets none of the reinstall parameters: its log is followed directly by DATPATH,
    // hence the empty list.
    expectRun(runs[0], {"/i", win(base) + "IFC\\IFC\\ifcsvrr300_setup_1008_jp.msi"}, {});
    EXPECT_EQ(runs[1][2], win(base) + "KOVO.msp");
  }
}

TEST_F(PatchgateTest, TheSkippedBuildRemovesSupersededPatchesAndAppliesOnlyTheIfcPatch) {
  // SkipPackageCode again matches PKG-1 in other letters. UninstPatchCode holds packed codes
  // divided by slashes; the second one belongs to no patch registered here, so a single removal
  // run is expected.
  medium(true, true, "[Install]\nPackageCode=PKG-1\nSkipPackageCode=pkg-1\nUninstPatchCode=" +
                         hs::msi::packedCode(kOldPatch) + "/00000000000000000000000000000000\n");
  writeFile(tmp.path + "/cache/old.msp");
  installed({{kOldPatch, win(tmp.path + "/cache/old.msp")}});
  // msiexec takes the patch off the product, as the real one does.
  onRun = [](const std::vector<std::string>& argv) {
    // The IFC run passes through here too. Its argv[3] is "/l*v", so it is left alone, and the
    // size test comes first to keep the index valid.
    if (argv.size() < 4 || argv[3].rfind("MSIPATCHREMOVE=", 0) != 0) return;
    // The product's key is named by the packed code, but the patch value below it by the code in
    // its ordinary braced form, so the two must not be converted alike.
    const std::u16string key = u"SOFTWARE\\Classes\\Installer\\Products\\" +
                               hs::cp932ToUtf16(hs::msi::packedCode(kProduct)) + u"\\Patches";
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(k, hs::cp932ToUtf16(kOldPatch).c_str()), ERROR_SUCCESS);
    RegCloseKey(k);
  };
  run({IDYES});
  ASSERT_EQ(runs.size(), 2u);
  // The removal: "/i", the product's cached package, the patch's cached file, "/qb", the log.
  ASSERT_EQ(runs[0].size(), 7u);
  // A removal runs the product's cached package, not a file of the medium, and its seven arguments
  // carry no DATPATH, so expectRun does not fit it.
  EXPECT_EQ(runs[0][1], "/i");
  EXPECT_EQ(runs[0][2], win(localPackage));
  EXPECT_EQ(runs[0][3], "MSIPATCHREMOVE=" + win(tmp.path + "/cache/old.msp"));
  EXPECT_EQ(runs[0][4], "/qb");
  EXPECT_EQ(runs[0][5], "/l*v");
  expectRun(runs[1], {"/p", win(base) + "IFC\\KOVO.msp"}, kIfcAfter);
}

TEST_F(PatchgateTest, AnEmptySkipPackageCodeCountsAsADifferentBuild) {
  // An entry that is present but empty must not be taken as a match, or the main patch would be
  // left out; both patches run in their usual order.
  medium(true, true, "[Install]\nPackageCode=PKG-1\nSkipPackageCode=\n");
  installed();
  run({IDYES});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0][2], win(base) + "KOVO.msp");
  EXPECT_EQ(runs[1][2], win(base) + "IFC\\KOVO.msp");
}

// ---- the support module ------------------------------------------------------------------------

TEST(LaunchSupport, PacksCodesAsTheRegistryHoldsThem) {
  // The first three groups are reversed whole (12345678 becomes 87654321, ABCD becomes DCBA) and
  // the rest is swapped in pairs (2345 becomes 3254). Braces may be missing, but a code with too
  // few digits gives an empty text instead of a partly packed one.
  struct Case {
    const char* code;
    const char* packed;
  };
  const Case cases[] = {
      {"{12345678-ABCD-EF01-2345-6789ABCDEF01}", "87654321DCBA10FE32547698BADCFE10"},
      {"12345678-ABCD-EF01-2345-6789ABCDEF01", "87654321DCBA10FE32547698BADCFE10"},
      {"{12345678-ABCD-EF01-2345}", ""},
      {"{12345678-ABCD-EF01-2345-6789ABCDEF0}", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(launchPackGuid(c.code), c.packed) << c.code;
}

TEST(LaunchSupport, SplitsListsAtRunsOfDelimiters) {
  // The three calls share one list to show that each call appends. Neighbouring and closing
  // delimiters make no empty entries, an empty text adds nothing, and an empty delimiter set
  // leaves "x;y" in one piece.
  LStringList out;
  launchSplitList("a//b/", "/", out);
  launchSplitList("", "/", out);
  launchSplitList("x;y", "", out);
  EXPECT_EQ(out, (LStringList{"a", "b", "x;y"}));
}

class LaunchTest : public InstallerTest {};

TEST_F(LaunchTest, OldLogsBeyondTheNewestFiveAreDeleted) {
  // With five logs nothing goes; with seven the two oldest do. The RILL log is older than all of
  // them but has another prefix, so it stays and makes the count six in both rounds. Sorted by
  // name it comes after the Kovo logs, which leaves the oldest kept one at the front.
  for (int n : {5, 7}) {
    std::filesystem::remove_all(tempFolder());
    for (int i = 1; i <= n; ++i) writeFile(tempFolder() + "/Install_Kovo_2026_010" + std::to_string(i) + "_120000.log");
    writeFile(tempFolder() + "/Install_RILL_2020_0101_120000.log");
    launchDeleteOldLogs("Kovo");
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(tempFolder())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left.size(), 6u);
    EXPECT_EQ(left.front(), n == 5 ? "Install_Kovo_2026_0101_120000.log" : "Install_Kovo_2026_0103_120000.log");
  }
}

TEST_F(LaunchTest, TellsWhetherAPackageIsTheInstalledOne) {
  // The result has three values: 0 when the product is not registered, 1 when the registered local
  // package has the same revision in its summary as the new one, and 2 when the revisions differ.
  // The product code is the same throughout, so it does not decide between 1 and 2.
  const std::string pkg = tmp.path + "/new.msi", local = tmp.path + "/local.msi";
  auto package = [](const std::string& path, const std::string& revision) {
    ASSERT_TRUE(hs::msi::writePackage(
        path, {{{"Property", {"Property", "Value"}, {{"ProductCode", kProduct}}}}, {{9, revision}}}));
  };
  package(pkg, "{11111111-2222-3333-4444-555555555555}");
  EXPECT_EQ(launchGetInstalledLocalPackage(win(pkg)), 0);   // not installed
  package(local, "{11111111-2222-3333-4444-555555555555}");
  hs::msi::registerProduct(kProduct, "PKG-1", win(local));
  EXPECT_EQ(launchGetInstalledLocalPackage(win(pkg)), 1);
  package(local, "{99999999-2222-3333-4444-555555555555}");
  EXPECT_EQ(launchGetInstalledLocalPackage(win(pkg)), 2);
}

TEST_F(LaunchTest, PatchTargetsAreTakenAsOneProductCode) {
  const std::string one = tmp.path + "/one.msp", two = tmp.path + "/two.msp", odd = tmp.path + "/odd.msp";
  ASSERT_TRUE(hs::msi::writePackage(one, {{}, {{7, kProduct}, {9, kMainPatch}}}));
  ASSERT_TRUE(hs::msi::writePackage(two, {{}, {{7, kProduct + ";" + kToolkitProduct}, {9, kMainPatch}}}));
  ASSERT_TRUE(hs::msi::writePackage(odd, {{}, {{7, "x86;1041"}, {9, kMainPatch}}}));
  // Both answers are 0 here because no product has been registered yet; the same two calls give 1
  // further down, after registerProduct has run.
  EXPECT_EQ(launchIsTargetProductRegistered(win(one)), 0);
  EXPECT_EQ(launchIsTargetProductRegistered(win(odd)), 0);
  writeFile(tmp.path + "/p.msp");
  hs::msi::registerProduct(kProduct, "PKG-1", win(tmp.path + "/p.msi"), {{kMainPatch, win(tmp.path + "/p.msp")}});
  LString targets;
  EXPECT_EQ(launchIsPatchApplied(win(one), targets), 1);
  // The template of two.msp names the registered product first, yet it does not match, because the
  // text "code;code" is looked up as a single code. The output still receives the whole template,
  // and it replaces what the call before left there.
  EXPECT_EQ(launchIsPatchApplied(win(two), targets), 0);
  EXPECT_EQ(targets, kProduct + ";" + kToolkitProduct);
  EXPECT_EQ(launchIsTargetProductRegistered(win(one)), 1);
  // A template without a code's shape names the products key itself, which now exists.
  EXPECT_EQ(launchIsTargetProductRegistered(win(odd)), 1);
  // The package code is compared without regard to case. A product that is found but has another
  // code gives 0, while a target that names no installed product gives -1, so a caller must not
  // treat the result as a plain truth value.
  EXPECT_EQ(launchGetInstalledPackageCode(win(one), "pkg-1"), 1);
  EXPECT_EQ(launchGetInstalledPackageCode(win(one), "PKG-2"), 0);
  EXPECT_EQ(launchGetInstalledPackageCode(win(two), "PKG-1"), -1);
}

TEST_F(LaunchTest, RunsAProgramGivenInQuotesAndNothingWhenItIsMissing) {
  writeFile(systemFolder() + "/tool.exe");
  // The quotes around the program are removed before it is looked up, and the parameter text is
  // split as a command line, so "b c" arrives as one argument. The missing program below leaves no
  // entry, which keeps the count of runs at one.
  EXPECT_TRUE(launchRunAndWait("\"" + win(systemFolder()) + "\\tool.exe\"", "-a \"b c\"", SW_SHOWNORMAL,
                               SEE_MASK_NOCLOSEPROCESS));
  EXPECT_FALSE(launchRunAndWait(win(systemFolder()) + "\\none.exe", "", SW_SHOWNORMAL, SEE_MASK_NOCLOSEPROCESS));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{win(systemFolder()) + "\\tool.exe", "-a", "b c"}));
}

}  // namespace

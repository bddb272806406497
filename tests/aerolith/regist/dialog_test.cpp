// The registration dialog of part registration on a record: what OK stores, what each mode
// refuses with which message, the three-size bound, the design-data request, and a cancel that
// leaves the record as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "acd_enty.h"
#include "dialog_player.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

using Steps = hs::test::StepUser;

using A = hs::DialogAction;
// Wraps one user action as a step the session can call later. The captures are copies, so a text
// passed as a temporary is still there when the dialog runs.
std::function<hs::DialogAction()> act(A::Kind k, int control = 0, const std::string& v = "") {
  return [=] {
    A a;
    a.kind = k;
    a.control = control;
    a.value = v;
    return a;
  };
}

// Joins a scripted user to the host: a test fills steps, opens a dialog and then reads back the
// record and the messages shown.
class SubEntryDialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&steps);
  }
  void TearDown() override {
    // The session is unset while steps still exists, since the host holds only a pointer to this
    // member and the fixture is about to be destroyed.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Returns the keyed messages since the last call as "code:text"; one without a text ends in the
  // bare colon. It empties the whole event log, events of other kinds included, so each call in a
  // loop sees only its own pass.
  std::vector<std::string> keyed() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(std::to_string(e.code) + ":" + e.text);
    hs::clearEvents();
    return out;
  }
  Steps steps;
};

// A record with its library filled in, which registration mode asks for before it accepts OK.
// Classes 1 and 2 with no small class give the prefix "A?120" that the tests expect.
ACD_CSubEntryBase libraryRecord() {
  ACD_CSubEntryBase r;
  r.largeCode = "1";
  r.middleCode = "2";
  r.stockName = "ユーザー";
  r.stockDb = "Aus00001.mdb";
  r.compFile = "Aus00001.ncp";
  r.attrFile = "Aus00001.KDB";
  r.stockCode = "AUS0000001";
  return r;
}

TEST_F(SubEntryDialog, OkStoresTheUpperCasedCodeAfterThePrefix) {
  ACD_CSubEntryBase r = libraryRecord();
  steps.steps = {act(A::Set, IDC_ETY_CODE, "fcu-01"), act(A::Set, IDC_ETY_NAME, "ファンコイル"),
                 act(A::Set, IDC_ETY_CALL, "FC"), act(A::Press, IDC_ETY_THREE), act(A::Set, IDC_ETY_LARGE, "2"),
                 act(A::Ok)};
  EXPECT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_REGIST), 0);
  EXPECT_STREQ(r.codeSuffix, "FCU-01");
  EXPECT_STREQ(r.codePrefix, "A?120");
  EXPECT_STREQ(r.partCode, "A?120FCU-01");
  EXPECT_STREQ(r.partName, "ファンコイル");
  EXPECT_STREQ(r.callCode, "FC");
  EXPECT_EQ(r.method, ACD_SUBENTRY_THREE);
  EXPECT_DOUBLE_EQ(r.sizeLarge, 2.0);
  // An empty list shows that OK was accepted at once, with no message on the way.
  EXPECT_EQ(keyed(), std::vector<std::string>{});
}

// A missing class counts as 0 at its level: three missing ones give "A?000", where the record with
// classes 1 and 2 gives "A?120".
TEST_F(SubEntryDialog, NoClassesGiveThePrefixWithZeros) {
  ACD_CSubEntryBase r;
  steps.steps = {act(A::Set, IDC_ETY_CODE, "X1"), act(A::Ok)};
  EXPECT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_START), 0);   // no library is needed to start
  EXPECT_STREQ(r.partCode, "A?000X1");
  EXPECT_EQ(keyed(), std::vector<std::string>{});
}

// Each case breaks one rule, presses OK and then cancels. The result 1 comes from the cancel, and
// exactly one message shows that the OK before it was refused.
TEST_F(SubEntryDialog, RefusalsKeepTheDialogOpenAndCancelKeepsTheRecord) {
  struct Case {
    const char* what;
    std::function<void(ACD_CSubEntryBase&)> change;
    std::vector<std::function<hs::DialogAction()>> input;
    // Message code, colon, then the text; for a range the text is the lower and upper bound with a
    // tab between them.
    std::string message;
  } cases[] = {
      {"no library in registration mode", [](ACD_CSubEntryBase& r) { r.stockName = ""; },
       {act(A::Set, IDC_ETY_CODE, "FCU")}, std::to_string(ACD_SUBENTRY_MSG_NO_LIBRARY) + ":"},
      {"code with a mark", [](ACD_CSubEntryBase&) {}, {act(A::Set, IDC_ETY_CODE, "%FCU")},
       std::to_string(ACD_ETY_MSG_CODE_MARK) + ":"},
      {"three sizes below 0.1", [](ACD_CSubEntryBase&) {},
       {act(A::Press, IDC_ETY_THREE), act(A::Set, IDC_ETY_SMALL, "0.05")},
       std::to_string(ACD_ETY_MSG_RANGE) + ":0.1\t10000"},
      {"radius above 300", [](ACD_CSubEntryBase&) {},
       {act(A::Press, IDC_ETY_AREA), act(A::Set, IDC_ETY_RADIUS, "300.001")},
       std::to_string(ACD_ETY_MSG_RANGE) + ":0.001\t300.000"},
  };
  for (const Case& c : cases) {
    ACD_CSubEntryBase r = libraryRecord();
    r.partName = "前の部品";
    c.change(r);
    // Copied after the case's own change, so that the comparison below covers only what the dialog
    // did.
    const ACD_CSubEntryBase before = r;
    steps.steps = c.input;
    steps.steps.push_back(act(A::Ok));
    // A refused OK leaves the dialog open, so the script needs this step to close it.
    steps.steps.push_back(act(A::Cancel));
    EXPECT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_REGIST), 1) << c.what;
    EXPECT_EQ(keyed(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_STREQ(r.partName, before.partName) << c.what;
    EXPECT_STREQ(r.codeSuffix, before.codeSuffix) << c.what;
    EXPECT_STREQ(r.partCode, before.partCode) << c.what;
    // Matters for the case that presses IDC_ETY_THREE: the press must not reach the record when
    // the dialog is cancelled. The radius below is the same check for the area case.
    EXPECT_EQ(r.method, before.method) << c.what;
    EXPECT_EQ(r.areaRadius, before.areaRadius) << c.what;
  }
}

// Values exactly on a bound are accepted, the counterpart of 0.05 and 300.001 being refused above.
// The third case shows that the lower size bound holds for three sizes only: without that choice a
// size of 0 passes.
TEST_F(SubEntryDialog, BoundsAreTakenAtTheirLimits) {
  struct Case {
    bool three;
    const char* size;
    const char* radius;
    // The radius is stored as a whole number, 1000 times the typed value: "0.001" becomes 1 and
    // "300" becomes 300000.
    int32_t mm;
  } cases[] = {{true, "0.1", "0.001", 1}, {true, "10000", "300", 300000}, {false, "0", "300", 300000}};
  for (const Case& c : cases) {
    ACD_CSubEntryBase r = libraryRecord();
    steps.steps = {act(A::Set, IDC_ETY_CODE, "B1")};
    if (c.three) steps.steps.push_back(act(A::Press, IDC_ETY_THREE));
    steps.steps.push_back(act(A::Set, IDC_ETY_SMALL, c.size));
    steps.steps.push_back(act(A::Press, IDC_ETY_AREA));
    steps.steps.push_back(act(A::Set, IDC_ETY_RADIUS, c.radius));
    steps.steps.push_back(act(A::Ok));
    EXPECT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_REGIST), 0) << c.size;
    EXPECT_EQ(r.areaRadius, c.mm) << c.radius;
    EXPECT_EQ(r.method, c.three ? ACD_SUBENTRY_THREE : ACD_SUBENTRY_REAL);
    EXPECT_EQ(keyed(), std::vector<std::string>{}) << c.size;
  }
}

// The button itself ends the dialog, with result 2 and no OK step, and the typed code is already
// stored by then.
TEST_F(SubEntryDialog, DesignDataButtonAsksForTheItems) {
  ACD_CSubEntryBase r = libraryRecord();
  steps.steps = {act(A::Set, IDC_ETY_CODE, "D1"), act(A::Press, IDC_SUBENTRY_SPEC)};
  EXPECT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_START), 2);
  EXPECT_STREQ(r.partCode, "A?120D1");
}

}  // namespace

#include <cstdlib>

#include "framekit.h"
#include "temp_folder.h"

namespace {

// The data folder of the library choice: two user stocks and the classification masters
// (compdlg_make_stocks), made the program's and the common data folder.
bool useStocks(const TempFolder& tmp) {
  // Without a folder the command would be run on an empty path.
  if (tmp.path.empty()) return false;
  // The quotes keep a path with spaces as one argument of the shell command.
  const std::string cmd = std::string("'") + HS_TEST_BIN_DIR + "/compdlg_make_stocks' '" + tmp.path + "'";
  if (std::system(cmd.c_str()) != 0) return false;
  BGB_sCSys.pathData.SetDirs(tmp.path + "/", tmp.path + "/");
  return true;
}

// "詳細設定(&B)..." on a data folder with two user stocks and the masters: the chosen stock's
// files and the chosen classes go to the record, and the prefix follows the classes.
TEST_F(SubEntryDialog, DetailChoosesTheLibraryAndTheClasses) {
  TempFolder tmp("regist_detail");
  ASSERT_TRUE(useStocks(tmp));
  ACD_CSubEntryBase r;
  // A marker value, so that the empty text expected below proves the dialog cleared the field.
  r.viewNo = "?";
  // The press opens a second dialog, which takes the steps up to the first OK; the code and the
  // last OK go to the registration dialog again.
  steps.steps = {act(A::Press, IDC_SUBENTRY_DETAIL),
                 act(A::Set, 1017, "衛生ストック"),
                 act(A::Set, 2007, "空調機器/送風機/ファンボックス"),
                 act(A::Ok),
                 act(A::Set, IDC_ETY_CODE, "fb-01"),
                 act(A::Ok)};
  ASSERT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_REGIST), 0);
  EXPECT_STREQ(r.stockName, "衛生ストック");
  EXPECT_STREQ(r.codePrefix, "A?111");
  EXPECT_STREQ(r.partCode, "A?111FB-01");
  EXPECT_STREQ(r.largeName, "空調機器");
  EXPECT_STREQ(r.middleName, "送風機");
  EXPECT_STREQ(r.smallName, "ファンボックス");
  EXPECT_EQ(r.stockKind, 1);
  EXPECT_STREQ(r.viewNo, "");
  const std::string db = r.stockDb.str();
  // Stops the test before the subtraction below, which would wrap around on a shorter name.
  ASSERT_GE(db.size(), 3u);
  // Keeps the dot: "Aus00003.mdb" gives "Aus00003.", to which the other two extensions are added.
  const std::string stem = db.substr(0, db.size() - 3);
  EXPECT_EQ(r.compFile.str(), stem + "ncp");
  EXPECT_EQ(r.attrFile.str(), stem + "KDB");
  EXPECT_NE(db.find("Aus00003"), std::string::npos) << db;
  EXPECT_EQ(acmdSubEntryRecordComplete(r), 1);
  EXPECT_EQ(keyed(), std::vector<std::string>{});
}

// The registration's own choice opens on the stock the record names: OK without touching the
// stock list keeps "衛生ストック" (the subset's choice opens on the first stock, "空調ストック").
TEST_F(SubEntryDialog, DetailOpensOnTheRecordsStock) {
  TempFolder tmp("regist_detail_stock");
  ASSERT_TRUE(useStocks(tmp));
  ACD_CSubEntryBase r;
  r.stockName = "衛生ストック";
  steps.steps = {act(A::Press, IDC_SUBENTRY_DETAIL), act(A::Set, 2007, "空調機器/送風機/ファンボックス"), act(A::Ok),
                 act(A::Set, IDC_ETY_CODE, "fb-02"), act(A::Ok)};
  ASSERT_EQ(acmdSubEntryDialog(&r, ACD_SUBENTRY_MODE_REGIST), 0);
  EXPECT_STREQ(r.stockName, "衛生ストック");
  EXPECT_EQ(r.stockKind, 1);
  EXPECT_STREQ(r.direction, "0");
  EXPECT_STREQ(r.partCode, "A?111FB-02");
  ACD_CSubEntryBase other;
  other.stockName = "衛生ストック";
  steps.steps = {act(A::Set, 2007, "ダクト部材/ダンパ"), act(A::Ok)};
  // Here 1 means accepted, while acmdSubEntryDialog returns 0 for OK and 1 for cancel.
  ASSERT_EQ(acmdSubsetChooseClass(&other), 1);
  EXPECT_STREQ(other.stockName, "空調ストック");
  EXPECT_EQ(other.stockKind, 2);
}

}  // namespace

namespace {

// The restraint settings: what opens selected and what OK stores, word 2 kept.
TEST_F(SubEntryDialog, RestraintSettingsStoreFlagModeAndDirection) {
  struct Case {
    const char* what;
    // Flag, packed word and kept word. The packed word holds the mode in its low byte and the
    // direction in the next: 1 | (2 << 8) reads back as mode 1, direction 2.
    tagACD_SubEntryRestrain start;
    std::vector<std::function<hs::DialogAction()>> input;
    int flag, mode, direction;
  } cases[] = {
      {"checked, the largest of each", {0, 0, 7},
       {act(A::Press, IDC_RESTRAIN_ON), act(A::Set, IDC_RESTRAIN_MODE, "拡縮しない"),
        act(A::Set, IDC_RESTRAIN_DIR, "ＸＹＺの小さい／大きい方にあわせる")},
       1, 2, 3},
      {"opened as stored", {1, 1 | (2 << 8), 7}, {}, 1, 1, 2},
      {"unchecked clears", {1, 1 | (2 << 8), 7}, {act(A::Press, IDC_RESTRAIN_ON)}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ACD_CRestrainSetDlg dlg(hs::app::mainFrame());
    // Set before DoModal, because the dialog opens on these values; the case without input gets
    // them back unchanged.
    dlg.m_restrain = c.start;
    steps.steps = c.input;
    steps.steps.push_back(act(A::Ok));
    ASSERT_EQ(dlg.DoModal(), IDOK) << c.what;
    EXPECT_EQ(dlg.m_restrain.flag, c.flag) << c.what;
    EXPECT_EQ(dlg.m_restrain.mode(), c.mode) << c.what;
    EXPECT_EQ(dlg.m_restrain.direction(), c.direction) << c.what;
    // Holds for the unchecked case too, where flag, mode and direction all go to 0.
    EXPECT_EQ(dlg.m_restrain.kept, 7) << c.what;
    EXPECT_EQ(keyed(), std::vector<std::string>{}) << c.what;
  }
}

}  // namespace

// The new user-stock dialog's name check and the numbers a new user stock gets after the listed
// ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ACD_CompStock.h"
#include "hostapp.h"
#include "host_test.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"

namespace {

class Steps : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return IDOK; }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (steps.empty()) return false;
    out = steps.front();
    steps.erase(steps.begin());
    return true;
  }
  std::vector<hs::DialogAction> steps;
};

using A = hs::DialogAction;
hs::DialogAction act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class CompStock : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&steps);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  int keyedCount(uint32_t code) {
    int n = 0;
    for (const hs::Event& e : hs::events()) n += e.kind == "keyed" && e.code == code;
    hs::clearEvents();
    return n;
  }
  Steps steps;
};

TEST_F(CompStock, NameOfItsOwnIsRequired) {
  struct Case {
    const char* name;
    bool taken;
  } cases[] = {{"", false}, {"新規", false}, {"新規ストック名称", false}, {"新規ストック", true}, {"空調機器", true}};
  for (const Case& c : cases) {
    ACD_CCompStock d;
    steps.steps = {act(A::Set, IDC_CDL_STOCK_NAME, c.name), act(A::Ok), act(A::Cancel)};
    EXPECT_EQ(d.DoModal(), c.taken ? IDOK : IDCANCEL) << c.name;
    EXPECT_EQ(keyedCount(ACD_STOCK_MSG_NO_NAME), c.taken ? 0 : 1) << c.name;
    if (c.taken) {
      EXPECT_EQ(std::string(static_cast<const char*>(d.m_strStockName)), c.name);
      EXPECT_EQ(d.m_nCount, 4096);
    }
    steps.steps.clear();
  }
}

TEST_F(CompStock, OpensWithThePresetNameAndCount) {
  ACD_CCompStock d;
  steps.steps = {act(A::Ok), act(A::Cancel)};
  EXPECT_EQ(d.DoModal(), IDCANCEL);   // the preset name is refused as it stands
  EXPECT_EQ(keyedCount(ACD_STOCK_MSG_NO_NAME), 1);
  EXPECT_EQ(d.m_nCount, 4096);
}

TEST_F(CompStock, NewStockNumbersFollowTheListedOnes) {
  TempFolder tmp;
  ASSERT_FALSE(tmp.path.empty());
  const std::string folder = tmp.path + "/";
  auto touch = [&](const char* name) { tmp.write(name, ""); };
  struct Case {
    std::vector<std::string> listed;
    const char* onDisk;   // a file of the folder, or null
    const char* code;
    const char* file;
  } cases[] = {
      {{}, nullptr, "AUS0000001", "Aus00001.mdb"},
      // 3 is used by a listed stock, so the file takes 4: code and file number differ
      {{"C:\\x\\Aus00001.mdb", "Aus00003.mdb"}, nullptr, "AUS0000003", "Aus00004.mdb"},
      // a component file left behind keeps its number from being taken
      {{"Aus00001.mdb"}, "Aus00002.ncp", "AUS0000002", "Aus00003.mdb"},
      {{"Aus00001.mdb"}, "aus00002.MDB", "AUS0000002", "Aus00003.mdb"},
  };
  for (const Case& c : cases) {
    if (c.onDisk) touch(c.onDisk);
    CString code, file;
    EXPECT_EQ(acdCompNewStock('A', c.listed, folder, &code, &file), 1);
    EXPECT_EQ(std::string(static_cast<const char*>(code)), c.code);
    EXPECT_EQ(std::string(static_cast<const char*>(file)), folder + c.file);
    if (c.onDisk) std::remove((folder + c.onDisk).c_str());
  }
  // At the end of the numbers: 99999 listed entries leave no number below 100000.
  std::vector<std::string> full(99999, "x.mdb");
  CString code, file;
  EXPECT_EQ(acdCompNewStock('S', full, folder, &code, &file), 0);
  EXPECT_EQ(std::string(static_cast<const char*>(code)), "SUS0100000");
  std::vector<std::string> almost(99998, "x.mdb");
  EXPECT_EQ(acdCompNewStock('S', almost, folder, &code, &file), 1);
  EXPECT_EQ(std::string(static_cast<const char*>(file)), folder + "Sus99999.mdb");
}

}  // namespace

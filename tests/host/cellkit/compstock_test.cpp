// The new user-stock dialog of the host: what its exchange takes and refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdl_compstock.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

// Plays the user for a modal dialog: hands out the queued actions one at a time, answers every
// message box with OK and counts the boxes, so a test can tell a refusal from an accepted entry.
class Steps : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    ++boxes;
    return IDOK;
  }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (steps.empty()) return false;
    out = steps.front();
    steps.erase(steps.begin());
    return true;
  }
  std::vector<hs::DialogAction> steps;
  int boxes = 0;
};

hs::DialogAction act(hs::DialogAction::Kind k, int control = 0, const std::string& v = "") {
  hs::DialogAction a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class CompStockBase : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&steps);
  }
  void TearDown() override {
    // The session points at a member of this fixture, so it is taken off before the fixture goes
    // away.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  Steps steps;
};

using A = hs::DialogAction;

TEST_F(CompStockBase, CountIsTakenFromOneTo99999AndNameIsCutAt36Bytes) {
  struct Case {
    const char* name;
    const char* count;
    bool taken;
  } cases[] = {{"S1", "1", true},      {"S1", "99999", true},  {"S1", "0", false},
               {"S1", "100000", false}, {"S1", "abc", false},  {"123456789012345678901234567890123456", "5", true},
               // the edit takes no more than 36 bytes: a longer name is cut as it is typed
               {"1234567890123456789012345678901234567", "5", true}};
  for (const Case& c : cases) {
    CDL_CCompStock d;
    d.m_strFolder = "C:\\stock";
    steps.boxes = 0;
    // A refused entry shows one box and leaves the dialog open, so the Cancel ends it with
    // IDCANCEL. An accepted one closes on Ok and leaves the Cancel unused in the queue.
    steps.steps = {act(A::Set, IDC_CDL_STOCK_NAME, c.name), act(A::Set, IDC_CDL_STOCK_COUNT, c.count), act(A::Ok),
                   act(A::Cancel)};
    EXPECT_EQ(d.DoModal(), c.taken ? IDOK : IDCANCEL) << c.name << " " << c.count;
    EXPECT_EQ(steps.boxes, c.taken ? 0 : 1) << c.name << " " << c.count;
    if (c.taken) {
      // The 37-byte name comes back as its first 36 bytes; shorter names pass through substr
      // unchanged.
      EXPECT_EQ(std::string(static_cast<const char*>(d.m_strStockName)), std::string(c.name).substr(0, 36));
      EXPECT_EQ(d.m_nCount, std::stoi(c.count));
      EXPECT_EQ(std::string(static_cast<const char*>(d.m_strFolder)), "C:\\stock");
    }
    steps.steps.clear();
  }
}

}  // namespace

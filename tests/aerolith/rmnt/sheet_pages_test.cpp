// The pages of the bend radius sheet run in the modal sheet with a scripted user: each page's
// range (the bounds named in the message), the number check of the length pages, the second row
// of the rectangular page, and the curvature box turning lengths into ratios and back.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ACD_RmPg.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

class Script : public hs::UiSession {
 public:
  std::deque<hs::DialogAction> actions;
  void set(int control, const std::string& v) { actions.push_back({hs::DialogAction::Set, control, v, {}, 0}); }
  void ok() { actions.push_back({hs::DialogAction::Ok, 0, {}, {}, 0}); }
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return 0; }
  bool nextDialogAction(int id, hs::DialogAction& out) override {
    if (id != ACD_RMNT_TEMPLATE || actions.empty()) return false;
    out = actions.front();
    actions.pop_front();
    return true;
  }
};

class RmntPages : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Runs a sheet with the one page of the kind; the result of DoModal.
  INT_PTR run(int kind, const std::vector<std::pair<int, std::string>>& entries, int twoR = 0, double r1 = 0,
              double r2 = 0) {
    for (const auto& [control, value] : entries) {
      script.set(control, value);
      script.ok();
    }
    hs::setUiSession(&script);
    sheet = std::make_unique<ACD_CRmntSheet>("R値変更", nullptr, 0);
    sheet->used[kind] = 1;
    sheet->twoR = twoR;
    sheet->pages[kind]->r1 = r1;
    sheet->pages[kind]->r2 = r2;
    return sheet->DoModal();
  }
  size_t messages(uint32_t code) {
    size_t n = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed" && static_cast<uint32_t>(e.code) == code) ++n;
    return n;
  }
  Script script;
  std::unique_ptr<ACD_CRmntSheet> sheet;
};

TEST_F(RmntPages, EachPageTakesItsRangeAndNamesItsBoundsOtherwise) {
  struct Case {
    int kind;
    std::string refused;   // refused with the range message
    std::string taken;
    const char* low;
    const char* high;
    double value;          // what the page gives back
  };
  const Case cases[] = {
      {0, "1000001", "1000000", "1", "1000000", 1000000}, {0, "0", "1", "1", "1000000", 1},
      {1, "", "600", "1", "1000000", 600},                {2, "3001", "3000", "1", "3000", 3000},
      {3, "25.05", "25", "0.1", "25.0", 25},              {3, "0.09", "0.1", "0.1", "25.0", 0.1},
      {4, "1000001", "3001", "1", "1000000", 3001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.refused);
    hs::resetAll();
    script.actions.clear();
    EXPECT_EQ(run(c.kind, {{ACD_RMNT_EDIT1, c.refused}, {ACD_RMNT_EDIT1, c.taken}}), 1);
    ASSERT_EQ(messages(ACD_MSG_RMNT_RANGE), 1u);
    for (const hs::Event& e : hs::events()) {
      // The keyed message carries its two inserts, the bounds.
      if (e.kind == "keyed") {
        EXPECT_NE((e.text + "|" + e.detail).find(std::string(c.low) + "\t" + c.high), std::string::npos);
      }
    }
    EXPECT_DOUBLE_EQ(sheet->pages[c.kind]->r1, c.value);
  }
}

TEST_F(RmntPages, ALengthPageRefusesWhatIsNoNumberWhileTheRefrigerantPageReadsItsLeadingNumber) {
  EXPECT_EQ(run(0, {{ACD_RMNT_EDIT1, "12a"}, {ACD_RMNT_EDIT1, "12"}}), 1);
  EXPECT_EQ(messages(ACD_MSG_RMNT_DIGITS), 1u);
  EXPECT_EQ(messages(ACD_MSG_RMNT_RANGE), 0u);
  hs::resetAll();
  script.actions.clear();
  EXPECT_EQ(run(3, {{ACD_RMNT_EDIT1, "12a"}}), 1);
  EXPECT_EQ(messages(ACD_MSG_RMNT_DIGITS) + messages(ACD_MSG_RMNT_RANGE), 0u);
  EXPECT_DOUBLE_EQ(sheet->pages[3]->r1, 12);
}

TEST_F(RmntPages, TheSecondRowCountsOnlyForAPartWithTwoRadii) {
  // One radius: row 2 is never checked and R 2 stays as given.
  EXPECT_EQ(run(0, {{ACD_RMNT_EDIT1, "500"}}, 0, 300, 77), 1);
  EXPECT_DOUBLE_EQ(sheet->pages[0]->r1, 500);
  EXPECT_DOUBLE_EQ(sheet->pages[0]->r2, 77);
  // Two radii: an empty second row is refused, then taken.
  hs::resetAll();
  script.actions.clear();
  script.set(ACD_RMNT_EDIT2, "");
  script.ok();
  script.set(ACD_RMNT_EDIT2, "450");
  script.ok();
  hs::setUiSession(&script);
  sheet = std::make_unique<ACD_CRmntSheet>("R値変更", nullptr, 0);
  sheet->used[0] = 1;
  sheet->twoR = 1;
  sheet->pages[0]->r1 = 600;
  EXPECT_EQ(sheet->DoModal(), 1);
  EXPECT_EQ(messages(ACD_MSG_RMNT_RANGE), 1u);
  EXPECT_DOUBLE_EQ(sheet->pages[0]->r1, 600);
  EXPECT_DOUBLE_EQ(sheet->pages[0]->r2, 450);
}

TEST_F(RmntPages, APageWithoutAValueShowsAnEmptyEntryAndCancelGivesNothing) {
  hs::setUiSession(&script);
  sheet = std::make_unique<ACD_CRmntSheet>("R値変更", nullptr, 0);
  sheet->used[4] = 1;
  EXPECT_EQ(sheet->DoModal(), 0);   // nothing queued: cancelled
  EXPECT_DOUBLE_EQ(sheet->pages[4]->r1, 0);
}

}  // namespace

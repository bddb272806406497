// The property sheet run modally: the session's actions for the active page's template reach
// that page's controls, a value on the tab row chooses a page unless the page being left
// refuses, OK ends the sheet only when the active page lets it be left, and a sheet with
// nothing queued is cancelled by default.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "adl_page.h"
#include "bdl_sheet.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

constexpr int kTemplate = 7101;
constexpr int kEdit = 10;
constexpr int kTab = 0x3020;
const ADL_CtlDef kControls[] = {{kEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false}};
const ADL_DlgTemplate kPageTemplate{kTemplate, "page", 80, 30, "ＭＳ Ｐゴシック", 9, kControls, 1};

// A page that can be left only while its entry is not "stay".
class Page : public ADL_CPropertyPage {
 public:
  explicit Page(std::string caption) : ADL_CPropertyPage("test", &kPageTemplate, 0), caption(std::move(caption)) {}
  std::string PageCaption() const override { return caption; }
  BOOL OnKillActive() override {
    last = CtlText(kEdit);
    return last == "stay" ? FALSE : TRUE;
  }
  std::string caption;
  std::string last;
};

class Script : public hs::UiSession {
 public:
  std::deque<std::pair<int, hs::DialogAction>> actions;
  void add(hs::DialogAction::Kind kind, int control = 0, std::string value = {}) {
    actions.push_back({kTemplate, {kind, control, std::move(value), {}, 0}});
  }
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return 0; }
  bool nextDialogAction(int id, hs::DialogAction& out) override {
    if (actions.empty() || actions.front().first != id) return false;
    out = actions.front().second;
    actions.pop_front();
    return true;
  }
};

class ModalSheet : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(ModalSheet, ActionsReachTheActivePageAndTheTabRow) {
  using K = hs::DialogAction::Kind;
  struct Case {
    const char* what;
    std::vector<std::tuple<K, int, std::string>> script;
    INT_PTR result;
    std::string first, second;   // the entries the pages were left with
    bool byDefault;
  };
  const Case cases[] = {
      {"OK on the start page", {{K::Set, kEdit, "a"}, {K::Ok, 0, ""}}, IDOK, "a", "", false},
      {"a tab chosen by its number, then by its caption",
       {{K::Set, kEdit, "a"}, {K::Set, kTab, "#1"}, {K::Set, kEdit, "b"}, {K::Set, kTab, "first"}, {K::Ok, 0, ""}},
       IDOK, "a", "b", false},
      {"a page that refuses to be left keeps the sheet on it",
       {{K::Set, kEdit, "stay"}, {K::Set, kTab, "#1"}, {K::Ok, 0, ""}, {K::Set, kEdit, "go"}, {K::Ok, 0, ""}},
       IDOK, "go", "", false},
      {"Cancel", {{K::Set, kEdit, "a"}, {K::Cancel, 0, ""}}, IDCANCEL, "", "", false},
      {"nothing queued", {}, IDCANCEL, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    Script script;
    for (const auto& [kind, control, value] : c.script) script.add(kind, control, value);
    hs::setUiSession(&script);
    Page first("first"), second("second");
    BDL_CPropertySheet sheet("sheet", nullptr, 0, "test", 0, 0);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_EQ(sheet.DoModal(), c.result);
    EXPECT_TRUE(script.actions.empty());
    EXPECT_EQ(first.last, c.first);
    EXPECT_EQ(second.last, c.second);
    EXPECT_EQ(sheet.GetSafeHwnd(), nullptr);   // the sheet's window is gone
    int dialogs = 0;
    for (const hs::Event& e : hs::events()) {
      if (e.kind != "dialog") continue;
      ++dialogs;
      EXPECT_EQ(e.code, kTemplate);
      EXPECT_EQ(e.byDefault, c.byDefault);
      EXPECT_EQ(e.answer, c.result == IDOK ? "ok" : "cancel");
    }
    EXPECT_EQ(dialogs, 1);
  }
}

TEST_F(ModalSheet, AnActionOnAControlThePageLacksIsReportedAndASheetWithoutPagesDoesNotRun) {
  Script script;
  script.add(hs::DialogAction::Set, 99, "x");
  script.add(hs::DialogAction::Ok);
  hs::setUiSession(&script);
  Page only("only");
  BDL_CPropertySheet sheet("sheet", nullptr, 0, "test", 0, 0);
  EXPECT_EQ(sheet.DoModal(), -1);
  sheet.AddPage(&only);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  bool noted = false;
  for (const hs::Event& e : hs::events()) noted = noted || (e.kind == "note" && e.text == "dialog action has no control");
  EXPECT_TRUE(noted);
}

}  // namespace

// The apply protocol of a modal property sheet: an edit marks its page changed and enables the
// Apply button; Apply and OK apply every page that has a window (in page order), Cancel resets
// them, and a page never shown is neither applied nor reset.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "adl_page.h"
#include "bdl_sheet.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

constexpr int kTemplate = 7102;
constexpr int kEdit = 10;
constexpr int kTab = BDL_SHEET_TAB_ID;
const ADL_CtlDef kControls[] = {{kEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false}};
const ADL_DlgTemplate kPageTemplate{kTemplate, "page", 80, 30, "ＭＳ Ｐゴシック", 9, kControls, 1};

std::string g_log;

class Page : public ADL_CPropertyPage {
 public:
  explicit Page(std::string caption) : ADL_CPropertyPage("test", &kPageTemplate, 0), caption(std::move(caption)) {}
  std::string PageCaption() const override { return caption; }
  BOOL OnApply() override {
    g_log += "ok:" + caption + "=" + CtlText(kEdit) + " ";
    return TRUE;
  }
  void OnReset() override { g_log += "reset:" + caption + " "; }
  std::string caption;
  bool applyEnabledAfterEdit = false;

 protected:
  bool OnCtlNotify(int id, int code, intptr_t arg) override {
    if (id == kEdit && code == EN_CHANGE) {
      SetModified();
      if (CWnd* b = OwnerSheet()->GetSheetButton(BDL_SHEET_APPLY_ID)) applyEnabledAfterEdit = b->IsWindowEnabled();
      return true;
    }
    return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
  }
};

class Script : public hs::UiSession {
 public:
  std::deque<hs::DialogAction> actions;
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return 0; }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (actions.empty()) return false;
    out = actions.front();
    actions.pop_front();
    return true;
  }
};

class SheetApply : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(SheetApply, ApplyAndOkApplyTheShownPagesAndCancelResetsThem) {
  using K = hs::DialogAction::Kind;
  const int apply = BDL_SHEET_APPLY_ID;
  struct Case {
    const char* what;
    std::vector<std::tuple<K, int, std::string>> script;
    INT_PTR result;
    const char* log;
  };
  const Case cases[] = {
      {"OK on the start page: only it is applied", {{K::Set, kEdit, "a"}, {K::Ok, 0, ""}}, IDOK, "ok:first=a "},
      {"OK after a second page was shown: both, in page order",
       {{K::Set, kTab, "#1"}, {K::Set, kEdit, "b"}, {K::Ok, 0, ""}}, IDOK, "ok:first= ok:second=b "},
      {"Apply, then Cancel: applied once, then reset",
       {{K::Set, kEdit, "a"}, {K::Press, apply, ""}, {K::Cancel, 0, ""}}, IDCANCEL, "ok:first=a reset:first "},
      {"Cancel alone", {{K::Set, kEdit, "a"}, {K::Cancel, 0, ""}}, IDCANCEL, "reset:first "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    g_log.clear();
    Script script;
    for (const auto& [kind, control, value] : c.script) script.actions.push_back({kind, control, value, {}, 0});
    hs::setUiSession(&script);
    Page first("first"), second("second");
    BDL_CPropertySheet sheet("sheet", nullptr, 0, "test", 0, 0);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_EQ(sheet.DoModal(), c.result);
    EXPECT_EQ(g_log, c.log);
    EXPECT_TRUE(first.applyEnabledAfterEdit || second.applyEnabledAfterEdit);
    EXPECT_FALSE(first.IsModified());
    EXPECT_FALSE(second.IsModified());
  }
}

TEST_F(SheetApply, ApplyIsPressableOnlyWhileAPageIsChanged) {
  Script script;
  script.actions.push_back({hs::DialogAction::Press, BDL_SHEET_APPLY_ID, "", {}, 0});
  script.actions.push_back({hs::DialogAction::Cancel, 0, "", {}, 0});
  hs::setUiSession(&script);
  g_log.clear();
  Page only("only");
  BDL_CPropertySheet sheet("sheet", nullptr, 0, "test", 0, 0);
  sheet.AddPage(&only);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(g_log, "reset:only ");   // the press on the disabled button was refused
  bool refused = false;
  for (const hs::Event& e : hs::events()) refused = refused || (e.kind == "note" && e.text == "dialog action refused");
  EXPECT_TRUE(refused);
}

// A sheet with a button of its own beside the pages, which counts its clicks.
class OwnButtonSheet : public BDL_CPropertySheet {
 public:
  OwnButtonSheet() : BDL_CPropertySheet("sheet", nullptr, 0, "test", 0, 0) {}
  BOOL OnInitDialog() override {
    BDL_CPropertySheet::OnInitDialog();
    return m_button.Create(WC_BUTTONA, "own", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, 0, 40, 12}, this, kOwn);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kOwn && HIWORD(wParam) == BN_CLICKED) {
      ++clicks;
      return TRUE;
    }
    return BDL_CPropertySheet::OnCommand(wParam, lParam);
  }
  static constexpr int kOwn = 3448;
  int clicks = 0;
  CWnd m_button;
};

constexpr int kOtherEdit = 11;
const ADL_CtlDef kOtherControls[] = {{kOtherEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false}};
const ADL_DlgTemplate kOtherTemplate{kTemplate, "other", 80, 30, "ＭＳ Ｐゴシック", 9, kOtherControls, 1};

class OtherPage : public ADL_CPropertyPage {
 public:
  OtherPage() : ADL_CPropertyPage("test", &kOtherTemplate, 0) {}
  std::string PageCaption() const override { return "other"; }
};

TEST_F(SheetApply, TheSheetsOwnControlsTakeActionsButAHiddenPagesControlsDoNot) {
  using K = hs::DialogAction::Kind;
  Script script;
  for (const auto& [kind, control, value] : std::vector<std::tuple<K, int, std::string>>{
           {K::Set, kTab, "#1"}, {K::Set, kTab, "#0"}, {K::Set, kOtherEdit, "hidden"}, {K::Press, OwnButtonSheet::kOwn, ""},
           {K::Ok, 0, ""}})
    script.actions.push_back({kind, control, value, {}, 0});
  hs::setUiSession(&script);
  Page first("first");
  OtherPage second;
  OwnButtonSheet sheet;
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(sheet.clicks, 1);
  bool missing = false;
  for (const hs::Event& e : hs::events()) missing = missing || (e.kind == "note" && e.text == "dialog action has no control");
  EXPECT_TRUE(missing);   // the edit of the page not shown was not set
}

}  // namespace

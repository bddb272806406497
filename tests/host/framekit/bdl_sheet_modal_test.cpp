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

// A sheet whose Apply button is relabelled and, pressed, asks for OK or Cancel of the sheet.
class TakeSheet : public BDL_CPropertySheet {
 public:
  TakeSheet(bool enable, bool hide, int press) : BDL_CPropertySheet("sheet", nullptr, 0, "test", 0, 0), enable(enable), hide(hide), press(press) {}
  BOOL OnInitDialog() override {
    BDL_CPropertySheet::OnInitDialog();
    CWnd* b = GetSheetButton(BDL_SHEET_APPLY_ID);
    if (!b) return FALSE;
    b->SetWindowText("属性取得");
    CString text;
    b->GetWindowText(text);
    label = text.str();
    b->EnableWindow(enable);
    if (hide) b->ShowWindow(SW_HIDE);
    return TRUE;
  }
  BOOL OnSheetCommand(int id) override {
    if (id != BDL_SHEET_APPLY_ID) return FALSE;
    ++presses;
    PressButton(press);
    return TRUE;
  }
  bool enable, hide;
  int press;
  int presses = 0;
  std::string label;
};

TEST_F(ModalSheet, TheApplyButtonTakesAPressWhileShownAndEnabledAndItsHandlerMayEndTheSheet) {
  using K = hs::DialogAction::Kind;
  struct Case {
    const char* what;
    bool enable, hide;
    int press;
    std::vector<std::tuple<K, int, std::string>> script;
    INT_PTR result;
    int presses;
    std::string left;   // the entry the page was left with
    bool refused;       // a press was noted as refused
  };
  const int apply = BDL_SHEET_APPLY_ID;
  const Case cases[] = {
      {"pressed, it asks for OK: the page is left first", true, false, PSBTN_OK,
       {{K::Set, kEdit, "a"}, {K::Press, apply, ""}}, IDOK, 1, "a", false},
      {"the page refuses: the sheet stays until OK is pressed again", true, false, PSBTN_OK,
       {{K::Set, kEdit, "stay"}, {K::Press, apply, ""}, {K::Set, kEdit, "go"}, {K::Press, apply, ""}}, IDOK, 2, "go", false},
      {"it asks for Cancel: no page is asked", true, false, PSBTN_CANCEL, {{K::Press, apply, ""}}, IDCANCEL, 1, "", false},
      {"a handler that presses nothing leaves the sheet open", true, false, 0,
       {{K::Press, apply, ""}, {K::Cancel, 0, ""}}, IDCANCEL, 1, "", false},
      {"disabled: refused", false, false, PSBTN_OK, {{K::Press, apply, ""}, {K::Cancel, 0, ""}}, IDCANCEL, 0, "", true},
      {"hidden: refused", true, true, PSBTN_OK, {{K::Press, apply, ""}, {K::Cancel, 0, ""}}, IDCANCEL, 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    Script script;
    for (const auto& [kind, control, value] : c.script) script.add(kind, control, value);
    hs::setUiSession(&script);
    Page only("only");
    TakeSheet sheet(c.enable, c.hide, c.press);
    sheet.AddPage(&only);
    EXPECT_EQ(sheet.DoModal(), c.result);
    EXPECT_TRUE(script.actions.empty());
    EXPECT_EQ(sheet.label, "属性取得");
    EXPECT_EQ(sheet.presses, c.presses);
    EXPECT_EQ(only.last, c.left);
    EXPECT_EQ(sheet.GetSheetButton(apply), nullptr);   // gone with the sheet's window
    bool refused = false;
    for (const hs::Event& e : hs::events()) refused = refused || (e.kind == "note" && e.text == "dialog action refused");
    EXPECT_EQ(refused, c.refused);
  }
}

}  // namespace

// A sheet that keeps its OK button disabled: the user's OK does nothing (noted as refused) until
// the program enables it again; the program's own press of OK still ends the sheet.
class OkSheet : public BDL_CPropertySheet {
 public:
  explicit OkSheet(bool viaApply) : BDL_CPropertySheet("sheet", nullptr, 0, "test", 0, 0), viaApply(viaApply) {}
  BOOL OnInitDialog() override {
    BDL_CPropertySheet::OnInitDialog();
    if (CWnd* ok = GetSheetButton(IDOK)) ok->EnableWindow(FALSE);
    if (CWnd* b = GetSheetButton(BDL_SHEET_APPLY_ID)) b->EnableWindow(TRUE);
    return TRUE;
  }
  BOOL OnSheetCommand(int id) override {
    if (id != BDL_SHEET_APPLY_ID) return FALSE;
    if (viaApply) PressButton(PSBTN_OK);
    else if (CWnd* ok = GetSheetButton(IDOK)) ok->EnableWindow(TRUE);
    return TRUE;
  }
  bool viaApply;
};

TEST_F(ModalSheet, ADisabledOkButtonRefusesTheUsersOkButNotTheProgramsPress) {
  using K = hs::DialogAction::Kind;
  for (bool viaApply : {false, true}) {
    SCOPED_TRACE(viaApply ? "the program presses OK" : "the program enables OK");
    hs::resetAll();
    Script script;
    script.add(K::Set, kEdit, "a");
    script.add(K::Ok);
    script.add(K::Press, BDL_SHEET_APPLY_ID);
    if (!viaApply) script.add(K::Ok);
    hs::setUiSession(&script);
    Page only("only");
    OkSheet sheet(viaApply);
    sheet.AddPage(&only);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(script.actions.empty());
    EXPECT_EQ(only.last, "a");
    int refused = 0;
    for (const hs::Event& e : hs::events())
      refused += e.kind == "note" && e.text == "dialog action refused" && e.detail.find("(ok)") != std::string::npos;
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(sheet.GetSheetButton(IDOK), nullptr);   // gone with the sheet's window
  }
}

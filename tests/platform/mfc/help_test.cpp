// Help topics: the help button and F1 of a dialog open the topic of its help id, and every topic
// the program opens is recorded as the host opens it.
#include <gtest/gtest.h>
#include "mfc/afx.h"
#include "session.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"
#include "host_test.h"

namespace {

constexpr int kDlg = 4510;
constexpr int kEdit = 1201;

HS_DIALOG_TEMPLATE({kDlg, "流量チェック", WS_POPUP | WS_CAPTION, {
    {kEdit, WC_EDITA, ""},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
    {ID_HELP, WC_BUTTONA, "ヘルプ(&H)", BS_PUSHBUTTON},
}});

class HelpDialog : public CDialog {
 public:
  // Set after the base constructor has run, so the given id is the one that stands. With 0 the
  // dialog falls back to its template number, 4510.
  explicit HelpDialog(UINT helpId) : CDialog(kDlg) { m_nIDHelp = helpId; }
};

class Help : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
    hs::setMainWindow(main);
    hs::setUiSession(&session);
  }
  void TearDown() override {
    // The session is a member of this fixture and is destroyed with it, so the pointer to it is
    // withdrawn first.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  HWND main = nullptr;
  FakeSession session;
};

TEST_F(Help, ButtonAndF1OpenTheDialogsTopic) {
  // Each row gives one input and the topics it must open; an empty list means that no help may
  // open. Only F1 without a modifier key counts.
  struct Case {
    const char* what;
    UINT helpId;
    bool button;           // the help button, else a key in the edit
    const char* key;
    std::vector<int64_t> topics;
  } cases[] = {
      {"help button, own help id", 0x503E9, true, "", {0x503E9}},
      {"help button, no help id: the template number", 0, true, "", {kDlg}},
      {"F1 in the edit", 4401, false, "f1", {4401}},
      {"Shift+F1 is not the help key", 4401, false, "shift+f1", {}},
      {"Ctrl+F1 is not the help key", 4401, false, "ctrl+f1", {}},
      {"Alt+F1 is not the help key", 4401, false, "alt+f1", {}},
      {"F2 opens nothing", 4401, false, "f2", {}},
  };
  for (const Case& c : cases) {
    // Events pile up across dialogs, so without this a row would also see the topics of the rows
    // before it.
    hs::clearEvents();
    if (c.button)
      session.press(kDlg, ID_HELP);
    else
      session.key(kDlg, kEdit, c.key);
    // Everything is queued before DoModal, which returns only when the dialog has ended. The
    // cancel comes last, after the help input has been handled.
    session.cancel(kDlg);
    HelpDialog dlg(c.helpId);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.what;
    std::vector<int64_t> got;
    // The codes are collected in order and compared as a list, so a topic opened twice fails as
    // well as a missing one.
    for (const hs::Event& e : eventsOf("help")) {
      got.push_back(e.code);
      EXPECT_EQ(e.detail, "context") << c.what;
    }
    EXPECT_EQ(got, c.topics) << c.what;
    // the help leaves the dialog open: it ends by the session's cancel, not by default
    auto d = eventsOf("dialog");
    ASSERT_EQ(d.size(), 1u) << c.what;
    EXPECT_FALSE(d[0].byDefault) << c.what;
  }
}

TEST_F(Help, WinHelpRecordsTopicFileAndCommand) {
  CWinApp* app = AfxGetApp();
  ASSERT_NE(app, nullptr);
  CWnd* frame = CWnd::FromHandle(main);
  // With no command given, the number is taken as a topic. No help file is set yet, so the
  // recorded text is empty.
  frame->WinHelp(4297);
  app->m_pszHelpFilePath = "C:\\host\\aerolith.hlp";
  frame->WinHelp(0, HELP_FINDER);
  // A command without a name in the record is noted as its decimal number: 0x0101 is 257.
  frame->WinHelp(7, 0x0101);
  // The application object outlives this test, so the path is taken back lest later tests record
  // it.
  app->m_pszHelpFilePath = nullptr;
  auto h = eventsOf("help");
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].code, 4297);
  EXPECT_EQ(h[0].text, "");
  EXPECT_EQ(h[0].detail, "context");
  EXPECT_EQ(h[1].code, 0);
  EXPECT_EQ(h[1].text, "C:\\host\\aerolith.hlp");
  EXPECT_EQ(h[1].detail, "contents");
  EXPECT_EQ(h[2].detail, "257");
}

}  // namespace

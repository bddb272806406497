// The choice "ACD_CBMovKanroNoSize" after a failed exchange of a moved valve: its caption, second
// button and help topic by kind, and the choice each button (or closing it) gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_BMovKanro.h"
#include "dialog_player.h"
#include "host_test.h"
#include "win32/icon.h"
#include "win32/win32_internal.h"

namespace {

// Notes what the dialog shows once it has started.
class Shown : public ACD_CBMovKanroNoSize {
 public:
  explicit Shown(int32_t kind) : ACD_CBMovKanroNoSize(kind, nullptr) {}
  // The base class runs first, as it sets the texts, the help topic and the icon read here. They
  // are copied into members because the window is gone once DoModal returns.
  BOOL OnInitDialog() override {
    const BOOL r = ACD_CBMovKanroNoSize::OnInitDialog();
    CString c;
    GetWindowText(c);
    caption = c.GetString();
    if (CWnd* b = GetDlgItem(IDC_BMOV_NOSIZE_SECOND)) {
      b->GetWindowText(c);
      second = c.GetString();
    }
    help = m_nIDHelp;
    icon = SendDlgItemMessage(IDC_BMOV_NOSIZE_ICON, STM_GETICON, 0, 0);
    return r;
  }
  std::string caption, second;
  UINT help = 0;
  LRESULT icon = 0;
};

// The player answers the dialogs in place of a user. The session holds only its address, so it is
// unhooked before the player is destroyed with the fixture.
class NoSizeChoice : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
};

TEST_F(NoSizeChoice, TheKindNamesTheMoveAndItsSecondChoice) {
  const struct {
    int32_t kind;
    const char* caption;
    const char* second;
    UINT help;
  } cases[] = {
      {1, "弁の移動に伴う弁の入替処理選択", "移動先再指定(&P)", 4666},
      {2, "レジューサの移動に伴う弁の入替処理選択", "直前まで確定(&P)", 4667},
      {3, "ＸＸＸＸＸの移動に伴う弁の入替処理選択", "ボタン２(&P)", 0},   // the template's own texts
  };
  for (const auto& c : cases) {
    // Queued before DoModal, which returns only when a button or a close ends the dialog.
    player.queued[ACD_BMOV_NOSIZE_TEMPLATE] = {playPress(IDC_BMOV_NOSIZE_END)};
    Shown dlg(c.kind);
    dlg.DoModal();
    EXPECT_EQ(dlg.caption, c.caption) << c.kind;
    EXPECT_EQ(dlg.second, c.second) << c.kind;
    EXPECT_EQ(dlg.help, c.help) << c.kind;
    // Whatever the kind, the question stands beside the system's warning icon.
    EXPECT_NE(dlg.icon, 0) << c.kind;
    // System icons are shared, so loading the same one again gives the same handle and the two can
    // be compared.
    EXPECT_EQ(dlg.icon, reinterpret_cast<LRESULT>(LoadIconA(nullptr, IDI_WARNING))) << c.kind;
  }
}

// IDI_WARNING and IDI_EXCLAMATION are two names for one number. An unknown number and a name given
// as text both give null.
TEST(SystemIcons, TheSystemsIconsLoadByNumberAndNothingElse) {
  EXPECT_NE(LoadIconA(nullptr, IDI_WARNING), nullptr);
  EXPECT_EQ(LoadIconA(nullptr, IDI_WARNING), LoadIconA(nullptr, IDI_EXCLAMATION));
  EXPECT_NE(LoadIconA(nullptr, IDI_WARNING), LoadIconA(nullptr, IDI_ERROR));
  // Cleared first, so the code read afterwards can only come from the failed load.
  SetLastError(0);
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(32000)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(LoadIconA(nullptr, "WARNING"), nullptr);
}

// The choice is read from m_nResult, not from what DoModal returns. Closing gives -1, which stays
// apart from 0, the first button's choice.
TEST_F(NoSizeChoice, EachButtonGivesItsChoiceAndClosingGivesNone) {
  const struct {
    std::vector<hs::DialogAction> actions;
    int32_t result;
  } cases[] = {
      {{playPress(IDC_BMOV_NOSIZE_AGAIN)}, 0},
      {{playPress(IDC_BMOV_NOSIZE_SECOND)}, 1},
      {{playPress(IDC_BMOV_NOSIZE_END)}, 2},
      {{playCancel()}, -1},
  };
  for (const auto& c : cases) {
    player.queued[ACD_BMOV_NOSIZE_TEMPLATE] = c.actions;
    ACD_CBMovKanroNoSize dlg(1, nullptr);
    dlg.DoModal();
    EXPECT_EQ(dlg.m_nResult, c.result);
  }
}

}  // namespace

// The forwarding of a chosen size: AIF_ForWardSizeWnd hands the record to the bar that takes
// forwarded sizes and is open and shown (the one opened last of several), and logs it as before;
// a bar hidden, without its window or gone takes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adl_dialog.h"
#include "aif_forwardwnd.h"
#include "framekit.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::Edit, "", 4, 4, 60, 12, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64002, nullptr, 80, 20, "", 9, kControls, 1};

class Bar : public AIF_CForWardDialog {
 public:
  Bar() : AIF_CForWardDialog("test", 1, &kTemplate, nullptr) {}
  void ForWardSize(tagAIF_ForWardParm* parm) override { got.push_back(*parm); }
  bool Open() {
    if (!Create(64002, bwndGetMainFrame(nullptr))) return false;
    ShowWindow(SW_SHOWNORMAL);
    return true;
  }
  std::vector<tagAIF_ForWardParm> got;
};

class Forward : public HostTest {};

void send(int32_t kind, int16_t a, int16_t b) {
  tagAIF_ForWardParm parm{kind, a, b};
  AIF_ForWardSizeWnd(nullptr, &parm);
}

TEST_F(Forward, TheShownBarOpenedLastTakesTheSize) {
  send(1, 400, 300);   // no bar: only logged
  auto first = std::make_unique<Bar>();
  auto second = std::make_unique<Bar>();
  Bar never;           // never opened
  ASSERT_TRUE(first->Open());
  ASSERT_TRUE(second->Open());
  send(1, 600, 250);
  ASSERT_EQ(second->got.size(), 1u);
  EXPECT_EQ(second->got[0].size1, 600);
  EXPECT_EQ(second->got[0].size2, 250);
  EXPECT_TRUE(first->got.empty());
  second->ShowWindow(SW_HIDE);   // hidden: the other one takes it
  send(2, 300, 300);
  ASSERT_EQ(first->got.size(), 1u);
  EXPECT_EQ(first->got[0].kind, 2);
  second.reset();                // gone
  send(3, 25, 25);
  ASSERT_EQ(first->got.size(), 2u);
  EXPECT_EQ(first->got[1].size1, 25);
  first->DestroyWindow();        // without its window
  send(3, 50, 50);
  EXPECT_EQ(first->got.size(), 2u);
  EXPECT_TRUE(never.got.empty());
  EXPECT_EQ(AIF_CForWardDialog::OpenBar(), nullptr);
  int logged = 0;
  for (const auto& e : hs::events())
    if (e.kind == "forward") ++logged;
  EXPECT_EQ(logged, 5);
}

}  // namespace

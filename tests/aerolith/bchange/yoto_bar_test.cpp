// The use-selection bar: its two choices exchanged with the radios both ways.
#include <gtest/gtest.h>

#include "ACD_BChgYoto.h"
#include "hostapp.h"
#include "host_test.h"

namespace {

class YotoBar : public HostTest {};

TEST_F(YotoBar, TheChoiceFollowsTheRadiosAndTheRadiosTheChoice) {
  ACD_CBChgYotoDlg bar;
  ASSERT_TRUE(bar.Create(ACD_BCHG_YOTO_TEMPLATE, hs::app::mainFrame()));
  struct Case {
    int32_t choice;
    int checked;     // the radio checked after the choice is shown
  } cases[] = {{1, IDC_BCHG_YOTO_REFERENCE}, {0, IDC_BCHG_YOTO_ALL}};
  for (const Case& c : cases) {
    bar.m_nChoice = c.choice;
    bar.UpdateData(FALSE);
    EXPECT_EQ(bar.IsCtlChecked(c.checked), 1) << c.choice;
    EXPECT_EQ(bar.IsCtlChecked(c.checked == IDC_BCHG_YOTO_ALL ? IDC_BCHG_YOTO_REFERENCE : IDC_BCHG_YOTO_ALL), 0);
  }
  // A click on a radio is read back as the choice.
  for (const auto& [radio, choice] : {std::pair{IDC_BCHG_YOTO_REFERENCE, 1}, std::pair{IDC_BCHG_YOTO_ALL, 0}}) {
    bar.UserClick(radio);
    bar.UpdateData(TRUE);
    EXPECT_EQ(bar.m_nChoice, choice) << radio;
  }
  bar.DestroyWindow();
}

}  // namespace

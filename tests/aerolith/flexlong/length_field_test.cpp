// The long flexible-duct length field, through the two dialogs that carry it: clamping, the
// up-down steps, the shared setting, the empty box and the minimum of the length dialog.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ACD_FlexLong.h"
#include "ACD_FlxSel.h"
#include "framekit.h"
#include "dialog_player.h"
#include "host_test.h"
#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

using A = hs::DialogAction;

class FlexLength : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // The length dialog over `shown` with a minimum, run with the actions; its answer.
  INT_PTR runLength(double shown, double minimum, std::vector<A> actions, double* out) {
    player.queued[ACD_FLEXLONG_TEMPLATE] = std::move(actions);
    ACD_FlexLong dlg(nullptr);
    dlg.length = shown;
    dlg.minimum = minimum;
    const INT_PTR r = dlg.DoModal();
    *out = dlg.length;
    return r;
  }
  DialogPlayer player;
};

TEST_F(FlexLength, TypedLengthsAreClampedAndKeptInTheSetting) {
  const struct {
    const char* typed;
    double length;
  } cases[] = {{"12345", 10000}, {"100", 500}, {"abc", 500}, {"1234.7", 1234.7}, {"10000", 10000}, {"500", 500}};
  for (const auto& c : cases) {
    double got = 0;
    ASSERT_EQ(runLength(ACD_FLEXLEN_UNSET, 0, {playSet(IDC_FLX_LENGTH, c.typed), playOk()}, &got), IDOK) << c.typed;
    EXPECT_EQ(got, c.length) << c.typed;
    EXPECT_EQ(AGB_sCSys.flexLongLength, c.length) << c.typed;
  }
}

TEST_F(FlexLength, TheUpDownStepsBy500WithinTheRange) {
  const struct {
    const char* from;
    const char* step;
    double length;
  } cases[] = {{"5000", "up", 5500},  {"5200", "up", 5500},    {"5200", "down", 5000},
               {"500", "down", 500},  {"10000", "up", 10000}, {"9999", "up", 10000}};
  for (const auto& c : cases) {
    ACD_FlxSel dlg(nullptr);
    dlg.mode = 0;
    dlg.chosen = 2;   // a long flexible duct: the length controls are on
    player.queued[ACD_FLXSEL_TEMPLATE] = {playSet(IDC_FLX_LENGTH, c.from), playSet(IDC_FLX_SPIN, c.step), playOk()};
    ASSERT_EQ(dlg.DoModal(), IDOK) << c.from << " " << c.step;
    EXPECT_EQ(dlg.code, "DFLXDFL003");
    EXPECT_EQ(AGB_sCSys.flexLongLength, c.length) << c.from << " " << c.step;
  }
}

TEST_F(FlexLength, TheSelectionOpensOnTheSettingOr5000) {
  for (double setting : {0.0, 12000.0, 3000.0}) {
    AGB_sCSys.flexLongLength = setting;
    ACD_FlxSel dlg(nullptr);
    dlg.chosen = 2;
    player.queued[ACD_FLXSEL_TEMPLATE] = {playCancel()};
    dlg.DoModal();
    EXPECT_EQ(AGB_sCSys.flexLongLength, setting == 3000.0 ? 3000.0 : 5000.0) << setting;
  }
}

TEST_F(FlexLength, TheSelectionOffersTheFlexibleMembersAndHidesTheLengthForPipes) {
  // A position beyond the list takes the first member; a plain flexible duct has no length.
  ACD_FlxSel dlg(nullptr);
  dlg.chosen = 9;
  player.queued[ACD_FLXSEL_TEMPLATE] = {playOk()};
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.chosen, 0);
  EXPECT_EQ(dlg.code, "DFLXDFL001");
  // Pipe runs: no flexible pipe is known, so nothing is chosen.
  ACD_FlxSel pipes(nullptr);
  pipes.mode = 1;
  player.queued[ACD_FLXSEL_TEMPLATE] = {playOk()};
  ASSERT_EQ(pipes.DoModal(), IDOK);
  EXPECT_EQ(pipes.code, "");
}

TEST_F(FlexLength, TheLengthDialogRefusesLessThanItsMinimum) {
  double got = 0;
  // 3500 and an empty box are refused with the message, 4000 is taken.
  ASSERT_EQ(runLength(ACD_FLEXLEN_UNSET, 3501, {playSet(IDC_FLX_LENGTH, "3500"), playOk(), playSet(IDC_FLX_LENGTH, ""), playOk(),
                                                playSet(IDC_FLX_LENGTH, "4000"), playOk()},
                      &got),
            IDOK);
  EXPECT_EQ(got, 4000);
  EXPECT_EQ(player.boxes, 2);
  // A length outside the range opens as an empty box and leaves the setting alone.
  AGB_sCSys.flexLongLength = 2500;
  ASSERT_EQ(runLength(ACD_FLEXLEN_UNSET, 0, {playCancel()}, &got), IDCANCEL);
  EXPECT_EQ(AGB_sCSys.flexLongLength, 2500);
}

}  // namespace

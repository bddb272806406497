// The member values dialog: a row of the part's size table fills the port sizes, typed sizes are
// taken when they are whole numbers in range, and cancel gives nothing back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "aif_xbuzai.h"
#include "dialog_player.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

class XBuzai : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // The dialog over a two-port member of `code` with 400 x 300 ports, run with the actions.
  INT_PTR run(const char* code, bool two, std::vector<hs::DialogAction> actions, AIF_XBuzai* dlg) {
    player.queued[AIF_XBUZAI_TEMPLATE] = std::move(actions);
    std::strncpy(dlg->code, code, sizeof dlg->code - 1);
    dlg->ports = 2;
    dlg->twoSizes = two ? 1 : 0;
    dlg->flag = 1;
    for (auto& p : dlg->portSize) p[0] = 400, p[1] = two ? 300 : 0;
    return dlg->DoModal();
  }
  DialogPlayer player;
};

TEST_F(XBuzai, ARowOfTheSizeTableFillsEveryPort) {
  AIF_XBuzai dlg(nullptr);
  ASSERT_EQ(run("DDCTD01STT", true, {playSet(IDC_XBZ_ROWS, "600x400"), playOk()}, &dlg), IDOK);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(dlg.portSize[k][0], 600) << k;
    EXPECT_EQ(dlg.portSize[k][1], 400) << k;
  }
  EXPECT_EQ(dlg.portSize[2][0], 400);   // a port the member does not have is left as it was
  AIF_XBuzai round(nullptr);
  ASSERT_EQ(run("DSPID01STT", false, {playSet(IDC_XBZ_ROWS, "250"), playOk()}, &round), IDOK);
  EXPECT_EQ(round.portSize[0][0], 250);
  EXPECT_EQ(round.portSize[1][0], 250);
  EXPECT_EQ(round.portSize[0][1], 0);
}

TEST_F(XBuzai, TypedSizesAreTakenInRangeAndCancelGivesNothingBack) {
  AIF_XBuzai dlg(nullptr);
  ASSERT_EQ(run("DDCTD01STT", true,
                {playSet(IDC_XBZ_FIRST + 1, "0"), playOk(), playSet(IDC_XBZ_FIRST + 1, "450"), playOk()}, &dlg),
            IDOK);
  EXPECT_EQ(player.boxes, 1);   // 0 is refused with the range and the dialog stays
  EXPECT_EQ(dlg.portSize[0][0], 400);
  EXPECT_EQ(dlg.portSize[1][0], 450);
  EXPECT_EQ(dlg.portSize[1][1], 300);
  AIF_XBuzai cancelled(nullptr);
  ASSERT_EQ(run("DDCTD01STT", true, {playSet(IDC_XBZ_ROWS, "800x500"), playCancel()}, &cancelled), IDCANCEL);
  EXPECT_EQ(cancelled.portSize[0][0], 400);
}

// A refrigerant line: both fields of a port hold its gas and liquid size; a row of the size
// table fills every port, a typed size is taken above 0 and up to 999.9, and a size left as shown
// comes back as it was.
TEST_F(XBuzai, ARefrigerantLineTakesItsGasAndLiquidSizes) {
  auto prepare = [](AIF_XBuzai* dlg) {
    std::strncpy(dlg->code, "ZCU1HFK001", sizeof dlg->code - 1);
    dlg->ports = 2;
    dlg->flag = 1;
    dlg->refrigerant = 1;
    for (int k = 0; k < 2; ++k) dlg->gasSize[k] = 15.88, dlg->liquidSize[k] = 9.52;
  };
  AIF_XBuzai row(nullptr);
  prepare(&row);
  player.queued[AIF_XBUZAI_TEMPLATE] = {playSet(IDC_XBZ_ROWS, "22.2/12.7"), playOk()};
  ASSERT_EQ(row.DoModal(), IDOK);
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(row.gasSize[k], 22.2) << k;
    EXPECT_DOUBLE_EQ(row.liquidSize[k], 12.7) << k;
  }
  EXPECT_STREQ(row.rowText, "22.2/12.7");
  AIF_XBuzai typed(nullptr);
  prepare(&typed);
  player.boxes = 0;
  player.queued[AIF_XBUZAI_TEMPLATE] = {playSet(IDC_XBZ_SECOND + 1, "0"),     playOk(),
                                        playSet(IDC_XBZ_SECOND + 1, "1000"),  playOk(),
                                        playSet(IDC_XBZ_SECOND + 1, "9.5x"),  playOk(),
                                        playSet(IDC_XBZ_SECOND + 1, "999.9"), playSet(IDC_XBZ_FIRST, "19.1"),
                                        playOk()};
  ASSERT_EQ(typed.DoModal(), IDOK);
  EXPECT_EQ(player.boxes, 3);
  EXPECT_DOUBLE_EQ(typed.gasSize[0], 19.1);
  EXPECT_DOUBLE_EQ(typed.liquidSize[0], 9.52);   // shown as "9.52" and taken back as it was
  EXPECT_DOUBLE_EQ(typed.gasSize[1], 15.88);
  EXPECT_DOUBLE_EQ(typed.liquidSize[1], 999.9);
}

}  // namespace

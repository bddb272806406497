#include <gtest/gtest.h>

#include <cstring>

#include "agb_list.h"
#include "agb_sounyu.h"
#include "ventui.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

TEST(CurrentValues, DefaultsOpenOnARectangularDuct) {
  hs::resetAll();
  EXPECT_EQ(AGB_sCSys.block.kind, AGB_KIND_RECT_DUCT);
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 400);
  EXPECT_EQ(AGB_sCSys.block.wh[0][1], 300);
  EXPECT_GT(AGB_sCSys.block.diameter[0], 0);
  EXPECT_GT(AGB_sCSys.block.pipe[0], 0);
  // The refrigerant lists are ascending and the indexes point at the current sizes.
  ASSERT_GT(AGB_sCSys.gasList.GetSize(), 1u);
  for (uint32_t i = 1; i < AGB_sCSys.gasList.GetSize(); ++i) {
    EXPECT_LT(AGB_sCSys.gasList[i - 1], AGB_sCSys.gasList[i]);
  }
  EXPECT_DOUBLE_EQ(AGB_sCSys.gasList[AGB_sCSys.gasIndex], AGB_sCSys.block.gas[0]);
  EXPECT_DOUBLE_EQ(AGB_sCSys.liquidList[AGB_sCSys.liquidIndex], AGB_sCSys.block.liquid[0]);
  EXPECT_GE(AGB_sCSys.block.gas[0], AGB_sCSys.block.liquid[0]);
}

TEST(CurrentValues, BlockFieldsSitAtTheirBytesAndResetRestoresThem) {
  hs::resetAll();
  AGB_sCSys.SetYoto(AGB_KIND_ROUND_DUCT, 7);
  AGB_sCSys.SetAllLevels(1234.5);
  const uint8_t* raw = reinterpret_cast<const uint8_t*>(&AGB_sCSys);
  int16_t usage;
  std::memcpy(&usage, raw + 72 + 2 + 2 * 3, 2);
  EXPECT_EQ(usage, 7);
  double fl;
  std::memcpy(&fl, raw + 376, 8);
  EXPECT_DOUBLE_EQ(fl, 1234.5);
  std::memcpy(&fl, raw + 72 + 304 + 19 * 8, 8);
  EXPECT_DOUBLE_EQ(fl, 1234.5);
  AGB_sCSys.gasList.RemoveAll();
  AGB_sCSys.SetSekkeiMode(1);
  hs::resetAll();
  EXPECT_EQ(AGB_sCSys.GetYoto(AGB_KIND_ROUND_DUCT), 0);
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_GT(AGB_sCSys.gasList.GetSize(), 0u);
}

TEST(CurrentValues, SupplySizesComeBackOnlyFromTheLastSwitchIntoDesignMode) {
  hs::resetAll();
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  // Nothing kept yet: the block stays as it is.
  b.wh[0][0] = 600;
  AGB_sCSys.ResetSuplySize();
  EXPECT_EQ(b.wh[0][0], 600);

  b.sizeWord[0] = 3;
  b.gasOnly = 28.6;
  AGB_sCSys.SetSekkeiMode(1);
  b.ClearSupplySizes();
  AGB_sCSys.SetSekkeiMode(1);   // already on: the cleared sizes are not kept over the real ones
  EXPECT_EQ(b.wh[0][0], 0);
  AGB_sCSys.SetSekkeiMode(0);
  AGB_sCSys.ResetSuplySize();
  EXPECT_EQ(b.wh[0][0], 600);
  EXPECT_EQ(b.sizeWord[0], 3);
  EXPECT_EQ(b.gasOnly, 28.6);
  // A second restore does not bring older sizes back over later changes.
  b.wh[0][0] = 800;
  AGB_sCSys.ResetSuplySize();
  EXPECT_EQ(b.wh[0][0], 800);
}

TEST(Notifications, AirConditioningNotificationIsRecorded) {
  hs::resetAll();
  hs::clearEvents();
  EXPECT_EQ(agbMsgNotify(0x50002, 0, 7), 1);
  ASSERT_EQ(hs::events().size(), 1u);
  const hs::Event& e = hs::events()[0];
  EXPECT_EQ(e.kind, "notify");
  EXPECT_EQ(e.code, 0x50002);
  EXPECT_EQ(e.text, "agb");
  EXPECT_EQ(e.detail, "0,7");
}

}  // namespace

// The insertion-sheet settings: a started host keeps a cleared record, a stored record is read
// back whole, and a restart clears it again.
TEST(InsertionSheetSettings, AreKeptForTheSessionAndClearedByARestart) {
  hs::resetAll();
  tagZGB_Save_Sounyu rec;
  std::memset(&rec, 0x5A, sizeof rec);
  ASSERT_EQ(AGB_sCSys.GetBziSounyu(&rec), 1);
  for (uint8_t b : rec.bytes) ASSERT_EQ(b, 0);
  for (size_t i = 0; i < sizeof rec.bytes; ++i) rec.bytes[i] = static_cast<uint8_t>(i * 7);
  AGB_sCSys.SetBziSounyu(&rec);
  tagZGB_Save_Sounyu back{};
  AGB_sCSys.GetBziSounyu(&back);
  EXPECT_EQ(std::memcmp(&rec, &back, sizeof rec), 0);
  EXPECT_EQ(AGB_sCSys.GetBziSounyu(nullptr), 0);
  hs::resetAll();
  AGB_sCSys.GetBziSounyu(&back);
  EXPECT_EQ(back.bytes[7], 0);
}

// The list tables' column widths through the system object: the defaults after a start, a stored
// record read back whole (the free functions and the members see one record), and a restart
// brings the defaults back.
TEST(ListTableWidths, AreKeptForTheSessionAndClearedByARestart) {
  hs::resetAll();
  tagAGB_List list;
  ASSERT_EQ(AGB_sCSys.GetListData(&list), 1);
  EXPECT_EQ(list.counts[0], 12);   // the room column of the horizontal outlet table
  EXPECT_EQ(list.counts[24], 16);  // the fixture table's classification column
  for (int i = 0; i < 25; ++i) list.counts[i] = 30 + i;
  ASSERT_EQ(AGB_sCSys.SetListData(list), 1);
  tagAGB_List back;
  ASSERT_EQ(agbGetListData(&back), 1);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(back.counts[i], 30 + i) << i;
  EXPECT_EQ(AGB_sCSys.GetListData(nullptr), 0);
  hs::resetAll();
  AGB_sCSys.GetListData(&back);
  EXPECT_EQ(back.counts[3], 12);
}

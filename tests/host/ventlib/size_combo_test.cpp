// The size combo of the size panels: each size type offers its list (pipe sizes of a pipe kind
// or of a usage, refrigerant gas and liquid sizes of the system record, a caller's list with or
// without the host's beside it, flexible sizes of a part code from the flexible-pipe master),
// selects a size it holds or shows one it does not, reads back what is chosen or typed, and
// hides itself for no size.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "adl_dialog.h"
#include "aif_bzisizecombo.h"
#include "codekit.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"
#include "ventui.h"
#include "zmfmaster.h"

namespace {

const ADL_CtlDef kControls[] = {
    {100, ADL_CtlKind::ComboEdit, "", 4, 4, 60, 60, true, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {64011, nullptr, 80, 40, "", 9, kControls, 1};

class SizeCombo : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    shoki = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
    ASSERT_TRUE(shoki);
    ASSERT_TRUE(dlg.Create(64011, bwndGetMainFrame(nullptr)));
    combo.SubclassDlgItem(100, &dlg);
    combo.SetShoki(shoki);
  }
  void TearDown() override {
    dlg.DestroyWindow();
    HostTest::TearDown();
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> v;
    for (int i = 0; i < dlg.ComboCount(100); ++i) v.push_back(dlg.ComboItemText(100, i));
    return v;
  }
  ZGB_CShoki* shoki = nullptr;
  ADL_CDialog dlg{"test", 1, &kTemplate, nullptr};
  AIF_CBziSizeComboBox combo;
};

TEST_F(SizeCombo, PipeSizesOfAPipeKindOrOfAUsageAreOfferedAsWholeSizes) {
  combo.SetSizeType(AIF_SIZE_PIPE, 0);
  EXPECT_TRUE(dlg.IsCtlVisible(100));
  EXPECT_EQ(combo.SetPipeSizeList("PSGP"), 1);
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown().front(), "15");
  combo.SetPipeSize(50);
  EXPECT_EQ(dlg.ComboItemText(100, dlg.ComboGetCurSel(100)), "50");
  EXPECT_EQ(combo.GetPipeSize(), 50);
  // A size the list does not hold is typed; a text that is no number reads as none.
  combo.SetPipeSize(57);
  EXPECT_EQ(dlg.CtlText(100), "57");
  EXPECT_EQ(combo.GetPipeSize(), 57);
  dlg.SetCtlText(100, "5O");
  EXPECT_EQ(combo.GetPipeSize(), -1);
  dlg.SetCtlText(100, "");
  EXPECT_EQ(combo.GetPipeSize(), -1);
  // No kind named falls back to the nominal sizes; a usage names its pipe kind.
  EXPECT_EQ(combo.SetPipeSizeList(""), 0);
  EXPECT_EQ(shown().front(), "15");
  std::memcpy(shoki->pipeYoto[3].pipeFamily, "PSGP", 5);
  EXPECT_EQ(combo.SetPipeSizeList(int16_t(3)), 1);
  std::memset(shoki->pipeYoto[4].pipeFamily, 0, 5);
  EXPECT_EQ(combo.SetPipeSizeList(int16_t(4)), 0);
  EXPECT_EQ(combo.SetPipeSizeList(int16_t(-1)), 0);
}

TEST_F(SizeCombo, RefrigerantSizesComeFromTheSystemListsOrTheCallersList) {
  AGB_sCSys.gasList.RemoveAll();
  AGB_sCSys.liquidList.RemoveAll();
  for (double g : {12.7, 15.88, 22.22}) AGB_sCSys.gasList.Add(&g);
  for (double l : {6.35, 9.52}) AGB_sCSys.liquidList.Add(&l);
  combo.SetSizeType(AIF_SIZE_REIB, 0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"12.7", "15.9", "22.2"}));
  combo.SetSizeType(AIF_SIZE_REIB, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"6.3", "9.5"}));
  // A chosen entry reads back at its full size, not as the field rounds it.
  EXPECT_EQ(combo.SetReibSize_OfDbl(9.52, 1), 1);
  EXPECT_DOUBLE_EQ(combo.GetReibSize_OfDbl(), 9.52);
  // The caller's list alone, then with the host's list beside it.
  const std::vector<double> own = {22.22, 6.35};
  combo.SetReibSizeList(&own);
  EXPECT_EQ(shown(), (std::vector<std::string>{"6.3", "22.2"}));
  combo.SetEquipSizeListFlg(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"6.3", "9.5", "22.2"}));
  // A size not in the list: shown with `show` 1, left alone with 0.
  dlg.SetCtlText(100, "");
  EXPECT_EQ(combo.SetReibSize_OfDbl(31.75, 0), 0);
  EXPECT_EQ(dlg.CtlText(100), "");
  EXPECT_EQ(combo.SetReibSize_OfDbl(31.75, 1), 1);
  EXPECT_EQ(dlg.CtlText(100), "31.8");
  EXPECT_DOUBLE_EQ(combo.GetReibSize_OfDbl(), 31.8);
  dlg.SetCtlText(100, "x");
  EXPECT_EQ(combo.GetReibSize_OfDbl(), -1);
}

TEST_F(SizeCombo, EachTubeTypeOffersItsOwnSideAndNoSizeHidesTheCombo) {
  struct Case {
    int type, which;
    const char* first;
  } cases[] = {{AIF_SIZE_PAIR, 0, "6.3"}, {AIF_SIZE_COPPER, 0, "8.0"}, {AIF_SIZE_SHEATH, 0, "10.0"},
               {AIF_SIZE_SHEATH, 1, "22.0"}};
  for (const Case& c : cases) {
    combo.SetSizeType(c.type, c.which);
    ASSERT_FALSE(shown().empty()) << c.type;
    EXPECT_EQ(shown().front(), c.first) << c.type << "/" << c.which;
    EXPECT_EQ(combo.GetSizeWhich(), c.which);
  }
  combo.SetSizeType(AIF_SIZE_NONE, 0);
  EXPECT_FALSE(dlg.IsCtlVisible(100));
  EXPECT_TRUE(shown().empty());
  combo.SetSizeType(7, 0);   // no such type: none
  EXPECT_EQ(combo.GetSizeType(), AIF_SIZE_NONE);
}

TEST_F(SizeCombo, FlexibleSizesAreThePartCodesRowsOfTheFlexibleMaster) {
  // The master folder of the current equipment, in a fresh temporary folder.
  TempFolder tmp{"hs_size_combo"};
  const std::string common = tmp.path + "/common/", program = tmp.path + "/program/";
  std::filesystem::create_directories(common + "Bzi_kmt");
  std::filesystem::create_directories(program + "Bzi_kmt");
  BGB_sCSys.pathData.SetDirs(common, program);
  ZMF_CMsFlex master;
  tagZMF_MsFlexBlock block{};
  std::memcpy(block.partCode, "PFLXPFL001", 10);
  tagZMF_CMsFlexData* e = master.AddEntry(block);
  for (uint32_t s : {20u, 10u, 15u}) {
    tagZMF_MsFlexRow row{s, 50, s + 5.0};
    e->rows->Add(&row);
  }
  ASSERT_EQ(zmfWriteFSMaster(&master, nullptr, 0), 1);
  combo.SetSizeType(AIF_SIZE_FLEX, 0);
  EXPECT_EQ(combo.SetPipeFlexSizeList("PFLXPFL001"), 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"10", "15", "20"}));
  combo.SetPipeFlexSize(15);
  EXPECT_EQ(combo.GetPipeFlexSize(), 15);
  // A code the master does not hold offers nothing (no host list stands in for it).
  EXPECT_EQ(combo.SetPipeFlexSizeList("PFLXCDP009"), 0);
  EXPECT_TRUE(shown().empty());
}

}  // namespace

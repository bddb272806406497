// The example data folder of the build: its standard-length master is one the master
// maintenance accepts and reads back as the delivered contents, and the route's reader finds the
// delivered nominal sizes of each pipe kind in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ACD_MSMT_Builtin.h"
#include "masters_fixture.h"

namespace {

class ExampleData : public MasterFolder {
 protected:
  void SetUp() override {
    MasterFolder::SetUp();
    const std::string made = std::string(HS_TEST_BIN_DIR) + "/../examples/data/Bzi_kmt/TEIJAKMS.KMT";
    ASSERT_TRUE(std::filesystem::exists(made)) << made;
    write(kmt("TEIJAKMS.KMT"), read(made));
  }
};

TEST_F(ExampleData, TheStandardLengthMasterHoldsEachKindAsItsInitialiseWrites) {
  ACD_CMSMenteFiles files;
  files.BuildPaths();
  files.TestPresence();
  ASSERT_TRUE(files.exists[ACD_MS_TEIJAKMS]);
  ASSERT_EQ(files.CheckMasterHeader(ACD_MS_TEIJAKMS), 1);
  files.LoadMasters();
  std::set<std::string> seen;
  int kinds = 0;
  for (int position = 0; position < ACD_PIPE_KIND_COUNT; ++position) {
    const std::string code = acdPipeKindCode(position);
    if (code.empty() || !seen.insert(code).second) continue;
    ++kinds;
    const std::vector<AcdBuiltinPipeRow> rows = acdBuiltinPipeRows(position);
    const ACD_TeijakBlock* block = nullptr;
    for (int b = 0; b < ACD_TEIJAK_BLOCKS && !block; ++b)
      if (acdTeijakCode(files.teijak[b]) == code) block = &files.teijak[b];
    ASSERT_NE(block, nullptr) << code;
    ASSERT_EQ(block->head.itemCount, int(rows.size())) << code;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(block->items[i].size, rows[i][0]) << code;
      for (int l = 0; l < 10; ++l) EXPECT_EQ(block->items[i].lengths[l], rows[i][size_t(1 + l)]) << code;
      for (int d = 0; d < 7; ++d) EXPECT_EQ(block->items[i].dims[d], rows[i][size_t(11 + d)]) << code;
    }
    // the route panel's reader offers the same nominal sizes
    std::vector<int16_t> sizes;
    ASSERT_EQ(acdReadStdLengthSizes(kmt("TEIJAKMS.KMT"), code.c_str(), sizes), AcdStdLenRead::Found) << code;
    ASSERT_EQ(sizes.size(), rows.size()) << code;
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(sizes[i], rows[i][0]) << code;
  }
  EXPECT_GT(kinds, 40);
}

}  // namespace

namespace {

// Every master of the folder is present and passes the maintenance's header check, and the
// straight-pipe kinds carry the delivered symbols and roughness in the L-dimension page's order.
class ExampleMasters : public MasterFolder {
 protected:
  void SetUp() override {
    MasterFolder::SetUp();
    const std::string made = std::string(HS_TEST_BIN_DIR) + "/../examples/data/Bzi_kmt/";
    for (const auto& entry : std::filesystem::directory_iterator(made))
      write(kmt(entry.path().filename().string()), read(entry.path().string()));
  }
};

TEST_F(ExampleMasters, EveryMasterIsThereAndReadsBack) {
  ACD_CMSMenteFiles files;
  files.BuildPaths();
  files.TestPresence();
  for (int m = 0; m < ACD_MS_COUNT; ++m) {
    ASSERT_TRUE(files.exists[m]) << kMasterSpec[m].file;
    EXPECT_EQ(files.CheckMasterHeader(m), 1) << kMasterSpec[m].file;
  }
  files.LoadMasters();
  EXPECT_EQ(files.tyokuCount, ACD_PIPE_KIND_COUNT);
  EXPECT_GT(files.tugiKinds.count, 0u);
  EXPECT_GT(files.tnList.count, 0u);
  EXPECT_GT(files.vnList.count, 0u);
  EXPECT_FALSE(files.vnText.empty());
  EXPECT_GT(files.ptCount, 0);
  EXPECT_GT(files.flex.GetCount(), 0);
  EXPECT_GT(files.flexD.GetHyoujiCount(), 0);
  // the joint names of the joints that have screw-in lengths
  for (uint32_t i = 0; i < files.tnList.count; ++i) {
    bool named = false;
    for (const ZMF_TugiteNejikomiText& t : files.tnText) named = named || t.code == files.tnList[i].code;
    EXPECT_TRUE(named) << files.tnList[i].code;
  }
}

TEST_F(ExampleMasters, StraightPipeKindsHaveTheDeliveredSymbols) {
  ACD_CMSMenteFiles files;
  files.BuildPaths();
  files.TestPresence();
  ASSERT_EQ(files.CheckMasterHeader(ACD_MS_KANSHUMS), 1);
  files.LoadMasters();
  ASSERT_EQ(files.tyokuCount, ACD_PIPE_KIND_COUNT);
  struct Want {
    int position;
    const char* code;
    const char* pipe;
    const char* material;
  };
  const Want wants[] = {{0, "PFRE", "PIPE", "GP"},    {1, "PSGP", "SGP", "GP"},     {4, "SGPC", "SGP", "CGP"},
                        {31, "PFLW", "FVLP", "GP"},   {40, "GPVC", "SGPVC", "VLP"}, {62, "PS08", "SCH80", "SUS"},
                        {74, "PHPB", "HP(B)", "HP"},  {75, "PPLP", "PLP", "PLP"}};
  for (const Want& w : wants) {
    const tagZMF_TyokukanMaster& k = files.tyokuList[uint32_t(w.position)];
    EXPECT_STREQ(k.code, w.code);
    EXPECT_STREQ(k.pipeSymbol, w.pipe) << w.code;
    EXPECT_STREQ(k.materialSymbol, w.material) << w.code;
  }
  for (uint32_t i = 0; i < files.tyokuList.count; ++i) EXPECT_FLOAT_EQ(files.tyokuList[i].roughness, 0.3f);
  // each kind has its own code, and the kinds outside the flanged ones name the page's block
  std::set<std::string> codes;
  for (uint32_t i = 0; i < files.tyokuList.count; ++i) {
    EXPECT_TRUE(codes.insert(files.tyokuList[i].code).second) << files.tyokuList[i].code;
    if (i < 31 || i > 34) { EXPECT_STREQ(files.tyokuList[i].code, acdPipeKindCode(int(i))); }
  }
  // the line as the file holds it: the roughness digits from column 36
  const std::string bytes = read(kmt("KANSHUMS.KMT"));
  ASSERT_GE(bytes.size(), 64u + 64u);
  EXPECT_EQ(bytes.substr(64 + 36, 6), "030000");
}


TEST_F(ExampleMasters, TheMaintenanceWritesEveryMasterBackAsItIs) {
  ACD_CMSMenteFiles files;
  files.BuildPaths();
  files.TestPresence();
  std::string before[ACD_MS_COUNT];
  for (int m = 0; m < ACD_MS_COUNT; ++m) {
    ASSERT_EQ(files.CheckMasterHeader(m), 1) << kMasterSpec[m].file;
    before[m] = read(kmt(kMasterSpec[m].file));
  }
  files.LoadMasters();
  ASSERT_TRUE(files.WriteMasters());
  for (int m = 0; m < ACD_MS_COUNT; ++m) {
    const std::string after = read(kmt(kMasterSpec[m].file));
    EXPECT_EQ(after.substr(sizeof(BFL_StdHead)), before[m].substr(sizeof(BFL_StdHead))) << kMasterSpec[m].file;
  }
}

}  // namespace

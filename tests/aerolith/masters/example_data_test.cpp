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

// The nominal sizes a pipe member offers: the record of its usage's joint family in the
// standard-length master of the current equipment, with "PFLG" standing in for a missing one.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <vector>
#include "ACD_FlowSizeTable.h"
#include "aerolith/panel/kmt_fixture.h"
#include "codekit.h"
#include "framekit.h"
#include "part_drawing.h"

namespace {

// Checks GetPipeSizeList against a master file that each test writes itself. SetUp points the path
// data at a temporary folder, draws one pipe and gives its usage the joint family SGPF. A test
// then writes the bytes of TEIJAKMS.KMT through master() and reads the sizes back through
// sizesOf(). Both program paths lead to the same folder, so the master must be in place before the
// sizes are asked for.
class PipeSizes : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    dir = tempDir("draft_pipe_sizes");
    BGB_sCSys.pathData.SetDirs(dir.string() + "/", dir.string() + "/");
    pipe = part("PIPEPVPD", {0, 2000, 0}, {2000, 2000, 0}, 50, 0, 0, 4);
    ASSERT_NE(pipe, nullptr);
    ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
    ASSERT_NE(shoki, nullptr);
    // Entry 4 matches the last argument given to part() above. The five bytes are the four letters
    // and their closing zero.
    std::memcpy(shoki->pipeYoto[4].jointFamily, "SGPF", 5);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    PartDrawing::TearDown();
  }
  void master(const std::string& bytes) { writeFile(dir / "Bzi_kmt" / "TEIJAKMS.KMT", bytes); }
  std::vector<int> sizesOf(B_FigNode* member) {
    CArray<int> out;
    out.Add(-1);   // the sizes are appended
    GetPipeSizeList(member, &out);
    std::vector<int> v;
    // Starts at 1 to step over the -1 put in first, which must still be there afterwards.
    for (INT_PTR i = 1; i < out.GetSize(); ++i) v.push_back(out[i]);
    EXPECT_EQ(out[0], -1);
    return v;
  }
  std::filesystem::path dir;
  B_FigNode* pipe = nullptr;
};

TEST_F(PipeSizes, TheUsagesJointFamilyChoosesTheRecordAndPflgStandsIn) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> sizes;
  };
  // The family matches whatever its case: "sgpf" serves SGPF. PFLG is ignored once the own family
  // is found, so its 15 does not appear. The last case keeps only the first 152 bytes, and a
  // broken record gives no sizes rather than some of them.
  const Case cases[] = {
      {"own family, 175 left out", kmtBytes({{"PFLG", {15}}, {"sgpf", {20, 25, 175, 32}}}), {20, 25, 32}},
      {"no record of the family", kmtBytes({{"VPXX", {40}}, {"PFLG", {15, 20}}}), {15, 20}},
      {"neither record", kmtBytes({{"VPXX", {40}}}), {}},
      {"another file type", kmtBytes({{"SGPF", {20}}}, 24329), {}},
      {"cut short", kmtBytes({{"SGPF", {20, 25}}}).substr(0, 64 + 48 + 40), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    master(c.bytes);
    EXPECT_EQ(sizesOf(pipe), c.sizes);
  }
}

TEST_F(PipeSizes, OnlyPipeMembersOfferSizes) {
  master(kmtBytes({{"SGPF", {20, 25}}}));
  EXPECT_EQ(sizesOf(pipe), (std::vector<int>{20, 25}));
  EXPECT_TRUE(sizesOf(duct({0, 0, 0}, {2000, 0, 0})).empty());
  EXPECT_TRUE(sizesOf(nullptr).empty());
  // The same pipe gave two sizes just before, so an empty list now shows that the earlier result
  // is not reused once the master is gone.
  std::filesystem::remove(dir / "Bzi_kmt" / "TEIJAKMS.KMT");
  EXPECT_TRUE(sizesOf(pipe).empty());
}

}  // namespace

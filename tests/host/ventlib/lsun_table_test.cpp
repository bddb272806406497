// The standard-length table of a pipe kind and size from the pipe-settings master of the
// current equipment: the ten lengths of the matching item; zeros for a kind or size the master
// lacks, a master whose header is not one, or an item count that runs past the file's end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bfilehead.h"
#include "figstore.h"
#include "host_test.h"
#include "ventlib.h"
#include "zmfmaster.h"

namespace {

struct Item {
  int16_t size;
  std::vector<int16_t> lengths;
};
struct Kind {
  const char* family;
  std::vector<Item> items;
  int16_t count = -1;   // the count written, when not the number of items
};

std::string master(const std::vector<Kind>& kinds, uint16_t type = ZMF_TYPE_TEIJAKMS) {
  const BFL_StdHead head = zmfMakeHead(type);
  std::string out(reinterpret_cast<const char*>(&head), sizeof head);
  for (const Kind& k : kinds) {
    AbzStdLenRecord rec{};
    std::memcpy(rec.kind, "PIPE", 4);
    std::memcpy(rec.family, k.family, 4);
    rec.itemCount = k.count >= 0 ? k.count : static_cast<int16_t>(k.items.size());
    out.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    for (const Item& i : k.items) {
      AbzStdLenItem item{};
      item.size = i.size;
      for (size_t n = 0; n < i.lengths.size() && n < 10; ++n) item.lengths[n] = i.lengths[n];
      out.append(reinterpret_cast<const char*>(&item), sizeof item);
    }
  }
  return out;
}

class LsunTable : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("hs_lsun_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Bzi_kmt");
    BGB_sCSys.pathData.SetDirs(dir.string() + "/", dir.string() + "/");
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    HostTest::TearDown();
  }
  void write(const std::string& bytes) {
    std::FILE* f = std::fopen((dir / "Bzi_kmt" / "TEIJAKMS.KMT").c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::filesystem::path dir;
};

TEST_F(LsunTable, TheItemOfTheKindAndSizeGivesItsLengths) {
  write(master({{"PSGP", {{25, {5500, 4000}}, {50, {5500, 4000, 2000}}}}, {"PFLG", {{50, {4000, 3000}}}}}));
  AbzPipeInf inf("PIPEPSGP");
  EXPECT_STREQ(inf.GetCode(), "PIPEPSGP");
  ASSERT_EQ(inf.SetLsunTbl("PSGP", 50), 1);
  const int16_t want[10] = {5500, 4000, 2000, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < ABZ_LSUN_COUNT; ++i) EXPECT_EQ(inf.GetLsunTbl()[i], want[i]) << i;
  // The kind is compared without case; the second record is reached past the first one's items.
  ASSERT_EQ(inf.SetLsunTbl("pflg", 50), 1);
  EXPECT_EQ(inf.GetLsunTbl()[0], 4000);
  EXPECT_EQ(inf.GetLsunTbl()[1], 3000);
  EXPECT_EQ(inf.GetLsunTbl()[2], 0);
}

TEST_F(LsunTable, WithoutTheKindSizeOrAUsableMasterTheTableIsEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* family;
    int16_t size;
  } cases[] = {
      {"a size the kind lacks", master({{"PSGP", {{50, {5500}}}}}), "PSGP", 40},
      {"a kind the master lacks", master({{"PSGP", {{50, {5500}}}}}), "PFLG", 50},
      {"another file type", master({{"PSGP", {{50, {5500}}}}}, 24328), "PSGP", 50},
      {"a count past the end", master({{"PSGP", {{50, {5500}}}, 3}}), "PSGP", 50},
      {"no master", std::string(), "PSGP", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir / "Bzi_kmt" / "TEIJAKMS.KMT");
    if (!c.bytes.empty()) write(c.bytes);
    AbzPipeInf inf("PIPEPSGP");
    // A table read before is cleared by the failed read.
    EXPECT_EQ(inf.SetLsunTbl(c.family, c.size), 0);
    for (int i = 0; i < ABZ_LSUN_COUNT; ++i) EXPECT_EQ(inf.GetLsunTbl()[i], 0);
  }
}

}  // namespace

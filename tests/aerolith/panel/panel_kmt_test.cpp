/*
 * Builds small master files in memory, writes them to a temporary directory and checks what the
 * reader makes of a family name and of damaged content. Unusable is the answer when the file is
 * missing or its header does not pass; NotFound means the header passed but no usable record was
 * reached. The second test calls the header check directly on a filled structure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "kmt_fixture.h"

namespace {

struct Case {
  const char* name;
  std::string bytes;
  const char* family;
  AcdStdLenRead want;
  std::vector<int16_t> sizes;
};

TEST(StdLengthMaster, ReadsTheFamilyOrItsDefaultAndRefusesBrokenFiles) {
  auto dir = tempDir("kmt");
  std::string good = kmtBytes({{"PSGP", {15, 20, 25}}, {"jnej", {20, 32, 40}}, {"PFLG", {50, 65}}});
  // Both records state an item count that contradicts their single item. With 30000 the reader
  // cannot step past the record, so the PFLG default behind it is not found either.
  KmtRecordSpec huge{"JNEJ", {20}, 30000, true};
  KmtRecordSpec negative{"JNEJ", {20}, -3, true};
  // The truncated case keeps 64 header bytes, the 48-byte head and three 40-byte items of PSGP,
  // the 48-byte head of jnej and 50 bytes more: 330 in total, ending inside the second jnej item.
  const std::vector<Case> cases = {
      {"lower-case family in the file", good, "JNEJ", AcdStdLenRead::Found, {20, 32, 40}},
      {"lower-case family in the usage row: only the default", good, "jnej", AcdStdLenRead::Found, {50, 65}},
      {"family missing: default PFLG", good, "JXXX", AcdStdLenRead::Found, {50, 65}},
      {"neither family nor default", kmtBytes({{"PSGP", {15}}}), "JXXX", AcdStdLenRead::NotFound, {}},
      {"wrong magic", kmtBytes({{"JNEJ", {20}}}, 24327, "KOVA"), "JNEJ", AcdStdLenRead::Unusable, {}},
      {"wrong type", kmtBytes({{"JNEJ", {20}}}, 24328), "JNEJ", AcdStdLenRead::Unusable, {}},
      {"shorter than the header", good.substr(0, 40), "JNEJ", AcdStdLenRead::Unusable, {}},
      {"truncated inside the items", good.substr(0, 64 + 48 + 3 * 40 + 48 + 50), "JNEJ",
       AcdStdLenRead::NotFound, {}},
      {"count larger than the file", kmtBytes({huge, {"PFLG", {50}}}), "JNEJ", AcdStdLenRead::NotFound, {}},
      {"negative count", kmtBytes({negative}), "JNEJ", AcdStdLenRead::NotFound, {}},
      {"empty record list", kmtBytes({}), "JNEJ", AcdStdLenRead::NotFound, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    auto p = dir / ("m" + std::to_string(n++) + ".kmt");
    writeFile(p, c.bytes);
    // The 99 is a marker: it must be replaced on Found and still be there after any other answer.
    std::vector<int16_t> sizes = {99};
    AcdStdLenRead r = acdReadStdLengthSizes(p.string(), c.family, sizes);
    EXPECT_EQ(r, c.want) << c.name;
    if (c.want == AcdStdLenRead::Found) {
      EXPECT_EQ(sizes, c.sizes) << c.name;
    } else {
      EXPECT_EQ(sizes, std::vector<int16_t>{99}) << c.name << ": the list is left as it was";
    }
  }
  std::vector<int16_t> sizes;
  EXPECT_EQ(acdReadStdLengthSizes((dir / "missing.kmt").string(), "JNEJ", sizes),
            AcdStdLenRead::Unusable);
  std::filesystem::remove_all(dir);
}

TEST(StdLengthMaster, HeaderCheckVersionsByType) {
  BFL_StdHead h{};
  std::memcpy(h.magic, "KOVO", 4);
  h.type = 24321;
  const int32_t v[4] = {2, 10, 1, 1};
  std::memcpy(h.version, v, sizeof(v));
  EXPECT_EQ(acdCheckMasterHead(0, &h, 24321), 1);
  EXPECT_EQ(acdCheckMasterHead(0, &h, 24327), 0);   // type differs
  h.type = 24327;
  EXPECT_EQ(acdCheckMasterHead(0, &h, 24327), 0);   // version of 24327 is 2.0.3.3
  EXPECT_EQ(acdCheckMasterHead(0, &h, 12345), 0);   // unknown type: no check, 0
}

}  // namespace

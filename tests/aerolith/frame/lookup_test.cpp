// The lookup over a command table: the once-per-life name check and the failure marks.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include "ACMDSRCH.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

int driverA(tagBCD_IF_Item*) { return 1; }
int driverB(tagBCD_IF_Item*) { return 1; }
int driverC(tagBCD_IF_Item*) { return 1; }

tagACMD_SearchItem request(const char* name, int16_t code = 1000) {
  tagACMD_SearchItem r{};
  r.code = code;
  std::memcpy(r.name, name, std::min(std::strlen(name), sizeof r.name));   // NUL-padded when shorter
  return r;
}

// The marks of the lookup: base | 0x80000000 | site, with the table file's base.
uint32_t lastMark() {
  for (auto it = hs::events().rbegin(); it != hs::events().rend(); ++it)
    if (it->kind == "diag" && it->detail == "mark") return uint32_t(it->code);
  return 0;
}

class Lookup : public HostTest {
 protected:
  void SetUp() override { HostTest::SetUp(); }
  uint32_t base() const { return LDE_CSourceInfo(".\\ACD\\ACMDSRCH.cpp").base(); }
};

TEST_F(Lookup, ATableWithANameTwiceRefusesEveryLookupForItsLife) {
  const tagACMD_CmdEntry table[] = {{"alpha", driverA}, {"beta", driverB}, {"alpha", driverC}};
  int16_t state = ACMD_SEARCH_UNCHECKED;

  // A wrong code does not run the check.
  tagACMD_SearchItem wrong = request("beta", 1);
  EXPECT_EQ(acmdSearchTable(&wrong, table, 3, &state), 0);
  EXPECT_EQ(state, ACMD_SEARCH_UNCHECKED);
  EXPECT_EQ(lastMark(), base() | 0x80000000u | 398);

  for (const char* name : {"beta", "alpha", "beta"}) {
    SCOPED_TRACE(name);
    tagACMD_SearchItem r = request(name);
    EXPECT_EQ(acmdSearchTable(&r, table, 3, &state), 0);
    EXPECT_EQ(uint32_t(r.error), ACMD_ERR_SEARCH_DUP);
    EXPECT_EQ(GetLastError(), ACMD_ERR_SEARCH_DUP);
    EXPECT_EQ(r.driver, nullptr);
    EXPECT_EQ(state, ACMD_SEARCH_DUPLICATE);
    EXPECT_EQ(lastMark(), base() | 0x80000000u | 420);
  }
}

TEST_F(Lookup, TheNameCheckRunsOnceAndTheFirstEqualRowWins) {
  tagACMD_CmdEntry table[] = {{"abcdefghijk", driverA}, {"abcdefghij", driverB}, {"x", driverC}};
  int16_t state = ACMD_SEARCH_UNCHECKED;
  tagACMD_SearchItem r = request("abcdefghijk");   // 11 characters: compared in full
  ASSERT_EQ(acmdSearchTable(&r, table, 3, &state), 1);
  EXPECT_EQ(r.driver, &driverA);
  EXPECT_EQ(state, ACMD_SEARCH_DISTINCT);

  r = request("abcdefghij");
  ASSERT_EQ(acmdSearchTable(&r, table, 3, &state), 1);
  EXPECT_EQ(r.driver, &driverB);

  // The table is not compared again: a later duplicate goes unnoticed and the first row wins.
  std::strcpy(table[2].name, "abcdefghij");
  r = request("abcdefghij");
  ASSERT_EQ(acmdSearchTable(&r, table, 3, &state), 1);
  EXPECT_EQ(r.driver, &driverB);

  r = request("abcdefghi");
  EXPECT_EQ(acmdSearchTable(&r, table, 3, &state), 0);
  EXPECT_EQ(uint32_t(r.error), ACMD_ERR_SEARCH_NAME);
  EXPECT_EQ(r.code, ACMD_SEARCH_CODE_OUT);
  EXPECT_EQ(lastMark(), base() | 0x80000000u | 436);
}

TEST_F(Lookup, TheModuleTableHoldsDistinctNamesWithTheirDrivers) {
  tagACMD_SearchItem r = request("route");
  ASSERT_EQ(Aerolith_Search(&r), 1);
  EXPECT_EQ(r.driver, &acmdRouteDriver);
  EXPECT_EQ(acmdSearchState, ACMD_SEARCH_DISTINCT);
  EXPECT_STREQ(acmdCmdTable[47].name, "route");
  EXPECT_STREQ(acmdCmdTable[19].name, "bztate");   // the table is not sorted
  EXPECT_STREQ(acmdCmdTable[20].name, "bcnv");
}

// The command list the build writes beside the library (what the host lists and suggests from)
// holds the table's names in table order.
TEST(CommandList, BesideTheLibraryNamesEveryRowOfTheTable) {
  std::ifstream in(std::string(HS_TEST_LIB_DIR) + "/aerolith.commands");
  ASSERT_TRUE(in) << "no aerolith.commands in " << HS_TEST_LIB_DIR;
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) names.push_back(line);
  ASSERT_EQ(names.size(), size_t(ACMD_CMD_COUNT));
  for (int i = 0; i < ACMD_CMD_COUNT; ++i) EXPECT_EQ(names[size_t(i)], acmdCmdTable[i].name) << "row " << i;
}

}  // namespace

// The lookup export of the drawing command library over its nine-row table, in the build's own
// profile: the names, the failures with their codes and marks, and the once-per-life name check.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "ACMDSRCMR.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

#if defined(ADFT_SANITARY)
int search(tagACMD_SearchItem* r) { return Hydrodraft_Search(r); }
// Marks are built from a base derived from this path, so it has to be the path the build under
// test reports, and it differs between the two builds.
const char* const kSearchFile = ".\\SCD\\SCMDSRCMR.cpp";
#else
int search(tagACMD_SearchItem* r) { return Aerodraft_Search(r); }
const char* const kSearchFile = ".\\ACD\\ACMDSRCMR.cpp";
#endif

// The record starts zeroed, so a name shorter than the field ends in a zero byte. A longer one is
// cut at the field's size and has no terminator.
tagACMD_SearchItem request(const char* name, int16_t code = 1000) {
  tagACMD_SearchItem r{};
  r.code = code;
  std::memcpy(r.name, name, std::min(std::strlen(name), sizeof r.name));
  return r;
}

// Walks the events from the newest back, so marks left by earlier lookups in the same test do not
// hide the latest one. Gives 0 when there is no mark.
uint32_t lastMark() {
  for (auto it = hs::events().rbegin(); it != hs::events().rend(); ++it)
    if (it->kind == "diag" && it->detail == "mark") return uint32_t(it->code);
  return 0;
}

class DraftLookup : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The verdict of the name check is a global that outlives a test, so it is put back afterwards
    // for the tests that follow.
    saved = adftSearchState;
  }
  void TearDown() override {
    adftSearchState = saved;
    HostTest::TearDown();
  }
  uint32_t mark(uint32_t site) const { return LDE_CSourceInfo(kSearchFile).base() | site; }
  int16_t saved = 0;
};

TEST_F(DraftLookup, EveryCommandIsFoundInTableOrder) {
  struct Row {
    const char* name;
    BCD_StepFunc driver;
  };
  // The order matters: row i is compared with row i of the library's table as well as looked up by
  // name.
  const Row rows[] = {{"adisp", adftAdispDriver},   {"bchange", adftBchangeDriver}, {"danmen", acmdDanmenDriver},
                      {"flow", adftFlowDriver},     {"hgroup", acmdHGroupDriver},   {"pipcalc", adftPipcalcDriver},
                      {"rtedt", acmdRtEdtDriver},   {"steel", adftSteelDriver},     {"unit", acmdUnitDriver}};
  ASSERT_EQ(std::size(rows), size_t(ADFT_CMD_COUNT));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(adftCmdTable[i].name, rows[i].name);
    tagACMD_SearchItem r = request(rows[i].name);
    ASSERT_EQ(search(&r), 1);
    EXPECT_EQ(r.code, 1001);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.driver, rows[i].driver);
  }
  EXPECT_EQ(adftSearchState, ACMD_SEARCH_DISTINCT);
}

TEST_F(DraftLookup, FailuresCarryTheLibrarysCodesAndMarks) {
  // Back to unchecked, because an earlier lookup may already have settled the verdict, and the
  // wrong code below must be seen to leave it alone.
  adftSearchState = ACMD_SEARCH_UNCHECKED;
  // A wrong code gets 1001 back and leaves the name check for later.
  tagACMD_SearchItem r = request("flow", 999);
  EXPECT_EQ(search(&r), 0);
  EXPECT_EQ(r.code, 1001);
  EXPECT_EQ(uint32_t(r.error), 0x21030001u);
  EXPECT_EQ(GetLastError(), 0x21030001u);
  EXPECT_EQ(r.driver, nullptr);
  EXPECT_EQ(adftSearchState, ACMD_SEARCH_UNCHECKED);
  EXPECT_EQ(lastMark(), mark(0x8000006E));

  // Names are exact: another case, a prefix or a longer name is not a command.
  for (const char* name : {"Flow", "flo", "flows", "FLOW", ""}) {
    SCOPED_TRACE(name);
    // A fresh request each time, since the lookup has overwritten the code with 1001 and would
    // refuse it before looking at the name.
    r = request(name);
    EXPECT_EQ(search(&r), 0);
    EXPECT_EQ(r.code, 1001);
    EXPECT_EQ(uint32_t(r.error), 0x21030003u);
    EXPECT_EQ(GetLastError(), 0x21030003u);
    EXPECT_EQ(lastMark(), mark(0x80000094));
  }
  // The name check ran although none of these names was found.
  EXPECT_EQ(adftSearchState, ACMD_SEARCH_DISTINCT);
}

TEST_F(DraftLookup, ATableHoldingANameTwiceIsRefusedForEver) {
  // A state and a table of the test's own, so the duplicate never touches the library's verdict or
  // its real rows.
  int16_t state = ACMD_SEARCH_UNCHECKED;
  tagACMD_CmdEntry table[ADFT_CMD_COUNT];
  std::copy(adftCmdTable, adftCmdTable + ADFT_CMD_COUNT, table);
  // The last row now repeats the name of row 0. Neither name asked for below is the repeated one,
  // yet both are refused, as the duplicate condemns the whole table.
  std::strcpy(table[8].name, "adisp");
  // The three error codes are followed by their three mark sites in the same order. With a null
  // last member no file base is added, so site 0x84 is expected as plain 0x80000084.
  const tagACMD_SearchFaults faults = {ADFT_ERR_SEARCH_CODE, ADFT_ERR_SEARCH_DUP, ADFT_ERR_SEARCH_NAME,
                                       0x6E, 0x84, 0x94, nullptr};
  for (const char* name : {"flow", "unit"}) {
    tagACMD_SearchItem r = request(name);
    EXPECT_EQ(acmdSearchTableWith(&r, table, ADFT_CMD_COUNT, &state, faults), 0);
    EXPECT_EQ(uint32_t(r.error), 0x21030002u);
    EXPECT_EQ(state, ACMD_SEARCH_DUPLICATE);
    EXPECT_EQ(lastMark(), 0x80000084u);
  }
  std::strcpy(table[8].name, "unit");   // mended too late: the verdict stands
  tagACMD_SearchItem r = request("unit");
  EXPECT_EQ(acmdSearchTableWith(&r, table, ADFT_CMD_COUNT, &state, faults), 0);
}

TEST_F(DraftLookup, AnElevenCharacterNameIsComparedInFull) {
  int16_t state = ACMD_SEARCH_UNCHECKED;
  // The second name is the first ten characters of the first. A comparison stopping there would
  // answer the second request with row 0 and its driver.
  const tagACMD_CmdEntry table[] = {{"abcdefghijk", adftFlowDriver}, {"abcdefghij", acmdUnitDriver}};
  const tagACMD_SearchFaults faults = {ADFT_ERR_SEARCH_CODE, ADFT_ERR_SEARCH_DUP, ADFT_ERR_SEARCH_NAME,
                                       0x6E, 0x84, 0x94, nullptr};
  tagACMD_SearchItem r = request("abcdefghijk");
  ASSERT_EQ(acmdSearchTableWith(&r, table, 2, &state, faults), 1);
  EXPECT_EQ(r.driver, adftFlowDriver);
  EXPECT_EQ(table[0].name[11], '\0');
  r = request("abcdefghij");
  ASSERT_EQ(acmdSearchTableWith(&r, table, 2, &state, faults), 1);
  EXPECT_EQ(r.driver, acmdUnitDriver);
}

}  // namespace

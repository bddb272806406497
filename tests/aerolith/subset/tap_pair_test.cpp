// The taps of a member part paired with its input slots by the part's connection pattern, figure
// kind, number of taps and point count, every row of the pairing; and the tee codes.
#include <gtest/gtest.h>

#include <cstring>

#include "ACC_Bsubset1.h"
#include "partpattern.h"

namespace {

// The answer for "no pair", all sixteen bits set, so it can't be mistaken for the small point
// indices expected elsewhere.
constexpr uint16_t N = 0xFFFF;

// Builds the smallest record the pairing needs. It is zeroed first, so the fields not set here
// read as 0, and the pattern and tap count go in through zbiSetPatternData.
tagZ_BziSrchData record(uint8_t pattern, int16_t kind, uint8_t taps) {
  tagZ_BziSrchData rec;
  std::memset(&rec, 0, sizeof rec);
  rec.kindNo = kind;
  tagZ_BziPatternData d;
  d.connectPattern = pattern;
  d.tapCount = taps;
  zbiSetPatternData(&rec, d);
  return rec;
}

// Each row gives both answers for one slot. With pattern 61 and 3 points, slot 0 expects 0 then 1,
// and slot 1 the reverse. Patterns 206 and 255 also depend on the figure kind: for 206 in slot 0,
// kind 1442 expects 1 then 0, kind 1400 0 then 1.
TEST(TapPair, EachConnectionPatternPairsItsTaps) {
  struct Case {
    uint8_t pattern;
    int16_t kind;
    int slot, points;
    uint16_t first, second;
  } cases[] = {
      {60, 1000, 0, 4, 0, 1},     {60, 1000, 1, 4, 4, 3},
      {61, 1000, 0, 3, 0, 1},     {61, 1000, 1, 3, 1, 0},     {91, 1000, 1, 3, 1, 0},
      {92, 1000, 1, 3, 1, 0},     {122, 1000, 0, 3, 0, 1},    {207, 1000, 1, 3, 1, 0},
      {208, 1000, 1, 3, 1, 0},
      {90, 1000, 0, 5, 0, 1},     {90, 1000, 1, 5, 4, 3},
      {121, 1000, 0, 3, 1, 0},    {121, 1000, 1, 3, 2, 0},    {205, 1000, 1, 3, 2, 0},
      {209, 1000, 0, 3, 1, 0},    {214, 1000, 1, 3, 2, 0},
      {150, 1000, 0, 4, 1, 0},    {150, 1000, 1, 4, 3, 2},    {157, 1000, 1, 4, 3, 2},
      {204, 1000, 0, 4, 1, 0},    {210, 1000, 1, 4, 3, 2},
      {206, 1442, 0, 3, 1, 0},    {206, 1400, 0, 3, 0, 1},    {206, 1442, 1, 3, N, N},
      {211, 1000, 0, 4, 1, 0},    {211, 1000, 1, 4, 3, 2},    {211, 1409, 2, 4, N, N},
      {255, 1409, 0, 3, 2, 0},    {255, 1413, 0, 3, 1, 0},    {255, 1425, 0, 3, 1, 0},
      {255, 1415, 0, 3, 0, 1},    {255, 1400, 0, 3, N, N},    {255, 1409, 1, 3, N, N},
      {62, 1000, 0, 3, N, N},     {149, 1000, 0, 3, N, N},    {158, 1000, 0, 3, N, N},
      {0, 1000, 0, 3, N, N},
  };
  for (const Case& c : cases) {
    // Four taps keep the table's slots, 0 to 2, within the tap count, so an N here comes from the
    // pattern, kind or slot rule and not from the range check.
    const tagZ_BziSrchData rec = record(c.pattern, c.kind, 4);
    EXPECT_EQ(ACC_CBsubset1::PairTapFirst(c.slot, c.points, &rec), c.first)
        << int(c.pattern) << " kind " << c.kind << " slot " << c.slot;
    EXPECT_EQ(ACC_CBsubset1::PairTapSecond(c.slot, c.points, &rec), c.second)
        << int(c.pattern) << " kind " << c.kind << " slot " << c.slot;
  }
}

TEST(TapPair, ASlotOutsideTheTapsPairsNone) {
  // Two taps make 0 and 1 the valid slots; below, -1 lies under the range and 2 is the first one
  // past it.
  const tagZ_BziSrchData rec = record(61, 1000, 2);
  EXPECT_EQ(ACC_CBsubset1::PairTapFirst(1, 3, &rec), 1);   // the last slot within the taps
  for (int slot : {-1, 2, 3}) {
    EXPECT_EQ(ACC_CBsubset1::PairTapFirst(slot, 3, &rec), N) << slot;
    EXPECT_EQ(ACC_CBsubset1::PairTapSecond(slot, 3, &rec), N) << slot;
  }
  // Slot 0 with 3 points pairs for pattern 61, so only the null record accounts for N here.
  EXPECT_EQ(ACC_CBsubset1::PairTapFirst(0, 3, nullptr), N);
}

TEST(TapPair, TeeCodesComparedWithTheirEnd) {
  for (const char* c : {"DDCTD92T00", "DDCTD92T06", "DDCTD92TSL", "DDCTD92TY1", "DDCTD92TY6", "DDCTD92TY2",
                        "DDCTD92TT6"})
    EXPECT_EQ(ACC_CBsubset1::IsTeeCode(c), 1) << c;
  // Near misses: one character short, one too many, another letter or family, lower case and
  // empty. The match covers the whole code and is case-sensitive.
  for (const char* c : {"DDCTD92T0", "DDCTD92T000", "DDCTD92L00", "DSPID92S00", "ddctd92t00", ""})
    EXPECT_EQ(ACC_CBsubset1::IsTeeCode(c), 0) << c;
  EXPECT_EQ(ACC_CBsubset1::IsTeeCode(nullptr), 0);
}

}  // namespace

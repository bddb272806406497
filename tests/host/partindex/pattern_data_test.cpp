// The pattern bytes of a part record: written and read back through the spare bytes of the search
// record, without touching the fields on either side; a record filled by the catalogue carries
// none.
#include <gtest/gtest.h>

#include <cstring>

#include "partindex.h"
#include "partpattern.h"

namespace {

TEST(PatternData, KeptInTheSpareBytesOnly) {
  tagZ_BziSrchData rec;
  std::memset(&rec, 0x5A, sizeof rec);
  const tagZ_BziSrchData before = rec;
  tagZ_BziPatternData d;
  d.drawPattern = 37;
  d.connectPattern = 211;
  d.pointCount = 5;
  d.tapCount = 4;
  zbiSetPatternData(&rec, d);
  const tagZ_BziPatternData back = zbiGetPatternData(rec);
  EXPECT_EQ(back.drawPattern, 37);
  EXPECT_EQ(back.connectPattern, 211);
  EXPECT_EQ(back.pointCount, 5);
  EXPECT_EQ(back.tapCount, 4);
  const auto* a = reinterpret_cast<const uint8_t*>(&before);
  const auto* b = reinterpret_cast<const uint8_t*>(&rec);
  for (size_t i = 0; i < sizeof rec; ++i)
    if (i < ZBI_PATTERN_OFFSET || i >= ZBI_PATTERN_OFFSET + sizeof d) { EXPECT_EQ(a[i], b[i]) << i; }
  EXPECT_EQ(rec.dataVersion[2], before.dataVersion[2]);
  EXPECT_EQ(rec.shapeId, before.shapeId);
}

}  // namespace

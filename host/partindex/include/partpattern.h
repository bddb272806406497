// The pattern bytes of a part record: the drawing pattern that selects a part's point rules, the
// connection pattern that pairs its taps with the input slots, its point count and its number
// of taps. The part search record keeps them in four of its spare bytes (offset 164, see
// partindex.h); a record the catalogue fills without them reads as all 0.
#pragma once
#include <cstdint>

#include "partindex.h"

struct tagZ_BziPatternData {
  uint8_t drawPattern = 0;      // drawing-pattern byte
  uint8_t connectPattern = 0;   // connection-pattern byte
  uint8_t pointCount = 0;       // point count of the part
  uint8_t tapCount = 0;         // number of taps (upper bound of tap indices)
};
static_assert(sizeof(tagZ_BziPatternData) == 4);

// The offset of the four bytes in the search record.
constexpr size_t ZBI_PATTERN_OFFSET = 164;
static_assert(offsetof(tagZ_BziSrchData, pad164) == ZBI_PATTERN_OFFSET);

tagZ_BziPatternData zbiGetPatternData(const tagZ_BziSrchData& rec);
void zbiSetPatternData(tagZ_BziSrchData* rec, const tagZ_BziPatternData& data);

// The level mode of a part record: where the levels of a part's points come from. Mode 0 (every
// part the catalogue does not name): from the level fields of the size bar. Mode 2, a fixed
// level: from what the part is joined to; the bar's level fields stay locked and each point takes
// the level of the duct end, member or equipment port it is placed on (the flexible ducts, which
// run from a duct's open end to a port at whatever levels those have). The part search record
// keeps the mode in its spare byte at offset 147 (see partindex.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "partindex.h"

constexpr uint8_t ZBI_LEVEL_FROM_BAR = 0;
constexpr uint8_t ZBI_LEVEL_FIXED = 2;

constexpr size_t ZBI_LEVEL_OFFSET = 147;
static_assert(offsetof(tagZ_BziSrchData, pad147) == ZBI_LEVEL_OFFSET);

uint8_t zbiGetLevelMode(const tagZ_BziSrchData& rec);
// 1 when the record's level mode is the fixed level.
int zbiIsFixedLevel(const tagZ_BziSrchData& rec);

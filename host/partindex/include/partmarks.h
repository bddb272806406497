// The size-change marks of a part record: the exclusion mark (the size-change commands leave a
// member of the part as it is) and the rounding mark (the part is made in the size steps of the
// drawing's rounding settings, so a size entered for it goes up to the next step). The search
// record keeps them in two of its spare bytes (offset 208, see partindex.h); a record the
// catalogue fills without them reads as 0.
#pragma once
#include <cstddef>
#include <cstdint>

#include "partindex.h"

constexpr size_t ZBI_EXCLUDE_MARK_OFFSET = 208;
constexpr size_t ZBI_ROUND_MARK_OFFSET = 209;
static_assert(offsetof(tagZ_BziSrchData, pad208) == ZBI_EXCLUDE_MARK_OFFSET);

uint8_t zbiGetExcludeMark(const tagZ_BziSrchData& rec);
uint8_t zbiGetRoundMark(const tagZ_BziSrchData& rec);
void zbiSetRoundMark(tagZ_BziSrchData* rec, uint8_t mark);

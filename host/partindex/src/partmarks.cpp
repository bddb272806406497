// The size-change marks of a part record, kept in spare bytes of the search record.
#include "partmarks.h"

uint8_t zbiGetExcludeMark(const tagZ_BziSrchData& rec) { return rec.pad208[ZBI_EXCLUDE_MARK_OFFSET - 208]; }

uint8_t zbiGetRoundMark(const tagZ_BziSrchData& rec) { return rec.pad208[ZBI_ROUND_MARK_OFFSET - 208]; }

void zbiSetRoundMark(tagZ_BziSrchData* rec, uint8_t mark) {
  if (rec) rec->pad208[ZBI_ROUND_MARK_OFFSET - 208] = mark;
}

// The pattern bytes of a part record, kept in spare bytes of the search record.
#include "partpattern.h"

#include <cstring>

tagZ_BziPatternData zbiGetPatternData(const tagZ_BziSrchData& rec) {
  tagZ_BziPatternData d;
  std::memcpy(&d, reinterpret_cast<const uint8_t*>(&rec) + ZBI_PATTERN_OFFSET, sizeof d);
  return d;
}

void zbiSetPatternData(tagZ_BziSrchData* rec, const tagZ_BziPatternData& data) {
  if (rec) std::memcpy(reinterpret_cast<uint8_t*>(rec) + ZBI_PATTERN_OFFSET, &data, sizeof data);
}

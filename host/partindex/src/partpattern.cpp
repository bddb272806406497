// The pattern bytes of a part record, kept in spare bytes of the search record.
#include "partpattern.h"

#include <cstring>

namespace {

// The parts of the tables whose records carry a drawing pattern of their own (the point layout
// the placement gives them): the pipe guide, laid by pattern 10 (its centre, then a point to
// either side of it on its line).
struct PatternRow {
  const char* code;
  tagZ_BziPatternData data;
};
constexpr PatternRow kRows[] = {
    {"ZPMPT01GID", {10, 0, 3, 0}},
};

}  // namespace

namespace hs::parts {

// Called by the part search for each record it finds.
void fillPatternData(tagZ_BziSrchData* d);

void fillPatternData(tagZ_BziSrchData* d) {
  if (!d) return;
  for (const PatternRow& r : kRows)
    if (std::strncmp(d->code, r.code, sizeof d->code) == 0) zbiSetPatternData(d, r.data);
}

}  // namespace hs::parts

tagZ_BziPatternData zbiGetPatternData(const tagZ_BziSrchData& rec) {
  tagZ_BziPatternData d;
  std::memcpy(&d, reinterpret_cast<const uint8_t*>(&rec) + ZBI_PATTERN_OFFSET, sizeof d);
  return d;
}

void zbiSetPatternData(tagZ_BziSrchData* rec, const tagZ_BziPatternData& data) {
  if (rec) std::memcpy(reinterpret_cast<uint8_t*>(rec) + ZBI_PATTERN_OFFSET, &data, sizeof data);
}

// The level modes of the catalogue's parts (see partlevel.h): the parts whose level is fixed by
// what they are joined to. The flexible ducts, plain and collared, straight and L-shaped, are
// drawn from a duct's open end to an equipment's port or another duct, each point at the level
// of what it is placed on.
#include <cstring>
#include <string>

#include "partindex.h"
#include "partlevel.h"

namespace {

struct LevelRow {
  const char* code;
  uint8_t mode;
};

constexpr LevelRow kRows[] = {
    {"DFLXDFL001", ZBI_LEVEL_FIXED},
    {"DFLXDFL002", ZBI_LEVEL_FIXED},
    {"DFLXDFL003", ZBI_LEVEL_FIXED},
    {"DFLXDFL004", ZBI_LEVEL_FIXED},
};

}  // namespace

namespace hs::parts {

// Called by the part search for each record it finds.
void fillLevelMode(tagZ_BziSrchData* d);

void fillLevelMode(tagZ_BziSrchData* d) {
  if (!d) return;
  uint8_t mode = ZBI_LEVEL_FROM_BAR;
  for (const LevelRow& r : kRows)
    if (std::strncmp(d->code, r.code, sizeof d->code) == 0) mode = r.mode;
  reinterpret_cast<uint8_t*>(d)[ZBI_LEVEL_OFFSET] = mode;
}

}  // namespace hs::parts

uint8_t zbiGetLevelMode(const tagZ_BziSrchData& rec) {
  return reinterpret_cast<const uint8_t*>(&rec)[ZBI_LEVEL_OFFSET];
}

int zbiIsFixedLevel(const tagZ_BziSrchData& rec) { return zbiGetLevelMode(rec) == ZBI_LEVEL_FIXED ? 1 : 0; }

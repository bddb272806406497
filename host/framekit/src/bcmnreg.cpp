// framekit: the folder names of the host's equipment.
#include "bcmnreg.h"
#include <cstring>

namespace {
// Other numbers, 2 and 3 among them, have no folder and give null.
const char* equipDirName(int equipNo) {
  switch (equipNo) {
    case 1: return "Kihon";
    case 4: return "Denki";
    case 5: return "Kucho";
    case 6: return "Eisei";
    default: return nullptr;
  }
}
}  // namespace

int bcmnregGetEquipDirName(int equipNo, char* out, int size) {
  if (!out || size <= 0) return 0;
  out[0] = '\0';
  const char* name = equipDirName(equipNo);
  if (!name) return 0;
  const int len = int(std::strlen(name));
  // The terminating null needs room too: "Kihon" wants a size of at least 6. On failure the result
  // is 0 and `out` an empty string.
  if (len >= size) return 0;
  std::memcpy(out, name, size_t(len) + 1);
  return len;
}

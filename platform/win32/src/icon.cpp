// The system's icons (see win32/icon.h).
#include "win32/icon.h"

#include <cstdint>

namespace {

// A system icon's handle is its number above this base.
constexpr uintptr_t kIconBase = 0x70000;

}  // namespace

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
  const uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (module || !IS_INTRESOURCE(name) || id < 32512 || id > 32517) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HICON>(kIconBase + id);
}

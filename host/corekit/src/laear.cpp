// Dynamic arrays of fixed-size elements behind the typed array. A handle owns one growable
// block; lock hands out its address, which stays valid until the next change.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "corekit.h"

namespace {
constexpr uint32_t kMagic = 0x4C414541;   // "LAEA"
struct Array {
  uint32_t magic = kMagic;
  uint32_t elemSize = 0;
  uint32_t grow = 1;
  int locks = 0;
  std::vector<unsigned char> bytes;
  uint32_t count() const { return elemSize ? uint32_t(bytes.size() / elemSize) : 0; }
};
Array* arr(LAEAR_HANDLE h) {
  auto* a = static_cast<Array*>(h);
  if (!a || a->magic != kMagic) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return a;
}
}  // namespace

LAEAR_HANDLE laearCreate(uint32_t elemSize, uint32_t allocInit, uint32_t allocGrow) {
  if (elemSize == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* a = new Array;
  a->elemSize = elemSize;
  a->grow = allocGrow ? allocGrow : 1;
  a->bytes.reserve(size_t(elemSize) * allocInit);
  return a;
}

int laearDestroy(LAEAR_HANDLE h) {
  Array* a = arr(h);
  if (!a) return 0;
  a->magic = 0;
  delete a;
  return 1;
}

void* laearLock(LAEAR_HANDLE h) {
  Array* a = arr(h);
  if (!a) return nullptr;
  a->locks++;
  if (a->bytes.capacity() == 0) a->bytes.reserve(a->elemSize * size_t(a->grow));
  return a->bytes.data();
}

int laearUnlock(LAEAR_HANDLE h) {
  Array* a = arr(h);
  if (!a) return 0;
  if (a->locks > 0) a->locks--;
  return 1;
}

uint32_t laearGetNum(LAEAR_HANDLE h) {
  Array* a = arr(h);
  return a ? a->count() : 0;
}

int laearSetNum(LAEAR_HANDLE h, uint32_t n) {
  Array* a = arr(h);
  if (!a) return 0;
  size_t want = size_t(n) * a->elemSize;
  if (n != 0 && want / n != a->elemSize) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  try {
    a->bytes.resize(want, 0);
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  return 1;
}

int laearIns(LAEAR_HANDLE h, const void* elem, uint32_t pos) {
  Array* a = arr(h);
  if (!a) return 0;
  if (!elem) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  uint32_t n = a->count();
  if (pos == 0xFFFFFFFFu) pos = n;
  if (pos > n) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const auto* p = static_cast<const unsigned char*>(elem);
  try {
    // An element that lies in the block itself is copied before the block may move.
    std::vector<unsigned char> inside;
    if (!a->bytes.empty() && p >= a->bytes.data() && p < a->bytes.data() + a->bytes.size()) {
      inside.assign(p, p + a->elemSize);
      p = inside.data();
    }
    // The growth step stays what the caller asked for (it is what the array reports), but the
    // block grows by at least half of itself each time it is full: filling an array of n
    // elements moves the block O(log n) times, not n / step times.
    if (a->bytes.size() == a->bytes.capacity())
      a->bytes.reserve(a->bytes.size() + std::max(size_t(a->grow) * a->elemSize, a->bytes.size() / 2));
    a->bytes.insert(a->bytes.begin() + size_t(pos) * a->elemSize, p, p + a->elemSize);
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  return 1;
}

int laearDel(LAEAR_HANDLE h, uint32_t index) {
  Array* a = arr(h);
  if (!a) return 0;
  uint32_t n = a->count();
  if (n == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (index == 0xFFFFFFFFu) index = n - 1;
  if (index >= n) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto it = a->bytes.begin() + size_t(index) * a->elemSize;
  a->bytes.erase(it, it + a->elemSize);
  return 1;
}

int32_t laearInsSort(LAEAR_HANDLE h, const void* elem, LAEAR_CMPFUNC cmp) {
  Array* a = arr(h);
  if (!a) return -2;
  if (!cmp || !elem) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -2;
  }
  // First position whose element compares greater: equal elements keep their insertion order.
  uint32_t lo = 0, hi = a->count();
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    if (cmp(elem, a->bytes.data() + size_t(mid) * a->elemSize) < 0) hi = mid;
    else lo = mid + 1;
  }
  if (!laearIns(h, elem, lo)) return -2;
  return int32_t(lo);
}

void* lmemAlloc(uint32_t size) {
  void* block = std::calloc(size ? size : 1, 1);
  if (!block) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return block;
}

int lmemFree(void* block) {
  std::free(block);
  return 1;
}

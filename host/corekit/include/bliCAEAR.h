// B_CAEAR: the typed dynamic array over corekit's laear arrays. The record crosses between the
// plug-ins and the host libraries, which fill and read it directly, so its seven fields are an
// interface: error, handle, count, compare callback (or a caller's value), locked data pointer and
// the two allocation counts. Errors are kept in the record: once a host call fails, every later
// changing member refuses without calling the host.
#pragma once
#include <cstdint>
#include <cstring>
#include "corekit.h"

// Thrown when an array that holds a host array cannot give it back before being assigned to.
void lsysThrowStandard(int code, const char* file);

// The host moves elements as raw bytes, so T must survive a byte copy. The data field caches the
// block's address: changing members unlock, change and lock again to refresh it, so a pointer from
// GetAt or operator[] must not be kept across a change.
template <class T>
class B_CAEAR {
 public:
  // Free and assignment set this back to 0, which lets the record be used again after a failure.
  uint32_t error = 0;
  LAEAR_HANDLE handle = nullptr;
  uint32_t count = 0;
  intptr_t compareFunc = 0;   // LAEAR_CMPFUNC, or a caller's value that is never called
  T* data = nullptr;
  uint32_t allocInit = 0;
  uint32_t allocGrow = 0;

  B_CAEAR() = default;

  B_CAEAR(uint32_t init, uint32_t grow, LAEAR_CMPFUNC cmp = nullptr)
      : B_CAEAR(init, grow, reinterpret_cast<intptr_t>(cmp)) {}

  B_CAEAR(uint32_t init, uint32_t grow, intptr_t cmpOrValue)
      : compareFunc(cmpOrValue), allocInit(init), allocGrow(grow) {
    handle = laearCreate(sizeof(T), init, grow);
    if (handle) {
      data = static_cast<T*>(laearLock(handle));
    } else {
      error = GetLastError();
      SetLastError(error);
    }
  }

  B_CAEAR(const B_CAEAR& src) {
    // A source without a host array gives a default record; operator= still copies the count,
    // callback and allocation counts in that case.
    if (!src.handle) return;
    count = src.count;
    compareFunc = src.compareFunc;
    allocInit = src.allocInit;
    allocGrow = src.allocGrow;
    handle = laearCreate(sizeof(T), allocInit, allocGrow);
    // The size is set before the lock because resizing may move the block, and the copy below
    // needs room for all elements.
    if (!handle || !laearSetNum(handle, count)) {
      error = GetLastError();
      return;
    }
    data = static_cast<T*>(laearLock(handle));
    if (count) std::memcpy(static_cast<void*>(data), src.data, sizeof(T) * count);
  }

  ~B_CAEAR() { Destroy(); }

  void Destroy() {
    if (handle) laearDestroy(handle);
    // With the handle cleared, the destructor does nothing after an explicit call.
    handle = nullptr;
    data = nullptr;
  }

  int Create(uint32_t init, uint32_t grow, LAEAR_CMPFUNC cmp = nullptr) {
    return Create(init, grow, reinterpret_cast<intptr_t>(cmp));
  }
  int Create(uint32_t init, uint32_t grow, intptr_t cmpOrValue) {
    if (error) return 0;
    // An existing array counts as success and keeps its own allocation counts and callback; the
    // arguments are ignored.
    if (handle) return 1;
    handle = laearCreate(sizeof(T), init, grow);
    if (!handle) {
      error = GetLastError();
      return 0;
    }
    allocInit = init;
    allocGrow = grow;
    // A zero argument leaves a callback already in the record in place.
    if (cmpOrValue) compareFunc = cmpOrValue;
    data = static_cast<T*>(laearLock(handle));
    return 1;
  }

  uint32_t GetSize() const { return count; }
  // No bounds check: the index must be below count.
  T* GetAt(uint32_t index) const { return data + index; }
  T& operator[](uint32_t index) const { return data[index]; }

  int Insert(const T* elem, uint32_t pos) {
    if (error || !handle) return 0;
    // The host takes positions up to the current count: with 3 elements, 3 appends and 4 fails,
    // and that error then blocks later changes.
    if (!laearUnlock(handle) || !laearIns(handle, elem, pos)) {
      error = GetLastError();
      return 0;
    }
    count = laearGetNum(handle);
    data = static_cast<T*>(laearLock(handle));
    return 1;
  }
  int Add(const T* elem) { return Insert(elem, 0xFFFFFFFFu); }
  int Add(const T& elem) { return Insert(&elem, 0xFFFFFFFFu); }

  // Returns the new element's index, or -2 on failure. The host searches by halving, so the array
  // must already be in the callback's order. Equal elements go after those present: adding 5 to 3,
  // 5, 8 gives index 2.
  int32_t InsertSorted(const T* elem, LAEAR_CMPFUNC cmp) {
    if (error || !handle) return -2;
    if (!laearUnlock(handle)) {
      error = GetLastError();
      return -2;
    }
    // A callback given here replaces the stored one, and Find uses it from then on.
    if (cmp) compareFunc = reinterpret_cast<intptr_t>(cmp);
    int32_t r = laearInsSort(handle, elem, reinterpret_cast<LAEAR_CMPFUNC>(compareFunc));
    if (r == -2) error = GetLastError();
    count = laearGetNum(handle);
    data = static_cast<T*>(laearLock(handle));
    return r;
  }

  int RemoveAt(uint32_t index) {
    // Removing from an empty array answers 0 without setting error, so later changes still work.
    if (error || !handle || count == 0) return 0;
    if (!laearUnlock(handle) || !laearDel(handle, index)) {
      error = GetLastError();
      return 0;
    }
    count -= 1;
    data = static_cast<T*>(laearLock(handle));
    return 1;
  }

  int RemoveAll() {
    if (error) return 0;
    while (handle) {
      if (count == 0) return 1;
      // Elements are taken from the end, so none has to be shifted.
      if (!RemoveAt(0xFFFFFFFFu)) return 0;
    }
    return 0;
  }

  int SetSize(uint32_t n) {
    if (error || !handle) return 0;
    // Added elements are zero bytes; a smaller size drops the elements at the end.
    if (!laearUnlock(handle) || !laearSetNum(handle, n)) {
      error = GetLastError();
      return 0;
    }
    count = n;
    data = static_cast<T*>(laearLock(handle));
    return 1;
  }

  // Searches from the front without relying on order and gives the first match; outIndex is left
  // untouched when there is none.
  int Find(const T* key, uint32_t* outIndex) const {
    if (count == 0) return 0;
    auto cmp = reinterpret_cast<LAEAR_CMPFUNC>(compareFunc);
    for (uint32_t i = 0; i < count; ++i) {
      bool equal;
      if (cmp) {
        equal = cmp(key, data + i) == 0;
      } else {
        // Without a callback only the first four bytes decide, so a 12-byte element matches on its
        // leading 32 bits alone. For a smaller T the zeroed rest keeps the comparison valid.
        uint32_t a = 0, b = 0;
        std::memcpy(&a, key, sizeof(a) < sizeof(T) ? sizeof(a) : sizeof(T));
        std::memcpy(&b, data + i, sizeof(b) < sizeof(T) ? sizeof(b) : sizeof(T));
        equal = a == b;
      }
      if (equal) {
        if (outIndex) *outIndex = i;
        return 1;
      }
    }
    return 0;
  }

  int Free() {
    // A failed release keeps the handle and the other fields; success returns the whole record to
    // its default state, so Create can run again.
    if (handle && !laearDestroy(handle)) {
      error = GetLastError();
      return 0;
    }
    error = 0;
    handle = nullptr;
    count = 0;
    compareFunc = 0;
    data = nullptr;
    allocInit = allocGrow = 0;
    return 1;
  }

  B_CAEAR& operator=(const B_CAEAR& src) {
    // The old array is freed before the source is read, so assigning a record to itself would lose
    // its elements without this test.
    if (this == &src) return *this;
    if (handle && !Free()) lsysThrowStandard(925, "bliCAEAR.h");
    error = 0;
    count = src.count;
    compareFunc = src.compareFunc;
    allocInit = src.allocInit;
    allocGrow = src.allocGrow;
    if (!src.handle) return *this;
    handle = laearCreate(sizeof(T), allocInit, allocGrow);
    if (!handle || !laearSetNum(handle, count)) {
      error = GetLastError();
      return *this;
    }
    data = static_cast<T*>(laearLock(handle));
    for (uint32_t i = 0; i < count; ++i) data[i] = src.data[i];
    return *this;
  }
};

// The attribute blocks kept once for all the maps that hold the same bytes (attrmap.h).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>
#include "attrmap.h"
#include "figstore_internal.h"

namespace hs::fig::detail {

std::atomic<const SharedBlock**> g_blockPages[kBlockNumbers >> kBlockPageShift];

namespace {

// Eight bytes a step, each word mixed in with a multiply: a part's records run to a hundred bytes
// and more, and a multiply for every byte, each waiting for the one before, made the hash most of
// the cost of keeping a block once.
uint32_t hashOf(const uint8_t* p, size_t n) {
  uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
  }
  if (i < n) {
    uint64_t w = 0;
    std::memcpy(&w, p + i, n - i);
    h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
  }
  h ^= h >> 32;
  return uint32_t(h);
}

struct Kept {
  std::mutex lock;
  std::unordered_multimap<uint32_t, SharedBlock*> blocks;
  uint32_t nextNumber = 0;         // numbers below it have been handed out
  // Numbers of blocks freed, to hand out again: each free slot holds the next (shifted, with
  // the low bit set), so that freeing a block takes no memory.
  static constexpr uint32_t kNoNumber = UINT32_MAX;
  uint32_t freeNumber = kNoNumber;
  static const SharedBlock*& slot(uint32_t n) {
    return g_blockPages[n >> kBlockPageShift].load(std::memory_order_relaxed)[n & ((1u << kBlockPageShift) - 1)];
  }
  // A number for a new block, its page made first; kNoNumber when every number is taken.
  uint32_t takeNumber() {
    if (freeNumber != kNoNumber) {
      const uint32_t n = freeNumber;
      freeNumber = uint32_t(reinterpret_cast<uintptr_t>(slot(n)) >> 1);
      return n;
    }
    if (nextNumber == kBlockNumbers) return kNoNumber;
    auto& page = g_blockPages[nextNumber >> kBlockPageShift];
    if (!page.load(std::memory_order_relaxed))
      page.store(new const SharedBlock*[size_t(1) << kBlockPageShift](), std::memory_order_release);
    return nextNumber++;
  }
  void giveBack(uint32_t n) {
    slot(n) = reinterpret_cast<const SharedBlock*>((uintptr_t(freeNumber) << 1) | 1u);
    freeNumber = n;
  }
};
Kept& kept() {
  // Made once and never freed, so that maps freed at exit (or on the thread that gives a
  // replaced drawing back) still find it.
  static auto* k = new Kept;
  return *k;
}

}  // namespace

const SharedBlock* shareBlock(const uint8_t* p, size_t n) {
  const uint32_t h = hashOf(p, n);
  Kept& k = kept();
  std::lock_guard<std::mutex> hold(k.lock);
  auto [lo, hi] = k.blocks.equal_range(h);
  for (auto it = lo; it != hi; ++it) {
    SharedBlock* b = it->second;
    if (b->len == n && std::memcmp(b->bytes(), p, n) == 0) {
      b->refs.fetch_add(1, std::memory_order_relaxed);
      return b;
    }
  }
  const uint32_t number = k.takeNumber();
  if (number == Kept::kNoNumber) return nullptr;
  void* mem = nullptr;
  try {
    mem = ::operator new(sizeof(SharedBlock) + n);
    auto* b = new (mem) SharedBlock{{1}, uint32_t(n), h, number};
    std::memcpy(const_cast<uint8_t*>(b->bytes()), p, n);
    k.blocks.emplace(h, b);
    Kept::slot(number) = b;
    return b;
  } catch (...) {
    ::operator delete(mem);
    k.giveBack(number);
    throw;
  }
}

void dropBlock(const SharedBlock* block, uint32_t holds) {
  if (!holds) return;
  auto* b = const_cast<SharedBlock*>(block);
  Kept& k = kept();
  std::lock_guard<std::mutex> hold(k.lock);
  // A holder may take a further hold without the lock (it holds one already), never the last.
  if (b->refs.fetch_sub(holds, std::memory_order_acq_rel) != holds) return;
  auto [lo, hi] = k.blocks.equal_range(b->hash);
  for (auto it = lo; it != hi; ++it)
    if (it->second == b) {
      k.blocks.erase(it);
      break;
    }
  k.giveBack(b->number);
  b->~SharedBlock();
  ::operator delete(static_cast<void*>(b));
}

namespace {
std::vector<uint32_t>& sharedKinds() {
  static std::vector<uint32_t> kinds;   // in order; filled by static initialisers only
  return kinds;
}
}  // namespace

bool sharedAttrKind(uint32_t kind) {
  const auto& k = sharedKinds();
  return std::binary_search(k.begin(), k.end(), kind);
}

size_t sharedBlocks() {
  Kept& k = kept();
  std::lock_guard<std::mutex> hold(k.lock);
  return k.blocks.size();
}

}  // namespace hs::fig::detail

void hs::fig::registerSharedAttrKind(uint32_t kind) {
  auto& k = detail::sharedKinds();
  const auto at = std::lower_bound(k.begin(), k.end(), kind);
  if (at == k.end() || *at != kind) k.insert(at, kind);
}

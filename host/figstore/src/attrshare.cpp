// The attribute blocks kept once for all the maps that hold the same bytes (attrmap.h).
#include <algorithm>
#include <mutex>
#include <new>
#include <unordered_map>
#include "attrmap.h"
#include "figstore_internal.h"

namespace hs::fig::detail {
namespace {

uint64_t hashOf(const uint8_t* p, size_t n) {
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h ^ n;
}

struct Kept {
  std::mutex lock;
  std::unordered_multimap<uint64_t, SharedBlock*> blocks;
};
Kept& kept() {
  // Made once and never freed, so that maps freed at exit (or on the thread that gives a
  // replaced drawing back) still find it.
  static auto* k = new Kept;
  return *k;
}

}  // namespace

const SharedBlock* shareBlock(const uint8_t* p, size_t n) {
  const uint64_t h = hashOf(p, n);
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
  void* mem = ::operator new(sizeof(SharedBlock) + n);
  auto* b = new (mem) SharedBlock{{1}, uint32_t(n), h};
  std::memcpy(const_cast<uint8_t*>(b->bytes()), p, n);
  k.blocks.emplace(h, b);
  return b;
}

void dropBlock(const SharedBlock* block) {
  auto* b = const_cast<SharedBlock*>(block);
  Kept& k = kept();
  std::lock_guard<std::mutex> hold(k.lock);
  // A holder may take a further hold without the lock (it holds one already), never the last.
  if (b->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  auto [lo, hi] = k.blocks.equal_range(b->hash);
  for (auto it = lo; it != hi; ++it)
    if (it->second == b) {
      k.blocks.erase(it);
      break;
    }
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

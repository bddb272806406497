// The types of the engines' states kept with figures (FigData::engineState): each has a number
// that tells how to free a state of it.
#include <mutex>
#include "figstore_internal.h"

namespace hs::fig {
namespace {

constexpr uint32_t kTypes = 16;
std::atomic<void (*)(void*)> g_destroy[kTypes];

}  // namespace

uint32_t EngineState::typeNumber(void (*destroy)(void*)) {
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  for (uint32_t i = 0; i < kTypes; ++i) {
    if (g_destroy[i].load(std::memory_order_relaxed) == destroy) return i;
    if (!g_destroy[i].load(std::memory_order_relaxed)) {
      g_destroy[i].store(destroy, std::memory_order_release);
      return i;
    }
  }
  throw std::length_error("EngineState: too many types of state");
}

void EngineState::drop(Head* h) noexcept {
  g_destroy[h->type].load(std::memory_order_acquire)(reinterpret_cast<char*>(h) + kAt);
  h->~Head();
  ::operator delete(static_cast<void*>(h));
}

}  // namespace hs::fig

// The part codes figures refer to: one copy of each, kept for the life of the process.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include "figstore_internal.h"

namespace hs::fig {

const std::string* PartCode::intern(std::string_view s) {
  if (s.empty()) return nullptr;
  // Figures read one after another mostly share their code: the last one a thread met answers
  // without the lock.
  thread_local const std::string* last = nullptr;
  if (last && *last == s) return last;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>()(v); }
  };
  static std::mutex lock;
  // Made once and never freed, so that figures freed at exit may still refer to their codes.
  static auto* codes = new std::unordered_set<std::string, Hash, std::equal_to<>>();
  std::lock_guard<std::mutex> hold(lock);
  auto it = codes->find(s);
  if (it == codes->end()) it = codes->emplace(s).first;
  last = &*it;   // elements of the set stay where they are while it grows
  return last;
}

}  // namespace hs::fig

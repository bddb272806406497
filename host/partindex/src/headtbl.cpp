// The head table of the part searches.
#include <set>
#include <string>
#include "win32/win32.h"
#include "partindex.h"
#include "win32/win32_internal.h"

// Keeps a set of distinct codes in one static that every ZBZ_CHeadtbl object shares, so a code
// noted through one shows in another.
ZBZ_CHeadtbl sZBZ_Headtbl;

namespace {
std::set<std::string>& noted() {
  static std::set<std::string> codes;
  return codes;
}
// Initialised before main, this hooks the clearing into the host's reset.
const bool kRegistered = [] {
  hs::registerReset([] { noted().clear(); });
  return true;
}();
}  // namespace

void ZBZ_CHeadtbl::ClearAll() { noted().clear(); }
void ZBZ_CHeadtbl::Note(const char* code) {
  if (code && *code) noted().insert(code);
}
size_t ZBZ_CHeadtbl::Count() const { return noted().size(); }
bool ZBZ_CHeadtbl::Holds(const char* code) const { return code && noted().count(code) != 0; }

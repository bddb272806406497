// The component record of a library part figure written back (see zco_compcode.h).
#include "zco_compcode.h"

#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"

namespace {

// Replaces a component's part code by message and touches the figure so the change is noticed.
constexpr uint32_t kComponentKind = 0x50120;

int setRecord(B_FigNode* node, uint32_t, void* data) {
  if (!node || !data || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  const char* rec = static_cast<const char*>(data);
  // The code ends at the first zero byte or after ZCO_COMP_CODE_BYTES; an empty one is refused and
  // the old code stays.
  const std::string code(rec, strnlen(rec, ZCO_COMP_CODE_BYTES));
  if (code.empty()) return FIG_MSG_REFUSED;
  hs::fig::data(node)->code = code;
  hs::fig::touch(node);
  return 0;
}

const bool g_registered = [] {
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_COMP_RECORD_SET, setRecord);
  // Figures without a handler of their own kind refuse the message.
  hs::fig::registerMsg(ZCO_MSG_COMP_RECORD_SET, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
  return true;
}();

}  // namespace

// Figure message 0xC000020C: the interference kind of a figure, and the JSON of the marks of an
// interference.
#include <cstring>
#include <string>

#include "figinterfere.h"
#include "figstore_internal.h"

namespace {

int interfereKind(B_FigNode* node, uint32_t, void* data) {
  if (!data || !node || !bfigIsAlive(node) || (node->flags & FIG_NODE_NODATA) || !node->data) return FIG_MSG_REFUSED;
  *static_cast<uint8_t*>(data) = 0;
  return 0;
}

void writeJson(B_FigNode* node, std::string& o) {
  BFG_AttrInfo info;
  const void* p = bfigAttr(node, FIG_ALT_INTERFERE_PAIR, &info);
  if (!p || info.length < 8) return;
  uint32_t ids[2];
  std::memcpy(ids, p, sizeof ids);
  o += ",\"interference\":[" + std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "]";
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(FIG_MSG_INTERFERE_KIND, &interfereKind);
    hs::fig::registerJsonAlternate(FIG_ALT_INTERFERE_PAIR, &writeJson);
  }
} s_registrar;

}  // namespace

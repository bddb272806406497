// The air-outlet record of a component (see zco_tanemo.h).
#include "zco_tanemo.h"

#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"

namespace {

bool isComponent(B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFFu;
  return k == 0x120u;
}

int onTanemoGet(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<ZCO_TanemoQuery*>(data);
  if (!q || !node || bfigIsAlive(node) != 1 || !isComponent(node) || !node->data) return FIG_MSG_REFUSED;
  auto it = node->data->altAttrs.find(ZCO_ALT_TANEMO);
  if (it == node->data->altAttrs.end() || it->second.size() < sizeof(tagZ_FigAttrComp_Tanemo)) return FIG_MSG_REFUSED;
  std::memcpy(&q->rec, it->second.data(), sizeof q->rec);
  q->boxBottom = 0;
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZCO_MSG_TANEMO_GET, onTanemoGet); }
} registrar;

}  // namespace

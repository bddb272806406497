// The interference kind of a building element (figure message 0xC000020C): the kind of element
// it is for the interference check, 1 column (box or round), 2 wall (straight or arced), 3 beam,
// 4 slab, 5 ceiling. The system's interference-kind flags switch each kind off by its position.
// Other figures answer kind 0 through the drawing database's own handler.
#include <cstdint>

#include "archkit.h"
#include "figinterfere.h"
#include "figstore.h"
#include "figstore_internal.h"

namespace {

uint8_t elementKind(uint32_t kind) {
  switch (kind) {
    case HOB_KIND_BOX_COLUMN:
    case HOB_KIND_ROUND_COLUMN: return 1;
    case HOB_KIND_WALL:
    case HOB_KIND_ARC_WALL: return 2;
    case HOB_KIND_BEAM: return 3;
    case HOB_KIND_SLAB: return 4;
    case HOB_KIND_CEILING: return 5;
    default: return 0;
  }
}

int interfereKind(B_FigNode* node, uint32_t, void* data) {
  if (!data || !node || !bfigIsAlive(node) || (node->flags & FIG_NODE_NODATA)) return FIG_MSG_REFUSED;
  *static_cast<uint8_t*>(data) = elementKind(bfigHandleID(node));
  return 0;
}

struct Registrar {
  Registrar() {
    for (uint32_t k : {HOB_KIND_BOX_COLUMN, HOB_KIND_ROUND_COLUMN, HOB_KIND_WALL, HOB_KIND_ARC_WALL, HOB_KIND_BEAM,
                       HOB_KIND_SLAB, HOB_KIND_CEILING})
      hs::fig::registerKindMsg(k, FIG_MSG_INTERFERE_KIND, &interfereKind);
  }
} s_registrar;

}  // namespace

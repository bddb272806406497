// Figure message 0xC00527A1: the design-mode connection query. A design-mode member is one the
// part engine made while the drawing's design mode was on (its sizes may still be undecided;
// the drawing file keeps the fact). With data 1 the answer is 1 for a design-mode member that
// is joined at one of its ports or more; with data 0 (or none) 1 for any design-mode member.
// Every other figure answers 0.
#include <cstdint>

#include "figstore.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"

namespace {

int onIsDesignJoined(B_FigNode* node, uint32_t, void* data) {
  if (!node || bfigIsAlive(node) != 1 || !node->data) return 0;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || !st->in.undecided) return 0;
  if (reinterpret_cast<uintptr_t>(data) != 1) return 1;
  BGB_CZum* zum = bfigGetNodeZum(node);
  for (const FigPort& p : node->data->ports) {
    B_FigNode* other = p.partner && zum ? bfigNode(zum, p.partner) : nullptr;
    if (other && bfigIsAlive(other) == 1) return 1;
  }
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_IS_DESIGN_JOINED, onIsDesignJoined); }
} g_registrar;

}  // namespace

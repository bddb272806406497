// Figure message 347697 of a placed unit (equipment): the unit moves by a displacement, its
// points, its ports and its port figures with it; its ports leave their partners (a move asks
// for the joints to be made again where the ports then lie).
#include <cstdint>

#include "figstore.h"
#include "zco_compdisp.h"
#include "comppiece_internal.h"
#include "figstore_internal.h"

namespace {

bool isUnit(B_FigNode* node) {
  if (!node || !bfigIsAlive(node) || !node->data) return false;
  const uint32_t id = bfigHandleID(node);
  return id == 0x50120 || id == 0x60120;
}

void shift(B_FigNode* node, const tagRPT3& d, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return;
  hs::fig::noteChange(node);
  FigData* f = hs::fig::data(node);
  for (tagRPT3& p : f->points) p = {p.x + d.x, p.y + d.y, p.z + d.z};
  for (FigPort& p : f->ports) p.pos = {p.pos.x + d.x, p.pos.y + d.y, p.pos.z + d.z};
  for (B_FigNode* k : hs::fig::children(node)) shift(k, d, depth + 1);
}

int onMove(B_FigNode* node, uint32_t, void* data) {
  if (!isUnit(node) || !data) return FIG_MSG_REFUSED;
  const tagRPT3 d = *static_cast<const tagRPT3*>(data);
  for (double v : {d.x, d.y, d.z})
    if (!hs::fig::coordinateOk(v)) return FIG_MSG_REFUSED;
  // A change of height goes through the unit's level, which it keeps with its plan box.
  if (d.z != 0) {
    double level = 0;
    if (bobjSend(node, ZCO_MSG_LEVEL_GET, &level) != 0) return FIG_MSG_REFUSED;
    ZCO_LevelRec r;
    r.level = level + d.z;
    if (bobjSend(node, ZCO_MSG_LEVEL_SET, &r) != 0) return FIG_MSG_REFUSED;
  }
  for (size_t i = 0; i < hs::fig::data(node)->ports.size(); ++i)
    if (hs::fig::data(node)->ports[i].partner) hs::fig::disconnect(node, static_cast<int>(i));
  shift(node, {d.x, d.y, 0}, 0);
  hs::fit::settleComponentPieces(node);
  hs::fig::touch(node);
  return 0;
}

const bool g_registered = [] {
  for (uint32_t k : {0x50120u, 0x60120u}) hs::fig::registerKindMsg(k, ZCO_MSG_MOVE, onMove);
  return true;
}();

}  // namespace

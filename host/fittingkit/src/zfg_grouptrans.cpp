// Parts and placed units carried by the current planar transform.
#include "zfg_grouptrans.h"
#include "figstore.h"
#include "geomkit.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

// Moves the part's placement points and rebuilds it from them, so the engine's input and the drawn
// part stay in step. The current transform must be set before the message is sent. It acts on x
// and y only; z is kept.
int onPart(B_FigNode* node, uint32_t, void*) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  const tagRMATX m = lmtransGet();
  hs::fit::PartInput in = st->in;
  std::vector<tagRPT3> pts(in.pts.begin(), in.pts.end());
  for (tagRPT3& p : pts) {
    tagRPT a{p.x, p.y}, b;
    lfigMatxPt(&m, &a, &b);
    p.x = b.x, p.y = b.y;
  }
  in.pts = pts;
  return hs::fit::rebuild(node, in) ? 0 : FIG_MSG_REFUSED;
}

int onUnit(B_FigNode* node, uint32_t, void*) {
  if (!node || bfigIsAlive(node) != 1 || !node->data) return FIG_MSG_REFUSED;
  // Joined ports are released before the move, since the partners are not carried along here.
  for (size_t i = 0; i < hs::fig::data(node)->ports.size(); ++i)
    if (hs::fig::data(node)->ports[i].partner) hs::fig::disconnect(node, static_cast<int>(i));
  return bobjSend(node, FIG_MSG_TRANSFORM, nullptr);
}

const bool g_registered = [] {
  hs::fig::registerMsg(ZFG_MSG_PART_TRANSFORM, onPart);
  for (uint32_t k : {0x50120u, 0x60120u}) hs::fig::registerKindMsg(k, ZFG_MSG_UNIT_TRANSFORM, onUnit);
  return true;
}();

}  // namespace

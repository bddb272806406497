// The reference point of a figure.
#include "figref.h"

#include "figstore.h"
#include "geomtypes.h"
#include "figstore_internal.h"
#include "figpath.h"

namespace {

// Answers with the first point the figure shows; a dead figure or one without points is refused,
// and out keeps its value.
int onReferencePoint(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<tagRPT3*>(data);
  if (!out || !node || !bfigIsAlive(node) || !node->data) return FIG_MSG_REFUSED;
  const std::span<const tagRPT3> pts = hs::fig::shownPoints(node);
  if (pts.empty()) return FIG_MSG_REFUSED;
  *out = pts.front();
  return 0;
}

// The constructor of this static object registers the handler, so no caller has to.
struct Registrar {
  Registrar() { hs::fig::registerMsg(FIG_MSG_REFERENCE_POINT, onReferencePoint); }
} registrar;

}  // namespace

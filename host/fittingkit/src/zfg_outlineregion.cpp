// fittingkit: the outline regions of part members (zfg_outlineregion.h), taken from the plan
// outline the member's outline lines give (figure message 525).
#include "zfg_outlineregion.h"

#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

bool hasOutline(B_FigNode* node) {
  const hs::fit::PartState* st = node && bfigIsAlive(node) ? hs::fit::partOf(node) : nullptr;
  return st && !st->outline.empty();
}

int onAsk(B_FigNode* node, uint32_t, void*) { return hasOutline(node) ? 1 : 0; }

int onFill(B_FigNode* node, uint32_t, void* data) {
  auto* list = static_cast<ZFG_CRegionList*>(data);
  if (!list || !hasOutline(node)) return FIG_MSG_REFUSED;
  tagBFG_FigOutline rec;
  rec.tolerance = 5.0;
  if (bobjSend(node, FIG_MSG_OUTLINE, &rec) != 0) return FIG_MSG_REFUSED;
  // A body drawn along one line only (a chain) encloses no area.
  if (rec.overall.GetType() != BENT_REGION_POLYGON && rec.overall.GetType() != BENT_REGION_BOX) return FIG_MSG_REFUSED;
  if (rec.overall.GetNum() < 3) return FIG_MSG_REFUSED;
  list->regions.Add(rec.overall);
  list->items.Add(int32_t(ZFG_REGION_BODY));
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_HAS_REGIONS, onAsk);
    hs::fig::registerMsg(ZFG_MSG_REGIONS, onFill);
  }
} s_registrar;

}  // namespace

// Offset dimensions that go with the members they measure (the switch of zgb_offsetdim.h).
#include <cmath>
#include <vector>

#include "bob_dimlink.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "zgb_offsetdim.h"

namespace {

// As close as a dimension point must lie to a port (in plan) to measure it.
constexpr double kAt = 1e-3;

bool measurable(uint32_t kind) { return kind == 0x500 || kind == 0x600 || kind == 0x50120 || kind == 0x60120; }

// Whether one of the figures had a port at the plan point.
bool hadPortAt(const std::vector<B_FigNode*>& gone, const tagRPT& p) {
  for (B_FigNode* f : gone) {
    const FigData* d = hs::fig::data(f);
    if (!d) continue;
    for (const FigPort& port : d->ports)
      if (std::hypot(port.pos.x - p.x, port.pos.y - p.y) < kAt) return true;
  }
  return false;
}

// Before a unit of the drawing closes: with the switch on, an offset dimension one of whose points
// measured a member or placed unit that the unit deleted, and that now measures nothing there
// (no member was laid in its place), is deleted too, in the same unit.
void onUnitClosing(BGB_CZum* zum) {
  if (!zum || zgbGetOffsetDimDelete() == 0) return;
  std::vector<B_FigNode*> gone;
  for (B_FigNode* f : hs::fig::openUnitFigures(zum).deleted)
    if (measurable(hs::fig::extKind(f->kind))) gone.push_back(f);
  if (gone.empty()) return;
  for (B_FigNode* dim : hs::fig::figures(zum)) {
    if (bfigIsAlive(dim) != 1 || bfigHandleID(dim) != BOB_DIM_OFFSET_KIND) continue;
    ZDM_CUnionDimAttrList links;
    if (bobjSend(dim, BOB_MSG_DIM_UNION, &links) != 0) continue;
    tagRPT p{};
    bool lost = false;
    for (int i = 0; !lost && bobjDimPoint(dim, i, &p); ++i)
      lost = (i >= links.GetSize() || links[i].FigureId() == 0) && hadPortAt(gone, p);
    if (lost) bobjDelete(dim, 0);
  }
}

// Told before the procedures that close the units of linked drawings together (they close the
// unit this one looks at), so registered ahead of the library's other static objects.
struct Registrar {
  Registrar() { hs::fig::registerUnitClosing(onUnitClosing); }
};
__attribute__((init_priority(200))) Registrar s_registrar;

}  // namespace

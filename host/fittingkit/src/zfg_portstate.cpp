// The state and the form of an equipment port figure.
#include "zfg_portstate.h"

#include <vector>

#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"

namespace {

// Tells what an equipment port is joined to, and supplies or refreshes the short line its figure
// is drawn along. Port figures and ports are paired by position: a figure's place among the
// owner's port children is its index in the owner's port list. The state query and the form query
// look up one figure this way, while the settling pass walks the children and rewrites their
// points.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) && n->data; }

// The owner of a port figure and the port it stands for, or null.
B_FigNode* ownerOf(B_FigNode* portFig, size_t* index) {
  if (!alive(portFig) || (portFig->kind & 0xFFFF) != FIG_KIND_PORT || (portFig->link & 1)) return nullptr;
  B_FigNode* owner = reinterpret_cast<B_FigNode*>(portFig->link);
  if (!alive(owner)) return nullptr;
  size_t k = 0;
  for (B_FigNode* c : hs::fig::children(owner)) {
    if ((c->kind & 0xFFFF) != FIG_KIND_PORT) continue;
    if (c == portFig) {
      // More port figures than ports can exist; a surplus one stands for nothing.
      if (k >= owner->data->ports.size()) return nullptr;
      *index = k;
      return owner;
    }
    ++k;
  }
  return nullptr;
}

int onPortState(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<ZFG_PortState*>(data);
  size_t i = 0;
  B_FigNode* owner = rec ? ownerOf(node, &i) : nullptr;
  if (!owner) return FIG_MSG_REFUSED;
  *rec = ZFG_PortState{};
  const FigPort& p = owner->data->ports[i];
  // The joint is stored as a figure number. If it no longer leads to a live figure, the port
  // reports as open, with partner -1 and conn 255.
  B_FigNode* partner = p.partner ? bfigNode(bfigGetNodeZum(owner), p.partner) : nullptr;
  const bool joined = partner && bfigIsAlive(partner);
  rec->partnerId = joined ? static_cast<int16_t>(p.partner) : -1;
  rec->conn = joined ? p.joint : 255;
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerKindMsg(FIG_KIND_PORT, ZFG_MSG_PORT_STATE, onPortState);
    hs::fig::registerMsg(ZFG_MSG_PORT_STATE, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
  }
} registrar;

}  // namespace

int zfigPortFigForm(B_FigNode* portFig, B_CFormVctPt* out) {
  size_t i = 0;
  B_FigNode* owner = out ? ownerOf(portFig, &i) : nullptr;
  if (!owner) return 0;
  // The caller's form is emptied only once the owner is found, so a return of 0 leaves it
  // untouched.
  out->SetNum(0);
  for (const tagRPT3& q : hs::fit::portLine(owner->data->ports[i])) out->Add(q);
  return 1;
}

namespace hs::fit {

std::vector<tagRPT3> portLine(const FigPort& p) {
  // The line ends at the port and starts ZFG_PORT_LEAD behind it: with direction (1,0,0) only x
  // differs between the two points.
  return {p.pos.Sub({p.dir.x * ZFG_PORT_LEAD, p.dir.y * ZFG_PORT_LEAD, p.dir.z * ZFG_PORT_LEAD}), p.pos};
}

void settlePortFigures(B_FigNode* owner) {
  if (!alive(owner)) return;
  size_t k = 0;
  for (B_FigNode* c : hs::fig::children(owner)) {
    if ((c->kind & 0xFFFF) != FIG_KIND_PORT || !c->data) continue;
    if (k >= owner->data->ports.size()) break;
    // The index advances even if the line is then rejected, so the following figures keep their
    // own ports.
    std::vector<tagRPT3> line = portLine(owner->data->ports[k++]);
    if (!hs::fig::pointsOk(line)) continue;
    hs::fig::noteChange(c);
    c->data->points = std::move(line);
    hs::fig::touch(c);
  }
}

}  // namespace hs::fit

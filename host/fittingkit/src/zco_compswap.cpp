// A placed component changed for another one in its place (see zco_compswap.h).
#include "zco_compswap.h"

#include <vector>

#include "bgb_danmen.h"
#include "figcopy.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

// The user attributes, which stay with the figure.
constexpr uint32_t kUserAlt = 0xB5E0u;

bool component(B_FigNode* n) {
  return n && bfigIsAlive(n) == 1 && n->data && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120);
}

int swap(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZCO_CompSwapRec*>(data);
  if (!r || !component(node) || !component(r->figure) || r->figure == node) return FIG_MSG_REFUSED;
  B_FigNode* other = r->figure;
  if (bfigNodeFounder(node) == other || bfigNodeFounder(other) == node) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  // The joints that held before: each joined port's place.
  std::vector<tagRPT3> joined;
  FigData* d = hs::fig::data(node);
  for (size_t i = 0; i < d->ports.size(); ++i)
    if (d->ports[i].partner) joined.push_back(d->ports[i].pos);
  for (size_t i = 0; i < d->ports.size(); ++i) hs::fig::disconnect(node, int(i));
  // The user attributes of its component members (an outlet in its box), in their order.
  std::vector<std::vector<uint8_t>> memberUser;
  for (B_FigNode* k : hs::fig::children(node)) {
    if (!component(k)) continue;
    auto it = k->data->altAttrs.find(kUserAlt);
    memberUser.push_back(it == k->data->altAttrs.end() ? std::vector<uint8_t>() : it->second.copy());
  }
  for (B_FigNode* k : hs::fig::children(node)) hs::fig::deleteFigure(k);
  const FigData& s = *hs::fig::data(other);
  d = hs::fig::data(node);
  d->code = s.code;
  d->points = s.points;
  d->attrs = s.attrs;
  // What stays with the figure: its user attributes and its links to the views of other
  // drawings (section views).
  auto stays = [](uint32_t k) { return k == kUserAlt || (k >= BGB_LINK_ATTR_FIRST && k <= BGB_LINK_ATTR_LAST); };
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> keep;
  for (const auto& [k, v] : d->altAttrs)
    if (stays(k)) keep.emplace_back(k, v);
  d->altAttrs = s.altAttrs;
  for (auto it = d->altAttrs.begin(); it != d->altAttrs.end();) {
    if (stays(it->first)) it = d->altAttrs.erase(it);
    else ++it;
  }
  for (const auto& [k, v] : keep) d->altAttrs[k] = v;
  hs::fig::noteAlternatesCopied(node);
  d->ports = s.ports;
  for (FigPort& p : d->ports) {
    p.partner = 0;
    p.partnerPort = -1;
  }
  // The other's members, copied below the figure.
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  for (B_FigNode* k : hs::fig::children(other)) {
    B_FigNode* const figs[1] = {k};
    BOB_CCopyParm parm;
    parm.figures = figs;
    parm.count = 1;
    B_FigNode* c = bobjCopy(sheet, 0, &parm, 0);
    if (!c) continue;
    baltAttach(node, c, 0);
    if (component(c)) {
      c->data->altAttrs.erase(kUserAlt);
      if (!memberUser.empty()) {
        if (!memberUser.front().empty()) c->data->altAttrs[kUserAlt] = memberUser.front();
        memberUser.erase(memberUser.begin());
      }
    }
  }
  hs::fig::touch(node);
  hs::fit::join(node);
  r->portsKept = 1;
  d = hs::fig::data(node);
  for (const tagRPT3& at : joined) {
    bool met = false;
    for (const FigPort& p : d->ports)
      if (p.partner && p.pos.Sub(at).Length() < hs::fit::kJoinTolerance) met = true;
    if (!met) r->portsKept = 0;
  }
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerKindMsg(0x50120, ZCO_MSG_COMP_SWAP, swap);
    hs::fig::registerKindMsg(0x60120, ZCO_MSG_COMP_SWAP, swap);
    hs::fig::registerMsg(ZCO_MSG_COMP_SWAP, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
  }
} s_registrar;

}  // namespace

// The slope record of a member (see member_slope.h).
#include "member_slope.h"

#include <cstring>

#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

int onSlope(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZFG_SlopeRec*>(data);
  if (!r || !node || bfigIsAlive(node) != 1 || !hs::fit::partOf(node)) return FIG_MSG_REFUSED;
  // The member lies on the polyline given over its whole length: a straight cut at its standard
  // length in plan is longer than that along its fall, and is not cut back again.
  if (r->form && r->form->GetNum() >= 2 && !hs::fit::reshape(node, r->form->Points(), true)) return FIG_MSG_REFUSED;
  uint8_t block[8] = {};
  std::memcpy(block, &r->flags, 4);
  std::memcpy(block + 4, &r->n, 2);
  bfigAltAttrDel(node, ZFG_ALT_SLOPE);
  BFG_AttrInfo info;
  info.length = sizeof block;
  info.kind = ZFG_ALT_SLOPE;
  return bfigAltAttrAdd(node, &info, block) == 1 ? 0 : FIG_MSG_REFUSED;
}

struct Registrar {
  Registrar() {
    for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
      hs::fig::registerKindMsg(k, ZFG_MSG_SLOPE, onSlope);
  }
} s_registrar;

}  // namespace

bool zfigBziGetSlope(B_FigNode* node, int32_t* flags, int16_t* n) {
  BFG_AttrInfo info;
  const void* a = node && bfigIsAlive(node) == 1 ? bfigAttr(node, ZFG_ALT_SLOPE, &info) : nullptr;
  if (!a || info.length < 6) return false;
  if (flags) std::memcpy(flags, a, 4);
  if (n) std::memcpy(n, static_cast<const uint8_t*>(a) + 4, 2);
  return true;
}

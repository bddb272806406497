// The kind change of a member (see member_kind.h).
#include "member_kind.h"

#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

bool memberKind(uint32_t k) { return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480; }

int setKind(B_FigNode* node, uint32_t, void* data) {
  if (!data || !node || bfigIsAlive(node) != 1 || !hs::fit::partOf(node)) return FIG_MSG_REFUSED;
  const uint32_t to = *static_cast<const uint32_t*>(data);
  // The value is tested unmasked, so one with bits set above the low 16 is refused and the OR
  // below cannot disturb the upper half.
  if (!memberKind(to)) return FIG_MSG_REFUSED;
  // noteChange stands before the write and touch after it; refusals return earlier, leaving the
  // node unmarked.
  hs::fig::noteChange(node);
  node->kind = (node->kind & ~0xFFFFu) | to;
  hs::fig::touch(node);
  return 0;
}

struct Registrar {
  Registrar() {
    for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
      hs::fig::registerKindMsg(k, ZFG_MSG_SET_KIND, setKind);
  }
} s_registrar;

}  // namespace

// The support-hardware test of a member (see zfg_support.h).
#include "zfg_support.h"

#include "figstore.h"
#include "figstore_internal.h"
#include "zbzi.h"

namespace {

int onIsSupport(B_FigNode* node, uint32_t, void*) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  Z_CBziComn part;
  if (part.SetNode(node) != 1) return 0;
  return (part.GetPartFlag() & 0x1000u) ? 1 : 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_IS_SUPPORT, onIsSupport); }
} registrar;

}  // namespace

// Figure message 0xC0052736 (see zfg_xparm.h).
#include "zfg_xparm.h"

#include <memory>

#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "zba_xbziparm.h"

namespace {

// Answers 1 only when the lookup by the member's code succeeds and gives rows; a failed lookup and
// an empty table both answer 0, while a dead figure or one without a code is refused.
int onHasMemberValues(B_FigNode* node, uint32_t, void*) {
  if (!hs::fit::partOf(node) || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  char code[13] = {0};
  if (!zfigBziGetBziCode(node, code)) return FIG_MSG_REFUSED;
  auto table = std::make_unique<ZbaXBziParm>();
  return table->GetXbziParm(code) == 0 && table->head.rows > 0 ? 1 : 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_HAS_MEMBER_VALUES, onHasMemberValues); }
} g_registrar;

}  // namespace

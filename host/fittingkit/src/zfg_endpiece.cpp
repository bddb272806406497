// The end-piece test of a member (see zfg_endpiece.h).
#include "zfg_endpiece.h"

#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"
#include "zbzi.h"

namespace {

int onIsEndPiece(B_FigNode* node, uint32_t, void*) {
  Z_CBziComn part;
  char code[16] = {};
  if (!node || bfigIsAlive(node) != 1 || !part.SetNodeData(node) || !part.GetBuzaiCode(code)) return 0;
  const size_t n = strnlen(code, sizeof code);
  if (n < 6) return 0;
  // The kind is judged by the last six characters alone: in a ten-character code the comparison
  // starts at index 4, so the leading family does not matter. Shorter codes than six were turned
  // away above.
  const char* kind = code + n - 6;
  return std::strcmp(kind, "D01SCV") == 0 || std::strcmp(kind, "D01SV6") == 0 ? 1 : 0;
}

struct Registrar {
  Registrar() {
    for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
      hs::fig::registerKindMsg(k, ZFG_MSG_IS_END_PIECE, onIsEndPiece);
  }
} registrar;

}  // namespace

// The per-figure checks of the representation commands (see asl_reprcheck.h).
#include "asl_reprcheck.h"

#include "figstore.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

namespace {

// The member's drawing when it is a live member of the figure kind: 1 single line, 2 double
// line; 0 for anything else.
int drawnAs(B_FigNode* node, uint32_t kind) {
  if (!node || bfigIsAlive(node) != 1 || bfigHandleID(node) != kind) return 0;
  Z_CBzi part(node, 1);
  return part.GetNode() ? part.GetTanFuku() : 0;
}

bool isSleeve(B_FigNode* node) {
  return bobjSend(node, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(node, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1;
}

}  // namespace

int pSSL_DblBzi(B_FigNode* node, void*) { return drawnAs(node, 0x600) == 2 ? 1 : 0; }
int pASL_DblBziExceptSleb(B_FigNode* node, void*) { return drawnAs(node, 0x500) == 2 && !isSleeve(node) ? 1 : 0; }
int pSSL_SingBzi(B_FigNode* node, void*) { return drawnAs(node, 0x600) == 1 ? 1 : 0; }
int pASL_SingBziExceptReib(B_FigNode* node, void*) {
  return drawnAs(node, 0x500) == 1 && bobjSend(node, ZFG_MSG_IS_REIB_PIPE, nullptr) != 1 ? 1 : 0;
}

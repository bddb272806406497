// The per-figure checks of the hiding commands (see asl_hidecheck.h).
#include "asl_hidecheck.h"

#include "codekit.h"
#include "figstore.h"
#include "zgb_hideset.h"

namespace {

// Answers 1 or 0 for a single figure, with 0 for a null or dead one. Kinds are compared by the
// whole handle id, without masking.
bool isUnit(B_FigNode* n) {
  const uint32_t k = bfigHandleID(n);
  return k == 0x50120 || k == 0x60120;
}

}  // namespace

int pASL_HideBziComp(B_FigNode* node, void*) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  const uint32_t k = bfigHandleID(node);
  return k == 0x500 || k == 0x600 || isUnit(node) ? 1 : 0;
}

int pASL_NotCompHide(B_FigNode* node, void*) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  if (!isUnit(node)) return 1;
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(bfigGetNodeZum(node));
  // A unit passes only when its drawing has settings with the equipment target on.
  return s && zgbHideSet(s)->target[ZGB_HIDE_EQUIPMENT] != 0 ? 1 : 0;
}

// The selection walks of the attribute commands (see AcmdAttrSel.h).
#include "AcmdAttrSel.h"

#include "bsel.h"
#include "figstore.h"

// Appends to `out` without clearing it first; with a null `out`, `accept` still runs on the
// figures.
int acmdAttrSelWalk(std::vector<B_FigNode*>* out, int (*accept)(B_FigNode*)) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (f && (!accept || accept(f)) && out) out->push_back(f);
  // On failure here `out` keeps the figures already appended, so check the result before using
  // them.
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  return 0;
}

int acmdSelCountCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  std::vector<B_FigNode*> all;
  // A failed walk has already freed the selection.
  if (acmdAttrSelWalk(&all) != 0) return BCD_CB_FREED;
  return all.empty() ? BCD_CB_REFUSE : BCD_CB_ACCEPT;
}

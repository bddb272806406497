// The selection deleted at once (bclb_selobj.h).
#include "bclb_selobj.h"

#include <vector>

#include "bgbsys.h"
#include "bsel.h"
#include "figstore.h"

int bclbSelObjDelete(int16_t zid, int flag) {
  (void)flag;
  if (!bgbZidToPtr(zid)) return -1;
  // The selection is read whole first: deleting a figure takes it out of the selection.
  std::vector<B_FigNode*> selected;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) == 0) {
    B_FigNode* f = nullptr;
    while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) selected.push_back(f);
    bselGetSelFigEnd(h);
  }
  bselExecSelFreeAll(zid);
  int deleted = 0;
  for (B_FigNode* f : selected)
    if (bfigIsAlive(f) == 1 && bobjDelete(f, 0) == 0) ++deleted;
  return deleted;
}

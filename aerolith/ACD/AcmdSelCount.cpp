// The count of the host's current selection for the selection checks of the steps.
#include "AcmdSelCount.h"

#include "bsel.h"

int acmdSelectionCount(int16_t zid, int* count) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return 0;
  }
  const int n = bselGetSelCount(zid);
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return 0;
  }
  if (count) *count = n;
  return 1;
}

// The removal of every take-off record from a figure, on its own so that the drawing plug-ins,
// which copy members onto result sheets, can strip the copies without the take-off's derivation.
#include "ACMDTANE_Hiroi.h"

#include "buser.h"

int acmdDelAllHiroiAttr(B_FigNode* figure) {
  if (!figure) return 0;
  int removed = 0;
  for (const int product : {5, 6})
    for (int id = ACD_HIROI_FIRST_ID; id <= ACD_HIROI_LAST_ID; ++id)
      removed += buserDeleteAttr(figure, product * 1000 + id) == 1 ? 1 : 0;
  return removed;
}

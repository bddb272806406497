// A composite figure broken into its pieces (see bobj_explode.h).
#include "bobj_explode.h"

#include "figstore.h"

int bobjExplode(B_FigNode* figure, int) {
  if (!figure || bfigIsAlive(figure) != 1) return 0;
  B_CAEAR<B_FigNode*> kids(8, 8);
  if (!bfigGetChildren(figure, &kids)) return 0;
  int freed = 0;
  for (uint32_t i = 0; i < kids.count; ++i) freed += baltDetach(*kids.GetAt(i));
  return freed;
}

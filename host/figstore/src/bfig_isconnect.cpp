// Whether a figure has connections (see bfig_isconnect.h).
#include "bfig_isconnect.h"

#include "figstore.h"

int bfigIsConnect(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  BFG_CEnumConnect links(node, 0);
  for (; links.GetKey() != 0; links.Next())
    if (links.GetNode()) return 1;
  return 0;
}

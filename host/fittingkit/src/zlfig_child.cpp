// A member's child figure of one kind (see zlfig_child.h).
#include "zlfig_child.h"

#include "figstore.h"

B_FigNode* zlfigGetChildNode(uint32_t kind, B_FigNode* member, int index) {
  if (!member || bfigIsAlive(member) != 1 || index < 0) return nullptr;
  int seen = 0;
  for (int i = 0;; ++i) {
    B_FigNode* c = bfigNodeChild(member, i);
    if (!c) return nullptr;
    if ((bfigHandleID(c) & 0xFFFF) != (kind & 0xFFFF)) continue;
    if (seen++ == index) return c;
  }
}

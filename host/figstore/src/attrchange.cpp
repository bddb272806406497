// figstore: message 58, a change of parts of the standard attribute of a figure and its members.
#include "figattrchange.h"

#include "figstore_internal.h"

namespace {

// Works down the tree: the node takes the flagged parts first, then its children by recursion, so
// members of nested groups change too.
void apply(B_FigNode* n, const BFG_AttrChange& c) {
  // Noted before the writes below, while the node still holds its old values.
  hs::fig::noteChange(n);
  FigData& d = *hs::fig::data(n);
  if (c.flags & BFG_ATTR_LINE_WIDTH) d.lineWidth = c.attr.lineWidth;
  if (c.flags & BFG_ATTR_LINE_TYPE) d.lineType = c.attr.lineType;
  if (c.flags & BFG_ATTR_COLOR) d.color = c.attr.color;
  for (B_FigNode* k : hs::fig::children(n)) apply(k, c);
}

int onSetAttr(B_FigNode* node, uint32_t, void* data) {
  const auto* c = static_cast<const BFG_AttrChange*>(data);
  constexpr uint32_t known = BFG_ATTR_LINE_WIDTH | BFG_ATTR_LINE_TYPE | BFG_ATTR_COLOR;
  // An empty mask or one unknown bit refuses the whole message before anything is written.
  if (!c || !c->flags || (c->flags & ~known) || !node || !bfigIsAlive(node) || !hs::fig::data(node))
    return FIG_MSG_REFUSED;
  apply(node, *c);
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(FIG_MSG_SET_ATTR, onSetAttr); }
} s_registrar;

}  // namespace

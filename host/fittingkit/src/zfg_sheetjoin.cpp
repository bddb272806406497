// Joining members across sheets by the inter-sheet connection setting.
#include "zfg_sheetjoin.h"

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"
#include "partengine_internal.h"

namespace {

bool equipment(B_FigNode* n) {
  return n && n->data && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120);
}

}  // namespace

// Applies the current sheet connection mode to each live part or equipment node; 1 means some node
// qualified, not that a join succeeded.
int zfigSetBziSetugoInfoArray(Z_CNodeArray* nodes, int, int) {
  if (!nodes) return 0;
  bool any = false;
  for (int i = 0; i < nodes->GetSize(); ++i) {
    B_FigNode* n = nodes->GetAt(i);
    if (!n || !bfigIsAlive(n) || (!hs::fit::partOf(n) && !equipment(n))) continue;
    any = true;
    // Only mode 0 unlinks; every other value joins.
    if (ZGB_sCSys.sheetConnectMode == 0) hs::fit::unlinkOtherSheets(n);
    else hs::fit::join(n);
  }
  return any ? 1 : 0;
}

// Counts the ports held in the part state; a node without one, or no longer alive, gives 0.
int zfigBziGetFlngCount(B_FigNode* node) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  return st && bfigIsAlive(node) ? static_cast<int>(st->ports.size()) : 0;
}

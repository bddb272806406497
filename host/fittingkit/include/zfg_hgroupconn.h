// The hidden-group connector: an entry of the host's connection table that puts members into
// the hidden group of an anchor member (the block ZFG_ALT_HGROUP of zfg_hgroup.h, which the
// drawing keeps with each member and its file). A route that replaces or continues a member
// makes one, enters it while a connection scope is open (`bfigConnectTblEntry` with own 1, so
// the table frees it), anchors it (`Set`) and adds each new member (`Add`); when the scope ends,
// every added member that is still alive takes the anchor's block. An anchor that has no hidden
// group yet gets a new one first: a block holding the next group number of its drawing (one
// above the highest that a member's block there starts with). Entered outside a connection scope
// the entry is applied and freed at once, so it must be entered inside one.
#pragma once
#include <cstdint>
#include <vector>

#include "figstore.h"

class ZFG_CSetHGroupConnect : public BFG_CConnect {
 public:
  // The anchor member; `mode` is kept for the caller (0 here).
  void Set(B_FigNode* anchor, int mode);
  void Add(B_FigNode* node);
  int Apply() override;
  B_FigNode* Anchor() const { return m_anchor; }

 private:
  B_FigNode* m_anchor = nullptr;
  int m_mode = 0;
  std::vector<B_FigNode*> m_nodes;
};

// fittingkit: joining members across the sheets of a drawing. The part engine re-joins a set of
// members by the inter-sheet connection setting (codekit ZGB_sCSys.sheetConnectMode): with the
// setting 0 their joints with figures on other sheets are opened, with any other setting their
// open ends are joined to what meets them on any sheet of the drawing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct B_FigNode;

// The host's array of figure nodes handed to the part engine.
class Z_CNodeArray {
 public:
  void Add(B_FigNode* node) { m_nodes.push_back(node); }
  int GetSize() const { return static_cast<int>(m_nodes.size()); }
  B_FigNode* GetAt(int i) const { return i >= 0 && i < GetSize() ? m_nodes[static_cast<size_t>(i)] : nullptr; }
  void RemoveAll() { m_nodes.clear(); }

 private:
  std::vector<B_FigNode*> m_nodes;
};

// Re-joins the members (and placed equipment) of the array by the inter-sheet setting, as
// above; figures that are no members are passed over. `mode` and `flag` are kept for the
// callers. 1 when the array held a live member or equipment, else 0.
int zfigSetBziSetugoInfoArray(Z_CNodeArray* nodes, int mode, int flag);
// The number of connection ends (flanges) of a part member; 0 for a figure that is none.
int zfigBziGetFlngCount(B_FigNode* node);

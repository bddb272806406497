// Walk of the top-level figures of one sheet, answered from the drawing's list of each sheet's
// figures instead of a walk of every figure of the drawing: a command that looks only at what it
// keeps on a sheet of its own (the copies a check shows, a sheet's marks) costs what that sheet
// holds, not what the drawing holds.
#pragma once
#include <cstdint>
#include <vector>

#include "figstore.h"

// The live top-level figures whose sheet is this one, in creation order, as BFG_CWalkTop on the
// sheet's drawing would meet them. Figures deleted during the walk are skipped; figures made
// during it are not walked. A null sheet walks nothing.
class BFG_CWalkSheet {
 public:
  explicit BFG_CWalkSheet(BGB_CSheet* sheet);
  // Only the figures of the 16-bit kind (the kind word's low half): what the sheet holds of that
  // kind, answered from the sheet's list of it, not from a walk of the sheet.
  BFG_CWalkSheet(BGB_CSheet* sheet, uint16_t kind);
  B_FigNode* Current() const { return cur; }
  B_FigNode* Next();   // the figure after the current one, null at the end
  B_FigNode* cur = nullptr;
  int index = 0;

 private:
  B_FigNode* settle();
  std::vector<B_FigNode*> m_found;
  size_t m_pos = 0;
};

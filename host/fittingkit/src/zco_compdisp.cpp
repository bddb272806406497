// Component display holder: starts empty and forgets its figures when it goes. The figures it
// names live in the drawing they were loaded into; the holder does not delete them.
#include "zco_compdisp.h"

ZCO_CCompDisp::ZCO_CCompDisp() : curIndex(-1) {}

ZCO_CCompDisp::~ZCO_CCompDisp() {
  nodes.clear();
  curIndex = -1;
}

B_FigNode* ZCO_CCompDisp::GetCurNode() const {
  if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= nodes.size()) return nullptr;
  return nodes[static_cast<std::size_t>(curIndex)];
}

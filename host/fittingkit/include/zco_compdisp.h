// The component display holder of the part engine: the figures of a component loaded for
// display, as a node list with the index of the current one (the figure of the last build).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct B_FigNode;

class ZCO_CCompDisp {
 public:
  ZCO_CCompDisp();
  ZCO_CCompDisp(const ZCO_CCompDisp&) = delete;
  ZCO_CCompDisp& operator=(const ZCO_CCompDisp&) = delete;
  virtual ~ZCO_CCompDisp();

  // The current figure; null when nothing is loaded.
  B_FigNode* GetCurNode() const;

  std::vector<B_FigNode*> nodes;   // figures of the loaded component
  int32_t curIndex;                // index into nodes, -1 none
};

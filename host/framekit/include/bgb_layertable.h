// The layer table of a drawing as a whole: taken from one drawing and given to another, so that
// the figures carried between the two find their layers by the same numbers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "figstore.h"

struct BGB_LayerEntry {
  int32_t number = 0;
  std::string name;   // CP932
  int32_t appNo = 0;  // application number (the layer's group)
  int32_t state = 0;
  uint32_t color = 0;
};

class BGB_CLayerTable {
 public:
  std::vector<BGB_LayerEntry> layers;
  // The layers of a group (application number).
  std::vector<BGB_LayerEntry> GetLayer(int32_t appNo) const;
};

class BGB_CZumLayer {
 public:
  explicit BGB_CZumLayer(BGB_CZum* zum) : m_zum(zum) {}
  // A copy of the drawing's layer table (empty for no drawing).
  BGB_CLayerTable GetLayerTable() const;
  // Makes the table the drawing's own; the two words are kept for the callers. 1, or 0 for no
  // drawing.
  int SetLayerTable(const BGB_CLayerTable& table, int a, int b);
  // Makes the layer of that layer kind and name (added when the drawing has none) the drawing's
  // active layer, on which new figures are drawn. 1, or 0 for no drawing.
  int SetActiveLayer(int32_t kind, const char* name);

 private:
  BGB_CZum* m_zum;
};

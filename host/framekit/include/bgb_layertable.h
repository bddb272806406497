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

// A layer group of a table: its application number and whether it came with a drawing the
// drawing refers to (a reference group), with the count of those references.
class BGB_CLayerGrp {
 public:
  int32_t appNo = 0;
  bool ref = false;
  int32_t refCnt = 0;
  bool IsRefGrp() const { return ref; }
  // The group's identifier (its application number); the word is kept for the callers.
  int32_t GetGrpID(int) const { return appNo; }
  int32_t GetRefCnt() const { return refCnt; }
  void ClearRefCnt() { refCnt = 0; }
};

class BGB_CLayerTable {
 public:
  std::vector<BGB_LayerEntry> layers;
  // The groups of the table, one for each application number its layers use (in the order the
  // layers first use them) and one for each reference group without layers.
  std::vector<BGB_CLayerGrp> groups;
  // The layers of a group (application number).
  std::vector<BGB_LayerEntry> GetLayer(int32_t appNo) const;
  int GetGrpNum() const { return static_cast<int>(groups.size()); }
  // The group at that index, null beyond the groups.
  BGB_CLayerGrp* GetGrp(int index);
  // Takes the group of that identifier out of the table (its layers stay until they are deleted
  // themselves): 1, or 0 when the table has no such group or it is still referenced (a count
  // above 0).
  int DelGrp(int32_t id);
  // Takes the layer of that number out of the table: 1, or 0 when it has none.
  int DeleteLayer(int32_t number);
};

// Marks the drawing's layer group of that application number as a reference group referenced
// `count` times (0 ends the mark): 1, or 0 for no drawing.
int bgbLayerGrpSetRef(BGB_CZum* zum, int32_t appNo, int32_t count);

class BGB_CZumLayer {
 public:
  explicit BGB_CZumLayer(BGB_CZum* zum) : m_zum(zum) {}
  // A copy of the drawing's layer table (empty for no drawing).
  BGB_CLayerTable GetLayerTable() const;
  // Makes the table the drawing's own, its reference groups with it; the two words are kept for
  // the callers. 1, or 0 for no drawing.
  int SetLayerTable(const BGB_CLayerTable& table, int a, int b);
  // Makes the layer of that layer kind and name (added when the drawing has none) the drawing's
  // active layer, on which new figures are drawn. 1, or 0 for no drawing.
  int SetActiveLayer(int32_t kind, const char* name);

 private:
  BGB_CZum* m_zum;
};

// The equipment records of a drawing's global settings: one per equipment kind (air
// conditioning, sanitary, electrical), each with the ceiling level that the placement of ceiling
// units and outlets works under and the upper floor level that risers reach up to.
#pragma once

struct BGB_CZum;

class ZGB_CZumSetubi {
 public:
  // The ceiling level in millimetres above the floor level (2700 in a new drawing).
  double GetCeilLevel() const { return m_ceilLevel; }
  void SetCeilLevel(double level) { m_ceilLevel = level; }
  // The level of the floor above in millimetres above the floor level (3800 in a new drawing).
  double GetUpperLevel() const { return m_upperLevel; }
  void SetUpperLevel(double level) { m_upperLevel = level; }

 private:
  double m_ceilLevel = 2700.0;
  double m_upperLevel = 3800.0;
};

// The equipment record of a drawing: equipment kind 5 (air conditioning) the first, 6
// (sanitary) the second and 4 (electrical) the third record; null for any other kind or a null
// drawing. A drawing that replaced a closed one at the same address starts from the defaults.
ZGB_CZumSetubi* zgbZumSetubiOf(BGB_CZum* zum, int equipKind);

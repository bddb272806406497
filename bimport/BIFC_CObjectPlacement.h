// One object placement of an IFC product as read: a local placement with the placement it is
// relative to and its relative axis, or the marks of a grid placement, of a product without a
// placement and of illegal data.
#pragma once
#include "BIFC_CGeometry.h"
#include "BIFC_Export.h"
#include "B_CIfcEntity.h"

class BIFC_CProductTree;

class BIFC_API BIFC_CObjectPlacement {
 public:
  // Kinds of a placement.
  enum { NOT_READ = -1, ILLEGAL = -2, LOCAL = 1, GRID = 2, ABSOLUTE = 3 };

  BIFC_CObjectPlacement() = default;
  BIFC_CObjectPlacement(const BIFC_CObjectPlacement&) = default;
  BIFC_CObjectPlacement& operator=(const BIFC_CObjectPlacement&) = default;
  ~BIFC_CObjectPlacement() = default;

  // Reads the placement of a product (its ObjectPlacement) or a placement entity itself.
  bool InitObject(const B_CIfcEntity& entity);
  // 2 the chain ends here, 0 an upper placement exists, -99 a grid placement.
  int CheckTop() const;
  // out := the placement this one is relative to: 0 done, 2 this is the top, -3 the upper
  // placement cannot be read, -99 a grid placement.
  int GetUpperObject(BIFC_CObjectPlacement& out) const;
  // out := the placement that `placement`'s PlacementRelTo names: the cached placement of the
  // node or one of its ancestors when it is theirs, else the one read from the entity.
  static bool IsRelplacement(BIFC_CProductTree* node, const BIFC_CObjectPlacement& placement,
                             BIFC_CObjectPlacement& out);

  int Kind() const { return m_nKind; }
  const BIFC_CAxis2Placement& Axis() const { return m_Axis; }

  int m_nKind = NOT_READ;
  B_CIfcEntity m_MyPlacement;
  B_CIfcEntity m_Upper;
  BIFC_CAxis2Placement m_Axis;
};

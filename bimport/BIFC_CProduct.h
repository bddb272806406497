// An IFC product as the import sees it (BIFC_CProduct): the entity with its product kind, its
// decomposition and containment relations (each asked of the toolkit once) and its placement;
// the descriptive texts of a spatial element (BIFC_CProductAttr); and the static helpers for
// property sets, type objects and attribute comparisons (BIFC_CProperty).
#pragma once
#include <vector>
#include "BIFC_CGeometry.h"
#include "BIFC_CObjectPlacement.h"
#include "BIFC_Export.h"
#include "B_CIfcEntity.h"
#include "mfc/afxstr.h"

class BIFC_CProject;

// The descriptive texts of a spatial element. Only GlobalId, Name, Description, ObjectType,
// LongName, CompositionType and Elevation are filled; the other fields are kept as declared.
class BIFC_API BIFC_CProductAttr {
 public:
  static constexpr double kNoValue = -1.7976931348623157e308;
  CString GlobalId;
  CString Reserved1;
  CString Name;
  CString Description;
  CString ObjectType;
  CString LongName;
  CString CompositionType;
  std::vector<CString> List1;
  std::vector<CString> List2;
  double Real1 = 0;
  CString Text1;
  CString Text2;
  double Real2 = 0;
  double Real3 = 0;
  CString Text3;
  double Elevation = kNoValue;   // millimetres
  int32_t Int1 = 0;
  double Real4 = 0;
  CString Text4;
  CString Text5;
  CString Text6;

  // Cuts a name read from the file to what a host sheet's name holds (BGB_SHEET_NAME_MAX bytes,
  // never inside a double-byte character): a name longer than that could only be shown cut, and
  // a huge one would be copied into every place a name goes.
  static void CutName(CString& name);
};

class BIFC_API BIFC_CProduct : public B_CIfcEntity {
 public:
  enum Type : int32_t {
    SITE = 0x101,
    BUILDING = 0x102,
    STOREY = 0x103,
    SPACE = 0x104,
    BUILDING_ELEMENT = 0x201,
    OPENING = 0x202,
    PROJECTION = 0x203,
    GRID = 0x300,
    PROXY = 0x400,
    OTHER_PRODUCT = 0x500,
    NOT_PRODUCT = 0xFFFE,
    NOT_SET = 0xFFFF,
  };

  BIFC_CProduct() = default;
  BIFC_CProduct(const B_CIfcEntity& entity, BIFC_CProject* project);
  BIFC_CProduct(const BIFC_CProduct& other);
  BIFC_CProduct& operator=(const BIFC_CProduct& other);
  ~BIFC_CProduct();

  Type GetType() const { return m_eType; }
  BIFC_CProject* Project() const { return m_pProject; }
  // Site, building, storey, and with `withSpace` a space.
  bool IsSpatial(bool withSpace) const;

  bool HasParts();
  bool GetPart(unsigned index, B_CIfcEntity& part);
  bool HasElements();
  int GetElementCount();
  bool GetElement(unsigned index, B_CIfcEntity& element);

  bool GetProductAttr(BIFC_CProductAttr& attr) const;
  bool GetProperty(class BIFC_CProperty& property) const;

  bool GetPlacement(BIFC_CObjectPlacement& out);
  bool IsPlacementSet() const { return m_sMyPlacement.Kind() != BIFC_CObjectPlacement::NOT_READ; }
  bool IsAbsoluteCoord() const { return m_sMyPlacement.Kind() == BIFC_CObjectPlacement::ABSOLUTE; }
  const BIFC_CAxis2Placement& GetAxis() const { return m_Axis; }
  void SetAxis(const BIFC_CAxis2Placement& axis) { m_Axis = axis; }

 protected:
  void SetProductInternal(const B_CIfcEntity& entity);

 private:
  friend class BIFC_CProductTree;
  Type m_eType = NOT_SET;
  BIFC_CProject* m_pProject = nullptr;
  B_CIfcEntities m_Parts;
  B_CIfcEntities m_Elements;
  bool m_bPartsRead = false;
  bool m_bElementsRead = false;
  // The members of the cached relations, walked once on first use (each distinct entity once,
  // in relation order): GetPart and GetElement answer by position from them.
  std::vector<B_CIfcEntity> m_PartList;
  std::vector<B_CIfcEntity> m_ElementList;
  bool m_bPartListRead = false;
  bool m_bElementListRead = false;
  BIFC_CAxis2Placement m_Axis;
  BIFC_CObjectPlacement m_sMyPlacement;
};

class BIFC_API BIFC_CProperty {
 public:
  static bool GetPSetEntity(const B_CIfcEntity& object, const char* typeName, B_CIfcEntity& out);
  static bool GetTypeEntity(const B_CIfcEntity& object, const char* typeName, B_CIfcEntity& out);
  static bool AttrIsEqual(const B_CIfcEntity& entity, const char* attribute, const char* text);
  static bool GetOwnerHistory(const B_CIfcEntity& entity, CString& out);
  static bool GetSiteAddress(const B_CIfcEntity& entity, CString& out);
  static bool GetBuildingAddress(const B_CIfcEntity& entity, CString& out);
};

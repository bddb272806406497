// Products: classification, decomposition and containment, descriptive texts; the property
// helpers.
#include "BIFC_CProduct.h"
#include <algorithm>
#include <cstdint>
#include "BIFC_CGeometry.h"
#include "BIFC_CLogManager.h"
#include "figstore.h"
#include "bgb_sheetlimits.h"
#include "win32/win32.h"

namespace {
const char kProduct[] = "BIFC_CProduct";
const char kProperty[] = "BIFC_CProperty";

// Compares without regard to case, so the type name may come in any letter case and still match
// the mixed-case names of the table below.
bool sameText(const CString& a, const char* b) { return a.CompareNoCase(b) == 0; }
}  // namespace

// ---- BIFC_CProduct ------------------------------------------------------------------------------

BIFC_CProduct::BIFC_CProduct(const B_CIfcEntity& entity, BIFC_CProject* project) : m_pProject(project) {
  SetProductInternal(entity);
}

// The base starts empty and SetProductInternal then assigns the handle and derives the type again
// from it. Copying an object that is not a product therefore reports INVALID_TYPE once more. The
// caches come along with their read flags, so the copy does not walk the relations again.
BIFC_CProduct::BIFC_CProduct(const BIFC_CProduct& other)
    : B_CIfcEntity(),
      m_eType(other.m_eType),
      m_pProject(other.m_pProject),
      m_Parts(other.m_Parts),
      m_Elements(other.m_Elements),
      m_bPartsRead(other.m_bPartsRead),
      m_bElementsRead(other.m_bElementsRead),
      m_PartList(other.m_PartList),
      m_ElementList(other.m_ElementList),
      m_bPartListRead(other.m_bPartListRead),
      m_bElementListRead(other.m_bElementListRead),
      m_Axis(other.m_Axis),
      m_sMyPlacement(other.m_sMyPlacement) {
  SetProductInternal(other);
}

// Unlike the copy constructor this takes the type over as it is, without classifying or logging. A
// new cached member has to be added both here and in the constructor's list, together with its
// read flag.
BIFC_CProduct& BIFC_CProduct::operator=(const BIFC_CProduct& other) {
  if (this == &other) return *this;
  B_CIfcEntity::operator=(other);
  m_eType = other.m_eType;
  m_pProject = other.m_pProject;
  m_Parts = other.m_Parts;
  m_Elements = other.m_Elements;
  m_bPartsRead = other.m_bPartsRead;
  m_bElementsRead = other.m_bElementsRead;
  m_PartList = other.m_PartList;
  m_ElementList = other.m_ElementList;
  m_bPartListRead = other.m_bPartListRead;
  m_bElementListRead = other.m_bElementListRead;
  m_Axis = other.m_Axis;
  m_sMyPlacement = other.m_sMyPlacement;
  return *this;
}

BIFC_CProduct::~BIFC_CProduct() = default;

// Exact type names are tried first, then inheritance from the narrower to the wider base. The
// order matters: IfcSite also inherits from IfcProduct and would end as OTHER_PRODUCT if the table
// came later. IfcWall is not in the table and becomes BUILDING_ELEMENT.
void BIFC_CProduct::SetProductInternal(const B_CIfcEntity& entity) {
  B_CIfcEntity::operator=(entity);
  static const struct {
    const char* name;
    Type type;
  } kByName[] = {{"IfcSite", SITE},
                 {"IfcBuilding", BUILDING},
                 {"IfcBuildingStorey", STOREY},
                 {"IfcSpace", SPACE},
                 {"IfcProjectionElement", PROJECTION},
                 {"IfcOpeningElement", OPENING},
                 {"IfcGrid", GRID},
                 {"IfcProxy", PROXY}};
  const CString type = B_CIfcEntity::GetType();
  for (const auto& row : kByName)
    if (sameText(type, row.name)) {
      m_eType = row.type;
      return;
    }
  if (IsInherit("IfcBuildingElement")) {
    m_eType = BUILDING_ELEMENT;
  } else if (IsInherit("IfcProduct")) {
    m_eType = OTHER_PRODUCT;
  } else {
    m_eType = NOT_PRODUCT;
    // The object stays constructed with its handle set; only the type and this message tell that
    // it is no product.
    BIFC_CLogManager::SpecifiedInfo(BIFC_CLogManager::UNEXPECTED_ERROR, kProduct, "SetProductInternal", "INVALID_TYPE",
                                    771);
  }
}

bool BIFC_CProduct::IsSpatial(bool withSpace) const {
  return m_eType == SITE || m_eType == BUILDING || m_eType == STOREY || (withSpace && m_eType == SPACE);
}

// m_Parts holds the relations, not the parts, so true means that a relation exists.
bool BIFC_CProduct::HasParts() {
  if (!m_bPartsRead) {
    // Set before the read, so an entity without parts is asked only once.
    m_bPartsRead = true;
    // Nesting is looked up only when the aggregation look-up answers false.
    if (!GetRelation("IfcRelAggregates", "RelatingObject", m_Parts))
      GetRelation("IfcRelNests", "RelatingObject", m_Parts);
  }
  return m_Parts.Count() > 0;
}

// The i-th part over all cached decomposition relations, in relation order. The relations'
// lists are walked once, on the first call, into a list of the distinct parts: reading every part
// by its index stays linear however long the lists are, and a part listed twice is one part.
bool BIFC_CProduct::GetPart(unsigned index, B_CIfcEntity& part) {
  if (!HasParts()) return false;
  if (!m_bPartListRead) {
    m_bPartListRead = true;
    // IfcRelDecomposes is the common base of IfcRelAggregates and IfcRelNests, so one call serves
    // whichever kind HasParts cached.
    GetRelatedEntityList("IfcRelDecomposes", "RelatedObjects", m_Parts, m_PartList);
  }
  // Past the end the answer is false and `part` is left alone, so a caller can count up until
  // false.
  if (index >= m_PartList.size()) return false;
  part = m_PartList[index];
  return true;
}

bool BIFC_CProduct::HasElements() {
  // A range test that relies on the order of the Type enumerators; a type outside SITE to SPACE is
  // refused before any relation is read.
  if (m_eType < SITE || m_eType > SPACE) return false;
  if (!m_bElementsRead) {
    m_bElementsRead = true;
    GetRelation("IfcRelContainedInSpatialStructure", "RelatingStructure", m_Elements);
  }
  return m_Elements.Count() > 0;
}

// The contained elements, walked once as the parts are: each distinct element once.
int BIFC_CProduct::GetElementCount() {
  if (!HasElements()) return 0;
  if (!m_bElementListRead) {
    m_bElementListRead = true;
    GetRelatedEntityList(nullptr, "RelatedElements", m_Elements, m_ElementList);
  }
  // Capped so that a huge list cannot turn into a negative count, which GetElement would convert
  // to a very large unsigned limit.
  return int(std::min<size_t>(m_ElementList.size(), size_t(INT32_MAX)));
}

bool BIFC_CProduct::GetElement(unsigned index, B_CIfcEntity& element) {
  // The count call also fills m_ElementList, so it has to come before the list is indexed.
  if (index >= unsigned(GetElementCount())) return false;
  element = m_ElementList[index];
  return true;
}

// Lengths are in bytes, and the cut falls between characters, never inside a double-byte one. With
// a limit of 5 and four double-byte characters (8 bytes), n runs 0, 2, 4; 4 + 2 exceeds 5, so 4
// bytes remain.
void BIFC_CProductAttr::CutName(CString& name) {
  if (size_t(name.GetLength()) <= BGB_SHEET_NAME_MAX) return;
  const char* t = name.GetString();
  size_t n = 0;
  while (n < BGB_SHEET_NAME_MAX) {
    const size_t step = IsDBCSLeadByte(BYTE(t[n])) && t[n + 1] ? 2 : 1;
    if (n + step > BGB_SHEET_NAME_MAX) break;
    n += step;
  }
  name = name.Left(int(n));
}

// The texts as they are read, the names cut to a sheet name's length.
bool BIFC_CProduct::GetProductAttr(BIFC_CProductAttr& attr) const {
  GetAttr("GlobalId", attr.GlobalId);
  if (GetAttr("Name", attr.Name)) BIFC_CProductAttr::CutName(attr.Name);
  GetAttr("Description", attr.Description);
  GetAttr("ObjectType", attr.ObjectType);
  // LongName and CompositionType are asked only of the spatial types; the test uses the same
  // enumerator range as HasElements.
  if (m_eType >= SITE && m_eType <= SPACE) {
    if (GetAttr("LongName", attr.LongName)) BIFC_CProductAttr::CutName(attr.LongName);
    GetAttr("CompositionType", attr.CompositionType);
  }
  if (m_eType == STOREY) {
    // The file's length unit is converted here: 3.5 with a factor of 1000 gives 3500, which then
    // passes through GetReasonableDouble. Without the attribute attr.Elevation is not assigned.
    double elevation = 0;
    if (GetAttr("Elevation", elevation))
      attr.Elevation = BIFC_CGeometry::GetReasonableDouble(elevation * BIFC_CGeometry::GetLengthToMM());
  }
  return true;
}

bool BIFC_CProduct::GetProperty(BIFC_CProperty&) const {
  BIFC_CLogManager::SpecifiedInfo(BIFC_CLogManager::UNSUPPORTED, kProduct, "GetProperty", "Not Implemented Yet", 770);
  return true;
}

bool BIFC_CProduct::GetPlacement(BIFC_CObjectPlacement& out) {
  // The placement is read on first use and kept; later calls skip InitObject once the kind is no
  // longer NOT_READ.
  if (m_sMyPlacement.Kind() == BIFC_CObjectPlacement::NOT_READ && !m_sMyPlacement.InitObject(*this)) {
    BIFC_CLogManager::Failed(kProduct, "GetPlacement", "m_sMyPlacement.InitObject()", 517);
    return false;
  }
  const int kind = m_sMyPlacement.Kind();
  // Grid and absolute placements are handed out as well, so a caller has to look at Kind() before
  // relying on the axis. `out` is assigned on success only.
  if (kind == BIFC_CObjectPlacement::LOCAL || kind == BIFC_CObjectPlacement::GRID ||
      kind == BIFC_CObjectPlacement::ABSOLUTE) {
    out = m_sMyPlacement;
    return true;
  }
  BIFC_CLogManager::Error(kProduct, "GetPlacement", "m_sMyPlacement is Illegal Type", 257);
  return false;
}

// ---- BIFC_CProperty -----------------------------------------------------------------------------

bool BIFC_CProperty::GetPSetEntity(const B_CIfcEntity& object, const char* typeName, B_CIfcEntity& out) {
  // The property sets are reached through the relations that name the object among their
  // RelatedObjects. The first definition of the wanted type or a subtype of it wins, in relation
  // order.
  B_CIfcEntities relations;
  if (!object.GetRelation("IfcRelDefinesByProperties", "RelatedObjects", relations)) return false;
  for (long i = 0; i < relations.Count(); ++i) {
    B_CIfcEntity relation;
    if (!relations.GetItem(i, relation)) break;
    // `out` doubles as the working handle of the search, so after a false answer it may hold a
    // definition of another type.
    if (relation.GetAttrEntity("RelatingPropertyDefinition", out) && out.IsInherit(typeName)) return true;
  }
  return false;
}

bool BIFC_CProperty::GetTypeEntity(const B_CIfcEntity& object, const char* typeName, B_CIfcEntity& out) {
  B_CIfcEntities relations;
  if (!object.GetRelation("IfcRelDefinesByType", "RelatedObjects", relations)) return false;
  for (long i = 0; i < relations.Count(); ++i) {
    B_CIfcEntity relation;
    // A relation that cannot be fetched ends the search instead of being skipped.
    if (!relations.GetItem(i, relation)) break;
    if (relation.GetAttrEntity("RelatingType", out) && out.IsInherit(typeName)) return true;
  }
  return false;
}

bool BIFC_CProperty::AttrIsEqual(const B_CIfcEntity& entity, const char* attribute, const char* text) {
  // A named object, because the scope lasts until the function returns and the message below is
  // then nested under this entity. If the entity is already the innermost scope, nothing is opened
  // or closed.
  BIFC_CLogManager scope(entity, false);
  CString value;
  if (!entity.GetAttr(attribute, value)) {
    CString why;
    why.Format("\"%s\" Not Exist", attribute ? attribute : "");
    // A missing attribute gives false just as a different text does; only the log tells the two
    // apart.
    BIFC_CLogManager::SpecifiedInfo(BIFC_CLogManager::UNEXPECTED_ERROR, kProperty, "AttrIsEqual", why, 515);
    return false;
  }
  // A null `text` is compared as an empty one, so it matches an empty attribute value.
  return value.CompareNoCase(text ? text : "") == 0;
}

namespace {
bool notImplemented(const B_CIfcEntity& entity, const char* method) {
  BIFC_CLogManager scope(entity, false);
  // Code -1 keeps the message to the import log; a code of 0 or more would also add a user line to
  // the item log.
  BIFC_CLogManager::Unsupported(kProperty, method, "Not Implemented Yet", -1);
  return false;
}
}  // namespace

bool BIFC_CProperty::GetOwnerHistory(const B_CIfcEntity& e, CString&) { return notImplemented(e, "GetOwnerHistory"); }
bool BIFC_CProperty::GetSiteAddress(const B_CIfcEntity& e, CString&) { return notImplemented(e, "GetSiteAddress"); }
bool BIFC_CProperty::GetBuildingAddress(const B_CIfcEntity& e, CString&) {
  return notImplemented(e, "GetBuildingAddress");
}

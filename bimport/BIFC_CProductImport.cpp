// Products of the import run: the type table, the host product id, roofs and ceilings, and the
// openings, projections and coverings of a product.
#include "BIFC_CProductImport.h"
#include "BIFC_CLogManager.h"

namespace {
const char kClass[] = "BIFC_CProductImport";

// PredefinedType of the entity, or of its type object of that type.
bool predefinedIs(const B_CIfcEntity& entity, const char* typeObject, const char* value) {
  // The entity's own value decides whenever it can be read; the type object is asked only when it
  // cannot. A slab that says FLOOR is therefore no roof even if its type says ROOF. Letter case
  // does not matter, and false is returned when neither has a value.
  CString t;
  if (!entity.GetAttr("PredefinedType", t)) {
    B_CIfcEntity type;
    if (!BIFC_CProperty::GetTypeEntity(entity, typeObject, type) || !type.GetAttr("PredefinedType", t)) return false;
  }
  return t.CompareNoCase(value) == 0;
}

// The members of the named attribute of every relation found, appended to out.
bool relatedOf(const B_CIfcEntity& entity, const char* relation, const char* relating, const char* related,
               bool list, const char* method, std::vector<B_CIfcEntity>& out) {
  // The result tells whether out holds anything at the end, including entries from before the
  // call, so callers that rely on it should pass an empty vector.
  B_CIfcEntities relations;
  if (!entity.GetRelation(relation, relating, relations)) return false;
  for (long i = 0; i < relations.Count(); ++i) {
    B_CIfcEntity r, e;
    // A relation that cannot be fetched ends the walk, but the members gathered so far are kept.
    if (!relations.GetItem(i, r)) break;
    // A list attribute is appended to out directly, while a single one lands in e and is pushed
    // below. A relation lacking the attribute is logged and the next one is still read.
    const bool found = list ? r.GetAttrEntities(related, out) : r.GetAttrEntity(related, e);
    if (!found) {
      CString why;
      why.Format("%s Not Exist", related);
      BIFC_CLogManager::Illegal(kClass, method, why, 515);
    } else if (!list) {
      out.push_back(e);
    }
  }
  return !out.empty();
}
}  // namespace

// GetPID indexes this table by figure type, so the rows must keep the order of that enumeration;
// EgaraFlags relies on the same positions. The second value is the host product id, -1 where there
// is none, and the third the record flags, whose low 16 bits stay zero for the bits added per
// kind. The flags of the opening row are also compared literally in firstSolidFace.
const BIFC_CProductImport::CTypeTable BIFC_CProductImport::BIFC_aType[35] = {
    {"IfcSite", int32_t(0xFFFF0000u), 0x00030000},
    {"IfcColumn", 1, 0x01010000},
    {"IfcWall", 2, 0x01020000},
    {"IfcSlab", 4, 0x01040000},
    {"IfcBeam", 3, 0x01050000},
    {"IfcCovering", 0x10002, 0x01060000},
    {"IfcDoor", 0x20000, 0x01070000},
    {"IfcWindow", 0x20000, 0x01080000},
    {"IfcBuildingElementProxy", -1, 0x01090000},
    {"IfcCurtainWall", -1, 0x010A0000},
    {"IfcMember", -1, 0x010B0000},
    {"IfcPlate", -1, 0x010C0000},
    {"IfcRailing", -1, 0x010D0000},
    {"IfcRamp", 0x30002, 0x010E0000},
    {"IfcRampFlight", 0x30002, 0x010F0000},
    {"IfcRoof", -1, 0x01100000},
    {"IfcStair", 0x30001, 0x01110000},
    {"IfcStairFlight", 0x30001, 0x01120000},
    {"IfcOpeningElement", -1, 0x00060000},
    {"IfcProjectionElement", -1, 0x00050000},
    {"IfcReinforcingBar", -1, 0x03010000},
    {"IfcReinforcingMesh", -1, 0x03020000},
    {"IfcTendon", -1, 0x03030000},
    {"IfcTendonAnchor", -1, 0x03040000},
    {"IfcBuildingElementPart", -1, 0x03050000},
    {"IfcFooting", -1, 0x03060000},
    {"IfcPile", -1, 0x03070000},
    {"IfcDistributionElement", -1, 0x02010000},
    {"IfcElementAssembly", -1, 0x02020000},
    {"IfcFurnishingElement", -1, 0x02030000},
    {"IfcTransportElement", -1, 0x02040000},
    {"IfcVirtualElement", -1, 0x02050000},
    {"IfcPort", -1, 0x02060000},
    {"IfcAnnotation", -1, 0x02070000},
    {"IfcDiscreteAccessory", -1, 0x04010000},
};

int32_t BIFC_CProductImport::GetPID() const {
  // Tested before the table is indexed, because an unknown type has no row to read.
  if (m_eFigType == Unknown) {
    BIFC_CLogManager::Report(kClass, "GetPID", "Unknown == m_eFigType");
    return -1;
  }
  // The covering row holds only 0x10002, so the ceiling id has to be decided here.
  if (m_eFigType == Covering) return IsCeiling() ? 0x10001 : 0x10002;
  // A slab whose predefined type is ROOF gets the roof row's -1 instead of the slab's 4. This also
  // changes VoidsOut, which is false for 4 but true for -1.
  if (IsRoof()) return BIFC_aType[Roof].pid;
  return BIFC_aType[m_eFigType].pid;
}

bool BIFC_CProductImport::IsRoof() const {
  if (m_eFigType == Roof) return true;
  if (m_eFigType == Slab) return predefinedIs(*this, "IfcSlabType", "ROOF");
  return false;
}

bool BIFC_CProductImport::IsCeiling() const {
  // The type is compared first, so PredefinedType is read only for coverings.
  return m_eFigType == Covering && predefinedIs(*this, "IfcCoveringType", "CEILING");
}

bool BIFC_CProductImport::HasOpeningElements(B_CIfcEntities& relations) const {
  // Both tests are needed: a successful query with an empty result also counts as having no
  // openings.
  return GetRelation("IfcRelVoidsElement", "RelatingBuildingElement", relations) && relations.Count() > 0;
}

bool BIFC_CProductImport::HasProjectionElements(B_CIfcEntities& relations) const {
  return GetRelation("IfcRelProjectsElement", "RelatingElement", relations) && relations.Count() > 0;
}

bool BIFC_CProductImport::GetOpeningElements(std::vector<B_CIfcEntity>& out) const {
  return relatedOf(*this, "IfcRelVoidsElement", "RelatingBuildingElement", "RelatedOpeningElement", false,
                   "GetOpeningElements", out);
}

bool BIFC_CProductImport::GetProjectionElements(std::vector<B_CIfcEntity>& out) const {
  return relatedOf(*this, "IfcRelProjectsElement", "RelatingElement", "RelatedFeatureElement", false,
                   "GetProjectionElements", out);
}

bool BIFC_CProductImport::GetCoveringElements(std::vector<B_CIfcEntity>& out) const {
  // Unlike openings and projections, one covering relation can name several elements, hence the
  // list form.
  return relatedOf(*this, "IfcRelCoversBldgElements", "RelatingBuildingElement", "RelatedCoverings", true,
                   "GetCoveringElements", out);
}

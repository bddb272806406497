// Products of the import run: the representation chosen for import and the building-element
// check.
#include <map>
#include "BIFC_CLogManager.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProductTree.h"
#include "BIFC_CProject.h"
#include "BIFC_CRepresentation.h"
#include "BIFC_CSweptFig.h"

namespace {
// Classifies a product by the type table, picks the one representation the import will use, and
// decides whether the product is simple enough to become a host building element. The constructor
// does the first two steps in that order, and the result stays in m_eFigType and m_pRepData.
// BuzaiCheck reads both later and treats a null m_pRepData as a refusal.
const char kClass[] = "BIFC_CProductImport";
}  // namespace

BIFC_CProductImport::BIFC_CProductImport(const B_CIfcEntity& entity, BIFC_CProject* project)
    : BIFC_CProduct(entity, project) {
  // The first matching row wins and its index becomes the FigType, so the rows and the enumerators
  // must keep the same order. IsInherit also accepts subtypes, so a supertype's row placed earlier
  // would catch them.
  for (int i = 0; i < int(std::size(BIFC_aType)); ++i)
    if (IsInherit(BIFC_aType[i].type)) {
      m_eFigType = FigType(i);
      break;
    }
  // This has to follow the loop, because it tests m_eFigType for Annotation.
  ChooseRepresentation();
}

BIFC_CProductImport::BIFC_CProductImport(const BIFC_CProductImport& other)
    : BIFC_CProduct(other), m_eFigType(other.m_eFigType), m_pRepData(other.m_pRepData) {}

BIFC_CProductImport& BIFC_CProductImport::operator=(const BIFC_CProductImport& other) {
  if (this == &other) return *this;
  BIFC_CProduct::operator=(other);
  m_eFigType = other.m_eFigType;
  m_pRepData = other.m_pRepData;
  return *this;
}

BIFC_CProductImport::~BIFC_CProductImport() { delete m_pRepData; }

void BIFC_CProductImport::ChooseRepresentation() {
  if (m_eFigType == Annotation) {
    BIFC_CLogManager::Unsupported(kClass, "constructor", "Annotation Not Supported", 773);
    return;
  }
  B_CIfcEntity shape;
  if (!GetAttrEntity("Representation", shape)) {
    // Grids and spatial elements may well have no shape of their own, so only other products are
    // reported.
    if (GetType() != GRID && !IsInherit("IfcSpatialStructureElement"))
      BIFC_CLogManager::Report(kClass, "constructor", "Representation Not Exist");
    return;
  }
  std::vector<B_CIfcEntity> reps;
  if (!shape.GetAttrEntities("Representations", reps)) {
    BIFC_CLogManager::Illegal(kClass, "constructor", "Representations Not Exist", 515);
    return;
  }
  if (reps.empty()) {
    BIFC_CLogManager::AddUserInfo("図形データがありませんでした。");
    return;
  }
  BIFC_CProject* project = Project();
  bool setSeen = false, errorWritten = false;
  std::map<int, BIFC_CRepresentation*> candidates;   // by representation type
  for (const B_CIfcEntity& rep : reps) {
    const int t = BIFC_CRepresentation::Type(rep);
    // These types are never candidates. They are remembered only so that the final message can
    // name the reason when nothing else is found.
    if (t == 2 || t == 3) {
      setSeen = true;
      continue;
    }
    const bool facetation = GetType() == SITE && BIFC_CProperty::AttrIsEqual(rep, "RepresentationIdentifier", "Facetation");
    if (!BIFC_CRepresentation::IsBody(rep) && t != 12 && !facetation) continue;
    if (!project || (!project->IsModel(rep) && !project->CheckGeoEqualToModel(rep))) continue;
    BIFC_CLogManager scope(rep, false);
    auto* r = new BIFC_CRepresentation(rep);
    const int level = r->AbilityLevel();
    // Level -1 writes its own error, and errorWritten then holds back the general message below. A
    // level of 0 is dropped without a message here.
    if (level == -1) {
      BIFC_CLogManager::Illegal(kClass, "constructor", "Has No IfcRepresentationItem", -1);
      errorWritten = true;
      delete r;
    } else if (level <= 0) {
      delete r;
    } else {
      // A later representation of the same type replaces the earlier one. On the first of its
      // type, candidates[t] creates a null entry, and deleting null does nothing.
      delete candidates[t];
      candidates[t] = r;
    }
  }
  if (candidates.empty()) {
    if (errorWritten) return;
    if (setSeen) BIFC_CLogManager::Unsupported(kClass, "constructor", "GeometricSet Not Supported", 773);
    else BIFC_CLogManager::Failed(kClass, "constructor", "No Representable Data", 259);
    return;
  }
  BIFC_CRepresentation* best = nullptr;
  for (auto& [type, r] : candidates)
    if (!best || r->AbilityLevel() >= best->AbilityLevel()) best = r;
  for (auto& [type, r] : candidates)
    if (r != best) delete r;
  m_pRepData = best;
}

bool BIFC_CProductImport::SlabRule(BIFC_CPlacingParm& parm) const {
  // m_pRepData is used untested, so callers must have checked it, as BuzaiCheck does.
  const BIFC_CSweptAreaSolid_Item* item = m_pRepData->GetOnly1SweptItem();
  if (IsRoof() || !item || item->GetSweepType() != BIFC_CSweptAreaSolid_Item::SWEEP_EXTRUDED || !parm.m_pTree)
    return false;
  BIFC_CProductImport& self = const_cast<BIFC_CProductImport&>(*this);
  if (!m_pRepData->IsVertical(self, *parm.m_pTree)) return false;
  BIFC_CSweptFigP fig;
  if (!item->GetSweptFig(false, fig)) return false;
  // The outline may have 4 to 29 points, both included: a triangle is refused, and so is an
  // outline of 30.
  return fig.vBasePoint.size() >= 4 && fig.vBasePoint.size() <= 29;
}

bool BIFC_CProductImport::BuzaiCheck(BIFC_CPlacingParm& parm) {
  if (!m_pRepData || !parm.m_pTree) return false;
  const BIFC_CSweptAreaSolid_Item* item = m_pRepData->GetOnly1SweptItem();
  // The shape must be a single swept item with an ability level of at least 80, so 79 is refused.
  if (!item || item->AbilityLevel() < 80) return false;
  const bool extruded = item->GetSweepType() == BIFC_CSweptAreaSolid_Item::SWEEP_EXTRUDED;
  const BIFC_CProfileDef& profile = item->GetProfile();
  bool ok = false;
  switch (m_eFigType) {
    case Column:
      ok = extruded && (profile.PType() == 9 || profile.IsRectangle()) && m_pRepData->IsVertical(*this, *parm.m_pTree);
      break;
    case Wall:
      ok = m_pRepData->IsVertical(*this, *parm.m_pTree) && extruded && (profile.IsTrapezium() || profile.IsArcW());
      break;
    case Beam: ok = profile.IsRectangle() && item->IsPerpendicularExtrude(); break;
    case Slab: ok = SlabRule(parm); break;
    // A ceiling must pass the same outline and extrusion limits as a slab, and other coverings are
    // refused.
    case Covering: ok = IsCeiling() && SlabRule(parm); break;
    default: return false;
  }
  if (!ok || HasParts()) return false;
  B_CIfcEntities relations;
  if (HasOpeningElements(relations) || HasProjectionElements(relations)) return false;
  std::vector<B_CIfcEntity> coverings;
  GetCoveringElements(coverings);
  for (const B_CIfcEntity& c : coverings) {
    BIFC_CProductImport covering(c, Project());
    // Only a covering that has a representation and is not a ceiling blocks the product.
    if (!covering.IsCeiling() && covering.ValidFig()) return false;
  }
  return true;
}

// The representation container: reading an IfcShapeRepresentation into its items, the item
// factory, the combined ability level and its user sentence, and the walk over the items'
// output groups.
#include "BIFC_CRepresentation.h"
#include <algorithm>
#include <cstring>
#include "BIFC_CClipping.h"
#include "BIFC_CLogManager.h"
#include "BIFC_CProduct.h"
#include "B_CIfcEntity.h"

namespace {
struct RepTypeName {
  BIFC_CRepresentation::RepType type;
  const char* text;
};
// Type() searches this table without regard to case. A text that is not listed gives REP_NONE, and
// the constructor then reads no items.
const RepTypeName kRepTypes[] = {
    {BIFC_CRepresentation::REP_CURVE2D, "Curve2D"},
    {BIFC_CRepresentation::REP_GEOMETRIC_SET, "GeometricSet"},
    {BIFC_CRepresentation::REP_GEOMETRIC_CURVE_SET, "GeometricCurveSet"},
    {BIFC_CRepresentation::REP_ANNOTATION2D, "Annotation2D"},
    {BIFC_CRepresentation::REP_SURFACE_MODEL, "SurfaceModel"},
    {BIFC_CRepresentation::REP_SOLID_MODEL, "SolidModel"},
    {BIFC_CRepresentation::REP_SWEPT_SOLID, "SweptSolid"},
    {BIFC_CRepresentation::REP_BREP, "Brep"},
    {BIFC_CRepresentation::REP_CSG, "CSG"},
    {BIFC_CRepresentation::REP_CLIPPING, "Clipping"},
    {BIFC_CRepresentation::REP_ADVANCED_SWEPT_SOLID, "AdvancedSweptSolid"},
    {BIFC_CRepresentation::REP_BOUNDING_BOX, "BoundingBox"},
    {BIFC_CRepresentation::REP_SECTIONED_SPINE, "SectionedSpine"},
    {BIFC_CRepresentation::REP_MAPPED, "MappedRepresentation"},
};

// The sentence of a level that has one of its own; null for the others.
const char* levelSentence(int level) {
  switch (level) {
    case 75: return "元の立体を一部カットする処理で、新たな面が生成されました。確認してください。";
    case 70: return "中空部分を持つ立体データですが、空洞は無視して展開しています。";
    case 60: return "面のデータが一部、穴を持っていますが、穴は無視して展開しています。";
    case 55: return "元の立体を一部カットする処理を行うため、立体を分割しました。確認してください。";
    case 50:
      return "一部の要素について、元の立体からカットする部分のデータがありますが、完全に処理できていない可能性があります。";
    case 40:
      return "一部の要素について、元の立体からカットする部分のデータがありますが、処理せずに元の立体のまま展開しています。";
    case 30: return "元の立体からカットする部分のデータがありますが、完全に処理できていない可能性があります。";
    case 20: return "元の立体からカットする部分のデータがありますが、処理せずに元の立体のまま展開しています。";
    case 18: return "ベジェ曲線を折れ線に補間した部分が、正確でない可能性があります。確認してください。";
    default: return nullptr;
  }
}
}  // namespace

// ---- items ------------------------------------------------------------------------------------

bool BIFC_CRepItem::GetZVect(BIFC_CVect&) const { return false; }

// The answer of an item without output. The walks in GetFigConv() and in the mapped item take -1
// as the sign to go on to the next item.
int BIFC_CRepItem::GetFig(unsigned, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  figures.clear();
  polyhedra.clear();
  return -1;
}

// Compares the name given to the constructor, not the exact entity type: extruded and revolved
// solids both answer to IfcSweptAreaSolid. The static_casts further down rest on this name, so a
// name must stay tied to its class.
bool BIFC_CRepItem::IsType(const char* name) const { return name && std::strcmp(m_pTypeName, name) == 0; }

// Returns a new item in each case, never null, and the caller owns it. Tests go by inheritance, so
// subtypes reach the class of their base type.
BIFC_CRepItem* BIFC_CRepItem::ItemFromEntity(const B_CIfcEntity& entity) {
  // Lives until the item is built, so items read inside its constructor, such as those of a mapped
  // representation, are counted as nested in it.
  const BIFC_CNestingGuard nesting(entity);
  if (nesting.TooDeep()) {
    BIFC_CLogManager::Illegal("BIFC_CRepItem", "ItemFromEntity", "Items Nested Too Deep", 513);
    BIFC_CRepItem* item = new BIFC_CRepItem();
    item->m_nReason = -3;
    return item;
  }
  if (entity.IsInherit("IfcBoundingBox")) return new BIFC_CBoudingBox_Item(entity);
  if (entity.IsInherit("IfcSweptAreaSolid")) return new BIFC_CSweptAreaSolid_Item(entity);
  if (entity.IsInherit("IfcFaceBasedSurfaceModel") || entity.IsInherit("IfcShellBasedSurfaceModel"))
    return new BIFC_CSurfaceModel_Item(entity);
  if (entity.IsInherit("IfcManifoldSolidBrep")) return new BIFC_ManifoldSolidBrep_Item(entity);
  if (entity.IsInherit("IfcMappedItem")) return new BIFC_CMappedItem_Item(entity);
  if (entity.IsInherit("IfcBooleanClippingResult")) return new BIFC_CBooleanClippingResult_Item(entity);
  if (entity.IsInherit("IfcHalfSpaceSolid")) return new BIFC_CHalfSpaceSolid_Item(entity);
  if (entity.IsInherit("IfcTextLiteral")) return new BIFC_CTextLiteral_Item(entity);
  if (entity.IsInherit("IfcGeometricSet")) return new BIFC_CGeometricSet_Item(entity);
  BIFC_CLogManager::Unsupported("BIFC_CRepItem", "ItemFromEntity", "NOT IMPLEMENTED", 769);
  // An unsupported item still takes its place in the list, so its level and reason count in those
  // of the whole representation.
  return new BIFC_CRepItem();
}

BIFC_CTextLiteral_Item::BIFC_CTextLiteral_Item(const B_CIfcEntity&) : BIFC_CRepItem("IfcTextLiteral") {
  // The entity is not read. Beside an item of a different level, this low value makes the level of
  // the representation 15.
  m_nAbilityLevel = 1;
}

BIFC_CGeometricSet_Item::BIFC_CGeometricSet_Item(const B_CIfcEntity&) : BIFC_CRepItem("IfcGeometricSet") {
  m_nAbilityLevel = 2;
}

// ---- the representation -----------------------------------------------------------------------

BIFC_CRepresentation::BIFC_CRepresentation(const B_CIfcEntity& rep) {
  BIFC_CLogManager scope(rep, false);
  // The early returns leave the list empty, which AbilityLevel() reports as -1 and Reason() as -3.
  if (!rep.IsInherit("IfcShapeRepresentation")) return;
  m_eType = Type(rep);
  if (m_eType == REP_NONE) return;
  std::vector<B_CIfcEntity> items;
  if (!rep.GetAttrEntities("Items", items) || items.empty()) return;
  for (const B_CIfcEntity& item : items) {
    BIFC_CLogManager itemScope(item, false);
    // The factory gives no null and the destructor deletes the items, so the loops over the list
    // need no test.
    m_vItems.push_back(BIFC_CRepItem::ItemFromEntity(item));
  }
}

BIFC_CRepresentation::~BIFC_CRepresentation() {
  for (BIFC_CRepItem* item : m_vItems) delete item;
  m_vItems.clear();
}

BIFC_CRepresentation::RepType BIFC_CRepresentation::Type(const B_CIfcEntity& rep) {
  CString text;
  if (!rep.GetAttr("RepresentationType", text)) return REP_NONE;
  for (const RepTypeName& t : kRepTypes)
    if (text.CompareNoCase(t.text) == 0) return t.type;
  return REP_NONE;
}

bool BIFC_CRepresentation::IsBody(const B_CIfcEntity& rep) {
  return BIFC_CProperty::AttrIsEqual(rep, "RepresentationIdentifier", "Body");
}

// A single item, or items that agree, give their own level. A mixture is judged by its lowest
// level, turned into one whose sentence speaks of part of the elements.
int BIFC_CRepresentation::AbilityLevel() const {
  if (m_vItems.empty()) return -1;
  if (m_vItems.size() == 1) return m_vItems.front()->AbilityLevel();
  int lo = 100, hi = 0;
  for (const BIFC_CRepItem* item : m_vItems) {
    lo = std::min(lo, item->AbilityLevel());
    hi = std::max(hi, item->AbilityLevel());
  }
  if (lo == hi) return lo;
  switch (lo) {
    case 18: case 40: case 50: case 60: case 70: case 80: case 90: case 100: return lo;
    // The sentences of 20 and 30 speak of the whole body, those of 40 and 50 of some elements.
    // Levels 20 and 100 together therefore give 40, while 0 and 90 together give 15.
    case 20: return 40;
    case 30: return 50;
    default: return 15;
  }
}

int BIFC_CRepresentation::Reason() const {
  if (m_vItems.empty()) return -3;
  int reason = 100;
  for (const BIFC_CRepItem* item : m_vItems) reason = std::min(reason, item->Reason());
  return reason;
}

// Writes the sentence for the user and returns false when there is nothing to tell (levels 80, 90
// and 100). Levels without a sentence of their own are told as cause and outcome. The text has to
// come in empty, because the outcome is appended to it.
bool BIFC_CRepresentation::GetErrorLogString(CString& text) const {
  const int level = AbilityLevel();
  if (const char* sentence = levelSentence(level)) {
    text = sentence;
    return true;
  }
  if (level == 80 || level == 90 || level == 100) return false;
  switch (Reason()) {
    case 10: text = "一部のデータが未サポートの形式だったため"; break;
    case -5: case -4: text = "予期しないエラーが発生し"; break;
    case -3: text = "不正なデータが存在したため"; break;
    case -2: case -1: text = "未サポートの形式のデータが存在したため"; break;
    default: break;
  }
  if (!text.IsEmpty()) text += "、";
  switch (level) {
    case 0: text += "図形の展開ができませんでした。"; break;
    case 5: text += "不完全な展開状態です。"; break;
    case 10: text += "具体的な形状は展開出来ず、立体全体を包含する直方体が配置されています。"; break;
    case 13: text += "一部の要素が欠けた状態で展開されています。"; break;
    case 15: text += "一部の要素が正しく展開されていない状態です。"; break;
    // Assigned, not appended: a level without an outcome here, such as the -1 of an empty
    // representation, drops the cause and gets this general sentence.
    default: text = "予期しないエラーが発生し、正しく処理できていない可能性があります。"; break;
  }
  return true;
}

void BIFC_CRepresentation::SetSweepVoidsOut(bool voidsOut) {
  for (BIFC_CRepItem* item : m_vItems) item->SetSweepVoidsOut(voidsOut);
}

BIFC_CSweptFig::BaseType BIFC_CRepresentation::GetSweepBaseKind() const {
  if (m_vItems.size() != 1) return BIFC_CSweptFig::BASE_NONE;
  return m_vItems.front()->GetSweepBaseKind();
}

const BIFC_CRepresentation* BIFC_CRepresentation::GetSweptSolid() const {
  const BIFC_CRepresentation* rep = this;
  // A mapped representation cannot map itself (each one is read anew), so the chain ends.
  while (rep) {
    if (rep->m_eType == REP_SWEPT_SOLID) return rep;
    // The type name is tested before the cast below. With several items there is no single shape
    // to follow, so the walk gives up.
    if (rep->m_eType != REP_MAPPED || rep->m_vItems.size() != 1 || !rep->m_vItems.front()->IsType("IfcMappedItem"))
      return nullptr;
    rep = static_cast<const BIFC_CMappedItem_Item*>(rep->m_vItems.front())->MappedRepresentation();
  }
  return nullptr;
}

// Answers only when the swept solid that was reached holds exactly one item. The pointer still
// belongs to that representation and ends with it.
const BIFC_CSweptAreaSolid_Item* BIFC_CRepresentation::GetOnly1SweptItem() const {
  if (m_eType != REP_SWEPT_SOLID && m_eType != REP_MAPPED) return nullptr;
  const BIFC_CRepresentation* rep = GetSweptSolid();
  if (!rep || rep->m_vItems.size() != 1 || !rep->m_vItems.front()->IsType("IfcSweptAreaSolid")) return nullptr;
  return static_cast<const BIFC_CSweptAreaSolid_Item*>(rep->m_vItems.front());
}

// True only when the items all give the same direction. Lengths do not count but the sense does:
// (0, 0, 1) and (0, 0, 2) agree, (0, 0, -1) does not. On success out holds the vector of the first
// item, not made a unit vector.
bool BIFC_CRepresentation::GetZVect(BIFC_CVect& out) const {
  if (m_vItems.empty() || !m_vItems.front()->GetZVect(out)) return false;
  const BIFC_CVect first = out.Unit();
  for (size_t i = 1; i < m_vItems.size(); ++i) {
    BIFC_CVect v;
    if (!m_vItems[i]->GetZVect(v) || !(v.Unit() == first)) return false;
  }
  return true;
}

// Returns one output group per step, converted by conv: 1 for figures, 2 for polyhedra, 0 for a
// failed group, -1 at the end. The place is kept in members between calls, so the steps have to
// rise from 0.
int BIFC_CRepresentation::GetFigConv(const PointConv& conv, unsigned step, BIFC_SweptFigList& figures,
                                     BIFC_PolyhedronList& polyhedra) {
  if (step == 0) {
    m_nCurItem = 0;
    m_nBaseStep = 0;
  } else if (step < m_nBaseStep) {
    return -1;
  }
  while (m_nCurItem < m_vItems.size()) {
    const int r = m_vItems[m_nCurItem]->GetFig(step - m_nBaseStep, figures, polyhedra);
    // A failed group uses up its step and does not end the walk. At the next step the item is
    // asked again, and once it answers -1 the following item starts.
    if (r == 0) return 0;
    if (r == 1) return ToWorldCoord(conv, figures) ? 1 : 0;
    if (r == 2) return ToWorldCoord(conv, polyhedra) ? 2 : 0;
    ++m_nCurItem;
    // Makes the current step number step 0 of the next item.
    m_nBaseStep = step;
  }
  return -1;
}

int BIFC_CRepresentation::GetFig(BIFC_CProduct& product, BIFC_CProductTree& tree, unsigned step,
                                 BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  return GetFigConv(WorldConv(product, tree), step, figures, polyhedra);
}

BIFC_CRepresentation::PointConv BIFC_CRepresentation::WorldConv(BIFC_CProduct& product, BIFC_CProductTree& tree) {
  // Captures both arguments by reference, so the product and the tree have to outlive the returned
  // function.
  return [&product, &tree](const BIFC_CVect& in, BIFC_CVect& out) { return ToWorldCoord(product, tree, in, out); };
}

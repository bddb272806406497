// The spatial tree and the placement chain of products.
#include "BIFC_CProductTree.h"
#include <set>
#include "BIFC_CLogManager.h"
#include "BIFC_CProject.h"
#include "bgbifc.h"

namespace {
// Builds the tree of spatial elements from the decomposition of a root product, enters its nodes
// in the import settings, and turns local points into project coordinates. For a point,
// SetProductAxis follows the PlacementRelTo references upwards, merges the axes into one and
// stores it in the product. GetPosInProject then applies that axis and computes it first if it is
// not yet set. The storey levels in the settings come by the same way, through GetOrigin.
const char kPlacement[] = "BIFC_CObjectPlacement";
const char kTree[] = "BIFC_CProductTree";

// Chains longer than this are taken as a cycle of PlacementRelTo references.
constexpr int kMaxChain = 1000;
// Levels of decomposition below a tree's root: sites, buildings, storeys and their parts take a
// handful; a file that goes deeper is damaged or crafted.
constexpr int kMaxDepth = 64;
}  // namespace

// ---- BIFC_CObjectPlacement ----------------------------------------------------------------------

bool BIFC_CObjectPlacement::InitObject(const B_CIfcEntity& entity) {
  // Everything is reset first, so an object that is read again keeps nothing of its former
  // placement.
  m_nKind = NOT_READ;
  m_MyPlacement = B_CIfcEntity();
  m_Upper = B_CIfcEntity();
  m_Axis = BIFC_CAxis2Placement();
  BIFC_CLogManager scope(entity, false);
  if (entity.IsInherit("IfcProduct")) {
    if (!entity.GetAttrEntity("ObjectPlacement", m_MyPlacement)) {
      // A product without a placement is a success, not an error: its coordinates count as project
      // coordinates.
      m_nKind = ABSOLUTE;
      BIFC_CLogManager::Report(kPlacement, "InitObject", "ObjectPlacement Not Exist");
      return true;
    }
  } else if (entity.IsInherit("IfcObjectPlacement")) {
    m_MyPlacement = entity;
  } else {
    CString why;
    why.Format("Entity Type is \"%s\"", static_cast<const char*>(entity.GetType()));
    BIFC_CLogManager::SpecifiedInfo(BIFC_CLogManager::UNEXPECTED_ERROR, kPlacement, "InitObject", why, 771);
    return false;
  }
  BIFC_CLogManager placementScope(m_MyPlacement, false);
  if (m_MyPlacement.IsInherit("IfcLocalPlacement")) {
    m_nKind = LOCAL;
    B_CIfcEntity relative;
    if (!m_MyPlacement.GetAttrEntity("RelativePlacement", relative)) {
      m_nKind = ILLEGAL;
      BIFC_CLogManager::Illegal(kPlacement, "InitObject", "RelativePlacement Not Exist", 515);
      return false;
    }
    // The result is ignored because the reference is optional. An invalid m_Upper is what CheckTop
    // takes as the top of the chain.
    m_MyPlacement.GetAttrEntity("PlacementRelTo", m_Upper);
    BIFC_CLogManager relativeScope(relative, false);
    return m_Axis.InitObject(relative);
  }
  if (m_MyPlacement.IsInherit("IfcGridPlacement")) {
    m_nKind = GRID;
    BIFC_CLogManager::Unsupported(kPlacement, "InitObject", "\"Grid\" Not Implemented Yet", 769);
    return false;
  }
  m_nKind = ILLEGAL;
  BIFC_CLogManager::Illegal(kPlacement, "InitObject", "Invalid Entity Type", 771);
  return false;
}

// Returns 0 when there is a placement above, 2 at the top of the chain, and -99 for the kinds that
// cannot be followed.
int BIFC_CObjectPlacement::CheckTop() const {
  if (m_nKind == ABSOLUTE) return 2;
  if (m_nKind == LOCAL) return m_Upper.IsValid() ? 0 : 2;
  BIFC_CLogManager::Unsupported(kPlacement, "CheckTop", "\"Grid\" Not Implemented Yet", 769);
  return -99;
}

// Returns 0 with out filled, 2 at the top with out untouched, -3 when the upper placement cannot
// be read, and the -99 of CheckTop for other kinds.
int BIFC_CObjectPlacement::GetUpperObject(BIFC_CObjectPlacement& out) const {
  if (m_nKind == ABSOLUTE) return 2;
  if (m_nKind == LOCAL) {
    if (int t = CheckTop(); t != 0) return t;
    if (!out.InitObject(m_Upper)) {
      BIFC_CLogManager::Failed(kPlacement, "GetUpperObject", "sUpperPlacement.InitObject()", 513);
      return -3;
    }
    // InitObject also succeeds for a product without a placement and then leaves m_MyPlacement
    // empty, so its success alone is not enough here.
    if (!out.m_MyPlacement.IsValid()) {
      BIFC_CLogManager::Error(kPlacement, "GetUpperObject", "sUpperPlacement.m_MyPlacement.IsValid()", 513);
      return -3;
    }
    return 0;
  }
  BIFC_CLogManager::Unsupported(kPlacement, "GetUpperObject", "\"Grid\" Not Implemented Yet", 769);
  return -99;
}

bool BIFC_CObjectPlacement::IsRelplacement(BIFC_CProductTree* node, const BIFC_CObjectPlacement& placement,
                                           BIFC_CObjectPlacement& out) {
  // Looks for the referenced placement among the node and its ancestors first, and reads it from
  // the entity only when none of them owns it.
  for (BIFC_CProductTree* n = node; n; n = n->Parent()) {
    BIFC_CObjectPlacement own;
    if (!n->Product().GetPlacement(own) || own.Kind() == ABSOLUTE) continue;
    if (own.Kind() != LOCAL) {
      BIFC_CLogManager::Unsupported(kPlacement, "IsRelplacement", "\"Grid\" Not Implemented Yet", 769);
    } else if (placement.m_Upper == own.m_MyPlacement) {
      out = own;
      return true;
    }
  }
  // Only 0 counts as found, so the top of the chain gives false as well.
  return placement.GetUpperObject(out) == 0;
}

// ---- BIFC_CProductTree --------------------------------------------------------------------------

BIFC_CProductTree::BIFC_CProductTree(const BIFC_CProduct& element, BIFC_CProductTree* parent) : m_Product(element) {
  m_Product.GetProductAttr(m_Attr);
  MakeSpatialTree(parent);
}

BIFC_CProductTree::BIFC_CProductTree(const BIFC_CProduct& element, BIFC_CProductTree* parent, ChildTag)
    : m_Product(element), m_pParent(parent) {
  // The child constructor does not walk the decomposition. The loop in MakeSpatialTree that
  // creates the node also visits it, which keeps the build free of recursion.
  m_Product.GetProductAttr(m_Attr);
}

BIFC_CProductTree::~BIFC_CProductTree() {
  // The nodes below are freed without recursion: a deep tree must not exhaust the stack.
  std::vector<BIFC_CProductTree*> pending;
  pending.swap(m_vChildren);
  while (!pending.empty()) {
    BIFC_CProductTree* n = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), n->m_vChildren.begin(), n->m_vChildren.end());
    // The children are already in pending. Clearing the list lets the node's own destructor find
    // nothing, so no child is deleted twice.
    n->m_vChildren.clear();
    delete n;
  }
}

// The subtree is walked with a stack of its own, so that a deep decomposition cannot exhaust
// the call stack. Each element becomes one node: a decomposition that names an element already
// in the tree (a cycle, or two parents sharing a part) is logged and left out, and so is a
// decomposition deeper than kMaxDepth levels.
void BIFC_CProductTree::MakeSpatialTree(BIFC_CProductTree* parent) {
  m_pParent = parent;
  if (!m_Product.IsSpatial(false)) {
    BIFC_CLogManager::Error(kTree, "MakeSpatialTree", "Called for Not Spatial Object", 257);
    return;
  }
  std::set<long> visited;
  // The node and its ancestors are entered first, so a decomposition that names one of them is
  // refused as already read.
  for (BIFC_CProductTree* up = this; up; up = up->m_pParent) visited.insert(up->m_Product.GetP21ID());
  int depth = 0;
  // The depth is the number of ancestors: 0 for a root, 2 for a node below two others.
  for (BIFC_CProductTree* up = parent; up; up = up->m_pParent) ++depth;
  struct Pending {
    BIFC_CProductTree* node;
    int depth;
  };
  std::vector<Pending> stack{{this, depth}};
  bool depthLogged = false;
  while (!stack.empty()) {
    const Pending at = stack.back();
    stack.pop_back();
    BIFC_CProduct& product = at.node->m_Product;
    B_CIfcEntity part;
    for (unsigned i = 0; product.GetPart(i, part); ++i) {
      BIFC_CProduct p(part, product.Project());
      if (!p.IsSpatial(false)) continue;
      if (!visited.insert(p.GetP21ID()).second) {
        BIFC_CLogManager scope(p, false);
        BIFC_CLogManager::Illegal(kTree, "MakeSpatialTree", "Decomposition Already Read", -1);
        continue;
      }
      // A node at depth 63 still gets children, at depth 64, but these get none, since 65 exceeds
      // kMaxDepth. The message is written once per walk, however many elements are left out.
      if (at.depth + 1 > kMaxDepth) {
        if (!depthLogged) {
          BIFC_CLogManager scope(p, false);
          CString why;
          why.Format("Decomposition Deeper Than %d Levels", kMaxDepth);
          BIFC_CLogManager::Illegal(kTree, "MakeSpatialTree", why, -1);
          depthLogged = true;
        }
        continue;
      }
      at.node->m_vChildren.push_back(new BIFC_CProductTree(p, at.node, ChildTag{}));
    }
    // children are walked in their order: the first child's subtree before the second's
    for (auto it = at.node->m_vChildren.rbegin(); it != at.node->m_vChildren.rend(); ++it)
      stack.push_back({*it, at.depth + 1});
  }
}

// Each node is entered before its children, so a parent's key is handed to the settings ahead of
// the entries that refer to it. A root passes an empty parent key.
void BIFC_CProductTree::GetSpatialEntries(BGB_CIFCImportSet& settings) {
  if (m_Product.IsSpatial(false)) {
    BIFC_CLogManager scope(m_Product, false);
    const CString parentKey = m_pParent ? m_pParent->m_Attr.GlobalId : CString();
    const CString& key = m_Attr.GlobalId;
    const CString name = m_Attr.Name.IsEmpty() ? m_Attr.LongName : m_Attr.Name;
    switch (m_Product.GetType()) {
      case BIFC_CProduct::SITE:
        if (!settings.AddSite(parentKey, key, name))
          BIFC_CLogManager::Illegal(kTree, "GetSpatialEntries", "sSet.AddSite() Failed [Not Unique]", -1);
        break;
      case BIFC_CProduct::BUILDING:
        if (!settings.AddBuilding(parentKey, key, name))
          BIFC_CLogManager::Illegal(kTree, "GetSpatialEntries", "sSet.Building() Failed [Not Unique]", -1);
        break;
      // Spatial elements other than sites and buildings are all entered as storeys.
      default: {
        double level = BIFC_CProductAttr::kNoValue;
        BIFC_CVect origin;
        // The level is the height of the node's origin times the length factor: with a factor of
        // 1000, z = 3.5 gives 3500. If the origin cannot be found, the level stays kNoValue.
        if (GetOrigin(origin))
          level = BIFC_CGeometry::GetReasonableDouble(origin.z * BIFC_CGeometry::GetLengthToMM());
        if (!settings.AddStorey(parentKey, key, name, m_Attr.Elevation, level))
          BIFC_CLogManager::Illegal(kTree, "GetSpatialEntries", "sSet.AddStorey() Failed [Not Unique]", -1);
      }
    }
  }
  for (BIFC_CProductTree* child : m_vChildren) child->GetSpatialEntries(settings);
}

bool BIFC_CProductTree::SetProductAxis(BIFC_CProduct& product) {
  if (product.IsPlacementSet()) return true;
  BIFC_CObjectPlacement r;
  if (!product.GetPlacement(r)) {
    BIFC_CLogManager::Failed(kTree, "SetProductAxis", "sProduct.GetPlacement()", -1);
    return false;
  }
  // No axis is stored in this case. GetPosInProject handles such products through IsAbsoluteCoord.
  if (r.Kind() == BIFC_CObjectPlacement::ABSOLUTE) return true;
  if (r.Kind() != BIFC_CObjectPlacement::LOCAL) {
    BIFC_CLogManager::Unsupported(kTree, "SetProductAxis", "Grid Not Implemented Yet", 769);
    return false;
  }
  // acc starts as the product's own axis and is carried up one frame at a time. Without rotation,
  // a product at z = 100 in a storey at 3000 gives 100, then 3100.
  BIFC_CAxis2Placement acc = r.Axis();
  for (int step = 0;; ++step) {
    const int t = r.CheckTop();
    if (t == 2) {
      product.SetAxis(acc);
      return true;
    }
    if (t != 0) {
      BIFC_CLogManager::Error(kTree, "SetProductAxis", "Invalid Return from sPlacement.CheckTop()", 257);
      return false;
    }
    BIFC_CObjectPlacement parent;
    // The step limit is tested first, so a cycle of references ends after 1000 parents with an
    // error instead of looping forever.
    if (step >= kMaxChain || !BIFC_CObjectPlacement::IsRelplacement(this, r, parent)) {
      BIFC_CLogManager::Error(kTree, "SetProductAxis", "GetParentPlacement()", 257);
      return false;
    }
    // acc and r move up together: after both lines acc is expressed in the frame that parent
    // itself is placed in, and r tells whether another one lies above.
    acc.ToParent(parent.Axis());
    r = parent;
  }
}

bool BIFC_CProductTree::GetPosInProject(BIFC_CProduct& product, const BIFC_CVect& local, BIFC_CVect& out) {
  // The axis is computed on first use and kept in the product, which is why product is not const.
  if (!product.IsPlacementSet() && !SetProductAxis(product)) {
    BIFC_CLogManager::Error(kTree, "GetPosInProject", "SetProductAxis()", 257);
    return false;
  }
  if (product.IsAbsoluteCoord()) {
    out = local;
    return true;
  }
  if (!product.GetAxis().IsSet()) return false;
  if (!product.GetAxis().CalcPos(local, out)) {
    BIFC_CLogManager::Error(kTree, "GetPosInProject", "sParent.GetAxis().CalcPos()", 257);
    return false;
  }
  return true;
}

bool BIFC_CProductTree::GetOrigin(BIFC_CVect& out) {
  return GetPosInProject(m_Product, BIFC_CVect(0, 0, 0, 3), out);
}

bool BIFC_CProductTree::FindNodes(const char* globalId, BIFC_CProduct::Type type,
                                  std::vector<BIFC_CProductTree*>& found) {
  bool any = false;
  if (m_Product.GetType() == type && m_Attr.GlobalId == CString(globalId ? globalId : "")) {
    found.push_back(this);
    any = true;
  }
  // Hits are appended to found, which is not cleared. The recursive call stands left of || so that
  // the search goes on through the remaining children after a match.
  for (BIFC_CProductTree* child : m_vChildren) any = child->FindNodes(globalId, type, found) || any;
  return any;
}

// The world steps of representations: the placement chain of the spatial node, then the project.
bool BIFC_PosInProject(BIFC_CProduct& product, BIFC_CProductTree& tree, const BIFC_CVect& in, BIFC_CVect& out) {
  return tree.GetPosInProject(product, in, out);
}

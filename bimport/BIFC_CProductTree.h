// The spatial tree of an IFC file: one node per site, building and storey, each holding a copy
// of its element and the element's descriptive texts, and the placement chain that carries a
// product's local coordinates into project coordinates.
#pragma once
#include <vector>
#include "BIFC_CProduct.h"
#include "BIFC_Export.h"

class BGB_CIFCImportSet;

class BIFC_API BIFC_CProductTree {
 public:
  // Copies the element, reads its texts and builds the nodes below it (MakeSpatialTree).
  BIFC_CProductTree(const BIFC_CProduct& element, BIFC_CProductTree* parent);
  ~BIFC_CProductTree();
  BIFC_CProductTree(const BIFC_CProductTree&) = delete;
  BIFC_CProductTree& operator=(const BIFC_CProductTree&) = delete;

  void MakeSpatialTree(BIFC_CProductTree* parent);
  // Hands the sites, buildings and storeys of the subtree to the import settings.
  void GetSpatialEntries(BGB_CIFCImportSet& settings);
  // The product's axis in project coordinates, composed along its placement chain.
  bool SetProductAxis(BIFC_CProduct& product);
  // out := the local point of the product in project coordinates.
  bool GetPosInProject(BIFC_CProduct& product, const BIFC_CVect& local, BIFC_CVect& out);
  // The origin of the node's own element in project coordinates.
  bool GetOrigin(BIFC_CVect& out);
  // Appends every node of the subtree (a node before its children) of that kind and GlobalId.
  bool FindNodes(const char* globalId, BIFC_CProduct::Type type, std::vector<BIFC_CProductTree*>& found);

  BIFC_CProduct& Product() { return m_Product; }
  const BIFC_CProduct& Product() const { return m_Product; }
  BIFC_CProductTree* Parent() const { return m_pParent; }
  const std::vector<BIFC_CProductTree*>& Children() const { return m_vChildren; }
  const BIFC_CProductAttr& Attr() const { return m_Attr; }

 private:
  struct ChildTag {};
  // A node of the walk of MakeSpatialTree: its children are added by the walk.
  BIFC_CProductTree(const BIFC_CProduct& element, BIFC_CProductTree* parent, ChildTag);

  BIFC_CProduct m_Product;
  BIFC_CProductTree* m_pParent = nullptr;
  std::vector<BIFC_CProductTree*> m_vChildren;
  BIFC_CProductAttr m_Attr;
};

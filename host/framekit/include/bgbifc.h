// The host's IFC import settings (BGB_CIFCImportSet): the IFC file's path, its sites, buildings
// and storeys with the user's choice of storeys, and the import plan: per product kind its figure
// attribute and storey relations, and numbered actions with integer values.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>
#include "forms.h"
#include "mfc/afxstr.h"
#include "win32/win32.h"

// A site, building or storey: its name, GlobalId and the GlobalId of the element it belongs to.
struct BGB_CIFCBasicSpatial {
  CString Name;
  CString GUID;
  CString ParentGUID;
};

// A storey with the user's choice: imported or not, and as which floor relation.
struct BGB_CIFCStorey : BGB_CIFCBasicSpatial {
  bool Read = false;
  bool AsCurrent = false;
  bool AsUpper = false;
  bool AsLower = false;
  double FL = 0;      // elevation in millimetres
  double BaseZ = 0;   // level of the storey's placement in millimetres
};

// One numbered action of the plan and its value.
class BGB_CIFCImportAction {
 public:
  int& Value() { return m_value; }
  int Value() const { return m_value; }
  // A text some actions keep beside their value (the paper name of the paper-size action).
  CString& Text() { return m_text; }
  const CString& Text() const { return m_text; }

 private:
  int m_value = 0;
  CString m_text;
};

// The plan for one product kind (by its host product id): its figure attribute and on which
// floors it is imported (the current storey, the one above, the one below, others).
class BGB_CIFCProduct {
 public:
  B_CStdAttr& Attr() { return m_attr; }
  const B_CStdAttr& Attr() const { return m_attr; }
  bool Current = true;
  bool Upper = false;
  bool Lower = false;
  bool Other = false;

 private:
  B_CStdAttr m_attr{400};
};

class BGB_CIFCImportPlan {
 public:
  // The action or product of that number, made with its defaults when first asked for.
  BGB_CIFCImportAction& Action(int n) { return m_actions[n]; }
  BGB_CIFCProduct& Product(int32_t pid) { return m_products[pid]; }
  bool HasProduct(int32_t pid) const { return m_products.count(pid) != 0; }
  const std::map<int32_t, BGB_CIFCProduct>& Products() const { return m_products; }

 private:
  std::map<int, BGB_CIFCImportAction> m_actions;
  std::map<int32_t, BGB_CIFCProduct> m_products;
};

class BGB_CIFCImportSet {
 public:
  // For the file at `path`: a copy of `source` when given (the host's settings: its plan and
  // its sites, buildings and storeys with their choices), whose path `path` replaces when given.
  explicit BGB_CIFCImportSet(const char* path = nullptr, const BGB_CIFCImportSet* source = nullptr);
  BGB_CIFCImportSet(const BGB_CIFCImportSet&) = default;
  BGB_CIFCImportSet& operator=(const BGB_CIFCImportSet&) = default;

  // Empties the sites, buildings and storeys; with `clearPlan` the plan too, with `clearPath`
  // the path.
  void Clear(bool clearPlan, bool clearPath);
  const CString& Path() const { return m_path; }
  void SetPath(const char* path) { m_path = path ? path : ""; }

  // False, and nothing added, for a GlobalId that the set holds already.
  bool AddSite(const char* parentGuid, const char* guid, const char* name);
  bool AddBuilding(const char* parentGuid, const char* guid, const char* name);
  bool AddStorey(const char* parentGuid, const char* guid, const char* name, double elevationMM, double levelMM);
  // In the order added.
  const std::vector<BGB_CIFCBasicSpatial>& GetSites() const { return m_sites; }
  const std::vector<BGB_CIFCBasicSpatial>& GetBuildings() const { return m_buildings; }
  const std::vector<BGB_CIFCStorey>& GetStoreys() const { return m_storeys; }
  std::vector<BGB_CIFCBasicSpatial>& GetSites() { return m_sites; }
  std::vector<BGB_CIFCBasicSpatial>& GetBuildings() { return m_buildings; }
  std::vector<BGB_CIFCStorey>& GetStoreys() { return m_storeys; }
  // The name of the site or building of that GlobalId, or of the one above the building or
  // storey of that GlobalId; empty for an unknown GlobalId.
  CString GetSiteName(const char* guid) const;
  CString GetBuildingName(const char* guid) const;
  // Marks a storey as imported (as the current storey) or not; false for an unknown GlobalId.
  bool StoreyReadSet(const char* guid, bool read);
  BGB_CIFCStorey* FindStorey(const char* guid);

  BGB_CIFCImportPlan& Plan() { return m_plan; }
  const BGB_CIFCImportPlan& Plan() const { return m_plan; }

 private:
  // Positions of the entries by GlobalId (the first entry of each), so that adding and finding
  // take one look-up however many entries a model has. Kept for the vector as it was when built
  // (its size and storage): a vector the caller changed in length is indexed anew.
  struct GuidIndex {
    std::unordered_map<std::string, size_t> at;
    size_t size = 0;
    const void* data = nullptr;
  };
  template <typename T>
  const T* Find(const std::vector<T>& v, GuidIndex& index, const char* guid) const;
  template <typename T>
  static void Indexed(const std::vector<T>& v, GuidIndex& index);

  CString m_path;
  std::vector<BGB_CIFCBasicSpatial> m_sites;
  std::vector<BGB_CIFCBasicSpatial> m_buildings;
  std::vector<BGB_CIFCStorey> m_storeys;
  BGB_CIFCImportPlan m_plan;
  mutable GuidIndex m_siteIndex, m_buildingIndex, m_storeyIndex;
};

// What the host keeps of the import dialog from one import to the next: its last normal-position
// rectangle (empty at first) and the widths of its five columns (-1 when never saved).
struct BGB_CIFCImportStatics {
  static RECT m_sImportDlgRect;
  static int m_iColumWidth_Site;
  static int m_iColumWidth_Building;
  static int m_iColumWidth_Storey;
  static int m_iColumWidth_FL;
  static int m_iColumWidth_BaseZ;
};

// An element of the host's list of IFC items to check (a site, building or storey it keeps in a
// drawing): its GlobalId, its name, and whether the file still has it.
struct BGB_CIFCItem {
  CString key;
  CString name;
  int32_t found = 0;
};
using BGB_CIFCItemList = std::vector<BGB_CIFCItem>;

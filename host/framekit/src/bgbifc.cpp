// framekit: the IFC import settings.
#include "bgbifc.h"
#include "win32/win32_internal.h"

RECT BGB_CIFCImportStatics::m_sImportDlgRect{0, 0, 0, 0};
int BGB_CIFCImportStatics::m_iColumWidth_Site = -1;
int BGB_CIFCImportStatics::m_iColumWidth_Building = -1;
int BGB_CIFCImportStatics::m_iColumWidth_Storey = -1;
int BGB_CIFCImportStatics::m_iColumWidth_FL = -1;
int BGB_CIFCImportStatics::m_iColumWidth_BaseZ = -1;

namespace {
void resetStatics() {
  BGB_CIFCImportStatics::m_sImportDlgRect = RECT{0, 0, 0, 0};
  BGB_CIFCImportStatics::m_iColumWidth_Site = BGB_CIFCImportStatics::m_iColumWidth_Building = -1;
  BGB_CIFCImportStatics::m_iColumWidth_Storey = BGB_CIFCImportStatics::m_iColumWidth_FL = -1;
  BGB_CIFCImportStatics::m_iColumWidth_BaseZ = -1;
}
const bool g_registered = (hs::registerReset(resetStatics), true);
}  // namespace

BGB_CIFCImportSet::BGB_CIFCImportSet(const char* path, const BGB_CIFCImportSet* source) {
  if (source) *this = *source;
  if (path || !source) m_path = path ? path : "";
}

void BGB_CIFCImportSet::Clear(bool clearPlan, bool clearPath) {
  m_sites.clear();
  m_buildings.clear();
  m_storeys.clear();
  if (clearPlan) m_plan = BGB_CIFCImportPlan{};
  if (clearPath) m_path.Empty();
}

template <typename T>
const T* BGB_CIFCImportSet::Find(const std::vector<T>& v, GuidIndex& index, const char* guid) const {
  const std::string g(guid ? guid : "");
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 || index.size != v.size() || index.data != static_cast<const void*>(v.data())) {
      index.at.clear();
      for (size_t i = 0; i < v.size(); ++i) index.at.emplace(std::string(v[i].GUID.GetString()), i);
      index.size = v.size();
      index.data = v.data();
    }
    auto it = index.at.find(g);
    if (it == index.at.end()) return nullptr;
    // an entry whose GlobalId the caller changed in place: the index is built anew once
    if (it->second < v.size() && v[it->second].GUID == g.c_str()) return &v[it->second];
  }
  return nullptr;
}

// The entry just appended joins the index that the look-up before it brought up to date.
template <typename T>
void BGB_CIFCImportSet::Indexed(const std::vector<T>& v, GuidIndex& index) {
  index.at.emplace(std::string(v.back().GUID.GetString()), v.size() - 1);
  index.size = v.size();
  index.data = v.data();
}

bool BGB_CIFCImportSet::AddSite(const char* parentGuid, const char* guid, const char* name) {
  if (Find(m_sites, m_siteIndex, guid)) return false;
  m_sites.push_back({name ? name : "", guid ? guid : "", parentGuid ? parentGuid : ""});
  Indexed(m_sites, m_siteIndex);
  return true;
}

bool BGB_CIFCImportSet::AddBuilding(const char* parentGuid, const char* guid, const char* name) {
  if (Find(m_buildings, m_buildingIndex, guid)) return false;
  m_buildings.push_back({name ? name : "", guid ? guid : "", parentGuid ? parentGuid : ""});
  Indexed(m_buildings, m_buildingIndex);
  return true;
}

bool BGB_CIFCImportSet::AddStorey(const char* parentGuid, const char* guid, const char* name, double elevationMM,
                                  double levelMM) {
  if (Find(m_storeys, m_storeyIndex, guid)) return false;
  BGB_CIFCStorey s;
  s.Name = name ? name : "";
  s.GUID = guid ? guid : "";
  s.ParentGUID = parentGuid ? parentGuid : "";
  s.FL = elevationMM;
  s.BaseZ = levelMM;
  m_storeys.push_back(s);
  Indexed(m_storeys, m_storeyIndex);
  return true;
}

// A site or building is found by its own GlobalId or by that of an element below it (a
// building, a storey): the import names a storey's site and building by the storey's parent.
// The walk up is bounded by the number of elements, so parent keys that form a loop end it.
CString BGB_CIFCImportSet::GetSiteName(const char* guid) const {
  CString g(guid ? guid : "");
  for (size_t step = 0; step <= m_buildings.size() + m_storeys.size(); ++step) {
    if (const auto* s = Find(m_sites, m_siteIndex, g)) return s->Name;
    if (const auto* b = Find(m_buildings, m_buildingIndex, g)) g = b->ParentGUID;
    else if (const auto* st = Find(m_storeys, m_storeyIndex, g)) g = st->ParentGUID;
    else break;
  }
  return CString();
}

CString BGB_CIFCImportSet::GetBuildingName(const char* guid) const {
  CString g(guid ? guid : "");
  for (size_t step = 0; step <= m_storeys.size(); ++step) {
    if (const auto* b = Find(m_buildings, m_buildingIndex, g)) return b->Name;
    if (const auto* st = Find(m_storeys, m_storeyIndex, g)) g = st->ParentGUID;
    else break;
  }
  return CString();
}

BGB_CIFCStorey* BGB_CIFCImportSet::FindStorey(const char* guid) {
  return const_cast<BGB_CIFCStorey*>(Find(m_storeys, m_storeyIndex, guid));
}

bool BGB_CIFCImportSet::StoreyReadSet(const char* guid, bool read) {
  BGB_CIFCStorey* s = FindStorey(guid);
  if (!s) return false;
  s->Read = read;
  s->AsCurrent = read;
  return true;
}

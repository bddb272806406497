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

namespace {
template <typename T>
const T* findGuid(const std::vector<T>& v, const char* guid) {
  const CString g(guid ? guid : "");
  for (const T& e : v)
    if (e.GUID == g) return &e;
  return nullptr;
}
}  // namespace

bool BGB_CIFCImportSet::AddSite(const char* parentGuid, const char* guid, const char* name) {
  if (findGuid(m_sites, guid)) return false;
  m_sites.push_back({name ? name : "", guid ? guid : "", parentGuid ? parentGuid : ""});
  return true;
}

bool BGB_CIFCImportSet::AddBuilding(const char* parentGuid, const char* guid, const char* name) {
  if (findGuid(m_buildings, guid)) return false;
  m_buildings.push_back({name ? name : "", guid ? guid : "", parentGuid ? parentGuid : ""});
  return true;
}

bool BGB_CIFCImportSet::AddStorey(const char* parentGuid, const char* guid, const char* name, double elevationMM,
                                  double levelMM) {
  if (findGuid(m_storeys, guid)) return false;
  BGB_CIFCStorey s;
  s.Name = name ? name : "";
  s.GUID = guid ? guid : "";
  s.ParentGUID = parentGuid ? parentGuid : "";
  s.FL = elevationMM;
  s.BaseZ = levelMM;
  m_storeys.push_back(s);
  return true;
}

// A site or building is found by its own GlobalId or by that of an element below it (a
// building, a storey): the import names a storey's site and building by the storey's parent.
// The walk up is bounded by the number of elements, so parent keys that form a loop end it.
CString BGB_CIFCImportSet::GetSiteName(const char* guid) const {
  CString g(guid ? guid : "");
  for (size_t step = 0; step <= m_buildings.size() + m_storeys.size(); ++step) {
    if (const auto* s = findGuid(m_sites, g)) return s->Name;
    if (const auto* b = findGuid(m_buildings, g)) g = b->ParentGUID;
    else if (const auto* st = findGuid(m_storeys, g)) g = st->ParentGUID;
    else break;
  }
  return CString();
}

CString BGB_CIFCImportSet::GetBuildingName(const char* guid) const {
  CString g(guid ? guid : "");
  for (size_t step = 0; step <= m_storeys.size(); ++step) {
    if (const auto* b = findGuid(m_buildings, g)) return b->Name;
    if (const auto* st = findGuid(m_storeys, g)) g = st->ParentGUID;
    else break;
  }
  return CString();
}

BGB_CIFCStorey* BGB_CIFCImportSet::FindStorey(const char* guid) {
  return const_cast<BGB_CIFCStorey*>(findGuid(m_storeys, guid));
}

bool BGB_CIFCImportSet::StoreyReadSet(const char* guid, bool read) {
  BGB_CIFCStorey* s = FindStorey(guid);
  if (!s) return false;
  s->Read = read;
  s->AsCurrent = read;
  return true;
}

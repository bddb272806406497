// The layer table of a drawing as a whole, with its layer groups and which of them are reference
// groups (the groups a referred drawing brought).
#include "bgb_layertable.h"

#include <algorithm>
#include <map>

#include "bgb_layername.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// The reference groups of each drawing, by the drawing's serial number: application number ->
// reference count.
std::map<uint64_t, std::map<int32_t, int32_t>>& refGroups() {
  static std::map<uint64_t, std::map<int32_t, int32_t>> g;
  return g;
}
// The counts are held here and not in the drawing, so a reset has to empty them separately.
const bool g_registered = (hs::registerReset([] { refGroups().clear(); }), true);

}  // namespace

// Returns copies in table order, so editing them leaves the table as it was; empty when no layer
// has the number.
std::vector<BGB_LayerEntry> BGB_CLayerTable::GetLayer(int32_t appNo) const {
  std::vector<BGB_LayerEntry> out;
  for (const BGB_LayerEntry& l : layers)
    if (l.appNo == appNo) out.push_back(l);
  return out;
}

// The pointer goes into the groups vector and holds only until a group is added or removed.
BGB_CLayerGrp* BGB_CLayerTable::GetGrp(int index) {
  return index >= 0 && index < GetGrpNum() ? &groups[static_cast<size_t>(index)] : nullptr;
}

// A group with a reference count above 0 is refused with 0, as is an unknown number. Only the
// group's entry goes; its layers stay in the table.
int BGB_CLayerTable::DelGrp(int32_t id) {
  auto it = std::find_if(groups.begin(), groups.end(), [id](const BGB_CLayerGrp& g) { return g.appNo == id; });
  if (it == groups.end() || it->refCnt > 0) return 0;
  groups.erase(it);
  return 1;
}

int BGB_CLayerTable::DeleteLayer(int32_t number) {
  auto it = std::find_if(layers.begin(), layers.end(), [number](const BGB_LayerEntry& l) { return l.number == number; });
  if (it == layers.end()) return 0;
  layers.erase(it);
  return 1;
}

// A count of 0 or less removes the entry, so the group is no longer a reference group.
int bgbLayerGrpSetRef(BGB_CZum* zum, int32_t appNo, int32_t count) {
  const uint64_t key = hs::fig::drawingSerial(zum);
  if (!key) return 0;
  if (count > 0) refGroups()[key][appNo] = count;
  else refGroups()[key].erase(appNo);
  return 1;
}

// Builds a detached copy: changes to it reach the drawing only through SetLayerTable.
BGB_CLayerTable BGB_CZumLayer::GetLayerTable() const {
  BGB_CLayerTable t;
  const uint64_t key = hs::fig::drawingSerial(m_zum);
  if (!key) return t;
  const std::map<int32_t, int32_t>& refs = refGroups()[key];
  // Adds each number once. Layers with numbers 0, 2, 0 and a reference group 5 give the groups 0,
  // 2, 5.
  auto addGroup = [&](int32_t appNo) {
    for (const BGB_CLayerGrp& g : t.groups)
      if (g.appNo == appNo) return;
    BGB_CLayerGrp g;
    g.appNo = appNo;
    if (auto r = refs.find(appNo); r != refs.end()) g.ref = true, g.refCnt = r->second;
    t.groups.push_back(g);
  };
  for (const hs::fig::Layer& l : hs::fig::layers(m_zum)) {
    t.layers.push_back({l.number, l.name, l.appNo, l.state, l.color});
    addGroup(l.appNo);
  }
  // Reference groups that have no layer yet are still listed, after those found through layers.
  for (const auto& r : refs) addGroup(r.first);
  return t;
}

int BGB_CZumLayer::SetLayerTable(const BGB_CLayerTable& t, int, int) {
  const uint64_t key = hs::fig::drawingSerial(m_zum);
  if (!key) return 0;
  std::vector<hs::fig::Layer>& table = hs::fig::layers(m_zum);
  table.clear();
  for (const BGB_LayerEntry& l : t.layers) table.push_back({l.number, l.name, l.appNo, l.state, l.color});
  std::map<int32_t, int32_t>& refs = refGroups()[key];
  refs.clear();
  // Only reference groups need storing; GetLayerTable works the others out from the layers.
  for (const BGB_CLayerGrp& g : t.groups)
    if (g.ref) refs[g.appNo] = g.refCnt;
  m_zum->changed = true;
  return 1;
}

int BGB_CZumLayer::SetActiveLayer(int32_t kind, const char* name) {
  if (!hs::fig::drawingSerial(m_zum) || !name) return 0;
  return bgbLayerSetActive(m_zum, bgbLayerAdd(m_zum, kind, name)) ? 1 : 0;
}

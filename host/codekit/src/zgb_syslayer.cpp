// The usage layers of an initial-settings record (see zgb_syslayer.h).
#include "zgb_syslayer.h"

#include <cstring>
#include <string>

#include "bgb_layername.h"
#include "codekit.h"

namespace {

// Calls `f` with the name, the use flag and the layer member of every usage row, ducts first.
template <typename F>
void forEachRow(ZGB_CShoki* record, F f) {
  for (ZGB_CDuctYoto& r : record->ductYoto) f(std::string(r.name, strnlen(r.name, sizeof r.name)), r.inUse, r.layer);
  for (ZGB_CPipeYoto& r : record->pipeYoto) f(std::string(r.name, strnlen(r.name, sizeof r.name)), r.inUse, r.layer);
}

bool drawingHas(BGB_CZum* zum, int32_t number) { return number > 0 && bgbLayerName(zum, number) != nullptr; }

// The group's layer of that name: found, or added when `add`; 0 when neither.
int32_t groupLayer(BGB_CZum* zum, int group, const std::string& name, bool add) {
  if (name.empty()) return 0;
  int32_t n = bgbLayerFind(zum, group + 1, name.c_str());
  if (n < 0 && add) n = bgbLayerAdd(zum, group + 1, name.c_str());
  return n > 0 ? n : 0;
}

}  // namespace

int SysLayerSetMember(ZGB_CShoki* record, BGB_CZum* zum, int) {
  if (!record || !zum) return 0;
  int changed = 0;
  forEachRow(record, [&](const std::string&, uint8_t, int32_t& layer) {
    if (layer != 0 && !drawingHas(zum, layer)) {
      layer = 0;
      ++changed;
    }
  });
  return changed;
}

int SysLayerRenameToYotoName(ZGB_CShoki* record, BGB_CZum* zum, int group, bool addMissing) {
  if (!record || !zum) return 0;
  int named = 0;
  forEachRow(record, [&](const std::string& name, uint8_t inUse, int32_t& layer) {
    if (inUse != 1 || name.empty()) return;
    if (const int32_t n = groupLayer(zum, group, name, addMissing)) {
      layer = n;
      ++named;
    }
  });
  return named;
}

int SysLayerRegist(ZGB_CShoki* record, BGB_CZum* zum, int group, bool addMissing, bool allRows) {
  if (!record || !zum) return 0;
  const bool byUsage = record->general.layerByUsage == 1;
  int registered = 0;
  forEachRow(record, [&](const std::string& name, uint8_t inUse, int32_t& layer) {
    if (inUse != 1 && !allRows) return;
    // None is a choice of its own (members go to the current layer) and stays.
    if (layer != 0 && !drawingHas(zum, layer)) layer = groupLayer(zum, group, byUsage ? name : std::string(ZGB_DEFAULT_LAYER_NAME), addMissing);
    if (layer != 0) ++registered;
  });
  return registered;
}

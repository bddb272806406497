// The attribute caches of a drawing and their stacks (see bbatr_savehelper.h).
#include "bbatr_savehelper.h"

#include <memory>

#include "bgb_layername.h"
#include "figstore.h"

// Names found are kept in m_names and m_lookups counts the misses. A number without a name is not
// stored, so it is looked up again on the next call. The returned pointer belongs to the cached
// string and must not outlive this helper.
const char* BBATR_CSaveHelper::LayerName(int32_t number) {
  const auto it = m_names.find(number);
  if (it != m_names.end()) return it->second.c_str();
  ++m_lookups;
  const char* name = bgbLayerName(m_zum, number);
  if (!name) return nullptr;
  return m_names.emplace(number, name).first->second.c_str();
}

int32_t BBATR_CSaveHelper::LayerNumber(int32_t appNo, const char* name) {
  if (!name) return -1;
  const auto key = std::make_pair(appNo, std::string(name));
  const auto it = m_numbers.find(key);
  if (it != m_numbers.end()) return it->second;
  ++m_lookups;
  const int32_t number = bgbLayerFind(m_zum, appNo, name);
  // Only found layers are remembered, so a name that was missing is looked up again next time.
  if (number >= 0) m_numbers.emplace(key, number);
  return number;
}

// Goes through the drawing's topmost save cache while one is pushed, otherwise straight to the
// layer table.
const char* bbatrSaveLayerName(BGB_CZum* zum, int32_t number) {
  if (!zum) return nullptr;
  if (BBATR_CSaveHelper* cash = zum->BaseAttrSaveHelper()) return cash->LayerName(number);
  return bgbLayerName(zum, number);
}

namespace {

BBATR_CSaveHelper* top(const std::vector<std::shared_ptr<BBATR_CSaveHelper>>& stack) {
  return stack.empty() ? nullptr : stack.back().get();
}

// A pop without a matching push changes nothing and returns 0.
int pop(std::vector<std::shared_ptr<BBATR_CSaveHelper>>& stack) {
  if (stack.empty()) return 0;
  stack.pop_back();
  return 1;
}

}  // namespace

BBATR_CSaveHelper* BGB_CZum::BaseAttrSaveHelper() const { return top(saveCash); }
BBATR_CSaveHelper* BGB_CZum::BaseAttrLoadHelper() const { return top(loadCash); }

// The new helper starts empty and hides the one below it until PopSaveCash.
int BGB_CZum::PushSaveCash(int) {
  saveCash.push_back(std::make_shared<BBATR_CSaveHelper>(this));
  return 1;
}

int BGB_CZum::PopSaveCash(int) { return pop(saveCash); }

int BGB_CZum::PushLoadCash(int) {
  loadCash.push_back(std::make_shared<BBATR_CSaveHelper>(this));
  return 1;
}

int BGB_CZum::PopLoadCash(int) { return pop(loadCash); }

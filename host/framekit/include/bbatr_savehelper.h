// The attribute cache of a drawing (BBATR_CSaveHelper): while figures are stored into a part file
// the store names each figure's layer through the drawing's current save cache, which resolves a
// layer number once and answers the same name for the rest of that store; a load cache does the
// same the other way round (a layer name to the drawing's layer number). A drawing keeps a stack
// of each (BGB_CZum::PushSaveCash / PopSaveCash, PushLoadCash / PopLoadCash, figstore.h); a
// command that stores pushes a fresh cache first and pops back to where it started on every way
// out, so a later store never reads names an earlier one cached.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct BGB_CZum;

class BBATR_CSaveHelper {
 public:
  explicit BBATR_CSaveHelper(BGB_CZum* zum) : m_zum(zum) {}
  // The name of the drawing's layer of that number (CP932), cached on first use; null when the
  // drawing has no such layer (not cached, so a layer added later is found).
  const char* LayerName(int32_t number);
  // The number of the drawing's layer of that application number and name, cached on first use;
  // -1 when there is none (not cached).
  int32_t LayerNumber(int32_t appNo, const char* name);
  // The number of layer look-ups this cache answered from the drawing itself.
  int Lookups() const { return m_lookups; }
  BGB_CZum* Zum() const { return m_zum; }

 private:
  BGB_CZum* m_zum;
  std::map<int32_t, std::string> m_names;
  std::map<std::pair<int32_t, std::string>, int32_t> m_numbers;
  int m_lookups = 0;
};

// The layer name a store writes for a figure of the drawing: through the drawing's current save
// cache when one is pushed, else from the layer table directly. Null when there is no such layer.
const char* bbatrSaveLayerName(BGB_CZum* zum, int32_t number);

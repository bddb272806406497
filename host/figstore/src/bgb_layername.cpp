// The layer table of a drawing by name (see bgb_layername.h).
#include "bgb_layername.h"

#include "bgb_iflayer.h"
#include "figstore_internal.h"

// Finds, adds and selects a drawing's layers, with appNo and name together as the key: the same
// name under another appNo is a different layer. The number found or added is what the other calls
// take. A result of -1 means no layer, since 0 is a valid number.
int32_t bgbLayerFind(BGB_CZum* zum, int32_t appNo, const char* name) {
  if (!zum || !name) return -1;
  for (const hs::fig::Layer& l : hs::fig::layers(zum))
    if (l.appNo == appNo && l.name == name) return l.number;
  return -1;
}

int32_t bgbLayerAdd(BGB_CZum* zum, int32_t appNo, const char* name) {
  if (!zum || !name || !*name) return -1;
  // Looking first makes the call repeatable: a second call with the same key gives the same number
  // and leaves that layer's state alone.
  const int32_t found = bgbLayerFind(zum, appNo, name);
  if (found >= 0) return found;
  // Layer 0 is the drawing's own layer: a named layer takes a new number after it.
  return hs::fig::addLayer(zum, {0, name, appNo, 3, 0}, 1);
}

int bgbLayerSetState(BGB_CZum* zum, int32_t number, uint8_t state) { return BGB_CIfLayer(zum, number).SetState(state); }

const char* bgbLayerName(BGB_CZum* zum, int32_t number) {
  if (!zum) return nullptr;
  for (const hs::fig::Layer& l : hs::fig::layers(zum))
    if (l.number == number) return l.name.c_str();
  return nullptr;
}

int bgbLayerSetActive(BGB_CZum* zum, int32_t number) {
  if (!zum || !hs::fig::findLayer(zum, number)) return 0;
  hs::fig::setCurrentLayer(zum, number);
  return 1;
}

int32_t bgbLayerGetActive(BGB_CZum* zum) { return zum ? hs::fig::currentLayer(zum) : -1; }

std::vector<int32_t> bgbLayerNumbers(BGB_CZum* zum) {
  std::vector<int32_t> out;
  if (!zum) return out;
  for (const hs::fig::Layer& l : hs::fig::layers(zum)) out.push_back(l.number);
  return out;
}

// A layer of one drawing resolved for another (see bgbl_iflayer.h).
#include "bgbl_iflayer.h"

#include "bgb_layername.h"
#include "figstore_internal.h"

// Maps a layer of one drawing to the layer with the same appNo and name in another, adding it when
// make is 1 and otherwise falling back to layer 0.
BGB_CIfLayer bgblGetIfLayer(const BGB_CIfLayer& layer, BGB_CZum* zum, int make) {
  if (!zum) return BGB_CIfLayer();
  if (layer.GetZum() == zum) return layer;
  BGB_CZum* from = layer.GetZum();
  if (!from) return BGB_CIfLayer(zum, 0);
  for (const hs::fig::Layer& l : hs::fig::layers(from)) {
    if (l.number != layer.GetNumber()) continue;
    int32_t n = bgbLayerFind(zum, l.appNo, l.name.c_str());
    if (n < 0 && make == 1) n = bgbLayerAdd(zum, l.appNo, l.name.c_str());
    // bgbLayerAdd refuses an empty name, so an unmatched unnamed layer ends at layer 0 even when
    // make is 1.
    return BGB_CIfLayer(zum, n < 0 ? 0 : n);
  }
  return BGB_CIfLayer(zum, 0);
}

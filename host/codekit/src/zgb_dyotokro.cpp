// The picture layers of the initial settings (zgb_dyotokro.h) and the layer lookup that reads them.
#include "zgb_dyotokro.h"

#include <cstring>

#include "bgb_layername.h"
#include "codekit.h"

static_assert(ZGB_OFS_DYOTO_KRO >= 18704, "the picture layer block lies inside the reserved block");

ZGB_CDyotoKroLayer* zgbDyotoKroLayer(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CDyotoKroLayer*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_DYOTO_KRO)
               : nullptr;
}
const ZGB_CDyotoKroLayer* zgbDyotoKroLayer(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CDyotoKroLayer*>(reinterpret_cast<const uint8_t*>(shoki) +
                                                             ZGB_OFS_DYOTO_KRO)
               : nullptr;
}

int ZGB_CDyotoKroLayer::SetLayer(int code, int32_t number) {
  if (code < 0 || code >= ZGB_DYOTO_KRO_COUNT) return 0;
  layer[code] = number;
  return 1;
}

void ZGB_CDyotoKroLayer::SetDefaults() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

// The layer a code names in the drawing's initial settings when the drawing has that layer; else
// the caller's layer (a record taken from another drawing may name a number this one lacks).
int32_t ZGB_CShoki::GetDyotoKroLayer(BGB_CZum* zum, int32_t layer, int code) {
  const ZGB_CDyotoKroLayer* rec = zum ? zgbDyotoKroLayer(ZGB_sCSys.GetShoki(zum)) : nullptr;
  if (!rec) return layer;
  const int32_t named = rec->GetLayer(code);
  return named != 0 && bgbLayerName(zum, named) ? named : layer;
}

// The picture layers of the initial settings: for the member classes drawn as plain pictures (the
// rectangular-duct parts, the refrigerant parts and the sheath and flexible pipe parts, by their
// layer code) the drawing layer their pictures go to. A code names a layer by its number in the
// drawing; 0 names none, and the caller's layer stands (a new drawing names none). The block lies
// in the initial settings below the annotation text block.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_bokitext.h"

struct ZGB_CShoki;

// The layer codes of the pictures (ZGB_CShoki::GetDyotoKroLayer).
enum : int {
  ZGB_DYOTO_KRO_RECT = 2,     // rectangular-duct parts (member family 0x0)
  ZGB_DYOTO_KRO_REIBAI = 4,   // refrigerant parts (family 0x3)
  ZGB_DYOTO_KRO_SHEATH = 5,   // sheath and flexible pipe parts (family 0x7)
};
constexpr int ZGB_DYOTO_KRO_COUNT = 8;

struct ZGB_CDyotoKroLayer {
  int32_t layer[ZGB_DYOTO_KRO_COUNT];   // 0: per code, a layer number of the drawing (0 none)
  uint8_t reserved32[32];

  // The layer number a code names; 0 for a code outside 0 to 7.
  int32_t GetLayer(int code) const { return code >= 0 && code < ZGB_DYOTO_KRO_COUNT ? layer[code] : 0; }
  // Names a layer for a code: 1 done, 0 for a code outside 0 to 7.
  int SetLayer(int code, int32_t number);
  // A new drawing's block: no code names a layer.
  void SetDefaults();
};
static_assert(sizeof(ZGB_CDyotoKroLayer) == 64);

constexpr size_t ZGB_OFS_DYOTO_KRO = ZGB_OFS_BOKI_TEXT - sizeof(ZGB_CDyotoKroLayer);

ZGB_CDyotoKroLayer* zgbDyotoKroLayer(ZGB_CShoki* shoki);
const ZGB_CDyotoKroLayer* zgbDyotoKroLayer(const ZGB_CShoki* shoki);

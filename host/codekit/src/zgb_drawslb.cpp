// The sleeve drawing settings of the initial settings and their defaults.
#include "zgb_drawslb.h"

#include <cstring>

#include "bgb_layername.h"
#include "codekit.h"
#include "zgb_insert.h"

// Reaches the sleeve block inside the settings record, reads and writes its entries by kind, and
// looks up the layer for sleeves. GetIndex turns a sleeve type into the kind that the other
// methods expect. The getters and setters find their entry through entry() and check bands with
// band(); outside those ranges they return 0 or change nothing. GetSlebLayer uses the drawing's
// layer names, not the block.
static_assert(ZGB_OFS_DRAW_SLB >= 18704 && ZGB_OFS_DRAW_SLB + sizeof(ZGB_CDrawSlb) <= ZGB_OFS_INSERT,
              "the sleeve block lies inside the reserved block, before the insert block");

ZGB_CDrawSlb* zgbDrawSlb(ZGB_CShoki* shoki) {
  if (!shoki) return nullptr;
  return reinterpret_cast<ZGB_CDrawSlb*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_DRAW_SLB);
}

const ZGB_CDrawSlb* zgbDrawSlb(const ZGB_CShoki* shoki) {
  if (!shoki) return nullptr;
  return reinterpret_cast<const ZGB_CDrawSlb*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_DRAW_SLB);
}

// Gives nullptr for a null drawing and also for a drawing without settings, since zgbDrawSlb
// passes a null record on as null.
ZGB_CDrawSlb* zgbDrawSlbOf(BGB_CZum* zum) { return zum ? zgbDrawSlb(ZGB_sCSys.GetShoki(zum)) : nullptr; }

// Sleeve types and kinds are numbered differently, so a type must pass through here before it is
// used as a kind. Types 3 and 4 share the round entry, and a type not listed, such as 0 or 9, gets
// ZGB_SLEB_OTHER.
int ZGB_CDrawSlb::GetIndex(int sleeveType) {
  switch (sleeveType) {
    case 1: return ZGB_SLEB_BOX;
    case 2: return ZGB_SLEB_RECT_INNER;
    case 3:
    case 4: return ZGB_SLEB_ROUND;
    case 8: return ZGB_SLEB_REAL_DUCT;
    case 5: return ZGB_SLEB_REAL_PIPE;
    case 6: return ZGB_SLEB_REAL_PIPE_COLLAR;
    case 7: return ZGB_SLEB_BEAM;
    default: return ZGB_SLEB_OTHER;
  }
}

const ZGB_CDrawSlbEntry* ZGB_CDrawSlb::entry(int kind) const {
  return kind >= 0 && kind < ZGB_SLEB_KIND_COUNT ? &entries[kind] : nullptr;
}

// The pointer leads into the block, so the setters below change the settings record directly.
ZGB_CDrawSlbEntry* ZGB_CDrawSlb::entry(int kind) {
  return kind >= 0 && kind < ZGB_SLEB_KIND_COUNT ? &entries[kind] : nullptr;
}

namespace {
bool band(int b) { return b >= 0 && b < ZGB_SLEB_BAND_COUNT; }
}  // namespace

int ZGB_CDrawSlb::GetHukasiMode(int kind) const { return entry(kind) ? entry(kind)->hukasiMode : 0; }
unsigned ZGB_CDrawSlb::GetHukashi(int kind) const { return entry(kind) ? entry(kind)->hukashi : 0; }
// The field holds 16 bits and keeps only the low part of the value: 65586 would be stored as 50.
// SetSizeUp narrows in the same way, and SetRendouKbn narrows to 8 bits.
void ZGB_CDrawSlb::SetHukashi(int kind, unsigned value) {
  if (ZGB_CDrawSlbEntry* e = entry(kind)) e->hukashi = static_cast<uint16_t>(value);
}
unsigned ZGB_CDrawSlb::GetSizeUp(int kind) const { return entry(kind) ? entry(kind)->sizeUp : 0; }
void ZGB_CDrawSlb::SetSizeUp(int kind, unsigned value) {
  if (ZGB_CDrawSlbEntry* e = entry(kind)) e->sizeUp = static_cast<uint16_t>(value);
}
int ZGB_CDrawSlb::GetRendouKbn(int kind) const { return entry(kind) ? entry(kind)->rendouKbn : 0; }
void ZGB_CDrawSlb::SetRendouKbn(int kind, int value) {
  if (ZGB_CDrawSlbEntry* e = entry(kind)) e->rendouKbn = static_cast<uint8_t>(value);
}
uint32_t ZGB_CDrawSlb::GetColor(int kind) const { return entry(kind) ? entry(kind)->color : 0; }
void ZGB_CDrawSlb::SetColor(int kind, uint32_t color) {
  if (ZGB_CDrawSlbEntry* e = entry(kind)) e->color = color;
}
// A band out of range reads as 0, just like a stored 0, so the caller cannot tell the two apart.
int32_t ZGB_CDrawSlb::GetLineW(int kind, int b) const { return entry(kind) && band(b) ? entry(kind)->lineW[b] : 0; }
void ZGB_CDrawSlb::SetLineW(int kind, int b, int32_t width) {
  if (ZGB_CDrawSlbEntry* e = entry(kind); e && band(b)) e->lineW[b] = width;
}
int32_t ZGB_CDrawSlb::GetLineM(int kind, int b) const { return entry(kind) && band(b) ? entry(kind)->lineM[b] : 0; }
void ZGB_CDrawSlb::SetLineM(int kind, int b, int32_t width) {
  if (ZGB_CDrawSlbEntry* e = entry(kind); e && band(b)) e->lineM[b] = width;
}
double ZGB_CDrawSlb::GetHatchWid(int kind, int b) const {
  return entry(kind) && band(b) ? entry(kind)->hatchWid[b] : 0;
}
void ZGB_CDrawSlb::SetHatchWid(int kind, int b, double width) {
  if (ZGB_CDrawSlbEntry* e = entry(kind); e && band(b)) e->hatchWid[b] = width;
}

// Starting values of a new drawing: boxes and sleeves 50 mm clear of the member, the real sleeve
// with an inner flange 25, the real pipe sleeves two sizes up; every kind linked to its route,
// drawn in the normal line width with hatching 1.5 mm wide.
void ZGB_CDrawSlb::SetDefaults() {
  // Colours and both line width arrays get no value below and keep the zeros set here.
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  // Indexed by kind, so the order must follow the ZGB_SLEB_ values; a new or moved kind needs its
  // number moved here too.
  const uint16_t hukashi[ZGB_SLEB_KIND_COUNT] = {50, 25, 50, 50, 0, 0, 50, 50};
  for (int k = 0; k < ZGB_SLEB_KIND_COUNT; ++k) {
    ZGB_CDrawSlbEntry& e = entries[k];
    // The two real pipe kinds use mode 1 with a size step of 2; the others use mode 0 with a step
    // of 0 and rely on their hukashi value.
    const bool steps = k == ZGB_SLEB_REAL_PIPE || k == ZGB_SLEB_REAL_PIPE_COLLAR;
    e.hukasiMode = steps ? 1 : 0;
    e.hukashi = hukashi[k];
    e.sizeUp = steps ? 2 : 0;
    e.rendouKbn = 1;
    for (double& w : e.hatchWid) w = 1.5;
  }
}

// The kind is only checked for range and does not affect the choice: each valid kind gets the
// first layer named ZGB_SLEB_LAYER_NAME. Without such a layer the caller's own layer comes back.
int32_t ZGB_CDrawSlb::GetSlebLayer(BGB_CZum* zum, int32_t layer, int kind) {
  if (!zum || kind < 0 || kind >= ZGB_SLEB_KIND_COUNT) return layer;
  for (int32_t number : bgbLayerNumbers(zum)) {
    const char* name = bgbLayerName(zum, number);
    // A layer may have no name, so the pointer is tested before strcmp reads it.
    if (name && std::strcmp(name, ZGB_SLEB_LAYER_NAME) == 0) return number;
  }
  return layer;
}

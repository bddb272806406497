// The foundation and steel blocks of the initial settings.
#include "zgb_steel.h"

#include <cstring>

#include "bgb_layername.h"
#include "codekit.h"

// Finds two settings blocks at fixed byte offsets inside a ZGB_CShoki record, gives them their
// starting values and picks the steel layer. Every access goes through the zgbFoundation and
// zgbSteel overloads, which return a pointer into the caller's record, or null for a null record,
// so nothing here is allocated or freed.
static_assert(ZGB_OFS_STEEL >= 18704, "the foundation and steel blocks lie inside the reserved block");

ZGB_CFoundation* zgbFoundation(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CFoundation*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_FOUNDATION) : nullptr;
}
ZGB_CSteel* zgbSteel(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CSteel*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_STEEL) : nullptr;
}
const ZGB_CFoundation* zgbFoundation(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CFoundation*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_FOUNDATION)
               : nullptr;
}
const ZGB_CSteel* zgbSteel(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CSteel*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_STEEL) : nullptr;
}

void zgbSteelSetDefaults(ZGB_CShoki* shoki) {
  ZGB_CFoundation* f = zgbFoundation(shoki);
  ZGB_CSteel* s = zgbSteel(shoki);
  if (!f || !s) return;
  // Both blocks are cleared whole before the setters run, so a field not set below starts at 0.
  std::memset(static_cast<void*>(f), 0, sizeof *f);
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  f->SetFoundationColorFlag(1);
  f->SetFoundationLineWidthFlag(1);
  f->SetFoundationPaintRGB(0xB54A4A);
  f->SetBousinKadaiColorFlag(1);
  f->SetBousinKadaiLineWidthFlag(1);
  f->SetBousinKadaiPaintRGB(0xAAAAAA);
  f->SetMainteSpcColorFlag(1);
  f->SetMainteSpcLineWidthFlag(1);
  f->SetMainteSpcPaintRGB(0x6895C1);
  s->SetColorFlag(1);
  s->SetLineWidthFlag(1);
  s->SetSteelPaintRGB(0xB54A4A);
}

int32_t ZGB_CSteel::GetLayer(BGB_CZum* zum, int32_t layer) {
  const ZGB_CSteel* s = zum ? zgbSteel(ZGB_sCSys.GetShoki(zum)) : nullptr;
  if (!s) return layer;
  // The stored layer counts only while the drawing has a name for it: with 7 stored but unnamed, a
  // call with 3 answers 3.
  return bgbLayerName(zum, s->Layer) ? s->Layer : layer;
}

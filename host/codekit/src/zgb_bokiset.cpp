// The annotation settings blocks of the initial settings and their defaults.
#include "zgb_bokiset.h"

#include <cstring>

#include "codekit.h"
#include "zgb_drawslb.h"
#include "zgb_general.h"
#include "zgb_hideset.h"

static_assert(ZGB_OFS_BOKI_STR_SET >= 18704, "the annotation blocks lie inside the reserved block");

ZGB_CBokiField* zgbBokiField(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CBokiField*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_BOKI_FIELD) : nullptr;
}
const ZGB_CBokiField* zgbBokiField(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CBokiField*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_BOKI_FIELD)
               : nullptr;
}
ZGB_CBokiStrSet* zgbBokiStrSet(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CBokiStrSet*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_BOKI_STR_SET) : nullptr;
}
const ZGB_CBokiStrSet* zgbBokiStrSet(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CBokiStrSet*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_BOKI_STR_SET)
               : nullptr;
}

void zgbBokiSetDefaults(ZGB_CShoki* shoki) {
  ZGB_CBokiField* f = zgbBokiField(shoki);
  ZGB_CBokiStrSet* t = zgbBokiStrSet(shoki);
  if (!f || !t) return;
  std::memset(static_cast<void*>(f), 0, sizeof *f);
  f->slot[0] = 2;
  f->slot[2] = 3;
  f->slot[1] = 4;
  std::memcpy(f->levelRef, "FL", 2);
  f->rectLevel = 0;
  f->roundLevel = 1;
  f->pipeLevel = 1;
  std::memset(static_cast<void*>(t), 0, sizeof *t);
  t->hideSpcMode = 1;
  t->hideSpc = 1.0;
  zgbSetGeneralByte(shoki, ZGB_OFS_BOKI_SHOWN, 1);
}

namespace {
bool allZero(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i]) return false;
  return true;
}
}  // namespace

void zgbFillUnsetBlocks(ZGB_CShoki* shoki) {
  if (!shoki) return;
  ZGB_CDrawSlb* slb = zgbDrawSlb(shoki);
  if (allZero(slb, sizeof *slb)) {
    slb->SetDefaults();
    zgbSetSlebWithRoute(shoki, 1);
  }
  if (allZero(zgbBokiField(shoki), sizeof(ZGB_CBokiField)) && allZero(zgbBokiStrSet(shoki), sizeof(ZGB_CBokiStrSet))) {
    const uint8_t shown = zgbGeneralByte(shoki, ZGB_OFS_BOKI_SHOWN);
    zgbBokiSetDefaults(shoki);
    zgbSetGeneralByte(shoki, ZGB_OFS_BOKI_SHOWN, shown ? shown : (shoki->general.bokiMode != 0 ? 1 : 0));
  }
  ZGB_CHideSet* hide = zgbHideSet(shoki);
  if (allZero(hide, sizeof *hide)) hide->SetDefaults();
}

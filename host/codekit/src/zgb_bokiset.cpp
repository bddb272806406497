// The annotation settings blocks of the initial settings and their defaults.
#include "zgb_bokiset.h"
#include "zgb_shokicheck.h"

#include <cstring>

#include "codekit.h"
#include "figstore_internal.h"
#include "zgb_bokitext.h"
#include "zgb_insert.h"
#include "zgb_drawslb.h"
#include "zgb_general.h"
#include "zgb_hideset.h"
#include "zgb_kiban.h"
#include "zgb_steel.h"

// Gives typed pointers to two annotation blocks at fixed byte offsets in the settings record,
// fills blocks that were never set with defaults, and checks the record's doubles. The pointers
// lead into the record itself, so a write through them changes the settings, and they are valid
// only as long as the record. zgbFillUnsetBlocks takes an all-zero block as unset and keeps one
// with any nonzero byte, while zgbShokiNumbersOk only reads.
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

// Wipes both blocks first, so members without a default here end up zero. It also turns on the
// shown byte, which lies outside both blocks; a caller that needs the old value must save it
// beforehand.
void zgbBokiSetDefaults(ZGB_CShoki* shoki) {
  ZGB_CBokiField* f = zgbBokiField(shoki);
  ZGB_CBokiStrSet* t = zgbBokiStrSet(shoki);
  if (!f || !t) return;
  std::memset(static_cast<void*>(f), 0, sizeof *f);
  f->slot[0] = 2;
  f->slot[2] = 3;
  f->slot[1] = 4;
  // Copies the two letters without a terminating zero; any further bytes of the field are already
  // zero from the memset.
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
// Tests bytes, not values: a double holding -0.0 has its sign bit set and so counts as set.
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
    // The move-with-route switch lies outside the sleeve block, so it is turned on only together
    // with fresh sleeve defaults and is otherwise left as stored.
    zgbSetSlebWithRoute(shoki, 1);
  }
  // Both blocks must be empty, because zgbBokiSetDefaults wipes both and would lose the contents
  // of a filled one.
  if (allZero(zgbBokiField(shoki), sizeof(ZGB_CBokiField)) && allZero(zgbBokiStrSet(shoki), sizeof(ZGB_CBokiStrSet))) {
    const uint8_t shown = zgbGeneralByte(shoki, ZGB_OFS_BOKI_SHOWN);
    zgbBokiSetDefaults(shoki);
    // The defaults have just set this byte to 1, so the saved value decides: a nonzero one is put
    // back, while 0 becomes 1 only when bokiMode is nonzero.
    zgbSetGeneralByte(shoki, ZGB_OFS_BOKI_SHOWN, shown ? shown : (shoki->general.bokiMode != 0 ? 1 : 0));
  }
  ZGB_CHideSet* hide = zgbHideSet(shoki);
  if (allZero(hide, sizeof *hide)) hide->SetDefaults();
  if (allZero(zgbFoundation(shoki), sizeof(ZGB_CFoundation)) && allZero(zgbSteel(shoki), sizeof(ZGB_CSteel)))
    zgbSteelSetDefaults(shoki);
  ZGB_CKiban* kiban = zgbKiban(shoki);
  if (allZero(kiban, sizeof *kiban)) kiban->SetDefaults();
}

bool zgbShokiNumbersOk(const ZGB_CShoki* shoki) {
  if (!shoki) return false;
  bool ok = true;
  // Gathers the results in ok; after the first refused number coordinateOk is no longer called,
  // and ok stays false.
  auto check = [&](const double* v, size_t n) {
    for (size_t i = 0; i < n; ++i) ok = ok && hs::fig::coordinateOk(v[i]);
  };
  const ZGB_CBziDisp& disp = shoki->bziDisp;
  check(disp.hideClearance, 2);
  check(&disp.riserOverhang, 1);
  const ZGB_CGeneral& g = shoki->general;
  for (double v : {g.curveRectBelow, g.curveRectFrom, g.curveRoundBelow, g.curveRoundFrom}) check(&v, 1);
  for (const ZGB_CScaleRow& r : shoki->scaleRows)
    for (double v : {r.pipeSymbolHalfA, r.ductBendRadius, r.pipeSymbolB, r.pipeSymbolA, r.rectSymbolB, r.rectSymbolC,
                     r.rectSymbolA, r.roundSymbolB, r.roundSymbolA, r.flangeWidth, r.bandValue, r.takeOutLength})
      check(&v, 1);
  check(&zgbBokiStrSet(shoki)->hideSpc, 1);
  const ZGB_CBokiText* t = zgbBokiText(shoki);
  for (double v : {t->height, t->width, t->coluSpc, t->rowSpc, t->kouSpc}) check(&v, 1);
  check(t->bziSpc, 4);
  const ZGB_CHideSet* h = zgbHideSet(shoki);
  check(&h->cutSingle, 1);
  check(&h->cutDouble, 1);
  check(zgbInsertBlock(shoki)->reibai.limit, 3);
  const ZGB_CKiban* k = zgbKiban(shoki);
  for (double v : {k->cirR, k->ellLr, k->ellSr, k->hexLd, k->hexSd, k->hexSide, k->height, k->width, k->coluSpc})
    check(&v, 1);
  for (const ZGB_CDrawSlbEntry& e : zgbDrawSlb(shoki)->entries) check(e.hatchWid, ZGB_SLEB_BAND_COUNT);
  return ok;
}

// codekit: initial settings of the drawings and of the equipment kinds, with the defaults that a
// new drawing gets so that the routing commands start on usable values.
#include "codekit.h"
#include "figstore.h"
#include "zgb_bokiset.h"
#include "zgb_drawslb.h"
#include "zgb_hideset.h"
#include "zgb_kiban.h"
#include "zgb_steel.h"
#include "zgb_insert.h"
#include "zgb_shokicheck.h"
#include "zgb_zumhistory.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "win32/win32.h"
#include "figstore_internal.h"
#include "codekit_internal.h"
#include "zgb_dyotokro.h"
#include "win32/win32_internal.h"

ZGB_CSys ZGB_sCSys;

namespace {

struct PipeDefault {
  const char* name;
  const char* symbol;
  uint8_t code;
  int16_t level;
  int16_t slope;
  const char* pipeFamily;
  const char* jointFamily;
};

// Piping usages of a new drawing: water circuits, drain (category 24) and refrigerant (21).
const PipeDefault kPipeDefaults[] = {
    {"冷温水往", "CHS", 0, 2500, 0, "PSGP", "JNEJ"},
    {"冷温水還", "CHR", 1, 2500, 0, "PSGP", "JNEJ"},
    {"冷却水往", "CDS", 2, 2500, 0, "PSGP", "JNEJ"},
    {"給水", "W", 3, 2500, 0, "PSGP", "JNEJ"},
    {"ドレン", "D", 24, 2400, 100, "PVPD", "JDRN"},
    {"冷媒", "R", 21, 2600, 0, "PCUR", "JREI"},
};

struct DuctDefault {
  const char* name;
  const char* symbol;
  uint8_t code;
  int16_t level;
};

const DuctDefault kDuctDefaults[] = {
    {"給気", "SA", 0, 2500},
    {"還気", "RA", 1, 2500},
    {"外気", "OA", 2, 2500},
    {"排気", "EA", 3, 2500},
};

void copyText(char* dst, size_t size, const char* src) {
  size_t n = std::strlen(src);
  if (n > size - 1) n = size - 1;
  std::memcpy(dst, src, n);
  dst[n] = 0;
}

struct DrawingRecords {
  ZGB_CZZumGbl first{};
  ZGB_CZZumGbl second{};
  ZGB_CZZumGblPair pair{&first, &second};
  ZGB_CZumHistory history[2];   // of the first and of the second record
  DrawingRecords() {
    first.shoki.SetDefaults();
    second.shoki.SetDefaults();
  }
};

// The records of a drawing with the database serial of the drawing they were made for (0 for
// an address that is no drawing of the database), so that a new drawing at a reused address is
// told apart from the closed one.
struct DrawingSlot {
  uint64_t serial = 0;
  std::unique_ptr<DrawingRecords> records;
};

std::map<BGB_CZum*, DrawingSlot>& drawings() {
  static std::map<BGB_CZum*, DrawingSlot> m;
  return m;
}

uint64_t serialOf(BGB_CZum* zum) { return hs::fig::drawingSerial(zum); }

std::unique_ptr<DrawingRecords>& equipRecords(int kind) {
  static std::unique_ptr<DrawingRecords> aircon, sanitary;
  return kind == 6 ? sanitary : aircon;
}

DrawingRecords* recordsOf(BGB_CZum* zum) {
  if (!zum) return nullptr;
  DrawingSlot& slot = drawings()[zum];
  uint64_t serial = serialOf(zum);
  if (!slot.records || slot.serial != serial) {
    slot.records = std::make_unique<DrawingRecords>();
    slot.serial = serial;
  }
  return slot.records.get();
}

const bool kRegistered = [] {
  hs::registerReset(&hs::codekit::reset);
  return true;
}();

}  // namespace

void ZGB_CShoki::SetDefaults() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  reibai.SetBunkInfo(ZGB_REIBAI_SYS_KIT, ZGB_REIBAI_SYS_KIT_LIBRARY);
  zgbInsertBlock(this)->SetDefaults();
  zgbDrawSlb(this)->SetDefaults();
  zgbSetSlebWithRoute(this, 1);
  zgbBokiSetDefaults(this);
  zgbHideSet(this)->SetDefaults();
  zgbSteelSetDefaults(this);
  zgbKiban(this)->SetDefaults();
  zgbDyotoKroLayer(this)->SetDefaults();
  int i = 0;
  for (const auto& d : kPipeDefaults) {
    ZGB_CPipeYoto& r = pipeYoto[i++];
    copyText(r.name, sizeof(r.name), d.name);
    copyText(r.symbol, sizeof(r.symbol), d.symbol);
    r.code = d.code;
    r.level = d.level;
    r.slope = d.slope;
    r.inUse = 1;
    copyText(r.pipeFamily, sizeof(r.pipeFamily), d.pipeFamily);
    copyText(r.jointFamily, sizeof(r.jointFamily), d.jointFamily);
  }
  i = 0;
  for (const auto& d : kDuctDefaults) {
    ZGB_CDuctYoto& r = ductYoto[i++];
    copyText(r.name, sizeof(r.name), d.name);
    copyText(r.symbol, sizeof(r.symbol), d.symbol);
    r.code = d.code;
    r.level = d.level;
    r.inUse = 1;
  }

  bziDisp.hideClearance[0] = bziDisp.hideClearance[1] = 1.0;
  bziDisp.jointSwitchLimit = 50;
  bziDisp.jointSwitchOn = 0;
  bziDisp.hideLineKind = 1;
  copyText(bziDisp.jointFamilySmall, 5, "JNEJ");
  copyText(bziDisp.jointFamilyLarge, 5, "JTSP");

  marume.rectThreshold = 1000;
  marume.rectStepBelow = 50;
  marume.rectStepFrom = 100;
  marume.roundThreshold1 = 300;
  marume.roundThreshold2 = 600;
  marume.roundStep1 = 25;
  marume.roundStep2 = 50;
  marume.roundStep3 = 100;
  marume.transByLength = 1;
  const int16_t lengths[7] = {300, 300, 400, 400, 500, 500, 600};
  for (int k = 0; k < 7; ++k) marume.transLength[k] = lengths[k];
  marume.transLengthRound = 300;
  marume.transAngle = 30;

  reibai.SetBunkiKbn(0);   // refrigerant runs branch with the long copper tee

  general.rectElbow = 1;
  // The right-angle elbow kinds a rectangular run may use; the part tables hold the long-radius
  // elbow, so both selectable entries name it.
  for (int i = 0; i < 2; ++i) std::memcpy(general.elbowKinds + 9 * i, "D91L00", 6);
  general.rectTakeOff = 0;
  general.roundTakeOff = 0;
  general.bokiOn = 1;
  general.bokiMode = 1;
  general.flowUnitStyle = 1;   // air volume in CMH, friction loss in mmAq/m
  general.levelPriority = 1;
  general.sizePriority = 1;
  general.divideStraight = 1;
  general.stdLenRect = 1820;
  general.stdLenRound = 4000;
  general.stdLenPipe = 4000;
  general.sizeFlagRect = 1;
  general.sizeFlagPipe = 1;
  // Duct bends curve with a centre-line radius of once the duct's size, below and above the
  // thresholds.
  general.curveRectBelow = 1.0;
  general.curveRectFrom = 1.0;
  general.curveRoundBelow = 1.0;
  general.curveRoundFrom = 1.0;
  general.levelStep = 100;
  general.levelStepOn = 1;

  const int16_t scales[7] = {20, 30, 50, 100, 200, 300, 500};
  for (int k = 0; k < 7; ++k) {
    scaleRows[k].scale = scales[k];
    scaleRows[k].pipeBoundary = 50;
    scaleRows[k].rectBoundary = 200;
    scaleRows[k].roundBoundary = 150;
    scaleRows[k].flangeWidth = 30;
    scaleRows[k].takeOutLength = ZGB_TAKE_OUT_LENGTH;
    // Single-line symbols and bends on paper (mm): ducts 3 across, pipes 2, bends of radius 2.
    scaleRows[k].rectSymbolA = 3.0;
    scaleRows[k].rectSymbolB = 1.5;
    scaleRows[k].rectSymbolC = 1.0;
    scaleRows[k].roundSymbolA = 3.0;
    scaleRows[k].roundSymbolB = 1.5;
    scaleRows[k].pipeSymbolA = 2.0;
    scaleRows[k].pipeSymbolHalfA = 1.0;
    scaleRows[k].pipeSymbolB = 1.0;
    scaleRows[k].ductBendRadius = 2.0;
    scaleRows[k].bandValue = 2.0;
  }
  copyText(levelRefName, sizeof(levelRefName), "FL");
}

int ZGB_CShoki::GetShowScaleFract(double scaleDen) const {
  for (int k = 0; k < 7; ++k) {
    if (scaleDen <= scaleRows[k].scale) return k;
  }
  return 7;
}

int ZGB_CShoki::GetShowScaleRat(double ratio) const {
  if (!(ratio > 0)) return 7;
  // The denominator of a ratio such as 1/3 comes back a hair off the whole number it stands for.
  double den = 1.0 / ratio;
  const double whole = std::round(den);
  if (std::fabs(den - whole) <= 1e-9 * whole) den = whole;
  return GetShowScaleFract(den);
}

double ZGB_CShoki::GetTakeOutLength(double scaleDen) const {
  const int k = GetShowScaleFract(scaleDen);
  const double l = scaleRows[k < 7 ? k : 6].takeOutLength;
  return std::isfinite(l) && l > 0 && l <= 1000 ? l : ZGB_TAKE_OUT_LENGTH;
}

ZGB_CShoki* ZGB_CSys::GetShoki(BGB_CZum* zum) {
  DrawingRecords* r = recordsOf(zum);
  return r ? &r->first.shoki : nullptr;
}

void ZGB_CSys::SetShoki(const ZGB_CShoki& record, BGB_CZum* zum) {
  ZGB_CShoki* shoki = GetShoki(zum);
  if (!shoki) return;
  if (shoki != &record) *shoki = record;
  zum->changed = true;
}

ZGB_CShoki* ZGB_CSys::GetShokiEqup(int equipKind) {
  if (equipKind != 5 && equipKind != 6) return nullptr;
  auto& slot = equipRecords(equipKind);
  if (!slot) slot = std::make_unique<DrawingRecords>();
  return &slot->first.shoki;
}

ZGB_CShoki* ZGB_CSys::GetShokiFigEqup(uint32_t figKind, BGB_CZum* zum) {
  DrawingRecords* r = recordsOf(zum);
  if (!r) return nullptr;
  return figKind == 0x600 ? &r->second.shoki : &r->first.shoki;
}

ZGB_CZZumGblPair* ZGB_CSys::GetZZumGbl(BGB_CZum* zum, int) {
  DrawingRecords* r = recordsOf(zum);
  return r ? &r->pair : nullptr;
}

void ZGB_CSys::ForgetDrawing(BGB_CZum* zum) { drawings().erase(zum); }

ZGB_CZumHistory* zgbZumHistory(BGB_CZum* zum, int equipKind) {
  DrawingRecords* r = recordsOf(zum);
  if (!r) return nullptr;
  switch (equipKind) {
    case 5: return &r->history[0];
    case 6: return &r->history[1];
    default: return nullptr;
  }
}

int ZGB_CSys::IsSheetConnect(BGB_CSheet* a, BGB_CSheet* b, int* reason) const {
  int why = 0;
  if (!a || !b || a->zum != b->zum) why = ZGB_SHEET_LINK_NOT_JOINABLE;
  else if (a != b && sheetConnectMode == 0) why = ZGB_SHEET_LINK_OFF;
  if (reason) *reason = why;
  return why == 0 ? 1 : 0;
}

void hs::codekit::reset() {
  drawings().clear();
  ZGB_sCSys.sheetConnectMode = 2;
  equipRecords(5).reset();
  equipRecords(6).reset();
  ZGB_sCSys.statusWord = 0;
}

namespace {

// Copies a CP932 name into a buffer of `size` bytes, never splitting a double-byte character.
void copyName(const char* name, size_t max, char* out, int size) {
  if (!out || size <= 0) return;
  size_t n = strnlen(name, max), k = 0;
  while (k < n) {
    size_t step = IsDBCSLeadByte(static_cast<BYTE>(name[k])) && k + 1 < n ? 2 : 1;
    if (k + step + 1 > size_t(size)) break;
    k += step;
  }
  std::memcpy(out, name, k);
  out[k] = 0;
}

template <class Row, size_t N>
int rowName(const Row (&rows)[N], int16_t code, char* out, int size) {
  if (out && size > 0) out[0] = 0;
  for (const Row& r : rows)
    if (r.code == code) {
      copyName(r.name, sizeof r.name, out, size);
      return 1;
    }
  return 0;
}

}  // namespace

int zflGetPipeShokBunruiName(int16_t code, char* out, int size) {
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
  if (!s) {
    if (out && size > 0) out[0] = 0;
    return 0;
  }
  return rowName(s->pipeYoto, code, out, size);
}

int zflGetDuctShokBunruiName(int16_t code, char* out, int size) {
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
  if (!s) {
    if (out && size > 0) out[0] = 0;
    return 0;
  }
  return rowName(s->ductYoto, code, out, size);
}

namespace {
// A drawing file keeps the drawing-global records of the drawing it holds.
struct DrawingSettingsRegistrar {
  DrawingSettingsRegistrar() {
    hs::fig::DrawingSettings s;
    s.size = sizeof(ZGB_CZZumGbl);
    s.records = [](BGB_CZum* zum) {
      ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
      return std::array<void*, 2>{pair->first, pair->second};
    };
    s.fillUnset = [](void* record) { zgbFillUnsetBlocks(&static_cast<ZGB_CZZumGbl*>(record)->shoki); };
    s.numbersOk = [](const uint8_t* bytes) {
      auto record = std::make_unique<ZGB_CZZumGbl>();
      std::memcpy(static_cast<void*>(record.get()), bytes, sizeof(ZGB_CZZumGbl));
      zgbFillUnsetBlocks(&record->shoki);
      return zgbShokiNumbersOk(&record->shoki);
    };
    hs::fig::registerDrawingSettings(s);
  }
} s_drawingSettings;
}  // namespace

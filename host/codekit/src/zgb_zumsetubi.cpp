// The equipment records of the drawings, kept beside the drawing database by its serial.
#include "zgb_zumsetubi.h"

#include <map>

#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

struct Slot {
  uint64_t serial = 0;
  ZGB_CZumSetubi records[3];
};

std::map<BGB_CZum*, Slot>& slots() {
  static std::map<BGB_CZum*, Slot> s;
  return s;
}

const bool kReset = [] {
  hs::registerReset([] { slots().clear(); });
  return true;
}();

}  // namespace

ZGB_CZumSetubi* zgbZumSetubiOf(BGB_CZum* zum, int equipKind) {
  const int index = equipKind == 5 ? 0 : equipKind == 6 ? 1 : equipKind == 4 ? 2 : -1;
  if (!zum || index < 0) return nullptr;
  Slot& slot = slots()[zum];
  const uint64_t serial = hs::fig::drawingSerial(zum);
  if (slot.serial != serial) slot = Slot{serial, {}};
  return &slot.records[index];
}

// archdata: the building-element attributes, one set per drawing, made with the drawing's
// defaults when first asked for.
#include "archdata.h"
#include <map>
#include <memory>
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {
std::map<uint64_t, std::unique_ptr<HGB_CZum>>& table() {
  static std::map<uint64_t, std::unique_ptr<HGB_CZum>> t;
  return t;
}
void resetArchData() { table().clear(); }
const bool g_registered = (hs::registerReset(resetArchData), true);
}  // namespace

HGB_CZum* hgbZidToPtr(unsigned short zid) {
  BGB_CZum* zum = hs::fig::drawingById(int16_t(zid));
  if (!zum) return nullptr;
  auto& slot = table()[hs::fig::drawingSerial(zum)];
  if (!slot) slot = std::make_unique<HGB_CZum>();
  return slot.get();
}

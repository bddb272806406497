// The stored isometric settings (agb_aisome.h). They live beside the system record (its fixed
// layout stays as it is) and go back to their defaults when the host restarts.
#include "agb_aisome.h"

#include "ventui.h"
#include "win32/win32_internal.h"

tagAGB_AisomeCreate agbAisomeDefaults() {
  tagAGB_AisomeCreate r;
  r.leftAngle = r.rightAngle = 30;
  r.scale = r.scaleX = r.scaleY = r.scaleZ = 1.0;
  r.fittingScale = 0.8;
  r.rotateStep = 10;
  return r;
}

namespace {
tagAGB_AisomeCreate& stored() {
  static tagAGB_AisomeCreate s = agbAisomeDefaults();
  return s;
}
const bool kRegistered = [] {
  hs::registerReset([] { stored() = agbAisomeDefaults(); });
  return true;
}();
}  // namespace

int AGB_CSys::GetAisomeCreateData(tagAGB_AisomeCreate* out) const {
  if (!out) return 0;
  *out = stored();
  return 1;
}

void AGB_CSys::SetAisomeCreateData(const tagAGB_AisomeCreate* in) {
  if (in) stored() = *in;
}

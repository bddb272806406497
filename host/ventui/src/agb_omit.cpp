// The omission settings of the air-conditioning system object (see agb_omit.h). They live beside
// the record and go back to their defaults when the host restarts.
#include "agb_omit.h"

#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

tagZGB_Omit& stored() {
  static tagZGB_Omit s;
  return s;
}

const bool kRegistered = [] {
  hs::registerReset([] { stored() = tagZGB_Omit{}; });
  return true;
}();

}  // namespace

tagZGB_Omit AGB_CSys::GetOmitData() const { return stored(); }

void AGB_CSys::SetOmitData(const tagZGB_Omit& in) { stored() = in; }

int AGB_CSys::GetOmitFlg() const { return stored().method == 1 ? 1 : 0; }

void AGB_CSys::SetOmitFlg(int flag) { stored().method = flag == 1 ? 1 : 0; }

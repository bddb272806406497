// The insertion-sheet settings of the air-conditioning system object, kept beside the record
// for the host session; a restarted host clears them.
#include "agb_sounyu.h"

#include <cstring>
#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

tagZGB_Save_Sounyu& stored() {
  static tagZGB_Save_Sounyu s{};
  return s;
}

const bool kRegistered = [] {
  hs::registerReset([] { stored() = tagZGB_Save_Sounyu{}; });
  return true;
}();

}  // namespace

int AGB_CSys::GetBziSounyu(tagZGB_Save_Sounyu* out) const {
  if (!out) return 0;
  *out = stored();
  return 1;
}

void AGB_CSys::SetBziSounyu(const tagZGB_Save_Sounyu* in) {
  if (in) stored() = *in;
}

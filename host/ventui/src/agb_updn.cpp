// The rise/drop settings of the air-conditioning system object. They live beside the record
// (its fixed layout stays as it is) and go back to their defaults when the host restarts.
#include "agb_updn.h"

#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

struct Stored {
  tagZGB_UpDownPrm line;
  UpdnArrowSetting arrow;
  tagAGB_UpdnYoto yoto;
};
Stored& stored() {
  static Stored s;
  return s;
}

const bool kRegistered = [] {
  hs::registerReset([] { stored() = Stored{}; });
  return true;
}();

}  // namespace

int AGB_CSys::GetUpdnLineData(tagZGB_UpDownPrm* out) const {
  if (!out) return 0;
  *out = stored().line;
  return 1;
}

void AGB_CSys::SetUpdnLineData(const tagZGB_UpDownPrm* in) {
  if (in) stored().line = *in;
}

int AGB_CSys::GetUpdnArrowSetting(UpdnArrowSetting* out) const {
  if (!out) return 0;
  *out = stored().arrow;
  return 1;
}

void AGB_CSys::SetUpdnArrowSetting(const UpdnArrowSetting* in) {
  if (in) stored().arrow = *in;
}

int AGB_CSys::GetUpdnYoto(tagAGB_UpdnYoto* out) const {
  if (!out) return 0;
  *out = stored().yoto;
  return 1;
}

void AGB_CSys::SetUpdnYoto(const tagAGB_UpdnYoto* in) {
  if (in) stored().yoto = *in;
}

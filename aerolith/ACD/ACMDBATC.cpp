// "batdisp" step 509: the placement-trigger dialog.
#include "ACD_BAT5.h"
#include "ACMDBATD.h"
#include "stepkit.h"

namespace {

AcmdBatdStepRec<1> s_placeRec;
[[maybe_unused]] const bool s_init = acmdBatdInitRec(s_placeRec, {AcmdBatdInput{0, nullptr, nullptr, nullptr}});

int32_t placeWork(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) return ACMD_ANS_TAKEN;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acdBatcPlaceSetDialog();
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdPlaceSetStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_placeRec.host, placeWork); }

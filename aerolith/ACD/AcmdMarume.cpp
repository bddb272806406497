// "marume": sets the unit of the coordinate rounding from a typed number. Rounding stays on or
// off as it was.
#include "AcmdModeSwitch.h"
#include "ACMDSRCH.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdMarume.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_step, acmdSteps_marume, {.optionWord = 176}, {{.enable = 2, .promptWord = 1, .guidance = 66,
    .pick = {1, 0, 0, 0}}});
int32_t s_unit = 0;   // the unit taken over at phase 1200, kept between runs

int32_t marumePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      s_unit = rec->inputValue.num;
      return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      int on = 0;
      double v1 = 0, v2 = 0;
      BGB_sCSys.coordSet.GetMarumeMode(&on, &v1, &v2);
      double unit = double(s_unit);
      BGB_sCSys.coordSet.SetMarumeMode(on ? 1 : 0, unit, unit, -1.0, unit);
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdMarumeStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, marumePhase); }

ACMD_STEP(marume, 501, acmdMarumeStep);
ACMD_STEP_SOURCE(marume);

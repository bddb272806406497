// "rootupdn": asks for one rise (step 501) or one drop (step 502) of the run being drawn. The
// step only records the request in the class-wide flags of the route panel base; the point-input
// step of the route drawing commands reads and clears them when it resumes.
#include "ACMDSRCH.h"
#include "Acd_RotD.h"
#include "AcmdModeSwitch.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRoUD.cpp");

namespace {
// One input (words 1, 1, guidance 66, pick flags 0x01000001) without selection callbacks.
constexpr tagACMD_StepInput kUpDnInput[] = {{.promptWord = 1, .guidance = 66}};

AcmdOneInputStep s_rise;
AcmdOneInputStep s_drop;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_rise, acmdSteps_rootupdn, {}, kUpDnInput) &&
    acmdBuildStepRecord(s_drop, acmdSteps_rootupdn, {}, kUpDnInput);

// Phase 1300 of either step: the request is recorded through a short-lived up/down panel object
// (it opens no window).
template <bool Rise>
int32_t upDnPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  {
    Acd_RootUpDown request;
    if (Rise)
      Acd_RootBaseDlg::SetUpFlag(1);
    else
      Acd_RootBaseDlg::SetDownFlag(1);
  }
  return ACMD_ANS_EXEC;
}
}  // namespace

int acmdRootUpDnRise(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_rise.rec.host, upDnPhase<true>); }
int acmdRootUpDnDrop(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_drop.rec.host, upDnPhase<false>); }

ACMD_STEP(rootupdn, 501, acmdRootUpDnRise);
ACMD_STEP(rootupdn, 502, acmdRootUpDnDrop);
ACMD_STEP_SOURCE(rootupdn);

// "dmeas": opens the sizing calculator (step 501) and switches it between its wide and compact
// layouts (step 502). The calculator is modeless: its window lives on after the step ends.
#include "ACC_FigNode.h"
#include "ACD_DM00.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDMEAS.cpp");

namespace {
// One input that only confirms (guidance 66, pick flags 0x01000001).
constexpr AcmdOneInputDesc kConfirmInput{0, 0, 0, {1, 0, 0, 0}, 1, 66, {1, 0, 0, 1}, {}};

AcmdOneInputStep s_open;
AcmdOneInputStep s_toggle;
[[maybe_unused]] const bool s_init = acmdInitOneInputStep(s_open, acmdSteps_dmeas, kConfirmInput) &&
                                     acmdInitOneInputStep(s_toggle, acmdSteps_dmeas, kConfirmInput);

template <void (*Work)(), int32_t StartAnswer>
int32_t dmeasPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase == BCD_PHASE_START) return StartAnswer;
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  Work();
  accFocusMainWnd();
  return ACMD_ANS_EXEC;
}
}  // namespace

int acmdDMeas501(tagBCD_IF_Item* item) {
  return acmdWizardStep(item, &s_open.rec.host, dmeasPhase<acmdDMeasOpen, bcdMove(1)>);
}
int acmdDMeas502(tagBCD_IF_Item* item) {
  return acmdWizardStep(item, &s_toggle.rec.host, dmeasPhase<acmdDMeasToggleSize, ACMD_ANS_START>);
}

ACMD_STEP(dmeas, 501, acmdDMeas501);
ACMD_STEP(dmeas, 502, acmdDMeas502);
ACMD_STEP_SOURCE(dmeas);

// "msmente": opens the master maintenance dialog of the current equipment (one step, 501).
// The dialog is modal; whatever it returns, the step ends as executed.
#include "ACD_MSMT.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdMSMT.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdInitOneInputStep(s_step, acmdSteps_msmente, {0, 0, 0, {0, 0, 0, 0}, 1, 66, {1, 0, 0, 1}, {}});

int32_t msmentePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return bcdMove(1);
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      ACD_CMSMenteBase dlg(CWnd::FromHandle(bwndGetMainFrame()));
      dlg.DoModal();
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdMsmenteStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, msmentePhase); }

ACMD_STEP(msmente, 501, acmdMsmenteStep);
ACMD_STEP_SOURCE(msmente);

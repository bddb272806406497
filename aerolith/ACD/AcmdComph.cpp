// "comph": opens the library customisation dialog of the air-conditioning product over the
// host's main frame.
#include "AcmdModeSwitch.h"
#include "ACMDSRCH.h"
#include "AIF_Subset_Custom.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdComph.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_step, acmdSteps_comph, {.optionWord = 178, .optionWord2 = 2}, {{.promptWord = 1,
    .guidance = 66, .pick = {1, 1, 0, 1}}});

int32_t comphPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x40000000;
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      AIF_Subset_Custom dlg(bwndGetMainFrame(nullptr), ADL_ConvHelpID(4229), ADL_ConvHelpID(4230));
      dlg.m_cProduct = 'A';
      dlg.m_strLibrary = AGB_sCSys.subsetLibrary;
      dlg.DoModal();   // whatever it answers, the step has done its work
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdComphStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, comphPhase); }

ACMD_STEP(comph, 501, acmdComphStep);
ACMD_STEP_SOURCE(comph);

// "athreed": starts the 3-D placement of a library part: sets the 3-D placement flag of the
// air-conditioning settings and posts "subset 502" to the host, whose placement step clears it.
#include "AcmdModeSwitch.h"
#include "ACMDSRCH.h"
#include "AcmdCmdLine.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdAthreed.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_step, acmdSteps_athreed, {.optionWord = 178}, {{.promptWord = 1}});
// The posted text is read when the host handles the message, after this step has returned.
char s_placeText[] = "subset 502";

int32_t athreedPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x42000021;
    case BCD_PHASE_INPUT:
      AGB_sCSys.athreedFlag = 1;
      if (HWND main = acmdMainWindow())
        PostMessageA(main, ACMD_WM_COMMANDTEXT, ACMD_COMMANDTEXT_WPARAM, reinterpret_cast<LPARAM>(s_placeText));
      return ACMD_ANS_POSTED;
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdAthreedStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, athreedPhase); }

ACMD_STEP(athreed, 501, acmdAthreedStep);
ACMD_STEP_SOURCE(athreed);

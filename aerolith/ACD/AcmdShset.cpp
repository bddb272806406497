// "shset": sets the inter-sheet connection mode from a typed number (0 or 2; any other number
// becomes 0), warns when connections are switched off, and notifies both sides.
#include "AcmdModeSwitch.h"
#include "ACD_CShConnDlg.h"
#include "ACMDSRCH.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdShset.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_step, acmdSteps_shset, {.optionWord = 178}, {{.enable = 2, .promptWord = 1}});
int32_t s_mode = 0;   // the mode taken over at phase 1200, kept between runs

int32_t shsetPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      int32_t n = rec->inputValue.num;
      s_mode = (n == 0 || n == 2) ? n : 0;
      return ACMD_ANS_TAKEN;
    }
    case BCD_PHASE_EXEC:
      if (s_mode == 0) MessageBoxA(nullptr, acdShConnOffWarning, nullptr, MB_OK);
      ZGB_sCSys.sheetConnectMode = s_mode;
      agbMsgNotify(0x50002, 0, 0);
      bgbMsgNotify(63, 0, 0);
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdShsetStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, shsetPhase); }

ACMD_STEP(shset, 501, acmdShsetStep);
ACMD_STEP_SOURCE(shset);

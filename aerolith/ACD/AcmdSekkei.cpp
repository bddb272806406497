// "sekkei": switches the design mode of the air-conditioning settings, unless the drawing's
// settings are locked; and the supply sizes that follow the design mode.
#include "AcmdModeSwitch.h"
#include "ACMDSRCH.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSekkei.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdInitOneInputStep(s_step, acmdSteps_sekkei, {0, 178, 0, {0, 0, 0, 0}, 1, 66, {1, 0, 0, 1}, {}});

constexpr uint32_t kMsgSettingsLocked = 0x500400DA;

int32_t sekkeiPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return bcdMove(1);
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC:
      if (BGB_sCSys.settingsLock != 0) {
        if (bmsgSet(kMsgSettingsLocked, 4, nullptr, 0)) bmsgDispMsgBox(0);
      } else {
        AGB_sCSys.SetSekkeiMode(AGB_sCSys.GetSekkeiMode() ? 0 : 1);
        acmdAdjustSupplySizes();
      }
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

void acmdAdjustSupplySizes() {
  if (AGB_sCSys.GetSekkeiMode()) {
    AGB_sCSys.block.ClearSupplySizes();
  } else {
    AGB_sCSys.ResetSuplySize();
  }
}

int acmdSekkeiStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, sekkeiPhase); }

ACMD_STEP(sekkei, 501, acmdSekkeiStep);
ACMD_STEP_SOURCE(sekkei);

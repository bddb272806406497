// "sekkei": switches the design mode of the air-conditioning settings, unless the drawing's
// settings are locked; and the supply sizes that follow the design mode.
#include <cstring>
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
    case BCD_PHASE_START: return 0x8300001;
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
    // The supply sizes of the settings block: twenty 16-bit sizes (widths and heights,
    // diameters, pipe sizes), the two 32-bit words after them and the ten refrigerant sizes.
    AGB_CSettingsBlock& b = AGB_sCSys.block;
    std::memset(b.wh, 0, sizeof b.wh);
    std::memset(b.diameter, 0, sizeof b.diameter);
    std::memset(b.pipe, 0, sizeof b.pipe);
    static_assert(offsetof(AGB_CSettingsBlock, reserved56) == 56);
    std::memset(b.reserved56, 0, 8);
    for (double& v : b.gas) v = 0;
    for (double& v : b.liquid) v = 0;
    b.gasOnly = 0;
    b.liquidOnly = 0;
  } else {
    AGB_sCSys.ResetSuplySize();
  }
}

int acmdSekkeiStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, sekkeiPhase); }

ACMD_STEP(sekkei, 501, acmdSekkeiStep);
ACMD_STEP_SOURCE(sekkei);

// "bshokich": the drawing-settings sheet of the current drawing, opened at the page used last
// (step 501), or the usage settings dialog alone over the drawing's settings (step 503).
#include <memory>

#include "ACD_CDrawSheet.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "aclb_aifyotodlg.h"
#include "aif_yotoswap.h"
#include "framekit.h"
#include "ventui.h"
#include "zgb_syslayer.h"

// Two wizard steps share one phase pattern: the start phase moves on by one, the input phase
// answers as taken, and the work waits for the execute phase. One step opens the sheet and reports
// a mode change; the other edits a copy of the drawing's settings.
ACMD_SOURCE_INFO(".\\ACD\\AcmdBshokich.cpp");

namespace {
AcmdOneInputStep s_sheetStep, s_usageStep;
// Runs during static initialisation, after the two records above because definition order governs
// within a file; && skips the second build if the first yields false.
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_sheetStep, acmdSteps_bshokich, {}, {{.enable = 0, .promptWord = 1, .guidance = 66}}) &&
    acmdBuildStepRecord(s_usageStep, acmdSteps_bshokich, {}, {{.enable = 0, .promptWord = 1, .guidance = 66}});

int32_t sheetPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return bcdMove(1);
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      // Sampled before the sheet opens, so that the notification goes out only if the mode differs
      // afterwards.
      const int before = AGB_sCSys.GetSekkeiMode();
      acdOpenDrawSheet(-1, 1, 0, 5, nullptr);
      if (AGB_sCSys.GetSekkeiMode() != before) bgbMsgNotify(63, 0, 0);
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

int32_t usagePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return bcdMove(1);
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
      ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
      // No current drawing, or one without settings, still ends as executed, with no dialog shown.
      if (!shoki) return ACMD_ANS_EXEC;
      // The dialog works on this copy, so leaving early discards its edits; unique_ptr frees it on
      // either path.
      auto copy = std::make_unique<ZGB_CShoki>(*shoki);
      SysLayerSetMember(copy.get(), zum, acdUsageLayerGroup());
      // One object passes through dialog, sorting and write-back, so their order matters.
      AIF_CShokiYotoSwap swap;
      // Written back only when the drawing's members could follow their usage rows.
      if (aclbAifYotoDlg(copy.get(), CWnd::FromHandle(bwndGetMainFrame()), 0, &swap, 0xFFFF, -1, -1, 0) &&
          aclbAifYotoSorting(zum, &swap))
        acdWriteBackShoki(zum, *copy, &swap, false);
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdBshokichSheetStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_sheetStep.rec.host, sheetPhase); }
int acmdBshokichUsageStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_usageStep.rec.host, usagePhase); }

ACMD_STEP(bshokich, 501, acmdBshokichSheetStep);
ACMD_STEP(bshokich, 503, acmdBshokichUsageStep);
ACMD_STEP_SOURCE(bshokich);

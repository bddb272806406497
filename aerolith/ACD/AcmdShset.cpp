// "shset": sets the inter-sheet connection mode from a typed number (0 or 2; any other number
// becomes 0), warns when connections are switched off, and notifies both sides.
#include "AcmdModeSwitch.h"
#include "ACMDSRCH.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdShset.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdInitOneInputStep(s_step, acmdSteps_shset, {0, 178, 0, {2, 0, 0, 0}, 1, 0, {1, 0, 0, 1}, {}});
int32_t s_mode = 0;   // the mode taken over at phase 1200, kept between runs

const char kWarning[] =
    "「シート間接続設定」が「部材・機器器具をシート間接続しない」に変更されました。\n"
    "\n"
    "部材・機器器具を編集した時にシート間接続が外れる可能性がありますので、ご注意をお願いいたします。";

int32_t shsetPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      int32_t n = rec->inputValue.num;
      s_mode = (n == 0 || n == 2) ? n : 0;
      return ACMD_ANS_TAKEN;
    }
    case BCD_PHASE_EXEC:
      if (s_mode == 0) MessageBoxA(nullptr, kWarning, nullptr, MB_OK);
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

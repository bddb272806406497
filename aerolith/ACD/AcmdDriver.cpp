// The driver sequence, the wizard protocol of a step and the callbacks shared by the step
// records of every command.
#include "AcmdDriver.h"
#include "framekit.h"
#include "mfc/afxwin.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdDriver.cpp");

bool acmdSetStep(tagACMD_CmdSteps& steps, int stepNo, BCD_StepFunc func, int16_t stepBase) {
  int k = stepNo - (stepBase + 1);
  if (k < 0 || k >= steps.count || k >= ACMD_MAX_STEPS) return false;
  if (steps.emptyMask & (1u << k)) return false;
  steps.funcs[k] = func;
  return true;
}

bool acmdSetStepSource(tagACMD_CmdSteps& steps, const LDE_CSourceInfo* source) {
  steps.source = source;
  return true;
}

int acmdRunDriver(tagBCD_IF_Item* item, uint8_t* status, int16_t* stepNo, const int32_t* matrix,
                  BCD_StepFunc const* funcs, int16_t count, uint32_t base, uint32_t site, int16_t stepBase,
                  bool* analysed) {
  if (analysed) *analysed = false;
  if (item->counter == BCD_PHASE_RESUME) *stepNo = item->reqStep;

  if (!bclbIfAnalyze(item, status, stepNo, count, stepBase)) {
    ldbgSetErr(base | site);
    item->counter++;
    return 0;
  }
  // The analysis promises a step of this command; one outside it is refused like an event
  // that cannot be served rather than read past the tables.
  int k = *stepNo - (stepBase + 1);
  if (k < 0 || k >= count) {
    ldbgSetErr(base | site);
    item->counter++;
    return 0;
  }
  if (analysed) *analysed = true;
  if (!bclbStatusMatrix(item->counter, *status, matrix[k])) {
    *status = 1;
    item->error = int32_t(GetLastError());
    ldbgSetErr(base | (site + 9));
    item->counter++;
    return 0;
  }
  // An empty step is never called; its event fails as a failed step does.
  int result = funcs[k] ? funcs[k](item) : 0;
  if (result != 1) {
    ldbgSetErr(base | (site + 17));
    item->counter++;
    return 0;
  }
  item->counter++;
  return 1;
}

int acmdRunCommandAt(tagBCD_IF_Item* item, tagACMD_CmdSteps& steps, int16_t stepBase,
                     const LDE_CSourceInfo& fallback) {
  uint32_t base = steps.source ? steps.source->base() : fallback.base();
  const bool ending = item && item->counter == BCD_PHASE_END;
  const bool starting = item && item->counter == BCD_PHASE_START;
  bool analysed = false;
  int result = acmdRunDriver(item, &steps.status, &steps.stepNo, steps.matrix, steps.funcs, steps.count, base,
                             steps.site, stepBase, &analysed);
  // A step whose handler this build does not carry yet (one that is not meant to stay empty)
  // tells the host so through the event's error, apart from a step that failed. Only the step
  // this event's analysis named counts: the slot may still hold the step of an earlier run.
  int k = steps.stepNo - (stepBase + 1);
  if (result == 0 && analysed && item->error == 0 && k >= 0 && k < steps.count && !steps.funcs[k] &&
      !(steps.emptyMask & (1u << k))) {
    item->error = ERROR_CALL_NOT_IMPLEMENTED;
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  }
  // A command that has ended starts again at its first step, as in a fresh process: the step
  // it ended in (one it was started at by number, e.g. "route 505") is not where the next
  // plain start begins.
  // A run that did not start ends here as well: its step is not where the next run begins.
  if (ending || (starting && result == 0)) steps.stepNo = 0;
  return result;
}

int32_t acmdPhaseAnswer(int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    case BCD_PHASE_END: return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND: return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME: return ACMD_ANS_RESUME;
    default: return 0;
  }
}

int acmdWizardStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdPhaseFunc work) {
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);

  int16_t phase = item->counter;
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED))
    return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
  if (acmdPhaseAnswer(phase) == 0) return 0;
  if (phase == BCD_PHASE_INPUT && rec->inputGiven != 0) phase = BCD_PHASE_EXEC;

  int32_t answer = work ? work(item, rec, phase) : acmdPhaseAnswer(phase);
  if (answer == ACMD_ANS_FALSE) return bclbWizdEndFalse(item, rec, 0, 0);
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

tagBCD_WIZD_Save* acmdStepRecordInit(tagBCD_WIZD_Save* rec) {
  rec->inputGiven = 0;
  rec->resetWord = 0;
  rec->resetFlag = 1;
  return rec;
}

int acmdSelCondMemberAndComp(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  return 0;
}

int acmdSelCondRestoreDefault(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount) {
    tagBCD_InputItem& it = rec->inputItems[rec->curInput];
    it.words[0] = 0;
    it.words[1] = 2;
  }
  return 0;
}

int acmdSelCondComp(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  return 0;
}

int acmdDebugSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  BGB_sCSel.AddSelFigCnd(0x480, 1);
  return 0;
}

int acmdAskCancel() {
  return AfxMessageBox("処理を中止しますか？", MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) == IDOK ? 1 : 0;
}

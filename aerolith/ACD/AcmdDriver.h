// The command frame shared by every command of aerolith: the step table of a command (its
// four statics), the driver sequence over it, the wizard protocol of one step, the shared
// callbacks of the step records and the error-report convention of a source file.
#pragma once
#include <cstdint>
#include "ACC_SourceInfo.h"
#include "corekit.h"
#include "stepkit.h"

constexpr int16_t ACMD_STEP_BASE = 500;
constexpr int ACMD_MAX_STEPS = 21;   // commands have up to 12 steps; the developer table 21

// Host phases and the answers a step gives to them by default.
constexpr int32_t ACMD_ANS_START = 0x2000021;     // 1100
constexpr int32_t ACMD_ANS_TAKEN = BCD_TAKE_NEXT;     // 1200, inputs taken over
constexpr int32_t ACMD_ANS_EXEC = 0x2000022;      // 1300
constexpr int32_t ACMD_ANS_END = 0x2000023;       // 1400
constexpr int32_t ACMD_ANS_SUSPEND = 0x2000024;   // 1500
constexpr int32_t ACMD_ANS_RESUME = 0x2000025;    // 1600
constexpr int32_t ACMD_ANS_CANCELLED = 0x2000001; // 1200 with a cancelled input
constexpr int32_t ACMD_ANS_POSTED = 0x2000026;    // 1200 after a command text was posted
// A phase function answers this to end the event through bclbWizdEndFalse.
constexpr int32_t ACMD_ANS_FALSE = -1;
// Bit of the host's event word that marks a cancelled input.
constexpr uint32_t ACMD_EVENT_CANCELLED = 0x20000u;

// The step table of one command: status byte, current step number, one state-matrix word per
// step directly after it, and the step handlers (entry k-1 for step 500+k; null = empty step).
// `count`, `site` and `emptyMask` describe the command; `source` is the file whose error base
// the driver's reports carry (null: the command table's file).
struct tagACMD_CmdSteps {
  uint8_t status;                      // 1 at load
  int16_t stepNo;                      // 0 at load
  int32_t matrix[ACMD_MAX_STEPS];      // filled by the host through the step records
  BCD_StepFunc funcs[ACMD_MAX_STEPS];
  int16_t count;                       // N, 1..ACMD_MAX_STEPS
  uint16_t site;                       // reports at site, site+9, site+17
  uint32_t emptyMask;                  // bit k-1: step 500+k stays empty
  const LDE_CSourceInfo* source;
};

// The three addresses every step record of a command holds, in the record's order:
// stepNoPtr, statusPtr, matrixPtr.
#define ACMD_STEP_PTRS(steps) &(steps).stepNo, &(steps).status, (steps).matrix

// Fills step `stepNo` (stepBase+1..stepBase+N; 501..500+N in aerolith) of a command; false for a
// step outside the command or one that stays empty. Other files fill their command's steps at
// load with ACMD_STEP.
bool acmdSetStep(tagACMD_CmdSteps& steps, int stepNo, BCD_StepFunc func, int16_t stepBase = ACMD_STEP_BASE);
// Makes the driver's reports carry the error base of the command's own source file.
bool acmdSetStepSource(tagACMD_CmdSteps& steps, const LDE_CSourceInfo* source);

#define ACMD_CAT2(a, b) a##b
#define ACMD_CAT(a, b) ACMD_CAT2(a, b)
//   ACMD_STEP(route, 501, acmdRoutePointStep);     in the command's own source file
#define ACMD_STEP(ident, stepNo, func) \
  [[maybe_unused]] static const bool ACMD_CAT(acmdStepFilled_, __LINE__) = acmdSetStep(acmdSteps_##ident, stepNo, func)
//   ACMD_STEP_SOURCE(route);   after ACMD_SOURCE_INFO: the driver reports with this file's base
#define ACMD_STEP_SOURCE(ident) \
  [[maybe_unused]] static const bool ACMD_CAT(acmdStepSource_, __LINE__) = acmdSetStepSource(acmdSteps_##ident, &acmdSourceInfo)

// The driver sequence for one event: the step number (from the event at 1600), the analysis,
// the state matrix, the step handler. Reports at site, site+9 and site+17 with `base`; the
// counter grows by 1 on every path; 1 only when the handler returned 1. A null handler is not
// called: the event fails as a failed step does. `stepBase` is the library's step base given to
// the analysis (steps stepBase+1..stepBase+N). `analysed` (when given) tells whether the
// analysis named a step of the command for this event.
int acmdRunDriver(tagBCD_IF_Item* item, uint8_t* status, int16_t* stepNo, const int32_t* matrix,
                  BCD_StepFunc const* funcs, int16_t count, uint32_t base, uint32_t site,
                  int16_t stepBase = ACMD_STEP_BASE, bool* analysed = nullptr);
// The same over a command's step table (aerolith's step base).
int acmdRunCommand(tagBCD_IF_Item* item, tagACMD_CmdSteps& steps);
// The same with a library's step base; the reports carry the base of the command's own source
// file, else of `fallback` (the library's command table file). A step the build does not carry
// yet (empty, not meant to stay empty) sets ERROR_CALL_NOT_IMPLEMENTED as the event's error.
int acmdRunCommandAt(tagBCD_IF_Item* item, tagACMD_CmdSteps& steps, int16_t stepBase,
                     const LDE_CSourceInfo& fallback);

// The work of a step for one phase: `phase` is 1100..1600 (1200 only while no input was given
// yet; with input given the step works as at 1300). It answers the status word to end the event
// with (`acmdPhaseAnswer(phase)` by default) or ACMD_ANS_FALSE.
using AcmdPhaseFunc = int32_t (*)(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase);
int32_t acmdPhaseAnswer(int16_t phase);
// The wizard protocol of one step: bclbWizdStart, the host's own answers, a cancelled input at
// 1200, then `work` (null: the default answers) and the end call. An unknown phase returns 0
// without an end call.
int acmdWizardStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdPhaseFunc work);

// initFunc of every step record: no input given, reset word 0, reset flag 1.
tagBCD_WIZD_Save* acmdStepRecordInit(tagBCD_WIZD_Save* rec);

// Selection-condition callbacks of the step records (return 0).
int acmdSelCondMemberAndComp(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSelCondRestoreDefault(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSelCondComp(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Asks whether to stop the work in progress; 1 when the user chose OK.
int acmdAskCancel();

// Pieces the route command's steps share: the binding of a step's wizard record to its input
// tables and to the command's step table, the family rule of the fitting permissions and the
// removal of a preview figure.
#pragma once
#include <cstddef>
#include <cstdint>
#include "AcmdDriver.h"
#include "AcmdRootMember.h"
#include "AcmdStepRecord.h"
#include "stepkit.h"

struct ZGB_CShoki;

// Points a step's wizard record at the command's step table and at the step's N input tables
// (one entry per input, so the input count is N); the record size is that of the step's own
// record, which starts with `w`.
template <std::size_t N>
void acmdBindStepRecord(tagBCD_WIZD_Save& w, tagACMD_CmdSteps& steps, std::size_t recordSize,
                        tagBCD_PromptDef (&prompts)[N], tagBCD_PickDef (&picks)[N], tagBCD_InputDef (&inputs)[N],
                        tagBCD_InputWork (&work)[N], tagBCD_SelDef (&sel)[N], tagBCD_InputItem (&items)[N]) {
  w.inputCount = static_cast<int32_t>(N);
  w.initFunc = &acmdStepRecordInit;
  w.recordSize = static_cast<int32_t>(recordSize);
  w.stepNoPtr = &steps.stepNo;
  w.statusPtr = &steps.status;
  w.matrixPtr = steps.matrix;
  w.promptDefs = prompts;
  w.pickDefs = picks;
  w.inputDefs = inputs;
  w.inputWork = work;
  w.selDefs = sel;
  w.inputItems = items;
}

// One input of a step's table: the host word, the prompt kind, the guidance and the drag
// callback (an input with one follows the cursor).
struct tagACMD_StepRow {
  int32_t word;
  uint8_t kind;
  int16_t guidance;
  BCD_WizdFunc drag;
};
// Fills a step's prompt and input tables from its rows; with `panelInputs` an input whose word
// carries 0x400 is completed by its panel.
template <std::size_t N>
void acmdFillStepRows(tagBCD_PromptDef (&prompts)[N], tagBCD_InputDef (&inputs)[N], const tagACMD_StepRow (&rows)[N],
                      bool panelInputs) {
  for (std::size_t i = 0; i < N; ++i) {
    prompts[i].enable = 1;
    prompts[i].kind = rows[i].kind;
    prompts[i].hostWord = rows[i].word;
    prompts[i].guidance = rows[i].guidance;
    inputs[i].head[1] = 1;
    inputs[i].mode = (rows[i].drag ? 0x100 : 0) | (panelInputs ? (rows[i].word & 0x400) : 0);
    inputs[i].func1 = rows[i].drag;
  }
}

// The fitting permissions of `count` ends from the usage row of `usage`: all allowed, then
// polyethylene and stainless families lose the kinds their pipes cannot take.
void acmdRouteFamilyPermits(const ZGB_CShoki* shoki, int16_t usage, tagACD_RootMember* const* ends, int count);

// Deletes the temporary figure a preview handle holds (0: none, 1: none yet, both left as they
// are) and clears the handle.
void acmdDropTempDisplay(intptr_t* handle);

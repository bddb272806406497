// The step record builder: a step's rows into the host's record layout.
#include "AcmdStepRecord.h"

bool acmdBuildStepRecord(tagBCD_WIZD_Save& w, tagACMD_CmdSteps& steps, std::size_t recordSize,
                         const tagACMD_StepHead& head, const tagACMD_StepInput* rows, std::size_t n,
                         const tagACMD_StepArrays& a) {
  w.host0 = head.host0;
  w.host1 = head.host1;
  w.inputCount = static_cast<int32_t>(n);
  w.stepMode = head.stepMode;
  w.initFunc = &acmdStepRecordInit;
  w.recordSize = static_cast<int32_t>(recordSize);
  w.selMode = head.selMode;
  w.selStartFunc = head.selStart;
  w.selEndFunc = head.selEnd;
  w.stepNoPtr = &steps.stepNo;
  w.statusPtr = &steps.status;
  w.matrixPtr = steps.matrix;
  w.promptDefs = a.prompt;
  w.pickDefs = a.pick;
  w.inputDefs = a.input;
  w.inputWork = a.work;
  w.selDefs = a.sel;
  w.inputItems = a.item;
  w.optionWord = head.optionWord;
  w.optionWord2 = head.optionWord2;
  for (std::size_t i = 0; i < n; ++i) {
    const tagACMD_StepInput& r = rows[i];
    a.prompt[i] = {r.enable, r.kind, r.promptHost1, r.promptHost2, r.promptWord, r.guidance, 0};
    a.pick[i] = {r.pick[0], r.pick[1], r.pick[2], r.pick[3], r.pickCallback, r.pickHost1, r.pickHost2};
    a.input[i] = {{r.inputHead[0], r.inputHead[1], r.inputHead[2], r.inputHead[3]}, r.inputMode, r.drag, r.inputFunc2,
                  r.inputHost1, r.inputHost2};
    a.work[i] = {};
    a.sel[i] = {r.selMode, r.selCond, r.pickFilter, r.selStart, r.selEnd, r.selWord};
    a.item[i] = {};
  }
  return true;
}

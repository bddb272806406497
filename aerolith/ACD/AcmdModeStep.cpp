// The one-input step record shared by the mode-switch commands.
#include <cstring>
#include "AcmdModeSwitch.h"

// Fills the caller's record in place and links it by address to the command's step table, so both
// must outlive the step's runs. The constant true lets a namespace-scope constant make the call
// from its initialiser, as "msmente" does.
bool acmdInitOneInputStep(AcmdOneInputStep& s, tagACMD_CmdSteps& steps, const AcmdOneInputDesc& d) {
  // Must come first, as it wipes the whole record; fields not set below stay zero.
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  tagBCD_WIZD_Save& r = s.rec.host;
  r.inputCount = 1;
  r.stepMode = d.stepMode;
  r.initFunc = acmdStepRecordInit;
  r.recordSize = int32_t(sizeof(AcmdOneInputRecord));
  r.selMode = 0;
  r.stepNoPtr = &steps.stepNo;
  r.statusPtr = &steps.status;
  r.matrixPtr = steps.matrix;
  s.prompt[0].enable = d.promptBytes[0];
  s.prompt[0].kind = d.promptBytes[1];
  s.prompt[0].host1 = d.promptBytes[2];
  s.prompt[0].host2 = d.promptBytes[3];
  s.prompt[0].hostWord = d.promptWord;
  s.prompt[0].guidance = d.guidance;
  s.pick[0].b0 = d.pickBytes[0];
  s.pick[0].b1 = d.pickBytes[1];
  s.pick[0].flag = d.pickBytes[2];
  s.pick[0].b3 = d.pickBytes[3];
  s.input[0].head[1] = 1;   // 00 01 00 00
  s.sel[0] = d.sel;
  // These addresses lie inside s itself, so a bytewise copy of s would still use the first one's
  // arrays.
  r.promptDefs = s.prompt;
  r.pickDefs = s.pick;
  r.inputDefs = s.input;
  r.inputWork = s.work;
  r.selDefs = s.sel;
  r.inputItems = s.item;
  r.optionWord = d.optionWord;
  r.optionWord2 = d.optionWord2;
  return true;
}

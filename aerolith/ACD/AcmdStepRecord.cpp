// The step record builder: a step's rows into the host's record layout.
#include "AcmdStepRecord.h"
#include <cstring>

namespace {

// Clears by bytes because the padding between fields has to become zero too. T must be plain data:
// a type that owns memory or has virtual functions would be broken by it.
template <class T>
void zero(T& t) {
  std::memset(static_cast<void*>(&t), 0, sizeof t);
}

}  // namespace

bool acmdBuildStepRecord(tagBCD_WIZD_Save& w, tagACMD_CmdSteps& steps, std::size_t recordSize,
                         const tagACMD_StepHead& head, const tagACMD_StepInput* rows, std::size_t n,
                         const tagACMD_StepArrays& a) {
  // Only the fields assigned below change; anything else in `w` keeps its earlier value, so a
  // caller wanting a clean record passes a zeroed one.
  w.host0 = head.host0;
  w.host1 = head.host1;
  w.inputCount = static_cast<int32_t>(n);
  w.stepMode = head.stepMode;
  w.initFunc = &acmdStepRecordInit;
  w.recordSize = static_cast<int32_t>(recordSize);
  w.selMode = head.selMode;
  w.selStartFunc = head.selStart;
  w.selEndFunc = head.selEnd;
  // The record points into the command's step table, so `steps` must outlive it.
  w.stepNoPtr = &steps.stepNo;
  w.statusPtr = &steps.status;
  w.matrixPtr = steps.matrix;
  // The arrays are not copied, only pointed to. When they lie in the same AcmdStepRecord as the
  // host part, a copy of that record would still point at the arrays of the first one.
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
    // Every byte of an element is written, the padding between its fields too (zero), so a
    // record built again over an earlier one holds nothing of it.
    zero(a.prompt[i]);
    zero(a.pick[i]);
    zero(a.input[i]);
    zero(a.work[i]);
    zero(a.sel[i]);
    zero(a.item[i]);
    tagBCD_PromptDef& p = a.prompt[i];
    p.enable = r.enable;
    p.kind = r.kind;
    p.host1 = r.promptHost1;
    p.host2 = r.promptHost2;
    p.hostWord = r.promptWord;
    p.guidance = r.guidance;
    tagBCD_PickDef& k = a.pick[i];
    k.b0 = r.pick[0];
    k.b1 = r.pick[1];
    k.flag = r.pick[2];
    k.b3 = r.pick[3];
    k.callback = r.pickCallback;
    k.host1 = r.pickHost1;
    k.host2 = r.pickHost2;
    tagBCD_InputDef& d = a.input[i];
    // The count comes from the destination, so `inputHead` must hold at least as many bytes as
    // `head`.
    std::memcpy(d.head, r.inputHead, sizeof d.head);
    d.mode = r.inputMode;
    d.func1 = r.drag;
    d.func2 = r.inputFunc2;
    d.host1 = r.inputHost1;
    d.host2 = r.inputHost2;
    tagBCD_SelDef& s = a.sel[i];
    s.mode = r.selMode;
    s.selCond = r.selCond;
    s.pickFilter = r.pickFilter;
    s.selStart = r.selStart;
    s.selEnd = r.selEnd;
    s.hostWord = r.selWord;
  }
  return true;
}

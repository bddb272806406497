// The wizard records of the group steps.
#include "ACD_HGroupStep.h"
#include <cstring>
#include "ACMDSRCMR.h"
#include "framekit.h"

namespace {

ACD_HGroupStepRec* recOf(tagBCD_WIZD_Save* rec) { return reinterpret_cast<ACD_HGroupStepRec*>(rec); }

}  // namespace

void acmdHGroupBindRecord(ACD_HGroupStepRec* r, int inputs, BGB_SelCheckFunc filter, bool overlap,
                          int16_t guidance1, int16_t guidance2) {
  tagBCD_WIZD_Save& w = r->rec;
  w.inputCount = inputs;
  w.initFunc = &acmdStepRecordInit;
  w.recordSize = int32_t(sizeof(ACD_HGroupStepRec));
  w.stepNoPtr = &adftSteps_hgroup.stepNo;
  w.statusPtr = &adftSteps_hgroup.status;
  w.matrixPtr = adftSteps_hgroup.matrix;
  w.promptDefs = r->prompts;
  w.pickDefs = r->picks;
  w.inputDefs = r->inputs;
  w.inputWork = r->work;
  w.selDefs = r->sel;
  w.inputItems = r->items;
  r->filter = filter;
  r->overlap = overlap;
  r->prompts[0] = {1, 4, 0, 0, 0, 0, 0};
  r->prompts[1] = {1, 0, 0, 0, 0, 0, 0};
  r->prompts[2] = {1, 0, 0, 0, 0, 0, 0};
  r->picks[0] = {1, 0, 0, 1, nullptr, 0, 0};
  r->inputs[0].head[1] = 1;
  r->inputs[0].mode = 0x100;
  for (int i = 1; i < 3; ++i) {
    r->inputs[i].head[1] = 1;
    r->inputs[i].mode = 0x100;
  }
  if (filter) r->sel[0] = {1, &acmdHGroupSelCondInit, nullptr, nullptr, nullptr, 0};
  w.selMode = filter ? 1 : 0;
  acmdHGroupWriteGuidance(r, guidance1, guidance2);
}

void acmdHGroupWriteGuidance(ACD_HGroupStepRec* r, int16_t guidance1, int16_t guidance2) {
  r->prompts[0].guidance = int16_t(adftPrompt(guidance1));
  r->prompts[1].guidance = int16_t(adftPrompt(guidance2));
  r->prompts[2].guidance = int16_t(adftPrompt(guidance2));
  r->rec.optionWord = adftPrompt(guidance1);
  r->rec.optionWord2 = adftPrompt(guidance2);
}

void acmdHGroupInstallFilter(ACD_HGroupStepRec* r, bool on) {
  if (on) BGB_sCSel.SetSelCheckFunc(0, r->filter, 1);
  else BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
}

void acmdHGroupSelectByGroupOn() { BGB_sCSys.execStatus.SetSelPlaceGroup(1, 1); }

bool acmdHGroupConfirmed() { return (BGB_sParmData.eventWord & 0x400u) != 0; }
bool acmdHGroupCancelled() { return (BGB_sParmData.eventWord & 0x20000u) != 0; }

int acmdHGroupSelCondInit(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  ACD_HGroupStepRec* r = recOf(rec);
  if (rec->resetFlag) {
    if (r->overlap) BGB_sCSel.OverLapDefSelCnd();
    else BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetSelCheckFunc(0, r->filter, 1);
  }
  return 0;
}

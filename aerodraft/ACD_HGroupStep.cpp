// The wizard records of the group steps.
#include "ACD_HGroupStep.h"
#include <cstring>
#include "ACMDSRCMR.h"
#include "AcmdStepRecord.h"
#include "framekit.h"
#include "forms.h"

namespace {

// Fills the host's wizard record for the group steps and supplies the callback that prepares the
// first input. A step binds its record before use, and the guidance numbers can then be written
// again without a new binding. The callback receives just the embedded host record and gets back
// to the step's filter and overlap flag by this cast, which holds only while rec is the first
// member of ACD_HGroupStepRec.
ACD_HGroupStepRec* recOf(tagBCD_WIZD_Save* rec) { return reinterpret_cast<ACD_HGroupStepRec*>(rec); }

}  // namespace

void acmdHGroupBindRecord(ACD_HGroupStepRec* r, int inputs, BGB_SelCheckFunc filter, bool overlap,
                          int16_t guidance1, int16_t guidance2) {
  r->filter = filter;
  r->overlap = overlap;
  // The first input selects (through the step's filter when it has one); the guidance numbers
  // follow.
  const int32_t selMode = filter ? 1 : 0;
  // All three rows are built each time, and inputs says how many of them count: with 1 only the
  // selection row is used, with 3 the two point inputs follow.
  const tagACMD_StepInput rows[3] = {
      {.kind = 4, .inputMode = 0x100, .selMode = selMode, .selCond = filter ? &acmdHGroupSelCondInit : nullptr},
      {.pick = {}, .inputMode = 0x100},
      {.pick = {}, .inputMode = 0x100}};
  acmdBuildStepRecord(r->rec, adftSteps_hgroup, sizeof(ACD_HGroupStepRec), {.selMode = selMode}, rows,
                      std::size_t(inputs), {r->prompts, r->picks, r->inputs, r->work, r->sel, r->items});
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

// Without the reset flag the current conditions and filter are left alone. On a reset the filter
// is set last, so it is in force whatever the chosen condition call did before it.
int acmdHGroupSelCondInit(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  ACD_HGroupStepRec* r = recOf(rec);
  if (rec->resetFlag) {
    if (r->overlap) BGB_sCSel.OverLapDefSelCnd();
    else BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetSelCheckFunc(0, r->filter, 1);
  }
  return 0;
}

// The mark lies at height 0. The form, the list and the attributes are locals, so the returned
// handle is the caller's one hold on the mark.
BDP_HTEMP acmdHGroupTempMark(double x, double y, int16_t zid) {
  B_CFormVctPt point;
  point.SetDefault(8);
  point.flags |= STDATTR_TEMPORARY;
  point.Add({x, y, 0});
  B_CListForm list;
  list.Entry(point);
  BDP_CTempInf info;
  info.SetLockColor(B_CIfColor::DataType(0x7F100011));
  return bdspTempFig(zid, &info, &list, 0);
}

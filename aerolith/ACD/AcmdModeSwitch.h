// The mode-switch commands: six one-step commands that switch a setting of the drawing or the
// program, or open one dialog, and end: "marume" (coordinate rounding unit), "sekkei" (design
// mode), "shset" (inter-sheet connection setting), "comph" (component customisation dialog),
// "chgdmytx" (dummy state of a picked text) and "athreed" (3-D placement of a library part).
// Each fills step 501 of its command's step table from its own source file.
#pragma once
#include <cstdint>
#include "AcmdDriver.h"
#include "AcmdStepRecord.h"

// Step 501 of each command.
int acmdMarumeStep(tagBCD_IF_Item* item);
int acmdSekkeiStep(tagBCD_IF_Item* item);
int acmdShsetStep(tagBCD_IF_Item* item);
int acmdComphStep(tagBCD_IF_Item* item);
int acmdChgdmytxStep(tagBCD_IF_Item* item);
int acmdAthreedStep(tagBCD_IF_Item* item);

// After a change of the design mode: in design mode the supply sizes of the air-conditioning
// settings are cleared; outside it they are restored (AGB_CSys::ResetSuplySize).
void acmdAdjustSupplySizes();

// Callbacks of "chgdmytx": only text figures may be picked; a pick whose window is gone, whose
// node is dead or has no data, or that is not a text is refused (BCD_CB_REFUSE).
int acmdSelCondDummyText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdPickTextFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The step record of a one-input step: the host part and an 8-byte own area, with the static
// definition arrays of its input beside it (the record size counts the host part and own area).
struct AcmdOneInputRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[8];
};
struct AcmdOneInputStep {
  AcmdOneInputRecord rec;
  AcmdStepTables<1> tables;
};
// Builds the record in place from its head and its one input; true, for static initialisers.
inline bool acmdBuildStepRecord(AcmdOneInputStep& s, tagACMD_CmdSteps& steps, const tagACMD_StepHead& head,
                                const tagACMD_StepInput (&input)[1]) {
  return acmdBuildStepRecord(s.rec.host, steps, sizeof s.rec, head, input, s.tables);
}

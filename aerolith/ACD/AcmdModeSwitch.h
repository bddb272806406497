// The mode-switch commands: six one-step commands that switch a setting of the drawing or the
// program, or open one dialog, and end: "marume" (coordinate rounding unit), "sekkei" (design
// mode), "shset" (inter-sheet connection setting), "comph" (component customisation dialog),
// "chgdmytx" (dummy state of a picked text) and "athreed" (3-D placement of a library part).
// Each fills step 501 of its command's step table from its own source file.
#pragma once
#include <cstdint>
#include "AcmdDriver.h"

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
// node is dead or has no data, or that is not a text is refused (0x8300000).
int acmdSelCondDummyText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdPickTextFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The step record of a one-input step: the host part and an 8-byte own area, with the static
// definition arrays of its input.
struct AcmdOneInputRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[8];
};
struct AcmdOneInputStep {
  AcmdOneInputRecord rec;
  tagBCD_PromptDef prompt[1];
  tagBCD_PickDef pick[1];
  tagBCD_InputDef input[1];
  tagBCD_InputWork work[1];
  tagBCD_SelDef sel[1];
  tagBCD_InputItem item[1];
};
struct AcmdOneInputDesc {
  int32_t stepMode;
  int32_t optionWord;
  int32_t optionWord2;
  uint8_t promptBytes[4];
  int32_t promptWord;
  int16_t guidance;
  uint8_t pickBytes[4];
  tagBCD_SelDef sel;    // mode 0: no selection definition
};
// Fills the record in place (its arrays are its own); true, for use from a static initialiser.
bool acmdInitOneInputStep(AcmdOneInputStep& step, tagACMD_CmdSteps& steps, const AcmdOneInputDesc& desc);

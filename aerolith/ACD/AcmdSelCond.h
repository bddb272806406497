// Selection-condition callbacks shared by the step records of several commands: which figure
// kinds an input may pick. Each resets the host's selection conditions first and returns 0.
#pragma once
#include "stepkit.h"

// Members of both products (kinds 0x500 and 0x600).
int acmdSelCondMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The same, and the current input item's word at byte 16 set to 0.
int acmdSelCondMemberResetItem(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Members of both products and parts (0x500, 0x600 and 0x120).
int acmdSelCondMemberKinds(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Text figures (kind 112).
int acmdSelCondTextFigure(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Air-conditioning parts and members (kind 0x500) and components (0x120).
int acmdSelCondPartAndText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Two member check steps for developers, in a step table of their own that no command name and
// no driver of aerolith leads to: 501 shows what the drawing knows of the member under a point
// (its number, height, form id, handle, connections and the drawing's history), 502 draws, for
// every selected member, the regions in which the part engine hides lines automatically, as
// polygons on the member's sheet. Also the hand-back of a member's hide information, which the
// member insertion, trimming and duct attribute commands share with step 502.
#pragma once
#include <string>

#include "AcmdDriver.h"
#include "stepkit.h"

struct B_FigNode;
struct tagZOB_BziHideInfoPrm;

// Status byte 1, two steps (501, 502), with the error base of this source.
extern tagACMD_CmdSteps acmdBChkStepTable;

int acmdBChkStep501(tagBCD_IF_Item* item);
int acmdBChkStep502(tagBCD_IF_Item* item);

// Selection conditions of step 502: with the record's condition flag set, the host's conditions
// start afresh and admit air-conditioning and sanitary members and components (0x500, 0x600,
// 0x120). Returns 0.
int acmdBChkSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Hands the hide information back to the member it names (the part engine takes the record's
// clearances and refreshes its regions), unless the record was applied already (flag 1).
void acmdHideInfoSendBack(tagZOB_BziHideInfoPrm* info);

// The texts step 501 shows: for an air-conditioning member (0x500) and for a component (0x120);
// empty for any other figure.
std::string acmdBChkMemberText(B_FigNode* member);
std::string acmdBChkComponentText(B_FigNode* component);

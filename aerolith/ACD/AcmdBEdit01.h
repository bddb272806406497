// Geometric helpers of the member insertion step shared with the route commands.
#pragma once
#include "geomtypes.h"

// Dot product of the plan directions of two segments: (end - start) of one times (end - start)
// of the other, x and y only.
double acdSegDot(const tagRVCT3& a, const tagRVCT3& b);

#include <vector>
#include "stepkit.h"

struct B_FigNode;

// A joint noted before a deletion: the figure that stays and its connection number there, so
// that the joint at that connection is made again after the pass.
struct tagACD_BefDelCnctInfo {
  B_FigNode* figure;
  int16_t number;
};

// Step 502 of "bedit": deletes picked members and rejoins their neighbours.
int acmdBEditDeleteStep(tagBCD_IF_Item* item);
// Its pick check: members (kinds 1280 and 1536) and components of the two product kinds; 0
// accepts, 0x8300000 refuses.
int acmdBEditDeletePickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Selection conditions of the deletion pick: members of both products and components.
int acmdSelCondMemberText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Takes one member out of its run and closes the gap with the host's deletion analysis: the
// straight neighbours on its line are reshaped over the run (the other's annotations hang on
// the reshaped one), or new straights are laid; a member the analysis cannot take out is
// deleted plainly. 1 when handled, 0 when a deletion failed; `result` (may be null) receives
// the last straight laid.
int acmdBEditDeleteRejoin(B_FigNode* member, B_FigNode** result);
// Notes the joints of the figures that stay at the removed figure's ends; a straight neighbour
// is looked past (it is reshaped or replaced), the figure beyond its far end is noted.
void acmdBEditNoteConnects(B_FigNode* removed, std::vector<tagACD_BefDelCnctInfo>* notes);

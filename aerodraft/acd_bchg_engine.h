// The member replacement engine of "bchange": the port layout of a new part, its placement over
// the old member's ports with the orientation stepping, the trial build of its shape, and the
// replacement of one member in the drawing.
#pragma once
#include <cstdint>

#include "acd_bchg_item.h"

class B_CListForm;

// The layout of the new part of a search kind: its step angle, port count and unit port
// directions in the part's own frame (code and kind number decide the special cases). 1 when
// the search kind has a layout of its own, 0 when the record keeps what it had.
int acmdBChgLayout(int searchKind, const char* code, double* step, int* ports, tagRPT3 dirs[4]);
// The old part's angle by its search kind, from the directions of its ports.
double acmdBChgOldAngle(const tagACD_BChgItem* item);

int acmdBChgSetNewCode(tagACD_BChgItem* item, const char* code);
int acmdBChgPrepare(tagACD_BChgItem* item);

// The mode of the port order from the kind numbers (1 and 2 for the two tee pairs, else 0).
int acmdBChgPlaceMode(const tagACD_BChgItem* item);
// One step to the next orientation candidate: the angle, the flip, the old port the new port is
// lined up with and the new port that is lined up.
void acmdBChgAdvance(tagACD_BChgItem* item, int mode, const int32_t order[4]);
int acmdBChgPlace(tagACD_BChgItem* item, int advance);

int acmdBChgBuildShape(tagACD_BChgItem* item, int listFlag, B_CListForm* list);

int acmdBChgReplace(tagACD_BChgItem* item);
// The run fix-up: where the old member was a flanged pipe part of two opposite ports, the run is
// walked from each end, the flange piece that stood next to it goes and the neighbour behind it
// is stretched to the member, re-joined, or joined through a new pipe joint piece. 1 when it
// does not apply, 0 done, -1 at the first refusal.
int acmdBChgFixStraightRuns(tagACD_BChgItem* item, const char* oldCode);
// The flange fix-up: where the new member is a flanged pipe part (with a flange kind) of two
// opposite ports, its joints are checked (when the old one had no flanges), the neighbours'
// flanges checked or converted, chain pieces within the flange thickness removed and pair flanges
// made at the joints left pending. 1 when it does not apply, 0 done, -1 when the connection check
// refused.
int acmdBChgFixFlanges(tagACD_BChgItem* item, const char* oldCode);
// The outline of a flange of `code` at the member's sizes, worked out on the member's sheet without
// creating it, into `block`; 1 when the part engine gave it, else 0.
class B_CFormVctPt;
int acmdBChgFlangeOutline(B_FigNode* member, const char* code, uint8_t flag, const int16_t sizes[8], uint8_t attr,
                          B_CFormVctPt* block);
// The member's looks taken into its usage row of `settings` (a copy of its drawing's settings the
// pair flanges are made with): colours, line widths for its sheet's scale, line type, paint.
// Nothing happens when the member is gone or is no part member.
struct ZGB_CShoki;
void acmdBChgTakeMemberLooks(B_FigNode* member, ZGB_CShoki* settings);
// The ends of a replaced member made good: the run fix-up, then the flange fix-up. 1 done, 0
// when either was refused by the drawing (what was done stays).
int acmdBChgFixJoints(tagACD_BChgItem* item, const char* oldCode);
// The replacement tried in the drawing and wound back: 1 when the part engine makes the new part
// there and every neighbour of the old member stays joined to it.
int acmdBChgTrial(tagACD_BChgItem* item);
// Whether the new ports' placement lays a part along its run line end for end over the old one.
bool acmdBChgIsTurned(const tagACD_BChgItem* item);

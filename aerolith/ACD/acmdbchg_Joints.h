// The joints and pair flanges of a member after "bchange" made it again as another part.
#pragma once

// The first flange pass: the old part was a flanged pipe part with its first two ends in line;
// its pair flanges go and the straights beyond them reach the new part again. -1 failure, 0
// nothing to do, 1 done.
int acmdBChgFlangeRunPass();
// The second flange pass: the new part is a flanged pipe part with its first two ends in line;
// pair flanges are made at its ends whose neighbours have none. -1, 0 or 1 as above.
int acmdBChgFlangeNewPass();
// Both passes; true when neither failed.
bool acmdBChgCheckAll();
// The old ends joined to a neighbour that the placement handed to a new end of another number (or
// to none) are joined there again through the part engine's port reconnection list. 0 done or
// nothing to do; -1 when the list was refused (the member's joints are renewed then).
int acmdBChgRelinkJoints();

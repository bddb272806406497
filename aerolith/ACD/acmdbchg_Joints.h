// The joints and pair flanges of a member after "bchange" made it again as another part.
#pragma once

// The first flange pass: the old part was a flanged pipe part with its first two ends in line;
// the run is walked from each end, the flange piece beside the old part goes and the neighbour
// behind it is stretched, re-joined or joined through a pipe joint piece. -1 failure, 0 nothing
// to do, 1 done.
int acmdBChgFlangeRunPass();
// The second flange pass: the new part is a flanged pipe part with its first two ends in line;
// its joints are checked (when the old part had no flanges), the neighbours' flanges checked or
// converted, chain pieces within the flange's thickness removed and pair flanges made at the
// joints left pending. -1 failure, otherwise 0.
int acmdBChgFlangeNewPass();

// Both passes; true when neither failed.
bool acmdBChgCheckAll();
// The old ends joined to a neighbour that the placement handed to a new end of another number (or
// to none) are joined there again through the part engine's port reconnection list. 0 done or
// nothing to do; -1 when the list was refused (the member's joints are renewed then).
int acmdBChgRelinkJoints();

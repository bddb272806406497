// "slchang" step 501 with the return pattern "梁巻き" (beam wrap): a level stretch of rectangular
// straights passes over or under a beam. The stretch is replaced by one beam-wrap part
// ("DDCTD01HAL") that leaves the straight before it at the old level, rises or falls at the
// stretch's first end, runs at the new level and comes back at its last end onto the straight
// after it; the two straights outside are shortened by the leg of a bend.
#pragma once
#include <vector>

struct B_FigNode;

// Keyed messages of the beam wrap.
enum : unsigned { ACD_SLCH_MSG_NO_WRAP = 0x500400D2u, ACD_SLCH_MSG_JOINT_CHANGED = 0x50040077u };

// Whether the stretch (its members in run order) can be wrapped: rectangular straights lying
// level along one line. False shows ACD_SLCH_MSG_NO_WRAP.
bool acmdSlchWrapCheck(const std::vector<B_FigNode*>& stretch);

// 1 for a beam-wrap part ("DDCTD01HAL").
int acmdSlchIsWrapPart(B_FigNode* node);

// Wraps the stretch by the level change dz (model units): the straights joined at its two outer
// ends (both must be straight pieces long enough to take a bend's leg) are shortened and the
// beam-wrap part joins them; the stretch's members are deleted. 0 done; 1 refused (its message
// shown, also for a dz of 0; what was changed stays for the caller to wind back).
int acmdSlchBeamWrap(const std::vector<B_FigNode*>& stretch, double dz);

// "slchang" step 501: picks on the end frame of a member (the outline of one of its ends as the
// plan shows it: the line across a level end, where it meets the next member or a take-off).
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;
class Z_CChainInfo;

// What a pick on a member means for its ends.
enum : int { ACD_SLCH_TAP_NONE = 0, ACD_SLCH_TAP_ON = 1, ACD_SLCH_TAP_REFUSED = -1 };

// The end frame under a pick at `point` on `member`. NONE when the point lies on no end frame
// (also for a flexible duct or a component). REFUSED when that end is joined to a fitting of the
// member's own kind (an elbow, a branch, or a design-mode member): the pick there names the
// fitting's joint, not a spot of the member. Otherwise ON, with *tap the end and *point moved
// onto the end's point (the run is not cut at an end).
int acmdSlchTapFrame(B_FigNode* member, tagRPT* point, int16_t* tap);

// The ends by which a stretch leaves its first member (*leave) and enters its last one (*enter),
// along the chain's path marked from `first` to `last`; -1 where there is none. One member picked
// twice: the end nearest each spot, the spot nearer its end giving the end the stretch leaves by
// when both are nearest the same end.
void acmdSlchStretchEnds(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last, const tagRPT& spot1,
                         const tagRPT& spot2, int16_t* leave, int16_t* enter);

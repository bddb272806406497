// "slchang" step 501: the cut marks of the two picks (a pick inside a straight member cuts the
// run there), their cut lines shown while the step waits, and the cutting of the end members of
// the stretch at their marks before the stretch changes level.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
class Z_CChainInfo;
struct tagBCD_WIZD_Save;

// The cut mark of one pick: the spot, whether the run is cut there, and the cut line across the
// member at the spot (a zero line when the member is not cut there).
struct tagACD_SlchCutMark {
  int32_t cut = 0;
  tagRPT point{0, 0};
  tagRPT line[2] = {{0, 0}, {0, 0}};
};

// The mark of a pick at a plan point (snapped) on a member: the run is cut there when the member
// is a straight piece that is neither flexible nor upright and the point lies inside it away from
// its ends. The cut line crosses the member at the foot of the point: as long as the member is
// wide, twice that for pipes, half of it for twin tubes.
void acmdSlchMarkCut(B_FigNode* member, const tagRPT& point, tagACD_SlchCutMark* mark);
// The spot of the pick of the step's current input (its point snapped as the host snaps picks).
tagRPT acmdSlchPickSpot(tagBCD_WIZD_Save* rec);
// False when both marks cut one member at the same spot (a stretch of no length).
bool acmdSlchCutsApart(const tagACD_SlchCutMark& first, const tagACD_SlchCutMark& second);
// Shows the cut lines of both marks (those of some length) as rubber bands in the window of the
// drawing; nothing when neither has a length.
void acmdSlchShowCutLines(int16_t zid, const tagACD_SlchCutMark& first, const tagACD_SlchCutMark& second);

// The members of the chain's marked path from `first` to `last`, in run order (the path as far as
// it goes when `last` is not on it).
std::vector<B_FigNode*> acmdSlchPathOf(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last);

// Cuts the end members of the stretch from *member1 to *member2 (in run order along the chain's
// marked path) at the marks that cut: each end member is split at the foot of its cut line's
// middle, and the piece inside the stretch takes its place (*member1, *member2); the pieces
// outside keep their level. The chain is collected again from the new first member with its path
// marked to the new last one. 0 done (also with no cut), 1 when the host refused a cut (what was
// cut stays so; the caller winds its undo mark).
int acmdSlchCutEnds(Z_CChainInfo* chain, B_FigNode** member1, B_FigNode** member2, const tagACD_SlchCutMark& first,
                    const tagACD_SlchCutMark& second);

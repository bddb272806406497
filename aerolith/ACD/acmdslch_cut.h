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

struct tagACD_SlchWork;

// The cut of a pick at a plan point (snapped) on a member: the run is cut there (*cut 1) when the
// member is a straight piece that is neither flexible nor upright and the point lies inside it
// away from its ends. The cut line crosses the member at the foot of the point: as long as the
// member is wide, twice that for pipes, half of it for twin tubes (a zero line when not cut).
void acmdSlchMarkCut(B_FigNode* member, const tagRPT& point, int32_t* cut, tagRLINE* line);
// The spot of the pick of the step's current input (its point snapped as the host snaps picks).
tagRPT acmdSlchPickSpot(tagBCD_WIZD_Save* rec);
// False when both picks cut one member at the same spot (a stretch of no length).
bool acmdSlchCutsApart(const tagACD_SlchWork& w);
// Shows the cut lines (those of some length) as rubber bands in the window of the drawing;
// nothing when neither has a length.
void acmdSlchShowCutLines(int16_t zid, const tagRLINE& first, const tagRLINE& second);

// The members of the chain's marked path from `first` to `last`, in run order (the path as far as
// it goes when `last` is not on it).
std::vector<B_FigNode*> acmdSlchPathOf(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last);

// Cuts the end members of the stretch from w->member1 to w->member2 (in run order along the
// chain's marked path) where the picks cut: each end member is split at the foot of its cut
// line's middle, and the piece inside the stretch takes its place (w->member1, w->member2); the
// pieces outside keep their level and become w->cutPartner1 / w->cutPartner2, the inside piece's
// port toward them w->cutOwnNo1 / w->cutOwnNo2. The chain is collected again from the new first
// member with its path marked to the new last one. 0 done (also with no cut), 1 when the host
// refused a cut (what was cut stays so; the caller winds its undo mark).
int acmdSlchCutEnds(Z_CChainInfo* chain, tagACD_SlchWork* w);
// Re-seats the cut ends of the stretch before it changes level: at each cut (w->cutOwnNo1,
// w->cutOwnNo2 set) where the piece inside and the piece outside are both straights, the outer
// piece is asked for their cut joint (0xC005272C, ZOB_CHG_CUT_JOINT) and, when it answers one,
// joins the piece inside again there (0x5272E), so the run's walk meets the cut as a joint;
// w->reconnect1 / w->reconnect2 say which were re-seated. The number re-seated.
int acmdSlchReseatCutJoints(tagACD_SlchWork* w);
// Completes the reconnection a re-seat left waiting: when `node` and its port `own` are the first
// cut end still waiting (else the second), the port is joined again to the outer piece's port of
// that cut (0x52792 with the one entry) and that end no longer waits. An end that the change
// moved away from the outer piece stops waiting without a join (the rise or drop put there bridges
// the gap). 1 when an end was joined, 0 when not or when neither waiting end matches.
int acmdSlchReconnectCutEnd(tagACD_SlchWork* w, B_FigNode* node, int16_t own, B_FigNode* partner);

// 1 when the member can take a rise or drop as an end part of a stretch: a bend given by its R
// expression (a single-ended one only when its two taps stand square), an end piece (0xC005279B),
// a branch (a single-ended one only as the rectangular branch "DDCTD92L00" / "DDCTD92L06"), a
// design-mode joined member that is not single-ended, or the twisted elbow "DDCTDX2L00" /
// "DDCTDX2L06"; 0 for anything else (also for a figure that is no member).
int acmdSlchIsEndPartKind(B_FigNode* member);
// The end `port` of an end piece moved by dz (model units) while its other end keeps its place
// and joint (0x5279C); 0 done, 1 refused (nothing changed).
int acmdSlchMoveEndPieceEnd(B_FigNode* member, int16_t port, double dz);

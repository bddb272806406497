// The route library services the route command's steps call, under the names the route steps
// use: the incline class of a run's first member, the next offered junction pattern, the anchored
// end test, the branch size of a junction and the round-or-pipe kind test. Each works through the
// route library's own routine and the route state it is given.
#pragma once
#include <cstdint>
#include "geomtypes.h"
#include "bliCAEAR.h"

struct BGB_CSheet;
struct tagACD_RootData;
struct tagACD_RootMember;
struct tagACD_RouteSize;
struct tagACD_RootContext;
struct tagZFG_BziGetSizeParm;

// True when the low byte of `kind` is 1, 2 or 3 (a round duct, a pipe or a screwed drain pipe);
// false for rectangular ducts (0) and refrigerant pipes (4).
bool acmdRouteKindIsRoundOrPipe(int kind);

// The incline class of a run's first member axis against the route state's up axis: 0 level,
// 1/2 at 45 degrees, 3/4 at other angles, 5/6 vertical; the odd class when the axis rises towards
// its end. A sloped axis is measured flat.
uint8_t acmdRouteClassifyIncline(const tagRVCT3* segment, const tagACD_RootData* state);

// Moves the route state's pattern selector to the next offered pattern of the cycle 1, 2, 3, 4
// (the current one tried last; 0 and 4 start at 1); 0 when none is offered or the selector is out
// of range.
void acmdRouteNextPatternSelector(tagACD_RootData* state);

// 1 when the run starts on a part that holds it (anything but a plug, the level equipment port of
// a drain at the current level, or a drain end in free space at the current level), else 0.
int acmdRouteEndIsAnchored(const tagACD_RootMember* member);

// The size record a junction lays its branch with: the member's own size, or the host's current
// size of the run kind as a trial branch fitting accepts it (made on the context's route state).
void acmdRoutePrepareBranchSize(uint8_t runKind, tagACD_RootMember* member, tagACD_RouteSize* out,
                                tagACD_RootContext& ctx);

// The point `d` from `p` along the segment's direction (negative: against it): the segment moved
// parallel so that its end lies on `p`, then `d` beyond that end. The result is `out`.
tagRPT3* acmdRoutePointAlong(const tagRPT3* p, const tagRVCT3* segment, double d, tagRPT3* out);

// Ties the point to the straights joined end to end behind the member's segment: 1 when the
// point lies ahead of the start of one of them (the segment record's start becomes that start),
// 0 when the walk ends (the point and the start may have moved to the last straight reached).
int acmdRouteSnapToStraightRun(tagRVCT3* segRec, tagRVCT3 segment, tagRPT3* point, const tagACD_RootMember* member);

// The size a rectangular-duct straight of sizes 1 x 1 is left with when it is outlined on the
// current drawing: what the straight creator makes of a size at the start of each run.
int16_t acmdRouteTrialStraightSize(tagACD_RootContext& ctx);

// The next piece of a run after `cur`, coming from `prev` (0: none): its figure id, 0 at the end
// of the run; `port` gets the port at which it is joined (255: none). Joints of kind 1 met on the
// way are listed pairwise in the two lists.
int32_t acmdRouteStepToNextPiece(BGB_CSheet* sheet, const int32_t* cur, const int32_t* prev, void* classWord,
                                 int16_t* port, B_CAEAR<int32_t>* list1, B_CAEAR<int32_t>* list2);

// Refills the route state's two groups of nine joint values (the largest and smallest sizes the
// screwed-pipe fitting creators accept) by trial fittings on the current sheet: 1 at once,
// changing nothing, outside system kind 0; 0 without a current sheet.
int acmdRouteProbeJointSizes(int16_t* first, int16_t* second, tagACD_RootContext* ctx);

// Reads the member a pick met into the member record (node, sheet, its segment towards the pick,
// sizes, run kind, meeting byte, joint settings, kind and usage), with the up axis and the run
// kind (0xFF: the member's own); the size code comes back 0 when the pick cannot be used. 1 for
// a refrigerant member while the panel does not hold its values, else 0.
int acmdRouteReadPickedEnd(tagZFG_BziGetSizeParm* query, int planKind, int16_t* code, tagACD_RootMember* member,
                           const tagRVCT3* up, uint8_t runKind, tagACD_RootContext* ctx);

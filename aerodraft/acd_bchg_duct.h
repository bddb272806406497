// The inner flange of the sleeve family in "bchange": the rectangular duct a sleeve sits on (the
// host duct) and how far the sleeve's sides stand out of it, the box made the inner flange
// "SLEBDCT160" inside that duct (the duct cut into the pieces on either side of it), and the
// inner flange made a box again (the two pieces made one duct through its place).
#pragma once
#include <cstdint>

#include "ACD_BChgSleeveValue.h"
#include "geomtypes.h"

struct B_FigNode;
struct tagACD_BChgItem;

// The inner flange that stands in a duct run in place of a length of it.
constexpr const char* ACD_BCHG_INNER_FLANGE = "SLEBDCT160";
// The sleeve value a sleeve other than the inner flange keeps.
constexpr float ACD_BCHG_BOX_SLEEVE_VALUE = 0.5f;

// Whether the band of the line P1-P2 of width a takes the two edges of the line Q1-Q2 of width b
// (both along x): 0 when an edge of Q lies inside the band off the band's own edge (Q narrower
// than P, or off its middle), else 1.
int acdBChgBandEdgeTest(const tagRPT* p1, const tagRPT* p2, const tagRPT* q1, const tagRPT* q2, double a, double b);

// The host duct of a member: a rectangular duct near it, on a sheet connected to the member's,
// running the same way in plan and elevation, whose band takes the member's sides in plan (by the
// widths) and in elevation (by the heights). `work` is the code the member is being made;
// for the inner flange itself the member's sides are grown by its sleeve value. The duct, with
// the offset (half the width difference, the member's own width) in *offset; null when none.
B_FigNode* acdBChgFindHostDuct(B_FigNode* member, const char* work, int32_t* offset);


// The sleeve made the inner flange on its host duct: on the duct's axis, at the duct's size, its
// sleeve value twice the offset in hundredths. 1 done, 0 when the part engine refused it.
int acmdBChgMakeInnerFlange(tagACD_BChgItem* item);
// The host duct cut at the new inner flange: the duct keeps the piece before the flange and a
// copy takes the piece beyond it (in the duct's placement group, with its omission marks), each
// joined to the flange. Nothing without a host duct.
void acmdBChgSplitDuct(tagACD_BChgItem* item);
// The inner flange made the new sleeve code (grown by its sleeve value) and the duct pieces on
// its two sides made one duct again through its place, their annotations and omission marks on
// the joined duct. 1 done, 0 when the part engine refused it.
int acmdBChgRejoinDuct(tagACD_BChgItem* item);

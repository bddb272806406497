// The break line of a bulk omission across a bundle of members, and the ear drawn on it. The
// preview of a bulk cut and the bulk omission symbol both draw from here, so the band the
// designer sees while choosing the omitted stretch is the one the symbol covers.
#pragma once
#include <cstdint>

#include "bliCAEAR.h"
#include "geomtypes.h"
#include "zom_omitend.h"

// The break line through `at` across the members of the list (their runs, between each entry's
// two vector indexes, taken in plan), at `angle` degrees to the run of the first live member:
// `min` and `max` are its two ends, beyond the outermost members by each one's omitted half
// width (zomOmitHalfWidth, measured along the line) and then by `protrusion` (mm on paper at
// the drawing's scale). With `within` 1 only the members whose run holds the line's crossing
// count; with 0 every member counts, on the endless line of its run. The answer is the number
// of members whose run holds the crossing (0 is possible with `within` 0), or -1 for no list,
// no live member with a run of some length, a line in the direction of the runs, or (with
// `within` 1) no member crossed.
int zomtOmitGetMaxMinPt(const B_CAEAR<tagZOB_OmitSub>* list, double protrusion, double angle, const tagRPT* at,
                        tagRPT* max, tagRPT* min, int within);
// The same over a plain list of `count` entries.
int zomtOmitGetMaxMinPt(const tagZOB_OmitSub* members, int32_t count, double protrusion, double angle,
                        const tagRPT* at, tagRPT* max, tagRPT* min, int within);

// The five points of the ear spline on the break line from `end1` to `end2`: the two ends, the
// middle, and the quarter points pushed off the line to either side (the first towards the
// line's left) by `ratio` times a quarter of its length, so the curve through them is two half
// ellipses of that ratio, one each side. 1 done; 0 when the ends coincide or no buffer.
int zomtOmitGetSplPt(const tagRPT* end1, const tagRPT* end2, tagRPT* points, double ratio);

// A part's outline answer as the commands use it: the region to take, and the answer's owned
// blocks given back.
#pragma once
#include <cstdint>

#include "figcnvparm.h"

// Gives back an owned block when its count is not 0 and sets the count to 0 (the pointer is
// cleared with it).
void acdFreeOwnedBuffer(uint32_t* count, void** buffer);
// The region of the answer to use: its second region unless that one is empty, else its first.
const B_CEntRegion& acdCnvParmRegion(const BOB_CMakeCnvParm& answer);
// The answer's two owned blocks given back and its regions emptied; the record may be asked
// again afterwards.
void acdCnvParmFree(BOB_CMakeCnvParm* answer);
// Copies a region into another, whatever the target held before (its corners, type and number
// replaced); the target.
B_CEntRegion& acdEntRegionCopy(B_CEntRegion* target, const B_CEntRegion& source);

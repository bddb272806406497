// fittingkit: the outline regions of a part member. Message 0xC005278A asks whether a member
// gives its outline as regions; message 0xC005278B fills a region list with them: one area
// (polygon or box) around the member's body in plan, the shape its outline lines are drawn in.
#pragma once
#include <cstdint>

#include "bliCAEAR.h"
#include "figregion.h"

enum : uint32_t {
  ZFG_MSG_HAS_REGIONS = 0xC005278A,   // no data: 1 when the member gives outline regions, else 0
  ZFG_MSG_REGIONS = 0xC005278B,       // data: a ZFG_CRegionList; 0 filled, FIG_MSG_REFUSED otherwise
};

// Kinds of the items beside the regions.
enum : int32_t {
  ZFG_REGION_BODY = 0,   // the member's body
};

// The regions of a member with one item (its kind) per region, in the same order. The message
// appends to what the list holds; the items' array is made with growth 10 and 10.
struct ZFG_CRegionList {
  BFG_CRegionList regions;
  B_CAEAR<int32_t> items{10, 10};
};

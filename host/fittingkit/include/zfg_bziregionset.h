// fittingkit: the region set of a part member. Figure message 0x52722 fills a region set whose
// request byte is 1 with the member's outline in plan (the area its outline lines enclose) and
// sets its answer byte; a request byte of 0, a member without an outline or a figure that is no
// part leaves the answer byte 0. The message answers 0 in every case.
#pragma once
#include <cstdint>

#include "bform.h"

enum : uint32_t { ZFG_MSG_BZI_REGION_SET = 0x52722u };

struct tagZFG_BziRegionSet {
  uint8_t answer = 0;     // 1 when `outline` holds the member's outline
  uint8_t request = 0;    // 1: the outline is asked for
  B_CEntRegion outline;   // an area (polygon or box) of the outline's corners in plan
};

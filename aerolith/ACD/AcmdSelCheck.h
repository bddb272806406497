// Small helpers many commands share: whether two 3-D segments differ, and the host region record
// made from an area and read back (the argument of the figure messages that take a region).
#pragma once
#include <cstdint>

#include "bform.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"

// 0 when both start points and both end points coincide (start with start, end with end), else 1.
int acdSeg3Differs(const tagRPT3 a[2], const tagRPT3 b[2]);

// The corners of a region read as a polygon: their number and the address of the first (null for
// a region without corners). It stays valid while the region is not changed.
struct tagRPOLY {
  int32_t num = 0;
  const B_CEntRegion::Entry* pts = nullptr;
};

// Makes the region the box of the area (kind BENT_REGION_BOX, its four corners counter-clockwise
// from (x1, y1)); what the region held before is given up. Answers the region (null stays null).
B_CEntRegion* acdAreaMsgInit(B_CEntRegion* region, const tagRAREA& area);
// The region's corners as a polygon.
tagRPOLY acdEntRegionData(const B_CEntRegion& region);
// The region's enclosing area (x1 <= x2, y1 <= y2) into `out`; an empty area (all 0) for a
// region without corners. Answers out.
tagRAREA* acdEntRegionArea(const B_CEntRegion& region, tagRAREA* out);

// An array of regions handed to the figure messages that move by regions: made empty (growing by
// 20), a copy of a region appended as its last element (its index answered), and every region
// given back.
void acdEntRegionArrayInit(CArray<B_CEntRegion>* regions);
int acdEntRegionArrayAdd(CArray<B_CEntRegion>* regions, const B_CEntRegion& region);
void acdEntRegionArrayFree(CArray<B_CEntRegion>* regions);

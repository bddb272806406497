// The outline polylines of part registration's step 508 as the user edits them: chaining the
// pieces of a view's outline into closed figures, and cutting a section out of a polyline.
#pragma once
#include <vector>

#include "geomtypes.h"

class BCM_CRegion;

// An outline polyline: its vertices and whether it is closed (the segment of the last vertex
// runs back to vertex 0; a closed polyline does not repeat vertex 0 at its end).
struct tagACD_OutlinePoly {
  std::vector<tagRPT> pts;
  bool closed = false;
};
using ACD_OutlineList = std::vector<tagACD_OutlinePoly>;

// Segment i of a polyline: from vertex i to vertex i+1, from the last vertex back to vertex 0
// (the index is not tested). The out segment.
tagRSEG* acdPolySegmentAt(const tagACD_OutlinePoly& poly, tagRSEG* out, int i);
// Joins the polylines of the list whose ends meet into chains; a chain whose ends meet becomes
// closed. The list is replaced by the chains; 1 when every one of them is closed, and then the
// copy target (when given) becomes the list too. A list of one polyline is left as it is: 1 when
// its ends meet (or it is closed). An empty list empties the copy target and answers 1.
int acmdOutlineChain(ACD_OutlineList* list, ACD_OutlineList* copy);
// Cuts polyline `index` of the list at two points on it and takes out the piece between them
// (on a closed polyline the shorter of the two arcs); the pieces taken out go to `removed` when
// given. False, nothing changed, when either point lies on none of its segments.
bool acmdOutlineCut(ACD_OutlineList* list, const tagRPT& p1, const tagRPT& p2, int index, ACD_OutlineList* removed);
// The hatch of an outline's region as the display shows it: lines at 45 degrees (running down
// to the right) 15 units apart across the region's extent, clipped to the region; the pieces
// inside go to `out` in order. The number of pieces.
int acmdOutlineHatch(const BCM_CRegion& region, std::vector<tagRSEG>* out);

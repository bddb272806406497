// A planar region of the host's clipper (BCM_CRegion): a closed border, found as the smallest of
// a set of closed outlines that holds a point or given as a closed polyline, handed out as a
// polyline form and used to clip lines to what lies inside it. The inside is that of the border
// itself (even-odd rule), so a concave border keeps its notches out.
#pragma once
#include <vector>

#include "geomtypes.h"

class B_CListForm;

class BCM_CRegion {
 public:
  // The smallest (by area) of the closed outlines (each the plan corners of a polygon) that holds
  // the point becomes the border; a point on an outline, or within `tolerance` of it, counts as
  // held. `mode` and `flag` are kept for the callers (they pass 0). 1 when a region was found,
  // else 0 and the region is empty.
  int Set(const std::vector<std::vector<tagRPT>>& outlines, const tagRPT& point, int mode, double tolerance, int flag);
  // The region bounded by a polyline's corners: closed (its segment of the last vertex runs back
  // to the first; a repeated first vertex at the end is dropped) with at least three corners that
  // enclose an area. 1 done, else 0 and the region is empty.
  int SetByBorder(const std::vector<tagRPT>& border, bool closed);
  // Enters the border into the list as a closed polyline (kind 56, its first vertex repeated at
  // its end); 1 done, 0 for an empty region or no list.
  int Get(B_CListForm* list) const;
  // The pieces of the segment a-b that lie inside the region, in order from a; the number.
  int Clip(const tagRPT& a, const tagRPT& b, std::vector<std::vector<tagRPT>>* pieces) const;
  // The border's corners (without a repeated first one); empty for an empty region.
  const std::vector<tagRPT>& Border() const { return m_border; }
  bool IsEmpty() const { return m_border.empty(); }
  // The box of the border; false for an empty region.
  bool Extent(tagRAREA* box) const;

 private:
  std::vector<tagRPT> m_border;
};

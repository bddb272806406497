// The host's clipper of planar regions: the part of one region that lies within another (the
// border). The border's inside is that of its closed outline, taken as convex (its corners'
// hull); a border that is an open chain has no inside, and what meets it is the points where
// the clipped region's outline crosses or touches it.
#pragma once
#include <vector>
#include "bform.h"
#include "geomtypes.h"

class BCM_CClip {
 public:
  // Forgets the border.
  void Reset() { m_border = B_CEntRegion(); m_set = false; }
  void SetBorder(const B_CEntRegion& border) { m_border = border; m_set = true; }
  // The pieces of the region within the border, each a list of points: a closed region gives
  // the polygon of its overlap with the border; a chain the stretches of its segments within
  // the border; against a chain border the points where the outlines meet. The number of
  // pieces (0 when nothing lies within, or no border is set).
  int Clip(const B_CEntRegion& region, std::vector<std::vector<tagRPT>>* pieces) const;

 private:
  B_CEntRegion m_border;
  bool m_set = false;
};

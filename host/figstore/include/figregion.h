// Regions of figures: the outline a figure gives of itself in the three projections (figure
// message 525), the region hit test (figure message 0xC000000C) and the reduced plan area of a
// figure (bfigDietArea). All three are worked out from the same pieces of the figure: a line,
// a polyline, a grid line or a part's outline lines are chains of segments, an arc or a circle a
// chain of chords, a face or a text's box an area; a group gives the pieces of its members.
#pragma once
#include <cstdint>
#include <vector>
#include "bform.h"
#include "bliCAEAR.h"
#include "figstore.h"

enum : uint32_t {
  FIG_MSG_OUTLINE = 525,   // data: a tagBFG_FigOutline; 0 done, FIG_MSG_REFUSED without an outline
};

// A list of regions the host fills (the outline's three projections).
class BFG_CRegionList {
 public:
  int GetNum() const { return static_cast<int>(m_regions.size()); }
  B_CEntRegion& operator[](int i) { return m_regions.at(static_cast<size_t>(i)); }
  const B_CEntRegion& operator[](int i) const { return m_regions.at(static_cast<size_t>(i)); }
  void Add(const B_CEntRegion& r) { m_regions.push_back(r); }
  void RemoveAll() { m_regions.clear(); }

 private:
  std::vector<B_CEntRegion> m_regions;
};

// The record of message 525. The caller sets the tolerance and hands four empty lists (any of
// them may be null); the figure fills the rest.
struct tagBFG_FigOutline {
  double tolerance = 0;                   // the chord tolerance of curves (drawing units); 0: 5 degrees a chord
  B_FigNode* figure = nullptr;            // written: the figure that answered
  uint8_t kind = 0;                       // interference kind (0 none)
  uint8_t listFlag = 0;                   // the caller's
  uint8_t piecesFlag = 0;                 // written 1 when the figure has more than one piece
  B_CAEAR<uint32_t>* connected = nullptr; // written: the ids of the figures joined to its ports
  B_CEntRegion overall;                   // written: the figure's outline in plan, the convex
                                          // hull of its pieces (a polygon, a box when its sides
                                          // run along the axes; a chain when they lie on one line)
  BFG_CRegionList* plan = nullptr;        // one region per piece, in plan (x, y)
  BFG_CRegionList* front = nullptr;       // the same in the front projection (x, z)
  BFG_CRegionList* side = nullptr;        // the same in the side projection (z, y)
};

// The plan area of a figure with its members (curves by their true extent, a text by its box),
// with x1 <= x2 and y1 <= y2; 1 when the figure has one, 0 for a dead figure or one without points.
int bfigDietArea(B_FigNode* node, tagRAREA* area);

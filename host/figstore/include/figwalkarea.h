// Walk of the top-level figures of a drawing that lie near a box, answered from the drawing's
// spatial index instead of a walk of every figure: a command that works on a region of a large
// drawing (a trim area, a sleeve search, a pick window) visits only what is there.
#pragma once
#include <cstdint>
#include <vector>

#include "figstore.h"
#include "geomtypes.h"

// The figures are those whose extent (their points, ports and curves) meets the box grown by
// `reach` on every side, in creation order, as BFG_CWalkTop would meet them. A caller whose test
// is on a figure's drawn outline (a member's sides lie half its width from its axis, an
// insulation further) passes the reach its outlines may lie from the points; the walk gives a
// superset of the figures that meet the box, and the caller's own test decides. Figures deleted
// during the walk are skipped; figures made during it are not walked.
class BFG_CWalkArea {
 public:
  BFG_CWalkArea(BGB_CZum* zum, const tagRAREA& box, double reach);
  B_FigNode* Current() const { return cur; }
  B_FigNode* Next();   // the figure after the current one, null at the end
  B_FigNode* cur = nullptr;
  int index = 0;

 private:
  B_FigNode* settle();
  std::vector<B_FigNode*> m_found;
  size_t m_pos = 0;
};

// How far from the points its extent holds a member's drawn outline may lie: half the widest
// member with its insulation, and more.
constexpr double BFG_MEMBER_OUTLINE_REACH = 5000.0;

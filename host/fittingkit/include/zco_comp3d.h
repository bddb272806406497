// fittingkit: the 3-D extent of a placed component as it lies in the drawing (ZCO_CComp3dArea):
// the lengths of the three edges of its box, read from the box the part answers itself (figure
// message 0x54E3E), so that a part that was turned, mirrored or scaled after placement reports
// the sizes it now has. Lists and placement bars read a part's sizes through it.
#pragma once

#include "geomtypes.h"

struct B_FigNode;

class ZCO_CComp3dArea {
 public:
  // The extent of `part`; IsValid is false for a figure that is no placed component (or whose
  // box cannot be read), and x, y, z stay 0.
  explicit ZCO_CComp3dArea(B_FigNode* part);
  bool IsValid() const { return m_valid; }
  // Along the part's own x axis, its y axis, and its height.
  double x = 0, y = 0, z = 0;
  // The first corner of the plan box at the part's level.
  tagRPT3 corner{0, 0, 0};

 private:
  bool m_valid = false;
};

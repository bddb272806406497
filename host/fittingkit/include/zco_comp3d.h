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

class B_CFormVctPt;

// The 3-D size of a placed component along its own axes, as ZCO_CComp3dArea measures it: into
// size x the length (W), y the width (D), z the height (H). 1, or 0 (size zero) for a figure that
// is no component.
int Calc3dSize(B_FigNode* part, tagRPT3* size);

// The 3-D placement of a component: its base point at its level, the plan angle of its own x
// axis (degrees), its 3-D size (Calc3dSize), and its 3-D outline about its base point in its own
// axes: the first corner of its box (plan box corner, at the base point's level), the corner
// along its x axis, the one along its y axis and the one over it at its height (an edge of no
// size is one unit long, so that the outline keeps the part's three directions).
struct ZCO_3DDisposInfo {
  tagRPT3 base{0, 0, 0};
  double angle = 0;
  tagRPT3 size{0, 0, 0};
  tagRPT3 outline[4] = {};
};
// 1 with the record filled, 0 for a figure that is no component (the record left as it was).
int zcompGet3DDisposInfo(B_FigNode* part, ZCO_3DDisposInfo* out);

// The view of a part that a 3-D outline shows to a viewer: `outline` holds the outline's corner
// and the ends of its three edges (as ZCO_3DDisposInfo gives them, turned as the caller wishes),
// `view` points from the part toward the viewer. The face of the part's box most nearly facing
// the viewer names the view code key (the second character of a part code): "0" its top, "1"
// its front (-y), "2" its back (+y), "3" its right side (+x), "4" its left side (-x), "5" its
// underside. *angle is the plan angle (degrees, in the outline's XY plane) of the edge that runs
// along the stored view's x direction: the part's x edge for views 0, 1, 2 and 5, its y edge for
// view 3, its height edge for view 4. An edge of no length (a flat part) takes the direction
// that completes the other two to a right-handed frame. 1 done; 0 for fewer than four points, two
// edges of no length or a zero view vector (key and angle untouched).
int zcompGetViewCodeKey(const B_CFormVctPt* outline, const tagRPT3* view, char* key, double* angle);

// The area-check figure of a placed part. A part registered with an area-check radius (the
// "エリア半径" of its row in the part file, millimetres) is placed with its area-check record
// (alternate attribute ZCO_ALT_AREA_RADII, 16 bytes: the largest and the smallest radius, the
// radius and 0, then two words 0) and, under it, its area-check figure: a figure list (kind 368) marked as such
// (alternate attribute ZCO_ALT_AREA_CHECK; the JSON shows "areaCheck":1) that holds the circle of
// the radius about the part's base point (form kind 64: centre, then a point on the circle).
#pragma once
#include <cstdint>

#include "win32/win32.h"

struct B_FigNode;

enum : uint32_t { ZCO_ALT_AREA_RADII = 1285, ZCO_ALT_AREA_CHECK = 1365 };
// Figure message: the component's area-check record into 16 bytes (four 32-bit words, the first
// the largest radius); 0, or FIG_MSG_REFUSED for a figure without one.
enum : uint32_t { ZCO_MSG_AREA_RADII_GET = 0xC0054E3Cu };

class ZCO_CFigAreaCheck {
 public:
  // TRUE for a live figure marked as an area-check figure.
  static BOOL IsAreaCheck(B_FigNode* node);
  // Gives the component its area-check record and, under it, its area-check figure for the
  // radius about its base point (its first point); the figure made, or null for a radius of 0
  // or less or a figure that is no live component.
  static B_FigNode* Create(B_FigNode* component, int32_t radius);
};

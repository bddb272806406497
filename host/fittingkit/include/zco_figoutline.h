// The outline mark of a drawn figure: a closed polyline (form kind 56, its last point on its
// first, at least three corners) can be marked as the outline of a part being registered; the
// mark is kept in the figure's alternate attribute ZCO_ALT_OUTLINE (the JSON shows "outline":1)
// and is recorded for undo.
#pragma once
#include <cstdint>

#include "win32/win32.h"

struct B_FigNode;

enum : uint32_t { ZCO_ALT_OUTLINE = 1362 };
// Figure message: 1 when the figure is marked as an outline figure, else 0 (any figure answers).
enum : uint32_t { ZCO_MSG_IS_OUTLINE = 0xC005000Eu };

class ZCO_CFigOutLine {
 public:
  // TRUE for a live closed polyline.
  static BOOL CanChgOutLine(B_FigNode* node);
  // Marks (on 1) or unmarks (0) the figure; FALSE for a figure that cannot carry the mark.
  static BOOL ChgOutLine(B_FigNode* node, int on);
  static BOOL IsOutLine(B_FigNode* node);
};

// Point marks of a drawing window: a small mark drawn at a plan point in a colour, over the
// drawing and not part of it (the figure-information dialogs mark the vertex or control point a
// line of theirs names). A mark drawn again at the same point in the background colour erases it.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct BWD_CWnd;

// The colour that erases a mark (the window's background).
constexpr uint32_t BDSP_BACK_COLOR = 0xFF000000u;

// Draws `count` point marks in the window in the colour (the flag is kept for the callers' sake);
// the number drawn, 0 for no window.
int bdspPoint(BWD_CWnd* wnd, int count, const tagRPT* pts, uint32_t color, bool flag);
// The marks the window shows now, in the order they were drawn (for the views of tests).
struct BDSP_PointMark {
  tagRPT pt;
  uint32_t color;
};
std::vector<BDSP_PointMark> bdspPointMarks(const BWD_CWnd* wnd);

// The form of a port figure (kind 0x540) given anew: its two points, tail then port.
#pragma once
#include <cstdint>

// Data: a B_CFormVctPt (forms.h) with at least two points; the figure takes its first two points
// (the tail point, then the port point). 0 when done; 0x10000 for another figure kind, a form of
// fewer than two points or points out of the drawing's range.
constexpr uint32_t ZFG_MSG_PORT_FORM_SET = 0xC0000578u;

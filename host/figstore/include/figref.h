// The reference point of a figure: where it was placed (its first point; for equipment the
// placement point that its outline and ports are laid around).
#pragma once
#include <cstdint>

// 0xC00003E8 to a figure: its reference point into a tagRPT3. FIG_MSG_REFUSED for a figure
// without points.
constexpr uint32_t FIG_MSG_REFERENCE_POINT = 0xC00003E8u;

// The host's snap mode: the points of the drawn figures that a point given in a drawing is
// caught on. The mode is a word of bits, kept until it is set again (a host reset gives 0 back):
// BGB_SNAP_END the ends and corners of the figures' lines, BGB_SNAP_MID the middles of their
// segments, BGB_SNAP_CROSS the points where two segments cross; 13 is all three. A point given
// to a step (a click, a typed point is taken as it is) is caught on the nearest such point
// within the drawing's pick aperture of it, and the event log records what it was caught on.
// Setting the mode is announced to the host with bgbMsgNotify(14, 0, 0).
#pragma once
#include <cstdint>

#include "geomkit.h"

struct BGB_CZum;

enum : int16_t { BGB_SNAP_END = 0x1, BGB_SNAP_MID = 0x4, BGB_SNAP_CROSS = 0x8 };
constexpr int16_t BGB_SNAP_END_MID_CROSS = BGB_SNAP_END | BGB_SNAP_MID | BGB_SNAP_CROSS;   // 13

int16_t bgbGetSnapMode();
void bgbSetSnapMode(int16_t mode);
// The point `p` is caught on in the drawing under the snap mode: the nearest end, middle or
// crossing (as the mode asks) of the figures' lines within the drawing's pick aperture, in plan
// (its level kept). False, with `out` = p, when the mode asks for none or none lies that near.
bool bgbSnapPoint(BGB_CZum* zum, const tagRPT3& p, tagRPT3* out);

// Area members of the part engine: bases, mounts and maintenance spaces ("DSNTKOZIP0",
// "DSNTBASEO0", "DSNTMOUNT0", "DSNTMSPACE") are made from an area of points, the closed
// outline through them, and have no connection ends.
//
// A creation record (bobjCreate with creation code 6, or the static part message) of an area
// member holds its n corners from byte 40, the start point and then the points after it, with
// n - 2 at byte 35: an area has no orientation point, so the slot after the axis points is its
// last corner. The member's points read back are its corners in the order given.
#pragma once
#include <cstdint>
#include "geomtypes.h"

// The corners an area member takes.
constexpr int ZFG_AREA_MIN_POINTS = 3;
constexpr int ZFG_AREA_MAX_POINTS = 20;

// Why an area of points makes no member.
enum : int {
  ZFG_AREA_OK = 0,
  ZFG_AREA_TOO_FEW = 1,     // fewer than three corners
  ZFG_AREA_TOO_MANY = 2,    // more than twenty
  ZFG_AREA_REPEATED = 3,    // two corners are one point in plan
  ZFG_AREA_NO_SPACE = 4,    // the outline encloses no area (corners on one line)
};

// The status of n corners as the engine judges them before it makes an area member.
int zfigBziAreaCheck(const tagRPT3* pts, int n);
// 1 when the part tables make the code as an area member.
int zfigIsAreaBzi(const char* code);

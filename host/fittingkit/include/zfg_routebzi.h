// fittingkit: the route-member search of the part engine. From a member and a direction it takes
// the upright plane through the member's first axis point that faces the direction (its normal
// the direction in plan) and lists the members of the member's run that lie in that plane: a
// direction across a straight's own way finds the members laid in line with it.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

// One member found: its status word (ZFG_ROUTE_START for the member searched from, else 0) and
// the member.
struct tagZFG_RouteBziEntry {
  int32_t status = 0;
  B_FigNode* node = nullptr;
};
constexpr int32_t ZFG_ROUTE_START = 1;

struct tagZFG_RouteBziResult {
  int32_t state = 0;          // the number of members found
  tagRPT3 point{};            // the plane's point: the member's first axis point
  int32_t plane = 0;          // 1 the plane faces along x (|A| >= |B|), 2 along y
  double a = 0, b = 0, c = 0, d = 0;   // the plane A x + B y + C z + D = 0 (A, B a unit normal)
  double angle = 0;           // the plan angle of the direction in degrees, [0, 360)
  CArray<tagZFG_RouteBziEntry> list;   // the members found, in the run's order from the member
};

// The search from `member` (a live member of either product) with the direction point `dir` (its
// x and y; z is not read): the members of its run whose axis points all lie within `tolerance`
// of the plane, into `result`. `mask` is kept for the callers' sake. 0 done, -1 (the result's
// list empty) for a figure that is no member, a direction without plan length or a tolerance
// below 0.
int zfigGetRouteBzi(B_FigNode* member, const tagRPT3* dir, tagZFG_RouteBziResult* result, float tolerance,
                    uint32_t mask);

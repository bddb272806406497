// The two readings of the part engine's part-access object (zbaaccess.h) that the commands
// share: the current value and the member colour.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "zbaaccess.h"

class Z_CBzi;
struct B_FigNode;

// The current value when the current index lies between 1 and the count, else 0xFFFD.
uint16_t accBziAccessCurNo(const ZbaBziAccess* access);
// The member colour: 0 while member colours are off in the air-conditioning settings; else 1 with
// 1, 1, 1, 1 for the override, 1 with the stored colour, or 0 when the object holds none.
int accBziAccessColor(const ZbaBziAccess* access, uint8_t color[4]);

// The settings byte that switches member colours on (kept in the air-conditioning system
// record's head, where no other value lives).
uint8_t& accAgbMemberColorFlag();

// Ends the use of a part object held by value: it lets go of the member it was built on, so it
// reads nothing more and its own destruction at the end of its scope has nothing left to do.
void accDestroyBzi(Z_CBzi* bzi);

// The ports of a part, flange by flange: each port's point and its outward unit direction (empty
// for a dead member or one that is not a part).
struct tagACC_PartPort {
  tagRPT3 pos;
  tagRPT3 dir;
};
std::vector<tagACC_PartPort> accPartPorts(B_FigNode* part);

// The point of a straight's axis under a plan point (its height along the axis), and the point's
// fraction of the axis in t when asked; false off the axis, at its ends or for a vertical axis.
bool accStraightAxisPoint(B_FigNode* straight, const tagRPT& plan, tagRPT3* out, double* t = nullptr);
// Of the two pieces of a cut straight, the one whose middle lies nearer the plan point (the first
// when both are as near).
B_FigNode* accPieceNearer(B_FigNode* a, B_FigNode* b, const tagRPT& plan);

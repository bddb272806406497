// Level helpers shared by the level change panels and steps: the connection on which a member's
// level is measured, the member's section height there, and the level point of a member at a
// picked spot for a base (top, centre or bottom of the section).
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;

// Base list index of the level change panels and of acdSlchLevelPoint.
enum : int32_t { ACD_SLCH_BASE_TOP = 0, ACD_SLCH_BASE_CENTRE = 1, ACD_SLCH_BASE_BOTTOM = 2 };

// 1 for a live duct, pipe or refrigerant member (figure kinds 0x500, 0x600, 0x480 made by the
// part engine).
int acdSlchIsMember(B_FigNode* node);
// The first connection, in flange order, whose centre line is level; -1 when none.
int16_t acdSlchLevelConnect(B_FigNode* node);
// The section height of a rectangular duct or box at a level connection; 0 for every other
// member (round ducts, pipes and refrigerant pipes have no height).
int16_t acdSlchMemberHeight(B_FigNode* node, int connection);
// The level point of a member for the base: with a picked plan point the point of the member's
// centre line nearest to it (its height interpolated), else the level connection's point (the
// first vertex when none); half the section height up for the top, down for the bottom.
tagRPT3 acdSlchLevelPoint(B_FigNode* node, int32_t base, const tagRPT* picked);
// Deletes a temporary display figure held in the word; the host's result, 0 when empty.
int acdSlchTempDel(intptr_t* handle);

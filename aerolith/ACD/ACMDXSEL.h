// "xselect" (see ACMDXSEL.cpp): the outlet-family rule of its likeness selection.
#pragma once
#include <string>

struct B_FigNode;

// 0 when `figure` is of the outlet family of `ref`, 1 when it is not, -1 when the reference is of
// no outlet family. Both figures are first asked for their outlet records; without them the
// codes (view digits made '?') decide by their family prefixes.
int acmdXselOutletFamily(B_FigNode* ref, B_FigNode* figure, const std::string& refCode, const std::string& figCode);

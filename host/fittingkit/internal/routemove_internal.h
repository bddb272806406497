// The straight's end move of figure message 0x5274E (member_routemove.h), which the vertex move of
// a flexible duct (zfg_flexsect.h) hands on for a straight.
#pragma once
#include "geomtypes.h"

struct B_FigNode;

namespace hs::fit {
// The straight's end at `from` re-formed to lie at `to`; 0, or FIG_MSG_REFUSED.
int straightEndTo(B_FigNode* node, const tagRPT3& from, const tagRPT3& to);
}  // namespace hs::fit

// The straight's end move of figure message 0x5274E (member_routemove.h), which the vertex move of
// a flexible duct (zfg_flexsect.h) hands on for a straight, and the moved member's set and connect
// of figure message 0x50003 (zfg_linkin.h), which the message hands on in its mode ZFG_LINKIN_MOVED.
#pragma once
#include "geomtypes.h"

struct B_FigNode;
struct ZFG_LinkInParm;

namespace hs::fit {
// The straight's end at `from` re-formed to lie at `to`; 0, or FIG_MSG_REFUSED.
int straightEndTo(B_FigNode* node, const tagRPT3& from, const tagRPT3& to);
// The moved member's open ends cut the straights of the record's list; covered pieces go; 0.
int setConnectMoved(B_FigNode* node, ZFG_LinkInParm* r);
}  // namespace hs::fit

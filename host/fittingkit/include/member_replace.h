// The replacement of a member's part: the member is made again with another part code at its
// own points and sizes.
//
// Figure message 0x52713 (ZFG_MSG_REBUILD, zfg_reibai.h) with request kind 1284: the code is the
// one of the request's conversion block (its sizes are not read, unless it names points). A block
// that names points (`points`, at least two) has the new part made on them (a straight: its start,
// its end and the orientation point) with the block's rectangular (W, H) pairs where they are both
// above 0. Refused (nothing changed) for a
// code the part tables do not hold or a part the engine cannot make there. The trial message
// 0xC005272A (ZFG_MSG_REGENERATE_CHECK) answers the same request without changing the member.
// The member's ends that stay in place keep their joints and an end that moves leaves its
// partner; the engine joins nothing by itself: the caller renews the joint information
// (zfigSetBziSetugoInfo) of the member it made again.
#pragma once
#include <cstdint>

constexpr int16_t ZFG_REGEN_REPLACE = 1284;

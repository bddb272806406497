// Whether a placed member's sizes can be set from its member values (figure message 0xC0052736,
// no data): 1 for a part whose extended parameters (its size table, zba_xbziparm.h) exist and
// which the size regeneration (request kind 1285 of 0x52713, zfg_sizechg.h) rebuilds, 0 for
// another part, refused (FIG_MSG_REFUSED) for a figure that is no part.
#pragma once
#include <cstdint>

enum : uint32_t { ZFG_MSG_HAS_MEMBER_VALUES = 0xC0052736u };

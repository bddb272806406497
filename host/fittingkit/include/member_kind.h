// The figure kind of a member: a member of the part engine is a figure of one of the kinds
// 0x500 (air-conditioning), 0x600 (sanitary) or 0x480, and may be moved between them.
//
//   0x21D  kind change: data points to the new 16-bit kind (uint32_t). The member keeps its
//          part, its points, its ports and its joints; only its figure kind changes. Answer 0,
//          FIG_MSG_REFUSED for a new kind that is no member kind, a dead figure or one that is
//          no part.
#pragma once
#include <cstdint>

enum : uint32_t { ZFG_MSG_SET_KIND = 0x21Du };

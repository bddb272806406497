// The sound lining of duct members: the thickness of the sound-absorbing lining inside a
// rectangular or round duct member (straights and fittings), kept with the member in attribute
// group 1320 and shown in the drawing's JSON as "lining" (mm).
//
//   0xC0052802  (no data) non-zero for a member that can take a lining: a live duct member.
//   0x52713     the rebuild (ZFG_MSG_REBUILD, zfg_reibai.h) with request kind 1298: `lining` points
//               to the lining block; the member takes its thickness (0 when taken,
//               FIG_MSG_REFUSED for a member that takes no lining or a thickness that is not a
//               length above 0).
//   0xC0052711  the attribute query of group 1320 answers the lining block (one entry) of a
//               lined member, nothing for a member without a lining.
#pragma once
#include <cstdint>

enum : uint32_t { ZFG_MSG_IS_LINING_CAPABLE = 0xC0052802u };
constexpr int16_t ZFG_REGEN_LINING = 1298;
constexpr uint16_t BZA_LINING = 1320;

// The lining block: the thickness (mm), then 64 bytes the host keeps zero.
struct ZBA_Lining {
  double thickness;
  uint8_t reserved8[64];
};
static_assert(sizeof(ZBA_Lining) == 72);

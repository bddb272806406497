// The L dimension of a member: the first real of its route attributes (attribute group 1284),
// set with figure message 0x52757 and read back with the attribute query 0xC0052711 of group
// 1284. The drawing's JSON shows a member's L dimension as "lDim" when it is above 0.
#pragma once
#include <cstdint>

enum : uint32_t { ZFG_MSG_SET_LDIM = 0x52757u };

// The record of 0x52757 (24 bytes): the new L dimension, a zero real and two zero words. The
// answer is 0 when the member took it, FIG_MSG_REFUSED for a figure that is no live member
// with route attributes or an L dimension that is not a length above 0.
struct tagZFG_LdimParm {
  double lDim = 0;
  double reserved8 = 0;
  int32_t reserved16 = 0;
  int32_t reserved20 = 0;
};
static_assert(sizeof(tagZFG_LdimParm) == 24);

// The member kind codes of ducts that step their size (the part engine's zfigBziGetSubID), by the
// names the commands use: the rectangular reducer, the rectangular-to-round piece, the round
// reducer and its any-angle variant, and the reducing piece of the refrigerant-unit duct family.
#pragma once
#include <cstdint>

enum : uint16_t {
  ID_DCT_REJ = 0x0010,
  ID_DCT_KAKUMARU = 0x0090,
  ID_CDCT_REJ = 0x1010,
  ID_CDCT_FREE_REJ = 0x1110,
  ID_GBX_SDCT_SRC = 0x6090,
};

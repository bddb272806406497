// Parts and placed units carried by the current planar transform (geomkit's lmtrans... matrix),
// as a block of figures is moved or turned:
//
//   0x52732  a part of the part engine: every point it was built from is carried in plan
//            (heights stay) and the part is built again there; its ports that moved leave their
//            partners. FIG_MSG_REFUSED for a figure that is no part.
//   0x52801  a placed unit (0x50120, 0x60120): its ports leave their partners, then the unit,
//            its ports (positions and directions) and its children are carried in plan.
// Both answer 0 when done.
#pragma once
#include <cstdint>

enum : uint32_t {
  ZFG_MSG_PART_TRANSFORM = 0x52732u,
  ZFG_MSG_UNIT_TRANSFORM = 0x52801u,
};

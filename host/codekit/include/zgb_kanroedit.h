// The duct-run editing block of a drawing's initial settings: 16 unsigned 32-bit words, of which
// the first eight set how runs follow moved equipment and the shortest straights the equipment
// linkage and the reconnection of runs may leave (words 0 to 3 pipes, 4 to 7 ducts: the shortest
// straight in mm, the branch range linked to a riser in mm, the riser search range and the length
// of straight that moves with the equipment, both in multiples of the run's size).
//
// The block lies inside the initial settings (ZGB_CShoki) at ZGB_OFS_KANRO_EDIT, in the reserved
// block behind the refrigerant settings, just before the sleeve settings.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_drawslb.h"

struct ZGB_CShoki;

enum ZGB_KanroWord : int {
  ZGB_KANRO_PIPE_MIN_STRAIGHT = 0,
  ZGB_KANRO_PIPE_BRANCH_RANGE = 1,
  ZGB_KANRO_PIPE_RISER_RANGE = 2,
  ZGB_KANRO_PIPE_MOVE_LENGTH = 3,
  ZGB_KANRO_DUCT_MIN_STRAIGHT = 4,
  ZGB_KANRO_DUCT_BRANCH_RANGE = 5,
  ZGB_KANRO_DUCT_RISER_RANGE = 6,
  ZGB_KANRO_DUCT_MOVE_LENGTH = 7,
};

struct ZGB_CKanroEdit {
  uint32_t words[16];
};
static_assert(sizeof(ZGB_CKanroEdit) == 64);

constexpr size_t ZGB_OFS_KANRO_EDIT = ZGB_OFS_DRAW_SLB - sizeof(ZGB_CKanroEdit);

// The run editing block of a drawing's initial settings; null for null settings.
ZGB_CKanroEdit* zgbKanroEdit(ZGB_CShoki* shoki);
const ZGB_CKanroEdit* zgbKanroEdit(const ZGB_CShoki* shoki);

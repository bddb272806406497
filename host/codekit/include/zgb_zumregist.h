// The registration-drawing flag of a drawing: a byte per equipment kind in the drawing's global
// records (codekit), 1 when the drawing is a working drawing of part registration. Kept with the
// drawing's records, so it is saved and opened with the drawing.
#pragma once
#include <cstddef>
#include <cstdint>

struct BGB_CZum;

// Where the flags lie in the header of the drawing-global records: equipment kind 5 in the first
// record, 6 in the second, 4 in the first one byte further.
constexpr size_t ZGB_ZUMGBL_REGIST_FLAG = 0x100;

// The flag byte of the equipment kind (5, 6 or 4) of the drawing; null for a null drawing or any
// other kind.
uint8_t* zgbZumRegistFlag(BGB_CZum* zum, int equipKind);

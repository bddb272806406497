// The ceiling cassette units that the equipment auto-placement ("akiki 501") lays out, as parts
// of the equipment component file "ASS00001.NCP": the four-way and two-way heat-pump multi
// cassettes (840 x 840 and 840 x 460, the large forms of numbers 112 to 160 940 x 940 and
// 940 x 520) and the four-way and two-way fan-coil cassettes (600 x 600 and 900 x 500, the large
// forms of numbers 1000 to 1400 700 x 700 and 1000 x 560), each a box about its base point.
#pragma once
#include "parts_library.h"

namespace ceiling_units {

inline constexpr parts_library::Box kUnits[] = {
    {"A06D3%M_P_IN_4CS", -420, -420, 420, 420, 250},     {"A06D2%M_P_IN_2CS", -420, -230, 420, 230, 250},
    {"A06D3%M_P_IN_4CS_BIG", -470, -470, 470, 470, 300}, {"A06D2%M_P_IN_2CS_BIG", -470, -260, 470, 260, 300},
    {"A0629%F_C_UNIT_4SQ", -300, -300, 300, 300, 250},   {"A0629%F_C_UNIT_2SQ", -450, -250, 450, 250, 250},
    {"A0629%F_C_UNIT_4SQ_B", -350, -350, 350, 350, 300}, {"A0629%F_C_UNIT_2SQ_B", -500, -280, 500, 280, 300},
};

}  // namespace ceiling_units

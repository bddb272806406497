// The slope record of a member: the fall a slope change gave it, kept with the member.
//
//   0x52798  slope (ZFG_SlopeRec): the member takes the record's polyline as its new points (made
//            again there, as the change record 0x50001 does, and a straight over the whole span,
//            also where its fall makes it longer than its standard length) when one is given, and keeps the
//            flags and the slope 1 / n as its alternate attribute ZFG_ALT_SLOPE (8 bytes: int32
//            flags, int16 n, two zero bytes), which the drawing file keeps. Answer 0,
//            FIG_MSG_REFUSED for a figure that is no part or a polyline the part cannot take
//            (nothing changed then).
#pragma once
#include <cstddef>
#include <cstdint>

class B_CFormVctPt;
struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_SLOPE = 0x52798u,
  ZFG_ALT_SLOPE = 0x52798u,
};
// Flag bits of the record: the member lies level (no slope).
constexpr int32_t ZFG_SLOPE_LEVEL = 0x2;

struct ZFG_SlopeRec {
  int32_t flags = 0;             // ZFG_SLOPE_LEVEL; bit 0 clear
  int16_t n = 0;                 // slope 1 / n, 0 for none
  uint8_t pad[2] = {0, 0};
  B_CFormVctPt* form = nullptr;  // the member's new polyline, or null
  B_CFormVctPt* form2 = nullptr; // the same polyline again (not read)
};
static_assert(offsetof(ZFG_SlopeRec, n) == 4 && offsetof(ZFG_SlopeRec, form) == 8);

// The slope a member keeps: its record's flags and n. False when it keeps none.
bool zfigBziGetSlope(B_FigNode* node, int32_t* flags, int16_t* n);

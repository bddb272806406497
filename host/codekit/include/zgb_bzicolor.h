// The colour block of a drawing's initial settings (ZGB_CBziColor: the component colours and
// widths of zgb_compcw.h, then the colours of member kinds): the colour that parametric members
// are drawn in.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZGB_CShoki;

// Byte offset in ZGB_CShoki of the parametric members' colour (a standard colour number), the
// first word of the colour block behind the component colours and widths.
constexpr size_t ZGB_OFS_COLOR_PRM_BZI = 31936;

uint32_t zgbGetColorPrmBzi(const ZGB_CShoki* shoki);
void zgbSetColorPrmBzi(ZGB_CShoki* shoki, uint32_t color);

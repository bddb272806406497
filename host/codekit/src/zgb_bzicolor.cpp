// The parametric members' colour of the initial settings.
#include "zgb_bzicolor.h"
#include "zgb_bzidraw.h"

#include <cstring>

#include "codekit.h"

// Reads and writes one 32-bit colour at a fixed byte offset in the settings record; the
// ZGB_CBziColor methods pass their record on to the free functions. A null record reads as 0 and
// ignores writes.
static_assert(ZGB_OFS_COLOR_PRM_BZI == offsetof(ZGB_CShoki, colour), "the first word of the member colours");

uint32_t zgbGetColorPrmBzi(const ZGB_CShoki* shoki) {
  uint32_t c = 0;
  if (shoki) std::memcpy(&c, reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_COLOR_PRM_BZI, sizeof c);
  return c;
}

void zgbSetColorPrmBzi(ZGB_CShoki* shoki, uint32_t color) {
  if (shoki) std::memcpy(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_COLOR_PRM_BZI, &color, sizeof color);
}

uint32_t ZGB_CBziColor::GetColorPrmBzi() const { return zgbGetColorPrmBzi(m_shoki); }
void ZGB_CBziColor::SetColorPrmBzi(uint32_t color) { zgbSetColorPrmBzi(m_shoki, color); }

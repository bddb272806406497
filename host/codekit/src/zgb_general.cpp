// The general settings block's members kept among its reserved bytes.
#include "zgb_general.h"

#include "codekit.h"

namespace {
// Reads and writes single bytes of the settings record by offset, while compile-time checks keep
// the named offsets inside reserved bytes. The range test excludes its end: from 122 with a count
// of 22 it accepts 122 to 143.
constexpr bool inReserved(size_t at, size_t from, size_t count) {
  return at >= ZGB_OFS_GENERAL + from && at < ZGB_OFS_GENERAL + from + count;
}
}  // namespace

static_assert(inReserved(ZGB_OFS_FITTING_SHAPE_RECT, 122, 22) && inReserved(ZGB_OFS_FITTING_SHAPE_PIPE, 122, 22),
              "the fitting shapes lie in the reserved bytes behind the layer-by-usage switch");
static_assert(inReserved(ZGB_OFS_BOKI_NO_BACKGROUND, 122, 22) && inReserved(ZGB_OFS_BOKI_SHOWN, 122, 22),
              "the annotation switches lie in the reserved bytes behind the layer-by-usage switch");
static_assert(inReserved(ZGB_OFS_SLEB_WITH_ROUTE, 274, 6), "the move-with-route switch lies in the reserved tail");
// Ties the numbers 122 and 274 used above to the real layout, so a shifted member stops the build.
static_assert(offsetof(ZGB_CGeneral, reserved122) == 122 && offsetof(ZGB_CGeneral, reserved274) == 274);

// The offset counts from the start of the whole record, not of the general block.
uint8_t zgbGeneralByte(const ZGB_CShoki* shoki, size_t offset) {
  return shoki && offset < sizeof(ZGB_CShoki) ? reinterpret_cast<const uint8_t*>(shoki)[offset] : 0;
}

void zgbSetGeneralByte(ZGB_CShoki* shoki, size_t offset, uint8_t value) {
  if (shoki && offset < sizeof(ZGB_CShoki)) reinterpret_cast<uint8_t*>(shoki)[offset] = value;
}

// Only a stored 1 counts as on; a 2 reads as 0.
int zgbSlebWithRoute(const ZGB_CShoki* shoki) { return zgbGeneralByte(shoki, ZGB_OFS_SLEB_WITH_ROUTE) == 1 ? 1 : 0; }

void zgbSetSlebWithRoute(ZGB_CShoki* shoki, int on) {
  zgbSetGeneralByte(shoki, ZGB_OFS_SLEB_WITH_ROUTE, on == 1 ? 1 : 0);
}

// The members of the general settings block of the initial settings (ZGB_CGeneral) that its
// declaration keeps among its reserved bytes, by their byte offsets in ZGB_CShoki.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZGB_CShoki;

// The fitting shape of rectangular ducts and of pipes: 0 "同径" (same diameter), 1 "異径".
constexpr size_t ZGB_OFS_FITTING_SHAPE_RECT = 33842;
constexpr size_t ZGB_OFS_FITTING_SHAPE_PIPE = 33843;
// Annotations: 1 the text background is not drawn; 1 the usage symbol hides the members under
// it; 1 the positions of main-display annotations are not kept; annotations shown (0 when the
// display mode is "傍記なし", else 1).
constexpr size_t ZGB_OFS_BOKI_NO_BACKGROUND = 33844;
constexpr size_t ZGB_OFS_BOKI_HIDE_MEMBERS = 33845;
constexpr size_t ZGB_OFS_BOKI_NO_KEEP = 33846;
constexpr size_t ZGB_OFS_BOKI_SHOWN = 33847;
// Sleeves move with a route move: 1 on.
constexpr size_t ZGB_OFS_SLEB_WITH_ROUTE = 33996;

// One byte of the block at its offset; 0 for null settings (and nothing written).
uint8_t zgbGeneralByte(const ZGB_CShoki* shoki, size_t offset);
void zgbSetGeneralByte(ZGB_CShoki* shoki, size_t offset, uint8_t value);

// The move-with-route switch of the settings: 1 on, 0 off (any other byte reads as 0).
int zgbSlebWithRoute(const ZGB_CShoki* shoki);
void zgbSetSlebWithRoute(ZGB_CShoki* shoki, int on);

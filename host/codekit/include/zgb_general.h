// The members of the general settings block of the initial settings (ZGB_CGeneral) that its
// declaration keeps among its reserved bytes, by their byte offsets in ZGB_CShoki.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZGB_CShoki;

// The fitting shape of rectangular ducts and of pipes: 0 "同径" (same diameter), 1 "異径".
constexpr size_t ZGB_OFS_FITTING_SHAPE_RECT = 33842;
constexpr size_t ZGB_OFS_FITTING_SHAPE_PIPE = 33843;
// Sleeves move with a route move: 1 on.
constexpr size_t ZGB_OFS_SLEB_WITH_ROUTE = 33996;

// One byte of the block at its offset; 0 for null settings (and nothing written).
uint8_t zgbGeneralByte(const ZGB_CShoki* shoki, size_t offset);
void zgbSetGeneralByte(ZGB_CShoki* shoki, size_t offset, uint8_t value);

// The move-with-route switch of the settings: 1 on, 0 off (any other byte reads as 0).
int zgbSlebWithRoute(const ZGB_CShoki* shoki);
void zgbSetSlebWithRoute(ZGB_CShoki* shoki, int on);

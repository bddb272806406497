// The text settings of a drawing's annotations, as the annotation page's "文字設定..." stores
// them: colour (or the member's), word pattern, font and character values, row and item
// spacing, single- or double-byte digits, and per member kind the texts' place on or beside the
// member. The block lies in the initial settings below the equipment-number block. A block whose
// `stored` byte is 0 (a new drawing, or one saved before the block was kept) holds nothing: the
// string attributes read from such settings are the host's defaults.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_kiban.h"

struct ZGB_CShoki;
class ZGB_CBoki_String_Attr;

struct ZGB_CBokiText {
  uint8_t stored;        // 0: 1 once text settings were stored
  uint8_t colorFlg;      // 1: 1 the texts take their member's colour
  int8_t italics;        // 2: slant (degrees)
  uint8_t singleByte;    // 3: 1 single-byte digits
  uint32_t color;        // 4
  uint32_t szType;       // 8: word pattern number (0 none)
  uint8_t center[4];     // 12: per member kind, 1 on the member's centre line
  char font[64];         // 16
  double height, width, coluSpc;   // 80: character height, width and spacing (mm on paper)
  double rowSpc, kouSpc;           // 104: spacing between rows and between items
  double bziSpc[4];                // 120: per member kind, the distance from the member
  uint8_t reserved152[8];
};
static_assert(offsetof(ZGB_CBokiText, font) == 16 && offsetof(ZGB_CBokiText, height) == 80 &&
              offsetof(ZGB_CBokiText, bziSpc) == 120);
static_assert(sizeof(ZGB_CBokiText) == 160);

constexpr size_t ZGB_OFS_BOKI_TEXT = ZGB_OFS_KIBAN - sizeof(ZGB_CBokiText);

ZGB_CBokiText* zgbBokiText(ZGB_CShoki* shoki);
const ZGB_CBokiText* zgbBokiText(const ZGB_CShoki* shoki);
// Stores the text settings of `attr` into the block (marked stored); nothing for null settings.
void zgbStoreBokiText(ZGB_CShoki* shoki, const ZGB_CBoki_String_Attr& attr);

// The annotation settings of a drawing's initial settings: the field layout of member
// annotations (which item stands in which of six fields, two rows of three, and the detail
// settings of the items) and the annotation string settings (how much of the members under an
// annotation text is hidden, and the designation words added to sizes).
//
// Both blocks lie inside the initial settings (ZGB_CShoki), in the reserved block behind the
// refrigerant settings, just before the run editing block; their layout is fixed by byte
// offsets, checked below.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_kanroedit.h"

struct ZGB_CShoki;

// Item codes of the fields: 0 empty, 1 "名称", 2 "用途記号", 3 "サイズ", 4 "レベル",
// 5 "風量･流量", 6 "Ｌ寸･Ｒ値".
constexpr int ZGB_BOKI_ITEM_COUNT = 6;
constexpr int ZGB_BOKI_SLOT_COUNT = 6;   // even slots the upper row, odd slots the lower row

struct ZGB_CBokiField {
  uint8_t slot[ZGB_BOKI_SLOT_COUNT];      // 0: the item code of each field slot
  uint8_t paren[ZGB_BOKI_ITEM_COUNT];     // 6: parentheses for items 1 to 6
  uint8_t autoTarget[3];                  // 12: automatic placement on straights, fittings, parts
  char levelRef[5];                       // 15: level reference text (at most 4 bytes)
  uint8_t kosyoOn;                        // 20: designation on round duct and pipe sizes
  uint8_t unitOn;                         // 21: unit on air volume and flow
  uint8_t rectLevel;                      // 22: level of rectangular ducts: 0 bottom, 1 top, 2 centre, 3 none
  uint8_t lDimKosyo;                      // 23: designation on the L dimension
  uint8_t reserved24[8];
  uint8_t roundLevel;                     // 32: level of round ducts: 1 bottom, 2 top, 3 centre, 0 none
  uint8_t pipeLevel;                      // 33: level of pipes, as round ducts
  uint8_t reserved34[30];
};
static_assert(offsetof(ZGB_CBokiField, levelRef) == 15 && offsetof(ZGB_CBokiField, kosyoOn) == 20 &&
              offsetof(ZGB_CBokiField, lDimKosyo) == 23 && offsetof(ZGB_CBokiField, roundLevel) == 32 &&
              offsetof(ZGB_CBokiField, pipeLevel) == 33);
static_assert(sizeof(ZGB_CBokiField) == 64);

// The leader lines of annotations: colour (B_CIfColor), line type and line width.
struct tagZGB_Boki_String_Attr_Flx_v2 {
  uint32_t color;      // 0
  int16_t lineType;    // 4
  int16_t lineWidth;   // 6
};
static_assert(sizeof(tagZGB_Boki_String_Attr_Flx_v2) == 8);

// The rows of the designation words: pipe, duct, sleeve, refrigerant pipe, flexible duct.
constexpr int ZGB_BOKI_KOSYO_ROWS = 5;
struct ZGB_CBokiStrSet {
  uint8_t hideSpcMode;                    // 0: 1 the hidden width is one character's space, 0 set
  uint8_t kosyoFront[ZGB_BOKI_KOSYO_ROWS];// 1: 1 the designation goes before the size
  uint8_t reserved6[2];
  double hideSpc;                         // 8: the width hidden before and after the text
  char kosyo[ZGB_BOKI_KOSYO_ROWS][16];    // 16: the designation words
  tagZGB_Boki_String_Attr_Flx_v2 leader;  // 96: the leader lines
  uint8_t reserved104[24];
};
static_assert(offsetof(ZGB_CBokiStrSet, hideSpc) == 8 && offsetof(ZGB_CBokiStrSet, kosyo) == 16 &&
              offsetof(ZGB_CBokiStrSet, leader) == 96);
static_assert(sizeof(ZGB_CBokiStrSet) == 128);

constexpr size_t ZGB_OFS_BOKI_FIELD = ZGB_OFS_KANRO_EDIT - sizeof(ZGB_CBokiField);
constexpr size_t ZGB_OFS_BOKI_STR_SET = ZGB_OFS_BOKI_FIELD - sizeof(ZGB_CBokiStrSet);

// The blocks of a drawing's initial settings; null for null settings.
ZGB_CBokiField* zgbBokiField(ZGB_CShoki* shoki);
const ZGB_CBokiField* zgbBokiField(const ZGB_CShoki* shoki);
ZGB_CBokiStrSet* zgbBokiStrSet(ZGB_CShoki* shoki);
const ZGB_CBokiStrSet* zgbBokiStrSet(const ZGB_CShoki* shoki);
// The defaults of a new drawing: usage symbol and size in the upper row, the level in the
// lower; level reference "FL", the bottom of ducts and pipes; the hidden width one character.
void zgbBokiSetDefaults(ZGB_CShoki* shoki);

// Settings saved before the sleeve, annotation and hidden-line blocks were kept hold zeros there,
// which no page would have stored (every hatch width is at least 0.1, every field layout names a
// level reference, every usage priority is at least 1): such a block takes a new drawing's
// values. Blocks in use stay as they are.
void zgbFillUnsetBlocks(ZGB_CShoki* shoki);

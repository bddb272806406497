// The insert block of a drawing's initial settings: the insert spacing by member size for
// rectangular ducts, round ducts, the three pipe classes and refrigerant pipes, and the
// placement distances of each member kind (distance from a fitting, spacing at a bend, distance
// from the end of a run, smallest spacing; for rectangular ducts also the clearance of the
// inserts from the duct's sides). All values in millimetres at the drawing's base scale.
//
// The block lies inside the initial settings (ZGB_CShoki) at ZGB_OFS_INSERT, in the reserved
// block behind the refrigerant settings; its layout is fixed by byte offsets, checked below.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZGB_CShoki;

// Spacing by size: the first limit in use that the size does not exceed selects its pitch;
// sizes above every limit in use take pitch[count].
struct ZGB_CInsertSizeTable {
  int16_t limit[4];      // 0
  int16_t pitch[4];      // 8
  int32_t count;         // 16: limits in use, 0 to 3
  uint8_t reserved20[4];
};
static_assert(sizeof(ZGB_CInsertSizeTable) == 24);

// The refrigerant pipes' table, by gas-pipe diameter.
struct ZGB_CInsertReibaiTable {
  double limit[3];       // 0
  int16_t pitch[4];      // 24
  int32_t count;         // 32: limits in use, 0 to 3
  uint8_t reserved36[4];
};
static_assert(sizeof(ZGB_CInsertReibaiTable) == 40);

// One hanging block of the units hung from their own inserts.
struct ZGB_CInsertHang {
  uint8_t reserved0[10];
  int16_t tsuriPos;      // 10: "②吊り位置", distance in from the unit's end
  int16_t hanare;        // 12: "③離れ", clearance outside the unit's sides
  int16_t count;         // 14: "①吊りの点数", number of hanging points
  uint8_t reserved16[8];
};
static_assert(sizeof(ZGB_CInsertHang) == 24);

enum ZGB_InsertHang : int {
  ZGB_HANG_HAGOITA = 0,     // "ハゴイタ"
  ZGB_HANG_ANEMO_BOX = 1,   // "制気口BOX（アネモ・グリル）"
  ZGB_HANG_LINE_BOX = 2,    // "制気口BOX（ライン）"
  ZGB_HANG_DAMPER = 3,      // "ダンパ"
  ZGB_HANG_VAV_CAV = 4,     // "VAV・CAV"
  ZGB_HANG_KIKI = 5,        // "機器"
};

// Placement distances of one member kind.
struct ZGB_CInsertDist {
  int16_t jointGap;      // 0: from a fitting's port (from its centre point for round ducts and pipes)
  int16_t bendGap;       // 2: spacing at a bend
  int16_t endGap;        // 4: from the end of a run
  int16_t minPitch;      // 6: smallest spacing
  int16_t ductHanare;    // 8: rectangular ducts: clearance from the duct's sides
  uint8_t reserved10[14];
};
static_assert(sizeof(ZGB_CInsertDist) == 24);

enum ZGB_InsertTable : int {
  ZGB_INSERT_RECT = 0,
  ZGB_INSERT_ROUND = 1,
  ZGB_INSERT_PIPE1 = 2,   // "鋼管、その他"
  ZGB_INSERT_PIPE2 = 3,   // "銅管"
  ZGB_INSERT_PIPE3 = 4,   // "ビニル管"
};

struct ZGB_CInsertBlock {
  ZGB_CInsertSizeTable sizes[5];     // 0: rectangular, round, pipe classes 1 to 3
  ZGB_CInsertDist rectDist;          // 120
  ZGB_CInsertDist roundDist[2];      // 144: single line, double line
  ZGB_CInsertDist pipeDist[2];       // 192: single line, double line
  ZGB_CInsertHang hanging[6];        // 240: the hanging settings of dampers and units (ZGB_HANG_...)
  uint8_t pipeClass[75];             // 384: pipe class (1 to 3) of each straight-pipe kind row
  uint8_t reserved459[21];
  ZGB_CInsertReibaiTable reibai;     // 480
  ZGB_CInsertDist reibaiDist;        // 520

  // The defaults of a new drawing.
  void SetDefaults();
};
static_assert(offsetof(ZGB_CInsertBlock, rectDist) == 120);
static_assert(offsetof(ZGB_CInsertBlock, roundDist) == 144);
static_assert(offsetof(ZGB_CInsertBlock, pipeDist) == 192);
static_assert(offsetof(ZGB_CInsertBlock, hanging) == 240);
static_assert(offsetof(ZGB_CInsertBlock, pipeClass) == 384);
static_assert(offsetof(ZGB_CInsertBlock, reibai) == 480);
static_assert(offsetof(ZGB_CInsertBlock, reibaiDist) == 520);
static_assert(sizeof(ZGB_CInsertBlock) == 544);

// Byte offset of the insert block in ZGB_CShoki (the last 544 bytes of the reserved block that
// starts at 18704).
constexpr size_t ZGB_OFS_INSERT = 30896;

// The insert block of a drawing's initial settings; null for null settings.
ZGB_CInsertBlock* zgbInsertBlock(ZGB_CShoki* shoki);
const ZGB_CInsertBlock* zgbInsertBlock(const ZGB_CShoki* shoki);

// "bremake": member representation by display-scale band. The records of the single/double
// representation per band (one set for air-conditioning members, one for sanitary members).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct B_FigNode;
struct ZGB_CShoki;

constexpr int ACD_BRMK_BANDS = 7;

// One band: whether each class is to be switched, how (0 by boundary size, 1 single line,
// 2 double line) and the boundary sizes. Classes: general pipes; rectangular ducts (sanitary:
// drainage pipes); round ducts.
struct tagACD_BrmkTanFukuRow {
  uint8_t applyPipe = 0;        // 0
  uint8_t applyRect = 0;        // 1: rectangular ducts / drainage pipes
  uint8_t applyRound = 0;       // 2
  uint8_t modePipe = 0;         // 3
  uint8_t modeRect = 0;         // 4
  uint8_t modeRound = 0;        // 5
  int16_t boundaryPipe = 0;     // 6
  int16_t boundaryRect = 0;     // 8: width or height / drainage pipes
  int16_t boundaryRound = 0;    // 10
};
static_assert(sizeof(tagACD_BrmkTanFukuRow) == 12 && offsetof(tagACD_BrmkTanFukuRow, boundaryRect) == 8);

struct tagACD_BrmkTanFukuSet {
  tagACD_BrmkTanFukuRow rows[ACD_BRMK_BANDS];
};
static_assert(sizeof(tagACD_BrmkTanFukuSet) == 84);

// The rows of a set from the drawing's initial settings (the apply bytes all set).
void acmdBrmkTanFukuLoad(tagACD_BrmkTanFukuSet* set, const ZGB_CShoki* shoki);
// The representation a member is to be drawn in by the row of its band: 1 single, 2 double, 0
// when its class is not to be switched (or it has none).
int acdBrmkTanFukuWanted(B_FigNode* member, const tagACD_BrmkTanFukuRow& row);
// The band (0 to 6) of the member's sheet scale in the settings.
int acdBrmkBandOf(B_FigNode* member, const ZGB_CShoki* shoki);

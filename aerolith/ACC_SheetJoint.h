// The joints of a member to figures of other sheets, noted before the member is cut or
// replaced: afterwards each noted figure that is no longer joined to a member of the member's
// sheet gets its joint made again at the same connection.
#pragma once
#include <cstdint>
#include <map>

#include "figstore.h"

struct tagACD_SheetJointMap {
  uint16_t zid = 0;                   // the member's drawing window
  BGB_CSheet* sheet = nullptr;        // the member's sheet
  std::map<int32_t, uint16_t> joints; // figure number -> its connection (end or port) number
};

void acmdSheetJointMapInit(tagACD_SheetJointMap* map);
void acmdSheetJointMapFree(tagACD_SheetJointMap* map);
// Notes the figures of other sheets joined to a straight member (members by their end, units
// by their port); 1 when the member's joints were read, else 0 (the map empty).
int acmdSheetJointCollect(tagACD_SheetJointMap* map, B_FigNode* member);
// Joins again every noted figure that is no longer joined to a member of the noted sheet at its
// connection; the map is emptied. Nothing while a restore runs, or when the drawing is gone
// (the map then keeps its entries).
void acmdSheetJointRestore(tagACD_SheetJointMap* map);

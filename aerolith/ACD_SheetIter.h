// Walks the sheets of a drawing after its first one, optionally only those of one group.
#pragma once
#include <cstdint>
#include "figstore.h"

class ACD_CSheetIter {
 public:
  explicit ACD_CSheetIter(BGB_CZum* zum);
  // The next sheet (of the group while the filter is on), or null at the end.
  BGB_CSheet* Next();

  BGB_CSheet* current;
  BGB_CZum* zum;
  uint8_t filterOn;
  B_UID groupId;
};

// The iterator's current sheet made its drawing's first sheet again; with the group filter on and
// that sheet of another group, the group's first sheet after it. The current sheet, or null.
BGB_CSheet* acmdGetCurSheet(ACD_CSheetIter& it);

// The sheet's 3-D base (its placement point in space) into `out`; answers `out` (unchanged for
// no sheet).
tagRPT3* acdSheet3DBase(const BGB_CSheet* sheet, tagRPT3* out);

// The sheet iterator.
#include "ACD_SheetIter.h"
#include "ACC_SourceInfo.h"

// Walks the linked list of a drawing's sheets, passing over sheets of other groups while the
// filter is on; Next steps forward and acmdGetCurSheet goes back to the start.
ACMD_SOURCE_INFO(".\\ACD_SheetIter.cpp");

ACD_CSheetIter::ACD_CSheetIter(BGB_CZum* z) : current(z ? z->firstSheet : nullptr), zum(z), filterOn(0) {
  groupId.Clear();
}

BGB_CSheet* ACD_CSheetIter::Next() {
  if (!current) return nullptr;
  // Steps before it tests, so the sheet held on entry is not returned again.
  current = current->next;
  while (current && filterOn && !(current->GetGrpID() == groupId)) current = current->next;
  return current;
}

BGB_CSheet* acmdGetCurSheet(ACD_CSheetIter& it) {
  it.current = it.zum ? it.zum->firstSheet : nullptr;
  if (it.current && it.filterOn && !(it.current->GetGrpID() == it.groupId)) return it.Next();
  return it.current;
}

tagRPT3* acdSheet3DBase(const BGB_CSheet* sheet, tagRPT3* out) {
  if (sheet && out) *out = sheet->place;
  return out;
}

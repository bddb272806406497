// The shared member selection condition, the pass-all pick filter and picked-point access used
// by the steel steps (and any step that picks members the same way).
#include "AcdPickCallbacks.h"

#include "bsel.h"
#include "framekit.h"

int acdSelCondPartFigures(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  return 0;
}

int acdPickFilterNone(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

const tagBCD_PickRec* acdPickPointItem(const B_CAEAR<tagBCD_PickRec>* list, int i) {
  if (!list || i < 0 || i >= static_cast<int>(list->GetSize())) return nullptr;
  return list->GetAt(i);
}

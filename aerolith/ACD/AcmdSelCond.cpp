// Selection-condition callbacks shared by several commands (see AcmdSelCond.h).
#include "AcmdSelCond.h"

#include <initializer_list>

#include "framekit.h"

namespace {
void allow(std::initializer_list<uint32_t> kinds) {
  // The reset must come before the loop, which adds one condition per kind; after it, the kinds
  // just admitted would be dropped again.
  BGB_sCSel.InitSelCnd();
  for (uint32_t k : kinds) BGB_sCSel.AddSelFigCnd(k, 1);
}
}  // namespace

int acmdSelCondMember(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({0x500, 0x600});
  return 0;
}

int acmdSelCondMemberResetItem(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  allow({0x500, 0x600});
  // curInput indexes inputItems, so it must lie below inputCount: with 2 inputs, 0 and 1 pass,
  // while 2 leaves the record untouched and the kinds above still apply.
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

int acmdSelCondMemberKinds(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({0x500, 0x600, 0x120});
  return 0;
}

int acmdSelCondTextFigure(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({112});
  return 0;
}

int acmdSelCondPartAndText(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({0x500, 0x120});
  return 0;
}

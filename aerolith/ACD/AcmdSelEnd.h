// The selection-end check that selection steps of several commands give their step records: the
// host asks it whether the selection the user ended may be taken.
#pragma once
#include "stepkit.h"

// 0 when at least one figure is selected in the current drawing, BCD_ASK_AGAIN when none
// is; -1 after freeing every selection when the host's selection cannot be read.
int acmdSelEndAnySelected(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

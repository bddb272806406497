// What "btrim" shares with other commands: the end check of selection inputs (at least one
// figure selected), the host's selection read into a list, and the clearing of a member's
// hidden parts inside regions.
#pragma once
#include <vector>

#include "bform.h"
#include "mfc/afxcoll.h"
#include "stepkit.h"
#include "zhid_autohide.h"

struct B_FigNode;

// End callback of a selection input (the host asks it after every pick of the selection): 0
// when at least one figure is selected, BCD_ASK_AGAIN (the same input is asked again) when none;
// -1, the selection freed, when the selection cannot be read.
int acmdSelEndAtLeastOne(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The same with at least two figures (hiding among the selected members needs a pair).
int acmdSelEndAtLeastTwo(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The figure number of a node (the low 27 bits of its number); a node that stands for its owner
// (bit 30 of its flag word) answers its owner's number, or 0 when it hangs on a sheet or has none.
int acdFigNodeKindMasked(B_FigNode* node);
// The address of element i of a list of forms; an index outside the list raises the class
// library's invalid-argument exception.
B_CForm* acdFormArrayAt(CArray<B_CForm>* forms, int i);
// The host's current selection appended to `out` (emptied first) and the selection freed;
// nonzero when at least one figure was taken, 0 when none was or the selection could not be read.
int acdCollectSelection(std::vector<B_FigNode*>* out);
// The hidden parts of a live member cleared inside the regions (the whole member while "btrim"
// restores over the whole drawing). With `deleteMarks` 1 the omission marks of a duct or pipe
// that lie wholly inside one of the regions (every mark in whole-drawing mode) are deleted with
// them. 1 when the member was cleared, 0 for a dead member or a figure that is no member.
int acdHideRestoreInRegions(B_FigNode* member, const Z_CEntArray& regions, int deleteMarks);

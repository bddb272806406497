// The selection walks of the attribute commands: the figures of the current selection that a
// command's member test accepts, and the count check that step records share.
#pragma once
#include <vector>

#include "stepkit.h"

struct B_FigNode;

// The figures selected in the current window, in selection order, that `accept` takes (every
// figure when it is null). 0 when the selection was walked; -1 when it could not be read (the
// selection is then freed).
int acmdAttrSelWalk(std::vector<B_FigNode*>* out, int (*accept)(B_FigNode*) = nullptr);

// The count check of the step records: BCD_CB_REFUSE for an empty selection, 0 otherwise, -1 (the
// selection freed) when it cannot be read.
int acmdSelCountCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

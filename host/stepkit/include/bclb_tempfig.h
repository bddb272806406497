// stepkit: a temporary figure shown in a drawing's window while a step works (the outline of what
// the step is about to change), removed with bclbDspTempDel.
#pragma once
#include <cstdint>

#include "figstore.h"

class B_CListForm;
struct BDP_CTempInf;

// What a temporary figure's callback is told when the window is drawn again (kept for callers).
typedef int (*BCLB_TempFigProc)(int16_t zid, void* data);

// Shows the forms of the list as one temporary figure in the window of drawing zid, in the lock
// colour of `info` when it has one: its handle, or 1 when nothing could be shown (no window, an
// empty list).
BDP_HTEMP bclbDspTempFig(int16_t zid, const BDP_CTempInf* info, const B_CListForm* list, BCLB_TempFigProc proc);

// The point step's host helpers for a pick: its sheet link and the host's last-pick block.
#pragma once
#include <cstdint>
#include "figstore.h"

class ZGB_CSys;
struct tagBCD_PickRec;

// The sheet that owns the pick's figure (its tagged owner link, else its founder's), and whether
// it is connected to `sheet`; 0 when the pick holds no figure.
int acmdRouteIsSheetLinked(ZGB_CSys* sys, BGB_CSheet* sheet, const tagBCD_PickRec* pick, int* reason);

// Puts a pick point (four 32-bit words and the point) and the window id pair of its drawing into
// the host's last-pick block, which the point step reads at a cancelled input.
void acmdSysSetLastPick(const int32_t word[4], double x, double y, int16_t zid, int16_t zid2);

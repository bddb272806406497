// Member creation by code, a developer tool: the user types a member code (its four-character
// family, then its kind) or takes it from a picked member, gives the member's values, and picks
// the member's points. A point picked on an existing member can take over that member's sizes and
// level, and can keep the next point on that member's line. A run longer than the member's
// standard length is laid as several pieces, each joined to the one before.
//
// The tool is one handler in two steps of its own step table: step 501 is the full form with the
// member values dialog, the member view panel and the size bar; step 503 the lean form without
// these windows. The shipped command table has no row for it; the developer build starts it as
// "bzicode" (step 501) and "bzicode 503" (dev/ACMDDEVS.h).
#pragma once
#include <cstdint>

#include "AcmdDriver.h"
#include "abz_bziparm.h"
#include "bzicreate.h"
#include "geomtypes.h"

class ACD_Bzi_Denpyo;
class ACD_BziSizeDsp;

// Status byte 1, three slots: 501 and 503 the handler, 502 empty.
extern tagACMD_CmdSteps acmdBziCodeStepTable;

int acmdBziCodeStep(tagBCD_IF_Item* item);
// The callbacks of the points input: the rubber band from the last point to the cursor (kept on
// the end line of a member picked at the first point), and the temporary display of the points
// given as a polyline. Both answer 0.
int acmdBziCodeRubberBand(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBziCodeTempForm(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// An end line: set when a point was picked on a member, from the member's reference point A to
// the point of the pick B (the line a following point is squared onto).
struct tagACD_BziEndLine {
  uint8_t valid = 0;
  tagRPT a{};
  tagRPT b{};
};
void acmdBziEndLineClear(tagACD_BziEndLine* line);

// The settings bytes the step reads besides the sizes and levels: the take-over switch (a point
// picked on a member takes its sizes and level; the bar's pop-in switch), the level reference (1
// the level is the top of a rectangular member, 2 its bottom, other values its centre), the
// division byte (3 and 4 lay a run as one piece) and the voucher byte handed to the member view
// panel (2, placement by the end point, also lets the first point start an end line).
uint8_t& acmdBziCodeTakeOverSwitch();
uint8_t& acmdBziCodeLevelReference();
uint8_t& acmdBziCodeDivisionByte();
uint8_t& acmdBziCodeVoucherByte();

// The pieces a run of `total` is laid in when the standard length is `standard`: whole standard
// lengths and the rest (a rest within 0.0002 is none). One piece of the total when it is within
// 0.0002 of the standard length or below it, or when the standard length is 0.
struct tagACMD_BziCodePieces {
  int whole = 1;     // pieces of the standard length (the first as the host made it)
  double rest = 0;   // the last piece, 0 for none
};
tagACMD_BziCodePieces acmdBziCodePieces(double total, double standard);

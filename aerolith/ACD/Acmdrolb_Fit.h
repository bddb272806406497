// Route-library fittings: the size limits of the pipe fittings found by trial creation, the
// corner tee where a run meets a member's side and the trial fittings that measure a fitting
// before it is built, and the fire damper in a run.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"

class B_CListForm;
class ZFG_CHGroupAttInf;

// ---- fitting size limits ----------------------------------------------------------------------
// Entry k - 1 of the two tables belongs to limit set k: 1 "T91", 2 "T41", 3 "T92", 4 "T42" of the
// usage's family, 5 the 93 tee, 6 the socket, 7 the screwed joint, 8 "T92" of "JNEJ", 9 the screwed
// joint of "JNEJ". An entry no trial reached keeps its start value (0x7FFF upper, -32768 lower).
constexpr int16_t ACD_LIMIT_UPPER_START = 0x7FFF;
constexpr int16_t ACD_LIMIT_LOWER_START = -32768;
// Fills all nine sets with the tee-side trials; 1 (the tables untouched when the current setting
// kind is no piping), 0 without a current sheet.
int acmdRouteFillFittingLimits(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx);
// Resets all nine sets and fills set k with the tee-side (tee refill) or the elbow-side trial;
// a set outside 1 to 9 leaves every entry at its start value. 1, or 0 without a current sheet.
int acmdRouteRefillTeeLimits(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx, uint8_t set, int unused);
int acmdRouteRefillElbowLimits(int16_t* upper, int16_t* lower, tagACD_RootContext* ctx, uint8_t set, int unused);

// ---- fire damper -----------------------------------------------------------------------------
// Places the fire damper "ZFDRTCOA00" at the start of the line (list mode for creation modes 1
// and 4: only its figures, appended to the list when `append` is 1). The line becomes the
// damper's own axis and the size record its end-1 size (list mode: the size word only); a
// damper that cannot be made leaves both unchanged.
void acmdRouteInsertFireDamper(BGB_CSheet* sheet, tagRVCT3* line, tagRPT3 orient, tagACD_RouteSize* size,
                               B_CListForm* list, uint8_t append, uint8_t mode, uint8_t override,
                               uint8_t kind, int16_t usage);

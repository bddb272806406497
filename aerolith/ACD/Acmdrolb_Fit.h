// Route-library fittings: the size limits of the pipe fittings found by trial creation, the
// corner tee where a run meets a member's side and the trial fittings that measure a fitting
// before it is built, and the fire damper in a run.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;
class ZFG_CHGroupAttInf;

// ---- fitting size limits ----------------------------------------------------------------------
// Entry k - 1 of the two tables belongs to limit set k: 1 "T91", 2 "T41", 3 "T92", 4 "T42" of the
// usage's family, 5 the 93 tee, 6 the socket, 7 the screwed joint, 8 "T92" of "JNEJ", 9 the screwed
// joint of "JNEJ". An entry no trial reached keeps its start value (0x7FFF upper, -32768 lower).
constexpr int16_t ACD_LIMIT_UPPER_START = 0x7FFF;
constexpr int16_t ACD_LIMIT_LOWER_START = -32768;
// The trials are built with the caller's context (never null).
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
// damper that cannot be made leaves both unchanged. The outline is read on the context's state.
void acmdRouteInsertFireDamper(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line, tagRPT3 orient,
                               tagACD_RouteSize* size,
                               B_CListForm* list, uint8_t append, uint8_t mode, uint8_t override,
                               uint8_t kind, int16_t usage);

// True when the size lies within limit set k (lower <= size <= upper); in design mode a size of 0
// always passes.
bool acmdRouteSizeInLimits(const int16_t* upper, const int16_t* lower, int set, int16_t size);

// ---- corner tees and trial fittings ------------------------------------------------------------
// The branch fitting where the run line B meets the member axis A, chosen by the pattern-family-4
// counter: 0 the 90-degree tee, 1 the same on the reversed axis, 2 the 93 tee where it applies
// (else the counter becomes 3), 3 the 45-degree tee, 4 the same on the reversed axis, 5 and above
// the tee of type 1. Nothing is built when the lines do not meet.
void acmdRouteBuildCorner(tagACD_RootContext& ctx, BGB_CSheet* sheet, uint8_t* counter, tagRVCT3* a, tagRVCT3* b,
                          tagACD_RouteSize* sizeA, tagACD_RouteSize* sizeB, uint8_t sysClass, int16_t usage,
                          B_CListForm* list, uint8_t append, int32_t mode, uint8_t lineForm, uint8_t runKind,
                          ZFG_CHGroupAttInf* group);
// The length a trial tee of counter value v takes on standard lines (length flag 1: its branch).
double acmdRouteTryBendGeometry(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RouteSize* a, tagACD_RouteSize* b,
                                uint8_t v, uint8_t sysClass, int16_t usage, uint8_t lengthFlag, uint8_t runKind);
// The bend angle (radians) of an offset b made with two bends of legs c and d; 0 without one.
double acmdRouteBendAngleForOffset(BGB_CSheet* sheet, uint8_t runKind, int ignored, tagACD_RouteSize* size, double b,
                                   double c, double d, int passed);
// The length of the socket joining two sizes (pipes: the larger first; the records stay so).
void acmdRouteJoinEndsWithSocket(BGB_CSheet* sheet, tagACD_RouteSize* a, tagACD_RouteSize* b, uint8_t runKind,
                                 int startFlag, double* length, tagACD_RootContext* ctx);
// The branch length of the rectangular 92 fitting of the two sizes.
double acmdRouteDuct92BranchLength(BGB_CSheet* sheet, tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize,
                                   uint8_t startFlag, tagACD_RootContext* ctx);
// The size of a run that leaves the member at the end; the trial corner works on the context's
// route state (its pattern-family-4 counter).
void acmdRouteRunSizeAtEnd(uint8_t runKind, tagACD_RootMember* end, tagACD_RouteSize* out, tagACD_RootContext& ctx);
// The 45-degree take-off towards P from the main axis L, on the side of Q; the plan distance from
// Q to the take-off point.
double acmdRouteBranch45Offset(tagRPT3 p, tagRVCT3 mainAxis, tagRPT3 q, tagRVCT3* out, int reverse);

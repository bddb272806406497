// The route command's entries into the route library: the route steps ask these for incline
// classes, junction patterns, anchored ends and branch sizes, and the library does the work.
#include "AcmdRootLib.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"

uint8_t acmdRouteClassifyIncline(const tagRVCT3* segment, const tagACD_RootData* state) {
  return acmdRouteClassifyBendAngle(segment, &state->upAxis);
}

void acmdRouteNextPatternSelector(tagACD_RootData* state) { acmdRouteFixConnectKind(state); }

int acmdRouteEndIsAnchored(const tagACD_RootMember* member) { return acmdRouteIsVerticalRun(member); }

void acmdRoutePrepareBranchSize(uint8_t runKind, tagACD_RootMember* member, tagACD_RouteSize* out,
                                tagACD_RootContext& ctx) {
  acmdRouteRunSizeAtEnd(runKind, member, out, ctx);
}

// The segment moved parallel onto the point and stepped beyond its end is the route library's
// move along a line.
tagRPT3* acmdRoutePointAlong(const tagRPT3* p, const tagRVCT3* segment, double d, tagRPT3* out) {
  return acmdRouteMoveLine(p, segment, d, out);
}

int acmdRouteSnapToStraightRun(tagRVCT3* segRec, tagRVCT3 segment, tagRPT3* point, const tagACD_RootMember* member) {
  return acmdRouteWalkToPoint(&segRec->s, segment, point, member);
}

int16_t acmdRouteTrialStraightSize(tagACD_RootContext& ctx) {
  return static_cast<int16_t>(acmdRouteCanCreateStraight(ctx));
}

int32_t acmdRouteStepToNextPiece(BGB_CSheet* sheet, const int32_t* cur, const int32_t* prev, void* classWord,
                                 int16_t* port, B_CAEAR<int32_t>* list1, B_CAEAR<int32_t>* list2) {
  return acmdRouteNextRunMember(sheet, cur, prev, classWord, port, list1, list2);
}

int acmdRouteProbeJointSizes(int16_t* first, int16_t* second, tagACD_RootContext* ctx) {
  return acmdRouteFillFittingLimits(first, second, ctx);
}

int acmdRouteReadPickedEnd(tagZFG_BziGetSizeParm* query, int planKind, int16_t* code, tagACD_RootMember* member,
                           const tagRVCT3* up, uint8_t runKind, tagACD_RootContext* ctx) {
  return acmdRouteEndFromPick(query, static_cast<uint8_t>(planKind), code, member, *up, runKind, ctx);
}

// The segment end builder and the handlers of rectangular runs: the joint where a run leaves a
// member (tees in the side of a straight, fittings in place of a bend, size changes at an end),
// the elbows of the vertical turn classes, the turn handlers, the end handler of class 10, the
// rise/drop legs and the run that leaves a vertical stretch.
//
// Creation modes 0 and 3 put members into the drawing (members replaced are deleted and their
// neighbours joined to the new ones); 1 and 4 only add outline figures to the list form.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;

// Joins the segment's start to the end's member and hands the segment back ending where the
// run goes on; the start size comes back as the run's size there. `extended` becomes 1 when the
// segment comes back as a 100-unit stub past the joint, `joined` when the end meets a member's
// end of the same size. Segment classes 12 and 13 also build the vertical elbow, and in the
// rise/drop mode (route state mode 8) the bend pair is laid instead. The segment-end builders
// work on the caller's context (with the route command's run record while it has none:
// acmdRouteWithRun).
void acmdRouteBuildSegmentEnd(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up,
                              tagACD_RouteSize* startSize,
                              B_CListForm* form, uint8_t turnType, double level, uint8_t segClass, int32_t mode,
                              uint8_t* extended, uint8_t* joined, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                              int32_t relayout, uint8_t side, int32_t compare);

// The end handler of a rectangular run joined to a member's end (class 10): the face of the
// member the user pointed at, the transition between the member's size and the run's, the run
// up to a 90-degree elbow and, for the side-cut style (initial settings' branch method 2), a 92
// fitting cut into the member; then the elbow towards the pick and the run on to it. In the
// preview modes the panel's size and level follow.
void acmdRouteEndJoinRect(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked,
                          double value,
                          B_CListForm* form, int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* size,
                          int32_t relayout, uint8_t side, int last);

// The rise/drop bend pair at the segment's end (route state mode 8): the next bend of the route
// work record's pattern, the straight up or down to the level, a fire damper where the settings
// ask for one. The segment comes back as the straight the run continues from. `ctx` is the
// builder's creator context (acmdRouteWithRun: its run record is never null).
void acmdRouteRiseDropBendPair(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* seg,
                               tagRPT3* axis, tagACD_RouteSize* endSize, double level, B_CListForm* form,
                               uint8_t* joinedDirectly, int32_t mode, uint8_t runKind, int runFlag,
                               tagACD_RouteSize* runSize, uint8_t side);

// Turn handlers of rectangular runs, called by the segment dispatcher: the run segment that
// ends at the corner is joined at its start, the corner built, the pieces laid; the segment and
// the plane normal come back as the new current segment in the committing modes (and during the
// re-layout). Turn types: 0 and 2 a 90-degree corner, 1 and 3 a 45-degree one, 6 any other.
// Class 3 adds a duct socket, class 4 a rise/drop leg; 12 and 13 are the vertical turns.
void acmdRouteSegStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                          double level,
                          uint8_t segClass, B_CListForm* form, int32_t mode, tagACD_RootMember* end,
                          tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int ignored);
void acmdRouteSegTurn90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                        double level,
                        uint8_t segClass, B_CListForm* form, int32_t turnType, int32_t mode, tagACD_RootMember* end,
                        tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int ignored);
void acmdRouteSegTurn45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                        double level,
                        uint8_t segClass, B_CListForm* form, int32_t turnType, int32_t mode, tagACD_RootMember* end,
                        tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int ignored);
void acmdRouteSegTurnAny(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                         double level,
                         uint8_t segClass, B_CListForm* form, int32_t turnType, int32_t mode, tagACD_RootMember* end,
                         tagACD_RouteSize* runSize, int32_t relayout, uint8_t side, int ignored);

// A rectangular run that leaves a vertical stretch (class 11): the joint at the stretch's end
// faces the pick (a quarter turn of the riser's face exchanges the run's width and height), a
// 90-degree elbow at the level turns the run into the horizontal towards the pick and the
// vertical piece is laid up to it. In the rise/drop mode only the panel level follows.
void acmdRouteSegFromVertical(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal,
                              tagRPT* picked, double level,
                              B_CListForm* form, int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                              int32_t relayout, uint8_t side, int ignored);

// The rise/drop leg with two 45-degree elbows: the segment (ending where the incline starts)
// climbs by the level value (drops when negative) in the vertical plane of the run and comes
// back as the level continuation after the upper elbow; the first size becomes the second. In
// commit mode 0 the rise/drop text goes beside the incline when the settings ask for it.
void acmdRouteLevelLeg45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, const tagRPT3* normal,
                         tagACD_RouteSize* firstSize,
                         double level, int turnType, B_CListForm* form, uint8_t* extended, uint8_t* joined,
                         int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* secondSize, uint8_t side);

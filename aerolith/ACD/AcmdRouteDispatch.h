// The segment dispatcher of the route command and the services of the point step around it: the
// size-change fitting at a run end, the elbow leg measured by a trial elbow, the handler choice
// by run kind, segment class and turn, and the dispatcher itself, which turns one picked point
// into the members of one segment (commit modes) or into preview figures (preview modes).
//
// Creation modes: 0 and 3 commit, 1 and 4 preview (acmdRouteNormalizeShapeKind turns a commit
// mode into its preview counterpart for the trial calls).
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"

class B_CListForm;

// ---- elbow leg measurement -----------------------------------------------------------------
// How much of a run a 90-degree (fortyFive 0) or 45-degree elbow of the size takes: the length
// of the incoming (measureInlet non-zero) or outgoing unit leg after a trial elbow trimmed it.
// Nothing enters the drawing. The largest double when the elbow cannot be made.
double acmdRouteElbowLegLength(BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t kind, uint8_t fortyFive,
                               int drawRequest, int levelFlag, int meetWay, int32_t mode, uint8_t variant,
                               uint8_t levelRef, uint8_t measureInlet);

// ---- handler choice --------------------------------------------------------------------------
// The handler a segment goes to, by run kind and snapped turn D (degrees), for the segment
// classes that go by the turn. `type` is the turn type handed to turn handlers.
enum ACD_RouteHandler : uint8_t {
  ACD_HANDLER_NONE = 0,       // nothing is built (the built flag is cleared)
  ACD_HANDLER_STRAIGHT,       // straight on
  ACD_HANDLER_TURN90,         // right angle
  ACD_HANDLER_TURN45,         // 45 degrees
  ACD_HANDLER_TURNANY,        // free angle
  ACD_HANDLER_UTURN,          // back on itself: straight only under the U-turn rule
};
struct tagACD_RouteHandlerPick {
  ACD_RouteHandler handler = ACD_HANDLER_NONE;
  int32_t type = 0;
};
tagACD_RouteHandlerPick acmdRouteDispatchPickHandler(uint8_t runKind, double d);

// ---- the dispatcher ---------------------------------------------------------------------------
// One segment of a run: from the member at the current end (`end`, the run record's first member
// record) towards the picked point. Step 501 calls it with mode 0 when a point is fixed and mode 1
// from its per-point callback; the re-layout with relayout 1 and modes 3 and 4. `segOut` and
// `pointOut` receive the segment as built and the point used as its plan reference (every mode).
void acmdRouteDispatchSegment(BGB_CSheet* sheet, uint8_t kind, int32_t pass, tagACD_RouteSize* size, double level,
                              tagRPT picked, tagACD_RootMember* end, B_CListForm* form, int32_t relayout,
                              int32_t mode, tagRVCT3* segOut, tagRPT* pointOut, uint8_t side,
                              B_CListForm* secondForm);

// The class-1 handler of rectangular runs: a rise or drop at a corner, the lower and the upper
// 90-degree elbow and the riser between them.
void acmdRouteSegRiseCorner(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked, double turn,
                            double level, uint8_t segClass, B_CListForm* form, int32_t type, int32_t mode,
                            tagACD_RootMember* end, tagACD_RouteSize* runSize, int32_t relayout, uint8_t side,
                            int trial);

// ---- handlers and builders the dispatcher calls ---------------------------------------------
// Segment handlers of rectangular runs (classes 10 and 11; straight on and turns).
void acmdRouteEndJoinRect(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked, double value,
                          B_CListForm* form, int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* size,
                          int32_t relayout, uint8_t side, int last);
void acmdRouteSegFromVertical(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked, double value,
                              B_CListForm* form, int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* size,
                              int32_t relayout, uint8_t side, int last);
void acmdRouteSegStraight(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked, double value,
                          uint8_t segClass, B_CListForm* form, int32_t mode, tagACD_RootMember* end,
                          tagACD_RouteSize* size, int32_t relayout, uint8_t side, int last);
void acmdRouteSegTurn90(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked, double value,
                        uint8_t segClass, B_CListForm* form, int32_t type, int32_t mode, tagACD_RootMember* end,
                        tagACD_RouteSize* size, int32_t relayout, uint8_t side, int last);
void acmdRouteSegTurn45(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked, double value,
                        uint8_t segClass, B_CListForm* form, int32_t type, int32_t mode, tagACD_RootMember* end,
                        tagACD_RouteSize* size, int32_t relayout, uint8_t side, int last);
void acmdRouteSegTurnAny(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagRPT* picked, double value,
                         uint8_t segClass, B_CListForm* form, int32_t type, int32_t mode, tagACD_RootMember* end,
                         tagACD_RouteSize* size, int32_t relayout, uint8_t side, int last);
// The straight end-connection handler of round ducts and pipes, and the right-angle one.
void acmdRouteEndStraight(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, const tagRPT* picked, double value,
                          uint8_t segClass, B_CListForm* form, uint8_t kind, int pass, int32_t mode,
                          tagACD_RootMember* end, tagACD_RouteSize* size, uint8_t relayout, uint8_t side,
                          B_CListForm* secondForm, int last);
void acmdRouteEndHandlerB(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir, tagRPT* pick, double offset, uint8_t code,
                          B_CListForm* form, uint8_t kind, int style, int way, int32_t mode,
                          tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t levelFlag, int side,
                          void* extra, int reserved);
// The segment's start put against the member met, and the point used as plan reference.
void acmdRouteEndRefPoint(BGB_CSheet* sheet, BGB_CSheet* sheet2, tagRPT* picked, tagRPT* pointUsed,
                          uint8_t segClass, double value, tagACD_RootMember* end, tagACD_RouteSize* size,
                          uint8_t kind, uint8_t side, int32_t mode, int32_t relayout);
// Drain screwed pipe elbows of the segment builder (1 made, 0 failed).
int acmdRouteDrainElbow90(BGB_CSheet* sheet, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s1, tagACD_RouteSize* s2,
                          B_CListForm* list, int add, int32_t mode, uint8_t kind, int drawRequest, uint8_t levelRef);
int acmdRouteDrainElbow45(BGB_CSheet* sheet, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s1, tagACD_RouteSize* s2,
                          B_CListForm* list, int add, int32_t mode, uint8_t kind, int drawRequest, uint8_t levelRef);
// The cap-joint creator of the route library (1 made, 0 failed).
int acmdRouteMakeCapJoint(BGB_CSheet* sheet, tagRVCT3* axis, tagRVCT3* seg, tagRPT3* dir, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* form, int addFlag, int32_t mode, uint8_t kind,
                          int reserved, tagACD_RootContext* ctx, uint8_t exchanged, int8_t sysKind, int16_t usage,
                          int capValue);

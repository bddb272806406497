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
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class ACD_ROT1;
class B_CListForm;
struct tagBCD_WIZD_Save;
struct tagBCD_IF_Item;
struct BGB_CZum;

// ---- elbow leg measurement -----------------------------------------------------------------
// How much of a run a 90-degree (fortyFive 0) or 45-degree elbow of the size takes: the distance
// from its corner to the port of the incoming (measureInlet non-zero) or outgoing leg, measured
// on two unit legs that a trial elbow trimmed.
// Nothing enters the drawing. The largest double when the elbow cannot be made.
// The leg a trial elbow took from two unit legs that met at the origin (incoming from (-1, 0, 0),
// outgoing to (0, 1, 0), or (1, 1, 0) for a 45-degree elbow), as the creator handed them back.
double acmdRouteTrialLegLength(const tagRVCT3& in, const tagRVCT3& out, uint8_t fortyFive, uint8_t measureInlet);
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
// `ctx` is the route command's creator context (the point step and the re-layout hand the one the
// driver binds): its route state, the route panel (may be null) and the run record, which when
// unbound is the point step's own (acmdRouteRunOr); the handlers and the creators get it.
void acmdRouteDispatchSegment(tagACD_RootContext& ctx, BGB_CSheet* sheet, uint8_t kind, int32_t pass,
                              tagACD_RouteSize* size, double level, tagRPT picked, tagACD_RootMember* end,
                              B_CListForm* form, int32_t relayout, int32_t mode, tagRVCT3* segOut, tagRPT* pointOut,
                              uint8_t side, B_CListForm* secondForm);

// The first stretch of a rectangular run is drawn along one of the duct's edges: side 1 when the
// pick lies towards +x of the run's start, else side 2. `acmdRouteEdgeToAxis` gives the move from
// the drawn line to the duct's centre line, half the width (`half`) across towards the side;
// `lead` ends at the run's start and points along the run, towards the pick.
uint8_t acmdRouteEdgeSide(const tagRPT& picked, const tagRPT3& start);
tagRPT3 acmdRouteEdgeToAxis(const tagRVCT3& lead, double half, uint8_t side);

// The side outline of a rectangular segment drawn along one of its edges (side 1 or 2): the drawn
// line runs from the edge point half the width (`half`) across from `seg`'s end towards the
// picked point on the plane of `up`; the trial copy becomes that line moved to start at `seg`'s
// end, and `outline` receives the edge point and the axis point at the run's end, then the pick
// and the axis point across from it. False, with nothing written, when the pick lies on the edge
// point.
bool acmdRouteSideOutline(BGB_CSheet* sheet, const tagRVCT3* seg, const tagRPT3* up, const tagRPT* picked,
                          const tagRPT* used, tagRVCT3* trial, double half, tagRPT3 outline[4], uint8_t segClass,
                          int planKind, const tagACD_RootMember* end, const tagACD_RouteSize* size, int reserved,
                          uint8_t side);

// The turn code of a rise at a corner from the turn angle (degrees): 4 straight on, 5 back, 0 and
// 2 the right angles.
uint8_t acmdRouteRiseTurnCode(double turn);

// The class-1 handler of rectangular runs: a rise or drop at a corner, the lower and the upper
// 90-degree elbow and the riser between them.
void acmdRouteSegRiseCorner(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                            double turn, double level, uint8_t segClass, B_CListForm* form, int32_t type, int32_t mode,
                            tagACD_RootMember* end, tagACD_RouteSize* runSize, int32_t relayout, uint8_t side,
                            int trial);

// One elbow (bend 0: 90 degrees, 1: 45 degrees, 2: the angle between the lines) at the corner
// where line a ends and line b starts; the lines come back trimmed to the elbow's two ports by the
// legs a trial elbow of the size measures.
void acmdRouteElbowAtCorner(BGB_CSheet* sheet, uint8_t bend, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* size,
                            B_CListForm* form, int32_t mode, uint8_t kind, uint8_t joint);
// The level shown on the route panel for a run end's height (drawing units over the scale
// ratio): a rectangular duct's by its alignment (panel flag 0); written to the panel when it
// differs from the compared level by more than 0.1 (no panel: nothing is written). Answers the level.
double acmdRouteAdjustLevel(ACD_ROT1* panel, double level, int panelFlag, uint8_t segClass, const double* compare);

// ---- handlers and builders the dispatcher calls ---------------------------------------------
// The straight end-connection handler of round ducts and pipes, and the right-angle one (the
// run turned sideways, 90 degrees for way 2 and 270 otherwise, climbing or dropping by the offset
// on the way).
void acmdRouteEndStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, const tagRPT* picked,
                          double value, uint8_t segClass, B_CListForm* form, uint8_t kind, int pass, int32_t mode,
                          tagACD_RootMember* end, tagACD_RouteSize* size, uint8_t relayout, uint8_t side,
                          B_CListForm* secondForm, int last);
void acmdRouteEndHandlerB(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir, tagRPT* pick, double offset, uint8_t code,
                          B_CListForm* form, uint8_t kind, int style, int way, int32_t mode,
                          tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t levelFlag, int side,
                          void* extra, int reserved);
// The end connection with a member ahead but offset across the run (signed offset along dir):
// the approach, a pair of bends for codes 4, 19 (45 degrees) and 17 (the angle the offset and
// the elbow leg give), the tee at a member met at its side, the size change, the straight on.
// `seg` comes back as the segment the run continues from.
void acmdRouteOffsetEndHandler(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir, tagRPT* pick, double offset,
                               uint8_t code, B_CListForm* form, uint8_t kind, int style, int32_t mode,
                               tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t levelFlag, int side,
                               void* extra, int reserved);
// The segment's start put against the member met, and the point used as plan reference.
void acmdRouteEndRefPoint(BGB_CSheet* sheet, BGB_CSheet* sheet2, tagRPT* picked, tagRPT* pointUsed,
                          uint8_t segClass, double value, tagACD_RootMember* end, tagACD_RouteSize* size,
                          uint8_t kind, uint8_t side, int32_t mode, int32_t relayout);
// Drain screwed pipe elbows of the segment builder (1 made, 0 failed).
int acmdRouteDrainElbow90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* list, int add, int32_t mode, uint8_t kind, int drawRequest,
                          uint8_t levelRef);
int acmdRouteDrainElbow45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* list, int add, int32_t mode, uint8_t kind, int drawRequest,
                          uint8_t levelRef);
// The cap-joint creator of the route library (1 made, 0 failed).
int acmdRouteMakeCapJoint(BGB_CSheet* sheet, tagRVCT3* axis, tagRVCT3* seg, tagRPT3* dir, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* form, int addFlag, int32_t mode, uint8_t kind,
                          int reserved, tagACD_RootContext* ctx, uint8_t exchanged, int8_t sysKind, int16_t usage,
                          int capValue);

// ---- level elbow and segment point adjustment -------------------------------------------------
// The 90-degree elbow of a rectangular duct at the level where the run turns from climbing or
// falling into the out segment's direction, with the straight piece up to it (creation mode 0).
// The size record comes back with width and height exchanged when the reference and the out
// segment make an angle strictly between 45 and 135 degrees; the out segment as the second leg.
void acmdRouteMakeLevelElbow(BGB_CSheet* sheet, const tagRVCT3* base, const tagRVCT3* ref, tagACD_RouteSize* size,
                             tagRVCT3* out, double levelDistance, int useDistance, B_CListForm* list, int32_t mode,
                             int unused);
// The start of the new segment against the member met (connection codes 1, 10, 11, 12, 13 of the
// dispatcher): half a width to the side, past the member's end, on its side face. The run's
// current point is the end of the run record's current segment.
void acmdRouteAdjustStartPoint(BGB_CSheet* sheet, tagRPT* picked, tagRPT* adjusted, uint8_t code, double x,
                               tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t runKind, uint8_t side,
                               uint8_t mode, uint8_t levelFlag);
// The end of the segment against the member, the projected segment and the three points of the
// arrow mark at the member.
void acmdRouteAdjustEndPoint(BGB_CSheet* sheet, tagRVCT3* memberSeg, const tagRPT3* orient, tagRPT* pickedEnd,
                             const tagRPT* start, tagRVCT3* projected, double offset, tagRPT3 arrow[3], uint8_t code,
                             int planKind, const tagACD_RootMember* member, const tagACD_RouteSize* runSize,
                             uint8_t flag, uint8_t side);

// ---- start and end classification of the point step -------------------------------------------
// Codes: 0 free (at the start the run was set up from the panel); 3 a member's end or a port;
// 4 a member's side; 5 a bend that takes a further connection; 8 (9 on a section sheet) the end
// is the run's start point again; 10 start filled and the automatic connection asked; 11 a
// support part (its record in the second member record); 12 the member recorded for the step;
// 13 a riser met at a level inside its height range where the tee that would leave its side has
// no room (nothing is started, the riser is left as it is).
int acmdRouteClassifyStart(int16_t zid, int16_t zid2, double x, double y, tagBCD_WIZD_Save* rec, uint8_t request,
                           int mode, B_FigNode* picked, BGB_CSheet* sheet, uint8_t hint);
int acmdRouteClassifyEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, tagRPT3* endPoint, int source,
                         double* storedPoint, int endChoice);
// The run kind the route panel is set to (the host's current class while no panel is open): the
// kind the classification and the step back check members against.
uint8_t acmdRoutePanelKind();

// ---- stepping back in the point step ----------------------------------------------------------
// The back callback of the point step's second input (0): the last segment undone through the
// host's undo, the run restarted at the point before the last pick. The step back itself, and the
// restart at a point (pick count 2 queries the run record's first member instead of the drawing).
int acmdRouteBackCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteStepBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
void acmdRouteRestartAtPoint(BGB_CZum* zum, const tagRPT* pt, int pickCount);

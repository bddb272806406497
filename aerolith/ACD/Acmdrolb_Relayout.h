// The re-layout of the run being drawn: the measures it takes of the two ends (size comparison,
// alignment offsets, end pair order, plan crossing), the open far end and the side meeting
// point, the corner plan with the side-end alignment and the leg at a side end, the flexible
// duct laid along a run, the route panel's values from a picked member, and the engine itself:
// its entry from the route panel and the route steps, the attempts with one layout pattern each,
// and the completion with its fallbacks.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "bliCAEAR.h"
#include "geomtypes.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;
class B_CXptArr;
class ACD_ROT1;
struct BGB_CZum;
struct tagZFG_BziGetSizeParm;
struct ZFG_PortEntry;
struct ZFG_PortListReply;

// ---- size comparison and offsets ------------------------------------------------------------
// Bit 0: the run's size differs from end A's, bit 1: from end B's (with the exceptions of the
// run kind, the end kinds and states and the type 2, 3 or 4 the callers pass).
uint8_t acmdRouteSizeAlignCode(tagACD_RootMember* a, const tagRVCT3* lineA, tagACD_RootMember* b,
                               const tagRVCT3* lineB, uint8_t runKind, const tagACD_RouteSize* runSize, uint8_t type,
                               int planKind);
// How far each end's centre line lies from the line that aligns the run's edge with the
// member's edge; nothing is written when B has no member.
void acmdRouteEndAlignOffsets(tagACD_RootMember* a, tagACD_RootMember* b, uint8_t runKind,
                              const tagACD_RouteSize* runSize, double* offsetA, double* offsetB);
// The two ends in the order of the code (0, 2: A first; 1, 3: B first) and the height of the
// first's (0, 1) or the second's (2, 3) segment end; with dz the copies of the order codes 1
// and 3 are raised by dz, A and B themselves are left as they were.
void acmdRouteOrderEndPair(tagACD_RootMember* a, tagACD_RootMember* b, tagACD_RootMember* first,
                           tagACD_RootMember* second, double* height, uint8_t order, double dz);
// 0 when the plan segments do not cross once, 1 when the crossing lies ahead of B's start along
// B, 2 behind it; the intersections go into the array.
int acmdRoutePlanCrossingSide(tagRVCT3 a, tagRVCT3 b, B_CXptArr* out);

// ---- open far end and side meeting point ----------------------------------------------------
// Fills the far end B that met no member (its segment end holds the open point) so that the
// re-layout treats it as an end at a member; may re-aim A's segment at a riser's side.
void acmdRouteOpenFarEnd(tagACD_RootMember* a, tagACD_RootMember* b, const tagACD_RouteSize* size, uint8_t runKind,
                         double slope);
// Where, in plan, the run line meets the branch line of an end on the side of a round member
// (pattern-family-4 variants 3 and 4) or at a "T42" fitting; 1 with both outputs written.
int acmdRouteSideMeetPoint(tagRVCT3 line, tagACD_RootMember end, tagACD_RootData* state,
                           const tagACD_RouteSize* size, tagRPT3* outPt, tagRVCT3* outLine, uint8_t planCode);

// ---- corner plan, side-end alignment and side-end leg ---------------------------------------
// Plan codes of the corner plan.
enum : uint8_t {
  ACD_PLAN_CLOSE = 1,     // too close for separate fittings
  ACD_PLAN_OFFSET = 2,    // offset: the two lines do not meet in one plane
  ACD_PLAN_RIGHT = 3,     // right-angle corner of level ends
  ACD_PLAN_OTHER = 4,     // any other meeting, also when neither end has a member
};
uint8_t acmdRouteCornerPlan(tagACD_RootMember* a, tagRVCT3* lineA, tagACD_RootMember* b, tagRVCT3* lineB,
                            uint8_t runKind, tagACD_RouteSize* size, double level, tagACD_RootContext* ctx);
uint8_t acmdRouteAlignSideEnds(tagACD_RootMember* a, tagRVCT3* lineA, tagACD_RootMember* b, tagRVCT3* lineB,
                               uint8_t runKind, tagACD_RouteSize* size, double level, uint8_t mode,
                               tagACD_RootContext* ctx);
// Leg cases the side-end leg leaves in the route state.
enum : uint8_t {
  ACD_LEG_NONE = 0,
  ACD_LEG_45_STRAIGHT = 1,   // a 45-degree leg from a straight start
  ACD_LEG_STRAIGHT = 2,      // a straight leg at the member
  ACD_LEG_OFFSET = 3,        // an offset leg at the member
  ACD_LEG_45_PAIR = 4,       // a 45-degree leg after a rise/drop pair
  ACD_LEG_PAIR = 5,          // the rise/drop pair's own leg points the right way
};
void acmdRouteSideEndLeg(tagACD_RootMember* end, uint8_t runKind, tagACD_RouteSize* size, double z, tagRVCT3* q,
                         uint8_t nearFlag, const tagRPT3* p, tagACD_RootContext* ctx);

// ---- flexible duct --------------------------------------------------------------------------
// The most vertices a flexible member laid by the route library follows, and the most one member
// of the part engine can hold (a caller that lays its own sections may go up to that).
constexpr int ACD_FLEX_VERTICES = 10;
constexpr int ACD_FLEX_VERTICES_MAX = 19;
// One flexible-duct member of the code along 2 to 10 vertices (up to `maxVertices`, at most 19) (list mode for creation modes 1
// and 4: only its figures, appended to the list when `append` is 1, and the diameter written
// back). The shorter end leg is lengthened to the straight length the code asks for. 1 when
// made; 0 with the host's reason in *failure (1 the code is unknown, 2 the part is not made).
// The member made goes to *made when asked. The outline is read on the context's route state.
int acmdRouteMakeFlexDuct(const tagACD_RootContext& ctx, BGB_CSheet* sheet, const char* code,
                          B_CAEAR<tagRPT3>* vertices, int16_t* diameter,
                          double width, uint8_t placement, B_CListForm* list, uint8_t append, uint8_t runKind,
                          int32_t mode, uint8_t drawOverride, uint8_t partKind, int16_t usage, uint8_t* failure,
                          B_FigNode** made = nullptr, int maxVertices = ACD_FLEX_VERTICES);
// The straight length at each end of a flexible duct of the code (before the sheet scale).
double acmdRouteFlexEndLength(const char* code, double width, int16_t diameter);

// ---- route panel values from a picked member ------------------------------------------------
void acmdRoutePanelFromMember(int pickType, int mode, tagACD_RootMember* end, ACD_ROT1* panel, double* level,
                              int baseLevel);
int acmdRouteReadPickedMember(tagZFG_BziGetSizeParm* query, int16_t* pickCode);
double acmdSupportHangLength(tagACD_RootMember* end);
// The plan rectangle a support with box data takes around its axis: half its box width to each
// side of the axis (the segment between the ends of its two segments when they lie level, else
// from its segment end to its further point), as four corners c0, c1, c2, c3: c0 and c1 on one
// side (at the axis's start and end), c2 and c3 on the other. False for no live support with box
// data or an axis without plan length.
bool acmdSupportFootprint(const tagACD_RootMember* end, tagRPT top[4]);

// ---- the re-layout engine -------------------------------------------------------------------
// The route state's fields that the engine keeps between calls (AcmdRootData.h):
//   startMarker          3 while the start is a completed free point, 0 after a failed layout
//   variantLow           low digit of the variant counter (the side codes of the corner plan)
//   variantHigh          its high digit (the second side code)
//   lastSeg              the probe line of the last attempt, the reference of the corner plan
//   levelFromSecond      1: the legs take the level of the second end
//   routeMode            the route step's stage (0 and 8: nothing pending)
//   lastPassOk           1 when the last preview pass succeeded
//   pattern              the pattern with which the next confirming pass starts
//   offsetAt45           1: parallel ends are joined with 45-degree bends
//   pendingA, pendingB   pending rise line (relayoutPts) and pending special point
//   pendingC, pendingD   pending machine-room level and 45-degree correction
//                        (pendingDCorrection)
//   moveVec, relayoutPt, specialValue   the remembered special point and value
//   relayoutKind         the classification of the current attempt
//   upAxis               the layout's upward axis; inclinedPlane and inclinedPlane2: an inclined
//                        work plane is active (the first plane in faceRec[0], the second plane
//                        vector in secondPlaneVector)
//   kindVariant          the variants of the connection kinds 2, 3, 4, 1; connectKind the
//                        current connection kind; kindAllowed the kinds 2, 3, 1, 4 possible
//   panelSlope           the route's slope: slopeCount -1 takes the end slopes, 0 none, else
//                        slopeValue
//   flexMode, flexCode   a flexible connection and the flexible duct's code
//   scratchPoints        the scratch point list of one re-layout (the builder's junction points)
// Causes of a re-layout.
enum : uint8_t {
  ACD_RELAY_NEW = 0,        // a new pending segment
  ACD_RELAY_VARIANT = 1,    // the next-variant request
  ACD_RELAY_LEVEL_SWAP = 2, // the level-swap request
  ACD_RELAY_KIND_TRIAL = 3, // the connection-kind trial
  ACD_RELAY_KIND = 4,       // a changed connection kind
  ACD_RELAY_LEVEL_STEP = 5, // the panel's level stepped up or down
  ACD_RELAY_VALUE = 6,      // a value typed into the panel's angle or length field
};
// Results of the engine.
enum : uint8_t {
  ACD_RELAY_OK = 0,
  ACD_RELAY_HEIGHT = 1,     // the ends cannot be joined at their heights
  ACD_RELAY_GAP = 2,        // the run does not reach the far end
  ACD_RELAY_ANGLE = 3,      // no fitting fits the corner
  ACD_RELAY_OFFLINE = 5,    // the far end lies off the last leg (inside an attempt only)
  ACD_RELAY_FLEX_CODE = 6,  // the flexible duct's code is unknown
  ACD_RELAY_FLEX_MADE = 7,  // the flexible duct cannot be made
};
// The engine: lays the pending segment between the start and end records out with up to
// fourteen patterns (one in a confirming pass); the result byte above. It works on the route state
// and the run record of the creator context it is handed.
uint8_t acmdRouteRelayoutRun(tagACD_RootContext& ctx, BGB_CZum* drawing, tagACD_RootMember* start,
                             tagACD_RootMember* end, uint8_t runKind, uint8_t subKind, tagACD_RouteSize* size,
                             B_CListForm* listA, uint8_t levelRef, uint8_t cause, int32_t pass, B_CListForm* listB);
// The entry from the route panel and the route steps: new lists into the slots, the engine in
// preview, messages, list clean-up and the temporary displays by the return mode.
int acmdRouteRelayout(tagACD_RootContext& ctx, BGB_CZum* drawing, uint8_t cause, tagACD_RootMember* start,
                      tagACD_RootMember* end, B_CListForm** listA, B_CListForm** listB, intptr_t* dispA,
                      intptr_t* dispB, int32_t* shown, uint8_t returnMode);
// The route-connect step's re-layout of the pair in its work record: -1 unless the step has its
// two inputs given (the count the step keeps in acmdRouteConnectInputs).
int acmdRouteConnectRelayout(BGB_CZum* drawing, int32_t cause, int32_t returnMode);
extern int32_t acmdRouteConnectInputs;

// The leg builder that every leg of an attempt goes through: the leg from the end along its
// probe, at the level given, measured in the preview mode of the pass. 1 with the leg as it
// would be built (from where the run leaves the end toward the probe's far point), 0 when none
// can be laid there. The attempt builds the fittings at the ends (the tee at a duct's side, the
// turns at rising ends) itself once its checks have passed.
using ACD_RelayoutLegHook = int (*)(BGB_CSheet* sheet, uint8_t runKind, tagACD_RouteSize* size, const tagRVCT3* probe,
                                    double level, const tagACD_RootMember* end, int32_t pass, tagRVCT3* leg);
// The leg builder linked by default: the segment dispatcher in its re-layout mode on copies of
// the end and the size, with fresh form lists that are dropped, the route state and the run
// record as they were afterwards; nothing in the drawing changes.
int acmdRouteRelayoutMeasureLeg(BGB_CSheet* sheet, uint8_t runKind, tagACD_RouteSize* size, const tagRVCT3* probe,
                                double level, const tagACD_RootMember* end, int32_t pass, tagRVCT3* leg);
extern ACD_RelayoutLegHook acmdRelayoutLegHook;

// The tee where the re-laid run leaves the side of a straight round duct or pipe: the corner tee
// on the member's axis toward the branch line (from the axis point along the leg), and in a
// confirming pass the member re-laid on both sides of it with its neighbours joined again. The
// branch line comes back from the corner on the axis to the tee's branch port. 1 when the tee
// was laid, 0 when the end is not on such a member's side. With `append` the tee's outline is
// added to the list in the preview modes. The tee's joint variant is the route state's fourth
// pattern choice; `ctx` is the caller's creator context (its run record, when unbound, the point
// step's own notes the tee and the re-laid pieces).
int acmdRouteBuildTeeRun(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* branch,
                         tagACD_RouteSize* size, B_CListForm* list, int32_t mode, uint8_t runKind, int append = 0);

// ---- machine-room re-level ------------------------------------------------------------------
// Reads the member's lead entries (its port list, figure message 0xC0055208) into the record and
// gives the index of the free entry nearest in plan to the record's point; 1 when one is free.
// When none is free the keyed message 0x500400C8 names the record's usage class, and 0.
int acmdRouteReadLeadEntries(B_FigNode* member, ZFG_PortListReply* rec, int* index);
// Sets the level of the member (figure message 347698 in a main-data guard) so that the entry's
// connection point comes to the height; 1 when the host did it.
int acmdRouteSetMemberLevel(B_FigNode* member, const ZFG_PortEntry* entry, double height);

// ---- inside the engine ----------------------------------------------------------------------
// What one call of the engine prepares for its attempts and its completion.
struct tagACD_RelayoutJob {
  tagACD_RootContext* ctx = nullptr;  // the caller's creator context: the route state it works on
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;            // the start's sheet
  tagACD_RootMember* start = nullptr;
  tagACD_RootMember* end = nullptr;
  uint8_t runKind = 0, subKind = 0, levelRef = 0, cause = 0;
  int32_t pass = 1;
  tagACD_RouteSize* size = nullptr;       // the caller's size record
  tagACD_RouteSize savedSize;             // restored by the next-variant cause
  tagACD_RouteSize work;                  // the working size
  B_CListForm* listA = nullptr;
  B_CListForm* listB = nullptr;
  double designShift = 0;                 // height by which the far end was moved in design mode
  bool design = false;
  bool slopeApplies = false;
  double startSlope = 0, endSlope = 0;
  bool freeStart = false;
  tagACD_RootMember savedStart;
  bool collinear = false;
  uint8_t savedAssist[2] = {0, 0};
  tagRPT3 savedUp[2];
  double ratio = 1;
  int planKind = 0;
  B_CAEAR<tagRPT3> points;                // junction and corner points of the attempt
  uint8_t savedVariant[4] = {0, 0, 0, 0};
  int32_t savedLow = 0;
  uint8_t savedHigh = 0;
  bool offsetsCoincide = false;           // the last attempt found its two offset lines on one line
  tagACD_RootMember* farEnd = nullptr;    // the far end the attempts start from (the caller's, or farCopy)
  tagACD_RootMember farCopy;              // the far end taken along its member's slope in a section view
  bool machineRoom = false;               // the far end may be re-levelled (equipment in a machine room)
  B_FigNode* relevelNode = nullptr;       // the equipment re-levelled by an attempt
  int16_t relevelTap = -1;                // its entry
  double relevelOld = 0;                  // the entry's height before, in the member's units
  double relevelShift = 0;                // how far the far end's record was moved
};
// One attempt with one pattern; its result byte (5 inside the attempt only).
uint8_t acmdRouteRelayoutAttempt(tagACD_RelayoutJob* job, int32_t pattern);

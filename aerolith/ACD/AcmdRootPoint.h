// Step 501 of the route command: the point input of a duct or pipe run with the route panel.
// The step handler and its phases, the pick callback of its first input, the panel opening and
// the tracking callback of its second input, and the rules its pieces share.
#pragma once
#include <cstdint>
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "stepkit.h"
// The classification, the step back and the segment dispatcher that the step hands points to.
#include "AcmdRouteDispatch.h"

class ACD_ROT1;
class B_CListForm;
struct ZGB_CShoki;
struct BGB_CZum;
struct tagBGB_Danmen;

// The step's wizard record: the host part, then the step's own area.
struct tagACD_RoutePointRec {
  tagBCD_WIZD_Save host;
  tagACD_RootRun* run;        // the route run record
  uint8_t switchPending;      // 1: the user switched to the refrigerant pipe and the command hands over
  int32_t flexMemory;         // the flexible-duct dialog's last answer
  uint8_t resumeByte;         // 1 after a cancelled input; the tracking callback clears it
};
extern tagACD_RoutePointRec acmdRoutePointRec;

// Status words of the step.
constexpr int32_t ACD_PT_STARTED = 0x2000021;
constexpr int32_t ACD_PT_STARTED_SWITCH = 0x42000021;
constexpr int32_t ACD_PT_DONE = 0x2000022;
constexpr int32_t ACD_PT_ENDED = 0x2000023;
constexpr int32_t ACD_PT_SUSPENDED = 0x2000024;
constexpr int32_t ACD_PT_RESUMED = 0x2000025;
constexpr int32_t ACD_PT_POSTED = 0x2000026;
constexpr int32_t ACD_PT_NO_POINT = 0x2000001;
constexpr int32_t ACD_PT_FIRST = BCD_TAKE_NEXT;
constexpr int32_t ACD_PT_TAKEN = BCD_TAKE_STAY;
constexpr int32_t ACD_PT_REFUSED = BCD_ASK_AGAIN;
constexpr int32_t ACD_PT_FINISHED = bcdMove(1);
constexpr int32_t ACD_PT_GONE = bcdMove(2);   // minus the number of inputs given

// Host event words of the step (the first word of BGB_sParmData).
constexpr uint32_t ACD_EV_PICK = 0x10001;
constexpr uint32_t ACD_EV_PATTERN = 0x50001;
constexpr uint32_t ACD_EV_CHOICE = 0x90001;
constexpr uint32_t ACD_EV_ANNOTATION = 0xD0001;
constexpr uint32_t ACD_EV_FLAG_400 = 0x400;
constexpr uint32_t ACD_EV_CANCELLED = 0x20000;
constexpr uint32_t ACD_EV_SAME_WINDOW = 0x400000;

// Keyed messages of the step.
enum : uint32_t {
  ACD_MSG_BAR_OPEN = 0x9000A,
  ACD_MSG_SLOPE_ERR1 = 0x5004011A,   // slope errors 1..4: 0x5004011A + error - 1
  ACD_MSG_INVALID = 0x50040046,
  ACD_MSG_TRANS_LEN = 0x50040128,
  ACD_MSG_TRANS_ANGLE = 0x50040129,
  ACD_MSG_NOT_LINKED = 0x50040150,
  ACD_MSG_NOT_LINKED2 = 0x50040151,
  ACD_MSG_USAGE_DIFFERS = 0x50040048,
  ACD_MSG_RELAY_ANGLE = 0x50040025,
  ACD_MSG_NO_ROOM = 0x50040044,   // the members to be joined lie too close together
  ACD_MSG_MACHINE_LEVEL = 0x5004013C,
};

// A pick of the point step given in a section window cut from a plan, carried into the plan for
// the step: the event's drawing and point, the step's pick record and the level field become the
// plan's, the plan being the current drawing until the guard ends. Nothing changes for a pick in
// any other window.
class ACD_RouteSectionPick {
 public:
  ACD_RouteSectionPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w);
  ~ACD_RouteSectionPick();
  ACD_RouteSectionPick(const ACD_RouteSectionPick&) = delete;
  ACD_RouteSectionPick& operator=(const ACD_RouteSectionPick&) = delete;
  bool Carried() const { return m_item != nullptr; }

 private:
  tagBCD_IF_Item* m_item = nullptr;
  int16_t m_curZid = 0;
  BGB_CZum* m_plan = nullptr;            // the plan whose current sheet the step changed ...
  int16_t m_planZid = 0;
  BGB_CSheet* m_planSheet = nullptr;     // ... and the sheet it had
};

// ---- the step and its callbacks ----------------------------------------------------------------
int acmdRoutePointStep(tagBCD_IF_Item* item);
// Tracking callback of input 2: panel sync and the preview of the next segment; 0.
int acmdRouteTrackPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The run followed into another drawing of its sheet family (its start the member's counterpart
// there, the level field showing its height there); false when it cannot follow.
bool acmdRouteFollowRunInto(tagBCD_WIZD_Save* w, int16_t zid);
// The tracking callback with the cursor at `cursor` of the event's drawing: the preview pass of
// a pick carried there from another window; with `showIn` the preview is carried into that
// section's frame and drawn in its window `showZid`.
int acmdRouteTrackPointAt(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w, const tagRPT& cursor,
                          const tagBGB_Danmen* showIn = nullptr, int16_t showZid = 0);
// The tracking in section `zid` of the run's plan where the run cannot follow (the section shows
// none of its new members yet): the pointer carried into the plan at the run's depth, its height
// put into the level field, the next segment tried there and previewed in the section, the
// field then showing the run's depth in the section. False for any other window.
bool acmdRouteSectionPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w, int16_t zid);
// A preview list of the plan carried into a section's frame, point by point.
void acmdRouteListToSection(const tagBGB_Danmen* section, B_CListForm* list);
// Pick callback of input 1; 0.
int acmdRouteBackFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Creates and shows the route panel; *out tells whether the route command hands over to the
// refrigerant command (then no window is made). 1.
int acmdRoutePanelOpen(uint8_t refrigerantStep, uint8_t* out);

// After a committed segment: no mode pending, the route state's last segment cleared, and the
// run's new start (`first`) on what the segment left at its end: the straight laid last, from
// its far end (its orientation turned from the up vector when `turnOrient`), or the joint
// rebuilt last. Answers whether the end's segment has a length; without one nothing is taken.
bool acmdRouteStartAfterSegment(tagACD_RootMember* first, bool turnOrient);

// ---- the pieces of phase 1200 (each answers the status word of the event) -----------------------
int32_t acmdRoutePointFirst(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec);
int32_t acmdRoutePointNext(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec);
// A pick at a following point after the keys (c1, c2: the cancel flags read at the entry).
int32_t acmdRoutePointPick(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec, int c1, int c2);
// The free point: the panel check, the level and the segment (note12: the end classification
// answered 12; oldMode: the mode byte before the classification).
int32_t acmdRoutePointFree(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec, int c1, bool note12,
                           uint8_t oldMode, const tagRPT3& endPoint);

// ---- rules shared by the pieces and the tracking callback ---------------------------------------
// The working area of a run: plan coordinates within +-10 km of the origin (in millimetres). A
// pick beyond it (a mistyped coordinate) is refused before anything is laid or previewed.
constexpr double ACD_ROUTE_AREA = 1.0e7;
bool acmdRoutePointInArea(const tagRPT& p);
bool acmdRouteDesign();
// The drawing of a window id and its plan kind (0 without a drawing).
int acmdRoutePlanKindOf(int16_t zid);
// Shows a keyed message as a box (kind 4); the answer (6 yes).
int acmdRouteMessage(uint32_t code, const char* const* inserts = nullptr);
// Says that fittings could not be drawn (the part tables hold none in the size asked).
void acmdRouteFittingsNotDrawn();
// The settings' transition length for the larger difference of two sizes.
int16_t acmdRouteTransitionForDiff(const ZGB_CShoki* shoki, int diff);
// The eight fitting permissions of the run record's first two member records by the usage row of
// the first member record's usage index.
void acmdRouteSetPermissions(const ZGB_CShoki* shoki);
// Validity of the panel's values (with the transition flag for the tracking callback).
bool acmdRoutePanelValid(const ACD_ROT1* panel, int planKind, bool withTransition);
// Whether the panel's size for its run kind can make a piece: a width, height, diameter or pipe
// size of 0 (which the panel accepts as typed) cannot, outside design mode.
bool acmdRouteSizeUsable(const ACD_ROT1* panel);
// Host size slot of a run kind from the panel, from a size pair and into a size pair.
void acmdRoutePanelToHost(const ACD_ROT1* panel, int runKind);
void acmdRoutePairToHost(int runKind, const int16_t pair[2]);
void acmdRouteHostToPair(int runKind, int16_t pair[2]);
// The host's gas and liquid sizes by refrigerant sub-kind.
void acmdRouteHostRefrigerant(double* gas, double* liquid);
// Asks the insulation method of a machine-room start and gives the thickness it leads to.
int32_t acmdRouteAskInsulation(const ZGB_CShoki* shoki, int runKind);
// The single-line rule of the transition field: true when a size is drawn as a single line.
bool acmdRouteTransitionSingleLine(const ZGB_CShoki* shoki, const tagACD_RouteSize& size);
// Deletes and clears the run record's two figure lists and frees the piece array.
void acmdRouteDropLists(bool pieces);
void acmdRouteNewLists();
void acmdRouteDropDisplays();
// The hidden-group records of the first two members for the time a segment or a junction is
// built (the run record's two group objects; each member record points at its own), and their end.
void acmdRouteMakeGroups();
void acmdRouteEndGroups();

// Module statics of the step.
extern int32_t acmdRouteInsulMethod, acmdRouteInsulThickness, acmdRouteInsulAsked;

// End connections of round ducts and pipes: the run builder that joins a segment to the member
// at its end (direct join, size-change joint, neck, collar or transition, replacement of the
// fitting at the end, rise or drop at the end), the end-connection handlers that finish the
// segment and turn the run towards the picked point (right angle at the level, 45 degrees, any
// angle), the two-elbow offset, and the take-off through a rectangular duct's face.
//
// Creation modes: 0 and 3 create members (3 also records the points it lays in the route
// state's point list), 1 and 4 preview into the forms. Nothing here reports an error; the
// results are the members made, the forms filled and the records rewritten.
#pragma once
#include <cstdint>
#include "AcmdRootJoin.h"
#include "AcmdRootRec.h"
#include "AcmdRouteSegEnd.h"
#include "geomtypes.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;

// ---- run builder --------------------------------------------------------------------------
// Joins the segment (its end on the member of `end`) to the member. `endSize` comes back as the
// size the next piece of the run must have, `segment` as the segment the run goes on from (a
// one-unit lead-out beyond the member when `*continues` is 1). `legMode`: 4 right angle at the
// level, 1 or 3 the 45-degree turn side, 3 any angle. `pairSet` 1 takes the first set of the
// end's nominal-pair permissions for a level run and keeps the settings flag from forcing a
// direct join. `ctx` is the creator context the fittings are made in: its route state, and its
// run record when bound (the run's last segment is noted there; unbound, the point step's own
// record notes the fittings made).
void acmdRouteBuildRunSub(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* axis,
                          const tagRPT* pickedPoint, tagACD_RouteSize* endSize, uint8_t runKind, int runFlag,
                          B_CListForm* form, uint8_t legMode, double level, uint8_t segClass, int32_t createMode,
                          uint8_t* continues, uint8_t* joinedDirectly, uint8_t relayout, tagACD_RootMember* end,
                          tagACD_RouteSize* runSize, uint8_t side, B_CListForm* altForm, int pairSet);

// Working values that the run builder shares with its fitting replacement and corner stage.
struct tagACD_RunSubWork {
  tagACD_RootContext* ctx = nullptr;  // the run builder's creator context (set before any stage runs)
  BGB_CSheet* sheet = nullptr;
  tagRVCT3* segment = nullptr;
  tagRPT3* axis = nullptr;
  const tagRPT* pickedPoint = nullptr;
  tagACD_RouteSize* endSize = nullptr;
  uint8_t runKind = 0;
  int runFlag = 0;
  B_CListForm* form = nullptr;
  uint8_t legMode = 0;
  double level = 0;
  uint8_t segClass = 0;
  int32_t createMode = 0;
  uint8_t* joinedDirectly = nullptr;
  uint8_t relayout = 0;
  tagACD_RootMember* end = nullptr;
  tagACD_RouteSize* runSize = nullptr;
  uint8_t side = 0;
  B_CListForm* altForm = nullptr;
  tagACD_RouteSize a, b;          // the member's end, the run
  uint8_t continueFlag = 0;       // the continue rule held
  tagRVCT3 continuation;          // continuation segment and its use flag
  uint8_t useContinuation = 0;
  uint8_t incompatible = 0;       // set by the corner stage: the two ends' sizes do not fit
};

// The neck size a facing size takes: rounded up to the settings' diameter step for the run's
// size (below threshold 1, below threshold 2, above); unchanged when it is a multiple of it.
struct ZGB_CShoki;
int16_t acmdRouteNeckRoundUp(const ZGB_CShoki* shoki, int16_t runSize1, int16_t facing);
// The continue rule: set unless the segment ends in a level change, or it is a right angle at
// the level of a level run.
void acmdRouteRunSubContinue(tagACD_RunSubWork* w);
// Replaces the fitting at the run's end by one with a further connection (end states 4, 5, 6;
// `duct` for a round duct run on a rectangular duct fitting) and hands its neighbours over.
void acmdRouteReplaceEndFitting(tagACD_RunSubWork* w, bool duct);
// The rise or drop at the run's end (segment classes 12 and 13): the corner fittings at the
// member's level.
void acmdRouteEndRiseDrop(tagACD_RunSubWork* w);
// Angle snap of the corner stage: 89..180 (exclusive) to 90, 180..271 to 270 and the same
// negated; other angles, 180 and -180 among them, unchanged.
double acmdRouteSnapRiseDropTurn(double theta);

// ---- end-connection handlers --------------------------------------------------------------
// The right-angle handler at the level (segment classes 1 and 11).
void acmdRouteEndTurnAtLevel(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                             const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                             int runFlag, int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                             uint8_t relayout, uint8_t side, B_CListForm* altForm, int firstCall);
// The 45-degree handler (turn side 1: counter-clockwise, 3: clockwise).
void acmdRouteEndTurn45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                        const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                        int runFlag, int turnSide, int32_t createMode, tagACD_RootMember* end,
                        tagACD_RouteSize* runSize, uint8_t relayout, uint8_t side, B_CListForm* altForm, int firstCall);
// The any-angle handler (turn side 3 from the dispatcher).
void acmdRouteEndTurnAny(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                         const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                         int runFlag, int turnSide, int32_t createMode, tagACD_RootMember* end,
                         tagACD_RouteSize* runSize, uint8_t relayout, uint8_t side, B_CListForm* altForm,
                         int firstCall);

// The two-elbow offset: a first elbow turns the joined segment onto `normal` (against it for a
// negative level), a leg |level| long, a second elbow onto the corner line's direction. The
// segment comes back as the lead beyond the second elbow. Answers the last member made. `ctx` is
// the calling handler's creator context.
B_FigNode* acmdRouteConnectHandler(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRVCT3* cornerLine,
                                   tagRPT3* normal, tagACD_RouteSize* endSize, double level, B_CListForm* form,
                                   uint8_t* continues, uint8_t* joinedDirectly, int32_t createMode, uint8_t runKind,
                                   int runFlag, tagACD_RootMember* end, tagACD_RouteSize* runSize, uint8_t relayout,
                                   B_CListForm* altForm, uint8_t side);

// ---- take-off from a duct face --------------------------------------------------------------
// A round run leaving a rectangular duct through its top (height >= 0) or bottom face: a
// transition, a round collar or a plain opening by the settings, the vertical leg, a 90-degree
// elbow and the run of the segment.
void acmdRouteFaceTakeOff(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* up,
                          const tagRPT* picked, double height, B_CListForm* form, int32_t createMode,
                          tagACD_RootMember* end, tagACD_RouteSize* runSize, int relayout, uint8_t side, int unused);

// ---- small geometry of the end connections ---------------------------------------------------
namespace acdEndConn {
// Unit direction of a segment; a zero vector for a segment without length.
tagRPT3 unitOf(const tagRVCT3& s);
tagRPT3 unitFrom(const tagRPT3& a, const tagRPT3& b);
bool sameDir(const tagRPT3& u, const tagRPT3& v);        // unit vectors equal within the host's tolerance
tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double k);   // p + k u
double planLen(const tagRVCT3& s);
void moveSeg(tagRVCT3* s, const tagRPT3& v);              // both ends moved by v
// Appends a point to the route state's point list (when it has one).
void notePoint(tagACD_RootPointState& st, const tagRPT3& p);
}  // namespace acdEndConn

// ---- the shared frame of the end-connection handlers ------------------------------------------
struct ZGB_CShoki;
struct tagACD_EndTurnFrame {
  // The handler's own arguments, as every end-turn handler receives them, and its creator context.
  tagACD_EndTurnFrame(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                      const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                      int runFlag, int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                      uint8_t relayout, uint8_t side, B_CListForm* altForm)
      : ctx(ctx), sheet(sheet), segment(segment), normal(normal), picked(picked), level(level), segClass(segClass),
        form(form), runKind(runKind), runFlag(runFlag), createMode(createMode), end(end), runSize(runSize),
        relayout(relayout), side(side), altForm(altForm) {}

  tagACD_RootContext& ctx;  // the route state the steps work on; the creators get it
  BGB_CSheet* sheet = nullptr;
  tagRVCT3* segment = nullptr;
  tagRPT3* normal = nullptr;
  const tagRPT* picked = nullptr;
  double level = 0;
  uint8_t segClass = 0;
  B_CListForm* form = nullptr;
  uint8_t runKind = 0;
  int runFlag = 0;
  int32_t createMode = 0;
  tagACD_RootMember* end = nullptr;
  tagACD_RouteSize* runSize = nullptr;
  uint8_t relayout = 0;
  uint8_t side = 0;
  B_CListForm* altForm = nullptr;
  // Working values.
  ZGB_CShoki* shoki = nullptr;
  double ratio = 1;
  double slope = 0;             // of the drawn segment; 9999 for a vertical one
  tagRPT3 P;                    // the picked point in plan (z 0)
  tagRPT3 N;                    // plane normal
  double refAngle = 0;          // between the reference segment and the segment (levelled)
  tagACD_RouteSize A, B;        // the member's end, the run
  uint8_t mismatch = 0;         // the run's size does not suit the member's
  tagRVCT3 W;                   // the work segment
  uint8_t continues = 0, joined = 0;
  tagRVCT3 out;                 // the outgoing segment
};
// Steps of the frame: the preamble up to the run builder (`variant` 0 for the right-angle
// handler; 1 for the 45-degree and any-angle handlers, which keep the picked point as it is, do
// not level the angle copy and set the machine-room alternation before the run builder), and
// the tail from the continuation towards the picked point to the hand-back.
void acmdRouteEndFramePreamble(tagACD_EndTurnFrame* f, uint8_t legMode, int variant);
void acmdRouteEndFrameTail(tagACD_EndTurnFrame* f, bool continueRun, const tagRPT3* handNormal);
// The size-change joint after a corner when the run's size was kept by the fitting but does not
// suit the member's (the sizes of the preview and of the run passed).
void acmdRouteEndFrameJoint(tagACD_EndTurnFrame* f, tagRVCT3* line, bool same, bool kept);
// The angle (radians, at most a right angle) of the bend to the level of segment class 17, from
// a trial of the corner at the member and the side length of a 90-degree elbow: of the run's
// size, or of the member's end size with `memberSize`.
double acmdRouteEndFrameBendAngle(tagACD_EndTurnFrame* f, tagACD_RouteSize* a1, tagACD_RouteSize* b1, bool memberSize);
// A member joined directly whose open end the first elbow's port lies behind (on the work
// segment, inside the member) is laid back to that port in the committing modes; answers the
// member that now forms the joint.
B_FigNode* acmdRouteEndFrameTrimForElbow(tagACD_EndTurnFrame* f, const tagRVCT3& W, const tagRPT3& port);
// The one-flange member without connections at the end (a cap) is deleted.
void acmdRouteEndFrameDropCap(tagACD_EndTurnFrame* f);

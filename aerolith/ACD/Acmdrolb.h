// The route library: rules on kinds, sizes and usages, usage tables and current sizes, line form
// at the sheet scale, run line geometry, member readers and part-code tests, the standard-length
// split of a straight run and the leg turn of a bend pair.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "bliCAEAR.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "zbo_bokigroup.h"

struct ZGB_CShoki;
struct tagACD_RootRun;
struct tagACD_RootPointState;

#include <vector>

struct tagACD_BziCreateParm;
struct tagZFG_BziGetSizeParm;
struct ZFG_PortListReply;

// ---- rules: kinds, end matching, pattern choices --------------------------------------------
uint8_t acmdRouteShapeKindsMatch(uint8_t a, uint8_t b);
int32_t acmdRouteNormalizeShapeKind(int32_t code);
double acmdRouteHeightForKind(double value, uint8_t code);
int acmdRouteJointCodesCompatible(int16_t a, int16_t b, const char* pipeFamily);
int acmdRouteEndsMatch(const tagACD_RouteSize* a, const tagACD_RouteSize* b, uint8_t runKind,
                       const char* pipeFamily);
int32_t acmdRouteJointPairAllowed(int16_t a, int16_t b, const tagACD_RootMember* end, int setFlag);
// W' and H' are the end's vertical sizes (the new width and height set on the end record).
int acmdRouteCheckHalfSizeOffset(const tagACD_RootMember* end, uint8_t side, const double* offset,
                                 uint8_t mode);
void acmdRouteResolveEndKind(uint8_t which, uint8_t request, uint8_t* endCode,
                             const tagACD_RootMember* end, uint8_t mode);
int acmdYotoJointFamilyMatch(uint8_t sysClass, int16_t usage);
int acmdYotoJointFamilyMatchIn(const ZGB_CShoki* shoki, uint8_t sysClass, int16_t usage);
uint8_t acmdRouteSlopeAllowed(uint8_t kind, int firstFlag, double slope, int secondFlag);
uint8_t acmdRouteSlopeAllowedFor(int familiesMatch, uint8_t kind, int firstFlag, double slope,
                                 int secondFlag);
void acmdRouteResolveJointKind(uint8_t* counter, uint8_t family, const tagACD_RootMember* end,
                               uint8_t ignored, uint8_t startFlag);
// Pattern rules over the route state's pattern fields: the counters of the pattern families 1 to
// 4 (kindVariant), their availability flags (kindAllowed) and the selector (connectKind:
// 0 none, 1 family 4, 2 family 1, 3 family 2, 4 family 3).
uint8_t acmdRouteLevelRefCode(const tagACD_RootData* state, uint8_t counterFlag, uint8_t endState);
uint8_t acmdRouteLevelRefCodeOfRun(const tagACD_RootData* state, uint8_t counterFlag, uint8_t endState);
uint8_t acmdRouteLevelRefCodeForSlope(const tagACD_RootData* state, double slope, int dirFlag, int ignored,
                                      uint8_t counterFlag, uint8_t endState);
void acmdRouteFixConnectKind(tagACD_RootData* state);
void acmdRouteSavePatternCounters(tagACD_RootData* state, uint8_t out[4]);
void acmdRouteRestorePatternCounters(tagACD_RootData* state, uint8_t out[4], const uint8_t saved[4],
                                     uint8_t keep);
int acmdAlwaysTrue(int);
int acmdAlwaysFalse(int);

// ---- usages and current sizes ----------------------------------------------------------------
uint16_t acmdFindYotoIndex(BGB_CZum* zum, uint8_t sysClass, uint8_t code);
uint16_t acmdFindYotoIndexIn(const ZGB_CShoki* shoki, uint8_t sysClass, uint8_t code);
uint16_t acmdFindDuctYoto24(BGB_CZum* zum);
// A pipe laid in the trial modes 3 and 4 takes the usage of the system's kind 25 (under system
// kind 0): true with that usage in `usage`; false, leaving it alone, for anything else.
bool acmdTrialPipeUsage(BGB_CZum* zum, int32_t mode, bool pipe, int16_t* usage);
uint16_t acmdFindDuctYoto21(BGB_CZum* zum);
double acmdGetShokiKindValue(uint8_t kind, int16_t equip);
double acmdGetShokiKindValueIn(const ZGB_CShoki* shoki, uint8_t kind, int32_t equip);
int acmdGetShokiKindFlag(uint8_t kind);
int acmdGetShokiKindFlagIn(const ZGB_CShoki* shoki, uint8_t kind);
uint16_t acmdRouteFamilyGroup(uint8_t sysClass);
void acmdSetPartYotoDefault(uint8_t* sysClass, int16_t* usage, tagACD_BziCreateParm* parm);
void acmdRouteGetCurrentSize(uint8_t runKind, tagACD_RouteSize* out);
void acmdRouteSetCurrentSize(uint8_t runKind, const tagACD_RouteSize* in);
// Classification code of a usage row (pipe rows for class 0, duct rows otherwise); -1 none.
int16_t acmdYotoRowCode(const ZGB_CShoki* shoki, uint8_t sysClass, int16_t row);
// Family and usage part of the host's size query.
struct tagACD_FamilyUsageRec {
  uint16_t family = 0;     // 0x0000, 0x1000, 0x2000, 0x3000
  int16_t category = -1;   // usage classification
  uint8_t reibIndex = 0;   // refrigerant index
};
void acmdRouteFamilyAndCategory(tagACD_FamilyUsageRec* rec, uint8_t sysClass, int16_t category);
int acmdRouteUseShoeTee(int16_t usage);
int acmdGetMemberYotoCategory(B_FigNode* node);

// ---- member attribute queries ------------------------------------------------------------
// Asks a member for an attribute group: the reply's bytes (a copy; the host's reply is freed)
// and its entry count; false when the member has no such data.
bool acmdQueryAttrBytes(B_FigNode* node, uint16_t group, std::vector<uint8_t>* out, int32_t* count);
// The first record of a group.
template <class T>
bool acmdQueryAttr(B_FigNode* node, uint16_t group, T* out) {
  std::vector<uint8_t> b;
  int32_t n = 0;
  if (!acmdQueryAttrBytes(node, group, &b, &n) || b.size() < sizeof(T)) return false;
  __builtin_memcpy(static_cast<void*>(out), b.data(), sizeof(T));
  return true;
}
// The entries of a list group.
template <class T>
std::vector<T> acmdQueryAttrList(B_FigNode* node, uint16_t group) {
  std::vector<uint8_t> b;
  int32_t n = 0;
  std::vector<T> r;
  if (!acmdQueryAttrBytes(node, group, &b, &n)) return r;
  size_t k = b.size() / sizeof(T);
  r.resize(k);
  if (k) __builtin_memcpy(static_cast<void*>(r.data()), b.data(), k * sizeof(T));
  return r;
}

// ---- member information readers ------------------------------------------------------------
// One connection of a member: the joined member, its control number (0xFFFF none) and the
// sheet-connection flag.
struct tagACD_MemberConnect {
  B_FigNode* member = nullptr;
  uint16_t ctrNo = 0xFFFF;
  uint8_t sheetFlag = 0;
};
int acmdGetMemberRouteAttr(B_FigNode* node, tagRPT picked, uint8_t* sysClass, uint8_t* category,
                           int16_t* usage, uint8_t* subKind);
void acmdReadMemberConnectInfo(BGB_CZum* zum, int32_t id, int16_t end, tagACD_RouteSize* out);
// The diameter of the round port of equipment whose connection point is at the point; 0 when
// the node is no equipment or no round port stands there.
int16_t acmdEquipRoundPortAt(B_FigNode* node, const tagRPT3& at);
void acmdReadConnectedMemberInfo(BGB_CZum* zum, const int32_t* id, int16_t end, int32_t* joinedId,
                                 int16_t* kindWord, uint8_t* connKind);
void acmdReadDuctAttrByte(BGB_CZum* zum, int32_t id, uint8_t* out);
int acmdGetMemberSheetConnects(BGB_CZum* zum, const int32_t* id, int32_t* foundId, const tagRPT3* pt,
                               tagRPT3* farPt);
int acmdReadMemberAttr(BGB_CZum* zum, B_FigNode* node);
int acmdGetMemberEndConnect(B_FigNode* node, int16_t end, void* out16);
// Registers the inter-sheet connection message in the host's connection table once; a later
// call only fills an empty parameter.
void acmdRegisterShConnMessage(int ignored, int32_t parameter);
// The host's size query with the current class's defaults; its answer unchanged.
int16_t acmdReadMemberSize(B_FigNode* node, int a, int b, tagZFG_BziGetSizeParm* query, void* c);
void acmdCollectMemberConnections(B_FigNode* node, std::vector<tagACD_MemberConnect>* out);
void acmdMergeListForms(const std::vector<B_CListForm*>& lists, B_CListForm* target);

// ---- part codes and member tests ---------------------------------------------------------
// The member kind code: the part engine's, else the one its basic attributes hold; 0xFFFF none.
uint16_t acmdMemberSubId(B_FigNode* node);
void acmdRouteFindCapCode(BGB_CSheet* sheet, char* family, uint8_t* capKind);
void acmdRouteFindSocketCode(BGB_CSheet* sheet, char* family, int ignored);
int acmdRouteCapKind(B_FigNode* node, int answer);
int acmdIsSupportPart(B_FigNode* node);
int acmdRouteIsJointFamilyPart(B_FigNode* node);
int acmdRouteIsPipeEndPiece(B_FigNode* node);
int acmdRouteIsBendLikeMember(B_FigNode* node);
int acmdRouteIsVerticalRun(const tagACD_RootMember* end);
// The 45-degree branch test with the route state's family-4 counter given.
int acmdRouteEndIs45BranchFor(const tagACD_RootMember* end, uint8_t family4Counter);
int acmdRouteEndIs45Branch(tagACD_RootMember end, tagACD_RootData* state);

// ---- supports and size annotations --------------------------------------------------------
// Leader anchor at a member's end.
struct tagACD_LeadAnchor {
  double x = 0, y = 0;     // the picked point
  int16_t word = 0;
  uint8_t byte = 0;
  tagRPT3 end;             // the end's leader point
  int32_t endNo = 0;       // its end number
};
int acmdIsSupportUpright(B_FigNode* support);
int acmdBokiTextOnSide(B_FigNode* annotation, B_FigNode* member, const tagRPT* viewpoint, int k);
int acmdBuildMemberLeadParm(B_FigNode* member, double x, double y, tagACD_LeadAnchor* rec);
// The size annotation of a straight member (or a member of the second straight kind) along its
// line, when the drawing's settings ask for automatic annotation; may create one annotation.
void acmdUpdateMemberBoki(B_FigNode* member, tagRVCT3* line, int group, int noCone);

// ---- annotation upkeep --------------------------------------------------------------------
// A saved annotation group (tagZBO_BokiGroup, zbo_bokigroup.h): level, annotation figures, kinds.
class ZBO_CBokiLeadReConnect;
// Annotations of a flexible member drawn again segment by segment (segment null: all), after an
// old annotation figure (may be null) was deleted.
void acmdUpdateFlexMemberBoki(B_FigNode* member, int16_t zid, void* buffer, const int* segment, B_FigNode* oldText,
                              int skipRedraw, int32_t value);
// The same redraw as the level and size changes call it (window id, data, segment, second figure,
// flag, show): 1 when the member is a live flexible member and was redrawn, else 0.
int acmdDeleteMemberAndBoki(B_FigNode* member, int16_t zid, void* data, const int* segment, B_FigNode* other,
                            int flag, int32_t show);
// Hangs the annotations of saved groups onto a rebuilt member and refreshes its annotations.
void acmdReconnectBokiLeads(ZGB_CShoki* shoki, B_FigNode* member, const tagRPT* viewpoint,
                            std::vector<tagZBO_BokiGroup>* groups, int all, int withData,
                            ZBO_CBokiLeadReConnect* reconnect, void* buffer);

// ---- views ------------------------------------------------------------------------------
// 1 when b is a itself or a drawing named in a's plan list; 0 otherwise or without a drawing.
int acmdIsSameOrPlanSheet(int16_t a, int16_t b);
// 1 when a plan view lists a drawing, or a section has a base plan.
int acmdSheetHasLinkedView(BGB_CZum* zum);
// The plan drawing behind a drawing: its own id for plans, the base plan (or the given id) for a
// section; other kinds leave the output alone.
void acmdGetPlanSheetId(int16_t zid, int16_t* out);
// Points carried between a section drawing and its plan (the one transform and its inverse);
// a drawing that is no section with a plan copies the point. Result 1.
int acmdRouteToSectionCoords(BGB_CZum* zum, BGB_CSheet* sheet, const tagRPT3* plan, tagRPT3* out);
int acmdRouteFromSectionCoords(BGB_CZum* zum, BGB_CSheet* sheet, const tagRPT3* section, tagRPT3* out);
// The member's figure in the view of a drawing id, or null.
B_FigNode* acmdRouteFindConnectedNode(B_FigNode* member, int16_t zid);
// Shifts M to line up with L: level runs that turn by the alignment reference, others sideways.
void acmdRouteShiftForView(BGB_CSheet* sheet, const tagRVCT3* l, tagRVCT3* m, const tagACD_RouteSize* sizeL,
                           const tagACD_RouteSize* sizeM, const tagRPT3* side, uint8_t turnCode);

// ---- route panel checks -------------------------------------------------------------------
void acmdRouteSyncPanelKindYoto(const tagACD_RootMember* end, ACD_ROT1* panel, uint8_t force);
int acmdRouteCheckDesignSizes(tagACD_RouteSize* out, ACD_ROT1* panel);
void acmdRouteCheckPanelSizes(tagACD_RouteSize* out, ACD_ROT1* panel);

// ---- sheet scale and line form -----------------------------------------------------------
double acmdSheetScaleRatio(BGB_CSheet* sheet);
uint8_t acmdRouteDrawStyleAtScale(BGB_CSheet* sheet, const ZGB_CShoki* shoki, uint8_t requested,
                                  uint8_t runKind, int ignored);
uint8_t acmdRouteDrawnSingleLine(BGB_CSheet* sheet, uint8_t runKind, const tagACD_RouteSize* size);
uint8_t acmdRouteScaleDrawParm(BGB_CSheet* sheet, uint8_t runKind, const tagACD_RouteSize* size,
                               int passed);
int acmdRouteSymbolSpanExceeds(BGB_CSheet* sheet, uint8_t mode, uint8_t runKind, double x, double v,
                               uint8_t quarter);
// Scale index of a sheet (its own scale fraction, else its drawing's); 0-6 valid, above: none.
int acmdSheetScaleIndex(BGB_CSheet* sheet, const ZGB_CShoki* shoki);
int acmdSheetScaleRatioIndex(BGB_CSheet* sheet, const ZGB_CShoki* shoki);

// ---- run line geometry -------------------------------------------------------------------
void acmdRouteSwapEnds(tagRVCT3* line);
void acmdRouteCopyReversed(tagRVCT3* a, tagRVCT3* b);
double acmdRoutePlanLength(tagRVCT3 line);
void acmdRouteScaleLineEnd(tagRVCT3* line, int k);
uint8_t acmdRouteClassifyBendAngle(const tagRVCT3* newLine, const tagRVCT3* runLine);
void acmdProjectPointToPlaneZ(const tagRPT3* a, const tagRPT3* n, const tagRPT* p, tagRPT3* out);
int acmdRouteIntersectRunWithFace(tagRPT3 p, tagRMEN3 plane, tagRPT3* out);
int acmdRouteProjectLineToFace(tagRVCT3 line, tagRMEN3 plane, tagRVCT3* out);
void acmdRouteSideVector(const tagRVCT3* line, const tagRPT3* p, int, int, int, int, tagRPT3* out);
uint8_t acmdRouteShiftRun(const tagRVCT3* line, const tagRPT3* d, double distance, tagRVCT3* out,
                          uint8_t turnCode);
int acmdRouteEndShiftLevel(tagACD_RootMember* end, double dz, int mode);
tagRPT3* acmdRoutePointBeyondEnd(const tagRVCT3* line, double a, tagRPT3* out);
tagRPT3* acmdRouteMoveLine(const tagRPT3* p, const tagRVCT3* line, double a, tagRPT3* out);
void acmdRouteTurnEndForSlope(tagRVCT3 axis, double rise, tagRVCT3* line, double angle);
void acmdRouteRiseDropGeometry(const tagRVCT3* line, const tagRPT3* v, tagRVCT3* out, double angle,
                               uint8_t lowerFlag);
void acmdRouteTurnSideVector(const tagRVCT3* axis, tagRPT3 v, tagRPT3* out);
void acmdRouteOrientSize(uint8_t mode, double angle, const tagACD_RouteSize* in,
                         tagACD_RouteSize* out);
double acmdRouteSizeStep(const tagACD_RouteSize* a, const tagACD_RouteSize* b, uint8_t shortFlag);
// Direction of a plan vector against the coordinate axis (degrees) and its length at the sheet's
// view scale; 0 always.
int acmdGetAngleToCoordAxis(BGB_CSheet* sheet, const tagRPT* v, double* angle, double* length);

// ---- segment geometry ------------------------------------------------------------------
// Lays (or previews) the straight piece from the segment's end to the point level with the pick;
// the segment receives the piece, or its end moved 1.0 along the run when nothing is laid. The
// context's run record notes whether a second creator took over (secondCreator); its point share
// keeps the piece laid as the route's current straight (curStraight).
int acmdRouteSegmentGeometry(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment,
                             tagRPT3* up, tagRPT* picked, tagACD_RouteSize* size, B_CListForm* form, int32_t mode,
                             int32_t pass, int32_t jointWord, int32_t rebuild, int32_t hitTest,
                             ZFG_CHGroupAttInf* group);
// 0 nothing built, 1 built, 2 built and a pipe straight (query 0xC00527B6).
int acmdRouteHitMemberKind(BGB_CSheet* sheet, tagRVCT3 line, tagRPT3* up, tagACD_RouteSize* size, int ignored,
                           int a, int b);
// The size-2 word that the straight creator leaves for a unit trial with the current settings.
uint16_t acmdRouteCanCreateStraight(tagACD_RootContext& ctx);
// The piece rebuild of the route command (sheet, line, normal, size, same-direction flag, run
// kind, creation mode, re-layout flag), provided by the route command (acmdRouteRebuildPiece).
using ACD_RouteRebuildHook = B_FigNode* (*)(BGB_CSheet*, tagRVCT3*, tagRPT3*, tagACD_RouteSize*, int, int, int,
                                            int);
extern ACD_RouteRebuildHook acmdRouteRebuildPieceHook;

// ---- standard-length pieces of a straight run --------------------------------------------
// The piece lengths that fill the span of the parameter's first two points (full pieces of the
// part engine's standard length, then the rest); the list is emptied first. Result 1.
int acmdRouteSplitStandardLengths(tagACD_BziCreateParm parm, B_CAEAR<double>* out, uint32_t figKind);
int acmdRouteSplitMemberLengths(B_FigNode* node, tagRVCT3 line, B_CAEAR<double>* out);

// ---- leg turn of a rise/drop bend pair -------------------------------------------------------
// The two legs are the end record's segment (first leg) and segment copy (second leg).
// Mode 3 takes the member's axis as stored, 4 reversed; h is the height to climb (0 none), b the
// leg length. The 90-degree elbow leg of the end's size is the route command's trial elbow of that
// size (end state 1, elbow form 1, joint choice 2, no attach selector), built with the context.
void acmdRouteTurnBendLegs(tagACD_RootContext& ctx, BGB_CSheet* sheet, uint8_t mode, double h, double b,
                           tagACD_RootMember* end,
                           uint8_t styleArg);
// The climb angle theta and the turn phi (radians) for a height, a leg length and the elbow leg.
void acmdRouteTurnBendLegsSolve(double h, double b, double elbowLeg, uint8_t drawStyle, double* theta,
                                double* phi);

// ---- picks at a member's end ----------------------------------------------------------------
// The member near a plan point that has a free end there at the current height (a vertical
// straight that spans the height is taken at once); null when none. The user's selection
// conditions are as before when it returns.
B_FigNode* acmdRoutePickMember(BGB_CSheet* sheet, tagRPT pt);
// The support part whose drawn lines lie under the point on an editable sheet, or none.
B_FigNode* acmdRoutePickSupport(BGB_CSheet* sheet, tagRPT pt);
// On a vertical member line, line 1 and the end number of the query move to the free end whose
// end point lies nearest in height to the level (the query's sizes are those of that end).
void acmdRouteRiserEndForLevel(tagZFG_BziGetSizeParm* query, double level);
// At an end joined to another member: a side pick (code 1) between two straights, the line the
// member offers at the joint (code 3), or an unusable pick (code 0).
void acmdRouteAdjustEndPick(tagZFG_BziGetSizeParm* query, int16_t* pickCode);
// The free connection port of equipment at the record's plan point; asks the user before it
// takes a port of another usage. 1 when found or taken; the index is always written.
int acmdRouteFindFreePort(B_FigNode* equip, ZFG_PortListReply* rec, int* index);
// The end record of a picked member from the host's size query of the pick (side 2: sizes read
// crosswise); a picked bend asked to branch is first made into a branching fitting. The pick
// code comes back 0 when the pick cannot be used. 1 for a refrigerant (or 0x7000) member while
// the panel does not hold its values, else 0.
int acmdRouteEndFromPick(tagZFG_BziGetSizeParm* query, uint8_t side, int16_t* pickCode, tagACD_RootMember* end,
                         tagRVCT3 run, uint8_t fallbackKind, tagACD_RootContext* ctx);

// ---- rectangular-to-round transition at a run end ------------------------------------------
// Length of the transition between a rectangular and a round duct end (drawing units, before
// the sheet scale ratio): size A and size B, the round one named by the flag (0: B is round).
double acmdRouteTransitionLength(BGB_CSheet* sheet, const tagACD_RouteSize* sizeA, const tagACD_RouteSize* sizeB,
                                 uint8_t roundFlag, uint8_t hAlign);
// Length of a taper that takes up a width difference dW and a height difference dH: from the
// transition angle, one-sided when the larger difference lies on a flush side (vAlign for the
// height, hAlign for the width), or the length setting when the settings fix it; the sheet's
// display-scale allowance times the factor is added, and it is never below 100.
double acmdRouteTaperLength(BGB_CSheet* sheet, double dW, double dH, uint8_t vAlign, uint8_t hAlign,
                            double allowanceFactor);
// The same two lengths from given values in place of the route panel's transition field: the
// fixed length (when the settings fix transitions by length) and the taper angle in degrees.
// Every transition of one pair of sizes takes its length from these, whichever command lays it.
double acmdRouteTaperLengthFor(BGB_CSheet* sheet, double dW, double dH, uint8_t vAlign, uint8_t hAlign,
                               double allowanceFactor, double fixedLength, double angle);
double acmdRouteTransitionLengthFor(BGB_CSheet* sheet, const tagACD_RouteSize* sizeA, const tagACD_RouteSize* sizeB,
                                    uint8_t roundFlag, uint8_t hAlign, double fixedLength, double angle);
// Lays the transition from the run line's end along it (list and mode handed to the creator);
// the run line comes back on the transition's far half, moved to where the alignments put the
// round end, so that the run continues from its far end. It reads the up axis of the context's
// route state and notes the piece in its run record (the route command's own when it has none).
void acmdRouteMakeTransition(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* run,
                             const tagRPT3* side, tagACD_RouteSize* sizeA, tagACD_RouteSize* sizeB, uint8_t roundFlag,
                             uint8_t hAlign, B_CListForm* list, int32_t mode);
// A take-off laid on the side of a rectangular straight (a collar or a transition): when the mode
// commits and a creator made a member since `before` (the run's last created member then), that
// member's ports standing on the straight's face are joined to the straight there. The made member
// is the run record's last created one.
void acmdRouteJoinCollarToFace(const tagACD_RootRun& run, B_FigNode* before, B_FigNode* straight, int32_t mode);

// ---- walking along a run ------------------------------------------------------------------
// The member that continues the run past the current member, coming from the previous one
// (0 = none); its end number in *endNo (255 when the run does not continue). Joints of kind 1
// are added pairwise to the two lists (their member, the current member).
int32_t acmdRouteNextRunMember(BGB_CSheet* sheet, const int32_t* cur, const int32_t* prev, void* classWord,
                               int16_t* endNo, B_CAEAR<int32_t>* list1, B_CAEAR<int32_t>* list2);
// From the run end's member back along the straights joined end to end, until the target lies
// ahead of a member in its own direction: 1 with the point where that member's line starts.
int acmdRouteWalkToPoint(tagRPT3* out, tagRVCT3 line, tagRPT3* target, const tagACD_RootMember* end);

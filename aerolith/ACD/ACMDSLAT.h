// "slattr": the size change of drawn ducts, pipes and refrigerant pipes. Step 501 changes a run
// of joined members between two picks (a pick inside a member cuts it there): the display panel
// shows the first member's kind and size, the size panel takes the new size, and every member of
// the run is regenerated at it; joints that no longer fit are marked afterwards.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "mfc/afxcoll.h"
#include "stepkit.h"

struct B_FigNode;
struct BGB_CZum;
class ACD_SLAT;
class ASL_CChainData;
class ACD_SLAT_SET;
class ZFG_CChkFlngPos;
struct ZGB_CShoki;

// The settings record of step 501: what the panels show and take, and what the engines apply.
struct tagACD_SlatData {
  int16_t kind = 0;            // member kind code (0x0000 rectangular duct ...)
  uint8_t sizeActive = 0;      // 1 while the panels offer a size
  uint8_t heightBase = 2;      // rectangular members: 0 centre, 1 top, 2 bottom
  uint8_t changed = 0;         // the new sizes differ from the present ones
  double present1 = 0, present2 = 0;   // the first member's sizes at its first end
  double entered1 = 0, entered2 = 0;   // sizes taken from a picked member (0: none)
  double new1 = 0, new2 = 0;   // the sizes the engines apply
  int16_t kindCopy = 0;        // the first member's kind before a change of shape
  B_FigNode* first = nullptr;
  int32_t shapeSwitch = 0;     // 1: the run's ducts may turn rectangular <-> round
  int32_t mode = 0;            // 1: the size panel switched the shape (members are converted)
  int32_t keepFlange = 0;
  int32_t keepCurvature = 1;
  char code[16] = {};          // part code of the first member
  int32_t usage = 0;
  int32_t tubeKbn = 0;
  uint8_t sameMember = 0;      // the run is one member
  BGB_CZum* zum = nullptr;
  std::vector<B_FigNode*>* run = nullptr;   // the run's members in run order (while the panel is up)
  ASL_CChainData* model = nullptr;           // the run model of the run (while the panel is up)
  std::vector<double>* list1 = nullptr;      // size lists of the tube combos
  std::vector<double>* list2 = nullptr;
};
extern tagACD_SlatData acdSlatData;

// Module state of step 501.
struct tagACD_SlatState {
  B_FigNode* first = nullptr;
  B_FigNode* last = nullptr;
  int16_t firstZid = 0;
  int16_t firstKind = -1;
  uint8_t startCut = 0, endCut = 0, startOnEnd = 0, endOnEnd = 0;
  int16_t startEnd = -1;
  tagRPT startMark[2] = {};
  tagRPT endMark[2] = {};
  double firstSizes[4] = {0, 0, 0, 0};   // first and second size at the first end, then the second
  tagRPT point1{}, point2{};
  uint8_t point2Stored = 0;
  B_FigNode* startPiece = nullptr;
  B_FigNode* endPiece = nullptr;
  uint8_t messagePending = 0;
  int32_t endCode = 1;
  uint8_t bendInRun = 0;       // the run holds a rectangular bend
  std::vector<B_FigNode*> run; // the run's members in run order
};
extern tagACD_SlatState acdSlatState;

// Error values of a failed change (fourth word of the end call).
constexpr int32_t ACD_SLAT_ERR_MEMBER = 0x2103000F;
constexpr int32_t ACD_SLAT_ERR_RUN = 0x2103FFFF;
// Keyed messages.
constexpr uint32_t ACD_SLAT_MSG_NOT_RUN = 0x5004005B;   // the last member is not on the run
constexpr uint32_t ACD_SLAT_MSG_WARNINGS = 0x50040077;  // joints that no longer fit were marked
constexpr uint32_t ACD_SLAT_MSG_NOT_NUMBER = 0x50040008; // a size field holds no number

// Step 501 and its callbacks.
int acmdSlattrStep501(tagBCD_IF_Item* item);
B_FigNode* acmdSlatFirstMember();
int acmdSlatChangeMember(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                         std::vector<B_FigNode*>* changed);
int acmdSelDuctsPipes(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSelDuctsPipesNoReset(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAddSelDuctsPipes(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatUnmarkFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Picks and cut marks.
int acmdSlatPickFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatPickLast(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatPickSizeMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatReadFirstMember(B_FigNode* member);
// The temporary display of the last member's input: the start and the end cut mark, each while
// it has a length (none when neither has). The rubber band of that input: the start cut mark.
int acmdSlatShowCutMarks(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatRubberCutMark(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
void acmdSlatRemoveCutMarks();
// The sizes of a member's end nearest to a plan point: (first, second); false without ends.
bool acmdSlatNearestEndSizes(B_FigNode* member, const tagRPT& point, double* first, double* second);

// Cutting at the marks. A single member picked twice: the whole member when both picks are on
// its ends, else the piece between the marks after one or two cuts (the pieces outside become
// the start and end split pieces).
B_FigNode* acmdSlatCutSingle();
B_FigNode* acmdSlatCutAtEnd();     // the start pick on an end: one cut at the end mark
B_FigNode* acmdSlatCutAtStart();   // the end pick on an end: one cut at the start mark
B_FigNode* acmdSlatCutBoth();      // cuts at both marks
struct ZBA_ConnEntry;
// Appends a member's ordinary joint entries (joint kind 0) to the list.
void acmdSlatJointList(B_FigNode* member, std::vector<ZBA_ConnEntry>* list);
// The figure a cut added to a member's joints, from its joint lists before and after the cut;
// null when none. The second form counts a figure new only when it is neither of two before.
B_FigNode* acmdSlatNewJointOne(const std::vector<ZBA_ConnEntry>& before, const std::vector<ZBA_ConnEntry>& after);
B_FigNode* acmdSlatNewJointTwo(const std::vector<ZBA_ConnEntry>& before, const std::vector<ZBA_ConnEntry>& after);
// Of two pieces of a cut, the one on the side point's side of the line through the two points
// (piece A unless neither of its axis ends lies on that side); null when either is null.
B_FigNode* acmdSlatPickPiece(B_FigNode* a, B_FigNode* b, const tagRPT& line1, const tagRPT& line2, const tagRPT& side);
// Splits a run member at a cut mark: answers the new piece outside the run (null when not cut);
// `inside` receives the piece inside the run.
B_FigNode* acmdSlatCutMember(B_FigNode* member, const tagRPT mark[2], B_FigNode* neighbour,
                             B_FigNode** inside = nullptr);

// The run: model, checks and the size panel. The run model of the last opening (its members,
// their ports toward each other and the run's flow from the first member to the last).
ASL_CChainData& acmdSlatRunModel();
int acmdSlatOpenSizePanel();
int acmdSlatCheckRun(uint8_t sameMember, const std::vector<B_FigNode*>& run);
// 1 for a rectangular duct that is a bend (an elbow given by its R expression).
int acdSlatIsBendDuct(B_FigNode* member);
// 1 for a member that is no rectangular fitting (a straight, a round member), or a rectangular
// fitting whose every tap has the first tap's sizes; 0 when its taps differ (a branch of another
// size: the run's shape may not switch).
int acmdSlatTapSizesEqual(B_FigNode* member);
// The end points of the take-offs standing on a member's face (two per take-off, appended to
// `points`): the take-off's port on the face, half its width each way along the member's first
// tap segment. 1 when every take-off stands on that segment; 0 when one does not, or the member
// has no taps.
int acmdSlatItemPoints(B_FigNode* member, CArray<tagRPT3, const tagRPT3&>* points);
// The point where a member meets a neighbour: the joint's port point for an end joint, the
// take-off's contact for a joint through a face. 1 with *out set; 0 when they do not meet.
int acmdSlatJointPoint(B_FigNode* member, B_FigNode* neighbour, tagRPT3* out);
// Whether the take-offs on an end straight of the run lie inside the part that changes: between
// the pick's cut mark (the straight's far end without a cut) and its joint toward the run.
// role 0 a single-member run (between the two cut marks), 1 the run's first member, 2 its last.
int acmdSlatEndGeometryFits(B_FigNode* member, int role, const std::vector<B_FigNode*>& run);

// Warnings after the change: the joints of the members that moved are renewed from the flange
// check records made before the change; every joint that no longer fits is marked with a circle
// on the layer "警告表示" and the user is told.
void acmdSlatShowWarnings(const std::vector<B_FigNode*>& changed, std::vector<ZFG_CChkFlngPos>& flanges);
class ZOB_CBziCnctParm;
struct tagZOB_SetugoErrParm;
// The keep check of one changed member (figure kinds 0x480, 0x500 and 0x600): the part engine
// renews its joints and lists the members it touched and the joints that no longer fit; its
// answer, 0 for a null member or record or another kind.
int acmdSlatCheckMemberJoints(B_FigNode* member, ZOB_CBziCnctParm* rec);
// Marks each faulty port of the list with a circle on the layer "警告表示", in order, stopping at
// the first entry whose member is gone or no duct or pipe member. 0.
int acmdSlatDrawWarnings(const std::vector<tagZOB_SetugoErrParm>& errors);

// The engines.
int acmdSlatChangeBziSize(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                          std::vector<B_FigNode*>* changed);
// The new port sizes of a rectangular member (four (W, H) pairs) turned to the neighbour before
// it in the run (run[prevIndex], excluded members passed over with skipExcluded): the reference
// points of the two ports at their joint fix whether their pairs run the same way (in line) or
// across (at 90 degrees); a pair the neighbour's port does not hold so has W and H exchanged in
// all four entries. Nothing changes without a run, a neighbour or a joint.
void acmdSlatOrientPortSizes(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run, int16_t sizes[8],
                             uint8_t skipExcluded);
int acmdSlatRefitBziSize(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                         std::vector<B_FigNode*>* changed);
int acmdSlatConvertDuct(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                        std::vector<B_FigNode*>* changed);
// The converted part code of a member (family + kind, 13 bytes); 1 when it has one.
int acmdSlatConvertCode(B_FigNode* member, char* out);
int acmdSlatCanConvertDuct(B_FigNode* member);
// The line representation a duct member is converted into at its drawing's display scale: the
// scale band of its settings gives, for the family it becomes (round for a rectangular member,
// rectangular for a round one), the band's representation byte; when that byte is 0, 2 (double
// line) for a first size above the band's boundary size of that family and 1 (single line)
// otherwise, as the route draws that family; 128 beyond the last band; 0 for a member that is no
// rectangular or round duct. `size`: the port-1 first size (its low 16 bits).
uint8_t acmdSlatLineKindBySize(B_FigNode* member, int32_t size);
class B_CFormVctPt;
struct tagACD_SizeRemakeFlgPrm2;
// The reference points a conversion hands the part engine (a fitting's: its centre, the corner of
// a bend, then its ends' points in port order; a straight's: its axis points): a
// rectangular member's first and every odd-numbered reference point; a round member's first point paired with each other one, then
// the plane point of that list. 1 given, 0 for a member without points.
int acmdSlatConvertPoints(B_FigNode* member, B_CFormVctPt* points);
// The point that fixes the plane of a point list: one point raised by 100; else the second (two
// points) or third point moved by the normal of the first and last legs, or, for parallel legs,
// the first leg's end raised by 100. Coordinates within tolerance of 0 become 0. 0 for no points.
int acmdSlatPlanePoint(const std::vector<tagRPT3>& points, tagRPT3* out);
// 1 for a round member of more than two collected points whose segment from its second point
// (its first for a straight) to the plane point lies level, its angle rounded to 0 or 90: a bend
// standing in a vertical plane, whose plane point lies beside it. Its conversion to rectangular
// gives every port its pair height first (turned). 0 otherwise.
int acmdSlatIsFlatBend(B_FigNode* member, const B_CFormVctPt& points);
// Step 502's conversion of a duct member between rectangular and round with the sizes of its page
// (a negative row keeps the end's size); a member made at other sizes than asked joins
// `differing`. 1 converted, 0 when it cannot be.
int acmdSlatConvertDuctPort(B_FigNode* member, std::vector<B_FigNode*>* changed, std::vector<B_FigNode*>* differing,
                            uint8_t allowConvert);
// 1 for a live duct or pipe member of the special classes (part index numbers 1154, 1155, 1247
// and 1248, and the fittings of two bends, kind 2960, whose outline holds three legs), which are
// refitted rather than remade from sizes alone.
int acmdSlatIsSpecialBzi(B_FigNode* member);
// The outline of a special member fitted to the one the part engine would make at the new sizes
// (`dryRun`): the legs b0-b1, b2-b3 and b4-b5 of `outline` must lie parallel to those of the dry
// run; each of legs 2 and 3 that turns off leg 1 gets its start where the line through the dry
// run's leg start along leg 1 cuts the plane of the leg (the plane that also holds the normal of
// leg 1 and the leg), and b0 becomes the foot on leg 1's line, of those two cut points, that lies
// farthest from b1. 1 when it fitted or found nothing to change; 0 for a member that is not
// special, fewer than six points, legs not parallel or a construction that fails.
int acmdSlatFitSpecialOutline(B_FigNode* member, const B_CFormVctPt* dryRun, B_CFormVctPt* outline);
// Step 502's refit of a member that keeps its top or bottom (the rectangular page's height base)
// or of a special member: remade at the page's sizes and moved up or down so that the kept face
// stays. Always 1 unless the part engine refuses.
int acmdSlatRefitBziSizePort(const tagACD_SizeRemakeFlgPrm2& item, int prevIndex,
                             const std::vector<tagACD_SizeRemakeFlgPrm2>* batch, std::vector<B_FigNode*>* changed,
                             std::vector<B_FigNode*>* differing, uint8_t allowConvert);
// The dry run of the change with the sizes, kind, mode and height base of `trial`: true when the
// part engine makes every member of the run at the sizes asked (nothing is changed).
bool acmdSlatRunTakesSize(const tagACD_SlatData& trial);
// Switches the engines' dry run on (they ask the part engine what each member would become and
// change nothing) or off; switching it off answers whether a member was refused or would take
// other sizes than asked.
bool acmdSlatDryRun(bool on);

// The sleeve record of a sleeve or box (its section and the margin on each side); false for a
// member that holds none.
struct ZBA_SleeveAttr;
bool acmdSlatSleeveRecord(B_FigNode* member, ZBA_SleeveAttr* out);

// Whether a member is a flexible tube (a pipe of the flexible kind, which has one size along it).
bool acmdSlatIsFlexTube(B_FigNode* member);

// The two panels of the step (null when not made).
ACD_SLAT* acmdSlatDisplayPanel();
ACD_SLAT_SET* acmdSlatSizePanel();
// Resets the step's module state and destroys its panels (the step's end; tests).
void acmdSlatReset();

// ---- step 502: the size change of selected members by kind, on the tab panel ----------------
class ACD_SzChSel;

// A member of a batch (members of the selection joined end to end): the end-member byte, which
// ends are joined to selected members, and the unselected members joined at the others.
struct tagACD_SizeRemakeFlgPrm2 {
  B_FigNode* member = nullptr;
  uint8_t end = 0;
  uint8_t neighbourSel[4] = {0, 0, 0, 0};
  B_FigNode* outside[4] = {nullptr, nullptr, nullptr, nullptr};
  // 1 when the outside neighbour's end holds the member's W and H the other way round (the upper
  // elbow of a riser): it takes the new pair so too.
  uint8_t outsideTurned[4] = {0, 0, 0, 0};
};

int acmdSlattrStep502(tagBCD_IF_Item* item);
int acmdSlat2InitSelection(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlat2SelectionCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlat2PickSizeMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
bool acmdSlat2IsSizeGetKind(B_FigNode* member);
int acmdSlatSizeSelCheck(B_FigNode* member, void* picked);
// The page (0 to 11) of a member by its kind, -1 when it has none.
int acmdSlatPageOfBzi(B_FigNode* member);
// Sorts the host selection into the twelve kind lists; 0 when it cannot be read or is empty.
int acmdSlatSplitSelection(std::vector<B_FigNode*> lists[12]);
// The largest number of ends among a list's members, and of separately sized ends (a straight
// member or a refrigerant pipe has one size along it); 0 for a null list.
int acmdSlatListEndCount(const std::vector<B_FigNode*>* list);
int acmdSlatListSizeRows(const std::vector<B_FigNode*>* list);
// Builds the kind lists from the selection and fills the tab panel for them (keepValues 1 after
// a suspension: the values entered stay); 0 when the selection cannot be read or is empty.
int acmdSlatPrepareSizePanel(int keepValues);
// Appends a member to the batch, then the selected members joined to it, depth first.
void acmdSlatAddConnected(B_FigNode* member, const std::vector<B_FigNode*>& selection,
                          std::vector<tagACD_SizeRemakeFlgPrm2>* batch);
// Changes one member of a batch with the values of its own page (put into the pages the engine
// reads for the length of the call); 0 when the part engine refused a regeneration.
int acmdSlatChangeBatchMember(const tagACD_SizeRemakeFlgPrm2& item, int prevIndex,
                              const std::vector<tagACD_SizeRemakeFlgPrm2>& batch, std::vector<B_FigNode*>* changed,
                              std::vector<B_FigNode*>* differing, int flag);
int acmdSlatNextBatch(std::vector<B_FigNode*>* selection, std::vector<tagACD_SizeRemakeFlgPrm2>* batch);
int acmdSlatChangeBziSizePort(const tagACD_SizeRemakeFlgPrm2& item, int prevIndex,
                              const std::vector<tagACD_SizeRemakeFlgPrm2>* batch, std::vector<B_FigNode*>* changed,
                              std::vector<B_FigNode*>* differing, uint8_t allowConvert);
// A duct size raised to the size steps of initial settings `settings` (null: the current
// drawing's): rule 0 rectangular (two steps about one threshold, at least 75), rule 1 round
// (three steps about two thresholds, at least 50); a size off the steps goes up to the next step.
// In design mode a size of 0 stays 0. Any other rule gives the size as it is.
int16_t acmdSlatRoundDuctSize(const ZGB_CShoki* settings, int16_t size, int rule);
// The connections around a batch of step 502 brought in order; the joints the batch lost to
// members outside it (their ends still meet, their sizes no longer fit) are marked with the
// warning circle. The number marked: the step says so once after its last batch.
int acmdSlatUpdateConnectionsPort(const std::vector<B_FigNode*>& changed,
                                  const std::vector<tagACD_SizeRemakeFlgPrm2>& batch,
                                  std::vector<ZFG_CChkFlngPos>& flanges);
// Reads a member's end sizes into a page of the tab panel (row k the member's k-th end; rows past
// its ends stay): by its page, through the reads below.
void acmdSlatReadMember(B_FigNode* member, int page);
class ACD_SzChSelPip;
class ACD_SzChSelFlx;
class ACD_SzChSelRei;
// A rectangular duct's W and H per end (a turned end read the other way round) into the
// "角ダクト" page, or into the "丸ダクト" page when that page converts to rectangular and the
// size is picked for it.
void acmdSlatReadRectDuct(B_FigNode* member);
// A round duct's diameter per end into the "丸ダクト" page, or into the "角ダクト" page when that
// page converts to round and the size is picked for it.
void acmdSlatReadRoundDuct(B_FigNode* member);
// A pipe's size per end and its size class (its usage row) into a pipe page.
void acmdSlatReadPipe(B_FigNode* member, ACD_SzChSelPip* page);
// A flexible tube's size per end into its page, whose size list key becomes the tube's part code.
void acmdSlatReadFlexPipe(B_FigNode* member, ACD_SzChSelFlx* page);
// A refrigerant or copper tube's G and L per end into its page.
void acmdSlatReadReibPipe(B_FigNode* member, ACD_SzChSelRei* page);
// A sleeve's section into rows 1 and 2 of the "角スリーブ" or "丸スリーブ" page.
void acmdSlatReadRectSleeve(B_FigNode* member);
void acmdSlatReadRoundSleeve(B_FigNode* member);
// The tab panel of step 502 (null when not made), and the members whose size came out otherwise
// than asked at the last change.
ACD_SzChSel* acmdSlatTabPanel();
// Resets what step 502 remembers between runs (height base, bend options, the members to offer
// again) and deletes its panel (tests).
void acmdSlat2Reset();
std::vector<B_FigNode*>& acmdSlatDifferList();

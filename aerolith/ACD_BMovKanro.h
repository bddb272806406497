// The route drag of "bedit" step 503: with the host's machine-room option on, an in-line pipe
// fitting (a valve, a strainer, a flange) is dragged along the straight ranges of its pipe route
// and set into the straight of the range it is dropped on. The pipes it leaves are merged into
// one, the straight it lands on is split around it, and a fitting that is not made in the size
// of its new range is exchanged through the part exchange dialog.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "acmd_vrxgroup.h"
#include "bdl_dialog.h"
#include "forms.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"
#include "zbzi.h"

struct B_FigNode;
class Z_CBzi;
class Z_CChainInfo;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

// A straight stretch of the route along which the member may sit, oriented from the member's
// side A towards its side B.
struct tagACD_BMvKanroRange {
  B_FigNode* node = nullptr;   // a straight of the stretch (the member itself for its own range)
  tagRPT3 start{};
  tagRPT3 end{};
  int32_t word = 0;
};

// A member attached on one side of the moved member, in walk order.
struct tagACD_BMvKanroAttach {
  B_FigNode* node = nullptr;
  int16_t inner = 0;           // its connection facing the moved member
  int16_t outer = 0;           // its connection on the far side
  int16_t word = 0;
  int32_t range = -1;          // the range on which it lies when the walk reached it
  int32_t carried = 0;         // it moves with the moved member (flanges fixed to it)
  int32_t boundary = 0;        // the last carried member
  int32_t flange = 0;
  int32_t reducer = 0;
};

struct tagACD_BMvKanroSide {
  int16_t ctr = -1;            // the moved member's connection on this side
  CArray<tagACD_BMvKanroAttach> attach;
};

struct tagACD_BMvKanroBunki {
  B_FigNode* member = nullptr;
  B_FigNode* joined = nullptr;
  int16_t own = 0;
  int32_t chainWord = 0;
  int32_t table = 0;
  int32_t range = 0;
  int32_t side = 0;            // the side of the moved member the walk met it on
};

// The route-move object: made by the route test, deleted by the step.
struct tagACD_BMvKanroWork {
  B_FigNode* member = nullptr;
  int16_t zid = 0;
  tagRPT3 ref[2]{};            // the reference segment (unit length from the held point)
  tagRPT3 ends[2]{};           // the member's end points (side A, side B)
  tagRPT3 backEnds[2]{};       // the outer end points of the two sides after the move
  tagRPT3 outerBefore[2]{};    // the same before the move (where the straights beside it end)
  B_CFormVctPt formBefore;
  B_CFormVctPt formNew;
  double matrix[16]{};
  int32_t moveKind = -1;       // 0 in-line fitting, 1 reducer, 2 tee
  int32_t current = 0;         // current range
  int32_t sideIndex = 0;       // the side along which the member moves
  int32_t sizeLacking = 0;     // the chosen part is not made in the new range's size
  CArray<tagACD_BMvKanroRange> ranges;
  tagACD_BMvKanroSide side[2];
  CArray<tagACD_BMvKanroSide> sides;
  int32_t refMode = 0;         // 0 the first form point, 1 end A, 2 end B is held
  std::string code;            // the member's part code
  std::string workCode;        // the part code chosen in the exchange; empty: the member's own
  uintptr_t tempFig = 0;       // the outline shown while the exchange runs
  B_CListForm outline;
  std::map<B_FigNode*, std::vector<uint8_t>> walked;
  int16_t newSize = 0;         // the size of the current range
};

// The route-move object of the step (none while no route drag is under way).
tagACD_BMvKanroWork*& acmdBMvKanroWork();
void acmdBMvKanroDelete();

// The route test on the picked member: 0 when the route drag is set up, BCD_CB_REFUSE when the
// member does not qualify (no object is left behind).
int acmdBMvRouteTest(B_FigNode* member);
// 1 when the segment rises or falls steeper than 80 degrees from the plan (a run the route drag
// does not follow).
int acmdBMvIsSteep(const tagRVCT3& seg);
// 1 for a tee of the kinds "T42S00", "T42L00", "T92S00", "T92L00" whose run is closed at its
// second end by a plug or a cap ("T01PLG", "T01CO1", "T01CO0").
int acmdBMvIsPluggedTee(B_FigNode* tee);
// Notes the connection through which the walk leaves `member` (entered at `entered`; for the moved
// member, the side the walk starts from) in the object's walked-connections map: 1 when the walk
// must stop after it (an end, another entry, nothing beyond, the moved member beyond, or a member
// beyond that is walked through already unless `allow`), 0 when it may go on.
int acmdBMvRouteMarkWalked(tagACD_BMvKanroWork& w, B_FigNode* member, int entered, int allow);
// The classifiers of the route walk, for a member met at `entered` (its port there) on the walk.
// An attachment record from the entry: the member, its entered and its leaving port (the other
// main port; -1 entered at a branch), the range; 1 when the walk can pass through it.
int acmdBMvAttachFromChain(B_FigNode* member, const tagRPT3& entered, int range, tagACD_BMvKanroAttach* at);
// 1 when the member moves with the moved member (a flange or reducer of two ends fixed to it, or
// to one carried before it: `prevCarried`; never for a reducer's move), its flags set.
int acmdBMvRouteCarried(const tagACD_BMvKanroWork& w, B_FigNode* member, int prevCarried, tagACD_BMvKanroAttach* at);
// 1 for a straight the walk follows (in a reducer's move, only one of the size walked in).
int acmdBMvRouteIsStraight(const tagACD_BMvKanroWork& w, B_FigNode* member, int16_t walkedSize,
                           tagACD_BMvKanroAttach* at);
// A flexible member met on the member's own range gives the range's side point the end of its
// first straight stretch from the joined end, no longer than its flexible limit; 1 (the walk
// stops there) for a flexible member, else 0.
int acmdBMvRouteFlexEnd(tagACD_BMvKanroWork& w, B_FigNode* member, int side, const tagRPT3& entered);
// 1 when the walk passes through the fitting into the next range.
int acmdBMvRoutePassable(const tagACD_BMvKanroWork& w, B_FigNode* member, int entered, int16_t walkedSize);
// Walks the branches recorded by the side walks (and those met on the way), each into a side
// record of the object's side array, each branch's chain table taken through its branch; 1, or 0
// when a chain cannot be taken.
int acmdBMvRouteWalkBranches(tagACD_BMvKanroWork& w, std::vector<tagACD_BMvKanroBunki>* branches,
                             std::set<B_FigNode*>* seen);
// The branch lookup: the table number of the first entry of the walk's chain table that holds
// `node`, stored into the branch record's table word (may be null) and answered; the number of
// entries, the record as it was, when none does.
int acmdBMvBunkiTableOf(B_FigNode* node, const Z_CChainInfo& chain, tagACD_BMvKanroBunki* branch);
// Fills the route-move object for its member; 1 when usable.
int acmdBMvRouteCollect();
// The member placed on the range nearest a cursor point (plan); 0 when placed.
int acmdBMvRouteDragUpdate(const tagRPT& cursor);
int acmdBMvRouteRubberCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The member rebuilt for the current range's size with the working part code; 1 on success.
int acmdBMvRouteResizeToRange();
// The preview of the drag: the member at its new form and what it carries on both sides, as the
// part engine would make them there (a carried member altered to the new size by a trial of the
// part engine), drawn into the object's outline; `asLines` (may be null) 1 when they could not be
// so drawn and stand as their lines instead. 1 when a preview was built, 0 without a route drag
// or a placed member.
int acmdBMvRoutePreview(int32_t* asLines);
int acmdBMvRouteTurn45();
int acmdBMvRouteReverse();
// 1 when the member fits into the current range; otherwise shows 0x5004013D and gives 0.
int acmdBMvRangeFits();
int acmdBMvKanroSizeLacking();
// 1 when the members carried on both sides of the member end in `size` (their last one, the
// size boundary, has it at its far end).
int acmdBMvSidesHaveSize(const tagACD_BMvKanroWork& w, int16_t size);
// The size the member takes on the current range: the range's, or its own within its own range
// and where the members carried on both sides end in the range's size.
int16_t acmdBMvTargetSize(const tagACD_BMvKanroWork& w);
// How many of the members carried on a side go with the member to the current range (from the
// first one outward).
int acmdBMvCarriedGoing(const tagACD_BMvKanroWork& w, int s);
// The route-move engine: -1 nothing to move, 1 done, 2 rolled back, 0 refused (ask again).
int acmdBMvDispatch();
int acmdBMvMoveFitting();
// The engine for a tee: moved like an in-line fitting, keeping its code and sizes; every member
// hanging on its branches moves with it (turned with it onto a range beyond a bend) and is joined
// again.
int acmdBMvMoveBranch();
// The engine for a reducer: 0 done (within its own stretch, or into another range, where the
// members it passes take the size of its other side), 2 given up (wound back).
int acmdBMvMoveReducer();
// The last step of a reducer's move: a reducer or elbow of the moved reducer's part family
// directly against it (on side A, else side B), in line and made in the sizes, takes its size
// step over when the user agrees (message 0x5004013F for a reducer, 0x50040140 for an elbow):
// it is made again with the moved reducer's far size at the touching end (reversed when only so
// made), the moved reducer is deleted and the member beyond it reaches the neighbour; a reducer
// left with one size at both ends is then taken out and its pipes joined. 1 merged, 0 not.
int acmdBMvMergeNeighbour(Z_CBzi& reducer);
// When the user lets a reducer's move stop before the fitting `index` of the members it passes
// (`list`, from the old place outward), a fitting not made in the new size: the straight just
// before the fitting (before its companion flange when it has one) takes the reducer, butted
// against the fitting, when it is not shorter than the reducer; the new form and the written-back
// end points of the route-move object are set for it, the straight handed out in `pipe` and the
// number of passed members before it in `kept`. 1 set, 0 refused with message 0x5004013D.
// Before a fitting a reducer passes is made again as another part: the flanges joined at its two
// ends are deleted and what lay beyond each closes up to the fitting (a straight re-formed to the
// flange's near face, another member bridged by a new pipe). 0 done, 1 nothing to do.
int acmdBMvDropOldFlanges(Z_CBzi& fitting);
// After that fitting is made again as the part `code`: when the part is flanged, a pair flange
// of its size at each of its two ends, the straight beyond (joined there, or one of `straights`
// ending on the end) cut back to make room; `last` (may be null) receives the outer face of the
// flange at `outPort`. 1 the part takes no flange, 0
// done, 2 refused (a member other than a straight beyond, or one no longer than the flange:
// message 0x5004013D), -1 a flange could not be made.
int acmdBMvAddFlanges(Z_CBzi& fitting, const std::string& code, int outPort, tagRPT3* last,
                      const std::vector<B_FigNode*>& straights);
int acmdBMvReducerStopBefore(int index, const std::vector<B_FigNode*>& list, Z_CBzi& reducer, B_FigNode* fitting,
                             B_FigNode** pipe, size_t* kept);

// Re-joining the neighbours (the routines the engines share). The group of a tee's branches is
// moved by the drag's rigid move and joined again (ventlib's branch group).
int acmdBMvGroupMove(const ACC_CmpMvMap& moved, const tagRPT3& carry);
int acmdBMvGroupRejoin(const std::vector<tagACC_CmpReJointNodeInfo>& joints);
int acmdBMvRejoinOldPlace(int reducerFlag);

// One branch of a moved tee and what follows it: the members moved with it and their joints to
// figures that stay, the start member's ports the collection never passes, the member the group
// starts at (the tee itself, or the last flange or reducer fixed at the branch port), whether the
// group holds a branch, the tee's port the branch leaves from (-1: every branch of the tee) and
// whether the group starts beyond such a chain of flanges and reducers.
struct tagACD_BMvBranchGroup {
  ACC_CmpMvMap moved;
  std::vector<tagACC_CmpReJointNodeInfo> joints;
  std::set<int32_t> stops;
  Z_CBzi start;
  int32_t hasBranch = 0;
  int32_t branchCtr = -1;
  int32_t chain = 0;
};
// Fills the two branch groups of a tee: a group per branch port whose flanges or reducers form a
// chain (starting beyond it), then, with one such group on a tee of four ports, a group from the
// tee for its other branch; with no chain at all one group from the tee for every branch.
void acmdBMvBranchGroupsCollect(Z_CBzi tee, tagACD_BMvBranchGroup groups[2]);
// The chain of flanges and reducers at a branch port of a moved member, to be carried with it:
// the port, its new and old size, where the first carried member's facing port must end up, the
// carry (from the port's point as asked to the re-formed member's), the port's shift line, and
// the member joined at the port with its port facing the moved member.
struct tagACD_BMvPortChainReq {
  int32_t flange = -1;
  int16_t newSize = 0;
  int16_t oldSize = 0;
  tagRPT3 target{};
  tagRPT3 carryStart{};
  tagRPT3 carryEnd{};
  tagRVCT3 shift{};
  int16_t startCtr = 0;
  B_FigNode* start = nullptr;
};
// Carries the chain: each flange or reducer is moved with the drag and the carry, made in its own
// sizes (both the port's new size when the size changed) and set onto the target (the next one on
// the previous one's far port), `line`'s end moved along by as much as it grew; where the size
// changed a reducer and everything after it in the chain are deleted, their lengths summed into
// `deleted`. `carried` receives the last member carried and `tapIndex` its far port (null, -1 for
// none).
void acmdBMvCarryPortChain(Z_CBzi member, tagACD_BMvPortChainReq req, tagRVCT3* line, double* deleted,
                           B_FigNode** carried, int32_t* tapIndex);
// Where a port of the member (every port, or those in `ports`) meets a neighbour of another size
// (seen through a flange when `flangeFlag` and the neighbour is one, or when the neighbour is the
// flange of a flanged part), a reducer is set between them; a reducer already there is taken out
// and made again for the sizes that meet now. 1.
int acmdBMvFixPortSizes(Z_CBzi& member, const std::set<int>* ports, int flangeFlag);
int acmdBMvFixPortSizesOfNode(B_FigNode* node, const std::set<int>* ports);
int acmdBMvPlaceInRange(int lengthCheck);
// The pair flanges of a flanged part code at the member's two ends, the straights beyond cut back.
int acmdBMvMakeEndFlanges(const std::string& code);
// Before a flanged fitting is exchanged for another part (a working part code is chosen and the
// fitting's own code is a flanged part): the flange carried first on each end is deleted, its
// sheet noted in `sheets` (end A, end B, centre 3; null for none) and, with `remove`, its
// attachment taken off the side; on a three-port fitting a flange at its third port with nothing
// or a straight beyond it goes too, its outer line handed out in `ctr3Line`. 1.
class Z_CBzi;
struct BGB_CSheet;
int acmdBMvRemoveEndFlanges(Z_CBzi& part, int remove, tagRVCT3* ctr3Line, BGB_CSheet* sheets[3]);

// The part exchange for the member: the chosen code through `code`; -1 cancelled, else 0 or 1.
int acmdBMvPartExchange(B_FigNode* member, std::string* code);
// Nonzero when the part named by `code` (the member's own when empty) is not made in `size`;
// sets the object's size-lacking flag.
int acmdBMvAskSwap(B_FigNode* member, int16_t size, const std::string& code);
int acmdBMvCheckSizeLacking(B_FigNode* member, int16_t size, const std::string& code);

// The rigid move of the drag (a 4 x 4 matrix, row major): direction `from` turned onto `to` about
// `pivot`, and the pivot moved to `at`.
void acmdBMvRigid(const tagRPT3& from, const tagRPT3& to, const tagRPT3& pivot, const tagRPT3& at, double m[16]);

// The choice asked when the part chosen for a moved valve is not made in the size.
constexpr int ACD_BMOV_NOSIZE_TEMPLATE = 4666;
enum : int {
  IDC_BMOV_NOSIZE_AGAIN = 3850,
  IDC_BMOV_NOSIZE_SECOND = 3851,
  IDC_BMOV_NOSIZE_END = 3852,
  IDC_BMOV_NOSIZE_ICON = 3853,
};
class ACD_CBMovKanroNoSize : public BDL_CDialog {
 public:
  ACD_CBMovKanroNoSize(int32_t kind, CWnd* parent);
  int32_t m_nKind;            // 1 valve move, 2 reducer move
  int32_t m_nResult = -1;     // 0 choose the part again, 1 the second button, 2 stop
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnAgain();
  void OnSecond();
  void OnEnd();
  DECLARE_MESSAGE_MAP()
};

// The inputs 2 to 5 of step 503 (the route drag) for one event of phase 1200: the input the step
// goes on to (6: the work phase). `input` is the current input, `event` the host's event word.
int acmdBMvRouteInput(int input, uint32_t event, const tagRPT& point);

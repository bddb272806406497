// The refrigerant command's records and services that the route command's member connection
// step shares: the refrigerant route work block, the refrigerant size bar, the start reader, the
// route solver that lays the lines between a start and an end, the cursor follow, the clean-up of
// back-tracking points, the pipe sizes and the flexible-duct selection dialog.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACC_ReibaiBranch.h"
#include "Acd_RotD.h"
#include "adl_dialog.h"
#include "bdl_button.h"
#include "bliCAEAR.h"
#include "forms.h"
#include "geomtypes.h"

class ACC_CReibaiRunEnd;
#include "stepkit.h"

class ACC_CReibaiBunki;
struct tagZFG_BziGetSizeParm;

// The refrigerant route work block (route step 504 and the refrigerant piping command each own one).
struct tagACD_ReibaiWork {
  std::vector<B_CFormVctPt>* lines = nullptr;   // the point-list array: one form per pipe line
  B_CFormVctPt* routePts = nullptr;             // the run's centre-line
  B_CFormVctPt* varEquip = nullptr;             // saved variants: equipment start, plain, branch
  B_CFormVctPt* varPlain = nullptr;
  B_CFormVctPt* varBranch = nullptr;
  B_CAEAR<uint8_t>* ptFlags = nullptr;          // one flag a point: 1 fixed by the user, 0 made
  B_CAEAR<uint8_t>* flagsEquip = nullptr;
  B_CAEAR<uint8_t>* flagsPlain = nullptr;
  B_CAEAR<uint8_t>* flagsBranch = nullptr;
  B_FigNode* joinedNode = nullptr;              // a refrigerant pipe that the run continues (re-shaped)
  B_FigNode* startEquipment = nullptr;          // unit at the run's start (`startTap` its port)
  int32_t startTap = -1;
  B_FigNode* branchStart = nullptr;             // the member the route starts at (anchor)
  B_FigNode* memberNode = nullptr;              // pipe the run ends on (it gives way to the run)
  B_FigNode* equipNode = nullptr;               // unit at the run's end
  int32_t tapIndex = -1;                        // its port the run ends at
  B_FigNode* endNodes[2] = {nullptr, nullptr};  // further end-side nodes
  B_FigNode* startResult = nullptr;
  B_FigNode* endResult = nullptr;
  int32_t atHead = 0;                           // 1: the run grows at its first point
  int32_t reversedSaved = 0;
  int32_t keepHit = 0;                          // last route result: -1 error, 0 nothing, 1 the run ends
  int32_t endSide = 1;
  tagRPT3 startPick;
  tagRPT3 endPick;
  double lastPick[2] = {0, 0};
  double refPoint[2] = {0, 0};
  ACC_CReibaiBranch* startBranch = nullptr;
  ACC_CReibaiBranch* endBranch = nullptr;
  int32_t startOnEquip = 0, endOnEquip = 0;
  int32_t startVariants = 3, endVariants = 3;
  int32_t startTapChoice = 0, endTapChoice = 0;   // kept across runs of the step
  int32_t startKit = 0;
  tagRPT3 startLead[2];
  double kitPoint[2] = {0, 0};
  int32_t startIsKit = 0;
  int16_t zid = 0, pickWord = 0;                // window of the run and the word of its pick
  uint8_t returnBend = 0;                       // 0 "９０返し", 1 "４５返し", 2 "任意"
  uint8_t optionCounter = 0;
  uint8_t optionToggle = 1;
  double work1[2] = {0, 0};
  double work2[2] = {0, 0};
  int32_t offLine = 0;
  int32_t equipLead = 1;
  uint8_t solverState = 0;                      // 2: the solver refused the last change
  int32_t undoPending = 0;
  BGB_CSheet* sheet = nullptr;                  // sheet the run is drawn on
  tagBCD_PickRec* startPickRec = nullptr;
  tagBCD_PickRec* endPickRec = nullptr;
  int16_t startSizeWord = 0, endSizeWord = 0;
  tagRPT3 startDir;                             // the way the route leaves its start (zero: free)
  ACC_CReibaiBunki* startTakeOut = nullptr;     // owned: the branch a start on a pipe's body makes
  ACC_CReibaiBunki* endTakeOut = nullptr;       // owned: the branch an end on a pipe's body makes
  double levelOffset = 0;                       // the route's rise (drop) above its start when laid

  // The refrigerant command's own run state (route step 504 leaves it alone).
  int16_t suspendZid = 0, suspendWord = 0;      // window id and host word kept while suspended
  uint8_t noRouteBarAtStart = 0;                // 1: no route-family bar was open at the start
  B_FigNode* kitEquipment = nullptr;            // branch kit placed by a kit start
  int32_t candidateSkip = 3;                    // kit orientation chosen by the pattern key (step 502)
  int32_t candidateIndex = 3;                   // kit port the run leaves from (0 to 3)
  struct Candidate {
    tagRPT3 point, out;                         // connection point, and the take-out length out
    bool free = false;                          // the port is not joined
  } candidates[4];
  int32_t equipMoved = 0;                       // 1: the end unit was moved to the run's level
  int32_t startEquipMoved = 0;                  // 1: the start unit was moved to the run's level
  int32_t kitPlaced = 0;                        // 1: the kit start's placement is not laid yet
  uint8_t sizeAnswer = 0;                       // the run's size question: 0 not asked, 1 yes
  int32_t startBranchUsed = 0;                  // the run starts at a branch on a pipe's body
  int32_t startBranchPending = 0;               // 1 from the start pick until the start's branch
                                                // is made in the drawing
  int32_t startBranchIsKit = 0;                 // that branch is a branch kit
  int32_t endBranchUsed = 0;                    // the run ends at a branch on a pipe's body
  int32_t endBranchIsKit = 0;                   // that branch is a branch kit
  intptr_t tempMark = 0;                        // temporary mark of the run's end point
  B_FigNode* startFitting = nullptr;            // branch fitting made at the run's start
  B_FigNode* endFitting = nullptr;              // branch fitting made at the run's end
  uint8_t approachOnSegment = 0;                // 1: the last connection approached stands vertical
  tagRPT3 connectPt{};                          // the point the run was last brought onto
  tagRPT3 keptEnd{};                            // the run's fixed end kept by an approach
  int32_t sideToggle = 1;                       // which way a run turns onto a pipe's end (the
                                                // run's key 0xD0001 flips it and lays the turn again)
  B_CFormVctPt* savedRoutePts = nullptr;        // the run's points and flags before the pick being
  B_CAEAR<uint8_t>* savedPtFlags = nullptr;     // taken: a refused pick puts them back

  // What the per-pick route engine (`acmdReibRouteToPick`) carries from one pick to the next.
  B_FigNode* takeOutNode = nullptr;             // pipe of the run's last branch take-out
  B_FigNode* branchPipeNode = nullptr;          // refrigerant pipe the run's end branches off
  int32_t startBranchPhase = 0;                 // 0 no branch, 1 started, 2 and more: orientation + 2
  int32_t endBranchPhase = 0;
  int32_t endBranchOrientation = 0;             // orientation the end's branch is set up with
  tagZFG_BziGetSizeParm* savedHit = nullptr;    // owned: the last hit, reused while kept
  int16_t savedHitKind = 0;                     // its kind; 0: none (the next pick is queried)
  B_FigNode* targetNode = nullptr;              // with `targetGiven` the hit query runs on this
  int32_t targetGiven = 0;                      // member instead of the figure under the pick
  uint8_t bendMode = 0;                         // the bar's return-bend choice last seen
  uint8_t bendCycle = 0;                        // turns of the pattern key since that choice
};
// The rise or drop leg a run's next point gets (0 straight, 1 at 45 degrees, 2 any), from the
// bar's return-bend choice and the pattern key's turns: a choice other than the one last seen
// starts the turns again; with "任意" (2) the turns go 2, 0, 1; with the other two one turn takes
// the other of them. A run of its start alone takes the straight leg unless the leg is 2.
int acmdReibBendKind(tagACD_ReibaiWork* w, int setting, bool singlePoint);
// The pattern key's turn of the bend: after 1, or after 2 with "任意", it comes back to 0.
void acmdReibNextBend(tagACD_ReibaiWork* w);
// A temporary mark of a point in a drawing: a small cross, 2 mm on paper at the scale of the
// drawing's sheet. The display's handle, 0 when nothing could be shown.
intptr_t aclDspTempPoi(int16_t zid, double x, double y);
// Clears the four kit port candidates of a run.
void acmdReibaiClearCandidates(tagACD_ReibaiWork* w);
// A plan segment made its own direction: the end becomes the vector from the start, the start
// (0, 0). The record given is answered.
tagRSEG* acmdReibaiSegToVector(tagRSEG* seg);

// Frees what the block holds; with `keepTaps` the two tap choices survive the clearing.
void acmdReibaiWorkReset(tagACD_ReibaiWork* w, bool keepTaps);
// Creates the block's containers: the point-list array, the four forms, two branch objects, four
// flag arrays (growth 20 and 10) and two pick records; variant counters 3, end-side and
// equipment-lead flags 1, size words 0.
void acmdReibaiWorkCreate(tagACD_ReibaiWork* w);
// Empties the forms and flag arrays and clears the start state.
void acmdReibaiWorkClearStart(tagACD_ReibaiWork* w);
// Copies a form with its flag array into another pair.
void acmdReibaiCopyVariant(const B_CFormVctPt* from, const B_CAEAR<uint8_t>* fromFlags, B_CFormVctPt* to,
                           B_CAEAR<uint8_t>* toFlags);

// ---- the refrigerant size bar ---------------------------------------------------------------
enum : int {
  IDC_REIB_LINES = 1042,      // line composition
  IDC_REIB_BEND = 3114,       // return-bend choice
  IDC_REIB_BOKI = 3639,       // annotation choice
  IDC_REIB_CONN = 1817,       // the connection choice
  IDC_REIB_GAS = 1665,        // gas size
  IDC_REIB_LIQUID = 1666,     // liquid size
  IDC_REIB_SYSTEM = 1041,     // refrigerant system (a usage row of the drawing)
  IDC_REIB_FL = 3150,         // level (FL) of the bar's FL slot
  IDC_REIB_UP = 1819,         // design mode: one level step up
  IDC_REIB_DOWN = 1820,       // design mode: one level step down
  IDC_REIB_NOCONN = 1815,     // the other connection choice
  IDC_REIB_KIT = 3489,        // the branch kit button: the next run starts at a kit
  IDC_REIB_KIND = 1039,       // run kind: another kind switches to the route command
};
// Keyed messages of the bar's size check.
enum : uint32_t {
  ACD_MSG_REIB_NOT_NUMBER = 0x50040046,   // a size field is empty or no number
  ACD_MSG_REIB_BAD_SIZE = 0x5004001e,     // a size below zero
  ACD_MSG_REIB_GAS_SMALLER = 0x5004000a,  // gas and liquid pair with a gas size below the liquid size
  ACD_MSG_REIB_ONE_ZERO = 0x500400db,     // design mode: one size of the pair is 0
  ACD_MSG_REIB_NO_SYSTEM = 0x50040018,    // the drawing has no refrigerant usage row
};
constexpr int ACD_BZISIZEREIBAI_TEMPLATE = 4552;

class ACD_BziSizeReibai : public ADL_CDialog, public Acd_RootBaseDlg {
 public:
  ACD_BziSizeReibai(HWND parent, int flag);
  ~ACD_BziSizeReibai() override;
  BOOL DestroyWindow() override;

  uint8_t lineComposition = 18;   // 16 "ガスのみ", 17 "液のみ", 18 "ガス・液"
  int32_t returnBend = 0;         // 0 "９０返し", 1 "４５返し", 2 "任意"
  uint8_t connectChoice = 1;      // 1 shows "通常接続", 0 "接続なし"
  int16_t heightIndex = 0;        // the FL slot (0-19) of the settings the bar's level is kept in
  int32_t runKindSwitch = 1;      // 1: the run-kind list may switch to the route command
  int32_t windowExists = 0;
  std::vector<uint8_t> upDown;    // the UP/DOWN history
  uint8_t dragKit = 0;            // 1: the next start of a run places the branch kit (kit button)
  // The sizes the two fields edit, one slot each by the line composition (`GetSizeTargets`): the
  // pair's gas and liquid size, the gas-only and the liquid-only size, and a spare slot that takes
  // the field a one-pipe composition leaves unused (0 at first). A refused pair goes back to them.
  double gasSize = 0;
  double liquidSize = 0;
  double gasOnlySize = 0;
  double liquidOnlySize = 0;
  double spareSize = 0;
  int32_t gasValid = 0;           // 1 while the field last read as a usable size
  int32_t liquidValid = 0;

  // The slots the gas and the liquid field edit: gas only (16) the gas-only size and the spare
  // slot, liquid only (17) the spare slot and the liquid-only size, and any other composition
  // becomes the pair (18): the gas and the liquid size.
  void GetSizeTargets(double** gas, double** liquid);
  // The sizes the two fields hold (their slots' values).
  void FieldSizes(double* gas, double* liquid) const;
  // A size field's list item chosen, or its text typed: the size goes into the field's slot and,
  // when usable, into the settings' size of the line composition (the pair: the first two gas or
  // liquid sizes; gas only the single gas size, liquid only the single liquid size). A typed text
  // that is no number, below 0 or above 32767, and in the pair a gas size below the liquid size or
  // one field 0 with the other not, leaves the field invalid and the settings as they were.
  void OnSizeSelected(int id);
  void OnSizeEdited(int id);

  // Reads the two size fields and checks them as a pair for the line composition, with the
  // messages; on success the sizes are kept and written to the system settings (1), otherwise
  // the focus goes to the field at fault (0). A gas and liquid pair whose gas size is below its
  // liquid size puts both fields back to the sizes last accepted.
  int ApplySizes();
  // The two size fields as they stand, without messages and without keeping them: false when a
  // field is empty, no number or out of range, or (gas and liquid) the pair would be refused or
  // take a default for a size of 0.
  bool ReadSizes(double* gas, double* liquid);
  // Shows the kept sizes in the two fields.
  void ShowSizes();
  // Takes the line composition and the sizes of a member the run continues: shown on the bar,
  // kept and written to the system settings as they are.
  void TakeMemberSizes(uint8_t composition, double gas, double liquid);

  // The annotation choice from the drawing's annotation mode (0: the current drawing): mode 0
  // shows "傍記なし" and turns the temporary display off, 2 "本表示" with the display on, 1
  // "仮表示"; any other mode is rewritten as 1 with the display on.
  void ShowAnnotationMode(int16_t zid);
  // The system list can be chosen from exactly when the current drawing's usage is not locked.
  void UpdateSystemLock();
  // The level field: 1 disables it, anything else enables it.
  void EnableFLEdit(int flag);
  // The FL slot of the settings the bar's level is kept in (0 to 19), and choosing another one
  // (the level field shows that slot's level).
  int16_t GetHeightIndex() const;
  void SetHeightIndex(int16_t index);
  // The line composition chosen in the list (item 0 gas only, 1 liquid only, 2 the pair): the
  // field of the pipe left out is disabled and shows 0, the other shows the settings' size of
  // that composition (inserted into its list when the list lacks it).
  void OnSelPipeMode();
  // Selects the list item of a line composition (16, 17; anything else is the pair) and takes it.
  void SelectPipeMode(uint8_t mode);
  // The two size lists from the settings' lists ("%.1f", each text once); the fields select the
  // kept sizes, or the first size of the list when theirs is not listed.
  void FillSizeCombos();
  // Sets a size field to a size: the item of that text is selected, or, when the list lacks it
  // and 0 <= size < 32767, the size is put into the settings' list in order and into the field's
  // list at the same place (with `insert`; without it the text is only written); the field's
  // size becomes it. 0 for a size out of range (nothing changes).
  int SetComboSize(int id, double size, bool insert);
  // The sizes in the fields at the bar's closing go back into the settings when they are a
  // usable pair: the sizes of every slot, the size of each one-pipe composition, the sizes'
  // places in the two lists (a size the list lacks is put in order).
  void SaveSizes();
  // Design mode steps the level with UP and DOWN: the level field, the annotation and the return
  // bend lists are hidden and the two buttons shown; otherwise UP and DOWN are hidden.
  void LayoutForSekkeiMode();
  // Keeps the drag byte; with 0 the image that followed the pointer is taken away.
  void SetDragSuspended(uint8_t value);
  // The run-kind list: the last item (冷媒管) is this bar's own kind; another item switches to the
  // route command of that kind at the pending point, or the list goes back when that fails.
  void SwitchRunKind();
  // Empties the UP/DOWN history and appends the start mark 254.
  void ResetUpDownPoints();

  // The system list: the drawing's usage rows of the refrigerant kind (21) that are in use; the
  // row of the current refrigerant usage is selected (else the first, which becomes the current
  // usage). 0 (with message 0x50040018 unless quiet) when the drawing has none.
  int FillSystemCombo(int16_t zid, bool quiet);
  // The selected row becomes the current usage and its default level the FL of the bar's slot.
  void OnSelSystem();
  // The FL of the bar's slot, and setting it (shown in the level field).
  double Level() const;
  void SetLevel(double fl);
  // The level steps of design mode: each section of the run may be raised or lowered by one
  // level step of the drawing's settings at most; the head section cannot move.
  void ResetSteps();
  void PushStep();
  int PopStep();   // -1 when no section can be taken back
  void StepUp();
  void StepDown();
  // The rise (above 0) or drop of the current section by its level steps, in millimetres.
  double StepOffset() const;
  // Shows the button of the connection choice (1 "通常接続", 0 "接続なし").
  void ShowConnectButtons();

  std::vector<int16_t> systemRows;   // usage row of each system item
  std::vector<int8_t> steps;         // level step of each section in design mode (-2 the head)
  BDL_CButton kitButton{"aerolith.DLL"};   // the branch kit button, showing the kit's picture

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
// The sizes and level a run takes from what it starts on, through the bar: the usage becomes the
// current refrigerant usage, the run type the bar's line composition, the level (a height of the
// sheet) the FL of the bar's FL slot, and the sizes those of the run type (16 the single gas size,
// 17 the single liquid size, else all four of each); the bar shows them. 0.
int acmdReibApplySizes(ACD_BziSizeReibai* bar, int16_t usage, uint8_t runType, BGB_CSheet* sheet, double level,
                       double gas, double liquid);
// The initial settings of a drawing (0: the current drawing); none for a drawing the host does
// not know.
ZGB_CShoki* acdShokiOfZid(int16_t zid);
// Redraws a window at once and gives the focus back to the host's command window (else its main
// window); the window that had the focus before.
HWND acdRedrawAndFocusMain(HWND wnd);
// The refrigerant command's run is dropped: its points, flags, branch take-outs and ends go (the
// containers stay), a unit or kit moved for it is put back, the fittings it made take the sizes of
// their pipes and the pick snapshots are released.
void acmdReibFreeWork();
// The back callback of the command's point inputs: takes the last pick back (the run, the bar's
// sizes and the settings' sizes as they were before it; a unit moved for it goes back). Always 0.
int acmdReibBackStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The four ports of a branch kit as starts of a run: each port's connection point and the point
// the take-out length out from it along the port, and whether the port is free. The last port
// that is joined, -1 when none is, -2 when the figure is no kit with four ports.
int acmdReibKitPorts(B_FigNode* kit, tagACD_ReibaiWork::Candidate out[4]);
// The branch kit of the drawing's refrigerant settings on the level refrigerant pipe picked in
// the kit placement step, at a point of it, turned by the run's candidate: with a list its
// outline goes into the list (the preview), without one it is placed in the drawing and cut into
// the pipe. -1 when the kit cannot stand there or cannot be made, 0 otherwise.
int acmdReibaiPlaceKit(double x, double y, double z, int16_t zid, B_CListForm* list, BGB_CSheet* sheet);
// The kit placement step's preview while the pointer moves: the kit where it would stand at the
// pointer. -1 when the kit cannot be built there.
int acmdReibaiDragStartBranch(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The refrigerant command's run (the kit placement step shares its kit orientation with it).
tagACD_ReibaiWork& acmdReibaiWork();
// Whether the refrigerant piping command waits for the start of a run (its kit button acts only
// then).
bool acmdReibaiAwaitingStart();
// The image of the branch kit that follows the cursor while the kit button waits for the pipe
// end picked: the kit of the drawing's refrigerant settings, drawn at the point (started again
// at each press). -1 when the image cannot be started; the point input then asks for the kit's
// place.
int acmdReibaiDragStart(int16_t zid, double x, double y, double z);
// The level of the refrigerant system chosen in the bar (its usage row's default level) becomes
// the settings' FL at the bar's FL slot, which the bar shows; 0.
int acmdReibaiApplySystemLevel(ACD_BziSizeReibai* bar);

// ---- the route --------------------------------------------------------------------------------
// The refrigerant pipe line part.
constexpr const char* ACD_REIBAI_PIPE_CODE = "ZCU1HFK001";
// Whether a figure is a live refrigerant pipe (the line part).
bool acmdReibIsLinePart(B_FigNode* node);
// The host's size query of a member (zfigBziGetSize with the mode and ends given); for a unit
// (figure 0x50120) that answers as a port, 32766 when none of its refrigerant ports (families
// 0x3000 and 0x2000) is free.
int16_t acmdReibaiSizeWithTaps(B_FigNode* member, int mode, int ends, tagZFG_BziGetSizeParm* query);
// Kinds of a refrigerant pick.
enum : int16_t {
  ACD_REIB_PICK_FREE = 0,         // a free point (no member, or a unit without a free port)
  ACD_REIB_PICK_END0 = 2,         // within the take-out length of a refrigerant pipe's first end
  ACD_REIB_PICK_END = 3,          // within the take-out length of its other end
  ACD_REIB_PICK_BODY = 7,         // on a refrigerant pipe's body, farther from its ends
  ACD_REIB_PICK_UNIT = 0x7FFF,    // on a unit with a free refrigerant port
};
// What a pick of a run's start (`acmdReibPickFirst`) or of its further points (`acmdReibPickNext`)
// meets, as one of the kinds above; the size query of the pick goes into `query`.
int16_t acmdReibPickFirst(B_FigNode* node, const tagRPT3& at, int16_t zid, tagZFG_BziGetSizeParm* query);
int16_t acmdReibPickNext(B_FigNode* node, const tagRPT3& at, int16_t zid, tagZFG_BziGetSizeParm* query);
// Reads a refrigerant start at a pick (a refrigerant pipe's end or an equipment figure's free
// refrigerant port) into the block; 0 when the pick cannot start a refrigerant route.
int acmdReibStartFromMember(tagBCD_PickRec* pick, int16_t* sizeWord, tagACD_ReibaiWork* w, ACD_BziSizeReibai* bar);
// Whether the route starts on the branch a start on a pipe's body put there (not on the plain
// variant, which re-shapes the pipe from its end nearer the pick).
bool acmdReibaiStartBranchUsed(const tagACD_ReibaiWork* w);
// The same for the branch an end on a pipe's body puts there (the end's plain variant, 1, meets
// the pipe at its end nearer the pick instead).
bool acmdReibaiEndBranchUsed(const tagACD_ReibaiWork* w);
// Whether the end of a pipe nearer a point is free.
bool acmdReibaiFreeEndNear(B_FigNode* pipe, const tagRPT3& at);
// Steps a start on a pipe's body to its next variant: 1 the plain variant (only when the pipe's
// end nearer the pick is free), 2 the branch, 3 the branch turned the other way along the pipe.
void acmdReibaiStepStartVariant(tagACD_ReibaiWork* w);
// The free refrigerant port of a unit that a tap choice names: choice 0 the tap a pick takes
// (`acmdReibChooseTap`), the further choices round the other free ports nearest first; its tap
// number (the entry into `out`), -1 when none.
struct ZFG_PortEntry;
int acmdReibaiUnitTap(B_FigNode* unit, const tagRPT3& at, int choice, ZFG_PortEntry* out);
// The free refrigerant tap of a unit that a run takes at a pick: free taps of the copper or the
// pipe kind (0x3000, 0x2000), searched in six passes of which the first that finds one wins:
// (0) copper taps, of the refrigerant usage 21 when `usageCheck` is on; (1) any tap of that
// usage (any tap at all without the check); (2) copper taps of no usage (254); (3) taps of no
// usage; (4) copper taps; (5) any tap. A tap whose port figure carries no usage stands every
// pass's test. Within a pass the tap nearest the pick in plan wins, on equal distance the one of
// the greater tap number. The tap's entry into `out` (when given); -1 when the unit has none.
int acmdReibChooseTap(B_FigNode* unit, const tagRPT& at, bool usageCheck, ZFG_PortEntry* out);
// Before the run changes a member's sizes: 1 when the member's composition, usage and own sizes
// are the run's already, or the run said yes before; else, with `flag` 0, the question (0x500400EA
// for a member of state bit 0x1000, 0x50040125 on a drawing of branch kits, else 0x500400EC, with
// "冷媒管"): No gives 0 (the run's answer 2), Yes 2 (answer 1). With `flag` set a run that starts
// at equipment gives 2 at once; otherwise the change is told (0x50040104 with kits, else
// 0x50040105) and the answer is 1.
class Z_CBziComn;
int acmdReibConfirmSizeChange(Z_CBziComn* member, tagACD_ReibaiWork* w, ACD_BziSizeReibai* bar, int flag);
// Whether the drawing's settings ask a run to check the usage of a unit's tap: the usage is not
// locked and runs take their usage from what they start on.
bool acmdReibUsageCheckOn(BGB_CSheet* sheet);
// The usage a tap's port figure carries (the host's usage attribute of the port), -1 for none.
int acmdReibTapUsage(B_FigNode* unit, int tap);
// Lays the route from the start to the end pick: -1 error, 0 no route, above 0 the number of
// vertices; a refused change sets the solver state to 2. In design mode the route runs at the
// level of its start raised or lowered by the bar's level steps (kept in the block's level
// offset): the change stands after the start (out along the start's port or outlet by the
// take-out length first), and the change to the end's level before the end, both by the bar's
// return bend.
int acmdReibaiSolveRoute(tagACD_ReibaiWork* w, ACD_BziSizeReibai* bar, B_CFormVctPt* route, B_CAEAR<uint8_t>* flags,
                         double refX, double refY, int16_t zid, int16_t zid2, int32_t reversed, double* work1,
                         double* work2, int a, int b, int c, int d, int e);
// Moves the free end of the form to the cursor point (a change of level by a leg of the return
// bend, as the route solver lays it); 1 when it moved the end along the last leg
// or had nothing to do, else the result of adding the bends (0).
int acmdReibaiFollowCursor(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, double x, double y, double z,
                           int32_t reversed, int unused, int returnBend, int unused2, tagRPT* out,
                           const tagRPT3* leave = nullptr);
// Removes the middle points where the route turns back on itself.
void acmdRoutePtsDropBacktrack(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags);
// The take-out length of refrigerant runs on a sheet, in drawing units: the length on paper of
// the drawing's settings for the sheet's display scale, at the sheet's scale. A pick on a pipe
// this near its free end continues the pipe (farther in it branches off), and a run leaves a
// unit's tap with a stub of this length.
double acmdReibTakeOutLength(const BGB_CSheet* sheet);
// Rebuilds a refrigerant pipe along a new centre-line (`form`, its in-line middle points dropped):
// the part engine's first line (`atHead`: the run grows at its head) becomes the pipe's shape, the
// pipe takes the sizes of line composition `mode` and gets its annotation groups and omitted parts
// again; each further line of the pair becomes a pipe beside it on its sheet, joined, in its
// placement group and its hidden group. 1 done, 0 when the part engine yields no line or refuses
// the shape (the pipe is left as it was). `made` (may be null) takes the pipe and the new ones.
uint8_t acmdReibaiRebuildPipe(B_CFormVctPt* form, BGB_CSheet* sheet, uint8_t mode, uint8_t atHead, B_FigNode* member,
                              std::vector<B_FigNode*>* made = nullptr);
// Creates the refrigerant pipes of a centre-line on a sheet in the sizes of line composition
// `mode`, or rebuilds `member` along it when it is given and alive (`acmdReibaiRebuildPipe`).
// With `list` the pipes are only outlined into it (0). Otherwise every line becomes a pipe (a line
// the engine cannot make is skipped; none without the first), joined to its neighbours, the first
// last; 1 when the first pipe was made. `made` (may be null) takes the pipes made.
uint8_t acmdReibaiCreatePipes(B_CFormVctPt* form, BGB_CSheet* sheet, uint8_t mode, uint8_t atHead, B_CListForm* list,
                              B_FigNode* member, std::vector<B_FigNode*>* made = nullptr);
// Lays the run of the refrigerant command held pending by its running end: in the sizes and line
// composition the run was drawn with, on the run end's sheet (the window's by default), the pipe
// it continues rebuilt along it (not for a run leaving a kit of the kit button), the fittings at
// its ends noted to follow their pipes. 1 when a pipe was laid; `laid` (may be null) takes them.
uint8_t acmdReibaiCreatePending(ACC_CReibaiRunEnd* runEnd, std::vector<B_FigNode*>* laid = nullptr);
// Resizes a refrigerant member to the sizes of a line composition (`runType` 16 gas only, 17
// liquid only, others the pair): the member is made again in them, and the parts of it that
// were drawn omitted under other members are hidden again.
void acmdReibResizeMember(B_FigNode* member, double gas, double liquid, int16_t zid, uint8_t runType);
// Writes a refrigerant run's sizes into the connection record of an equipment's tap: kind 4
// (refrigerant), the usage classification of the run's first pipe (254 when it has none), the
// gas and the liquid size (tenths of a millimetre in the record). Nothing for dead equipment or
// a tap it does not have.
void acmdReibSetTapSizes(B_FigNode* equip, int tap, B_FigNode* firstPipe, const ZGB_CShoki* shoki, double gas,
                         double liquid);
// Adds a point at the head (`atFront`) or the tail of a run. With `checkHeight` and the point at
// another level than the end it joins, a leg first: mode 0 straight up or down at the end, mode 1
// at 45 degrees toward the point (a point nearer in plan than the height moves onto the leg's
// end). Every point added gets flag 0; the point indices of `marks` follow insertions at the
// head. `out` (when given) receives the plan position of the point beside the new end after a
// leg, else of the new end.
void acmdReibAddRunPoint(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& point, int atFront,
                         B_CAEAR<uint8_t>* marks, int mode, int checkHeight, tagRPT* out);
// Takes a run's active end to a point: a point on the end stretch's line (not behind its second
// point) moves the end there (1; `oldEnd` gets the end's former plan position, `marks` gets the
// moved point's index: at the head 0 with the others one up, at the tail count - 2); the end's
// own second point changes nothing (1); any other point is added with its legs through
// `acmdReibAddRunPoint` (0: the caller sets the new end's flag). An empty run stays as it is (1).
int acmdReibExtendEnd(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& point, int atHead,
                      B_CAEAR<uint8_t>* marks, int bendMode, int bendFlag, tagRPT* oldEnd);
// Drops the generated points (flag 0) at the run's active end: from that end inwards while the
// flags read before any removal are 0; a run of generated points only is emptied.
void acmdReibDropGenerated(B_CFormVctPt* routePts, B_CAEAR<uint8_t>* ptFlags, int atHead);
// The refrigerant run's engine for one pick: looks at what lies under the pick (or at
// `targetNode` when `targetGiven` is set; a kept hit is reused while `keepHit` or `savedHitKind`
// says so) and grows the run's active end onto it: onto the best free refrigerant tap of a unit
// (0x7FFF), square onto the body of a refrigerant pipe at the branch that will stand there (7),
// or onto the free end of a refrigerant pipe (2, 3). The hit's kind stays in `savedHitKind`.
// 1 the run ends on the pick; 0 nothing was done (no usable hit, the joined member again, the
// user declined, the join is refused); -1 the sheets cannot be joined (message shown,
// `savedHitKind` reset). `squareAfterBranch` squares the points next to a branch joined,
// `endMode` keeps (1) or restores (2) the end point, `dropGenerated` drops the generated points
// at the end first (and keeps a body pick off the foot), `noFootSnap` never snaps a body pick to
// the foot of the run's end; `routeMode` 1 is the route command's caller (no unit lift, no tap
// sizes into the settings).
int acmdReibRouteToPick(tagACD_ReibaiWork* state, ACD_BziSizeReibai* sizeBar, B_CFormVctPt* routePts,
                        B_CAEAR<uint8_t>* ptFlags, tagRPT pickPt, int16_t zid, int16_t pickWord, int atHead,
                        tagRPT3* connectPt, tagRPT3* keptEnd, int squareAfterBranch, uint8_t endMode,
                        uint8_t dropGenerated, uint8_t noFootSnap, int routeMode);
// How an approach treats the end point left after the generated points were dropped.
enum : uint8_t {
  ACD_REIB_END_PLAIN = 0,     // as it is
  ACD_REIB_END_KEEP = 1,      // copied out into the kept end
  ACD_REIB_END_RESTORE = 2,   // the kept end is written over it
};
// Brings the run's active end onto a connection (a unit's tap, a member's end): with
// `dropGenerated` the generated points at the active end go first (the end point left is kept
// or restored by `endMode`); the run then arrives along the connection's axis (the hit record's
// axis point p[0] to its connection point p[2]) over the lead-in length of the drawing's settings,
// changes level in front of the connection when it must, and ends on the target (flag 0, once).
// `connectPt` receives the target. 1 done, 0 when the connection's axis has no length.
int acmdReibApproach(tagACD_ReibaiWork* state, B_CFormVctPt* routePts, B_CAEAR<uint8_t>* ptFlags, int atHead,
                     tagRPT3* connectPt, tagRPT3* keptEnd, uint8_t endMode, uint8_t dropGenerated,
                     const tagRPT3* target, const tagZFG_BziGetSizeParm* hit);
// Brings a member's or a unit's refrigerant sizes in line with what is joined to it: a unit's (or
// branch kit's) port joined to a member takes that member's sizes and usage there; a member's end
// joined to another member takes that member's sizes at the joint (the first and the second end
// hand them on to the end after them too), and the member is made again when any differs.
// Nothing for a missing or dead figure.
void acmdReibSyncSizes(B_FigNode* node, int16_t zid);
// Drops the middle points of a run that lie on the straight stretch between their neighbours; the
// optional array holds point indices of the run (points that carry annotation leaders), which
// follow: an index of a dropped point goes, the indices after it move down one.
void acmdRoutePtsDropInline(B_CFormVctPt* form, B_CAEAR<uint8_t>* marks);
// The refrigerant sizes of a line composition: 16 the single gas size and 0, 17 0 and the single
// liquid size, any other the pair.
void acmdReibaiCompositionSizes(uint8_t composition, double* gas, double* liquid);

// The flexible-duct selection dialog is ACD_FlxSel (ACD_FlxSel.h).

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
#include "bliCAEAR.h"
#include "forms.h"
#include "geomtypes.h"
#include "stepkit.h"

class ACC_CReibaiBunki;

// The refrigerant route work block (route step 504 and the refrigerant piping command each own one).
struct tagACD_ReibaiWork {
  std::vector<B_CFormVctPt>* lines = nullptr;   // the point-list array: one form per pipe line
  B_CFormVctPt* route = nullptr;                // the route form
  B_CFormVctPt* varEquip = nullptr;             // saved variants: equipment start, plain, branch
  B_CFormVctPt* varPlain = nullptr;
  B_CFormVctPt* varBranch = nullptr;
  B_CAEAR<uint8_t>* flags = nullptr;            // vertex flags in step with the forms above
  B_CAEAR<uint8_t>* flagsEquip = nullptr;
  B_CAEAR<uint8_t>* flagsPlain = nullptr;
  B_CAEAR<uint8_t>* flagsBranch = nullptr;
  B_FigNode* startPipe = nullptr;               // a refrigerant pipe that the route re-shapes
  B_FigNode* startEquip = nullptr;
  int32_t startTap = -1;
  B_FigNode* branchStart = nullptr;             // the member the route starts at (anchor)
  B_FigNode* endPipe = nullptr;
  B_FigNode* endEquip = nullptr;
  int32_t endTap = -1;
  B_FigNode* endNodes[2] = {nullptr, nullptr};  // further end-side nodes
  B_FigNode* startResult = nullptr;
  B_FigNode* endResult = nullptr;
  int32_t reversed = 0;
  int32_t reversedSaved = 0;
  int32_t solverResult = 0;                     // -1 error, 0 nothing, above 0 a route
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
  int16_t zid = 0, zid2 = 0;
  uint8_t returnBend = 0;                       // 0 "９０返し", 1 "４５返し", 2 "任意"
  uint8_t optionCounter = 0;
  uint8_t optionToggle = 1;
  double work1[2] = {0, 0};
  double work2[2] = {0, 0};
  int32_t offLine = 0;
  int32_t equipLead = 1;
  uint8_t solverState = 0;                      // 2: the solver refused the last change
  int32_t undoPending = 0;
  BGB_CSheet* startSheet = nullptr;
  tagBCD_PickRec* startPickRec = nullptr;
  tagBCD_PickRec* endPickRec = nullptr;
  int16_t startSizeWord = 0, endSizeWord = 0;
  tagRPT3 startDir;                             // the way the route leaves its start (zero: free)
  ACC_CReibaiBunki* startTakeOut = nullptr;     // owned: the branch a start on a pipe's body makes
  ACC_CReibaiBunki* endTakeOut = nullptr;       // owned: the branch an end on a pipe's body makes
  double levelOffset = 0;                       // the route's rise (drop) above its start when laid
};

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
  int16_t heightIndex = 0;        // the host height value the bar uses
  int32_t windowExists = 0;
  std::vector<uint8_t> upDown;    // the UP/DOWN history
  uint8_t dragKit = 0;            // 1: the next start of a run places the branch kit (kit button)
  double gasSize = 0;             // the sizes last accepted (what the fields go back to)
  double liquidSize = 0;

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

  // The annotation choice from the drawing's annotation mode (0: the current drawing).
  void RefreshFromDrawing(int16_t zid);
  // Enables the bar for the current drawing.
  void EnableFromDrawing();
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

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
// Whether the refrigerant piping command waits for the start of a run (its kit button acts only
// then).
bool acmdReibaiAwaitingStart();
// The image of the branch kit that follows the cursor while the kit button waits for the pipe
// end picked (started again from the origin at each press).
void acmdReibaiKitDragStart();
// The default height of the usage of the bar into the host's height value at the bar's height
// index; 0.
int acmdReibaiPrepareBar(ACD_BziSizeReibai* bar);

// ---- the route --------------------------------------------------------------------------------
// The refrigerant pipe line part.
constexpr const char* ACD_REIBAI_PIPE_CODE = "ZCU1HFK001";
// Whether a figure is a live refrigerant pipe (the line part).
bool acmdReibIsLinePart(B_FigNode* node);
// Reads a refrigerant start at a pick (a refrigerant pipe's end or an equipment figure's free
// refrigerant port) into the block; 0 when the pick cannot start a refrigerant route.
int acmdReibaiReadStart(tagBCD_PickRec* pick, int16_t* sizeWord, tagACD_ReibaiWork* w, ACD_BziSizeReibai* bar);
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
// The free refrigerant port of a unit that a tap choice names: the ports nearest to the point
// first, the choice counted round them; its tap number (the entry into `out`), -1 when none.
struct ZFG_PortEntry;
int acmdReibaiUnitTap(B_FigNode* unit, const tagRPT3& at, int choice, ZFG_PortEntry* out);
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
// Writes the sizes of the line composition to a refrigerant pipe.
void acmdReibaiSetPipeSizes(B_FigNode* pipe, double gas, double liquid, int16_t zid, uint8_t composition);
// Writes a refrigerant run's sizes into the connection record of an equipment's tap: kind 4
// (refrigerant), the usage classification of the run's first pipe (254 when it has none), the
// gas and the liquid size (tenths of a millimetre in the record). Nothing for dead equipment or
// a tap it does not have.
void acmdReibSetTapSizes(B_FigNode* equip, int tap, B_FigNode* firstPipe, const ZGB_CShoki* shoki, double gas,
                         double liquid);
// Re-makes a refrigerant branch part with the sizes of the pipes at its ends.
void acmdReibaiFinishBranch(int16_t zid, B_FigNode* branch);
// The refrigerant sizes of a line composition: 16 the single gas size and 0, 17 0 and the single
// liquid size, any other the pair.
void acmdReibaiCompositionSizes(uint8_t composition, double* gas, double* liquid);

// The flexible-duct selection dialog is ACD_FlxSel (ACD_FlxSel.h).

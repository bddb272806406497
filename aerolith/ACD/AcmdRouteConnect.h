// Step 504 of the route command: two existing members joined by a new run. The step handler and
// its wizard record, the ordinary mode (ducts and pipes laid by the re-layout engine) and the
// refrigerant mode (the refrigerant route engine's lines between a refrigerant start and end),
// with the callbacks that preview the run while the cursor moves.
#pragma once
#include <cstdint>
#include "stepkit.h"

class ACD_BziSizeReibai;
class B_CFormVctPt;
struct tagACD_BziCreateParm;
struct tagACD_BziAttrRec;
struct tagACD_ReibaiWork;

// The step's wizard record: the host part only.
struct tagACD_RouteConnectRec {
  tagBCD_WIZD_Save host;
};
extern tagACD_RouteConnectRec acmdRouteConnectRec;

// Module state of the step (zero at load).
struct tagACD_RouteConnectState {
  int32_t refrigerant = 0;        // 1 while the first pick made the step a refrigerant connection
  int32_t startRefrPorts = 0;     // the equipment picked first has free refrigerant-capable ports
  int32_t startOtherPorts = 0;    // ... and free ports of another kind
  uint8_t branchAtSuspend = 0;    // the refrigerant settings' branch division at suspend
  uint8_t branchAtResume = 0;     // ... and at resume
  int32_t flexChoice = 0;         // the flexible-duct dialog's last choice
  int32_t previewFailed = 0;      // the refrigerant preview could not make its pipe parts
  int16_t startSize = 0;          // the size word of the refrigerant start pick
};
extern tagACD_RouteConnectState acmdRouteConnectState;

// Prompt numbers of the second input.
constexpr int16_t ACD_CONN_PROMPT_END = 0x4213;
constexpr int16_t ACD_CONN_PROMPT_END_CHOICE = 0x4239;

// Status words of the step.
constexpr int32_t ACD_CONN_BACK_TO_SECOND = 0x10000001;
constexpr int32_t ACD_CONN_RESTART = 0x10000000;

// Keyed messages of the step.
enum : uint32_t {
  ACD_MSG_CONN_REFUSED = 0x50040052,
  ACD_MSG_CONN_FLEX = 0x50040054,
  ACD_MSG_CONN_PARTS = 0x50040043,
};

// ---- the step and its callbacks -------------------------------------------------------------
int acmdRouteConnectStep(tagBCD_IF_Item* item);
// Callbacks of the three inputs (cursor moves): the start preview, the run to the end, the route.
int acmdRouteConnectShowStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteConnectTrackEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteConnectTrackRoute(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The refrigerant size bar of the step (null while the step does not run).
ACD_BziSizeReibai* acmdRouteConnectBar();
// Shows the refrigerant size bar (its sizes, line composition, return bend and, in design mode,
// UP and DOWN) while the step is a refrigerant connection, or hides it.
void acmdRouteConnectShowBar(bool on);
// Rewrites the prompt of the second input.
void acmdRouteConnectSetEndPrompt(int16_t prompt);
// The refrigerant route work block the step owns.
tagACD_ReibaiWork& acmdRouteConnectWork();

// ---- ordinary mode (each answers the status word of the event) ------------------------------
int32_t acmdRouteConnectFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int32_t acmdRouteConnectSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int32_t acmdRouteConnectThird(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int32_t acmdRouteConnectCreate(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Deletes the two preview figures of the work record and frees its two lists.
void acmdRouteConnectDropPreview();
// Frees the work record's two lists and the route state's piece array.
void acmdRouteConnectFreeLists();
// Draws a list as the temporary figure of a handle (colour entity) in a drawing; frees nothing.
void acmdRouteConnectDraw(int16_t zid, B_CListForm* list, intptr_t* handle, uint32_t colour);

// ---- refrigerant mode -----------------------------------------------------------------------
// The first pick on a refrigerant pipe; on an equipment figure (0 hands the pick back to the
// ordinary first input, which then takes the host kind and usage from the first free port).
int32_t acmdRouteReibaiStartPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, const tagBCD_PickRec& pick);
int32_t acmdRouteReibaiEquipStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, const tagBCD_PickRec& pick);
// The second and third inputs; a second-input answer of 0 leaves the pick to the ordinary mode.
int32_t acmdRouteReibaiSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int32_t acmdRouteReibaiThird(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The branch division changed while the step was suspended: the start is read again; 0 when
// it reads, else the status word to answer.
int32_t acmdRouteReibaiRereadStart(tagBCD_WIZD_Save* rec);
// Lays the solved route again when the bar's level steps changed since it was laid (design mode).
void acmdRouteReibaiFollowSteps();
// The going back from the third input that both modes share (0x10000001).
int32_t acmdRouteConnectBackToSecond(tagBCD_WIZD_Save* rec);
// The same for the refrigerant mode: the start's route variant back and the solver's change undone.
int32_t acmdRouteConnectBackToRefrigerantStart(tagBCD_WIZD_Save* rec);
// The refrigerant preview engine (mode 1 start, 2 end, 3 route); 0, or -1 when the pipe parts
// cannot be made.
int acmdRouteReibaiPreview(tagBCD_WIZD_Save* rec, int mode);
// The creation record of one pipe line of the refrigerant pipe part at the given sizes.
void acmdRouteReibaiFillParm(tagACD_BziCreateParm* parm, tagACD_BziAttrRec* attr, const B_CFormVctPt& line,
                             BGB_CSheet* sheet, BGB_CZum* zum, double gas, double liquid);
// The sizes the refrigerant route is made in: the settings' sizes of the bar's line composition
// (16 gas only: no liquid, 17 liquid only: no gas), which a size typed or chosen in the bar's
// fields becomes.
void acmdRouteReibaiSizes(double* gas, double* liquid);
// Brings the outlets of the branches the route starts and ends at on pipes' bodies to the
// route's sizes: a branch whose outlets are in other sizes is built again in them (keeping its
// outlet), and the route is laid again from and to the outlets as they now stand. True when a
// branch was built again.
bool acmdRouteReibaiTakeSizes();
// The creation of the refrigerant route (phase 1300); 0x2000022.
int32_t acmdRouteReibaiCreate(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The equipment figure's free refrigerant-capable ports (kinds 0x3000 and 0x2000) and other
// free ports, counted.
void acmdRouteReibaiFreePorts(B_FigNode* equip, int* refr, int* other);
// True for a refrigerant pipe part (kind 0x500, kind code 0x3000 or 0x7000).
bool acmdRouteIsReibaiPipe(B_FigNode* node);

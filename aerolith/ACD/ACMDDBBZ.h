// The developer step table: slots for twenty test steps (502..521, slot 501 empty) that inspect
// and exercise the part engine, and the part catalogue of a parts library (517). No
// command name leads to the table and no driver of aerolith runs it; a driver of the usual shape
// over acmdDebugStepTable (21 steps, step base 500) runs its steps.
// Also the pick filters and selection-condition callbacks that the steps' records share.
#pragma once
#include "AcmdDriver.h"
#include <string>
#include "stepkit.h"

// Status byte 1, 21 slots for steps 501..521; 501 stays empty.
extern tagACMD_CmdSteps acmdDebugStepTable;

// Pick filters: 0 when the current input's drawing exists, its node is alive and the filter's own
// test holds, else BCD_CB_REFUSE.
int acmdDebugPickPartOrMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);     // 0x120, 0x480, 0x500, 0x600
int acmdDebugPickAirMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);        // 0x500
int acmdDebugPickRebuildable(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);      // 0x500, a straight
int acmdDebugPickPartOrAirMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);  // 0x120, 0x500
int acmdDebugPickProductPart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);      // a product component
int acmdDebugPickAnyMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);        // 0x480, 0x500, 0x600
int acmdDebugPickAnyMemberAt(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);      // the same, current pick record

// Selection conditions (return 0). The option word is the first condition record's word.
int acmdDebugSelCondAll(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugSelCondOverlap(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugSelCondMemberDeep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugSelCondMemberOnly(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugSelCondMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugSelCondChain(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Part inspection steps.
int acmdDebugStepAttrDialog(tagBCD_IF_Item* item);   // 502: the attribute dialog of a picked figure
int acmdDebugStepNodeChain(tagBCD_IF_Item* item);   // 503: the node chain of a picked figure
int acmdDebugStepVectorDialog(tagBCD_IF_Item* item);   // 516: the placement-vector dialog of a part
int acmdDebugStepRebuild(tagBCD_IF_Item* item);     // 510: the rebuild message to a straight
int acmdDebugStepNameLists(tagBCD_IF_Item* item);   // 520: member-name lists from CSV files
// List form (506): a click, then the list dragged under the cursor and put down; the drag
// callback asks the list maker for its drag data (0 done, -1 without).
int acmdDebugStepListForm(tagBCD_IF_Item* item);
int acmdDebugListDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
class Acl_MakeList;
Acl_MakeList* acmdDebugListMaker();   // the step's list maker

// Paints a figure the developer steps made: its pen colour (no brush) through figure message 0x220.
void acmdDebugPaintFigure(B_FigNode* fig, uint32_t colour);

// Member shapes (508): a picked member's internal figures, area regions and omission ends
// drawn as plain figures.
int acmdDebugStepShapeFigures(tagBCD_IF_Item* item);
// Tube model (515): a 3-D model of the selected air-conditioning members, as wire lines or as
// shaded faces; its selection start allows members only.
int acmdDebugStepTubeModel(tagBCD_IF_Item* item);
int acmdDebugSelCondTubes(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The text step 503 shows for a picked node.
std::string acmdDebugNodeChainText(B_FigNode* node);

#include "AcmdStepRecord.h"

// One input row of a developer step as the table gives it: the prompt's kind word (its four
// bytes: enable, kind, two host bytes), host word and guidance; the pick's first word (its four
// bytes) and third word; the input's first word (its four bytes); the selection.
tagACMD_StepInput acmdDebugInputRow(uint32_t promptKind, int32_t promptWord, int16_t guidance, uint32_t pickFirst,
                                    int32_t pickThird, uint32_t inputFirst, int32_t selMode = 0,
                                    BCD_WizdFunc selCond = nullptr, BCD_WizdFunc pickFilter = nullptr);

// The row with the input's callback of the mode given (0x101 a rubber band, 0x201 a preview).
tagACMD_StepInput acmdDebugWithCallback(tagACMD_StepInput row, int32_t mode, BCD_WizdFunc callback);

// The step frame of the developer steps whose inputs repeat or that keep state across phases:
// as acmdWizardStep, but `work` sees phase 1200 with the inputs already given (rec->inputGiven)
// and `cancelled` (when given) runs on the host's cancel at 1200 before it is answered.
using AcmdDebugCancelFunc = void (*)();
int acmdDebugWizardStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdPhaseFunc work,
                        AcmdDebugCancelFunc cancelled);

// Connection and chain steps.
int acmdDebugStepJoin(tagBCD_IF_Item* item);        // 504: two members joined at the picked ports
int acmdDebugStepWalk(tagBCD_IF_Item* item);        // 507: member to member through connections
int acmdDebugStepChainShow(tagBCD_IF_Item* item);   // 521: the chain of a picked figure shown
int acmdDebugStepRouteSearch(tagBCD_IF_Item* item); // 509: the route-member search from a member
// Step 509's request value (0 at load; 6.5 when the value input is ended without one) and the
// direction point of its last search.
extern float acmdDebugRouteValue;
extern tagRPT3 acmdDebugRouteDirection;
int acmdDebugStepChainInfo(tagBCD_IF_Item* item);   // 513: the chain query with a chosen mode
int acmdDebugStepChainCut(tagBCD_IF_Item* item);    // 514: a chain cut at two picked members
// Step 514's pick filters: the first reads the picked member's chain and its cut line, the second
// takes a member of that chain and its cut line; the previews show each cut line.
int acmdDebugChainPickFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugChainPickSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugChainCutPreview1(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDebugChainCutPreview2(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The mode and number step 513 asked the chain query with last (the number 0 with a second
// figure).
extern int32_t acmdDebugChainRequest;
extern int32_t acmdDebugChainTarget;
// Step 521's pick filter: reads the picked member's chain into the step's list and shows it.
int acmdDebugChainPickShow(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Step 521's chain shown (0x20002) or not (0x20000) in the drawing of the kept pick; nothing once
// that drawing is gone.
void acmdDebugChainShow(int on);
// Destroys step 521's chain list and forgets the pick's drawing.
void acmdDebugChainFree();

// Drawn-figure step.
struct tagACD_FormItemSetting;
class Acl_CrFrm;
int acmdDebugStepDrawForm(tagBCD_IF_Item* item);   // 505: a test figure from picked points
// The step's four figure settings (it draws with the first) and whether its settings dialog was
// shown (it opens on the first run, and again after the first point was cancelled).
extern tagACD_FormItemSetting acmdDebugFormSettings[4];
extern int acmdDebugFormDialogShown;
// The points the figure of setting `index` needs; -1 for any number, ended by the user.
int acmdDebugFormPointCount(int index);
// The figure of setting `index` (0..3, else 0) prepared in the builder from the points it
// holds: the builder's answer (1 ready), or 0 without a point or for kind 0 or above 20.
int acmdDebugFormBuild(int index, Acl_CrFrm* builder);
// The rubber band of the figure with the cursor as its last point; 0.
int acmdDebugFormRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Rotated-copies step.
int acmdDebugStepRotatedCopies(tagBCD_IF_Item* item);   // 519: 23 turned copies of each sheet's first figure
int acmdDebugStepPartCatalog(tagBCD_IF_Item* item);     // 517: a parts library's catalogue drawings
// The sheet's first figure copied at 15, 30 .. 345 degrees, each copy's lower left on the point
// 200 beyond the upper right of the one before (the first: of the figure itself).
void acmdDebugRotateCopiesOfSheet(BGB_CSheet* sheet);
// A copy of the figure with the lower left of its area on the origin, or null.
B_FigNode* acmdDebugCopyFigureToOrigin(B_FigNode* figure);
// The upper right of the figure's area plus 200 in x and y.
tagRPT acmdDebugNextCopyCorner(B_FigNode* figure);

// Geometry steps.
#include "forms.h"
#include "lxpt_lineell.h"
int acmdDebugStepRotate(tagBCD_IF_Item* item);       // 511: a member turned about a sloped axis
int acmdDebugStepVectorLine(tagBCD_IF_Item* item);   // 518: a 3-D polyline through picked members
// Step 511's inputs as it keeps them between runs: the axis P1 -> P2 (its plan length, the angle
// entered and then its climb angle, its plan angle, its 3-D length, the axis itself), the target
// point Q with the segment P1 -> Q, and the guide ellipse about P1.
struct tagACD_DebugRotate {
  tagRPT3 p1{}, p2{};
  double planLength = 0;
  double angle = 0;
  double planAngle = 0;
  double length3d = 0;
  tagRVCT3 axis{};
  tagRPT3 target{};
  tagRVCT3 toTarget{};
  tagLXPT_Ellipse ellipse{};
};
extern tagACD_DebugRotate acmdDebugRotate;
// The point Q under the cursor: on the guide ellipse where the line from its centre to the
// cursor cuts it, else on the plan line square to the axis through P1; and, when `height` is
// given, its height (on the plane through P1 square to the axis, or P1 +- the axis length for a
// level axis). Q's z is the height when asked, else 0.
void acmdDebugRotateTarget(const tagRPT& cursor, tagRPT3* q, double* height);
// The rubber band of the fifth input: the guide ellipse, the axis and the segment to Q; 0.
int acmdDebugRotateRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Step 518's polyline (emptied at each start; it keeps its points after the figure is made).
extern B_CFormVctPt acmdDebugVectorLine;
// The rubber segment from the polyline's last point to the cursor; 0.
int acmdDebugVectorRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Size-tool step.
class AIF_CBziPutSizeSet;
int acmdDebugStepSizeTools(tagBCD_IF_Item* item);   // 512: the part size tools by a tool number
// The tool number of the last run (0 size setter for a typed code, 1 size choice, 2 modal size
// setter, 3 general input) and the last part code the size setter took (kept for the module's
// life).
extern int32_t acmdDebugSizeTool;
extern char acmdDebugSizeToolCode[36];
// The size setter the step keeps from its start to its end; null outside a run.
AIF_CBziPutSizeSet* acmdDebugSizeSetTool();

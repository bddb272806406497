// "batdisp": the member annotation command. Its steps: 501 leader annotation of a picked member
// or part, 503 the drawing-settings sheet, 504 annotation of a straight member at a given point,
// 505 UP/DN annotation of a vertical run, 506 usage symbol on a member, 507 names of members, 508
// text change, 509 the placement-trigger dialog, 511 the hide width of usage symbols; the shared
// records and helpers of the steps are here.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "AcmdDriver.h"
#include "AcmdStepRecord.h"
#include "figstore.h"
#include "forms.h"
#include "mfc/afxstr.h"
#include "framekit.h"
#include "geomtypes.h"
#include "zbo_updn.h"

struct ZGB_CShoki;
class ZGB_CSys;

// The batdisp command's step table (the one the annotation steps' records name).
tagACMD_CmdSteps& acmdBatdSteps();

// The wizard protocol of a step with several inputs: bclbWizdStart, the host's own answers, then
// `work` with the phase and the step's input stage (the index of the input being answered) and
// the end call; an unknown phase returns 0 without an end call. `work` answers the status word
// (ACMD_ANS_FALSE: end through bclbWizdEndFalse); it handles a cancelled input itself.
using AcmdBatdWork = int32_t (*)(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage);
int acmdBatdWizard(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdBatdWork work);
// Whether the event of the input under way carries these input flags (all of them).
bool acmdBatdFlags(uint32_t flags);

// The pick of the input being taken: the figure and its drawing id (false without a record).
bool acmdBatdCurrentPick(tagBCD_WIZD_Save* rec, B_FigNode** fig, int16_t* zid, tagRPT* point);

// Step handlers.
int acmdBatdLeadStep(tagBCD_IF_Item* item);       // 501
int acmdBatdStraightStep(tagBCD_IF_Item* item);   // 504
int acmdBatdUpDnStep(tagBCD_IF_Item* item);       // 505
int acmdBatdYotoStep(tagBCD_IF_Item* item);       // 506
int acmdBatdPlaceSetStep(tagBCD_IF_Item* item);   // 509

int acmdBatdTextChangeStep(tagBCD_IF_Item* item);   // 508
int acmdBatdHideSpcStep(tagBCD_IF_Item* item);      // 511
int acmdBatdTextSetStep(tagBCD_IF_Item* item);      // 510
// Step 510's selection: annotation texts of members; a pick completes its annotation group.
int acmdBatdTextSetPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdTextSetPickGroup(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdTextFigCheck(B_FigNode* fig, void* element);
// Writes the settings changed in step 510's dialog to the selected texts; frees the run's dialog
// and settings.
void acmdBatdTextSetApply();
int acmdBatdTextSetFree();
int acmdBatdNameStep(tagBCD_IF_Item* item);         // 507
// Step 507's selection condition: members (figure kind 0x500) only.
int acmdBatdNameSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// A member's name becomes `name` (its part code stays); false for a member without one or when
// the member refuses it.
bool acmdBatdWriteName(B_FigNode* member, const std::string& name);
// The pieces of step 507 (the name addition): the selected members with a readable name read
// into the straight and the other list (0, or -1 when the selection cannot be read); one
// member's kind word and name read (1, or 0 when it has none); the dialog asking the name and
// the mode (true on OK); the name written to a member (0, or -1 when it has no name items); the
// member's name reset to its part's (0, or -1).
// Whether a picked member takes a usage symbol (step 506): a line kind, or a fitting picked on an
// element that is a segment, with the member's symbol switch on. 1 accepts.
int acmdBatdYotoFilter(B_FigNode* member, B_FigNode* element);
// The leader step's check of a picked member: its kind attribute can be read; the pick point
// then becomes the leader's start unless one was given. 1 accepts.
int acmdBatdLeadMemberCheck(B_FigNode* member, const tagRPT& point);
// One reading angle of the UP/DN text from a segment (its direction turned into -90 to 90),
// added in order to the candidates unless it is there already; coinciding points add nothing.
void acmdBatdUpDnAddAngle(const tagRPT& a, const tagRPT& b);
int acmdBatdNameCollect(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdNameRead(B_FigNode* member);
bool acmdBatdNameDialog();
int acmdBatdNameWrite(int16_t zid, B_FigNode* member);
int acmdBatdNameReset(B_FigNode* member);

// Step 511: the selection of usage symbols (condition, pick check, the check at Enter: 0 taken,
// BCD_CB_REFUSE nothing selected, -1 the selection could not be read) and the hide width applied to
// the selected symbols' drawing and members (1 applied, 0 not).
int acmdBatdHideSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdHideFilter(B_FigNode* fig, void* element);
int acmdBatdHideSelEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdHideApply();

// Step 508: the pick check (an annotation text becomes the current annotation), the dispatch by
// item kind, the size change and its writing, the run of straights a member belongs to, the
// reconnection of a rebuilt member and the R-expression test of a member.
struct tagACD_BatcSizeParm;
class ZOB_CBziCnctParm;
extern B_FigNode* acdBatcCurrentText;
extern int32_t acdBatcKeepFlange;       // kept choices of the size dialog (0 and 1 at load)
extern int32_t acdBatcKeepCurvature;
int acmdBatdTextChangeCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acdBatcChangeText();
int acdBatcChangeSize();
int acdBatcApplySize(tagACD_BatcSizeParm* p);
// The name change (a member's name attribute, or its run of straights', or a part's name) and
// the flow change (every port value of the member, and of the other members of its run of
// straights that take values): 1 when the dialog was shown, 0 when the record or member is
// missing; the writing routines 1 on success.
struct tagACD_BatcRyouParm;
int acdBatcChangeName();
int acdBatcApplyName(CString pair[2]);
int acdBatcChangeFlow();
int acdBatcApplyFlow(tagACD_BatcRyouParm* p);
// The L change: the member's L dimension (its L texts follow it).
struct tagACD_BatcLsunParm;
int acdBatcChangeLDim();
int acdBatcApplyLDim(tagACD_BatcLsunParm* p);
// The R change: a bend's radius, rebuilt at the new radius (its R texts follow it).
int acdBatcChangeRValue();
int acdBatcApplyRValue(tagACD_BatcLsunParm* p);
// Appends the member, then the straights joined end to end at its end 0 in walking order, then
// those at its end 1; 1.
int acdBatcCollectLinkedRun(B_FigNode* member, B_CAEAR<B_FigNode*>* list);
int acdBatcReconnectMember(B_FigNode* member, ZOB_CBziCnctParm* rec);
int acdHasRExpression(B_FigNode* member);

// Step 505: the start and end picks of the run, the text preview; the start tap of a member
// picked at a point (1, 0 without taps); the run followed from the start tap to where it is level
// again (1; 0 when the start member has no tap to go on through); the angle candidates; the
// highlight of the run (0 after emptying a run with a dead member); a tap's outline mark; the
// two marks (which: 1 start, 2 direction, 3 both); the annotation (with a list: its preview) and
// the list bar.
int acmdBatdUpDnStartPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdUpDnEndPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdUpDnDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdUpDnTap(B_FigNode* member, const tagRPT& point, int16_t* tap);
int acmdBatdUpDnRun();
void acmdBatdUpDnAngles();
int acmdBatdUpDnHighlight(int on);
int acmdBatdUpDnTapOutline(B_FigNode* member, int tap, B_CListForm* list);
void acmdBatdUpDnMarks(int on, int which);
bool acmdBatdUpDnText(const tagRPT& point, B_CListForm* list);
void acmdBatdUpDnBarOpen();
void acmdBatdUpDnBarClose();
bool acmdBatdUpDnBarIsOpen();

// Pick callbacks and previews of the steps.
int acmdBatdLeadPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdLeadDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdLeadSideDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdStraightPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdStraightFilter(B_FigNode* fig);
int acmdBatdStraightText(B_FigNode* member);
int acmdBatdStraightDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdYotoSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBatdYotoPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The full kind of a figure: its 16-bit kind with the product class above it (0x50070 for an
// annotation text); 0 for null.
uint32_t acmdBatdFullKind(B_FigNode* fig);
// The annotation settings block of a figure's product: the second block of the drawing's pair
// for a figure of kind 0x600 (or, with `partsToo`, of full kind 0x60120), else the first, each
// 520 bytes into its product settings; null when the pair or the chosen pointer is null.
const void* acmdBatdSettingsBlock(B_FigNode* fig, bool partsToo);
// The drawing's initial settings of a figure's drawing; null without one.
const ZGB_CShoki* acmdBatdShoki(B_FigNode* fig);
// The kind word of a member (first word of its basic attributes); false when it cannot be read.
bool acmdBatdKindWord(B_FigNode* fig, uint16_t* kind);
// The kind word of a member as the annotation steps class it: a straight piece (one that answers
// the straight test 0xC005277C) of the rectangular, round, pipe or refrigerant family has the
// family's own word (0, 0x1000, 0x2000, 0x3000), since the host's part tables give duct straights
// a shape code within the family; other members keep their kind word. False when unreadable.
bool acmdBatdMemberKind(B_FigNode* fig, uint16_t* kind);
// The size type (low byte of the word-pattern number) and the row spacing (millimetres on paper)
// of the annotation texts the drawing's initial settings hold; the host's defaults without them.
uint32_t acmdBatdSizeType(const ZGB_CShoki* shoki);
double acmdBatdRowSpacing(const ZGB_CShoki* shoki);
// Fills the fields every computing or drawing call of a step shares: member, settings, block,
// size type of the drawing's annotation texts, placement 1.
void acmdBatdDrawRecInit(tagZBO_BuzaiBokiDraw& rec, B_FigNode* member, bool partsToo);
// Adds one preview text to the rubber list: `text` at `at`, turned by `angle`.
void acmdBatdPreviewText(B_CListForm* rubber, BGB_CSheet* sheet, const char* text, const tagRPT& at, double angle);

// 1 when bit 1 of the object's word at byte 228 is set, else that word's bit 0 (whether a
// selection made something usable).
int acdTestFlags12(const void* object);
// Letters and digits of a text in half width when the drawing's annotation strings are
// single-byte; the host's annotation strings here are single-byte, so a text with settings
// keeps its half-width letters; without settings the text is returned as it is.
void acmdBatdConvertWidth(const ZGB_CShoki* settings, CString& out, const CString& text);
// lfigCmprAng of the two angles: the compare callback of sorted angle lists.
int acmdCmprAngCallback(const double* a, const double* b);
// Whether the sheets of two figures are connected (inter-sheet connection).
int acdNodesSheetConnect(ZGB_CSys* sys, B_FigNode* a, B_FigNode* b, int* out);
// The reading direction of a 2-D angle in degrees: [0, 90] stays, (90, 270] loses 180, the
// rest loses 360.
double acmdBatdReadingAngle(double deg);

// A value as the settings pages show it: rounded to 4 decimals, written with "%f" and trimmed to
// at least one decimal (1.23456 -> "1.2346", 0 -> "0.0"). Returns `out`.
CString& acdFormatRounded(CString& out, double x);

// Status-bar message 0x40018 of kind 8 with a text.
void acmdBatdStatusText(const char* text);

// Work state of step 501 and the leader settings shared with its bar (process-wide).
struct tagACMD_BatdLead {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  tagRPT leadStart{};
  uint8_t leadGiven = 0;
  tagRPT base{};
  char lines[6][128] = {};
  tagRPT offsets[6] = {};
  int lineCount = 0;
  double angle = 0;
  double leaderLength = 0;
  double cand[10] = {};
  int candCount = 0;
  int candIndex = 0;
  uint8_t hide = 0;
  int suspended = 0;
  int side = 0;
};
extern tagACMD_BatdLead acmdBatdLead;
extern int acmdBatdLeaderOn;   // 0 at load: no leader
extern B_CIfTip acmdBatdLeaderTip;

// The leader bar (template 4657) in the command bar.
// Step 503: the drawing-settings sheet on its annotation page.
int acmdBatdDrawSheetStep(tagBCD_IF_Item* item);

void acmdBatdLeadBarOpen();
void acmdBatdLeadBarShow();
void acmdBatdLeadBarHide();
void acmdBatdLeadBarClose();
bool acmdBatdLeadBarIsOpen();
// The arrow tip of the leader: the one chosen on the bar while it is open, else the kept one (a
// filled arrow at load; the bar keeps its choice when it closes).
void acdBatdLeadGetTip(B_CIfTip* tip);

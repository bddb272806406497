// Geometric helpers of the member insertion step shared with the route commands.
#pragma once
#include "ACC_SourceInfo.h"
#include "geomtypes.h"

// The error base of the source file of "bedit" (its driver and steps report with it).
extern LDE_CSourceInfo acmdBEditSourceInfo;

// Dot product of the plan directions of two segments: (end - start) of one times (end - start)
// of the other, x and y only.
double acdSegDot(const tagRVCT3& a, const tagRVCT3& b);

#include <memory>
#include <vector>
#include "stepkit.h"

struct B_FigNode;

// A joint noted before a deletion: the figure that stays and its connection number there, so
// that the joint at that connection is made again after the pass.
struct tagACD_BefDelCnctInfo {
  B_FigNode* figure;
  int16_t number;
};

// The annotation texts hung on a member, and the texts hung on another member (each keeps its
// record's link word).
std::vector<B_FigNode*> acmdBEditAnnotationsOf(B_FigNode* member);
void acmdBEditHangOn(const std::vector<B_FigNode*>& texts, B_FigNode* member);

// Step 502 of "bedit": deletes picked members and rejoins their neighbours.
int acmdBEditDeleteStep(tagBCD_IF_Item* item);
// Its pick check: members (kinds 1280 and 1536) and components of the two product kinds; 0
// accepts, BCD_CB_REFUSE refuses.
int acmdBEditDeletePickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// What the deletion's pick check found, for the pass (the work area at the end of the step's
// record): the picked member or component; the straight of the same code that continues a
// straight picked at its end, with the picked end at that joint and the partner's far end (null
// and -1 when there is none).
struct tagACD_BEditDeleteWork {
  B_FigNode* pickFig = nullptr;
  B_FigNode* partnerFig = nullptr;
  int32_t pickEnd = -1;
  int32_t partnerEnd = -1;
};
// Selection conditions of the deletion pick: members of both products and components.
int acmdSelCondMemberText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Takes one member out of its run and closes the gap with the host's deletion analysis: the
// straight neighbours on its line are reshaped over the run (the other's annotations hang on
// the reshaped one), or new straights are laid; a member the analysis cannot take out is
// deleted plainly. 1 when handled, 0 when a deletion failed; `result` (may be null) receives
// the last straight laid. `mates` (may be null) are companions removed with it (its pair flanges):
// the run reaches over them and they go.
int acmdBEditDeleteRejoin(B_FigNode* member, B_FigNode** result, const std::vector<B_FigNode*>* mates = nullptr);
// Removes a member that sits between two flexible polyline members (flexible pipes, refrigerant
// flexible pipes) and closes the gap: two of the same kind become one polyline through the
// gap, one alone is stretched over it to the other side's joint. 1 when done; 0 when the
// member is not such a one (sizes differ, the polylines would meet at an angle): nothing changed.
int acmdBEditMergeAcross(B_FigNode* removed);
// With the machine-room option on, a member of part kind number 8004 is not taken out of its run
// but made again in place as the cap joint "JYOST01CAP" standing at its first connection end,
// joined there as the member was: 1 done; 0 the rule does not apply; -1 the rebuild or its
// joint failed (the member is highlighted and may have been changed).
int acmdBEditCapReplace(B_FigNode* member);
// Notes the joints of the figures that stay at the removed figure's ends; a straight neighbour
// is looked past (it is reshaped or replaced), the figure beyond its far end is noted; a companion
// in `skip` (removed in the same pass) is looked through.
void acmdBEditNoteConnects(B_FigNode* removed, std::vector<tagACD_BefDelCnctInfo>* notes,
                           const std::vector<B_FigNode*>* skip = nullptr);
// Appends the note of one joint: the figure that stays and its connection number there.
void acmdBEditAddCnctInfo(B_FigNode* figure, int16_t number, std::vector<tagACD_BefDelCnctInfo>* notes);
// The pair flanges joined to a flanged member.
void acmdBEditCollectJointMates(B_FigNode* member, std::vector<B_FigNode*>* out);
// The canvas joints ("DDCTD01CVS", "DSPID01CVS") joined at the ports of a placed unit of the
// air-conditioning or sanitary product (none for other units), and at the ends of a member;
// appended to `out`, each once.
void acmdBEditCollectCanvasOfComp(B_FigNode* comp, std::vector<B_FigNode*>* out);
void acmdBEditCollectCanvasOfMember(B_FigNode* member, std::vector<B_FigNode*>* out);

#include "ACC_SbsFitWork.h"
#include "bzicreate.h"
#include "partengine.h"
#include "zfg_reibai.h"
#include "ACD_BSOU.h"
#include "bob_altattr.h"
#include "bziattr.h"
#include "zgb_bzidraw.h"

// What the user chose on the insertion sheet, kept for the module's life (the pages' values
// under their own terms).
struct tagACD_BziSounyuParm {
  int32_t pageNo = 0;
  int32_t kakuSel = 0, kakuRow = 0, kakuLen = 1000;
  uint8_t kakuMemberSize = 1;
  int32_t kakuW = 400, kakuH = 300;
  int32_t maruSel = 0, maruRow = 0, maruLen = 500;
  uint8_t maruMemberSize = 1;
  int32_t maruD = 100;
  int32_t pipeSel = 0, pipeRow = 0, pipeVal3 = 0, pipeVal4 = 500;
  uint8_t pipeMemberSize = 1;
  int32_t pipeSize = 50;
  // The sleeve and box page: the shape (0 rectangular, 1 round), its class, the clearance on each
  // side of a sleeve sized from the member, the size taken from the member, the sizes otherwise,
  // and "高さ水平配置".
  int32_t slebFamily = 0, slebShape = 0, slebClear = 50;
  uint8_t slebMemberSize = 1;
  int32_t slebW = 400, slebH = 300;
  uint8_t heightHorizOpt = 0;
  char partCode[13] = {};
  char compCode[24] = {};
  uint8_t sheetDone = 0;
  uint8_t insMode = 0;
  int16_t insKind = 0;
  uint8_t bokiFlag = 1;
};

// How one end of the inserted part meets the run: the point of the run where its port joins (the
// picked member's axis end, or the far end of a neighbour on the line), the part's port point,
// and, for a rectangular part in a rectangular duct, the run's side reference carried to the
// join. All zero for an end that joins nothing.
struct tagACD_BziEndMatch {
  tagRPT3 join{}, port{}, side{};
};

// The work state of the insertion between the host's calls.
struct tagACD_BziSounyuWork {
  char partCode[13] = {};
  uint8_t insMode = 0;
  int16_t insKind = 0;
  uint8_t sheetDone = 0;
  tagACD_SounyuBziCode code{};     // the sheet's selection with its flags
  // The selection's option bytes as the engines read them: a part mounted on one end of the run
  // (a closing plate), its end kind, joint kind, length taken from the sheet, angle valve, tap,
  // angle tap, roof, vent and the two end kinds.
  uint8_t optA = 0, opt2B = 0, opt2C = 0, opt2D = 0, opt2F = 0, opt30 = 0, opt31 = 0, opt32 = 0, opt33 = 0,
          opt34 = 0, opt35 = 0;
  // The picked member's joints as it answered them at the pick (16-byte entries: the joined
  // figure, its end, the member's own end, and the mark of a joint to another sheet).
  int32_t setugoCount = 0;
  std::vector<ZBA_ConnEntry> setugoTable;
  // The sizes of the picked member's ends as the insertion takes them (the sheet's size where
  // the size does not follow the member): its end records, 24-byte pipe entries (ZBA_PipeEnd) or
  // 32-byte duct entries (ZBA_DuctEnd), `sizeCount` of them.
  int32_t sizeCount = 0;
  std::vector<uint8_t> sizeTable;
  // The picked member's option byte (byte 137 of its route attributes; 0 without them or when
  // unset), which the outlines of the part engine are drawn with.
  uint8_t memberOpt = 0;
  // The port of the inserted part the end matching slid onto a member end (a pipe insertion's),
  // -1 none; the joint finishing deals with that joint first. -1 after every sheet close.
  int32_t lastIndex = -1;
  // One more than the number of the member's piece the pick lies on (1 on a straight), 0 for a
  // pick that runs on through a sleeve.
  uint8_t memberPieceNo = 1;
  // The turn state of the valve groups the turn key cycles; cleared with the sheet.
  uint8_t turnFlag = 0;
  // Set while the end matching's own slide is served, so that it slides once.
  uint8_t keyFresh = 0;
  // The keys' requests for the preview: the flip key and the turn key pending, and the count the
  // turn key cycles (0, 1, 2; a tap stands on the run uncut at 0). The preview is rebuilt on
  // request: `redoPreview` for any change, `redoPieces` when the member or the end changed (the
  // keys' turns start again), `redoSizes` when the ends must be matched to the run again.
  uint8_t key5Flag = 0, keyDFlag = 0, cycleNo = 0;
  uint8_t redoPreview = 0, redoPieces = 0, redoSizes = 0;
  // The step of the rotate key about the axis of a round duct's or pipe's part (degrees): 45,
  // -45 after a flip.
  double angleA = 45;
  // How the part's two ends meet the run: on the side of the member's axis start, and of its end.
  tagACD_BziEndMatch endMatchA{}, endMatchB{};
  double lsun = 0;                 // the sheet's L of a part that takes one, else 0
  // The selection comes from the sleeve page; it is a rectangular box or a round sleeve; it is
  // laid over the run without cutting it (a casing round the member).
  uint8_t sleevePage = 0, sqSleeve = 0, rdSleeve = 0, sqSleeveOnRound = 0;
  B_FigNode* pickNode = nullptr;
  BGB_CSheet* pickSheet = nullptr;
  tagRPT pickPt{};
  int16_t memberKind = 0;          // family of the picked member
  tagRPT3 axisS{}, axisE{}, orient{0, 0, 1};   // the picked member's axis
  int16_t sizeW = 0, sizeH = 0, pipeSize = 0;  // the sizes the part is made in
  // The pick lies on an upright part of the member: a straight standing upright (a riser), or an
  // upright stretch of a bent member.
  uint8_t bentPick = 0;
  // The stretch the pick check found on a bent member (between its bends, or upright), the member
  // it lies on, for the member pick after it.
  struct BendSeg {
    B_FigNode* node = nullptr;
    tagRPT3 a{}, b{};
  } bendSeg;
  // The members the insertion spans from the picked one on (the picked one first); for a component
  // the further straights of the run it stands over.
  std::vector<B_FigNode*> cnctList;
  // A component's fit: where its base point goes, its placement angle, the pick point, its current
  // pair of ports, and the fit of that pair (the run's far end on the start side, the two ports, the
  // far end on the other side).
  tagRPT compBase{0, 0};
  double compAngle = 0;
  tagRPT compPick{0, 0};
  int32_t candNo = 0;
  std::vector<tagACC_SbsPortPair> candList;   // the pairs of its ports that can lie on the member
  tagRPT compFitInfo[4]{};
  // The component's pieces standing off its port line and its port marks (acmdCompCollectParts).
  std::vector<B_FigNode*> compPieceList;
  std::vector<B_FigNode*> compMarkList;
  // Text height and width of the end point's length label, no taller than 0.8 of the member's size.
  double labelHeight = 0, labelWidth = 0;
  // The start and end of the inserted member; the kept copies are what the user gave (the start
  // at the pick, the end at the end point), which every preview starts again from.
  tagRPT3 insStart{}, insEnd{}, insStartKeep{}, insEndKeep{};
  // The work drawing the previews are built in (0 none), and the part the last preview built
  // there (null in the flange mode, whose preview is the run split in two).
  int16_t workZumId = 0;
  B_FigNode* previewNode = nullptr;
  // The placement points of the part the last preview built: its own points as the work drawing
  // holds them (point 0 its base point on the member's axis, point 1 the way its axis runs, then
  // the reference points of its shape), as many as the selection uses (the rest zero).
  tagRPT3 previewPts[20]{};
  // The width and height of a rectangular part are handed the other way round (height first):
  // a part set into a riser whose ends are held height first, so that it lies as the riser does.
  int sizeSwap = 0;
  tagRPT3 dir{1, 0, 0};            // the direction the part lies in from its start
  uint8_t reversed = 0;            // the end lies behind the start along the axis
  uint8_t insFlip = 0;             // the part is turned end for end (flip key)
  double angleB = 90;              // the step of the turn key about the axis (degrees), -90 after a flip
  double turnAngle = 0;            // the part's turn about the axis from the member's own side
  // A part in a rectangular duct keeps the duct's section and turns the way it faces (its
  // handle's side, the left of its way at first) about the axis by the turn key.
  double faceAngle = 0;
  double insLength = 0;
  tagRPT3 keptPt1{}, keptPt2{};    // the member's axis kept at suspend
  // A sleeve or box placed level across a sloped member ("高さ水平配置"), the opening it needs
  // there (across and up) and the clearance it takes on each side.
  uint8_t sleeveSide = 0;
  int32_t openingA = 0, openingB = 0;
  int32_t slebClear = 0;
  // The picked member's own look as last read (its line type, five widths, five colours and
  // body paint), and what its usage's entry in the creation's settings held before the member's
  // look was put there: the five widths, five colours, the line type followed by the entry's
  // index, and the paint.
  int16_t memberLineType = 0;
  int16_t memberLineWidth[5] = {0, 0, 0, 0, 0};
  uint32_t memberColor[5] = {0, 0, 0, 0, 0};
  uint32_t paintColor = 0;
  int32_t paintValue = 0;
  uint8_t paintOn = 0;
  int16_t keptLineWidth[5] = {0, 0, 0, 0, 0};
  uint32_t keptColor[5] = {0, 0, 0, 0, 0};
  int16_t keptLineType[2] = {0, -1};
  ZGB_CEntryPaint keptAttrTail{};
};
extern tagACD_BziSounyuParm acmdBziSounyuParm;
extern tagACD_BziSounyuWork acmdBziSounyuWork;

// The change notice the insertion sends to the members it changes (the host's change bracket of
// figure message 0x52795, zfg_dispctl.h): its kind, -1 in `index`.
using tagACD_BziInsNotice = tagZFG_DisplayControl;
// The joint finishing of an inserted part: its joints in order (`jointOrder`: port numbers, the
// port the end matching chose, `lastIndex`, first), the ports that get a pair flange
// (`pairTaps`: its open ports, then those joined to plain straights, which give way to the
// flange; a port joined to a flanged member, a fitting or a component gets none), and
// `flangeFlag`: 0 none, 1 at the ports listed, 2 at every open port (a part of another figure
// kind than the members, or a plain or face-flanged part when no flanges are asked for, whose
// joints are not walked). `flangeLen` is the length of the selection's pair flange on the part;
// `flangeSeen` 1 once a flanged neighbour was met; a flanged straight standing off the part's
// face (`stretch`, its end `stretchPt`) is brought onto it by `offset` after the walk.
struct tagACD_BziJointFinish {
  std::vector<int16_t> jointOrder;
  std::vector<int16_t> pairTaps;
  int flangeFlag = 0;
  int flangeSeen = 0;
  double flangeLen = 0;
  B_FigNode* stretch = nullptr;
  int stretchPt = -1;
  tagRPT3 offset{};
};
// Walks the joints of the placed part and makes room for its flanges: along each plain
// neighbour's chain of straights in line, the pieces the flange covers are deleted and the
// first one it does not cover comes back to the part's port (a chain no longer than the flange
// goes as a whole and the straight beyond it comes instead); flanged neighbours are checked
// (ventlib's flange check, or the welded-neck flange changed for a slip-on). Fills `plan`.
void acmdBziSounyuJointPlan(B_FigNode* part, tagACD_BziJointFinish* plan);
// 1 when the member is flanged: a pair flange, or a part whose ends are flanged.
int acmdBziIsFlanged(B_FigNode* member);
// A pair flange laid at port `tap` of `on` (a part, or the piece of a component at its port, the
// port's point `at` and its size): the straight joined there (`nb`, may be null) gives way by the
// flange's length (deleted when it is not longer), the flange is laid outside the port and joined
// both sides. The flange, null when none was made.
// The flange is drawn from `shoki` (the member's look, acmdBziSounyuLookSettings; null: the
// drawing's settings).
B_FigNode* acmdBziPairFlangeLay(B_FigNode* on, int tap, B_FigNode* nb, const tagRPT3& at, double size, uint8_t node,
                                ZGB_CShoki* shoki = nullptr);

// The outline points of a pipe part as the part engine works it out on `sheet` without making it:
// the part of `code` in the eight sizes `sizes`, laid from the origin along +x for the length the
// insertion takes from the sheet (the part's own length when it has one), drawn in the
// representation `attr`; `value` is the settings' value byte. On success `out` holds the answer's
// points (point 0 the part's base point, point 1 its far end, then its further reference
// points) and the answer is 1; 0 leaves `out` untouched.
int acmdBziPipeOutline(BGB_CSheet* sheet, const char* code, uint8_t value, const int16_t sizes[8], uint8_t attr,
                       B_CFormVctPt* out);
// The same for a duct part: `sizes` are the four (width, height) pairs of its ends, of which the
// widths are taken (the heights are the settings block's, where the caller put the member's);
// the orientation byte is kept for the callers' sake.
int acmdBziDuctOutline(BGB_CSheet* sheet, const char* code, uint8_t value, const int16_t sizes[4][2], uint8_t attr,
                       uint8_t orient, B_CFormVctPt* out);
// The lengths an outlined part is given (the record's length array): the first the inserted
// length cut to a whole number, the others 0; the duct part "ZFUNLFM" (that code exactly) takes
// its three pieces' fixed lengths 95, 192 and 261 whatever the length.
void acmdBziOutlineLengths(const char* code, int duct, double length, int32_t out[8]);

// Step 501 of "bedit": inserts a member into a picked run.
int acmdBEditInsertStep(tagBCD_IF_Item* item);
// Shows the insertion sheet and takes its values into the parameters; 1 on OK, 0 cancelled.
int acmdBziSounyuRunSheet(tagACD_BziSounyuParm* prm);
// The insertion engine: on confirmation the chosen part is placed where the preview showed it,
// the run is cut (or a casing laid over it), the side pieces are reshaped or made and the pieces
// spanned deleted, the joints are made and finished, the texts carried and the part annotated.
void acmdBziSounyuInsert();
// The inserted part where it would lie on the picked member, its drawing forms added to the drag
// list: 0 done; -1 when the selection is no part of a part code (a component, the flange mark) or
// the part cannot be made there.
class B_CListForm;
int acmdBziSounyuPreview(B_CListForm* dragList);
// The creation record of the inserted part, for its preview and its creation: from `from`
// towards `to`, the member's sizes, usage and look (a settings copy whose entry of that usage
// carries them). Made on the picked member's sheet; a preview moves `rec.sheet` and `rec.zum`
// to the work drawing's sheet of the same name.
struct tagACD_BziPreviewCreateParm {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  tagACD_BziPreviewCreateParm(const char* code, const tagRPT3& from, const tagRPT3& to);
  tagACD_BziPreviewCreateParm(const tagACD_BziPreviewCreateParm&) = delete;
  tagACD_BziPreviewCreateParm& operator=(const tagACD_BziPreviewCreateParm&) = delete;
  ~tagACD_BziPreviewCreateParm();
  // The new part is given the member's alternate attributes (its body paint); the settings copy
  // gets its entry back.
  void Finish(B_FigNode* part);
  std::unique_ptr<ZGB_CShoki> settings;
  BOB_CAltAttrParm alt;
  int fract = 0;
  bool lent = false;
  // The part's fixed lengths, handed to the part engine through the record's length block when
  // the part takes them (acmdBziSounyuTakeLengths), else all 0 and not handed.
  int32_t lengthBlock[8]{};
};
// The length of the record: the sheet's length (acmdBziSounyuInsLength). A part of the sheet's
// length on a duct of its own family (a rectangular part with the sheet's first or second class,
// a round part with the round page's second) takes it as its fixed length instead, through the
// length block; the round page's third class takes the part search parameter's default lengths
// (at most eight), its first length at least the diameter and 100 (row 0) or 150 (row 1), its
// second the sheet's length.
void acmdBziSounyuTakeLengths(tagACD_BziPreviewCreateParm* p);
// Whether the rectangular part's width and height go into its record the other way round
// (`sizeSwap`), from the orientation byte of the picked member's first size entry: a member that
// is no rectangular duct (a box on a round duct or pipe) holds 1 and swaps; a rectangular duct
// whose ends are held height first (2, a riser turned against the level run it meets) swaps for a
// part along an upright axis; any other keeps the order.
int acmdBziSounyuSizeSwap();
// The part the host makes for the record on the record's sheet, null when it makes none.
B_FigNode* acmdBziSounyuCreateMember(tagACD_BziPreviewCreateParm* rec);
// The request by which a side piece of the cut run is made or reshaped (figure message 0x50001,
// bobjCreate with mode 0x50001): the member, the word 3 and the piece's new form.
using tagACD_BziSideForm = tagZFG_BziChgRec;
// Snaps a plan point onto the picked member (the host's entity snap, mode 14): 1 and the point
// moved onto it, 0 and the point as it was.
int acmdBziSounyuSnapPick(tagRPT* p);
// The work drawing of the previews: opened like the drawing `zid` (its sheets by name), its id
// kept in the work state; 1, or 0 when the host refuses (logged). Close drops it with what was
// built in it: the host's answer, 0 when none was open.
int acmdBziSounyuWorkZumOpen(int16_t zid);
int acmdBziSounyuWorkZumClose();
// The preview of the flange mode: the picked member split at the insertion start into its two
// side pieces, made in the work drawing and drawn into `drag`; their points go into `endMatchA`
// and `endMatchB`, by which the confirmation cuts the run. 0 when both pieces were made and
// drawn, 1 otherwise.
int acmdBziSounyuSplitPreview(B_CListForm* drag);
// The i-th axis point of the picked member (0 start, 1 end of its axis, or of the stretch of a
// bent member the pick lies on; 2 the point beside the start that gives its orientation).
void acmdBziSounyuAxisPt(tagRPT3* out, int i);
// The end of the inserted member for a plan point: the point's foot on the member's axis, at the
// plan distance of the foot from the insertion start, on the axis's slope (one unit along an
// upright axis). Beyond an end of the axis it stops at that end when the run cannot take it on
// there: the end of a bent member's stretch at a bend, a neighbour that answers no kind, or a
// sleeve's neighbour of a family the sleeve cannot sit on.
void acmdBziSounyuAxisProject(tagRPT p, tagRPT3* out);
// 1 when the point's projection lies behind the insertion start along the axis (kept in
// `reversed`), else 0.
int acmdBziSounyuDirCheck(const tagRPT& p);
// 1 when a rectangular duct's axis meets none of the lines through its orientation point parallel
// to the z, y and x axes (a twisted axis), else 0; 0 for the other families.
int acmdBziSounyuAxisSkew();
// A size of a sleeve's opening: up to the largest size a part takes (less the clearances of a
// sleeve sized from the member), else cut to three decimals.
void acmdBziSounyuClampSize(double* v);
// A sleeve placed level across a sloped member ("高さ水平配置"): its stretch at the middle height
// and the opening the member needs through it (`openingA`, `openingB`). 0 when the member's axis
// is twisted; 1 otherwise, or when the rule is not in force.
int acmdBziSounyuOpeningSize();
// The length of the inserted member that the sheet gives: the page's L for the families that take
// it (a rectangular duct's damper or VAV, a round duct's part, a pipe's part), the set length of
// a sleeve, box or short duct of the sleeve page; 0 when the selection takes no length from the
// sheet or the member's family does not match the page's.
double acmdBziSounyuInsLength();
// The two points that lay the inserted part's axis: the first the insertion start, the second a
// point the axis runs toward (the end point of a sleeve laid beside its end, else worked out from
// the member's axis points, the piece the pick lies on and the direction of the insertion).
void acmdBziSounyuAxisPair(tagRPT3 pair[2]);
// Moves the second point of the form along its first segment so that the segment is `length`
// long on the picked member's sheet (model units over the drawing-to-sheet scale); 0 counts as 1.
void acmdFormStretchFirstSeg(B_CFormVctPt* form, double length);
// The placement points of the inserted part on the picked member, worked out afresh from the
// part engine's outline of the part: moved onto the insertion start, turned onto the axis the
// selection gives and toward the side the part faces. Writes up to 20 points (the rest zero) and
// answers their count; -1 when the part has no outline there or the member's family takes none.
int acmdBziSounyuPlacePoints(tagRPT3 pts[20]);
// The ports of the inserted part that face the side of the member's axis start (`a`) and of its
// end (`b`), -1 for a side that no port faces, chosen by the selection's option bytes, the flip
// and the turn state. 0 when nothing is matched (a sleeve placed level across a sloped member),
// else 1.
int acmdBziSounyuEndPorts(int* a, int* b);
// Serves what the keys and the inputs asked of the preview since it was last built: the flip,
// turn and rotate keys' turns (unless the part is placed afresh), then the end matching when the
// ends must be matched again.
void acmdBziSounyuServeRequests();
// The port points of the part where it would lie on the member now, in the order of its ports:
// those of the part the preview built in the work drawing when it was built in the state the
// keys left (moved with the start the end matching slid), else the part engine's answer for the
// part worked out without making it. False when the part cannot be made there.
bool acmdBziSounyuPartPorts(std::vector<tagRPT3>* ports);
// The number of placement points a preview part gives, by the member's family and the selection.
int acmdBziSounyuPreviewPointCount();
// Matches the part's ends to the run (the records `endMatchA`, `endMatchB`, and in `cnctList` the
// picked member followed by the neighbours the part runs on into): a port on the member joins at
// its axis end, a port past it joins on the next straight of the run that holds it. When a port
// passes the end of the run where the neighbour cannot take it (another family, or a fitting or
// bend that cannot be cut), the part slides back along the axis until that port sits on the end
// it can take (`insStart` moves with it) and the matching runs once more; when both ends would
// have to slide, neither does. Always 0.
int acmdBziSounyuEndMatch();
// The pick check of the run: straight pieces of the air-conditioning members.
int acmdBziSounyuPickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Drag callbacks of the end point and of the confirmation: the part where it would lie.
int acmdBziSounyuLengthDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBziSounyuConfirmDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The segment of a polyline (its points in order) nearest a plan point: a point the cursor is on
// that is doubled (two equal points in a row) answers its index first; else the segment whose
// nearest point lies nearest in plan, a nearest point at a segment's very end counting for the
// segment after it. -1 when the polyline has no segment of any length.
int acmdBziSounyuNearSeg(const std::vector<tagRPT3>& form, const tagRPT& p);
// The stretch of a bent member (a refrigerant flexible pipe) between its bends on which a plan
// point lies: the stretch of the nearest segment, each end that meets a bend moved back by the
// bend's tangent length (the member's bend radius times the tangent of half the turn), so that
// the stretch ends where the bend's arc begins. False when the point lies on no such stretch
// (on a bend's arc, off the member, or on an upright stretch).
bool acmdBziSounyuBendStretch(B_FigNode* member, const tagRPT& p, tagRPT3* a, tagRPT3* b);

// The upright stretch of a bent member nearest a plan point: from the vertex nearest the point
// to the next one straight above or below it (such bends have no arc). False when that vertex
// has no such neighbour after it.
bool acmdBziSounyuUprightStretch(B_FigNode* member, const tagRPT& p, tagRPT3* a, tagRPT3* b);

// ---- the look of the inserted part ---------------------------------------------------------------

struct ZGB_CShoki;
struct ZGB_CPipeYoto;
struct ZGB_CDuctYoto;
// The line type of a pipe usage entry, and of a duct usage entry (views on the entry's own word).
B_CIfLineType acdShokiLineType(ZGB_CPipeYoto* entry);
B_CIfLineType acdParmLineType(ZGB_CDuctYoto* entry);
// A duct entry's, and a pipe entry's, line type takes the value's.
void acdParmLineTypeSet(ZGB_CDuctYoto* entry, B_CIfLineType value);
void acmdLineTypeAssign(ZGB_CPipeYoto* entry, B_CIfLineType value);
// Reads the picked member's look into the work state: the line type of its first path child, its
// widths and colours (groups 0x518, 0x524; an answer without data leaves the fields as they were)
// and its body paint from `alt`, the member's alternate attributes (paintOn 0 without paint).
void acmdBziSounyuTakeMemberAttr(BOB_CAltAttrParm alt);
// Puts the picked member's look into its usage's entry of `shoki` (the settings copy a creation
// takes) and keeps the entry's values in the work state; `alt` receives the member's alternate
// attributes, which the new part is given after its creation. `fract` is the display-scale band of
// the member's sheet. The entry's index, -1 when the member has no route attributes (nothing is
// written then).
int acmdBziSounyuLendMemberAttr(ZGB_CShoki* shoki, int fract, BOB_CAltAttrParm* alt);
// Writes the kept values back into the entry the last exchange wrote.
void acmdBziSounyuRestoreEntryAttr(ZGB_CShoki* shoki, int fract);
// The settings the joint finishing draws its flanges from: a copy of the drawing's settings of
// `sheet` whose entry of the member's usage (the one kept when the part's look was lent) carries
// the member's look as it was taken at the pick (line widths, colours, line type, body paint).
// Null when the sheet has no settings; a plain copy when no entry was kept.
std::unique_ptr<ZGB_CShoki> acmdBziSounyuLookSettings(BGB_CSheet* sheet);

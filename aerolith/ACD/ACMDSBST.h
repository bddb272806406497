// "subset": the parts-library command. Its step table (twelve steps), the static placement
// state that step 502 and the mode steps 506 to 508 share and keep from one run to the next,
// and the functions of the placement (library choice, preview and snapping, commit).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "AcmdDriver.h"
#include "bliCAEAR.h"
#include "bzicreate.h"
#include "cif_subset_sel.h"
#include "figstore.h"
#include "mfc/afxstr.h"
#include "acl_compdisp.h"
#include "win32/win32.h"
#include "zco_compdisp.h"
#include "zsa_siyoattr.h"
#include "ACC_SbsFitWork.h"

class ACD_CSubsetDrag;
class ACD_CCompDrawBody;
class ACD_CSubsetArea;

// Placement modes.
enum : int32_t {
  ACD_SBS_MODE_HANDED = -3,   // handed over to the host (the dialog's command)
  ACD_SBS_MODE_UNSET = -2,
  ACD_SBS_MODE_FREE = 0,
  ACD_SBS_MODE_STAMP = 1,
  ACD_SBS_MODE_AREA = 2,
};

// The values of a free or stamp panel kept between placements: L, W, H, FL (millimetres) and
// the base-point switch.
struct tagACD_SubsetSizeSet {
  int32_t length = 0, width = 0, height = 0, floorLevel = 0, baseSel = 0;
};

// The area panel's settings record (kept for the area placement).
struct tagACD_SubsetAreaSet {
  int32_t distanceMode = 0;
  double angle = 0.0;
  int32_t pattern = 0, centre = 0, mirror = 0;
  int32_t countDown = 2, countAcross = 2;
  int32_t ratioDown = 2, ratioAcross = 2;
  double distDown = 1000.0, distAcross = 1000.0;
  double spaceDown = 2000.0, spaceAcross = 2000.0;
};

// One position of an area layout.
struct tagACD_CompInfo {
  double x = 0, y = 0, angle = 0;
};

// The placement into a run: the straight member under the cursor into which the part fits with
// a pair of its ports (both on one line, facing away from each other, of the member's kind and
// of one size), the place and angle that put the pair on the member's axis at the pointed place,
// and the cut of the member so that the part stands between its two pieces (or, on the run's
// open end, past the end of the piece it is joined to).
struct tagACD_SubsetPopIn {
  B_FigNode* member = nullptr;
  tagRPT fittedOrigin{0, 0};
  double fittedAngle = 0;
  tagRPT fittedPorts[2]{{0, 0}, {0, 0}};
  // The straights the part covers, along the axis from runStart in runDir, and the part's
  // stretch [runFrom, runTo] on it at the run's level.
  std::vector<B_FigNode*> run;
  tagRPT runStart{0, 0}, runDir{1, 0};
  double runLevel = 0, runFrom = 0, runTo = 0;
  int HasMember() const { return member && bfigIsAlive(member) ? 1 : 0; }
  // 1 when a member under the point takes the part (the part's level is set to the member's
  // axis); the part's ports are taken relative to its base offset.
  int Find(int16_t zid, const tagRPT& pt, const tagRPT& baseOffset, B_FigNode* part);
  // The same on a given member with the candidate'th pair of the part's ports that fits it
  // (pairCount receives how many pairs fit; 0 when none does).
  int FitOn(B_FigNode* m, const tagRPT& pt, const tagRPT& baseOffset, B_FigNode* part, int candidate);
  int32_t pairCount = 0;
  // The straights cut where the fitted part's two ports come and the stretch between them
  // removed, so that the part drawn there joins the pieces on both sides (a piece that ends
  // where the part begins stays whole); 1 when done.
  int CutRun();
  void Reset() {
    member = nullptr;
    run.clear();
  }
};
// The pairs of a part's ports that can lie on a straight member (both orders of a pair, each of
// the member's kind and size); 1 when there is one. A member whose ends are not level gives none.
int acmdSbsFitInfo(B_FigNode* part, B_FigNode* member, std::vector<tagACC_SbsPortPair>* pairs);
// Readies the part for the pair of its ports `p` on the straight member: the part is lifted so
// that the pair sits at the height of the member's axis. 1 done; 0 for a pair the part lacks or a
// member that takes no part.
int acmdSbsPortPair(B_FigNode* part, B_FigNode* member, const tagACC_SbsPortPair* p);
// Fits the part with the pair `p` onto the member at `pick` (the part held by its point
// `offset`, its own coordinates; null: its origin): `origin` and `angle` receive the placement
// that puts the pair on the member's axis (moved along the run to stand against a joint it cannot
// pass), `out` the run's far end on the start side, the part's two ports in the run's direction
// and the run's far end on the other side, `passed` the further straights the part stands over.
// 1 done; 0 when the pair does not fit there.
int acmdSbsPortMatch(const tagRPT& pick, B_FigNode* part, B_FigNode* member, const tagACC_SbsPortPair* p,
                     tagRPT out[4], std::vector<B_FigNode*>* passed, const tagRPT* offset, tagRPT* origin,
                     double* angle);
// Whether an annotation of a member stands by it: the annotation's text point lies along the
// member no farther from `point` (the middle of the stretch the member was laid over) than half
// the member's length. 1 it does (its group stays on the member), 0 it does not, or the member
// is no straight or either figure is gone. The last word is kept for the callers.
int acmdGetChildTextForm(B_FigNode* annotation, B_FigNode* member, const tagRPT* point, int mode);
class ZFG_CSetHGroupConnect;
// Lays the straight run of `node` and `members` along the two segments segs[0]-segs[1] and
// segs[2]-segs[3] of its line: the straights are cut at segs[1] and segs[2] and what lies between
// goes, the pieces left are joined to what meets their ends (a part standing between them), added
// to `group` (may be null) and appended to `made`. A second segment of one point lays the run
// straight through along the first: one of the straights (the first that ends at an end of the
// segment) is laid over the whole of it. `members` receives the given straights not laid (none
// with `deleteRest`). The first piece laid, or null when nothing was.
// A node that is no straight (a fitting or part) with no straights given lays new straights of
// the node's family over each segment instead (acmdSbsLayStraights). With `useCopies` the given
// straights are copied and the copies are laid; the straights given stay as they are.
B_FigNode* acmdSbsReplaceBzi(B_FigNode* node, const tagRPT segs[4], std::vector<B_FigNode*>* members,
                             std::vector<B_FigNode*>* made, ZFG_CSetHGroupConnect* group, int deleteRest,
                             int useCopies = 0);

// The fit of a placed part into a straight member: the pairs of the part's ports that can lie on
// the member, and where the part stands when one pair is fitted at a point (its origin and angle,
// and whether it is mirrored).
class ACD_CSbsInlineFit {
 public:
  ACD_CSbsInlineFit() { Reset(); }
  ~ACD_CSbsInlineFit() { Release(); }
  // Both lists empty and the record cleared.
  void Reset();
  // 0 unless the part is a component (kind 0x50120), the member a straight member (kind 1280)
  // and the part has port pairs that lie on it; the origin (the point the part is fitted at),
  // member and part kept, 1.
  int Setup(tagRPT origin, B_FigNode* member, B_FigNode* part);
  // With `flag` set and more than one pair: the index of the pair that is the first pair turned
  // end for end (0 when there is none); 0 otherwise.
  int ReversePairIndex(int flag) const;
  // Fits pair `index` (taken modulo the number of pairs) at the origin: the part takes the pair's
  // sizes and level and is turned and moved onto the member's axis, slid along the run to stand
  // against a joint it cannot pass; the placement (origin, angle, mirrored) is kept and `stretches`
  // receives the run's far end on the start side, the two ports and the far end on the other. 1
  // done, 0 when the pair does not fit there.
  int FitPair(unsigned index);
  // 0 when the member is gone; else the fitted origin and angle (turned half round for a
  // mirrored part).
  int GetPlacement(tagRPT* origin, double* angle) const;
  void Release();

  B_FigNode* member = nullptr;
  B_FigNode* part = nullptr;
  tagRPT origin{0, 0};
  tagRPT placeOrigin{0, 0};
  double placeAngle = 0;
  uint8_t mirrored = 0;
  std::vector<tagACC_SbsPortPair> pairs;
  std::vector<B_FigNode*> passed;
  tagRPT stretches[4]{};
};

// The creation record of a straight laid over a segment from a member or part (`node`): the
// node's drawing and its initial settings, the code of a straight of the node's own (a straight:
// its code; any other: the straight of its family, "DDCTD01STT", "DSPID01STT" or "PIPEPSGP"), the
// sizes of the node's port at the segment's start (the port nearest it) written into every size
// slot of the record's own copy of the settings block (the designer's current sizes stay), the
// segment's points at that port's level, the orientation point above the start. `sizeCount` is 2
// for a rectangular duct (width and height), else 1; 0 for a node whose family lays no straight.
struct tagACMD_SbsStraightParm {
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec sizes{};
  int sizeCount = 0;
};
int acmdSbsStraightParm(B_FigNode* node, const tagRPT seg[2], tagACMD_SbsStraightParm* parm);
// New straights over segs[0]-segs[1] and segs[2]-segs[3] (a segment of one point is skipped), laid
// from each segment's start in the pieces the part engine makes (within the standard length),
// each joined to what meets its ends, added to `group` (may be null) and appended to `made`; the
// annotation links of the first are drawn again after each segment. The first piece, or null;
// a piece that cannot be made ends its segment.
B_FigNode* acmdSbsLayStraights(B_FigNode* node, const tagRPT segs[4], std::vector<B_FigNode*>* made,
                               ZFG_CSetHGroupConnect* group);

// Whether a part stands inline in a straight run: two of its ports on one line, of one size,
// with the run going on beyond them (a straight of the same kind and size joined at each, or a
// straight at one and the other port free or joined to a fitting). `line` receives the line the
// run is laid along without the part (from the far end of the straight at the first port, or
// that port, to the far end of the straight at the second, or that port), `members` the
// straights joined at the pair. With `passMarked` 0 a flexible member at a port rules the pair
// out. 1 when found; `reversed` (may be null) is 1 when the line runs against the first
// straight's own direction.
int acmdSbsFlangeFit(B_FigNode* part, tagRPT line[2], std::vector<B_FigNode*>* members, int* reversed,
                     int passMarked);

struct tagACD_SubsetPlaceState {
  // options kept for the life of the library
  int32_t placeMode = ACD_SBS_MODE_UNSET;
  int32_t defaultMode = ACD_SBS_MODE_UNSET;
  int32_t firstRun = 1;
  int32_t popIn = 0;
  int32_t mirror = 0;
  tagACD_SubsetAreaSet areaSettings;
  RECT panelRect{0, 0, 0, 0};
  int32_t specSheetOption = 0;
  tagACD_SubsetSizeSet savedPanel;
  int32_t partChanged = 0;
  // the part being placed
  char partCode[24] = {0};
  CString componentFile;
  CString keyCode;
  CString loadedCode;
  int32_t partLoaded = 0;
  ZSA_CSiyoAttr specAttr;   // the part's design-data attributes
  // placement objects (made together, destroyed together)
  std::unique_ptr<ACL_CCompDisp> compDisp;
  std::unique_ptr<tagACD_SubsetPopIn> popInEngine;
  std::unique_ptr<std::vector<uint16_t>> warnedWindows;
  ACD_CCompDrawBody* freePanel = nullptr;
  ACD_CSubsetDrag* stampPanel = nullptr;
  ACD_CSubsetArea* areaPanel = nullptr;
  // placement geometry
  tagRPT placePoint{0, 0};
  double placeAngle = 0, stampRotation = 0, defaultAngle = 0;
  int32_t angleStepSel = 0;
  tagRPT basePointOffset{0, 0};
  int32_t portIndex = 0, outlineIndex = 0;
  std::vector<tagRPT> portPoints, outlinePoints;
  BGB_CSheet* lastSheet = nullptr;
  double lastCoordAngle = 0;
  int32_t redrawPending = 0;
  int32_t popInCount = 0;
  B_FigNode* popInHead = nullptr;
  tagRPT corner1{0, 0}, corner2{0, 0};
  uint16_t cornerZid = 0;
  B_FigNode* areaNode = nullptr;
  std::vector<tagACD_CompInfo> areaLayout;
  uint16_t startZid = 0;
  int32_t handedOver = 0;
  // the figure that gave the default angle (state 1 the whole figure, 2 the figure's element, 4
  // the segment of a line figure, shown as a temporary line)
  B_FigNode* highlight = nullptr;
  int16_t highlightZid = 0;
  int32_t highlightState = 0;
  tagRSEG highlightSeg{};
  BDP_HTEMP highlightTemp = 0;
  bool initialised = false;
};
extern tagACD_SubsetPlaceState acdSubsetState;

// Puts the codekit mode word back on leaving its scope; the step sets the word to 1 for the
// length of its call.
class acmdSaveModeFlagGuard {
 public:
  explicit acmdSaveModeFlagGuard(int32_t saved) : m_saved(saved) {}
  ~acmdSaveModeFlagGuard();
  acmdSaveModeFlagGuard(const acmdSaveModeFlagGuard&) = delete;
  acmdSaveModeFlagGuard& operator=(const acmdSaveModeFlagGuard&) = delete;

 private:
  int32_t m_saved;
};

// The driver body of a wizard step of the parts commands: the codekit mode word is 1 for the
// length of the call, the wizard is started on `rec`, and `phase` answers each phase; its answer
// 0 keeps the step waiting, any other ends the call with it.
int acmdSbsRunWizardStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec,
                         int32_t (*phase)(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec));

// Step 502 and the mode steps.
int acmdSubsetPlaceStep(tagBCD_IF_Item* item);
int acmdSubsetPlaceFree(tagBCD_IF_Item* item);
int acmdSubsetPlaceStamp(tagBCD_IF_Item* item);
int acmdSubsetPlaceArea(tagBCD_IF_Item* item);

// The library choice: 0 cancelled, 1 chosen (code, component file, key code and design-data
// attributes in the state).
int acmdSubsetChoosePart();
// The design-data attributes of a library part from the attribute table beside its component
// file (the path with "mdb" for its last three characters); none when it cannot be read.
void acmdSbsReadSiyoAttr(const char* code, const CString& path, ZSA_CSiyoAttr* out);
// The design-data sheet "仕様属性" alone (no base or connection page) over the attributes, with
// its "属性取得" button hidden or shown: 0 cancelled, else 1 with the attributes taken from the
// sheet and, when "属性取得" closed it, the acquisition flag 1.
int acmdSubsetSpecAttrSheet(ZSA_CSiyoAttr* attrs, int* acquire, bool hideAcquire);
// The registration data of the library dialog to and from the air-conditioning settings.
void acmdSubsetRegDataLoad(CIF_SUBSET_REGDATA* reg);
void acmdSubsetRegDataSave(const CIF_SUBSET_REGDATA& reg);
// Stores a command name (notification 41) or a step number (notification 42) in the host's
// execution status, so the host can repeat the command.
void acmdSetRepeatCommandName(const char* name);
void acmdSetRepeatCommandStep(uint16_t step);

// Placement objects and base points (preview and snapping).
int acmdSubsetPlaceObjectsReady();
void acmdSubsetPlaceObjectsCreate();
void acmdSubsetPlaceObjectsDestroy();
// The part's layers against the drawing under the cursor: its layers that the drawing hides or
// shows are hidden or shown in the part's own drawing (for its drag image); when the drawing
// shows none of them, message 0x500400C0 once per drawing. 1 when the part's layer states were
// changed, else 0.
int acmdSubsetCheckLayers(BGB_CZum* window);
// The base points a part can be held by: its connection ports (in order, a repeat of the point
// before left out) and the four points of its outline (top, the left or, mirrored, right side,
// bottom, the other side; coincident neighbours dropped). `mirror` 0 or 1 as given; -1 takes the
// mirror box of the current mode's panel.
int acmdSubsetBuildSnapLists(B_FigNode* part, std::vector<tagRPT>* ports, std::vector<tagRPT>* outline,
                             BGB_CSheet* sheet, int mirror = -1);
// A part drawn in three sizes (a symbol part, its part information of kind 4) shows at the size
// its factor gives for the scale band of the sheet it is placed on (`sheet`, else the current
// drawing's), against the scale of the sheet that holds it: both lists are scaled about the
// origin to match. Other parts, and a factor of 0, keep the lists.
void acmdSubsetScaleSnapLists(B_FigNode* part, BGB_CSheet* sheet, std::vector<tagRPT>* ports,
                              std::vector<tagRPT>* outline);
int acmdScaleClassIndex(double numerator, double denominator);
// The same for a scale pair a : b (b / a the scale's denominator ratio): 2 from 150 on, 1 from 70
// on, else 0.
inline int GetScaleBand(int a, int b) { return acmdScaleClassIndex(a, b); }
// The base point by the current panel's switch (after the lists were built again); `next` moves
// on to the next point of the selected list first.
void acmdSubsetReevaluateBasePoint(BGB_CSheet* sheet, bool next);
// The base-point switch of the open panel of the current mode (0 when none is open).
int acmdSubsetBaseSel();
// Drag callbacks and the start callback of the free point.
int acmdSubsetDragFreePoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetDragFreeDirection(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetDragStampPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetDragStampDirection(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetAreaRubberBand(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetFreePointStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The pick of the figure that gives the stamp default angle; 0 accepts, BCD_CB_REFUSE refuses.
int acmdSubsetAnglePickFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The area panel closed: its previews erased, its settings (and mirror) kept in the state.
void acmdSubsetAreaPanelClose();
// The figure of a pick highlighted (state 1: the figure) and recorded; without a pick the
// recorded highlight is shown again (after an interruption took it off).
struct tagBCD_PickRec;
// State 4 takes the segment `segment` of the picked line figure (a pick without a segment index,
// below 0, highlights the figure's element, state 2; a segment the figure has not, nothing).
void acmdSubsetHighlightSet(const tagBCD_PickRec* pick, int state, int segment = -1);
void acmdSubsetHighlightOff(bool forget);

// Phase 1300: the part drawn into the drawing; the answer word.
int32_t acmdSubsetCommit(tagBCD_IF_Item* item);

// Step 503: parts removed from the parts library.
int acmdSbsStepPatternDelete(tagBCD_IF_Item* item);
// The library dialog "絵柄削除": 1 with the chosen part's code and part file, 0 cancelled.
int acmdSbsSelectPatternPart(CString* code, CString* path, int kind);
// 1 when a file can be made (and is removed again) in the folder of the path; 0 otherwise or
// for a path without a folder.
int acmdSbsFolderWritable(const char* path);

// Step 511: plain figures made into a component; 1 for a figure it takes.
int acmdSbsIsPlainFigure(B_FigNode* node, void* reserved);
// Its selection condition (on a condition reset: the overlap defaults, with the plain-figure
// check); its selection end, which frees every selected figure that is not on the current sheet
// (0 when figures remain, BCD_CB_REFUSE when none do, -1 when the selection cannot be read); and the
// centre of the selection area, the component's base point, taken in the drawing's own axes
// whatever the coordinate angle.
int acmdSbsSelCondPlain(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSbsSelEndPlain(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
tagRPT acmdSbsSelAreaCentre();

// Picking placed air-conditioning equipment (steps 510 and 512): 1 for a live component of the
// air-conditioning product; the pick's selection condition (every figure, the second input's
// selection words set for a pick list) and its filter (components only).
bool acmdSbsIsAirPart(B_FigNode* node);
int acmdSbsAirPartPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSbsAirPartPickFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The host selection's checks of placed equipment: an air-conditioning part (product 5 in its
// extended kind word), a component of the air-conditioning product (kind 0x50120).
int acmdSbsPickCheckAirPart(B_FigNode* node, void* reserved);
int acmdSbsIsComponent(B_FigNode* node, void* reserved);
// Selection conditions: equipment to be replaced (components only, checked as air-conditioning
// parts; the first input picks one figure at a time), components for the layer sheet, and a
// component of the size bar (the current input's second word cleared).
int acmdSbsSelCondReplace(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSbsSelCondComp(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSbsSelCondVoid(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Selection conditions shared by the steps' pick inputs: the host's default overlap conditions
// (applied when the record asks for a reset) with the current input's three pick words set to 1,
// 1 and 3; components (kind 0x120) alone.
int acmdSelCondOverlapDefault(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSelCondText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The pattern delete's pick: parts and members may be picked (conditions reset on request), and
// the check of a picked figure: 0 for a live component whose sizes may change, BCD_CB_REFUSE for
// anything else (a straight member that carries member values is refused with message
// 0x500400CB); its filter applies the check to the last pick.
int acmdSbsSelCondPattern(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSbsPickCheckPattern(B_FigNode* node, void* reserved);
int acmdSbsPickFilterPattern(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Selection end: 0 when at least one figure is selected, BCD_CB_REFUSE when none is, -1 (the
// selection freed) when it cannot be read.
int acmdSelEndCheckAny(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The figures selected, in picking order, into `out` (emptied first): 1, or 0 when nothing is
// selected or the selection cannot be read (it is freed then).
int acmdSbsCollectSelection(B_CAEAR<B_FigNode*>* out);

// The outline of a placed component (step 504's preview): its plan box as placed, in the current
// attributes of its drawing, into `out`, and, when `labels` is given, the names of the sizes along
// two of its sides ("Ｌ", "Ｗ" or "Ｈ" by the second character of its part code; both empty for
// another code) at their midpoints, turned to them. 0 for a component whose sizes cannot change or
// that has no box.
class B_CListForm;
class B_CFormString;
int acmdSbsCompOutline(BGB_CSheet* sheet, B_FigNode* comp, B_CListForm* out, B_CFormString labels[2]);
// A joint of a figure noted before the figure is deleted: the figure joined to it and that
// figure's connection at the joint (-1 for a figure that is neither a member nor a component).
struct tagACD_Sbs9DelCnctInfo {
  B_FigNode* node = nullptr;
  int16_t number = -1;
};
// The joints of a member or a component (any other figure has none noted), appended to `list`: a
// member joined to it gives its connection number there, a component joined to a member the tap
// node number of its tap that leads back to the member.
void acmdSbsCollectConnects(B_FigNode* node, std::vector<tagACD_Sbs9DelCnctInfo>* list);
// Step 505: the attribute sheet over one placed component.
class ZSA_CSiyoAttr;
int acmdSbsStepCompAttr(tagBCD_IF_Item* item);
// The one selected figure, null when none or several are selected (the selection is freed then).
B_FigNode* acmdSbsSingleSelection();
// The sheet for a component (its values; with a second figure, that figure's name, level and
// design data): 0 OK (the sheet is kept for the execution), 1 cancelled, 2 a figure is to be
// picked for "属性取得".
int acmdSbsOpenCompAttrSheet(B_FigNode* comp, ZSA_CSiyoAttr* attrs, B_FigNode* second);
// The kept sheet applied to the component: 0 done, -1 failure; the components whose level or
// ports changed and the run pieces that go when their joints break.
int acmdSbsApplyCompAttr(std::vector<B_FigNode*>* changes, std::vector<B_FigNode*>* deletions);

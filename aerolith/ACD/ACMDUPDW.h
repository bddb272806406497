// The rise/drop symbol command "updownsy": its steps, the two rise/drop attributes every symbol
// carries, the attribute dumps, the state the steps share and the member helpers.
#pragma once
#include <cstdint>
#include <vector>

#include "ACC_Updw.h"
#include "agb_updn.h"
#include "bcm_debugattr.h"
#include "figstore.h"
#include "geomtypes.h"
#include "stepkit.h"
#include "forms.h"
#include "mfc/afxstr.h"
#include <initializer_list>

class ACD_CUp_Down;
struct ZGB_CShoki;

// ---- attributes stored on every rise/drop symbol -------------------------------------------
constexpr uint32_t Z_ATTRKEY_GRP_UPDOWN_ARROW = 0x502;
constexpr uint32_t Z_ATTRKEY_GRP_UPDOWN_ARROW2 = 0x504;
// The link of a rise/drop arrow to its member (8 bytes: the member's figure id, the usage kind
// 0 pipe, 1 duct or sewage mark, 2 none).
constexpr uint32_t Z_ATTRKEY_GRP_UPDOWN_LINK = 1281;

#pragma pack(push, 1)
struct tagZ_UpdnArrowAttr {
  uint8_t invalid;        // 1: drawn without arrowhead
  uint8_t arrowStyle;     // nonzero SHASE, 0 RILL
  uint8_t zero2[6];
  double upLength;        // Y length of the upward arrow (before the drawing scale)
  double downLength;      // Y length of the downward arrow
  double apex;            // apex angle of the arrow triangle (degrees)
};
struct tagZ_UpdnArrowAttr2 {
  double angle;           // angle of the slanted line against the horizontal (degrees)
  uint8_t zero8[24];
};
#pragma pack(pop)
static_assert(sizeof(tagZ_UpdnArrowAttr) == 32 && offsetof(tagZ_UpdnArrowAttr, upLength) == 8 &&
              offsetof(tagZ_UpdnArrowAttr, downLength) == 16 && offsetof(tagZ_UpdnArrowAttr, apex) == 24);
static_assert(sizeof(tagZ_UpdnArrowAttr2) == 32);

// Writes both attributes (0x502 first); 1 when both were added.
int acmdUpdnSetArrowAttrs(B_FigNode* node, uint8_t arrowStyle, double up, double down, double apex, double angle,
                          int invalid);
int acmdUpdnSetArrowAttrsFromSettings(B_FigNode* node, const UpdnArrowSetting* setting, int invalid);

// Dumps of the two attributes for the host's figure-information display.
class BCM_CDebugFigAttr_Implement24168 : public BCM_CDebugFigAttr {
 public:
  int DumpAttr(const void* data, const BFG_AttrInfo* header, uint16_t figKind, int word,
               CStringArray* lines) override;
};
class BCM_CDebugFigAttr_Implement24213 : public BCM_CDebugFigAttr {
 public:
  int DumpAttr(const void* data, const BFG_AttrInfo* header, uint16_t figKind, int word,
               CStringArray* lines) override;
};

// ---- the steps -------------------------------------------------------------------------------
int acmdUpdnStep501(tagBCD_IF_Item* item);
int acmdUpdnStep507(tagBCD_IF_Item* item);

// Shared callbacks of the step records.
int acmdUpdnNoOp(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnCloseMarkerPanel(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Arrow pick of the size steps: the selection set-up and the pick check.
int acmdUpdnArrowSizeSelSetup(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnArrowSizePickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// 1 when the figure is a rise/drop arrow whose sizes can be read.
int acmdUpdnIsSizableArrow(B_FigNode* top, B_FigNode* element);
// The sizes of a picked arrow into `out`; 0 when the pick is refused.
int acmdUpdnReadArrowSizes(B_FigNode* top, B_FigNode* element, UpdnArrowSetting* out);
// The working copy of the arrow setting during a run of step 507.
UpdnArrowSetting& acmdUpdnArrowSizeSetting();

// ---- step 501: markers -------------------------------------------------------------------------
// Step 501's record with its extension.
struct tagACMD_UpdnMarkerRec {
  tagBCD_WIZD_Save host;
  B_FigNode* CandidateFig = nullptr;
  uint16_t MemberClass = 0;
  int32_t MarkerSide = 0;
  int32_t ThroughSide = 0;
  tagRPT PickPoint{};
  int32_t CandidateIndex = 0;
  double PickHalfSize = 0;
};
tagACMD_UpdnMarkerRec& acmdUpdnMarkerRecord();
ACD_CUp_Down* acmdUpdnMarkerPanel();
tagACD_CUp_DownSetting& acmdUpdnMarkerPanelData();
int32_t& acmdUpdnPointMarkOn();
uint16_t& acmdUpdnKeptMemberClass();

int acmdUpdnPickCandidate(tagBCD_IF_Item* item, tagACMD_UpdnMarkerRec* rec);
int acmdUpdnMakeMarker(const tagRPT* points, int count, int side, tagACMD_UpdnMarkerRec* rec);
int acmdUpdnMarkerRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The marker's forms for the lead (its last point the anchor) into the list; 0 without a live
// candidate with a sheet.
class B_CListForm;
int acmdUpdnPreviewMarker(const std::vector<tagRPT>& lead, int side, B_CListForm* list);
// The marker panel of steps 501 and 504 and its remembered place.
ACD_CUp_Down*& acmdUpdnMarkerPanelRef();

// ---- step 504: manual arrows ---------------------------------------------------------------------
int acmdUpdnStep504(tagBCD_IF_Item* item);
int acmdUpdnMarkerRubberFwd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnManualPreviewHook(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The usage of the last picked row: a plain figure's symbol is asked in the usage dialog (a
// cancel removes the row: 0); 1 when the row stays, 0 for no row.
int acmdUpdnAskRowUsage();
// The marker panel's values as an arrow setting and one row for the candidate at its pick, the
// lead points from the step's picks; 0 when the row cannot be made.
int acmdUpdnMarkerSetting(tagACMD_UpdnMarkerRec* rec, tagACD_UpDownArrowSetting* out);
// The layer the rows share: the first row's, or 0 when the rows' layers differ.
int32_t acmdUpdnRowsCommonLayer();

// ---- usage symbols --------------------------------------------------------------------------------
#include "acd_updw.h"
ACD_UpdnSymbolList& acmdUpdnDuctSymbols();
ACD_UpdnSymbolList& acmdUpdnPipeSymbols();
// Fills the empty lists from the in-use usages of the drawing's initial settings; 0.
int acmdUpdnLoadUsageDefaults(BGB_CZum* zum);
// Puts the user's saved symbols (the host's usage block) at the front of both lists; 0.
int acmdUpdnLoadSavedUsages();
// Saves the symbols of the lists that the drawing's initial settings do not offer.
void acmdUpdnSaveUsages(const ACD_UpdnSymbolList& duct, const ACD_UpdnSymbolList& pipe, BGB_CZum* zum);
// 0 when the pipe list holds the symbol, else 1 when the duct list holds it, else 0.
uint8_t acmdUpdnUsageKind(const char* symbol);
// Moves the symbol to the front of the duct (kind 1) or pipe list, adding it when new.
void acmdUpdnRememberUsage(const char* symbol, uint8_t kind);
// Writes the link attribute of an arrow to its member.
int acmdUpdnSetArrowLink(B_FigNode* arrow, B_FigNode* member, const char* symbol);

// ---- step 503: automatic arrows ------------------------------------------------------------------
struct tagACD_UpDownArrowRow {
  B_FigNode* member = nullptr;
  char symbol[9] = {};
  int32_t arrowShown = 0;
  int32_t rise = 0;
  int16_t lineWidth = 0;
  int16_t tipWidth = 0;
  uint32_t lineColor = AGB_COLOR_DEFAULT;
  uint32_t tipColor = AGB_COLOR_DEFAULT;
  int32_t pickedElement[3] = {0, 0, -1};
  int32_t layer = 0;
};
using ACD_UpDownArrowRows = B_CAEAR<tagACD_UpDownArrowRow>;
int acmdUpdnStep503(tagBCD_IF_Item* item);
ACD_UpDownArrowRows* acmdUpdnMemberRows();
B_CAEAR<tagRPT>* acmdUpdnLeadPoints();
int32_t& acmdUpdnCircleMarkOn();
int acmdUpdnAddPickedMember(B_FigNode* figure, const tagRPT* point);
int acmdUpdnLayOutArrows(const B_CAEAR<tagRPT>* points, int side, const tagACD_UpDownArrowSetting* v);
int acmdUpdnLayOutThroughArrows(const tagACD_UpDownArrowSetting* v);
int acmdUpdnAutoPreviewHook(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The forms of one set of arrows with the lead through `lead` and `end` into the list (the
// rubber band of the layout); 0 without rows, lead points or a sheet of the first row.
int acmdUpdnPreviewHalf(const tagRPT& end, const std::vector<tagRPT>& lead, int side, B_CListForm* list,
                        const tagACD_UpDownArrowSetting* v);
// The rubber band of the arrow set for the pointer, with the step record's picks; 0.
int acmdUpdnPreviewArrows(tagBCD_WIZD_Save* rec, const tagACD_UpDownArrowSetting* setting);
// The arrow rows and lead points made when absent, and freed.
void acmdUpdnMakeRowLists();
void acmdUpdnFreeRowLists();
// The arrow panel of the automatic arrows and what the steps keep of it.
class ACD_UpDown;
ACD_UpDown*& acmdUpdnArrowPanel();
tagACD_UpDownArrowSetting& acmdUpdnArrowPanelData();
RECT& acmdUpdnArrowPanelRect();
RECT& acmdUpdnMarkerPanelRect();
int32_t& acmdUpdnArrowSide();
int32_t& acmdUpdnArrowThroughSide();
int16_t& acmdUpdnRowMemberClass();
int16_t& acmdUpdnRowUsageIndex();
// The figure to add at a pick (a member whose vertical part is there first); 1 when found.
int acmdUpdnFindPickMember(int16_t zid, const tagRPT& point, B_FigNode** out);
// The riser point of a member under the point; 1 when found.
int acmdUpdnSnapToMember(int16_t zid, const tagRPT& point, tagRPT* out);
// Highlights (0x10001) or restores (0x10000) the member of a row.
int acmdUpdnHighlightRow(uint32_t row, uint32_t mode);
// The manual rows of step 504 kept between runs.
ACD_UpDownArrowRows& acmdUpdnSavedManualRows();

// ---- step 505: the arrow change -----------------------------------------------------------------
// The arrow being rebuilt: its row of settings, the arrow group and its set, the linked member,
// the lead's two ends and the direction 0..3.
struct tagACMD_UpdnArrowContext {
  tagACD_UpDownArrowRow CurRow;
  B_FigNode* OldArrow = nullptr;       // the top figure: the set the arrow stands in
  B_FigNode* PickedFigure = nullptr;   // the arrow group
  B_FigNode* LinkedMember = nullptr;
  B_FigNode* OldParts[4] = {};         // the old arrow's own pieces (symbol, lead pieces)
  B_FigNode* LineTypeSource = nullptr; // the figure whose line type the tip takes; null: solid
  tagRPT LeadStart{}, LeadEnd{};
  tagRPT savedLead[2]{};               // the shared horizontal piece of the set, when the arrow stands on one
  int32_t ArrowDirection = 0;
  uint8_t usageKind = 2;               // 0 pipe, 1 duct, 2 no part member
  int32_t OwnTextColor = 0;
  uint32_t TextColor = AGB_COLOR_DEFAULT;
};
tagACMD_UpdnArrowContext& acmdUpdnArrowContext();
int acmdUpdnStep505(tagBCD_IF_Item* item);
int acmdUpdnSetArrowPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnLoadPickedArrow(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Step 503's reading of a picked arrow for the change dialog: 0 taken (the context holds the arrow),
// BCD_CB_REFUSE refused.
int acmdUpdnLoadEditArrow(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The same reading from the top figure and the picked element of the pick data.
int acmdUpdnLoadEditArrowOf(B_FigNode* top, B_FigNode* element, int16_t zid);
// The member before the node in its owner's chain; null for a first member or a node on the sheet.
B_FigNode* acmdUpdnPrevSibling(B_FigNode* node);
// 1 when the set holds two or more linked arrow groups and each touches the horizontal piece
// from p1.x to p2.x at height p1.y.
int acmdUpdnIsSharedHorizontal(B_FigNode* set, const tagRPT& p1, const tagRPT& p2);
// The reading of the arrow picked at the point on the figure: 0 taken, BCD_CB_REFUSE refused.
int acmdUpdnLoadPickedArrowAt(B_FigNode* top, const tagRPT& point, int16_t zid);
// Rebuilds the arrow of the context with its own sizes: 1 rebuilt, 0 nothing usable built.
int acmdUpdnBuildArrow(int useSizeSettings);
// The arrow change dialog over the context's arrow; true when OK took the choices into it.
bool acmdUpdnRunArrowChange();
// The rebuild inside an undo mark, rolled back when it fails; the command view is redrawn. The
// builder's result.
int acmdUpdnRebuildInMark();

// ---- step 506: the arrow size change ----------------------------------------------------------
// The sizes the builder applies when it rebuilds with the size settings, and what it refuses.
struct tagACMD_UpdnSizeChange {
  int32_t SizeSpec = 0;
  double SizeUpLength = 0, SizeDownLength = 0, SizeApexAngle = 0, SizeDirectionAngle = 0;
  double BaseY = 0;                     // the height of the lead end that stays when the slant turns
  B_FigNode* BaseFigure = nullptr;      // the member of the arrow's own chain its leads turn about
  int32_t FirstOfRun = 0;               // 1 until the base figure has been looked for
  int32_t CheckApex = 0;                // refuse an apex not below the slant
  B_FigNode* ResizeTarget = nullptr;    // the arrow being changed, listed when it is refused
  std::vector<B_FigNode*> FailedArrows; // the refused arrows of the run
  int32_t ApexRefused = 0, NoRoomRefused = 0;
};
tagACMD_UpdnSizeChange& acmdUpdnSizeChange();
int acmdUpdnStep506(tagBCD_IF_Item* item);
// The selection set-up of the arrows to change: a fresh, locked condition with the arrow check.
int acmdUpdnArrowSizePickSetup(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The pointer-move callback of the pivot input: -1 when the rubber band could not be drawn.
int acmdUpdnResizeRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The preview of the current arrow turned to the new slant about the end nearer to the pointer:
// 0 drawn (or abandoned), -1 drawing failed, 1 the symbol is longer than the lead, 2 no room for
// the tip, 3 an apex not below the slant, 4 no point wanted.
int acmdUpdnPreviewResize(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int rubber);
// An arc form from a circle (start and end at the circle's point at 0 degrees) or a copy of an
// arc; any other form leaves `arc` as it is. `arc`.
B_CFormVctPt* acmdUpdnCopyArcForm(B_CFormVctPt* arc, const B_CFormVctPt* src);
// The selection check of the size change: 1 for a rise/drop arrow.
int acmdUpdnSizeArrowCheck(B_FigNode* figure, void* word);
// The member of an arrow's own chain that its leads turn about when the slant changes (a point,
// a segment, or the lead line it stands on), or null when the user's point chooses the end.
B_FigNode* acmdUpdnOwnBaseFigure(B_FigNode* arrow);
// The point of a base figure the leads turn about: 1 and *out, or 0.
int acmdUpdnBasePoint(B_FigNode* base, tagRPT* out);
// Rebuilds every arrow of the figure with the sizes of the size change: 1 when all were rebuilt.
int acmdUpdnResizeArrow(B_FigNode* arrow);
// Fills the arrow context from an analysed rise/drop line; false when it has no member or group.
bool acmdUpdnLoadArrowInfo(const ACC_CUpdnLineInfo& info);

// ---- step 502: size texts -----------------------------------------------------------------------
// One size of the text line: a measured member's (kinds 0, 0x1000, 0x2000, 0x3000, 0x7000: its
// member class) or a placeholder the user completes (1, 0x1001, 0x2001, 0x3001).
struct tagACD_UpdnSizeItem {
  int16_t kind = 0;
  tagRPT point{};                 // where the member or figure was found
  uint8_t reserved[16] = {};
  tagRPT memberPoint{};           // the member's last line at the lead point's height (sorting)
  char text[128] = {};            // CP932
  B_FigNode* member = nullptr;    // the measured member, the attached member or the figure found
  B_FigNode* picked = nullptr;    // the picked figure (or the rise/drop line's group)
  tagRPT leadPoint{};             // the lead line's point of this size (sorting)
  int32_t noMember = 0;           // 1: made from a rise/drop line, no member to check
};
using ACD_UpdnSizeItems = B_CAEAR<tagACD_UpdnSizeItem>;
// Step 502's record with its own fields.
struct tagACMD_UpdnSizeRec {
  tagBCD_WIZD_Save host;
  ACD_UpdnSizeItems* items = nullptr;
  CString* joined = nullptr;
  tagRPT runStart{}, runEnd{};
  uint8_t unitFlag = 0;
  int32_t runMode = 0;
  int32_t lineMode = 0;
  tagRPT textPoint{};
  double textAngle = 0;
  B_CAEAR<tagRPT>* points = nullptr;
  B_FigNode* attached = nullptr;
};
tagACMD_UpdnSizeRec& acmdUpdnSizeRecord();
struct tagACD_UpdSizeSortValue;
// The panel's order and mark shape (read from the panel while its window is open).
tagACD_UpdSizeSortValue acmdUpdnSizeSortValue();
int acmdUpdnSizeStep(tagBCD_IF_Item* item);
int acmdUpdnSizeSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnSizePickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnSizeBack1(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnSizeBack2(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnSizePreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnSizePreviewAngle(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The size engines (they read and write the step's record).
const char* acmdUpdnPlaceholderText(int kind, uint8_t unitFlag);
int acmdUpdnLoadUnitFlag(int16_t zid);
BGB_CSheet* acmdUpdnSheetOfNode(B_FigNode* node);
B_FigNode* acmdUpdnAddSizeAtPick(B_FigNode* figure, int16_t zid, int16_t sheet, const tagRPT& p, int otherFigure);
B_FigNode* acmdUpdnAddSizeOfSymbol(B_FigNode* element, int16_t zid, int16_t sheet, const tagRPT& p);
int acmdUpdnSizeFromLine(const std::vector<tagRPT>& line, int16_t zid, int16_t sheet, B_FigNode* owner,
                         tagACD_UpdnSizeItem* item, int otherFigure, int withText);
B_FigNode* acmdUpdnFindPartAt(int16_t zid, int16_t sheet, const tagRPT& p);
B_FigNode* acmdUpdnFindFigureAt(int16_t zid, int16_t sheet, const tagRPT& p, B_FigNode* excluded);
struct tagBCLB_PickFig;
int acmdUpdnFindNextPick(int16_t zid, int16_t sheet, const tagRPT& p, tagBCLB_PickFig* out, B_FigNode* excluded);
// The primitive of a figure nearest to the point.
B_FigNode* acmdUpdnElementAt(B_FigNode* top, const tagRPT& p);
int acmdUpdnNearestCtrlPoint(B_FigNode* figure, const tagRPT& p, tagRPT* out);
// The line of a primitive (a part's axis, a line figure's points) as a host form of its kind: a
// segment (16), a horizontal (24) or vertical segment (32) read from its ends, else a polyline of
// its points. 1 done, 0 for a figure without points.
class B_CForm;
int acmdUpdnLineForm(B_FigNode* prim, B_CForm* out);
// Where the horizontal probe segment through p (2000 either side of it) crosses the segment a-b,
// its ends included: 1 and *out (at p's height); 0 for none, or a level segment.
int acmdUpdnProbeCross(const tagRPT& p, const tagRPT& a, const tagRPT& b, tagRPT* out);
// The crossing of the figure with the line through l0 and l1 nearest to p (the first one
// without p).
int acmdUpdnNearestCrossPoint(B_FigNode* figure, const tagRPT& l0, const tagRPT& l1, const tagRPT* p, tagRPT* out);
tagRPT acmdUpdnMemberPoint(B_FigNode* member, const tagRPT& at);
// An item of kind 0 with every other field cleared.
void accUpdnSizeItemClear(tagACD_UpdnSizeItem* item);
// The form of the last line primitive of a member (children from the last, a group by its first
// primitive; a part its own axis): 1, or 0 and an empty form.
int acmdUpdnLastLineForm(B_FigNode* member, B_CFormVctPt* out);
int acmdUpdnCompareX(const void* a, const void* b);
int acmdUpdnCompareXY(const void* a, const void* b);
int acmdUpdnCompareXDesc(const void* a, const void* b);
int acmdUpdnCompareXYDesc(const void* a, const void* b);
// The items in the order of the comparator (order 0) or in pick order (1).
std::vector<tagACD_UpdnSizeItem> acmdUpdnSortedItems(int (*cmp)(const void*, const void*), int order);
void acmdUpdnJoinSizeTexts(CString* out, int reverse);
// 1 when the figure is alive and has an extent whose right is not left of its left and whose top
// is not below its bottom (the extent in *area).
int acmdUpdnHasExtent(B_FigNode* f, tagRAREA* area);
// Widens the area a to take in b.
void acmdUpdnUniteArea(tagRAREA* a, const tagRAREA* b);
// 1 when a lead at this angle points to the left (strictly between 95 and 275 degrees).
int acmdUpdnIsLeftward(double angle);
// One mark figure: entered into the preview list when one is given; without a created list that
// is all (1); else created on the sheet, painted when filled, and listed when it is top-level.
int acmdUpdnCreateMarkFigure(BGB_CSheet* sheet, uint32_t kind, B_CFormVctPt* form, int fill, B_CListForm* preview,
                             std::vector<B_FigNode*>* created);
// The marks of the panel's shape at every mark point along the lead: 0 for a lead without length
// or a shape outside the table, or when a mark cannot be made.
int acmdUpdnDrawMarks(BGB_CSheet* sheet, const tagRLINE& lead, B_CListForm* preview, std::vector<B_FigNode*>* created);
int acmdUpdnUndoLastSize();

// ---- member helpers ----------------------------------------------------------------------------
// The member code (the first word of the member's basic attribute block): 1 when read.
int acmdUpdnMemberCode(B_FigNode* member, uint16_t* code);
// The member class of a member code (0, 0x1000, 0x2000, 0x3000, 0x7000): 0 for no class.
int acmdUpdnClassOfCode(uint16_t code, uint16_t* cls);
// The plan position of the member's vertical part nearest to p: 0 and *out, or -1.
int acmdUpdnRiserPoint(B_FigNode* figure, const tagRPT* p, tagRPT* out);
// Keeps Q when R and Q stand on one plan position and Q is the first found, higher at the same
// place, or nearer to P.
void acmdUpdnKeepNearerRiser(const tagRPT* p, const tagRPT3& r, const tagRPT3& q, bool* found, tagRPT3* best);
// The riser point of a member searched by its vector points: the one nearest to p within the
// pick's reach of the member's outline with a neighbour at the same plan point at another
// height. 1 and *out, or 0.
int acmdUpdnRiserPointByVect(B_FigNode* member, const tagRPT* p, tagRPT3* out);
// The point of the symbol's slanted line through r at the height of h: 1 and *out, or 0.
int acmdUpdnPtOnSlant(int direction, const tagRPT* r, const tagRPT* h, tagRPT* out);
ZGB_CShoki* acmdUpdnShokiOfKind(BGB_CZum* zum, uint16_t kind);
ZGB_CShoki* acmdUpdnShokiOfFig(BGB_CZum* zum, B_FigNode* figure);
uint32_t acmdUpdnDuctUsageColor(const ZGB_CShoki* shoki, int usage);
uint32_t acmdUpdnPipeUsageColor(const ZGB_CShoki* shoki, int usage);

// ---- the geometry of one rise/drop symbol -------------------------------------------------------
// Types 0..7: even types put the tip at the upper end (rise), odd ones at the lower end (drop);
// 0, 1, 4 and 5 slant up to the right, the others up to the left.
bool acmdUpdnFirstGroup(int type);
tagRPT acmdUpdnMid(const tagRPT& a, const tagRPT& b);
// The line of a symbol standing on `a` (side 1: it rises from a, 0: it hangs from it), `length`
// long at the setting's line angle, its tip end, and the tip triangle's barb k with the point j
// where the barb's horizontal meets the line (barb false when there is no such point).
struct tagACMD_UpdnShaft {
  tagRPT a, b, tip, tail;
  bool barb = false;
  tagRPT k, j;
};
tagACMD_UpdnShaft acmdUpdnShaftOf(const tagRPT& a, int side, int type, double length, const UpdnArrowSetting& set,
                                  double scale);
// A plain figure form with the drawing's current attributes, a layer, colour and width, solid,
// through the points.
// The sewage mark that stands in place of a usage symbol ("汚水ﾏｰｸ") on a symbol's line from its
// tail q0 to its tip q1: a line from the tail to the mark, a half circle whose diameter stands
// across the line (its centre a radius further along for a rise, `centreAhead`), and the point
// where the rest of the line starts again. The radius comes from the sanitary settings of the
// drawing at its display scale. `firstGroup`: the line slants up to the right.
struct tagACMD_UpdnSewage {
  tagRPT lineFrom{}, lineTo{};
  tagRPT centre{}, start{}, end{};
  double radius = 0;
  tagRPT bodyStart{};
};
tagACMD_UpdnSewage acmdUpdnSewageMark(BGB_CZum* zum, const tagRPT& q0, const tagRPT& q1, bool centreAhead,
                                      bool firstGroup, double lineAngle);
// The radius of the sewage mark in the drawing's units.
double acmdUpdnSewageRadius(BGB_CZum* zum);
// The arc form of the mark (kind 72: its centre, start and end, counter-clockwise).
B_CFormVctPt acmdUpdnSewageArcForm(const tagACMD_UpdnSewage& m, BGB_CZum* zum, int32_t layer, uint32_t color,
                                   int16_t width);
B_CFormVctPt acmdUpdnForm(uint32_t kind, BGB_CZum* zum, int32_t layer, uint32_t color, int16_t width,
                          std::initializer_list<tagRPT> pts);
B_FigNode* acmdUpdnCreateForm(BGB_CSheet* sheet, B_CFormVctPt& form);
// Groups the figures that lie on the first one's sheet (group kind 0x60150, group type 5); one
// figure stands for itself. Null when grouping fails.
B_FigNode* acmdUpdnGroup(const std::vector<B_FigNode*>& parts);

// ---- the state the steps keep in static data for the life of the module ---------------------
class ACD_UpDownManual;
// The state steps 501 and 504 share, kept for the life of the module: a new run finds what the
// last one left.
struct tagACMD_UpdnMarkerState {
  ACD_CUp_Down* MarkerPanel = nullptr;
  int32_t PointMarkOn = 0;
  uint16_t KeptMemberClass = 0;
  RECT PanelRect{};
  ACD_UpdnSymbolList DuctSymbolList{10, 10};
  ACD_UpdnSymbolList PipeSymbolList{10, 10};
  tagACD_CUp_DownSetting MarkerPanelData;
  bool keptLeadSet = false;
  uint32_t KeptLeadColor = AGB_COLOR_DEFAULT;
  int16_t KeptLeadWidth = agbLineWidthMm(0.1);
};
// The state of the automatic arrows, kept for the life of the module (steps 503 and 504).
struct tagACMD_UpdnArrowState {
  ACD_UpDown* ArrowPanel = nullptr;
  tagACD_UpDownArrowSetting ArrowPanelData;
  RECT ArrowPanelRect{};
  ACD_UpDownArrowRows* MemberRows = nullptr;
  B_CAEAR<tagRPT>* LeadPoints = nullptr;
  int32_t ArrowSide = 0;
  int32_t ArrowThroughSide = 0;
  int32_t CircleMarkOn = 0;
  int16_t RowMemberClass = 0;
  int16_t RowUsageIndex = 0;
};
// The state of the manual arrows of step 504, kept for the life of the module.
struct tagACMD_UpdnManualState {
  ACD_UpDownManual* ManualPanel = nullptr;
  RECT ManualPanelRect{};
  tagACD_UpDownArrowSetting ManualPanelData;
  ACD_UpDownArrowRows SavedManualRows{10, 10};
  tagACC_UpdnLineData line;
};
// The state of one size change: the selected arrows, those the preview refused, the point the
// user gave for each, where the preview stands and the sizes shown in the dialog.
struct tagACMD_UpdnResizeState {
  std::vector<B_FigNode*> SelectedArrows;
  std::vector<size_t> RefusedIndices;
  std::vector<tagRPT> PivotPoints;
  int32_t SizesFromArrow = 0;
  size_t ArrowCursor = 0;
  B_FigNode* CurrentArrow = nullptr;
  UpdnArrowSetting ArrowSizeValues;
  int32_t TextRefused = 0;
};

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

// ---- step 505: the arrow change -----------------------------------------------------------------
// The arrow being rebuilt: its row of settings, the arrow group and its set, the linked member,
// the lead's two ends and the direction 0..3.
struct tagACMD_UpdnArrowContext {
  tagACD_UpDownArrowRow row;
  B_FigNode* oldArrow = nullptr;       // the top figure: the set the arrow stands in
  B_FigNode* pickedFigure = nullptr;   // the arrow group
  B_FigNode* linkedMember = nullptr;
  tagRPT leadStart{}, leadEnd{};
  int32_t direction = 0;
  uint8_t usageKind = 2;               // 0 pipe, 1 duct, 2 no part member
  int32_t ownTextColor = 0;
  uint32_t textColor = AGB_COLOR_DEFAULT;
};
tagACMD_UpdnArrowContext& acmdUpdnArrowContext();
int acmdUpdnStep505(tagBCD_IF_Item* item);
int acmdUpdnSetArrowPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdUpdnLoadPickedArrow(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The reading of the arrow picked at the point on the figure: 0 taken, 0x8300000 refused.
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
  int32_t style = 0;
  double upLength = 0, downLength = 0, apex = 0, angle = 0;
  double baseY = 0;                     // the height of the lead end that stays when the slant turns
  bool hasBase = false;                 // the arrow's own chain gives the point its leads turn about
  tagRPT basePoint{};
  int32_t checkApex = 0;                // refuse an apex not below the slant
  B_FigNode* target = nullptr;          // the arrow being changed, listed when it is refused
  std::vector<B_FigNode*> failed;       // the refused arrows of the run
  int32_t apexRefused = 0, noRoomRefused = 0;
};
tagACMD_UpdnSizeChange& acmdUpdnSizeChange();
int acmdUpdnStep506(tagBCD_IF_Item* item);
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
B_CFormVctPt acmdUpdnForm(uint32_t kind, BGB_CZum* zum, int32_t layer, uint32_t color, int16_t width,
                          std::initializer_list<tagRPT> pts);
B_FigNode* acmdUpdnCreateForm(BGB_CSheet* sheet, B_CFormVctPt& form);
// Groups the figures that lie on the first one's sheet (group kind 0x60150, group type 5); one
// figure stands for itself. Null when grouping fails.
B_FigNode* acmdUpdnGroup(const std::vector<B_FigNode*>& parts);

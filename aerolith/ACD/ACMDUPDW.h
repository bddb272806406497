// The rise/drop symbol command "updownsy": its steps, the two rise/drop attributes every symbol
// carries, the attribute dumps, the state the steps share and the member helpers.
#pragma once
#include <cstdint>

#include "ACC_Updw.h"
#include "agb_updn.h"
#include "bcm_debugattr.h"
#include "figstore.h"
#include "geomtypes.h"
#include "stepkit.h"

class ACD_CUp_Down;
struct ZGB_CShoki;

// ---- attributes stored on every rise/drop symbol -------------------------------------------
constexpr uint32_t Z_ATTRKEY_GRP_UPDOWN_ARROW = 0x502;
constexpr uint32_t Z_ATTRKEY_GRP_UPDOWN_ARROW2 = 0x504;

#pragma pack(push, 1)
struct tagZ_UpdnArrowAttr {
  uint8_t invalid;        // 1: drawn without arrowhead
  uint8_t spec;           // nonzero SHASE, 0 RILL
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
int acmdUpdnSetArrowAttrs(B_FigNode* node, uint8_t spec, double up, double down, double apex, double angle,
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

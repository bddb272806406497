// The tap work list of "ddcattri 503": one record per member of the branch run that the tap
// alignment looks at (the picked duct first), what it does with the member and the member's
// points before and after; and the walkers that fill it from the duct's tap along the run.
#pragma once
#include <cstdint>

#include "bliCAEAR.h"
#include "geomtypes.h"
#include "zob_records.h"

struct B_FigNode;
struct BGB_CZum;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
struct tagZOB_BziJointQuery;
struct tagZOB_BziDonReply;

constexpr int ACMD_DDC_TAP_POINTS = 21;

// What the alignment does with a listed member.
enum : int16_t {
  ACMD_TAP_KIND_KEPT = 0,          // a stretchable straight that turned out to move whole
  ACMD_TAP_KIND_FOLLOW = 1,        // moves with the shift
  ACMD_TAP_KIND_STRETCH = 2,       // a straight along the shift: its joined end moves, its far end stays
  ACMD_TAP_KIND_FITTING = 3,       // a fitting along the tap segment
  ACMD_TAP_KIND_HUNG = 4,          // hung on a tap of a listed member
  ACMD_TAP_KIND_CARRY = 5,         // a take-off whose other routes are shifted along
  ACMD_TAP_KIND_TRANSITION = 6,    // a straight transition
  ACMD_TAP_KIND_CHAIN = 7,         // already listed in a chain of attached members
  ACMD_TAP_KIND_CONNECT = 8,       // needs a connecting piece
  ACMD_TAP_KIND_DUCT = 16,         // the picked duct
  ACMD_TAP_KIND_NONE = 4096,       // does not follow
};

// Flags of a record's points.
enum : int16_t { ACMD_TAP_PT_FREE = 0, ACMD_TAP_PT_FIXED = 1, ACMD_TAP_PT_MOVED = 2 };

struct tagArgBziInf {
  uint32_t id;                            // figure number (mask 0x7FFFFFF)
  int16_t kind;
  int16_t kind2;                          // ACMD_TAP_KIND_NONE: no change; 2 with kind 2: delete
  int16_t joinPt;                         // the member's port joined to the member that listed it
  int16_t ptCount;
  tagRPT3 oldPts[ACMD_DDC_TAP_POINTS];
  tagRPT3 newPts[ACMD_DDC_TAP_POINTS];
  int16_t ptFlags[ACMD_DDC_TAP_POINTS];
  int16_t jointCount;
  ZOB_CBziAttrSetugo joints;
  int16_t tapCount;                       // face ports of the member
  const void* taps;
  uint32_t listerId;                      // the member that listed this one
  int16_t listerPt;                       // that member's joined port
  int32_t valid;                          // written at the change only when set
};

// The work list (the picked duct's record first) and its last build.
B_CAEAR<tagArgBziInf>& acmdDdcTapWorkList();

int acmdDdcTapPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDdcTapBuild(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, const tagRPT* point);
int acmdDdcTapRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDdcTapPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, const tagRPT* point);

int acmdDdcTapAddStraight(BGB_CZum* zum, uint32_t listerId, int16_t listerPt, const tagRVCT3* ref, uint32_t id,
                          int16_t joinPt);
int acmdDdcTapAddHung(BGB_CZum* zum, uint32_t listerId, uint32_t id, int16_t joinPt, int16_t listerPt);
int acmdDdcTapAddCrossing(B_FigNode* lister, const tagArgBziInf* listerRec, int joint, const tagRVCT3* plane);
int acmdDdcTapFollowAttached(B_FigNode* member, B_FigNode* attached, int flag);
int acmdDdcTapFindIndex(B_FigNode* member);
int acmdDdcTapFindIndexKind(B_FigNode* member, int16_t kind);
int acmdDdcGetJoints(B_FigNode* member, ZOB_CBziAttrSetugo* out);
int acmdDdcWorkListCreate(uint32_t growA, uint32_t growB, intptr_t user);
void acmdDdcArgInfInit(tagArgBziInf* rec);
void acmdDdcJointQueryInit(tagZOB_BziJointQuery* q);
void acmdBziDonReplyInit(tagZOB_BziDonReply* r);
void acmdDdcDonationFree(tagZOB_BziDonReply* r);
